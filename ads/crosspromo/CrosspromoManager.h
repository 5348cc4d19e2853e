#pragma once

#include "core/managers/Manager.h"

namespace Common::Managers {

// The cross-promotion service, at the head of the managers tree. The icon controllers it sets
// up, the container pictures it fetches and the icons it shows and removes come with the
// cross-promotion feature; until then it does nothing.
class CrosspromoManager : public Manager {
protected:
    void Init() override {}
};

} // namespace Common::Managers
