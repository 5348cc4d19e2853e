#pragma once

#include <cstdint>
#include <string>

namespace Common::Managers {

// One reminder to come back: its id (also the notification's callback data), its delay in days
// and the text it shows.
struct RetentionNotificationDefinition {
    std::string callbackData;
    uint32_t delayInDays = 0;
    std::string text;
};

} // namespace Common::Managers
