#pragma once

#include "core/managers/Manager.h"
#include "services/notifications/ILocalNotificationsProvider.h"
#include "services/notifications/NotificationToBeScheduled.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Common::Managers {

// The game's front to the phone's local notifications: schedules notifications to appear at a
// moment (title, body, picture, callback data), cancels them and tells which one opened the game.
// Requests made before the platform has authorised notifications wait and go out in order in
// the first frame after authorisation; the first authorisation ever is reported to analytics, so
// the analytics service is initialised first.
class LocalNotificationsManager : public Manager {
public:
    static constexpr const char* AUTHORIZED_BEFORE_KEY = "authorized.notifications.before";

    std::vector<const Engine::Type*> GetDependencies() const override;

    // Queue a request, released once authorised.
    void ScheduleLocalNotification(const std::string& callbackData, const std::string& name,
                                   const std::string& body, std::chrono::system_clock::time_point time,
                                   const std::string& imagePath = {});
    void CancelAllNotifications();
    // At once when authorised: the provider's id, -1 otherwise.
    int ScheduleNotificationQuick(const std::string& callbackData, const std::string& name,
                                  const std::string& body, std::chrono::system_clock::time_point time,
                                  const std::string& imagePath = {});
    // At once when authorised.
    void CancelNotificationQuick(int id);
    // At once, authorised or not.
    void CancelNotificationsQuick();
    // The provider's answer once initialised, empty before.
    std::string GetOpenedWithNotificationCallbackData() const;

    // Replaces the provider before initialisation (the game always uses the Android provider).
    void SetProvider(std::unique_ptr<ILocalNotificationsProvider> provider);

    bool initialized = false;
    bool authorized = false;
    const std::vector<NotificationToBeScheduled>& scheduledActions() const { return scheduledActions_; }

protected:
    void Init() override;
    void Update() override;

private:
    std::unique_ptr<ILocalNotificationsProvider> notificationsProvider;
    std::vector<NotificationToBeScheduled> scheduledActions_;
};

} // namespace Common::Managers
