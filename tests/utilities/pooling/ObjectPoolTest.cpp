/*
 * Tests an object pool from its item list to the copies it hands out. Items with an id and a
 * template go into a list, an inventory holds the list, and the manager spawns a fixed number of
 * copies for each layout entry while the managers load. Copies then leave through GetObject and
 * come back through End or ReturnObject. The fixture builds this chain, so the layout and
 * inventory have to be in place before loading ends. The last tests use the item list without a
 * manager.
 */
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"
#include "utilities/pooling/ObjectPoolInventory.h"
#include "utilities/pooling/ObjectPoolItem.h"
#include "utilities/pooling/ObjectPoolItemList.h"
#include "utilities/pooling/ObjectPoolManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace {

using Engine::GameObject;
using Engine::LogLevel;

// An item kind of its own, to tell the item types apart.
class OtherItemAsset : public ObjectPoolItemBase {};

// A copy whose template brings its own pool item.
class CountingItem : public ObjectPoolItem {
public:
    // Counts Init calls, to show that a copy taken once was initialised once.
    int taken = 0;
    // The base version has to run as well, because this override replaces it and the pool knows
    // the copy only as an ObjectPoolItem.
    void Init(int id) override {
        ++taken;
        ObjectPoolItem::Init(id);
    }
};

// Builds an item in memory whose template is a factory function. The function captures the name
// and flag by value, because it runs later, when the pool spawns copies and these arguments are
// gone.
std::shared_ptr<ObjectPoolItemBase> Item(int id, const std::string& name, bool withOwnItem = false) {
    auto item = std::make_shared<ObjectPoolItemBase>();
    item->SetItemId(id);
    item->SetItemName(name);
    item->SetTemplate(std::make_shared<Engine::Prefab>(name, [name, withOwnItem](GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent);
        if (withOwnItem) {
            object->AddComponent<CountingItem>();
        }
        return object;
    }));
    return item;
}

// Each test gets a fresh fixture. The runtime is declared first, so it exists before the log
// capture and the list and is destroyed after them.
class ObjectPoolTest : public ::testing::Test {
protected:
    // A pool manager under a managers container, with an inventory of `list` on its own object.
    ObjectPoolManager* BuildPool(std::vector<ObjectPoolDataItem> layout) {
        ObjectPoolManager* pool = nullptr;
        // Everything the prewarm reads is set inside this callback; by the time LoadManagers
        // returns, the copies have been spawned.
        CoreTesting::LoadManagers([&](GameObject* container) {
            pool = CoreTesting::AddManager<ObjectPoolManager>(container);
            pool->items = std::move(layout);
            pool->gameObject()->AddComponent<ObjectPoolInventory>()->inventoryList = list;
        });
        return pool;
    }
    // The copy handed out, or nullptr; a failed request must clear its out value.
    ObjectPoolItem* Take(ObjectPoolManager& pool, int id) {
        // Starts the out value at an unrelated, non-null item. If a failed request left it
        // untouched, the comparison below would see false against a non-null pointer and fail. The
        // item is made on first use and reused by later calls.
        if (stale == nullptr) {
            stale = GameObject::Create("Stale")->AddComponent<ObjectPoolItem>();
        }
        ObjectPoolItem* item = stale;
        bool taken = pool.GetObject(id, item);
        EXPECT_EQ(taken, item != nullptr);
        return item;
    }

    Testing::TestRuntime test;
    Testing::LogCapture log;
    std::shared_ptr<ObjectPoolItemList> list = std::make_shared<ObjectPoolItemList>();
    ObjectPoolItem* stale = nullptr;
};

TEST_F(ObjectPoolTest, HandsOutAFixedNumberOfCopiesFirstInFirstOut) {
    list->AddItem(Item(7, "Coin"));
    ObjectPoolManager* pool = BuildPool({{.id = 7, .maxObjectsToSpawn = 3}});
    ASSERT_EQ(ObjectPoolManager::instance(), pool);
    ASSERT_EQ(pool->gameObject()->childCount(), 3);
    std::vector<GameObject*> created;
    // The children of the pool are recorded in creation order, to compare with the order of
    // hand-out.
    for (int i = 0; i < 3; ++i) {
        created.push_back(pool->gameObject()->GetChild(i));
        EXPECT_EQ(created.back()->GetName(), "Coin");
        EXPECT_TRUE(created.back()->activeSelf()) << "copies keep the template's active state";
    }

    std::vector<ObjectPoolItem*> taken;
    for (int i = 0; i < 3; ++i) {
        taken.push_back(Take(*pool, 7));
        ASSERT_NE(taken.back(), nullptr);
        EXPECT_EQ(taken.back()->GetSceneObject(), created[static_cast<size_t>(i)]) << "creation order";
        EXPECT_EQ(taken.back()->id, 7);
    }
    EXPECT_EQ(Take(*pool, 7), nullptr) << "the pool never grows";
    EXPECT_EQ(pool->items[0].spawnedObjects->size(), 0u) << "the layout entry is the free list";

    // The free list is empty here, so the copy returned by End is the only one the next request
    // can give.
    taken[1]->End();
    EXPECT_FALSE(taken[1]->GetSceneObject()->activeSelf());
    ObjectPoolItem* again = Take(*pool, 7);
    EXPECT_EQ(again, taken[1]);
    EXPECT_TRUE(again->GetSceneObject()->activeSelf());
    // Taking and returning spawned nothing new, and the copies are still children of the pool.
    EXPECT_EQ(pool->gameObject()->childCount(), 3);
}

