/*
 * Sends the nickname with a Post and reads nicknames with a Get, adding the fields of each request
 * to a shared base list. The reply text reaches the caller's action unparsed. When there is no web
 * request service, a call only logs a warning and the action is not called.
 */
#include "services/nicknames/NicknamesManager.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/GameServerRequests.h"
#include "core/connection/PlayerId.h"
#include "core/connection/WebRequestManager.h"
#include "engine/log/Log.h"
#include "utilities/json/Json.h"

namespace Common::Managers {

namespace {

namespace Paths = Common::Connection::GameServerRequests;

// The base of every request here; the game name is empty when there is no connection manager.
RequestParameters Parameters() {
    const auto* connection = Manager::Get<ConnectionInfoManager>();
    return {{"gamename", connection ? connection->gameName : std::string()},
            {"playerId", Common::Utils::PlayerId::GetId()}};
}

WebRequestManager* WebRequests() {
    auto* requests = Manager::Get<WebRequestManager>();
    if (!requests) {
        Engine::Log::Warning("NicknamesManager: no web request service");
    }
    return requests;
}

} // namespace

void NicknamesManager::SetNickname(const std::string& newValue) {
    RequestParameters parameters = Parameters();
    parameters.emplace_back("nick", newValue);
    if (auto* requests = WebRequests()) {
        // No action is passed, so the caller does not learn whether the server took the name.
        requests->Post(controller, Paths::SetNickname, parameters);
    }
}

void NicknamesManager::GetNickname(OnReply onDownloaded) {
    if (auto* requests = WebRequests()) {
        requests->Get(controller, Paths::GetNickname, Parameters(), std::move(onDownloaded));
    }
}

void NicknamesManager::GetNicknames(const std::vector<std::string>& playerIds, OnReply onDownloaded) {
    RequestParameters parameters = Parameters();
    // The ids "a" and "b" become ["a","b"] in a single parameter; an empty list becomes [].
    parameters.emplace_back("playerIds", Common::Utils::Json(playerIds).dump());
    if (auto* requests = WebRequests()) {
        requests->Get(controller, Paths::GetNicknames, parameters, std::move(onDownloaded));
    }
}

} // namespace Common::Managers
