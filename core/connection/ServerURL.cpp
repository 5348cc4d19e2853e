/*
 * Assembles server addresses from host names held in one JSON resource, which is read on first
 * need and kept with the current runtime. The game-server and room-server getters look first for
 * an address given to the engine and turn to the resource only when there is none. The
 * cross-promotion getters skip that step and leave it to ConnectionInfoManager::crosspromoUrl. A
 * missing entry stops nothing: it becomes an empty host or a default number, and the address is
 * built from that.
 */
#include "core/connection/ServerURL.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"

namespace Common::Utils {
namespace {

// The configured hosts, read once per runtime.
struct ServerHosts {
    bool loaded = false;
    std::string productionHost;
    std::string developmentHostPrefix;
    std::string developmentDomain;
    std::string crossPromotionProductionHost;
    std::string crossPromotionDevelopmentHost;
    int crossPromotionDevelopmentPort = 0;
    std::string roomProductionHost;
    std::string roomDevelopmentHost;
    int roomPort = 0;
    int roomPortCount = 1;
};

// The fallback covers a missing key and a value of another type: the text "7000" and the fraction
// 7000.0 both count as not an integer.
int Integer(const nlohmann::ordered_json& section, const char* key, int fallback) {
    auto it = section.find(key);
    return it != section.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// A missing key and a value that isn't text both give an empty string.
std::string Text(const nlohmann::ordered_json& section, const char* key) {
    auto it = section.find(key);
    return it != section.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const ServerHosts& Hosts() {
    ServerHosts& hosts = Engine::Runtime::Current().Local<ServerHosts>();
    if (hosts.loaded) {
        return hosts;
    }
    // Set before loading, so a missing or malformed resource is logged once per runtime and later
    // calls return the defaults without trying again.
    hosts.loaded = true;
    std::optional<nlohmann::ordered_json> json = Engine::Resources::LoadJson(ServerURL::configurationPath);
    if (!json || !json->is_object()) {
        Engine::Log::Error(std::string("Server addresses: the configuration \"") +
                           ServerURL::configurationPath + "\" is missing or not a JSON object");
        return hosts;
    }
    // Static because section hands out a reference to it; a temporary object would be gone before
    // Text and Integer read from it.
    static const nlohmann::ordered_json none = nlohmann::ordered_json::object();
    auto section = [&](const char* key) -> const nlohmann::ordered_json& {
        auto it = json->find(key);
        return it != json->end() && it->is_object() ? *it : none;
    };
    const nlohmann::ordered_json& game = section("gameServer");
    hosts.productionHost = Text(game, "productionHost");
    hosts.developmentHostPrefix = Text(game, "developmentHostPrefix");
    hosts.developmentDomain = Text(game, "developmentDomain");
    const nlohmann::ordered_json& promo = section("crossPromotion");
    hosts.crossPromotionProductionHost = Text(promo, "productionHost");
    hosts.crossPromotionDevelopmentHost = Text(promo, "developmentHost");
    hosts.crossPromotionDevelopmentPort = Integer(promo, "developmentPort", 0);
    const nlohmann::ordered_json& rooms = section("roomServer");
    hosts.roomProductionHost = Text(rooms, "productionHost");
    hosts.roomDevelopmentHost = Text(rooms, "developmentHost");
    hosts.roomPort = Integer(rooms, "port", 0);
    hosts.roomPortCount = Integer(rooms, "portCount", 1);
    return hosts;
}

} // namespace

std::string ServerURL::GetProductionServerURL() {
    if (std::string configured = GetConfiguredServerURL(); !configured.empty()) {
        return configured;
    }
    return "https://" + Hosts().productionHost + "/";
}

std::string ServerURL::GetDevServerURL(const std::string& suffix) {
    if (std::string configured = GetConfiguredServerURL(); !configured.empty()) {
        return configured;
    }
    const ServerHosts& hosts = Hosts();
    // The three host parts are joined without separators: prefix "g-", suffix "dev" and domain
    // ".test" give "g-dev.test", so the dot has to come from the configuration.
    return "https://" + hosts.developmentHostPrefix + suffix + hosts.developmentDomain + "/";
}

std::string ServerURL::GetLumoProductionServerURL() {
    return "https://" + Hosts().crossPromotionProductionHost + "/jsonrpc";
}

std::string ServerURL::GetLumoDevServerURL() {
    const ServerHosts& hosts = Hosts();
    return "http://" + hosts.crossPromotionDevelopmentHost + ":" +
           std::to_string(hosts.crossPromotionDevelopmentPort) + "/jsonrpc";
}

RoomServerAddress ServerURL::GetProductionRoomServer() {
    // A given address is returned whole, with the port count of 1 set by the parser; the
    // configured portCount goes only with the configured host.
    if (auto configured = GetConfiguredRoomServer()) {
        return *configured;
    }
    const ServerHosts& hosts = Hosts();
    return {hosts.roomProductionHost, static_cast<std::uint16_t>(hosts.roomPort), hosts.roomPortCount};
}

RoomServerAddress ServerURL::GetDevRoomServer() {
    if (auto configured = GetConfiguredRoomServer()) {
        return *configured;
    }
    const ServerHosts& hosts = Hosts();
    return {hosts.roomDevelopmentHost, static_cast<std::uint16_t>(hosts.roomPort), hosts.roomPortCount};
}

std::optional<RoomServerAddress> ServerURL::GetConfiguredRoomServer() {
    const std::string& given = Engine::Runtime::Current().config().roomServer;
    // Text that doesn't parse also gives none, and the room-server getters then fall back to the
    // configured hosts.
    return given.empty() ? std::nullopt : ParseRoomServerAddress(given);
}

std::string ServerURL::GetConfiguredCrosspromoURL() {
    return Engine::Runtime::Current().config().crosspromoUrl;
}

std::string ServerURL::GetConfiguredServerURL() {
    // A copy, so the slash added below doesn't change the runtime's configuration.
    std::string url = Engine::Runtime::Current().config().serverUrl;
    // Request paths are appended straight to this base, hence the closing slash. An empty address
    // must stay empty, because callers use empty() to tell that none was given.
    if (!url.empty() && url.back() != '/') {
        url += '/';
    }
    return url;
}

} // namespace Common::Utils
