/*
 * Translates names into identifiers through a map built from a text setting. The map is built on
 * the first lookup that needs it and is not read again, so the connection's game name and the
 * settings must be ready by then.
 */
#include "services/rankings/leaderboard/GooglePlayConstants.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/model/FolioFiles.h"
#include "services/rankings/leaderboard/RankingManager.h"
#include "utilities/extensions/TextFields.h"

#include <algorithm>

namespace Common::Managers {

namespace {
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) {
        return {};
    }
    // The early return ensures that both ends exist. For " ab " the first index is 1 and the last
    // is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}
} // namespace

std::string GooglePlayConstants::GetIDFor(const std::string& name, bool force) {
    if (!force && Manager::Contains<RankingManager>()) {
        return name;
    }
    if (!initialized) {
        Build();
    }
    const auto found = constants.find(name);
    return found == constants.end() ? notFound : found->second;
}

void GooglePlayConstants::Build() {
    // Set before the setting is read, so that an empty result is not looked up again on later
    // calls.
    initialized = true;
    const ConnectionInfoManager* connection = Manager::Get<ConnectionInfoManager>();
    const std::string resources = Common::Folio::FolioFiles::GetSettingsForGame(connection ? connection->gameName : "")
                                      .GetString("gpgs.resources", "");
    for (const std::string& line : Common::Utils::SplitFields(resources, '\n')) {
        const std::vector<std::string> parts = Common::Utils::SplitFields(line, ',');
        if (parts.size() != 2) {
            continue;
        }
        std::string id = parts[1];
        // Quotes go before the trimming, so blanks just inside them are removed as well. The name
        // in parts[0] is used untrimmed, and a repeated name keeps its last identifier.
        std::erase(id, '"');
        constants[parts[0]] = Trimmed(id);
    }
}

} // namespace Common::Managers
