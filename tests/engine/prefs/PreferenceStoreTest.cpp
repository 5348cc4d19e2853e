/*
 * Exercises PreferenceStore through its public calls and checks the result in memory and, after
 * saves, through another store opened on the same file. Entries of all three kinds go in through
 * Store and are checked by ExpectHolds. Further tests cover held saves, deletes, a full disk, two
 * stores writing to one file, and paths that cannot be opened. The fixture supplies the folder and
 * path, and inner scopes close one store before the next opens where a test is about reopening.
 */
#include "engine/prefs/PreferenceStore.h"

#include "engine/log/Log.h"
#include "tests/support/FailingFileLayer.h"
#include "tests/support/TempFolder.h"

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <latch>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <thread>
#include <variant>
#include <vector>

using Engine::PreferenceStore;

using Testing::TempFolder;

namespace {

using Value = std::variant<int, float, std::string>;

// The variant's active alternative is the kind the store has to remember along with the value.
struct Entry {
    std::string key;
    Value value;
};

// Keys must stay distinct: all entries go into one store before any is checked, so a repeated key
// would keep only its last value. Strings with a NUL inside are built with an explicit length,
// since the plain constructor would stop at the NUL.
const std::vector<Entry>& AwkwardEntries() {
    static const std::vector<Entry> entries = {
        {"int.zero", 0},
        {"int.min", INT_MIN},
        {"int.max", INT_MAX},
        {"float.tenth", 0.1f},
        {"float.negative.zero", -0.0f},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.smallest", std::numeric_limits<float>::denorm_min()},
        {"text.quotes", std::string("it's \"quoted\"")},
        {"text.injection", std::string("';DROP TABLE prefs;--")},
        {"text.newline", std::string("line one\nline two\r\n")},
        {"text.utf8", std::string("Zo\u00eb \u2603 \u65e5\u672c\u8a9e")},
        {"text.empty", std::string()},
        {"text.nul", std::string("a\0b", 3)},
        {"", 7},
        {"'; DROP TABLE prefs; --", std::string("x")},
        {"key;with;semicolons\nand newline", 1.5f},
        {"\u043a\u043b\u044e\u0447 \"quoted\"", std::string("\u00e9")},
        {std::string("nul\0key", 7), 42},
    };
    return entries;
}

void Store(PreferenceStore& store, const Entry& entry) {
    if (const int* i = std::get_if<int>(&entry.value)) {
        store.SetInt(entry.key, *i);
    } else if (const float* f = std::get_if<float>(&entry.value)) {
        store.SetFloat(entry.key, *f);
    } else {
        // The last branch takes whatever is neither int nor float. If Value gained another
        // alternative, std::get would throw here instead of storing it wrongly.
        store.SetString(entry.key, std::get<std::string>(entry.value));
    }
}

// The entry reads back with its own kind and answers the defaults for the other kinds.
void ExpectHolds(const PreferenceStore& store, const Entry& entry) {
    SCOPED_TRACE("key: " + entry.key);
    ASSERT_TRUE(store.HasKey(entry.key));
    if (const int* i = std::get_if<int>(&entry.value)) {
        // The default must differ from the stored value, or a lost entry would pass. No int in the
        // list is -1, no float is 5 and no text is "default", so keep that true when adding
        // entries.
        EXPECT_EQ(store.GetInt(entry.key, -1), *i);
        EXPECT_EQ(store.GetFloat(entry.key, 5.0f), 5.0f);
        EXPECT_EQ(store.GetString(entry.key, "default"), "default");
    } else if (const float* f = std::get_if<float>(&entry.value)) {
        // Compares bits because -0.0f == 0.0f is true, so a plain comparison would not notice a
        // lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat(entry.key, 5.0f)), std::bit_cast<uint32_t>(*f));
        EXPECT_EQ(store.GetInt(entry.key, -1), -1);
        EXPECT_EQ(store.GetString(entry.key, "default"), "default");
    } else {
        EXPECT_EQ(store.GetString(entry.key, "default"), std::get<std::string>(entry.value));
        EXPECT_EQ(store.GetInt(entry.key, -1), -1);
        EXPECT_EQ(store.GetFloat(entry.key, 5.0f), 5.0f);
    }
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    // Declared before file, whose initializer uses it; members are initialized in declaration
    // order.
    TempFolder folder;
    // The fixture does not create "nested", so opening a store here has to create the parent
    // folder too.
    std::filesystem::path file = folder.path() / "nested" / "prefs.db";
};

TEST_F(PreferenceStoreTest, EveryKindSurvivesSaveAndReopen) {
    {
        PreferenceStore store(file);
        for (const Entry& entry : AwkwardEntries()) {
            Store(store, entry);
        }
        EXPECT_TRUE(store.HasUnsavedChanges());
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    PreferenceStore reopened(file);
    EXPECT_FALSE(reopened.HasUnsavedChanges());
    for (const Entry& entry : AwkwardEntries()) {
        ExpectHolds(reopened, entry);
    }
    EXPECT_FALSE(reopened.HasKey("missing"));
}

TEST_F(PreferenceStoreTest, UnsavedChangesDoNotReachTheFile) {
    PreferenceStore store(file);
    store.SetInt("level", 1);
    store.SetString("name", "saved");
    ASSERT_TRUE(store.Save());
    store.SetInt("level", 2);
    store.DeleteKey("name");
    store.SetFloat("volume", 0.5f);
    EXPECT_TRUE(store.HasUnsavedChanges());

    // Opened while the first store still has pending changes, so it sees only what the save put in
    // the file. The deleted name is still there and the new volume is not.
    PreferenceStore other(file);
    EXPECT_EQ(other.GetInt("level"), 1);
    EXPECT_EQ(other.GetString("name"), "saved");
    EXPECT_FALSE(other.HasKey("volume"));
    EXPECT_EQ(store.GetInt("level"), 2);
}

// Saves inside held saves write nothing, nor does the frame's commit; the last release writes all
// of it at once.
TEST_F(PreferenceStoreTest, HeldSavesWaitForTheLastReleaseAndThenWriteEverythingAtOnce) {
    PreferenceStore store(file);
    store.SetInt("coins", 100);
    ASSERT_TRUE(store.Save());
    store.HoldSaves();
    store.SetInt("coins", 40);
    // Save reports success while held although nothing is written, so true here does not mean the
    // data is on disk.
    EXPECT_TRUE(store.Save());
    store.HoldSaves();
    store.SetInt("chests", 1);
    EXPECT_TRUE(store.Save());
    // Holds are counted: two were taken, so this release leaves one and still writes nothing.
    EXPECT_TRUE(store.ReleaseSaves());
    store.CommitFrame(10);
    // A temporary store reads the file as it is now, independent of what the first store holds in
    // memory.
    EXPECT_EQ(PreferenceStore(file).GetInt("coins"), 100) << "nothing written while a hold is left";
    EXPECT_FALSE(PreferenceStore(file).HasKey("chests"));
    EXPECT_TRUE(store.ReleaseSaves());
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("coins"), 40);
    EXPECT_EQ(reopened.GetInt("chests"), 1);
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(PreferenceStoreTest, DeletesSurviveSave) {
    {
        PreferenceStore store(file);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store(file);
        store.DeleteKey("a");
        // Set and deleted between two saves, so this key never reaches the file. Deleting a key
        // that never existed must not make the save fail either.
        store.SetInt("gone", 9);
        store.DeleteKey("gone");
        store.DeleteKey("never-there");
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("gone"));
        EXPECT_EQ(store.GetInt("b"), 2);
        EXPECT_EQ(store.GetInt("c"), 3);
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("b"));
        // The save has to apply the clear before this write, otherwise the new value would be
        // wiped too. It also turns c from an int into a string.
        store.SetString("c", "after clear");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetString("c"), "after clear");
}

