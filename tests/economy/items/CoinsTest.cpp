/*
 * Runs coin pickups and upgrade payments through a real item and checks the soft currency balance
 * they leave. The fixture stores a balance in the preferences, loads the currency manager, and
 * builds an item whose pickup and upgrade behaviours hang under two child objects. A pickup goes
 * through the pickup behaviours and is undone when one refuses. An upgrade draws shards from the
 * fake backpack and coins from the manager, so both sources must cover the price.
 */
#include "economy/currencies/TalloSoftCurrencyManager.h"
#include "economy/items/CurrencyPickupBehavior.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "gameplay/items/AbstractPickupBehaviour.h"
#include "gameplay/items/AbstractUpgradeBehaviour.h"
#include "gameplay/items/ItemDefinition.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/gameplay/items/support/FakeBackpack.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using namespace ItemVInventory;
using Engine::GameObject;

// A pickup that refuses, so the behaviours before it are rolled back.
class RefusingPickup : public AbstractPickupBehaviour {
public:
    bool Pickup(int32_t, int32_t) override { return false; }
    void OnFailPickup(int32_t, int32_t) override {}
};

// An upgrade costing shards and coins at every level.
class PricedUpgrade : public AbstractUpgradeBehaviour {
public:
    bool CanUpgrade(int32_t) override { return true; }
    ItemVInventory::UpgradeRequirements UpgradeRequirements(int32_t, const ItemDefinition&) override {
        // The two lists are paired by position: 2 sword shards and 100 of the soft currency, for
        // any level asked.
        return {{"sword_shard", UpgradeRequirements::SoftCurrencyId}, {2, 100}};
    }
    void OnUpgrade(int32_t) override {}
    void SetUpgrade(int32_t) override {}
    int32_t MaxLevel() override { return -1; }
};

class CoinsTest : public ::testing::Test {
protected:
    CoinsTest() {
        // The balance has to be stored before the manager is loaded, because the tests count from
        // it: 150 + 25 gives 175, and 150 - 100 gives 50.
        Engine::PlayerPrefs::SetInt("sc.value", 150);
        CoreTesting::LoadManagers([&](GameObject* container) {
            coins = CoreTesting::AddManager<Gameplay::TalloSoftCurrencyManager>(container);
        });
        GameObject* root = GameObject::Create("sword");
        item = root->AddComponent<ItemDefinition>();
        item->DropBehaviourParent = GameObject::Create("Pickups", root);
        item->UpgradeBehaviuorParent = GameObject::Create("Upgrades", root);
        item->UpgradeBehaviuorParent.Get()->AddComponent<PricedUpgrade>();
        backpack = GameObject::Create("Backpack")->AddComponent<ItemsTesting::FakeBackpack>();
    }

    // Declared first, so the runtime exists before the constructor body touches preferences or
    // objects, and it is destroyed after the other members.
    Testing::TestRuntime test;
    Gameplay::TalloSoftCurrencyManager* coins = nullptr;
    ItemDefinition* item = nullptr;
    ItemsTesting::FakeBackpack* backpack = nullptr;
};

TEST_F(CoinsTest, ACoinItemAddsItsAmountAndARolledBackPickupTakesItAway) {
    item->DropBehaviourParent.Get()->AddComponent<CurrencyPickupBehavior>();
    EXPECT_TRUE(item->OnPickup(25, 3));
    EXPECT_EQ(coins->GetCurrencyAmount(), 175);

    // Added behind the currency behaviour, so the coins are already in when this one refuses: 175
    // + 25 - 25 leaves 175.
    item->DropBehaviourParent.Get()->AddComponent<RefusingPickup>();
    EXPECT_FALSE(item->OnPickup(25, 0));
    EXPECT_EQ(coins->GetCurrencyAmount(), 175);
}

TEST_F(CoinsTest, AnUpgradePaysItsCoinsFromTheSoftCurrencyWithTheBackpacksOneSave) {
    // Four shards would cover two upgrades at 2 each, so the second attempt below can fail on the
    // coins alone.
    backpack->stacks.push_back({nullptr, 0, "sword_shard", 4});
    EXPECT_TRUE(item->OnUpgrade(true, *backpack, coins));
    EXPECT_EQ(item->level, 1);
    EXPECT_EQ(coins->GetCurrencyAmount(), 50);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("sc.value"), 50);
    EXPECT_EQ(backpack->saves, 1);

    // 50 coins left: the next level is refused and nothing is paid.
    EXPECT_FALSE(item->CanPayUpgrade(*backpack, coins));
    EXPECT_FALSE(item->OnUpgrade(true, *backpack, coins));
    EXPECT_EQ(item->level, 1);
    EXPECT_EQ(coins->GetCurrencyAmount(), 50);
    // Still 4 - 2 from the first upgrade: the refused one took no shards although there were
    // enough of them.
    EXPECT_EQ(backpack->Count("sword_shard"), 2);
}

} // namespace
