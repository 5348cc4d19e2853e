/*
 * Exercises small helpers for lists, dictionaries, queues and floats, a walk over declared base
 * types, and two containers that can be serialized. The containers keep a live collection beside
 * public lists: OnBeforeSerialize fills the lists from the collection, and OnAfterDeserialize
 * rebuilds the collection from the lists. The tests call these two by hand in place of a
 * serializer. The list helpers answer empty input with defaults, whereas the serializable
 * dictionary throws for a missing key.
 */
#include "engine/object/Object.h"
#include "utilities/extensions/DictionaryExtensions.h"
#include "utilities/extensions/FloatArrayExtensions.h"
#include "utilities/extensions/GenericExtensions.h"
#include "utilities/extensions/ListExtensions.h"
#include "utilities/extensions/Pair.h"
#include "utilities/extensions/QueueExtension.h"
#include "utilities/extensions/ReadOnlyCollectionsEctension.h"
#include "utilities/extensions/SerializableDictionary.h"
#include "utilities/extensions/SerializableSet.h"
#include "tests/support/TestRuntime.h"
#include "utilities/extensions/TypesExtension.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <vector>

namespace {

using namespace Common::Utils;

TEST(ListExtensionsTest, EmptyListsGiveDefaults) {
    Testing::TestRuntime test; // the random picks draw from the runtime's sources
    std::vector<int>* none = nullptr;
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(none));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(std::vector<int>{1}));
    // An empty list yields a default item, 0 for int, instead of failing.
    EXPECT_EQ(ListExtensions::GetLastItem(std::vector<int>{}), 0);
    EXPECT_EQ(ListExtensions::GetLastItem(std::vector<int>{1, 2}), 2);
    EXPECT_EQ(ListExtensions::GetRandomItem(std::vector<std::string>{}), "");
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ListExtensions::GetRandomItem(std::vector<int>{7}), 7);
    }
    std::vector<int> three{1, 2, 3};
    // The picks are random, so the loop checks the range of many draws and not their order.
    for (int i = 0; i < 50; ++i) {
        int item = ListExtensions::GetRandomItem(three);
        EXPECT_TRUE(item >= 1 && item <= 3);
    }
    EXPECT_EQ(GenericExtensions::AsList(std::string("x")), std::vector<std::string>{"x"});
    int* nothing = nullptr;
    // A null pointer is wrapped like any other item, so the list has one entry and is not empty.
    EXPECT_EQ(GenericExtensions::AsList(nothing).size(), 1u);
}

TEST(DictionaryExtensionsTest, AddingAndCounting) {
    std::map<std::string, int> counts;
    // A missing key counts from 0, so this stores 3, and the next call makes it 3 + 2 = 5.
    DictionaryExtensions::AddToValueOrCreate(counts, "a", 3);
    EXPECT_EQ(counts["a"], 3);
    DictionaryExtensions::AddToValueOrCreate(counts, "a", 2);
    EXPECT_EQ(counts["a"], 5);
    // The return value tells whether the entry was added; a refusal leaves the stored 5 alone.
    EXPECT_FALSE(DictionaryExtensions::AddIfNotExists(counts, "a", 9));
    EXPECT_EQ(counts["a"], 5);
    EXPECT_TRUE(DictionaryExtensions::AddIfNotExists(counts, "b", 1));
    // The same call overwrites the 1 under b and creates c.
    DictionaryExtensions::AddOrReplace(counts, "b", 4);
    DictionaryExtensions::AddOrReplace(counts, "c", 6);
    EXPECT_EQ(counts, (std::map<std::string, int>{{"a", 5}, {"b", 4}, {"c", 6}}));
}

