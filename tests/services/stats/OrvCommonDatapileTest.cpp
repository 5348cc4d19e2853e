#include "core/connection/datapile/DatapileUtil.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/prefs/PreferenceStore.h"
#include "services/stats/orvcommon/Datapile.h"
#include "services/stats/orvcommon/Test.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/LocalGameServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Common::Connection::DatapileUtil;

// The older transports' copy posts to "/event/track" below a base address without its "/"; the
// probe's collision queues its sample rows and the real game server takes them, after which the
// queue is empty.
TEST(OrvCommonDatapileTest, ACollisionQueuesTheSampleRowsAndTheGameServerTakesThem) {
    Testing::LocalGameServer server;
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.serverUrl = server.BaseUrl();
    Testing::TestRuntime test(config);
    EXPECT_EQ(OrvCommon::Test::DevelopmentHomeUrl() + "/", server.BaseUrl());
    EXPECT_EQ(OrvCommon::Datapile("http://game.test").trackUrl(), "http://game.test/event/track");

    Testing::LogCapture log;
    auto* probe = Engine::GameObject::Create("Probe")->AddComponent<OrvCommon::Test>();
    probe->OnCollisionEnter(Engine::Collision{});
    const auto rows = nlohmann::json::parse(Engine::PlayerPrefs::GetString(DatapileUtil::key(1)));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]["col"][1], (nlohmann::json{{"n", "os_family_id"}, {"ref", 0}}));
    EXPECT_EQ(rows[2]["tbl"], "login_event");
    EXPECT_EQ(rows[2]["col"][1], (nlohmann::json{{"n", "os_id"}, {"ref", 1}}));

    EXPECT_TRUE(Testing::PumpUntil(test, [&] { return log.Contains(Engine::LogLevel::Info, "Event Data Sent"); }));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(DatapileUtil::key(1)));
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Warning).empty());
}

} // namespace
