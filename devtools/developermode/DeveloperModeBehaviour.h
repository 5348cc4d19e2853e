#pragma once

#include "core/managers/SceneSingleton.h"

namespace Common::Behaviours {

// Owner of the per-run developer mode switch; off at every launch.
class DeveloperModeBehaviour : public SceneSingleton<DeveloperModeBehaviour> {
public:
    bool isDeveloper = false;
};

} // namespace Common::Behaviours
