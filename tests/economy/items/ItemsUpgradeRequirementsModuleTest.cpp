/*
 * Checks how the shard and currency costs of an upgrade are looked up in the settings. Each lookup
 * test writes keys through the harness's `settings` and reads them back through its `module`,
 * passing the default that applies when no key answers. The level's own key is tried before the
 * over key of the same family. Captured log lines tell a silent fallback from a reported one.
 */
#include "economy/items/ItemsUpgradeRequirementsModule.h"

#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Common::Managers::ItemsUpgradeRequirementsModule;
using Engine::LogLevel;

// Stands for a doubling default cost: level 3 gives 1 << 3 = 8. With a 32-bit int the level must
// stay between 0 and 30.
int PowerOfTwo(int level) {
    return 1 << level;
}

TEST(ItemsUpgradeRequirementsModuleTest, DeclaresNoKeys) {
    ItemsUpgradeRequirementsModule module;
    EXPECT_TRUE(Testing::DeclaredKeys(module).empty());
}

TEST(ItemsUpgradeRequirementsModuleTest, ALevelsOwnKeyWinsOverTheOverKeyOverTheDefault) {
    Testing::ModuleHarness<ItemsUpgradeRequirementsModule> requirements;
    std::vector<int> shards;
    for (int level = 0; level < 4; ++level) {
        shards.push_back(requirements.module.GetUpgradeStats(level, PowerOfTwo(level)));
    }
    EXPECT_EQ(shards, (std::vector<int>{1, 2, 4, 8}));

    requirements.settings.SetInt("items.upgrade.requirement.over", 5);
    // Level 2 takes 3 from its own key although that value is text, while levels 0, 1 and 3 take 5
    // from the over key instead of their defaults 1, 2 and 8.
    requirements.settings.SetString("items.upgrade.requirement.2", "3");
    shards.clear();
    for (int level = 0; level < 4; ++level) {
        shards.push_back(requirements.module.GetUpgradeStats(level, PowerOfTwo(level)));
    }
    EXPECT_EQ(shards, (std::vector<int>{5, 5, 3, 5}));
}

TEST(ItemsUpgradeRequirementsModuleTest, APresentKeyThatDoesNotReadGivesTheDefaultNotTheOverKey) {
    Testing::ModuleHarness<ItemsUpgradeRequirementsModule> requirements;
    requirements.settings.SetString("items.upgrade.requirement.currency.over", "50");
    // A bool is the wrong kind of value, yet the key counts as present: level 1 gives its default
    // 64, not the 50 of the over key, and logs nothing.
    requirements.settings.SetBool("items.upgrade.requirement.currency.1", true);
    requirements.settings.SetString("items.upgrade.requirement.currency.2", "lots");
    Testing::LogCapture log;

    EXPECT_EQ(requirements.module.GetCurrencyRequired(0, 1), 50);
    EXPECT_EQ(requirements.module.GetCurrencyRequired(1, 64), 64);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(requirements.module.GetCurrencyRequired(2, 4096), 4096);
    EXPECT_EQ(
        log.Texts(LogLevel::Error),
        std::vector<std::string>{"Couldn't parse lots to int. Key: items.upgrade.requirement.currency.2"});
    // The shard and currency families are apart.
    EXPECT_EQ(requirements.module.GetUpgradeStats(0, 1), 1);
}

} // namespace
