#pragma once

#include "engine/math/Color.h"

#include <string>

namespace Common::Managers {

// The calls into the phone's notification service; here they reach our stand-in
// (DeviceNotifications), which keeps what a phone would show. The sound, vibration, lights, icon,
// colour and execute mode are what a phone would use and our stand-in ignores them.
class AndroidLocalNotificationsHelper {
public:
    enum class NotificationExecuteMode { Inexact = 0, Exact = 1, ExactAndAllowWhileIdle = 2 };

    // The short form: a white background and the defaults of the full form.
    static void SendNotification(int id, const std::string& callbackData, int64_t delaySeconds,
                                 const std::string& title, const std::string& message,
                                 const std::string& bigPicture);
    static void SendNotification(int id, const std::string& callbackData, int64_t delaySeconds,
                                 const std::string& title, const std::string& message, Engine::Color bgColor,
                                 bool sound, bool vibrate, bool lights, const std::string& bigIcon,
                                 NotificationExecuteMode executeMode, const std::string& bigPicture);
    // Shown after `delaySeconds`, then every `timeoutSeconds`.
    static void SendRepeatingNotification(int id, const std::string& callbackData, int64_t delaySeconds,
                                          int64_t timeoutSeconds, const std::string& title,
                                          const std::string& message, Engine::Color bgColor, bool sound,
                                          bool vibrate, bool lights, const std::string& bigIcon,
                                          const std::string& bigPicture);
    static void CancelNotification(int id);
    // The callback data of the notification that opened the game, empty when none did.
    static std::string GetNotificationCallbackData();
};

} // namespace Common::Managers
