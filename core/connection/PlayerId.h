#pragma once

#include <string>

namespace Common::Utils {

// The player's identity at the servers: the device's unique identifier.
class PlayerId {
public:
    static std::string GetId();
};

} // namespace Common::Utils
