#include "ads/crosspromo/CrosspromoConnection.h"

#include "engine/log/Log.h"
#include "utilities/json/Json.h"

namespace Common::Managers {

CrosspromoConnection::CrosspromoConnection(std::string gamename, std::string homeURL, std::string playerId)
    : gamename(std::move(gamename)), homeURL(std::move(homeURL)), playerId(std::move(playerId)) {}

Engine::WebRequestPtr CrosspromoConnection::CreateCrosspromoRequest(const std::string& method) const {
    // Written by the JSON writer, so a quote or a backslash in the game name or the player id
    // stays inside its string.
    Common::Utils::Json request = {{"method", method},
                                   {"id", "foo"},
                                   {"params",
                                    {{"app", gamename},
                                     {"platform", "android"},
                                     {"playerId", playerId},
                                     {"allowGif", true},
                                     {"withDuration", true}}}};
    return PostText(request.dump(-1, ' ', false, Common::Utils::Json::error_handler_t::replace));
}

Engine::WebRequestPtr CrosspromoConnection::PostText(const std::string& text) const {
    Engine::Log::Info("Crosspromo request: " + text);
    return Engine::WebRequest::PostJson(homeURL, text);
}

} // namespace Common::Managers
