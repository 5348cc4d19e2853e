/*
 * Checks that a weapon item and its upgrade component agree on one set of level figures. The
 * fixture builds a weapon object with an upgrade child, and both tests then read the results
 * either from the weapon or from the shared weapon data. Levels outside the list are passed in on
 * purpose, to pin that they are clamped and not rejected.
 */
#include "gameplay/items/WeaponItemDefinition.h"

#include "engine/object/GameObject.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStatBaseAttackSpeed.h"
#include "gameplay/content/weapons/WeaponStatBaseDamage.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/items/UpgradeStatsChangerSimple.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using namespace ItemVInventory;
using Engine::GameObject;

std::shared_ptr<Weapons::WeaponStats> StatSet(float damage, float speed) {
    auto stats = std::make_shared<Weapons::WeaponStats>("level");
    stats->_Modifiers = {
        std::make_shared<Weapons::WeaponStats::Modifier>(std::make_shared<Weapons::WeaponStatBaseDamage>(), damage),
        std::make_shared<Weapons::WeaponStats::Modifier>(std::make_shared<Weapons::WeaponStatBaseAttackSpeed>(), speed)};
    return stats;
}

// A weapon with three stat sets (damage 10, 20, 30) and the cost of the first two levels.
class WeaponItemDefinitionTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the runtime and the weapon data already
    // exist when the objects are created and wired.
    WeaponItemDefinitionTest() {
        GameObject* root = GameObject::Create("sword");
        weapon = root->AddComponent<WeaponItemDefinition>();
        weapon->_WeaponData = data;
        weapon->UpgradeBehaviuorParent = GameObject::Create("Upgrade", root);
        upgrade = weapon->UpgradeBehaviuorParent.Get()->AddComponent<UpgradeStatsChangerSimple>();
        upgrade->StatsOnLevel = {StatSet(10, 1), StatSet(20, 1.5f), StatSet(30, 2)};
        // Entry i is the cost of going from level i to i + 1, so three stat sets need two entries,
        // and level 2 has nothing left to buy.
        upgrade->UpgradeRequirementsOnLevel = {{{"sword_shard", "soft"}, {2, 100}}, {{"sword_shard", "soft"}, {4, 250}}};
    }

    Testing::TestRuntime test;
    std::shared_ptr<Weapons::WeaponData> data = std::make_shared<Weapons::WeaponData>("sword");
    WeaponItemDefinition* weapon;
    UpgradeStatsChangerSimple* upgrade;
};

TEST_F(WeaponItemDefinitionTest, LevelsAreClampedIntoTheStatSets) {
    EXPECT_EQ(weapon->MaxLevel(), 2);
    EXPECT_TRUE(upgrade->CanUpgrade(1));
    EXPECT_FALSE(upgrade->CanUpgrade(2));

    // Level 7 is clamped to 2, the last stat set, and -3 below to 0; both calls leave the chosen
    // set on the weapon data.
    upgrade->SetUpgrade(7);
    EXPECT_EQ(data->Stats(), upgrade->StatsOnLevel[2]);
    upgrade->OnUpgrade(-3);
    EXPECT_EQ(data->Stats(), upgrade->StatsOnLevel[0]);
    EXPECT_EQ(upgrade->UpgradeRequirements(-1, *weapon), upgrade->UpgradeRequirementsOnLevel[0]);
    // Costs are clamped to their own, shorter list: 9 becomes index 1, not 2.
    EXPECT_EQ(upgrade->UpgradeRequirements(9, *weapon), upgrade->UpgradeRequirementsOnLevel[1]);
}

TEST_F(WeaponItemDefinitionTest, FiguresOfTheCurrentOrAGivenLevel) {
    weapon->level = 1;
    EXPECT_FLOAT_EQ(weapon->GetStrength(), 20);
    EXPECT_FLOAT_EQ(weapon->GetAttackSpeed(), 1.5f);
    // An explicit level overrides the current one, which stays 1; level 5 is clamped to 2 and
    // gives 30.
    EXPECT_FLOAT_EQ(weapon->GetStrength(0), 10);
    EXPECT_FLOAT_EQ(weapon->GetStrength(5), 30);
    EXPECT_TRUE(weapon->IsUpgradeableByShard("sword_shard"));
    EXPECT_FALSE(weapon->IsUpgradeableByShard("axe_shard"));

    // Equipping puts the stat set of the equipped level on the weapon data.
    weapon->OnEquip(1);
    EXPECT_EQ(data->Stats(), upgrade->StatsOnLevel[1]);
}

} // namespace
