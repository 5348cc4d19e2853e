#pragma once

#include "services/notifications/ILocalNotificationsProvider.h"

namespace Common::Managers {

// The provider of a platform that never authorises local notifications (not used by the game):
// scheduling answers -1, cancelling does nothing and nothing ever opened the game.
class iOSNotificationsProvider : public ILocalNotificationsProvider {
public:
    void Initialize() override {}
    bool IsAuthorized() override { return false; }
    void CancelAllNotifications() override {}
    void CancelNotification(int) override {}
    int ScheduleNotification(const std::string&, const std::string&, const std::string&,
                             std::chrono::system_clock::time_point, const std::string&) override {
        return -1;
    }
    std::string GetOpenedWithNotificationCallbackData() override { return {}; }
};

} // namespace Common::Managers
