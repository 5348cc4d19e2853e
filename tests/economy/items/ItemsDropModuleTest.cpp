/*
 * Checks how drop amounts and modifiers are looked up in the settings by index or tier. The keys
 * carry a number, and the module declares none of them. Each getter takes a default from its
 * caller and returns it when the key is absent or its value is not a number.
 */
#include "economy/items/ItemsDropModule.h"

#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Common::Managers::ItemsDropModule;

TEST(ItemsDropModuleTest, DeclaresNoKeys) {
    ItemsDropModule module;
    EXPECT_TRUE(Testing::DeclaredKeys(module).empty());
}

TEST(ItemsDropModuleTest, DropsAndModifiersAreReadPerIndexAndTierWithTheCallersDefault) {
    Testing::ModuleHarness<ItemsDropModule> drops;
    drops.settings.SetInt("items.drop.base.2", 12);
    // Stored as text on purpose: numeric text is converted, so this reads as 30 and the tier 3
    // modifier as 1.5.
    drops.settings.SetString("items.drop.currency.base.2", "30");
    drops.settings.SetBool("items.drop.modifier.tier.1", true);
    drops.settings.SetString("items.drop.modifier.tier.3", "1.5");
    drops.settings.SetFloat("items.drop.currency.modifier.tier.3", 0.5f);
    Testing::LogCapture log;

    EXPECT_TRUE(drops.module.HasBaseIndex(2));
    EXPECT_FALSE(drops.module.HasBaseIndex(1));
    EXPECT_TRUE(drops.module.HasTierIndex(1)); // any kind counts as present
    EXPECT_FALSE(drops.module.HasTierIndex(2));
    EXPECT_EQ(drops.module.GetBaseDrop(2, 1), 12);
    // Index 1 has no key, so the caller's 7 comes back.
    EXPECT_EQ(drops.module.GetBaseDrop(1, 7), 7);
    EXPECT_EQ(drops.module.GetBaseCurrencyDrop(2, 1), 30);
    EXPECT_FLOAT_EQ(drops.module.GetTierModifier(3, 1), 1.5f);
    // Tier 1 counts as present above, yet its value cannot be used, so the default 2 is returned.
    // Presence alone does not promise a usable number.
    EXPECT_FLOAT_EQ(drops.module.GetTierModifier(1, 2), 2.0f); // a boolean is not a number
    EXPECT_FLOAT_EQ(drops.module.GetTierCurrencyModifier(3, 1), 0.5f);
    EXPECT_FLOAT_EQ(drops.module.GetTierCurrencyModifier(4, 1), 1.0f);
    // Neither the missing keys nor the boolean may log anything; falling back to the default is
    // normal here.
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
