#include "services/stats/StatsManager.h"

#include "services/stats/FPSStatReporter.h"

namespace Common::Managers {

StatsManager::StatsManager() = default;
StatsManager::~StatsManager() = default;

void StatsManager::Init() {
    reporters.push_back(std::make_unique<FPSStatReporter>());
}

} // namespace Common::Managers
