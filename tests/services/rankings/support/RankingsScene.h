#pragma once

#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/WebRequestManager.h"
#include "economy/arenas/ArenaUnlockManager.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "economy/playerinfo/PlayerStandingManager.h"
#include "services/rankings/RankingsManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"

#include <functional>
#include <memory>
#include <string>

namespace RankingsTesting {

// The game server's ranking controllers.
inline constexpr const char* DailyController = "DailyRanking";
inline constexpr const char* GlobalController = "GlobalRanking";

// A runtime that talks to the game server at `serverUrl` as the device `deviceId`, with the
// services the rankings need: the connection, the web requests, the player info with the shared
// trophy count, the arena unlocks and the rankings service on the two controllers. `configure`
// fills the rankings service's scene data before it starts, `prepare` the runtime.
class RankingsScene {
public:
    struct Options {
        std::string serverUrl;
        std::string deviceId = "device-1";
        std::string platform = "LinuxPlayer";
        std::function<void(Rankings::RankingsManager&)> configure;
        // Runs on the runtime before the services start (to install a scripted HTTP client).
        std::function<void(Testing::TestRuntime&)> prepare;
    };

    explicit RankingsScene(const Options& options) : test(Config(options)) {
        if (options.prepare) {
            options.prepare(test);
        }
        CoreTesting::LoadManagers([&](Engine::GameObject* container) {
            CoreTesting::AddManager<Common::Managers::ConnectionInfoManager>(container)->gameName = "crystalarena";
            CoreTesting::AddManager<WebRequestManager>(container);
            standing = CoreTesting::AddManager<PlayerStandingManager>(container);
            players = CoreTesting::AddManager<PlayerInfoManager>(container);
            CoreTesting::AddManager<ArenaUnlockManager>(container)->arenasToUnlock = {{0, 0}, {1, 100}, {2, 300}};
            rankings = CoreTesting::AddManager<Rankings::RankingsManager>(container);
            rankings->dailyRanking = {"ranking.daily", "DAILY", false, DailyController};
            rankings->globalRanking = {"ranking.global", "GLOBAL", true, GlobalController};
            if (options.configure) {
                options.configure(*rankings);
            }
        });
    }

    static Engine::RuntimeConfig Config(const Options& options) {
        Engine::RuntimeConfig config;
        config.persistentPreferences = false;
        config.serverUrl = options.serverUrl;
        config.device.deviceUniqueIdentifier = options.deviceId;
        config.device.platform = options.platform;
        return config;
    }

    Testing::TestRuntime test;
    PlayerStandingManager* standing = nullptr;
    PlayerInfoManager* players = nullptr;
    Rankings::RankingsManager* rankings = nullptr;
};

} // namespace RankingsTesting
