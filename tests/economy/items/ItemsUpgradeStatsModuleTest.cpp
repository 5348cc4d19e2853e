/*
 * Checks the lookup of a float bonus per item and level, and of one whole-number time, both in the
 * settings. The item's name is part of the bonus keys, so what is set for "Axe" leaves "Sword" at
 * the caller's default. The order of the reads matters: the silent fallbacks come first, and the
 * one that logs an error comes after the log was found empty.
 */
#include "economy/items/ItemsUpgradeStatsModule.h"

#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Common::Managers::ItemsUpgradeStatsModule;
using Engine::LogLevel;

TEST(ItemsUpgradeStatsModuleTest, DeclaresNoKeys) {
    ItemsUpgradeStatsModule module;
    EXPECT_TRUE(Testing::DeclaredKeys(module).empty());
}

TEST(ItemsUpgradeStatsModuleTest, ABonusIsTheLevelsKeyElseTheItemsOverKeyElseTheDefault) {
    Testing::ModuleHarness<ItemsUpgradeStatsModule> stats;
    stats.settings.SetString("items.upgrade.level.Axe.1", "1.5");
    stats.settings.SetFloat("items.upgrade.level.Axe.2", 2.25f);
    stats.settings.SetFloat("items.upgrade.over.Axe", 1.1f);
    stats.settings.SetInt("items.upgrade.level.Axe.3", 4); // an integer is another kind here
    stats.settings.SetString("items.upgrade.level.Axe.4", "strong");
    Testing::LogCapture log;

    EXPECT_FLOAT_EQ(stats.module.GetUpgradeStats("Axe", 1, 1), 1.5f);
    EXPECT_FLOAT_EQ(stats.module.GetUpgradeStats("Axe", 2, 1), 2.25f);
    EXPECT_FLOAT_EQ(stats.module.GetUpgradeStats("Axe", 0, 1), 1.1f);
    // The integer under level 3 is not converted to 4, and because the key exists the over key's
    // 1.1 is not used either, which leaves the default 1.0.
    EXPECT_FLOAT_EQ(stats.module.GetUpgradeStats("Axe", 3, 1), 1.0f);
    EXPECT_FLOAT_EQ(stats.module.GetUpgradeStats("Sword", 1, 1), 1.0f);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FLOAT_EQ(stats.module.GetUpgradeStats("Axe", 4, 1), 1.0f);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Couldn't parse strong to float. Key: items.upgrade.level.Axe.4"});
}

TEST(ItemsUpgradeStatsModuleTest, TheDoubleDpsTimeIsReadWithTheCallersDefault) {
    Testing::ModuleHarness<ItemsUpgradeStatsModule> stats;
    EXPECT_EQ(stats.module.GetDoubleDPSTime(30), 30);
    stats.settings.SetString("double.dps.time", "45");
    // The same call now gives 45, so the first answer was not kept and the text is read as a
    // number.
    EXPECT_EQ(stats.module.GetDoubleDPSTime(30), 45);
}

} // namespace
