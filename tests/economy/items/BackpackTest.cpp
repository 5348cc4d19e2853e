/*
 * Covers how a backpack stacks, counts, takes and stores items. The fixture registers three items
 * whose types sit on template objects, and each backpack reads the store when its object becomes
 * active. Placing items schedules a write for the next frame, while taking one or changing its
 * level reaches the store only through SaveData. Tests therefore step a frame or save, then make a
 * second backpack to see what was kept.
 */
#include "economy/items/Backpack.h"

#include "economy/items/BackpackInitFiller.h"
#include "economy/items/ItemsManager.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "gameplay/items/ItemDefinition.h"
#include "gameplay/items/ItemType.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ItemVInventory;
using Engine::GameObject;
using Stacks = std::vector<std::pair<std::string, int32_t>>;

// A registry of the weapons "sword" and "axe" and the shard "sword_shard"; backpacks made on
// objects of their own.
class BackpackTest : public ::testing::Test {
protected:
    BackpackTest() {
        CoreTesting::LoadManagers([&](GameObject* container) {
            auto* items = CoreTesting::AddManager<ItemsManager>(container);
            for (auto [id, type] : {std::pair{"sword", weapon}, {"axe", weapon}, {"sword_shard", shard}}) {
                GameObject* itemTemplate = GameObject::Create(id, items->gameObject());
                // The type is read from this component, so placing by id alone can find it through
                // the registry.
                itemTemplate->AddComponent<ItemDefinition>()->_itemType = type;
                items->items.push_back({itemTemplate, id, nullptr});
            }
        });
    }
    // A backpack with these slots, created now (so it reads the store now).
    Backpack* Make(std::vector<Backpack::BackpackSlot> slots = {}, Backpack::JockerSlot jocker = {0, true}) {
        GameObject* object = GameObject::Create("Inventory");
        // The object stays inactive while the slots are filled in, because the backpack starts up
        // on activation and would otherwise do so without them.
        object->SetActive(false);
        auto* backpack = object->AddComponent<Backpack>();
        backpack->backpackSlots = std::move(slots);
        backpack->jockerBackpackSlot = jocker;
        object->SetActive(true);
        return backpack;
    }
    static Stacks Jockers(const Backpack& backpack) {
        Stacks stacks;
        for (const auto& stack : backpack.GetJockers()) {
            // Puts the id and the count into one text and keeps the level beside it: three shards
            // of level 0 become "sword_shard*3", 0.
            stacks.emplace_back(stack.itemId + "*" + std::to_string(stack.count), stack.level);
        }
        return stacks;
    }

    Testing::TestRuntime test;
    // Types are matched by object identity in these calls, so the fixture shares one instance of
    // each between the registry and the tests.
    std::shared_ptr<ItemType> weapon = std::make_shared<ItemType>("Weapon");
    std::shared_ptr<ItemType> shard = std::make_shared<ItemType>("WeaponShard");
};

TEST_F(BackpackTest, UnitsJoinTheirStackAndOtherLevelsMakeStacksOfTheirOwn) {
    Backpack* backpack = Make();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(backpack->TryPlace(shard, 0, "sword_shard", true));
    }
    EXPECT_TRUE(backpack->TryPlace(weapon, 0, "sword", true));
    // The type comes from the registry here. Level 2 differs from the sword already held, so a
    // second stack is made.
    EXPECT_TRUE(backpack->TryPlace("sword", 2));
    EXPECT_FALSE(backpack->TryPlace(weapon, 0, "", true));
    EXPECT_EQ(Jockers(*backpack), (Stacks{{"sword_shard*3", 0}, {"sword*1", 0}, {"sword*1", 2}}));
    EXPECT_EQ(backpack->GetItemCount("sword_shard"), 3);
    EXPECT_EQ(backpack->GetItemsCount(weapon.get()), 2);
    // Counts units and not stacks: 3 shards and 2 swords.
    EXPECT_EQ(backpack->GetItemsCount(), 5);
    EXPECT_EQ(backpack->GetItemsByType(weapon.get()), (Stacks{{"sword", 0}, {"sword", 2}}));
    // Two sword stacks exist, and the level of the first is returned.
    EXPECT_EQ(backpack->GetLevel(weapon.get(), "sword"), 0);
    // -1 means that no such item is held, since 0 is a valid level.
    EXPECT_EQ(backpack->GetLevel(weapon.get(), "axe"), -1);

    Testing::LogCapture log;
    EXPECT_FALSE(backpack->TryPlace("bow", 0));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can't find item: bow in ItemManager"));
}

