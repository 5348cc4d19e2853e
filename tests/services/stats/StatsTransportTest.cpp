/*
 * Checks how both statistics transports register and log in, and which fields they post. Start
 * wraps one run of the service on a data folder; two of them on the same folder show that a stored
 * registration is remembered. The remaining tests need no stored data: they look at the common
 * form, at the clock and at the older transport, whose routine is run by hand on a host object.
 */
#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/PlayerId.h"
#include "core/connection/Util.h"
#include "core/managers/RoutineProvider.h"
#include "engine/prefs/PreferenceStore.h"
#include "services/stats/Stats.h"
#include "services/stats/StatsManager.h"
#include "services/stats/orvcommon/Stats.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Common::Managers::StatsManager;

// One start of the statistics service on the data folder; requests go to a scripted client.
struct Start {
    explicit Start(const std::filesystem::path& folder)
        : test({.persistentPreferences = true, .dataFolder = folder}) {
        auto client = std::make_unique<Testing::FakeHttpClient>();
        http = client.get();
        test.runtime().SetHttpClient(std::move(client));
        CoreTesting::LoadManagers([](Engine::GameObject* root) {
            CoreTesting::AddManager<Common::Managers::ConnectionInfoManager>(root)->gameName = "crystals";
            CoreTesting::AddManager<StatsManager>(root);
        });
    }
    // The paths asked for so far, after the base address.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const Engine::HttpRequest& request : http->requests()) {
            paths.push_back(request.url.substr(request.url.find("stats/")));
        }
        return paths;
    }

    Testing::TestRuntime test;
    Testing::FakeHttpClient* http = nullptr;
};

TEST(StatsTransportTest, TheFirstStartRegistersThenLogsInOnceTheRegistrationEndedAndLaterStartsOnlyLogIn) {
    Testing::TempFolder data;
    {
        // The inner scope ends the first run before the second one opens the same folder.
        Start first(data.path());
        // Registration goes out while the managers load, before any frame; login needs the frame
        // below to see that registration has ended.
        EXPECT_EQ(first.Paths(), std::vector<std::string>{"stats/registration"});
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(Common::Connection::Stats::REGISTRATION_TS),
                  Common::Connection::Util::now());
        first.test.Frame();
        EXPECT_EQ(first.Paths(), (std::vector<std::string>{"stats/registration", "stats/login"}));
        first.test.Frames(10);
        EXPECT_EQ(first.Paths().size(), 2u);
        // Built while the first run is alive, so that it reads the same player and device values
        // as the requests did.
        const Engine::WWWForm expected = Common::Connection::Stats::CreateCommonWWWForm();
        EXPECT_EQ(first.http->requests()[0].body, expected.EncodedBody());
        EXPECT_EQ(first.http->requests()[1].body, expected.EncodedBody());
    }
    Start second(data.path());
    second.test.Frames(10);
    EXPECT_EQ(second.Paths(), std::vector<std::string>{"stats/login"});
}

TEST(StatsTransportTest, TheCommonFormEndsWithTheDeviceAndGraphicsNames) {
    Testing::TestRuntime test;
    std::vector<std::string> names;
    const Engine::WWWForm form = Common::Connection::Stats::CreateCommonWWWForm();
    for (const auto& [name, value] : form.fields()) {
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"playerId", "platform", "gamename", "package_id",
                                               "device_model", "graphic_model"}));
}

TEST(StatsTransportTest, AClockBefore1970GivesANegativeTime) {
    Testing::TestRuntime test;
    // Ninety seconds before the epoch is 23:58:30 UTC on 31 December 1969.
    test.clock().SetUtc(std::chrono::system_clock::time_point(std::chrono::seconds(-90)));
    EXPECT_EQ(Common::Connection::Util::now(), -90);
}

TEST(StatsTransportTest, TheOlderTransportRegistersWithTheAppNameAndLogsInWithTheRegistrationTime) {
    Testing::TestRuntime test;
    auto client = std::make_unique<Testing::FakeHttpClient>();
    Testing::FakeHttpClient* http = client.get();
    test.runtime().SetHttpClient(std::move(client));
    Testing::LogCapture log;
    OrvCommon::Stats stats("crystals", "http://game.test/");
    // OnInit gives a routine that does nothing until it is run, so a provider on a host object
    // steps it with the frames.
    Engine::GameObject::Create("Host")->AddComponent<RoutineProvider>()->StartRoutine(stats.OnInit());
    test.Frames(3);
    ASSERT_EQ(http->requests().size(), 2u);
    EXPECT_EQ(http->requests()[0].url, "http://game.test/stats/registration");
    EXPECT_EQ(http->requests()[0].body, "app=crystals");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "REGISTRATION: http://game.test/stats/registration"));
    Engine::WWWForm login;
    login.AddField("app", "crystals");
    // The login carries the time stored at registration. Using the present time here works because
    // the three frames are too short to matter on a clock of whole seconds.
    login.AddField("registrationTs", Common::Connection::Util::now());
    login.AddField("playerId", Common::Utils::PlayerId::GetId());
    EXPECT_EQ(http->requests()[1].url, "http://game.test/stats/login");
    EXPECT_EQ(http->requests()[1].body, login.EncodedBody());
}

} // namespace
