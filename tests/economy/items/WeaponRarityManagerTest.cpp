/*
 * Checks the questions a rarity manager answers from an ordered list of groups, and the reading of
 * such groups from JSON. The first test fills the manager's list by hand, so no content is loaded.
 * The second reads two entries and follows the refused one into the log.
 */
#include "economy/items/WeaponRarityManager.h"

#include "economy/items/RarityCatalogue.h"
#include "economy/items/WeaponRarity.h"
#include "tests/support/TestRuntime.h"
#include "ui/colors/ColorRepeater.h"
#include "utilities/json/JsonReader.h"

#include <gtest/gtest.h>

namespace {

using ItemVInventory::WeaponRarity;
using ItemVInventory::WeaponRarityManager;

TEST(WeaponRarityManagerTest, TheFirstGroupListingAWeaponGivesItsRarityAndTheShardsFollowTheGroupsOrder) {
    Testing::TestRuntime test;
    auto common = std::make_shared<WeaponRarity>("Common");
    auto rare = std::make_shared<WeaponRarity>("Rare");
    auto grey = std::make_shared<GameUI::ColorRepeater>("grey");
    grey->Init(Engine::Color(0.5f, 0.5f, 0.5f, 1));
    WeaponRarityManager manager;
    // "sword" stands in both groups. Asked by weapon, the first group answers, so it is Common;
    // asked by rarity, Rare still lists its shard, after that of "axe" as in the group.
    manager.raritiesToWeaponStrings = {{common, {"sword", "daggers"}, grey},
                                       {rare, {"axe", "sword"}, nullptr}};

    EXPECT_EQ(manager.GetWeaponRarity("sword"), common);
    EXPECT_EQ(manager.GetRarity("axe"), "Rare");
    EXPECT_EQ(manager.GetRarity("bow"), "");
    EXPECT_EQ(manager.GetColor("daggers"), Engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(manager.GetAllWeaponShardsForRarity(rare.get()),
              (std::vector<std::string>{"axe_shard", "sword_shard"}));
    // A null rarity gives an empty list, so callers may pass one on without a check.
    EXPECT_TRUE(manager.GetAllWeaponShardsForRarity(nullptr).empty());
}

TEST(RarityCatalogueTest, AnEntryWithoutWeaponsIsRefused) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    const auto catalogue = ItemVInventory::RarityCatalogue::Read(Common::Utils::ParseJson(
        R"([{"name": "Common", "weapons": ["sword"]}, {"name": "Empty", "weapons": []}])"));
    // An assertion that stops the test, because the next line indexes the first group. The refused
    // entry takes nothing with it: two are read and one remains.
    ASSERT_EQ(catalogue.groups.size(), 1u);
    EXPECT_EQ(catalogue.groups[0].weaponStrings, std::vector<std::string>{"sword"});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Rarity \"Empty\" refused (Content/Rarities): it lists no weapon"));
}

} // namespace
