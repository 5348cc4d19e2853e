#pragma once

#include "services/notifications/ILocalNotificationsProvider.h"

namespace Common::Managers {

// The provider the game uses: always authorised; it books notification ids in the preference
// store ("notification-id-" and the id holds the title) and hands every request to the phone's
// notification service through AndroidLocalNotificationsHelper.
class AndroidNotificationsProvider : public ILocalNotificationsProvider {
public:
    static constexpr const char* NOTIFICATION_PREFIX_KEY = "notification-id-";
    static constexpr int MAX_NOTIFICATIONS = 1000;

    void Initialize() override {}
    bool IsAuthorized() override { return true; }
    // Frees the booked ids from 0 up to the first one not booked, cancelling each with the phone.
    void CancelAllNotifications() override;
    // Cancels with the phone only: the id stays booked.
    void CancelNotification(int id) override;
    // Books the first free id (-1 when all are taken: the request still goes out), logs
    // "notyfiing with id: " and the id, and hands the request over with the delay from now.
    int ScheduleNotification(const std::string& notificationId, const std::string& name,
                             const std::string& body, std::chrono::system_clock::time_point time,
                             const std::string& imagePath) override;
    std::string GetOpenedWithNotificationCallbackData() override;

    // The lowest id from 0 to 999 that is not booked; -1 when all are.
    int GetFirstEmptyId() const;
    static std::string KeyOf(int id) { return NOTIFICATION_PREFIX_KEY + std::to_string(id); }
};

} // namespace Common::Managers
