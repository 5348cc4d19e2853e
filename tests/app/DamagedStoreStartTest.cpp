#include "core/screens/StartingPolicyShowState.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/RunPreferences.h"
#include "tests/app/GameStart.h"
#include "tests/support/FailingFileLayer.h"
#include "ui/menu/MenuState.h"

#include <cctype>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sqlite3.h>

// Every start reaches the menu whatever the data folder holds: a store that cannot be read is
// kept aside and replaced by a fresh one, and a store that cannot be written lets the game run.
namespace {

namespace fs = std::filesystem;
using Testing::FailingFileLayer;

// The test runtime's clock starts at 2026-01-01 00:00:00 UTC.
constexpr const char* keptSuffix = ".damaged-20260101-000000";

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A store of a player who has accepted the consent page and played a while.
void WritePlayedStore(const fs::path& file) {
    Engine::PreferenceStore store(file);
    store.SetInt(States::StartingPolicyShowState::KEY_TO_CHECK_SHOWN, 1);
    store.SetInt("hasShownDefaultRodo", 1);
    store.SetInt("playerSessionNo", 41);
    for (int i = 0; i < 300; ++i) {
        store.SetString("progress." + std::to_string(i), std::string(80, 'p'));
    }
    ASSERT_TRUE(store.Save());
}

void SqlStore(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

struct Case {
    const char* name;
    // Damages the data folder `data` (not made yet).
    std::function<void(const fs::path& data)> damage;
    // Kept aside: the store (or, when true, the data folder itself). None: the store cannot be
    // written, the game runs on the stored values and logs "Could not save".
    std::optional<bool> keptIsDataFolder;
    std::optional<FailingFileLayer::Failure> layer;
};

fs::path Store(const fs::path& data) {
    return data / Engine::preferenceStoreFileName;
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"truncated",
         [](const fs::path& data) {
             fs::create_directories(data);
             WritePlayedStore(Store(data));
             fs::resize_file(Store(data), 5000);
         },
         false},
        {"random bytes",
         [](const fs::path& data) {
             fs::create_directories(data);
             std::mt19937 random(11);
             std::string bytes(20000, '\0');
             for (char& c : bytes) {
                 c = static_cast<char>(random());
             }
             WriteBytes(Store(data), bytes);
         },
         false},
        {"store path is a folder",
         [](const fs::path& data) {
             fs::create_directories(Store(data));
             WriteBytes(Store(data) / "inside", "kept");
         },
         false},
        {"data folder is a file", [](const fs::path& data) { WriteBytes(data, "not a folder"); }, true},
        {"table of other columns",
         [](const fs::path& data) {
             fs::create_directories(data);
             SqlStore(Store(data),
                      "CREATE TABLE prefs(name TEXT, score INTEGER); INSERT INTO prefs VALUES('x', 1)");
         },
         false},
        {"read-only folder",
         [](const fs::path& data) {
             fs::create_directories(data);
             WritePlayedStore(Store(data));
         },
         std::nullopt, FailingFileLayer::Failure::ReadOnlyFolder},
        {"full disk",
         [](const fs::path& data) {
             fs::create_directories(data);
             WritePlayedStore(Store(data));
         },
         std::nullopt, FailingFileLayer::Failure::FullDisk},
    };
    return cases;
}

// Runs the start until the menu, accepting the consent page when it comes; answers whether it
// came.
bool ReachMenu(AppTesting::GameStart& start) {
    bool popup = start.RunUntil<States::PolicyPopupState>(40) && start.IsCurrent<States::PolicyPopupState>();
    if (popup) {
        start.TapAccept();
    }
    start.RunUntil<MainMenu::MenuState>(80);
    return popup;
}

std::vector<std::string> ErrorsMentioning(const Testing::LogCapture& log, const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& line : log.Texts(Engine::LogLevel::Error)) {
        if (line.find(text) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

// One test of each case: every start runs the game to its menu, and each keeps its own timeout.
class DamagedStoreStartTest : public ::testing::TestWithParam<size_t> {};

TEST_P(DamagedStoreStartTest, EveryStartReachesTheMenuAndKeepsTheDamagedFileAside) {
    const Case& c = Cases()[GetParam()];
    SCOPED_TRACE(c.name);
    Testing::TempFolder temp;
    const fs::path data = temp.path() / "data";
    c.damage(data);
    const fs::path damaged = c.keptIsDataFolder.value_or(false) ? data : Store(data);
    const bool damagedIsFolder = fs::is_directory(damaged);
    const std::string before =
        damagedIsFolder ? Testing::ReadFile(damaged / "inside") : Testing::ReadFile(damaged);

    Testing::LogCapture log;
    {
        std::optional<FailingFileLayer> layer;
        if (c.layer) {
            layer.emplace(*c.layer);
        }
        AppTesting::GameStart start(data);
        const bool consentAsked = ReachMenu(start);
        EXPECT_TRUE(start.IsCurrent<MainMenu::MenuState>());
        // A store that could still be read keeps the player's consent.
        EXPECT_EQ(consentAsked, c.keptIsDataFolder.has_value());
    }

    if (c.keptIsDataFolder) {
        fs::path kept = damaged;
        kept += keptSuffix;
        EXPECT_TRUE((damagedIsFolder ? Testing::ReadFile(kept / "inside") : Testing::ReadFile(kept)) ==
                    before)
            << kept;
        const auto errors = ErrorsMentioning(log, kept.string());
        ASSERT_EQ(errors.size(), 1u);
        const std::string what =
            *c.keptIsDataFolder ? "The data folder " + data.string() + " was a file"
                                : "The preference store " + damaged.string() + " could not be read (";
        EXPECT_EQ(errors[0].rfind(what, 0), 0u) << errors[0];
        // The fresh store took this run's consent.
        Engine::PreferenceStore fresh(Store(data));
        EXPECT_EQ(fresh.GetInt(States::StartingPolicyShowState::KEY_TO_CHECK_SHOWN), 1);
    } else {
        EXPECT_EQ(
            ErrorsMentioning(log, "Could not save the preference store " + Store(data).string()).size(),
            1u);
        EXPECT_TRUE(ErrorsMentioning(log, keptSuffix).empty());
        EXPECT_TRUE(Testing::ReadFile(Store(data)) == before);
        Engine::PreferenceStore stored(Store(data));
        EXPECT_EQ(stored.GetInt("playerSessionNo"), 41);
        EXPECT_EQ(stored.GetString("progress.299"), std::string(80, 'p'));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStoreStartTest, ::testing::Range<size_t>(0, Cases().size()),
                         [](const auto& info) {
                             std::string name = Cases()[info.param].name;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

} // namespace
