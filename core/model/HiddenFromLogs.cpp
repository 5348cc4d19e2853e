/*
 * Holds the one list of fragments that keeps confidential settings out of the logs, and applies it
 * in two ways: merged into a caller's own list for filtering dumps, or tested against a whole
 * server reply.
 */
#include "core/model/HiddenFromLogs.h"

#include "core/model/Settings.h"
#include "engine/log/LogText.h"

namespace Common::Model {

const std::vector<std::string>& HiddenFromLogs::AlwaysHidden() {
    static const std::vector<std::string> fragments = {"waterfall.serialized.config", "key", "secret",
                                                       "token", "password"};
    return fragments;
}

std::vector<std::string> HiddenFromLogs::With(const std::optional<std::vector<std::string>>& forbidden) {
    std::vector<std::string> result = forbidden.value_or(std::vector<std::string>{});
    result.insert(result.end(), AlwaysHidden().begin(), AlwaysHidden().end());
    return result;
}

std::string HiddenFromLogs::ReplyText(const std::string& text) {
    // One match anywhere withholds the entire reply, so even a harmless word such as "monkey"
    // leaves only the byte count.
    if (Settings::IsInArray(text, AlwaysHidden(), false)) {
        return std::string("(").append(std::to_string(text.size())).append(" bytes, not shown)");
    }
    return Engine::OutsideText(text);
}

} // namespace Common::Model
