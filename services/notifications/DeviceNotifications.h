#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Common::Managers {

// Our stand-in for the phone's local-notification service, which a desktop does not have. It
// keeps the scheduled notifications in "notifications.json" of the data folder (in memory when
// the run has none), so that a maintainer sees what a phone would show and when, and logs every
// change. The notification that opened the game is the one the command line names
// (--opened-from-notification, Application::openedFromNotification).
class DeviceNotifications {
public:
    static constexpr const char* FileName = "notifications.json";

    struct Scheduled {
        int id = 0;
        std::string callbackData;
        std::string title;
        std::string message;
        std::string picture;
        std::chrono::system_clock::time_point due;
        // Seconds between showings after the first; 0 for a notification shown once.
        int64_t repeatSeconds = 0;
    };

    // Replaces a notification of the same id.
    static void Schedule(Scheduled notification);
    static void Cancel(int id);
    // Every scheduled notification, by id.
    static std::vector<Scheduled> All();
    static std::string OpenedWithCallbackData();
};

} // namespace Common::Managers