// With copies A, B and C the free list starts as A B C. Taking A and ending it gives B C A, so the
// next three requests yield B, C and then A again.
TEST_F(ObjectPoolTest, ReturnedCopiesQueueBehindTheOnesNeverHandedOut) {
    list->AddItem(Item(1, "Gem"));
    ObjectPoolManager* pool = BuildPool({{.id = 1, .maxObjectsToSpawn = 3}});
    ObjectPoolItem* first = Take(*pool, 1);
    first->End();
    ObjectPoolItem* second = Take(*pool, 1);
    ObjectPoolItem* third = Take(*pool, 1);
    EXPECT_NE(second, first);
    EXPECT_NE(third, first);
    EXPECT_EQ(Take(*pool, 1), first);
}

// Three ways to have nothing to hand out: id 1 asks for zero copies, id 2 has an item without a
// template, and id 3 is not in the list at all.
TEST_F(ObjectPoolTest, IdsWithoutCopiesOrTemplatesFail) {
    list->AddItem(Item(1, "Empty"));
    auto withoutTemplate = std::make_shared<ObjectPoolItemBase>();
    withoutTemplate->SetItemId(2);
    list->AddItem(withoutTemplate);
    ObjectPoolManager* pool = BuildPool({{.id = 1, .maxObjectsToSpawn = 0},
                                         {.id = 2, .maxObjectsToSpawn = 2},
                                         {.id = 3, .maxObjectsToSpawn = 2}});
    EXPECT_EQ(pool->gameObject()->childCount(), 0);
    for (int id : {1, 2, 3}) {
        EXPECT_EQ(Take(*pool, id), nullptr) << id;
    }
    // A registered id has a free list even when it is empty; a null list marks an id that was not
    // registered.
    EXPECT_NE(pool->items[0].spawnedObjects, nullptr) << "id 1 is registered, only empty";
    EXPECT_EQ(pool->items[1].spawnedObjects, nullptr);
    EXPECT_EQ(pool->items[2].spawnedObjects, nullptr);

    ObjectPoolItem* stranger = GameObject::Create("Stranger")->AddComponent<ObjectPoolItem>();
    // The same item is refused for an unregistered id and accepted for a registered one, so the id
    // alone decides.
    EXPECT_FALSE(pool->ReturnObject(3, stranger));
    EXPECT_TRUE(pool->ReturnObject(1, stranger)) << "returns are not checked against the pool";
}

TEST_F(ObjectPoolTest, CopiesKeepThePoolItemTheirTemplateBrings) {
    list->AddItem(Item(4, "Chest", true));
    ObjectPoolManager* pool = BuildPool({{.id = 4, .maxObjectsToSpawn = 2}});
    // The cast gives null both for a failed request and for a plain ObjectPoolItem, so the next
    // check covers both.
    auto* item = dynamic_cast<CountingItem*>(Take(*pool, 4));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->taken, 1);
    // The lookup by base type also finds CountingItem; one result means the pool added no second
    // item beside it.
    EXPECT_EQ(item->gameObject()->GetComponents<ObjectPoolItem>().size(), 1u);
}

TEST_F(ObjectPoolTest, ManagerUsesTheInventorySetInTheScene) {
    list->AddItem(Item(5, "Bomb"));
    ObjectPoolManager* pool = nullptr;
    CoreTesting::LoadManagers([&](GameObject* container) {
        // The inventory sits on an object apart from the manager, so it can only be reached
        // through the field set below.
        auto* elsewhere = GameObject::Create("Inventory")->AddComponent<ObjectPoolInventory>();
        elsewhere->inventoryList = list;
        pool = CoreTesting::AddManager<ObjectPoolManager>(container);
        pool->inventory = elsewhere;
        pool->items = {{.id = 5, .maxObjectsToSpawn = 1}};
    });
    EXPECT_NE(Take(*pool, 5), nullptr);
}

TEST_F(ObjectPoolTest, ManagerWithoutInventoryFailsItsStart) {
    ObjectPoolManager* pool = nullptr;
    CoreTesting::LoadManagers([&](GameObject* container) {
        pool = CoreTesting::AddManager<ObjectPoolManager>(container);
        pool->items = {{.id = 1, .maxObjectsToSpawn = 1}};
    });
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Add ObjectPoolInventory to this Manager!"));
    // A manager whose start failed is not published as the instance, yet the object still exists
    // and refuses requests.
    EXPECT_EQ(ObjectPoolManager::instance(), nullptr);
    EXPECT_EQ(Take(*pool, 1), nullptr);
}