TEST(CollectionHelpersTest, ForEachQueueAndFloats) {
    std::vector<int> list{1, 2};
    std::vector<int> seen;
    // Appending can reallocate the vector, so ForEach has to look at the size again after each
    // callback and must not hold iterators across it.
    Utils::ReadOnlyCollectionsEctension::ForEach(list, [&](int item) {
        seen.push_back(item);
        if (item == 1) {
            list.push_back(3); // appended while walking: visited too
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    std::vector<int>* none = nullptr;
    // A null list means no calls at all; FAIL would report the first one.
    Utils::ReadOnlyCollectionsEctension::ForEach(none, [](int) { FAIL(); });

    std::queue<int> queue;
    queue.push(0);
    QueueExtension::EnqueueRange(queue, std::vector<int>{1, 2});
    EXPECT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue.back(), 2);

    // As floats, 1.1f - 1.0f is about 0.10000002, slightly more than 0.1f, so the two values count
    // as different.
    EXPECT_FALSE(FloatArrayExtensions::DeltaCompare(1.0f, 1.1f, 0.1f));
    EXPECT_TRUE(FloatArrayExtensions::DeltaCompare(1.0f, 1.1f, 0.2f));
    std::vector<std::vector<float>> grid{{1, 2, 3}, {4, 5, 6}};
    // Equal addresses show that the grid is scaled in place and returned by reference, not copied.
    EXPECT_EQ(&FloatArrayExtensions::MultiplyScalar(grid, 2), &grid);
    EXPECT_EQ(grid, (std::vector<std::vector<float>>{{2, 4, 6}, {8, 10, 12}}));

    Pair<std::string, int> pair("sword", 3);
    pair.Second = 4;
    EXPECT_EQ(pair, (Pair<std::string, int>("sword", 4)));
    EXPECT_EQ((Pair<int, float>().Second), 0);
}

// Root has no ENGINE_TYPE of its own, yet it closes the walk Leaf, Middle, Root. Engine::Object is
// not counted, which gives Root a depth of 1.
struct Root : Engine::Object {};
struct Middle : Root {
    ENGINE_TYPE(Middle, Root)
};
struct Leaf : Middle {
    ENGINE_TYPE(Leaf, Middle)
};

TEST(TypesExtensionTest, HierarchyFollowsTheDeclaredBases) {
    auto hierarchy = TypesExtension::TypeHierarchy(Engine::Type::Of<Leaf>());
    ASSERT_EQ(hierarchy.size(), 3u);
    // Entries are compared by address, so this relies on Type::Of giving the same object for the
    // same type.
    EXPECT_EQ(hierarchy[0], &Engine::Type::Of<Leaf>());
    EXPECT_EQ(hierarchy[2], &Engine::Type::Of<Root>());
    EXPECT_EQ(TypesExtension::GetDepthOfInheritance(Engine::Type::Of<Root>()), 1);
}

TEST(SerializableCollectionsTest, DictionaryStoresAndRestores) {
    SerializableDictionary<std::string, int> stored;
    stored.Add("x", 1);
    stored.Add("y", 2);
    EXPECT_TRUE(stored.AddIfCan("z", 3));
    // The refused value 4 does not replace 3, as the restored copy shows below.
    EXPECT_FALSE(stored.AddIfCan("z", 4));
    EXPECT_THROW(stored.Add("x", 5), std::invalid_argument);
    stored.OnBeforeSerialize();
    ASSERT_EQ(stored.keysItems.size(), 3u);

    SerializableDictionary<std::string, int> restored;
    // Keys and values pair up by index, so both lists have to be carried over together.
    restored.keysItems = stored.keysItems;
    restored.valueItems = stored.valueItems;
    restored.OnAfterDeserialize();
    EXPECT_EQ(restored.GetDict(), stored.GetDict());
    EXPECT_EQ(restored["z"], 3);
    // Unlike std::map, the index operator does not create a missing entry.
    EXPECT_THROW(restored["w"], std::out_of_range);

    // The walk stops at the first null key; a key listed twice keeps its last value.
    SerializableDictionary<std::shared_ptr<std::string>, int> withNull;
    auto x = std::make_shared<std::string>("x"), z = std::make_shared<std::string>("z");
    // The null at index 1 ends the walk, so x is kept and z is lost although it has a value.
    withNull.keysItems = {x, nullptr, z};
    withNull.valueItems = {1, 2, 3};
    withNull.OnAfterDeserialize();
    EXPECT_EQ(withNull.GetDict().size(), 1u);
    EXPECT_TRUE(withNull.Contains(x));

    SerializableDictionary<std::string, int> twice;
    twice.keysItems = {"a", "a"};
    twice.valueItems = {1, 2};
    twice.OnAfterDeserialize();
    EXPECT_EQ(twice["a"], 2);
    twice.keysItems = {"a", "b"};
    // The second key has no value at its index, which raises the exception.
    twice.valueItems = {1};
    EXPECT_THROW(twice.OnAfterDeserialize(), std::out_of_range);
}

TEST(SerializableCollectionsTest, SetMergesItsStoredList) {
    SerializableSet<std::string> set;
    set.setItems = {"a", "b", "a"};
    set.OnAfterDeserialize();
    EXPECT_EQ(set.GetSet().size(), 2u);
    // The list is emptied once it has been read. Writing the set back then gives 2 entries,
    // without the duplicate.
    EXPECT_TRUE(set.setItems.empty());
    set.OnBeforeSerialize();
    EXPECT_EQ(set.setItems.size(), 2u);
}

} // namespace
