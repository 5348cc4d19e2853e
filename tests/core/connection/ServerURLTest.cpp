/*
 * Checks how server addresses are put together and which of them a build uses. ServerURL forms the
 * production and development addresses from a configuration file, and ConnectionInfoManager picks
 * between them by build type. An address given in the runtime configuration takes precedence over
 * both. The configuration therefore has to be complete before the runtime is built from it, and
 * each case builds a new runtime.
 */
#include "core/connection/ServerURL.h"

#include "core/connection/ConnectionInfoManager.h"
#include "tests/core/support/ConnectionServices.h"
#include "tests/support/TestRuntime.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using Common::Managers::ConnectionInfoManager;
using Common::Utils::ServerURL;

// An empty serverUrl means that no game server address is given, so the build type and the
// configuration file decide.
Engine::RuntimeConfig Build(bool development, std::string serverUrl = "") {
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.device.isDevelopmentBuild = development;
    config.serverUrl = std::move(serverUrl);
    return config;
}

TEST(ServerURLTest, TheShippedAddressesKeepTheirFixedPatterns) {
    Testing::TestRuntime test(Build(false));
    const std::string production = ServerURL::GetProductionServerURL();
    const std::string development = ServerURL::GetDevServerURL();
    EXPECT_EQ(production.rfind("https://", 0), 0u);
    EXPECT_EQ(production.back(), '/');
    EXPECT_EQ(production.find("dev"), std::string::npos);
    EXPECT_EQ(development.rfind("https://", 0), 0u);
    EXPECT_EQ(development.back(), '/');
    EXPECT_NE(development.find("devs"), std::string::npos);
    // The suffix passed in becomes part of the host name, which lets one pattern reach several
    // development servers.
    EXPECT_NE(ServerURL::GetDevServerURL("qa").find("qa"), std::string::npos);
    EXPECT_EQ(ServerURL::GetLumoProductionServerURL().rfind("https://", 0), 0u);
    EXPECT_TRUE(ServerURL::GetLumoProductionServerURL().ends_with("/jsonrpc"));
    EXPECT_EQ(ServerURL::GetLumoDevServerURL().rfind("http://", 0), 0u);
    EXPECT_TRUE(ServerURL::GetLumoDevServerURL().ends_with("/jsonrpc"));
}

TEST(ServerURLTest, HostsComeFromTheConfigurationFile) {
    Testing::TempFolder data;
    // The stream below does not create folders, so without this step the file would not be written
    // and the hosts would not be found.
    std::filesystem::create_directories(data.path() / "Config");
    std::ofstream(data.path() / "Config/servers.json") << R"({
        "gameServer": {"productionHost": "play.test", "developmentHostPrefix": "api-devs-",
                       "developmentDomain": ".staging.test"},
        "crossPromotion": {"productionHost": "promo.test", "developmentHost": "promo.staging.test",
                           "developmentPort": 9001},
        "roomServer": {"productionHost": "rooms.test", "developmentHost": "rooms.staging.test", "port": 7500,
                       "portCount": 3}})";
    Engine::RuntimeConfig config = Build(false);
    // The lookup goes to Config/servers.json below this folder, so the path must be set before the
    // runtime takes the configuration.
    config.dataDir = data.path();
    Testing::TestRuntime test(config);
    EXPECT_EQ(ServerURL::GetProductionServerURL(), "https://play.test/");
    // Prefix, suffix and domain are joined without separators: "api-devs-", "qa" and
    // ".staging.test" give api-devs-qa.staging.test. The hyphen and the dot have to be in the
    // file.
    EXPECT_EQ(ServerURL::GetDevServerURL("qa"), "https://api-devs-qa.staging.test/");
    EXPECT_EQ(ServerURL::GetLumoProductionServerURL(), "https://promo.test/jsonrpc");
    EXPECT_EQ(ServerURL::GetLumoDevServerURL(), "http://promo.staging.test:9001/jsonrpc");
    EXPECT_EQ(ServerURL::GetProductionRoomServer(), (Common::Utils::RoomServerAddress{"rooms.test", 7500, 3}));
    // The port and the port count stand once in the file and serve both hosts; only the host
    // differs between the two room addresses.
    EXPECT_EQ(ServerURL::GetDevRoomServer(), (Common::Utils::RoomServerAddress{"rooms.staging.test", 7500, 3}));
}

