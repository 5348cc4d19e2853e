#pragma once

#include "engine/object/Component.h"
#include "engine/resources/Asset.h"
#include "gameplay/audio/Sound.h"

#include <memory>

namespace Common::Managers::Audio {

// Plays the clips that animation events carry through one sound description.
class AnimationSoundPlayer : public Engine::Component {
public:
    Sound soundConfig;

    // An animation event: when its object parameter is a clip, that clip is played through
    // `soundConfig` without a parent; any other parameter is ignored.
    void Play(const std::shared_ptr<Engine::Asset>& objectReferenceParameter);
};

} // namespace Common::Managers::Audio
