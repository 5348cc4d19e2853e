#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Common::Model {

// What the settings logs never show: the ad waterfall's configuration and every setting that
// looks like a key or secret. The settings dumps leave out each line mentioning one of these
// fragments (ignoring case), besides the fragments their owner names.
class HiddenFromLogs {
public:
    static const std::vector<std::string>& AlwaysHidden();
    // The owner's fragments (may be absent) followed by the always hidden ones.
    static std::vector<std::string> With(const std::optional<std::vector<std::string>>& forbidden);
    // A server reply's text for a log line: the text itself (escaped and bounded, as outside
    // text), or only its length when it mentions one of the always hidden fragments.
    static std::string ReplyText(const std::string& text);
};

} // namespace Common::Model
