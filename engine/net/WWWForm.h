#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

// Text fields sent as an application/x-www-form-urlencoded body, in the order they were added
// (a name may repeat).
class WWWForm {
public:
    static constexpr const char* contentType = "application/x-www-form-urlencoded";

    void AddField(std::string name, std::string value);
    void AddField(std::string name, int value);

    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    // "name=value" pairs joined by '&', names and values escaped with EscapeURL.
    std::string EncodedBody() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

} // namespace Engine