// Entries are registered in layout order. Entries 0 and 1 succeed, entry 2 repeats id 1 and logs
// the error, and entry 3 is not reached, so its five copies are never made. What was registered
// before the error stays usable.
TEST_F(ObjectPoolTest, DuplicateIdEndsThePrewarmKeepingTheIdsBefore) {
    list->AddItem(Item(1, "A"));
    list->AddItem(Item(2, "B"));
    ObjectPoolManager* pool = BuildPool({{.id = 1, .maxObjectsToSpawn = 1},
                                         {.id = 2, .maxObjectsToSpawn = 1},
                                         {.id = 1, .maxObjectsToSpawn = 1},
                                         {.id = 2, .maxObjectsToSpawn = 5}});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "An item with the same key has already been added. Key: 1"));
    EXPECT_EQ(pool->items[3].spawnedObjects, nullptr) << "the prewarm stopped";
    ObjectPoolItem* a = Take(*pool, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetSceneObject()->GetName(), "A");
    EXPECT_EQ(Take(*pool, 1), nullptr) << "the duplicate's copy is not pooled";
    EXPECT_NE(Take(*pool, 2), nullptr);
}

// The component is added directly instead of through LoadManagers, so it has a valid layout and
// inventory but no prewarm.
TEST_F(ObjectPoolTest, PoolThatNeverStartedRefusesEverything) {
    list->AddItem(Item(1, "A"));
    GameObject* object = GameObject::Create("Loose pool");
    auto* pool = object->AddComponent<ObjectPoolManager>();
    object->AddComponent<ObjectPoolInventory>()->inventoryList = list;
    pool->items = {{.id = 1, .maxObjectsToSpawn = 1}};
    EXPECT_EQ(Take(*pool, 1), nullptr);
    EXPECT_FALSE(pool->ReturnObject(1, nullptr));
    EXPECT_EQ(ObjectPoolManager::instance(), nullptr);
}

TEST_F(ObjectPoolTest, EndWithoutAPoolManagerLeavesTheCopyAsItIs) {
    GameObject* object = GameObject::Create("Loose");
    // With no manager instance to return to, End does not even deactivate the object.
    object->AddComponent<ObjectPoolItem>()->End();
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(ObjectPoolTest, FreeCopiesDestroyedElsewhereAreNeverHandedOut) {
    list->AddItem(Item(7, "Coin"));
    ObjectPoolManager* pool = BuildPool({{.id = 7, .maxObjectsToSpawn = 2}});
    GameObject* first = pool->gameObject()->GetChild(0);
    // Removes the head of the free list at once, without waiting for the end of the frame. The
    // next request has to pass over the dead entry and give the second copy, after which nothing
    // is left.
    Engine::DestroyImmediate(first);
    ObjectPoolItem* item = Take(*pool, 7);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Take(*pool, 7), nullptr);
}

// Two separate checks refuse an item: the same asset added again, and a different asset with a
// used id. Adding coin twice breaks both rules, but only the asset error is logged, so that check
// comes first.
TEST(ObjectPoolItemListTest, RefusesRepeatedAssetsAndIds) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    ObjectPoolItemList list;
    auto coin = Item(7, "Coin");
    EXPECT_TRUE(list.AddItem(coin));
    EXPECT_FALSE(list.AddItem(coin));
    EXPECT_FALSE(list.AddItem(Item(7, "Other coin")));
    EXPECT_TRUE(list.AddItem(Item(8, "Gem")));
    EXPECT_EQ(
        log.Texts(LogLevel::Error),
        (std::vector<std::string>{"Cannot add item. Items list already contains item ObjectPoolItemBase",
                                  "Cannot add item. Items list already contains id 7"}));
    EXPECT_EQ(list.items.size(), 2u);
}

// The id is looked up first and the type tested afterwards. An unknown id gives nullptr silently,
// while a known id of the wrong type gives nullptr and an info line.
TEST(ObjectPoolItemListTest, GetItemFindsTheFirstOfTheIdWhenItIsOfTheRequestedType) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    ObjectPoolItemList list;
    auto other = std::make_shared<OtherItemAsset>();
    other->SetItemId(3);
    list.AddItem(other);
    list.AddItem(Item(4, "Plain"));

    EXPECT_EQ(list.GetItem<ObjectPoolItemBase>(3), other);
    EXPECT_EQ(list.GetItem<OtherItemAsset>(3), other);
    EXPECT_EQ(list.GetItem<ObjectPoolItemBase>(9), nullptr);
    // Checked before the mismatch below, to prove that the two hits and the unknown id logged
    // nothing.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(list.GetItem<OtherItemAsset>(4), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string>{
                  "Found item but the type requested is not of the found item(ObjectPoolItemBase)!"}));

    ObjectPoolInventory* inventory =
        Engine::GameObject::Create("Inventory")->AddComponent<ObjectPoolInventory>();
    EXPECT_EQ(inventory->GetItemFromInventory<ObjectPoolItemBase>(3), nullptr) << "no list set";
}

} // namespace
