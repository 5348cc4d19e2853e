/*
 * Checks how collected gems are counted, stored and read back. Gems of a match wait until the game
 * end event is raised; then they reach the counts and are written as JSON under one preference
 * key, with two name hashes and a sum for each item. Stored text is read while the scene is being
 * built, so a test that loads a collection writes the preference first and builds afterwards.
 */
#include "economy/collection/CollectionManager.h"

#include "engine/prefs/PreferenceStore.h"
#include "tests/economy/support/CollectionScene.h"
#include "tests/support/TestRuntime.h"
#include "utilities/json/JsonReader.h"

#include <gtest/gtest.h>
#include <limits>

namespace CollectionManagerTests {

using Engine::PlayerPrefs;

class CollectionManagerTest : public ::testing::Test {
protected:
    // Left to the tests instead of a constructor, so that a test can put a stored text into the
    // preferences before the manager reads it.
    void Build() {
        scene.Build();
        test.Frame();
    }
    // Gives the live collection by reference, so tests can change items past the manager, for
    // example to set a sum that would take too long to reach by adding.
    CollectionManager::Collection& Gems() const { return scene.collection->GetCollection(); }

    Testing::TestRuntime test;
    EconomyTesting::CollectionScene scene;
};

TEST_F(CollectionManagerTest, TheGemsOfAMatchAreAddedOnceAtItsEndAndStored) {
    Build();
    scene.Collect("Red", "Chip", 2);
    scene.Collect("Green", "Cut", 1);
    EXPECT_EQ(scene.Count("Red", "Chip"), 0) << "nothing before the end";
    scene.gameEnd->RaiseEvent();
    EXPECT_EQ(scene.Count("Red", "Chip"), 2);
    EXPECT_EQ(scene.Count("Green", "Cut"), 1);
    EXPECT_EQ(scene.Count("Green", "Chip"), 0) << "never collected";
    // A second end signal in the same match adds only what came after the first.
    scene.Collect("Red", "Chip", 1);
    scene.gameEnd->RaiseEvent();
    EXPECT_EQ(scene.Count("Red", "Chip"), 3);
    // The third red chip raised the item already there: the list holds red chips with 3 and green
    // cuts with 1, not three items.
    ASSERT_EQ(Gems().CollectionList.size(), 2u) << "one item per pair";

    const auto stored = Common::Utils::ParseJson(PlayerPrefs::GetString(CollectionManager::PREF_KEY));
    // Stops the test if the list is missing, before the lookups below index into it.
    ASSERT_TRUE(stored.contains("CollectionList"));
    const auto& first = stored["CollectionList"][0];
    std::vector<std::string> members;
    for (const auto& [name, value] : first.items()) {
        members.push_back(name);
    }
    // The vectors are compared in order, so this fixes the order in which the members are written
    // as well as their names.
    EXPECT_EQ(members, (std::vector<std::string>{"_CrystalType", "_GemType", "CrystalTypeHash", "GemTypeHash", "Sum"}));
    EXPECT_EQ(first["CrystalTypeHash"], HashName("Red"));
    EXPECT_EQ(first["Sum"], 3);
}

TEST_F(CollectionManagerTest, RemovingLowersAPairAndNeverBelowNothingAndAddingStopsAtTheLargestCount) {
    Build();
    for (int i = 0; i < 5; ++i) {
        Gems().Add(scene.Crystal("Red"), scene.GemOf("Chip"));
    }
    // Five single adds less 3 leave 2. The later removal of 7 from those 2 must end at 0, not at
    // -5.
    scene.collection->Remove(CollectionManager::CollectionItem(scene.Crystal("Red"), scene.GemOf("Chip"), 3));
    EXPECT_EQ(scene.Count("Red", "Chip"), 2);
    scene.collection->Remove(CollectionManager::CollectionItem(scene.Crystal("Green"), scene.GemOf("Chip"), 3));
    EXPECT_EQ(Gems().CollectionList.size(), 1u) << "an absent pair stays absent";
    Gems().Remove(scene.Crystal("Red"), scene.GemOf("Chip"), 7);
    EXPECT_EQ(scene.Count("Red", "Chip"), 0);
    // The pair emptied above is still at index 0, since a count of 0 does not take an item out of
    // the list. One more gem on top of 2147483647 would overflow a signed 32-bit sum, so the count
    // has to stay where it is.
    Gems().CollectionList[0].Sum = std::numeric_limits<int32_t>::max();
    Gems().Add(scene.Crystal("Red"), scene.GemOf("Chip"));
    EXPECT_EQ(scene.Count("Red", "Chip"), std::numeric_limits<int32_t>::max());
}

TEST_F(CollectionManagerTest, AStoredCollectionLoadsAgainAndTheOlderFormTurnsIntoRegistryIds) {
    // Red chips in the present form, and one item of the older form with references.
    PlayerPrefs::SetString(CollectionManager::PREF_KEY,
                           R"({"CollectionList":[{"_CrystalType":{"instanceID":7},"_GemType":{"instanceID":8},)"
                           R"("CrystalTypeHash":)" + std::to_string(HashName("Red")) + R"(,"GemTypeHash":)" +
                               std::to_string(HashName("Chip")) +
                               R"(,"Sum":4},{"CrystalType":{"m_FileID":18450,"m_PathID":0},)"
                               R"("GemType":{"m_FileID":18456,"m_PathID":0},"Sum":2}]})");
    Build();
    EXPECT_EQ(scene.Count("Red", "Chip"), 4);
    ASSERT_EQ(Gems().CollectionList.size(), 2u);
    // The older item carries no hashes, only the file numbers 18450 and 18456, so loading has to
    // turn those into the two hashes expected here and keep the sum of 2.
    EXPECT_EQ(Gems().CollectionList[1].CrystalTypeHash, -468202951);
    EXPECT_EQ(Gems().CollectionList[1].GemTypeHash, 1364880552);
    EXPECT_EQ(Gems().CollectionList[1].Sum, 2);
    // Kept as it is when written again, though this game has no such types.
    scene.collection->Save();
    EXPECT_NE(PlayerPrefs::GetString(CollectionManager::PREF_KEY).find("-468202951"), std::string::npos);
}

TEST_F(CollectionManagerTest, AStoredTextThatCannotBeReadIsKeptAsideAndTheCollectionStartsEmpty) {
    struct Case {
        const char* text;
        int32_t redChips;
    };
    // Three ways to be unreadable: text that breaks off, valid JSON that is a list instead of an
    // object, and an item whose sum is a word.
    for (const Case& c : {Case{"{\"CollectionList\": [ {\"Sum\": ", 0}, Case{"[1, 2]", 0},
                          Case{"{\"CollectionList\": [{\"Sum\": \"many\"}]}", 0}}) {
        // Each case gets its own runtime, log and scene. The order matters: the preference is
        // written once the runtime exists and before Build reads it, and the log listens before
        // the warning can come.
        Testing::TestRuntime run;
        Testing::LogCapture log;
        EconomyTesting::CollectionScene fresh;
        PlayerPrefs::SetString(CollectionManager::PREF_KEY, c.text);
        fresh.Build();
        EXPECT_TRUE(fresh.collection->GetCollection().CollectionList.empty()) << c.text;
        EXPECT_EQ(PlayerPrefs::GetString("Cr.Coll.unreadable"), c.text);
        EXPECT_FALSE(log.Texts(Engine::LogLevel::Warning).empty());
        // The end of a match is when the collection is saved under the main key, where the
        // unreadable text stood, so from here on the copy set aside may be the only one left.
        fresh.gameEnd->RaiseEvent();
        EXPECT_EQ(PlayerPrefs::GetString("Cr.Coll.unreadable"), c.text) << "not lost by the next write";
    }
    // A negative stored count counts as none.
    Testing::TestRuntime run;
    EconomyTesting::CollectionScene negative;
    PlayerPrefs::SetString(CollectionManager::PREF_KEY, R"({"CollectionList":[{"CrystalTypeHash":)" +
                                                            std::to_string(HashName("Red")) + R"(,"GemTypeHash":)" +
                                                            std::to_string(HashName("Chip")) + R"(,"Sum":-5}]})");
    negative.Build();
    EXPECT_EQ(negative.Count("Red", "Chip"), 0);
}

} // namespace CollectionManagerTests
