/*
 * Checks how settings, often plain text, become chest limits, times, loot tables and tables of
 * random chests. The fixture first registers two reward types and two chests by name, because the
 * tables name them in text and the module answers with the registered objects. Settings are then
 * written and read back at once, and the captured log shows which bad values are reported and
 * which fall back in silence. The parsing helpers are tested last, without the registry.
 */
#include "economy/chests/ChestModule.h"

#include "tests/economy/support/RegistryScene.h"
#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Common::Managers::ChestModule;
using EconomyTesting::NamedRewardType;
using Engine::LogLevel;

class ChestModuleTest : public ::testing::Test {
protected:
    // The members below are constructed before this body runs, so the registry receives live
    // objects.
    ChestModuleTest() {
        EconomyTesting::LoadRegistry(
            {{"Soft", soft}, {"Hard", hard}, {"Wooden", wooden}, {"Golden", golden}});
    }

    Testing::TestRuntime test;
    std::shared_ptr<Rewards::RewardType> soft = std::make_shared<NamedRewardType>("Soft");
    std::shared_ptr<Rewards::RewardType> hard = std::make_shared<NamedRewardType>("Hard");
    std::shared_ptr<Chests::Chest> wooden = std::make_shared<Chests::Chest>("Wooden");
    std::shared_ptr<Chests::Chest> golden = std::make_shared<Chests::Chest>("Golden");
    Testing::ModuleHarness<ChestModule> chests;
};

TEST_F(ChestModuleTest, DeclaresNoKeysAndReadsItsDefaultsFromCode) {
    // With nothing declared, a missing setting has to be answered by the getter itself.
    EXPECT_TRUE(Testing::DeclaredKeys(chests.module).empty());
    EXPECT_EQ(chests.module.GetChestMaxSlots(), 4);
    EXPECT_EQ(chests.module.GetFreeChestMaxSlots(), 2);
    EXPECT_EQ(chests.module.GetOpeningTimeForChest("Wooden"), 8);
    EXPECT_EQ(chests.module.GetChestSpeedUpTime(), 1);
    EXPECT_TRUE(chests.module.GetLootConfigsForChest("Wooden").empty());
    EXPECT_TRUE(chests.module.GetChestsWithChances("after.win.0").empty());
}

TEST_F(ChestModuleTest, IntegersComeFromIntegerSettingsOrParsedTextElseTheDefault) {
    chests.settings.SetInt("chest.max.slots", 6);
    chests.settings.SetString("free.chest.max.slots", "3");
    chests.settings.SetString("chest.opening.time.Golden", "12");
    // Text that is no number gives the default 1 and logs one error with the text and the key. The
    // missing key for Wooden gives its default 8 without an error.
    chests.settings.SetString("chest.speed.up.time", "an hour");
    Testing::LogCapture log;

    EXPECT_EQ(chests.module.GetChestMaxSlots(), 6);
    EXPECT_EQ(chests.module.GetFreeChestMaxSlots(), 3);
    EXPECT_EQ(chests.module.GetOpeningTimeForChest("Golden"), 12);
    EXPECT_EQ(chests.module.GetOpeningTimeForChest("Wooden"), 8);
    EXPECT_EQ(chests.module.GetChestSpeedUpTime(), 1);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Couldn't parse an hour to int. Key: chest.speed.up.time"});
}