TEST_F(BackpackTest, PlacesAreCountedInStacksOfTheTypedSlotThenTheJokerSlot) {
    Backpack* typed = Make({{weapon, 1, false}});
    // The last argument says whether the joker slot may be used when the typed slot has no room.
    EXPECT_TRUE(typed->TryPlace(weapon, 0, "sword", false));
    EXPECT_TRUE(typed->TryPlace(weapon, 0, "axe", true));
    // The typed slot already holds its one stack. The unlimited joker slot is no help, because
    // this call does not allow it.
    EXPECT_FALSE(typed->TryPlace(weapon, 0, "axe", false));
    EXPECT_EQ(typed->GetSlotsInfo().at(weapon.get()).size(), 1u);
    EXPECT_EQ(Jockers(*typed), (Stacks{{"axe*1", 0}}));

    // A full joker slot refuses even a unit that would join one of its stacks.
    Backpack* small = Make({}, {2, false});
    EXPECT_TRUE(small->TryPlace(weapon, 0, "sword", true));
    EXPECT_TRUE(small->TryPlace(weapon, 0, "axe", true));
    EXPECT_FALSE(small->TryPlace(weapon, 0, "sword", true));
    EXPECT_EQ(small->GetAvailablePlace(weapon.get(), true), 0);
}

TEST_F(BackpackTest, TakingAnyLevelTakesFromTheFirstStackAndTheLastUnitRemovesIt) {
    Backpack* backpack = Make();
    backpack->TryPlace(weapon, 2, "sword", true);
    backpack->TryPlace(weapon, 0, "sword", true);
    // The stack of level 2 was placed first, so it loses the unit. It held just one and
    // disappears, leaving level 0.
    EXPECT_TRUE(backpack->TryTakeItem(weapon.get(), Backpack::NO_LEVEL, "sword"));
    EXPECT_EQ(Jockers(*backpack), (Stacks{{"sword*1", 0}}));
    // A given level must match exactly; a sword of level 0 does not stand in for level 3.
    EXPECT_FALSE(backpack->TryTakeItem(weapon.get(), 3, "sword"));
    EXPECT_TRUE(backpack->TryTakeItem(weapon.get(), 0, "sword"));
    EXPECT_TRUE(backpack->GetJockers().empty());
    EXPECT_FALSE(backpack->TryTakeItem(weapon.get(), Backpack::NO_LEVEL, "sword"));
}

TEST_F(BackpackTest, RequirementsAreCheckedWithoutTakingAndConsumedUnitByUnit) {
    Backpack* backpack = Make();
    for (int i = 0; i < 3; ++i) {
        backpack->TryPlace(shard, 0, "sword_shard", true);
    }
    // The two lists run in parallel: 5 shards and 100 soft.
    const UpgradeRequirements five{{"sword_shard", "soft"}, {5, 100}};
    EXPECT_FALSE(backpack->MeetRequirements(five));
    EXPECT_EQ(backpack->GetItemCount("sword_shard"), 3);
    EXPECT_FALSE(backpack->ConsumeRequirements(five));
    // Consuming fails at the fourth shard, but the three before it are gone. Callers that want to
    // keep them have to ask MeetRequirements first.
    EXPECT_EQ(backpack->GetItemCount("sword_shard"), 0);

    const UpgradeRequirements coins{{"soft"}, {100}};
    // The soft entry is not looked up among the items: the backpack holds no coins and still
    // reports it as met. Charging the coins is not done here.
    EXPECT_TRUE(backpack->MeetRequirements(coins));
    EXPECT_TRUE(backpack->ConsumeRequirements(coins));
}

TEST_F(BackpackTest, TheJokerSlotIsWrittenOnceAFrameAfterChangesAndReadBack) {
    Backpack* backpack = Make();
    backpack->TryPlace(weapon, 3, "axe", true);
    backpack->TryPlace(shard, 0, "sword_shard", true);
    // Both placements wait for the end of the frame, so one write covers them.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Backpack::StoreKey));
    test.Frame();
    const std::string stored = Engine::PlayerPrefs::GetString(Backpack::StoreKey);
    EXPECT_NE(stored.find("\"itemId\" : \"axe\""), std::string::npos) << stored;
    // Taking and setting a level are not written by themselves.
    backpack->SetLevel(weapon.get(), "axe", 4);
    test.Frame();
    EXPECT_EQ(Engine::PlayerPrefs::GetString(Backpack::StoreKey), stored);
    backpack->SaveData();

    Backpack* next = Make();
    // No frame has passed since SaveData, so it writes at once. The level of 4 shows that the
    // change was included.
    EXPECT_EQ(Jockers(*next), (Stacks{{"axe*1", 4}, {"sword_shard*1", 0}}));
    // Compares shared pointers, so the stored type name must lead back to the registered type
    // object and not to a copy.
    EXPECT_EQ(next->GetJockers()[0].type, weapon);
}

