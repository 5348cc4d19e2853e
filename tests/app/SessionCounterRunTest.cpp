/*
 * Runs the game twice in a row on one data folder, five frames each, then opens the saved
 * preferences and expects the session number to have reached 2.
 */
#include "app/AppRunner.h"
#include "core/connection/PlayerSession.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/TempFolder.h"

#include <atomic>
#include <gtest/gtest.h>

namespace {

TEST(SessionCounterRunTest, EachHeadlessRunOfTheGameRaisesTheSessionCounter) {
    Testing::TempFolder data;
    App::AppOptions options;
    options.headless = true;
    options.fast = true;
    options.frames = 5;
    options.dataDir = data.path();
    // Stays false, so the frame limit ends each run.
    std::atomic<bool> stop{false};
    ASSERT_EQ(App::Run(options, stop), 0);
    ASSERT_EQ(App::Run(options, stop), 0);

    Engine::PreferenceStore store(data.path() / "preferences.sqlite");
    EXPECT_EQ(store.GetInt(Common::Utils::PlayerSession::SESSION_NO_ID), 2);
}

} // namespace
