/*
 * Checks what claiming a weapon shard kind puts into the backpack. A claim draws a shard among the
 * weapons of the kind's rarity; if that weapon is not owned yet, one unit of the amount becomes
 * the weapon and the rest become shards. The results are read from three places: item counts in
 * the backpack, claimed events stored on the bus, and the drawn shard id left on the kind itself.
 */
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "economy/rewards/WeaponShardRewardType.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "tests/economy/support/WeaponsScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using Bus = UEM::UniversalEventsMagistral;

class WeaponShardRewardTest : public ::testing::Test {
protected:
    // The sword is owned from the start, so claims of its rarity give shards only; hammer, daggers
    // and axe still have to be earned.
    void SetUp() override { scene.Build({{"sword", 0}}); }
    int32_t Count(const std::string& id) const { return scene.backpack->GetItemCount(id); }
    // The amounts of the reward-claimed events the bus kept.
    static std::vector<float> ClaimedAmounts() {
        std::vector<float> amounts;
        for (const auto& claimed : Bus::Instance().GetStoredEventsAlloc<Events::RewardClaimedEvent>()) {
            amounts.push_back(claimed->Amount);
        }
        return amounts;
    }

    Testing::TestRuntime test;
    EconomyTesting::WeaponsScene scene;
};

TEST_F(WeaponShardRewardTest, AShardOfARarityOfOneWeaponGoesToThatWeapon) {
    int changes = 0;
    Bus::Instance().RegisterForEvent<Events::WeaponShardChangedEvent>(
        UEM::EventCallback::FromLambda([&](const UEM::EventContext&) { ++changes; }), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
    auto common = scene.Kind("Common");
    // Units are counted at 0, 1 and 2, the whole numbers below 2.5, which makes three shards. They
    // are announced by one change event, not three.
    common->Claim(2.5f);
    EXPECT_EQ(Count("sword_shard"), 3) << "once for every whole number below the amount";
    EXPECT_EQ(Count("sword"), 1) << "already owned: no second sword";
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ClaimedAmounts(), std::vector<float>{2.5f});
    EXPECT_EQ(common->_WeaponShardId, "sword_shard");
    // The claim screen's row: the weapon's picture and name once, then the kind's own.
    EXPECT_EQ(common->GetName(), "sword");
    EXPECT_EQ(common->GetName(), "Shard.Common");
}

TEST_F(WeaponShardRewardTest, AWeaponNotOwnedYetComesFirstAndTakesOneOfTheAmount) {
    scene.Kind("Epic")->Claim(3);
    // Of the 3 claimed, one turns into the hammer and 2 become shards; the event then reports 2,
    // not 3.
    EXPECT_EQ(Count("hammer"), 1);
    EXPECT_EQ(Count("hammer_shard"), 2);
    EXPECT_EQ(ClaimedAmounts(), std::vector<float>{2});
}

TEST_F(WeaponShardRewardTest, EveryShardOfTheRarityCanBeDrawn) {
    std::set<std::string> drawn;
    // The draw is random. If both weapons are equally likely, 20 draws miss one of them about once
    // in 500,000 runs.
    for (int i = 0; i < 20; ++i) {
        scene.Kind("Rare")->Claim(1);
        drawn.insert(scene.Kind("Rare")->_WeaponShardId);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"daggers_shard", "axe_shard"}));
    EXPECT_EQ(Count("daggers") + Count("axe"), 2) << "each weapon came once, with its first draw";
    // 20 claims of one unit, less the two units that became the weapons.
    EXPECT_EQ(Count("daggers_shard") + Count("axe_shard"), 18);
}

TEST_F(WeaponShardRewardTest, AGrantThatCannotBePlacedIsRefusedAndGivesNothing) {
    Testing::LogCapture log;
    auto common = scene.Kind("Common");
    // Unlike a currency grant, an amount that is too large is refused here and not capped. Each of
    // the three amounts logs one warning.
    for (float amount : {-1.0f, std::nanf(""), 1e9f}) {
        common->Claim(amount);
    }
    // This kind is built by hand, with a rarity that no weapon of the scene has. That is reported
    // as an error, apart from the warnings for bad amounts.
    auto orphan = std::make_shared<Rewards::WeaponShardRewardType>("Shard.Legend");
    orphan->weaponRarity = std::make_shared<ItemVInventory::WeaponRarity>("Legend", 9);
    orphan->Claim(2);
    EXPECT_EQ(Count("sword_shard"), 0);
    EXPECT_TRUE(ClaimedAmounts().empty());
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), 3u);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              std::vector<std::string>{"The reward kind Shard.Legend names a rarity without weapons; nothing is granted"});
}

} // namespace