TEST(ServerURLTest, AMissingConfigurationIsLogged) {
    Testing::TempFolder data;
    Engine::RuntimeConfig config = Build(false);
    config.dataDir = data.path();
    Testing::TestRuntime test(config);
    Testing::LogCapture log;
    // The returned address is ignored, since the test is about the error that the lookup logs. The
    // capture has to exist before this call to see it.
    ServerURL::GetProductionServerURL();
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "Server addresses: the configuration \"Config/servers\""));
}

TEST(ConnectionInfoManagerTest, TheBuildTypeChoosesTheServers) {
    struct Case {
        bool development;
        std::string home;
        std::string crosspromo;
        std::string rooms;
    };
    const Case cases[] = {
        {true, "https://game-devs-qa.example.net/", "http://promo-dev.example.net:8069/jsonrpc",
         "rooms-dev.example.net:7420"},
        {false, "https://game.example.com/", "https://promo.example.com/jsonrpc", "rooms.example.com:7420"},
    };
    for (const Case& c : cases) {
        Testing::TestRuntime test(Build(c.development));
        ConnectionInfoManager* connection = CoreTesting::BuildConnectionServices().connection;
        // Only the development case shows the suffix, as game-devs-qa; the production address
        // comes out the same with it set.
        connection->devServerSuffix = "qa";
        EXPECT_EQ(connection->homeURL(), c.home) << c.development;
        EXPECT_EQ(connection->crosspromoUrl(), c.crosspromo) << c.development;
        EXPECT_EQ(ConnectionInfoManager::roomServer().ToString(), c.rooms) << c.development;
    }
}

TEST(ConnectionInfoManagerTest, AGivenServerUrlIsTheGameServerInEveryBuild) {
    for (bool development : {true, false}) {
        // Given with or without its final slash, the address ends in exactly one, so paths can be
        // appended directly.
        for (std::string given : {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"}) {
            Testing::TestRuntime test(Build(development, given));
            ConnectionInfoManager* connection = CoreTesting::BuildConnectionServices().connection;
            // Taken as given: a loopback test server keeps its plain http.
            EXPECT_EQ(connection->homeURL(), "http://127.0.0.1:8080/") << development << given;
            EXPECT_EQ(ServerURL::GetProductionServerURL(), "http://127.0.0.1:8080/");
            EXPECT_EQ(ServerURL::GetDevServerURL("qa"), "http://127.0.0.1:8080/");
            // The given address replaces the game server only; the cross-promotion address still
            // ends in its own path.
            EXPECT_TRUE(connection->crosspromoUrl().ends_with("/jsonrpc"));
        }
    }
}

TEST(ConnectionInfoManagerTest, AGivenCrosspromoUrlIsTakenAsGivenInEveryBuild) {
    for (bool development : {true, false}) {
        Engine::RuntimeConfig config = Build(development);
        config.crosspromoUrl = "http://127.0.0.1:8069/jsonrpc";
        Testing::TestRuntime test(config);
        ConnectionInfoManager* connection = CoreTesting::BuildConnectionServices().connection;
        EXPECT_EQ(connection->crosspromoUrl(), "http://127.0.0.1:8069/jsonrpc") << development;
    }
}

TEST(ConnectionInfoManagerTest, AGivenRoomServerIsTheRoomServerInEveryBuild) {
    for (bool development : {true, false}) {
        Engine::RuntimeConfig config = Build(development);
        config.roomServer = "127.0.0.1:7999";
        Testing::TestRuntime test(config);
        // A host and port given without a count stand for a single port, hence the 1, where the
        // configuration file above could name three.
        EXPECT_EQ(ConnectionInfoManager::roomServer(), (Common::Utils::RoomServerAddress{"127.0.0.1", 7999, 1}))
            << development;
    }
}

TEST(ConnectionInfoManagerTest, HttpToHttpsChangesOnlyTheScheme) {
    const std::pair<std::string, std::string> cases[] = {
        {"http://game.example.com/", "https://game.example.com/"},
        {"HTTP://game.example.com/", "https://game.example.com/"},
        {"https://game.example.com/", "https://game.example.com/"},
        {"http://game.example.com/go?next=http://other.example/",
         "https://game.example.com/go?next=http://other.example/"},
        {"http://httpbin.example/http", "https://httpbin.example/http"},
        {"ftp://http.example/", "ftp://http.example/"},
        {"http:/", "http:/"},
        {"", ""},
    };
    for (const auto& [url, expected] : cases) {
        EXPECT_EQ(ConnectionInfoManager::HttpToHttps(url), expected) << url;
    }
}

} // namespace
