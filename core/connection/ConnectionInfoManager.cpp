/*
 * Chooses each server address at the moment it is asked for: an address given to the engine comes
 * first, then the build kind decides between development and production. Game-server addresses
 * taken from the deployment configuration pass through HttpToHttps on the way out.
 */
#include "core/connection/ConnectionInfoManager.h"

#include "core/connection/ServerURL.h"
#include "core/connection/SimpleRequestMaker.h"
#include "engine/device/Application.h"

#include <cctype>
#include <string_view>

namespace Common::Managers {

using Common::Utils::ServerURL;

std::string ConnectionInfoManager::homeURL() const {
    // Returned before HttpToHttps is reached, so a plain http server given to the engine stays on
    // http.
    if (std::string configured = ServerURL::GetConfiguredServerURL(); !configured.empty()) {
        return configured;
    }
    if (Engine::Application::isDevelopmentBuild()) {
        return HttpToHttps(ServerURL::GetDevServerURL(devServerSuffix));
    }
    return HttpToHttps(ServerURL::GetProductionServerURL());
}

// Needs no check for a given room server here, because both ServerURL getters make it themselves.
Common::Utils::RoomServerAddress ConnectionInfoManager::roomServer() {
    return Engine::Application::isDevelopmentBuild() ? ServerURL::GetDevRoomServer()
                                                     : ServerURL::GetProductionRoomServer();
}

std::string ConnectionInfoManager::crosspromoUrl() const {
    if (std::string configured = ServerURL::GetConfiguredCrosspromoURL(); !configured.empty()) {
        return configured;
    }
    if (Engine::Application::isDevelopmentBuild()) {
        return ServerURL::GetLumoDevServerURL();
    }
    return HttpToHttps(ServerURL::GetLumoProductionServerURL());
}

std::string ConnectionInfoManager::HttpToHttps(const std::string& url) {
    static constexpr std::string_view plain = "http://";
    if (url.size() < plain.size()) {
        return url;
    }
    for (size_t i = 0; i < plain.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != plain[i]) {
            return url;
        }
    }
    return "https://" + url.substr(plain.size());
}

// Both callbacks hold their own copy of onPing, which may be empty when the caller doesn't need
// the result.
void ConnectionInfoManager::Ping(std::function<void(bool)> onPing) {
    SimpleRequestMaker::MakeRequest(
        homeURL(), "", {},
        [onPing](const Engine::WebRequestPtr&) {
            if (onPing) {
                onPing(true);
            }
        },
        [onPing](const std::string&) {
            if (onPing) {
                onPing(false);
            }
        });
}

} // namespace Common::Managers
