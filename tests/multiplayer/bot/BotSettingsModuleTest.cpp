/*
 * Checks how the bot's settings module turns a stored setting into the gem interval of an arena,
 * for an integer, padded text, a missing key and text that is no number.
 */
#include "multiplayer/bot/BotSettingsModule.h"

#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Common::Managers::BotSettingsModule;
using Engine::LogLevel;

TEST(BotSettingsModuleTest, DeclaresNoKeys) {
    BotSettingsModule module;
    EXPECT_TRUE(Testing::DeclaredKeys(module).empty());
}

TEST(BotSettingsModuleTest, TheIntervalOfAnArenaIsItsIntegerOrParsedTextElseFiveSeconds) {
    Testing::ModuleHarness<BotSettingsModule> bot;
    bot.settings.SetInt("bot.gem.collect.interal.0", 3);
    bot.settings.SetString("bot.gem.collect.interal.1", " 7 ");
    bot.settings.SetInt("bot.gem.collect.interval.2", 9); // the correctly spelt key is not read
    bot.settings.SetString("bot.gem.collect.interal.3", "soon");
    Testing::LogCapture log;

    EXPECT_EQ(bot.module.GetBotGemCollectInterval(0), 3);
    EXPECT_EQ(bot.module.GetBotGemCollectInterval(1), 7);
    EXPECT_EQ(bot.module.GetBotGemCollectInterval(2), 5);
    // Checked before index 3 is asked for: a missing key falls back to 5 silently, while text that
    // can't be parsed gives the same 5 and logs an error.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(bot.module.GetBotGemCollectInterval(3), 5);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Couldn't parse soon to int. Key: bot.gem.collect.interal.3"});
}

} // namespace
