#pragma once

#include <chrono>
#include <string>

namespace Common::Managers {

// A request to the local-notification service that waits for authorisation: cancel every
// notification, or schedule one.
struct NotificationToBeScheduled {
    enum class Type { CANCEL_ALL = 0, SCHEDULE = 1 };
    Type type = Type::SCHEDULE;
    std::string callbackData;
    std::string name; // the title
    std::string body;
    std::string imagePath;
    std::chrono::system_clock::time_point time;
};

} // namespace Common::Managers
