#pragma once

#include <optional>
#include <string>

namespace Common::Utils {

// Text in the system copy buffer.
class Clipboard {
public:
    // The buffer's text, or nothing when it holds no text.
    static std::optional<std::string> clipBoard();
    static void SetClipBoard(const std::string& text);
};

} // namespace Common::Utils
