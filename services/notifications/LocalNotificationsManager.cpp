/*
 * Keeps schedule and cancel-all requests in one queue until the provider reports authorisation,
 * then hands them over in the order they were made. Init settles which provider is used, Update
 * polls it and empties the queue, and the Quick methods go past the queue straight to the
 * provider. Other managers can read the authorized flag to learn when the waiting is over.
 */
#include "services/notifications/LocalNotificationsManager.h"

#include "engine/prefs/PreferenceStore.h"
#include "services/notifications/AndroidNotificationsProvider.h"
#include "services/stats/StatsManager.h"

#include <utility>

namespace Common::Managers {

std::vector<const Engine::Type*> LocalNotificationsManager::GetDependencies() const {
    return {&Engine::Type::Of<StatsManager>()};
}

void LocalNotificationsManager::SetProvider(std::unique_ptr<ILocalNotificationsProvider> provider) {
    notificationsProvider = std::move(provider);
}

void LocalNotificationsManager::Init() {
    // A provider given through SetProvider before this point is kept; only without one is the
    // Android provider made.
    if (!notificationsProvider) {
        notificationsProvider = std::make_unique<AndroidNotificationsProvider>();
    }
    notificationsProvider->Initialize();
    initialized = true;
}

void LocalNotificationsManager::Update() {
    if (!initialized) {
        return;
    }
    if (!authorized) {
        if (notificationsProvider->IsAuthorized()) {
            authorized = true;
            // The stored 1 outlives the run, so NotificationsAccepted is reported at the first
            // authorisation and not at every start.
            if (Engine::PlayerPrefs::GetInt(AUTHORIZED_BEFORE_KEY, 0) != 1) {
                Engine::PlayerPrefs::SetInt(AUTHORIZED_BEFORE_KEY, 1);
                if (auto* stats = Manager::Get<StatsManager>()) {
                    stats->NotificationsAccepted();
                }
            }
        }
        // Also taken in the very call that finds the authorisation, so the queue goes out at the
        // next Update.
        return;
    }
    if (scheduledActions_.empty()) {
        return;
    }
    // The requests are moved to a local list first, so one queued while the loop runs lands in the
    // emptied member and waits for the next Update instead of disturbing the iteration.
    std::vector<NotificationToBeScheduled> actions = std::move(scheduledActions_);
    scheduledActions_.clear();
    for (const NotificationToBeScheduled& action : actions) {
        if (action.type == NotificationToBeScheduled::Type::CANCEL_ALL) {
            notificationsProvider->CancelAllNotifications();
        } else {
            notificationsProvider->ScheduleNotification(action.callbackData, action.name, action.body,
                                                        action.time, action.imagePath);
        }
    }
}

void LocalNotificationsManager::ScheduleLocalNotification(const std::string& callbackData,
                                                          const std::string& name, const std::string& body,
                                                          std::chrono::system_clock::time_point time,
                                                          const std::string& imagePath) {
    scheduledActions_.push_back(
        {NotificationToBeScheduled::Type::SCHEDULE, callbackData, name, body, imagePath, time});
}

void LocalNotificationsManager::CancelAllNotifications() {
    // Order in the queue matters: cancel-all then schedule leaves the new notification pending,
    // while the reverse removes it.
    scheduledActions_.push_back({NotificationToBeScheduled::Type::CANCEL_ALL, {}, {}, {}, {}, {}});
}

int LocalNotificationsManager::ScheduleNotificationQuick(const std::string& callbackData,
                                                         const std::string& name, const std::string& body,
                                                         std::chrono::system_clock::time_point time,
                                                         const std::string& imagePath) {
    if (!authorized) {
        return -1;
    }
    return notificationsProvider->ScheduleNotification(callbackData, name, body, time, imagePath);
}

void LocalNotificationsManager::CancelNotificationQuick(int id) {
    if (authorized) {
        notificationsProvider->CancelNotification(id);
    }
}

void LocalNotificationsManager::CancelNotificationsQuick() {
    // Waiting requests stay in the queue and still go out later.
    if (notificationsProvider) {
        notificationsProvider->CancelAllNotifications();
    }
}

std::string LocalNotificationsManager::GetOpenedWithNotificationCallbackData() const {
    return initialized ? notificationsProvider->GetOpenedWithNotificationCallbackData() : std::string();
}

} // namespace Common::Managers
