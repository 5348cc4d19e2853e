/*
 * Covers the settings switch for multiplayer: the declared integer defaults to 0, which reads as
 * off, while 2 reads as on.
 */
#include "multiplayer/coordinator/MultiplayerModule.h"

#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Common::Managers::MultiplayerModule;

TEST(MultiplayerModuleTest, TheSwitchIsAnIntegerAboveZeroAndLoggedOnDownload) {
    MultiplayerModule declared;
    EXPECT_EQ(Testing::DeclaredKeys(declared), (std::vector<Testing::DeclaredKey>{{"show.multiplayer", int32_t{0}}}));

    Testing::TestRuntime test;
    Testing::ModuleHarness<MultiplayerModule> multi;
    EXPECT_FALSE(multi.module.MultiplayerEnabled());
    multi.settings.SetInt("show.multiplayer", 2);
    EXPECT_TRUE(multi.module.MultiplayerEnabled());
    // Capturing starts after the value is set, so the exact comparison below sees what the
    // download callback logs.
    Testing::LogCapture log;
    multi.module.OnModelDownloaded();
    EXPECT_EQ(log.Texts(Engine::LogLevel::Info), std::vector<std::string>{"SHOW MULTI: 2"});
}

} // namespace
