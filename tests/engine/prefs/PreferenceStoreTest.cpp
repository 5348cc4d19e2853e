#include "engine/prefs/PreferenceStore.h"

#include "engine/log/Log.h"
#include "tests/engine/prefs/TempFolder.h"

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sqlite3.h>
#include <variant>
#include <vector>

using Engine::PreferenceStore;

namespace {

using Value = std::variant<int, float, std::string>;

struct Entry {
    std::string key;
    Value value;
};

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
        store.SetString(entry.key, std::get<std::string>(entry.value));
    }
}

// The entry reads back with its own kind and answers the defaults for the other kinds.
void ExpectHolds(const PreferenceStore& store, const Entry& entry) {
    SCOPED_TRACE("key: " + entry.key);
    ASSERT_TRUE(store.HasKey(entry.key));
    if (const int* i = std::get_if<int>(&entry.value)) {
        EXPECT_EQ(store.GetInt(entry.key, -1), *i);
        EXPECT_EQ(store.GetFloat(entry.key, 5.0f), 5.0f);
        EXPECT_EQ(store.GetString(entry.key, "default"), "default");
    } else if (const float* f = std::get_if<float>(&entry.value)) {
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
    TempFolder folder;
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

    PreferenceStore other(file);
    EXPECT_EQ(other.GetInt("level"), 1);
    EXPECT_EQ(other.GetString("name"), "saved");
    EXPECT_FALSE(other.HasKey("volume"));
    EXPECT_EQ(store.GetInt("level"), 2);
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
        store.SetString("k", "text");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.GetString("k"), "text");
    EXPECT_EQ(store.GetFloat("k", 5.0f), 5.0f);
}

TEST_F(PreferenceStoreTest, FailedSaveKeepsChangesPendingAndLogsNoValue) {
    {
        PreferenceStore store(file);
        store.SetInt("old", 1);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(file);
    store.DeleteAll();
    store.SetString("token", "secret-value");

    // Another connection holds the write lock, so the save cannot start its transaction.
    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &locker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::vector<std::string> errors;
    int hook = Engine::Log::AddHook([&](Engine::LogLevel level, const std::string& text) {
        if (level == Engine::LogLevel::Error) {
            errors.push_back(text);
        }
    });
    bool saved = store.Save();
    Engine::Log::RemoveHook(hook);
    sqlite3_exec(locker, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(locker);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(store.HasUnsavedChanges());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(sqlite3_errstr(SQLITE_BUSY)), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find("secret-value"), std::string::npos) << errors[0];

    ASSERT_TRUE(store.Save());
    PreferenceStore reopened(file);
    EXPECT_FALSE(reopened.HasKey("old"));
    EXPECT_EQ(reopened.GetString("token"), "secret-value");
}

TEST_F(PreferenceStoreTest, EmptyPathKeepsTheStoreInMemory) {
    PreferenceStore store("");
    store.SetInt("k", 3);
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
    };
    const std::filesystem::path notDatabase = folder.path() / "garbage.db";
    std::ofstream(notDatabase, std::ios::binary) << garbage;
    const std::filesystem::path folderPath = folder.path() / "a-folder.db";
    std::filesystem::create_directories(folderPath);
    const std::filesystem::path underFile = notDatabase / "prefs.db";

    for (const Case& c : {Case{"not a database", notDatabase}, Case{"a folder", folderPath},
                          Case{"parent is a file", underFile}}) {
        SCOPED_TRACE(c.name);
        try {
            PreferenceStore store(c.file);
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.file.string()), std::string::npos) << error.what();
        }
    }
    std::ifstream in(notDatabase, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

} // namespace
