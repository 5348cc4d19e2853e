#pragma once

#include "gameplay/audio/MixersManagerBase.h"

namespace Common::Audio {

// The common library's mixer service: the interface group of the application mixer (used by the
// interface's animated counters) and the main level.
class MixersManager : public MixersManagerBase {
protected:
    void Init() override;
};

} // namespace Common::Audio