TEST_F(ChestModuleTest, LootSlotsAreReadInGroupsOfFourWhileTheirKeysExist) {
    // Four fields make one item: kind, chance, lowest and highest amount. Blanks around the name
    // are dropped before it is looked up.
    chests.settings.SetString("chest.loot.Golden.slot.0", " Soft ;0.2;10;20;Hard;0.8;1;3");
    chests.settings.SetString("chest.loot.Golden.slot.1", "Hard;x;two;5;Soft;1"); // bad fields: 0
    chests.settings.SetInt("chest.loot.Golden.slot.2", 1);                        // any kind exists
    chests.settings.SetString("chest.loot.Golden.slot.4", "Soft;1;1;1");          // after a gap: unread

    // Slots are read from 0 up to the first missing key. 0, 1 and 2 exist and 3 does not, so three
    // slots come back.
    const std::vector<ChestModule::ChestSlotConfig> slots = chests.module.GetLootConfigsForChest("Golden");
    ASSERT_EQ(slots.size(), 3u);
    ASSERT_EQ(slots[0].itemsInChestSlotConfigs.size(), 2u);
    const auto& first = slots[0].itemsInChestSlotConfigs[0];
    EXPECT_EQ(first.rewardType, soft);
    EXPECT_FLOAT_EQ(first.chance, 0.2f);
    EXPECT_EQ(first.min, 10);
    EXPECT_EQ(first.max, 20);
    const auto& second = slots[0].itemsInChestSlotConfigs[1];
    EXPECT_EQ(second.rewardType, hard);
    EXPECT_FLOAT_EQ(second.chance, 0.8f);
    EXPECT_EQ(second.min, 1);
    EXPECT_EQ(second.max, 3);

    ASSERT_EQ(slots[1].itemsInChestSlotConfigs.size(), 1u); // the incomplete group is dropped
    // Fields fail one by one: x and two become 0, while the kind and the 5 are kept.
    const auto& bad = slots[1].itemsInChestSlotConfigs[0];
    EXPECT_EQ(bad.rewardType, hard);
    EXPECT_EQ(bad.chance, 0.0f);
    EXPECT_EQ(bad.min, 0);
    EXPECT_EQ(bad.max, 5);
    // The integer setting has no text to split, so the slot counts but holds no items.
    EXPECT_TRUE(slots[2].itemsInChestSlotConfigs.empty());
}

TEST_F(ChestModuleTest, ARandomChestTableIsPairsOfChestAndChance) {
    chests.settings.SetString("chest.random.after.win.1", "Wooden ;0.5; Golden;0.25;Iron;0.25;Golden;half");
    Testing::LogCapture log;

    const std::vector<ChestModule::ChestWithChance> table = chests.module.GetChestsWithChances("after.win.1");
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0].chest, wooden);
    EXPECT_FLOAT_EQ(table[0].chance, 0.5f);
    EXPECT_EQ(table[1].chest, golden);
    EXPECT_FLOAT_EQ(table[1].chance, 0.25f);
    // Iron's 0.25 brings the chances to 1.0; leaving the pair out would lower the sum to 0.75.
    EXPECT_EQ(table[2].chest, nullptr); // not registered: keeps its chance, gives no chest
    EXPECT_EQ(
        log.Texts(LogLevel::Warning),
        std::vector<std::string>{"The chest \"Iron\" named in chest.random.after.win.1 is not one the game "
                                 "knows; it is skipped"});
    // Captured over the whole read: the chance "half" becomes 0 without an error, unlike a bad
    // integer setting.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    EXPECT_EQ(table[3].chest, golden);
    EXPECT_EQ(table[3].chance, 0.0f);
}

TEST(ChestModuleHelpersTest, ParseOrZeroAndWhitespaceRemoval) {
    struct Case {
        const char* text;
        float asFloat;
        int asInt;
    };
    // Blanks are ignored and the comma passes as a thousands separator. 1e40 is beyond a float's
    // range and gives 0. As an int, 0.25 gives 0, but 2.0 is whole and gives 2.
    for (const Case& c :
         {Case{"0.25", 0.25f, 0}, Case{" 7 ", 7.0f, 7}, Case{"1,000", 1000.0f, 1000}, Case{"", 0.0f, 0},
          Case{"abc", 0.0f, 0}, Case{"1e40", 0.0f, 0}, Case{"2.0", 2.0f, 2}}) {
        // Both start at -1, so a 0 afterwards shows that the helper wrote it and did not leave the
        // variable alone.
        float f = -1;
        int i = -1;
        ChestModule::AssignRewardConfigValue(c.text, f);
        ChestModule::AssignRewardConfigValue(c.text, i);
        EXPECT_FLOAT_EQ(f, c.asFloat) << c.text;
        EXPECT_EQ(i, c.asInt) << c.text;
    }
    // Blanks inside the name go too, not just those at its ends.
    EXPECT_EQ(ChestModule::RemoveWhitespace(" Gold en\t\n"), "Golden");
}

} // namespace
