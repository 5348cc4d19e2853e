/*
 * Looks up one text setting for the game named by the connection info, or for an empty name
 * without that manager, and cuts off the outer white space.
 */
#include "ads/networks/PerGameKey.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/model/FolioFiles.h"

namespace Common::Managers {

std::string PerGameKey(const std::string& key) {
    const ConnectionInfoManager* connection = Manager::Get<ConnectionInfoManager>();
    const std::string value =
        Common::Folio::FolioFiles::GetSettingsForGame(connection ? connection->gameName : "")
            .GetString(key, "");
    const size_t first = value.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) {
        return {};
    }
    // For " ab " the first kept index is 1 and the last is 2, which gives a length of 2.
    return value.substr(first, value.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

} // namespace Common::Managers
