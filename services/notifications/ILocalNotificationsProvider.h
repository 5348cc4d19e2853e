#pragma once

#include <chrono>
#include <string>

namespace Common::Managers {

// The platform side of local notifications: authorisation, scheduling and cancelling, and the
// callback data of the notification that opened the game.
class ILocalNotificationsProvider {
public:
    virtual ~ILocalNotificationsProvider() = default;
    virtual void Initialize() = 0;
    virtual bool IsAuthorized() = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void CancelNotification(int id) = 0;
    // Shows `name` and `body` at `time` with `notificationId` as its callback data; answers the
    // notification's id, -1 on failure.
    virtual int ScheduleNotification(const std::string& notificationId, const std::string& name,
                                     const std::string& body, std::chrono::system_clock::time_point time,
                                     const std::string& imagePath) = 0;
    // Empty when the game was not opened from a notification.
    virtual std::string GetOpenedWithNotificationCallbackData() = 0;
};

} // namespace Common::Managers
