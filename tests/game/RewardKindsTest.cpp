/*
 * Claims rewards looked up by name in the registry of a running main-scene match, then checks what
 * each claim left in the backpack, the stored preferences, the event bus or the ads state. The
 * fixture builds a new match for every test. Reward kinds and backpack come from that match's
 * registry, so a claim and its check see the same items.
 */
#include "ads/unlock/AdUnlockHandler.h"
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/events/values/ReferenceValue.h"
#include "economy/items/Backpack.h"
#include "economy/rewards/RewardType.h"
#include "economy/rewards/WeaponShardRewardType.h"
#include "engine/prefs/PreferenceStore.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "tests/game/MatchTesting.h"

#include <gtest/gtest.h>

// The reward kinds the game registers, on its shipped items (a new player owns the sword and the
// daggers).
namespace {

class RewardKindsTest : public ::testing::Test {
protected:
    std::shared_ptr<Rewards::RewardType> Kind(const std::string& name) const {
        return game.registry->GetAsset<Rewards::RewardType>(name);
    }
    ItemVInventory::Backpack& Backpack() const {
        return *game.registry->GetAsset<ReferenceValue>("Backpack")->As<ItemVInventory::Backpack>();
    }

    MatchTesting::MainSceneMatch game;
};

TEST_F(RewardKindsTest, AWeaponRewardPlacesItsWeaponAndSavesTheBackpack) {
    ASSERT_NE(Kind("Weapon.axe"), nullptr);
    EXPECT_EQ(Backpack().GetItemCount("axe"), 0);
    Kind("Weapon.axe")->Claim(1);
    EXPECT_EQ(Backpack().GetItemCount("axe"), 1);
    // The quotes are part of the search, so an id that merely starts with axe, such as axe_shard,
    // does not match.
    EXPECT_NE(Engine::PlayerPrefs::GetString("jocker.json").find("\"axe\""), std::string::npos);
    EXPECT_EQ(Kind("Weapon.axe")->GetName(), "Axe");
}

TEST_F(RewardKindsTest, ShardsOfAWeaponNotOwnedGiveTheWeaponForOneOfThem) {
    auto shards = std::dynamic_pointer_cast<Rewards::WeaponShardRewardType>(Kind("Shards.Rare"));
    ASSERT_NE(shards, nullptr);
    // With no such weapon owned, one of the 3 shards becomes the weapon and 3 - 1 = 2 stay shards,
    // which is also the Amount in the event.
    shards->Claim(3);
    const std::string weapon = shards->WeaponItem()->id;
    EXPECT_TRUE(weapon == "axe" || weapon == "hammer") << weapon;
    EXPECT_EQ(shards->WeaponShardId(), weapon + "_shard");
    EXPECT_EQ(Backpack().GetItemCount(weapon), 1);
    EXPECT_EQ(Backpack().GetItemCount(weapon + "_shard"), 2);
    const auto claims = MatchTesting::Bus::Instance().GetStoredEventsAlloc<Events::RewardClaimedEvent>();
    ASSERT_FALSE(claims.empty());
    EXPECT_EQ(claims.back()->Amount, 2.0f);
    // Right after the claim it shows as the weapon, once.
    EXPECT_EQ(shards->GetName(), shards->WeaponItem()->WeaponData()->Name());
    // The call above used up the weapon's name, so the same call now gives the kind's own name.
    EXPECT_EQ(shards->GetName(), "Rare shards");
}

TEST_F(RewardKindsTest, TheAdsRemovalRewardMakesTheGameAdsFree) {
    Kind("RemoveAds")->Claim(1);
    EXPECT_TRUE(Common::Managers::AdUnlockHandler::get()->IsAdsFree());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ads.removed"), 1);
}

} // namespace
