/*
 * Packs the separate arguments of a request into one record and passes it to DeviceNotifications,
 * which keeps the list. The delay relative to now becomes a fixed UTC time on the way. Nothing is
 * stored here, so calls may come in any order.
 */
#include "services/notifications/AndroidLocalNotificationsHelper.h"

#include "engine/time/Time.h"
#include "services/notifications/DeviceNotifications.h"

namespace Common::Managers {

namespace {
// Shared by the single and the repeating form; it leaves repeatSeconds at its default, which only
// the repeating form changes.
DeviceNotifications::Scheduled Notification(int id, const std::string& callbackData, int64_t delaySeconds,
                                            const std::string& title, const std::string& message,
                                            const std::string& picture) {
    DeviceNotifications::Scheduled notification;
    notification.id = id;
    notification.callbackData = callbackData;
    notification.title = title;
    notification.message = message;
    notification.picture = picture;
    // Counted from the clock at the call: a delay of 90 at 10:00:00 is due at 10:01:30. A delay of
    // zero or less is not adjusted and gives a due time of now or earlier.
    notification.due = Engine::Time::UtcNow() + std::chrono::seconds(delaySeconds);
    return notification;
}
} // namespace

void AndroidLocalNotificationsHelper::SendNotification(int id, const std::string& callbackData,
                                                       int64_t delaySeconds, const std::string& title,
                                                       const std::string& message,
                                                       const std::string& bigPicture) {
    // The extra arguments select the full form below, which drops all of them except the picture.
    SendNotification(id, callbackData, delaySeconds, title, message, Engine::Color::white(), true, true, true,
                     "", NotificationExecuteMode::Inexact, bigPicture);
}

// The parameters without names are accepted for the callers' sake and go no further.
void AndroidLocalNotificationsHelper::SendNotification(int id, const std::string& callbackData,
                                                       int64_t delaySeconds, const std::string& title,
                                                       const std::string& message, Engine::Color, bool, bool,
                                                       bool, const std::string&, NotificationExecuteMode,
                                                       const std::string& bigPicture) {
    DeviceNotifications::Schedule(Notification(id, callbackData, delaySeconds, title, message, bigPicture));
}

void AndroidLocalNotificationsHelper::SendRepeatingNotification(int id, const std::string& callbackData,
                                                                int64_t delaySeconds, int64_t timeoutSeconds,
                                                                const std::string& title,
                                                                const std::string& message, Engine::Color,
                                                                bool, bool, bool, const std::string&,
                                                                const std::string& bigPicture) {
    DeviceNotifications::Scheduled notification =
        Notification(id, callbackData, delaySeconds, title, message, bigPicture);
    // The delay sets only the first showing: with a delay of 60 and a timeout of 3600 the record
    // is due in a minute and carries an hour as its interval.
    notification.repeatSeconds = timeoutSeconds;
    DeviceNotifications::Schedule(std::move(notification));
}

void AndroidLocalNotificationsHelper::CancelNotification(int id) {
    // An id that is not scheduled changes nothing.
    DeviceNotifications::Cancel(id);
}

std::string AndroidLocalNotificationsHelper::GetNotificationCallbackData() {
    return DeviceNotifications::OpenedWithCallbackData();
}

} // namespace Common::Managers