TEST_F(PreferenceStoreTest, SetOfAnotherKindReplacesTheKind) {
    {
        PreferenceStore store(file);
        store.SetInt("k", 1);
        EXPECT_EQ(store.GetFloat("k", 5.0f), 5.0f);
        EXPECT_EQ(store.GetString("k", "d"), "d");
        store.SetFloat("k", 2.5f);
        EXPECT_EQ(store.GetInt("k", 7), 7);
        EXPECT_EQ(store.GetFloat("k"), 2.5f);
        ASSERT_TRUE(store.Save());
        // The float is already in the file, so this save has to replace the kind of an existing
        // entry, not just one in memory.
        store.SetString("k", "text");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.GetString("k"), "text");
    EXPECT_EQ(store.GetFloat("k", 5.0f), 5.0f);
}

TEST_F(PreferenceStoreTest, FailedSavesKeepChangesPendingAndLogOnceWithNoValue) {
    {
        // The first save runs before the failing layer is in place, so the file holds a key for
        // the later DeleteAll to remove.
        PreferenceStore store(file);
        store.SetInt("old", 1);
        ASSERT_TRUE(store.Save());
    }
    // Held in an optional so that reset() can end the disk failure midway while the same store
    // stays open.
    std::optional<Testing::FailingFileLayer> fullDisk(std::in_place,
                                                      Testing::FailingFileLayer::Failure::FullDisk);
    PreferenceStore store(file);
    store.DeleteAll();
    store.SetString("token", "secret-value");

    std::vector<std::pair<Engine::LogLevel, std::string>> lines;
    // The hook captures a local by reference. No ASSERT may stand between here and RemoveHook,
    // because an early return would leave the hook pointing at a dead vector. The results are
    // therefore kept in variables and checked afterwards.
    int hook = Engine::Log::AddHook(
        [&](Engine::LogLevel level, const std::string& text) { lines.emplace_back(level, text); });
    const bool saved = store.Save();
    store.CommitFrame(0.0);
    const bool savedAgain = store.Save();
    fullDisk.reset();
    const bool savedOnceSpaceIsFree = store.Save();
    Engine::Log::RemoveHook(hook);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(savedAgain);
    // One error for the first failure and one info line once saving works again. The second failed
    // Save and the frame commit add nothing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, Engine::LogLevel::Error);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(lines[0].second.rfind("Could not save the preference store " + file.string(), 0), 0u)
        << lines[0].second;
    EXPECT_NE(lines[0].second.find(sqlite3_errstr(SQLITE_FULL)), std::string::npos) << lines[0].second;
    EXPECT_EQ(lines[1].first, Engine::LogLevel::Info);
    for (const auto& [level, text] : lines) {
        EXPECT_EQ(text.find("secret-value"), std::string::npos) << text;
    }
    ASSERT_TRUE(savedOnceSpaceIsFree);
    EXPECT_FALSE(store.HasUnsavedChanges());
    PreferenceStore reopened(file);
    // The DeleteAll made before the failures was still pending and took effect with the save that
    // succeeded.
    EXPECT_FALSE(reopened.HasKey("old"));
    EXPECT_EQ(reopened.GetString("token"), "secret-value");
}

