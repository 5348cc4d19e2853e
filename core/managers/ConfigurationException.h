#pragma once

#include <stdexcept>
#include <string>

namespace Common::Managers {

// A fault in how the scene is put together (services, states, views): thrown with a fixed text
// and not caught by the core.
class ConfigurationException : public std::runtime_error {
public:
    explicit ConfigurationException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Common::Managers
