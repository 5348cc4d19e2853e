/*
 * Checks the session counter, which lives in the preference store and not in the class, and the
 * player id, which is read from the device settings. Each test starts its own runtime first, since
 * both values are reached through it.
 */
#include "core/connection/PlayerSession.h"

#include "core/connection/PlayerId.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <limits>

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

// The counter comes from the store, which may hold anything: it stops at the largest number.
TEST(PlayerSessionTest, TheCounterStopsAtTheLargestNumberInsteadOfWrapping) {
    Testing::TestRuntime test;
    Engine::PlayerPrefs::SetInt("playerSessionNo", std::numeric_limits<int>::max());
    PlayerSession::IncrementSessionNo();
    EXPECT_EQ(PlayerSession::GetSessionNo(), std::numeric_limits<int>::max());
    Engine::PlayerPrefs::SetInt("playerSessionNo", std::numeric_limits<int>::min());
    // The lower end is held in the same way: adding -1 to the smallest int returns that int, where
    // plain signed arithmetic would overflow, which is undefined behaviour in C++.
    EXPECT_EQ(Engine::PlayerPrefs::AddToInt("playerSessionNo", -1), std::numeric_limits<int>::min());
}

TEST(PlayerIdTest, ThePlayerIdIsTheDeviceIdentifier) {
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.device.deviceUniqueIdentifier = "0f3c9a";
    Testing::TestRuntime test(config);
    EXPECT_EQ(Common::Utils::PlayerId::GetId(), "0f3c9a");
}

} // namespace
