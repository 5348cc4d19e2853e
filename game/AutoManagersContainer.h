#pragma once

#include "core/managers/ManagersContainer.h"
#include "game/AutoManagerAdConfig.h"

#include <string>
#include <vector>

namespace Common::Managers {

// The managers container that can put the default head of the managers tree in place.
class AutoManagersContainer : public ManagersContainer {
public:
    std::string gamename = "put game ID here";
    AutoManagerAdConfig adConfig = AutoManagerAdConfig::DEFAULT_NETWORKS;

    std::vector<Manager*> AppendDefaultManagers() override;
};

} // namespace Common::Managers
