/*
 * Covers weapon rarity in three steps: the manager's lookups over groups filled in by hand, the
 * order of weapons in a built scene, and the reading of the catalogue from JSON against a list of
 * known weapon ids. A rarity carries a number as well as a name. A weapon may have no rarity at
 * all, and each step checks what happens then: null or empty answers, a place in the sort, or a
 * warning while reading.
 */
#include "economy/items/WeaponRarity.h"
#include "economy/items/WeaponRarityCatalogue.h"
#include "economy/items/WeaponRarityManager.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "tests/economy/support/WeaponsScene.h"
#include "tests/support/TestRuntime.h"
#include "ui/colors/ColorRepeater.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using ItemVInventory::WeaponRarity;
using ItemVInventory::WeaponRarityCatalogue;
using ItemVInventory::WeaponRarityManager;

TEST(WeaponRarityTest, TheFirstGroupListingAWeaponGivesItsRarityColourAndShards) {
    Testing::TestRuntime test;
    auto common = std::make_shared<WeaponRarity>("Common", 0);
    auto rare = std::make_shared<WeaponRarity>("Rare", 1);
    auto blue = std::make_shared<GameUI::ColorRepeater>("blue");
    blue->SetColor(Engine::Color(0, 0, 1));
    WeaponRarityManager manager;
    manager.raritiesToWeaponStrings = {{common, {"sword"}, nullptr}, {rare, {"axe", "sword", "daggers"}, blue}};

    EXPECT_EQ(manager.GetWeaponRarity("sword"), common) << "listed twice: the first group holds it";
    EXPECT_EQ(manager.GetRarity("daggers"), "Rare");
    EXPECT_EQ(manager.GetWeaponRarity("hammer"), nullptr);
    EXPECT_EQ(manager.RarityValue("axe"), 1);
    // The empty optional keeps "no rarity" apart from the value 0, which is Common's own.
    EXPECT_EQ(manager.RarityValue("hammer"), std::nullopt);
    EXPECT_EQ(manager.GetAllWeaponShardsForRarity(rare.get()),
              (std::vector<std::string>{"axe_shard", "sword_shard", "daggers_shard"}));
    // The temporary rarity lives until the end of the full expression, so the raw pointer stays
    // valid during the call. No group holds this object, hence the empty list.
    EXPECT_TRUE(manager.GetAllWeaponShardsForRarity(std::make_shared<WeaponRarity>("Epic", 2).get()).empty());
    EXPECT_EQ(manager.GetColor("axe"), Engine::Color(0, 0, 1)) << "the named colour (no colour service here)";
    EXPECT_EQ(manager.GetColor("hammer"), Engine::Color::white());
}

TEST(WeaponRarityTest, OwnedWeaponsSortTheRarestFirstAndLockedOnesTheCommonestFirst) {
    Testing::TestRuntime test;
    EconomyTesting::WeaponsScene scene;
    scene.Build();
    EXPECT_EQ(scene.rarityManager->GetColor("axe"), Engine::Color(0.2f, 0.4f, 1)) << "from the colour service";

    std::vector<WeaponItemDefinition*> weapons;
    // The starting order differs from both expected results, so each sort has to move something.
    for (const char* id : {"daggers", "sword", "hammer", "axe"}) {
        weapons.push_back(scene.Definition(id));
    }
    // Captures `weapons` by reference, so each call reads the order as it stands after the latest
    // sort.
    auto ids = [&] {
        std::vector<std::string> order;
        for (const auto* weapon : weapons) {
            order.push_back(weapon->id);
        }
        return order;
    };
    // The comparison returns a signed number, and `< 0` turns it into the strict ordering the
    // standard sort requires. With `<= 0` equal weapons would each count as before the other,
    // which breaks that requirement.
    std::stable_sort(weapons.begin(), weapons.end(),
                     [](auto* a, auto* b) { return WeaponItemDefinition::SortOwned(*a, *b) < 0; });
    EXPECT_EQ(ids(), (std::vector<std::string>{"hammer", "daggers", "axe", "sword"}));
    // Sorts the list as the first sort left it. The result is not simply the reverse: "daggers"
    // stays before "axe" both times, and only "sword" and "hammer" change ends.
    std::stable_sort(weapons.begin(), weapons.end(),
                     [](auto* a, auto* b) { return WeaponItemDefinition::SortUnOwned(*a, *b) < 0; });
    EXPECT_EQ(ids(), (std::vector<std::string>{"sword", "daggers", "axe", "hammer"}));
}

TEST(WeaponRarityTest, TheCatalogueRefusesWhatItCannotPlaceAndNamesAWeaponLeftWithoutARarity) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    // The second Common is refused for its repeated name, and Rare is refused whole because of
    // "spear", though its "axe" is a known weapon. Both entries that list "axe" are thus gone,
    // which leaves it without a rarity.
    const auto catalogue = WeaponRarityCatalogue::Read(Common::Utils::Json::parse(R"([
        {"name": "Common", "value": 0, "color": "rarity.common", "weapons": ["sword"]},
        {"name": "Common", "value": 3, "color": "rarity.rare", "weapons": ["axe"]},
        {"name": "Rare", "value": 1, "color": "rarity.rare", "weapons": ["axe", "spear"]},
        {"name": "Epic", "value": 2, "color": "rarity.epic", "weapons": ["daggers"]}])"),
                                                       {"sword", "daggers", "axe"});
    ASSERT_EQ(catalogue.rarities.size(), 2u);
    // Refused entries leave no gap: Epic, the fourth in the text, is at index 1. Its value 2 comes
    // from the JSON and not from its position.
    EXPECT_EQ(catalogue.groups.at(1).weaponRarity->value, 2);
    EXPECT_EQ(catalogue.groups.at(1).colorRepeater->GetName(), "rarity.epic");
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              (std::vector<std::string>{
                  "Weapon rarity \"Common\" refused (Content/WeaponRarities): a rarity of that name comes earlier",
                  "Weapon rarity \"Rare\" refused (Content/WeaponRarities): it lists \"spear\", which is no weapon "
                  "of the catalogue"}));
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
              std::vector<std::string>{"The weapon \"axe\" has no rarity (Content/WeaponRarities): it sorts below "
                                       "every rarity and its card keeps its own colours"});
}

} // namespace