// A stored stack that names an item no longer in the registry, or that cannot be read, is left
// out with a warning; the rest of the backpack is kept. A stored text that is no backpack at all
// is kept aside before the backpack starts empty.
TEST_F(BackpackTest, AStoredStackOfAnUnknownItemIsLeftOutAndTheRestKept) {
    Engine::PlayerPrefs::SetString(Backpack::StoreKey, R"({"list": [
        {"type": "Weapon", "level": 2, "itemId": "axe", "count": 1},
        {"type": "Weapon", "level": 0, "itemId": "bow", "count": 1},
        {"type": "Weapon", "level": "high", "itemId": "sword", "count": 1},
        {"type": "WeaponShard", "level": 0, "itemId": "sword_shard", "count": 0},
        {"type": "WeaponShard", "level": 0, "itemId": "sword_shard", "count": 6}]})");
    Testing::LogCapture log;
    Backpack* backpack = Make();
    EXPECT_EQ(Jockers(*backpack), (Stacks{{"axe*1", 2}, {"sword_shard*6", 0}}));
    const auto warnings = log.Texts(Engine::LogLevel::Warning);
    // One warning for each entry left out: the unknown bow, the level that is no number and the
    // count of 0.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("unknown item \"bow\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("stack 3"), std::string::npos) << warnings[1];

    Engine::PlayerPrefs::SetString(Backpack::StoreKey, "{\"list\": 5");
    Backpack* broken = Make();
    EXPECT_TRUE(broken->GetJockers().empty());
    // The unreadable text moves to a key of its own, so a later save of the empty backpack cannot
    // overwrite the last copy.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("jocker.json.unreadable"), "{\"list\": 5");
}

// Stored counts may be anything: their sum and a unit more neither wrap nor lose the unit.
TEST_F(BackpackTest, StoredCountsAtTheLargestNumberNeitherWrapNorLoseAUnit) {
    Engine::PlayerPrefs::SetString(Backpack::StoreKey, R"({"list": [
        {"type": "WeaponShard", "level": 0, "itemId": "sword_shard", "count": 2147483647},
        {"type": "WeaponShard", "level": 0, "itemId": "sword_shard", "count": 2147483647}]})");
    Backpack* backpack = Make();
    // The sum of two full stacks does not fit in int32_t, so the total stops at the largest value.
    EXPECT_EQ(backpack->GetItemsCount(), 2147483647);
    // Neither stack can take another unit, so a third one opens with a count of 1 although id and
    // level match.
    ASSERT_TRUE(backpack->TryPlace(shard, 0, "sword_shard", true));
    EXPECT_EQ(Jockers(*backpack),
              (Stacks{{"sword_shard*2147483647", 0}, {"sword_shard*2147483647", 0}, {"sword_shard*1", 0}}));
    EXPECT_EQ(backpack->GetItemsCount(), 2147483647);
}

TEST_F(BackpackTest, TheStartingItemsGoOnlyIntoAnEmptyBackpack) {
    // Unlike Make, this adds the components to an active object. The filler does its work in the
    // next frame, after the backpack has read the store.
    auto withFiller = [&] {
        GameObject* object = GameObject::Create("Inventory");
        auto* backpack = object->AddComponent<Backpack>();
        auto* filler = object->AddComponent<BackpackInitFiller>();
        filler->ItemDatas = {{"sword", weapon, 0}, {"sword_shard", shard, 0}};
        return backpack;
    };
    Backpack* first = withFiller();
    test.Frame();
    EXPECT_EQ(Jockers(*first), (Stacks{{"sword*1", 0}, {"sword_shard*1", 0}}));
    // The filler removes itself once it has run.
    EXPECT_FALSE(first->gameObject()->GetComponent<BackpackInitFiller>());
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(Backpack::StoreKey));
    first->TryTakeItem(shard.get(), 0, "sword_shard");
    // Taking the shard does not write the store, so without this call the later backpack would
    // read it back.
    first->SaveData();

    Backpack* later = withFiller();
    test.Frame();
    // The stored sword makes the backpack non-empty, so the filler adds nothing and the used shard
    // does not return.
    EXPECT_EQ(Jockers(*later), (Stacks{{"sword*1", 0}}));
}

} // namespace
