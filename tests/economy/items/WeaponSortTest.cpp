/*
 * Sorts four weapons of a built scene twice, by the owned and then by the locked order, and
 * compares their ids after each pass. The second sort starts from the result of the first.
 */
#include "economy/items/WeaponRarityManager.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "tests/economy/support/WeaponsScene.h"
#include "tests/support/TestRuntime.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(WeaponSortTest, OwnedWeaponsSortTheRarestFirstAndLockedOnesTheCommonestFirst) {
    Testing::TestRuntime test;
    EconomyTesting::WeaponsScene scene;
    scene.Build();
    EXPECT_EQ(scene.rarityManager->RarityValue("axe"), 1);
    // "bow" has no value at all rather than a low number, so code that compares rarities has to
    // handle the empty optional first.
    EXPECT_EQ(scene.rarityManager->RarityValue("bow"), std::nullopt);

    std::vector<WeaponItemDefinition*> weapons;
    for (const char* id : {"daggers", "sword", "hammer", "axe"}) {
        weapons.push_back(scene.Definition(id));
    }
    auto ids = [&] {
        std::vector<std::string> order;
        for (const auto* weapon : weapons) {
            order.push_back(weapon->id);
        }
        return order;
    };
    std::stable_sort(weapons.begin(), weapons.end(),
                     [](auto* a, auto* b) { return WeaponItemDefinition::SortOwned(*a, *b) < 0; });
    // "hammer" leads here and comes last in the locked order, while "daggers" precedes "axe" in
    // both.
    EXPECT_EQ(ids(), (std::vector<std::string>{"hammer", "daggers", "axe", "sword"}));
    std::stable_sort(weapons.begin(), weapons.end(),
                     [](auto* a, auto* b) { return WeaponItemDefinition::SortUnOwned(*a, *b) < 0; });
    EXPECT_EQ(ids(), (std::vector<std::string>{"sword", "daggers", "axe", "hammer"}));
}

} // namespace
