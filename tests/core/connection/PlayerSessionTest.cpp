#include "core/connection/PlayerSession.h"

#include "core/connection/PlayerId.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Common::Utils::PlayerSession;

TEST(PlayerSessionTest, TheCounterStartsAtZeroAndIsKeptUnderItsKey) {
    Testing::TestRuntime test;
    EXPECT_EQ(PlayerSession::GetSessionNo(), 0);
    PlayerSession::IncrementSessionNo();
    PlayerSession::IncrementSessionNo();
    EXPECT_EQ(PlayerSession::GetSessionNo(), 2);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("playerSessionNo"), 2);
}

TEST(PlayerIdTest, ThePlayerIdIsTheDeviceIdentifier) {
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.device.deviceUniqueIdentifier = "0f3c9a";
    Testing::TestRuntime test(config);
    EXPECT_EQ(Common::Utils::PlayerId::GetId(), "0f3c9a");
}

} // namespace
