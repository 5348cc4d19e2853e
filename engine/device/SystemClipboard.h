#pragma once

#include <optional>
#include <string>

namespace Engine {

// The system copy buffer. With a window open it is the desktop's clipboard; headless runs keep
// the text in memory, one buffer per runtime.
class SystemClipboard {
public:
    // The text in the buffer, or nothing when it holds no text.
    static std::optional<std::string> GetText();
    static void SetText(const std::string& text);
};

} // namespace Engine
