/*
 * Gives each notification a number by booking a key in the preference store, then forwards the
 * request under that number. The presence of the key is the booking; its value is not read here.
 * CancelAllNotifications is the only method that frees numbers.
 */
#include "services/notifications/AndroidNotificationsProvider.h"

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"
#include "services/notifications/AndroidLocalNotificationsHelper.h"

namespace Common::Managers {

void AndroidNotificationsProvider::CancelAllNotifications() {
    for (int id = 0; id < MAX_NOTIFICATIONS; ++id) {
        const std::string key = KeyOf(id);
        if (!Engine::PlayerPrefs::HasKey(key)) {
            // Numbers are given out lowest first and freed only in this loop, so the booked ones
            // have no gaps: with 0, 1 and 2 booked, it cancels three and stops at 3.
            return;
        }
        Engine::PlayerPrefs::DeleteKey(key);
        AndroidLocalNotificationsHelper::CancelNotification(id);
    }
}

void AndroidNotificationsProvider::CancelNotification(int id) {
    AndroidLocalNotificationsHelper::CancelNotification(id);
}

int AndroidNotificationsProvider::ScheduleNotification(const std::string& notificationId,
                                                       const std::string& name, const std::string& body,
                                                       std::chrono::system_clock::time_point time,
                                                       const std::string& imagePath) {
    const int id = GetFirstEmptyId();
    Engine::Log::Info("notyfiing with id: " + std::to_string(id));
    Engine::PlayerPrefs::SetString(KeyOf(id), name);
    // Part seconds are cut off: 90.9 seconds ahead becomes 90. A time already past gives a
    // negative delay.
    const int64_t delay =
        std::chrono::duration_cast<std::chrono::seconds>(time - Engine::Time::UtcNow()).count();
    AndroidLocalNotificationsHelper::SendNotification(id, notificationId, delay, name, body, imagePath);
    return id;
}

std::string AndroidNotificationsProvider::GetOpenedWithNotificationCallbackData() {
    return AndroidLocalNotificationsHelper::GetNotificationCallbackData();
}

int AndroidNotificationsProvider::GetFirstEmptyId() const {
    // One store lookup per booked number, so the search grows with the bookings.
    for (int id = 0; id < MAX_NOTIFICATIONS; ++id) {
        if (!Engine::PlayerPrefs::HasKey(KeyOf(id))) {
            return id;
        }
    }
    return -1;
}

} // namespace Common::Managers
