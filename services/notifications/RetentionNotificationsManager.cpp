#include "services/notifications/RetentionNotificationsManager.h"

#include "engine/log/Log.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "services/stats/StatsManager.h"

namespace Common::Managers {

RetentionNotificationsManager::RetentionNotificationsManager()
    : definitions_{{"retention.1d", 1, ""},
                   {"retention.3d", 3, ""},
                   {"retention.7d", 7, ""},
                   {"retention.30d", 30, ""}} {}

std::vector<const Engine::Type*> RetentionNotificationsManager::GetDependencies() const {
    return {&Engine::Type::Of<StatsManager>(), &Engine::Type::Of<LocalNotificationsManager>()};
}

void RetentionNotificationsManager::SetTextForRetentionNotification(int days, const std::string& text) {
    bool matched = false;
    for (RetentionNotificationDefinition& definition : definitions_) {
        if (days >= 0 && definition.delayInDays == static_cast<uint32_t>(days)) {
            definition.text = text;
            matched = true;
        }
    }
    if (!matched) {
        Engine::Log::Warning("Couldn't set texts for retention notification with days " +
                             std::to_string(days) + ". It is not defined in RetentionNotificationsManager!");
    }
}

} // namespace Common::Managers
