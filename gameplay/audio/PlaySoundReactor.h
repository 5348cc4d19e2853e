#pragma once

#include "gameplay/audio/Sound.h"
#include "utilities/reactors/AbstractReactor.h"

namespace Common::Behaviours::Reactors {

// Plays `soundConfig` on a pooled source, with this component's transform as the parent that
// position-derived volume and pan are measured from.
class PlaySoundReactor : public AbstractReactor {
public:
    Common::Managers::Audio::Sound soundConfig;

    void React() override;
};

} // namespace Common::Behaviours::Reactors
