#include "services/notifications/LocalNotificationsManager.h"

#include "services/stats/StatsManager.h"

namespace Common::Managers {

std::vector<const Engine::Type*> LocalNotificationsManager::GetDependencies() const {
    return {&Engine::Type::Of<StatsManager>()};
}

} // namespace Common::Managers