// Two instances of the game on one data folder: a save waits for the other's commit.
TEST_F(PreferenceStoreTest, TwoWritersOnOneStoreBothSave) {
    PreferenceStore first(file);
    PreferenceStore second(file);
    constexpr int kSaves = 400;
    auto writer = [](PreferenceStore& store, const std::string& key) {
        int failures = 0;
        for (int i = 1; i <= kSaves; ++i) {
            store.SetInt(key, i);
            // Failures are counted and returned, which lets the main thread check both writers
            // after the join.
            failures += store.Save() ? 0 : 1;
        }
        return failures;
    };
    int secondFailures = 0;
    std::thread other([&] { secondFailures = writer(second, "second"); });
    const int firstFailures = writer(first, "first");
    other.join();

    EXPECT_EQ(firstFailures, 0);
    EXPECT_EQ(secondFailures, 0);
    PreferenceStore reopened(file);
    // Each store sets only its own key, so both must end at 400. A save that replaced the whole
    // file with one store's contents would lose the other's key.
    EXPECT_EQ(reopened.GetInt("first"), kSaves);
    EXPECT_EQ(reopened.GetInt("second"), kSaves);
}

// Two instances started at once on a new data folder: both make the store theirs (the one setting
// it up does not leave the other without saves) and both saves arrive.
TEST_F(PreferenceStoreTest, TwoInstancesStartingAtOnceOnANewStoreBothSave) {
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A new path each round, because the race to set up the file exists only while there is
        // none.
        const std::filesystem::path fresh = folder.path() / std::to_string(round) / "prefs.db";
        // Neither thread passes until both have arrived, which makes the two constructors overlap
        // as closely as possible.
        std::latch start(2);
        auto instance = [&](const std::string& key) -> std::string {
            start.arrive_and_wait();
            // An exception leaving a std::thread function ends the whole process, so it is turned
            // into text for the main thread to check.
            try {
                PreferenceStore store(fresh);
                store.SetInt(key, 1);
                return store.Save() ? "" : "the save failed";
            } catch (const std::exception& error) {
                return error.what();
            }
        };
        std::string secondError;
        std::thread other([&] { secondError = instance("second"); });
        const std::string firstError = instance("first");
        // Join before the ASSERTs: returning early with a joinable thread would call
        // std::terminate in its destructor.
        other.join();
        ASSERT_EQ(firstError, "");
        ASSERT_EQ(secondError, "");
        PreferenceStore reopened(fresh);
        EXPECT_EQ(reopened.GetInt("first"), 1);
        EXPECT_EQ(reopened.GetInt("second"), 1);
    }
}

// A frame that writes what the store already holds has nothing to commit.
TEST_F(PreferenceStoreTest, SettingTheHeldValueIsNoChange) {
    PreferenceStore store(file);
    store.SetInt("i", 1);
    store.SetFloat("f", 0.0f);
    store.SetString("s", "x");
    ASSERT_TRUE(store.Save());
    store.SetInt("i", 1);
    store.SetFloat("f", 0.0f);
    store.SetString("s", "x");
    EXPECT_FALSE(store.HasUnsavedChanges());
    // 0.0f and -0.0f are equal under ==, yet the store has to treat this as a change.
    store.SetFloat("f", -0.0f);
    EXPECT_TRUE(store.HasUnsavedChanges());
}

TEST_F(PreferenceStoreTest, EmptyPathKeepsTheStoreInMemory) {
    PreferenceStore store("");
    store.SetInt("k", 3);
    // A store kept in memory still reports success and clears its pending changes, just like one
    // with a file.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetInt("k"), 3);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "nested"));
}

TEST_F(PreferenceStoreTest, FileThatIsNotAStoreThrowsNamingIt) {
    const std::string garbage(4096, 'x');
    struct Case {
        const char* name;
        std::filesystem::path file;
        // Expected OpenError::damaged(): true when the path itself is something other than a
        // store, false when its parent cannot be a folder.
        bool damaged;
    };
    const std::filesystem::path notDatabase = folder.path() / "garbage.db";
    std::ofstream(notDatabase, std::ios::binary) << garbage;
    const std::filesystem::path folderPath = folder.path() / "a-folder.db";
    std::filesystem::create_directories(folderPath);
    // The garbage file stands where a folder would be needed, so nothing can be created below it.
    const std::filesystem::path underFile = notDatabase / "prefs.db";

    for (const Case& c : {Case{"not a database", notDatabase, true}, Case{"a folder", folderPath, true},
                          Case{"parent is a file", underFile, false}}) {
        SCOPED_TRACE(c.name);
        try {
            PreferenceStore store(c.file);
            // Reached only if the constructor did not throw. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "opened";
        } catch (const PreferenceStore::OpenError& error) {
            EXPECT_NE(std::string(error.what()).find(c.file.string()), std::string::npos) << error.what();
            EXPECT_EQ(error.damaged(), c.damaged);
        }
    }
    // The failed open must leave the foreign file byte for byte as it was, neither emptied nor
    // replaced by a new store.
    std::ifstream in(notDatabase, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

} // namespace
