#include "core/screens/StartingPolicyShowState.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceId.h"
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
#include <sys/stat.h>

// Every start reaches the menu whatever the data folder holds: a store or device id that cannot be
// read is kept aside and replaced by a fresh one, and a store that cannot be written lets the game
// run. Nothing in the folder is opened before it is known to be a regular file: a pipe in place of
// one would hold the start up for ever.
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

// What is kept aside. None: the store cannot be written, the game runs on the stored values and
// logs "Could not save".
enum class Kept { Store, DataFolder, DeviceId };

struct Case {
    const char* name;
    // Damages the data folder `data` (not made yet).
    std::function<void(const fs::path& data)> damage;
    std::optional<Kept> kept;
    std::optional<FailingFileLayer::Failure> layer;
};

fs::path Store(const fs::path& data) {
    return data / Engine::preferenceStoreFileName;
}

fs::path DeviceIdFile(const fs::path& data) {
    return data / Engine::deviceIdFileName;
}

void MakePipe(const fs::path& path) {
    fs::create_directories(path.parent_path());
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
}

// What stands at `path`, to compare before and after without opening a pipe: a folder's file
// "inside", a pipe, a link's target, a file's bytes.
std::string Snapshot(const fs::path& path) {
    const fs::file_status status = fs::symlink_status(path);
    if (status.type() == fs::file_type::symlink) {
        return "link to " + fs::read_symlink(path).string();
    }
    if (status.type() == fs::file_type::fifo) {
        return "pipe";
    }
    if (status.type() == fs::file_type::directory) {
        return "folder: " + Testing::ReadFile(path / "inside");
    }
    return Testing::ReadFile(path);
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"truncated",
         [](const fs::path& data) {
             fs::create_directories(data);
             WritePlayedStore(Store(data));
             fs::resize_file(Store(data), 5000);
         },
         Kept::Store},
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
         Kept::Store},
        {"store path is a folder",
         [](const fs::path& data) {
             fs::create_directories(Store(data));
             WriteBytes(Store(data) / "inside", "kept");
         },
         Kept::Store},
        {"data folder is a file", [](const fs::path& data) { WriteBytes(data, "not a folder"); }, Kept::DataFolder},
        {"table of other columns",
         [](const fs::path& data) {
             fs::create_directories(data);
             SqlStore(Store(data),
                      "CREATE TABLE prefs(name TEXT, score INTEGER); INSERT INTO prefs VALUES('x', 1)");
         },
         Kept::Store},
        {"store is a pipe", [](const fs::path& data) { MakePipe(Store(data)); }, Kept::Store},
        {"store is a link to nothing",
         [](const fs::path& data) {
             fs::create_directories(data);
             fs::create_symlink(data / "gone" / "preferences.sqlite", Store(data));
         },
         Kept::Store},
        {"write-ahead log is a folder",
         [](const fs::path& data) {
             fs::create_directories(data);
             WritePlayedStore(Store(data));
             fs::path log = Store(data);
             log += "-wal";
             fs::create_directories(log);
             WriteBytes(log / "inside", "kept");
         },
         Kept::Store},
        {"device id of binary bytes",
         [](const fs::path& data) {
             fs::create_directories(data);
             WriteBytes(DeviceIdFile(data), std::string("\x01\xff\0\x7f\n\x80", 6));
         },
         Kept::DeviceId},
        {"device id of 10 MB",
         [](const fs::path& data) {
             fs::create_directories(data);
             WriteBytes(DeviceIdFile(data), std::string(10 << 20, 'a'));
         },
         Kept::DeviceId},
        {"device id of 200 characters",
         [](const fs::path& data) {
             fs::create_directories(data);
             WriteBytes(DeviceIdFile(data), std::string(200, 'f') + "\n");
         },
         Kept::DeviceId},
        {"device id is a pipe", [](const fs::path& data) { MakePipe(DeviceIdFile(data)); }, Kept::DeviceId},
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
    const fs::path damaged = c.kept == Kept::DataFolder ? data : c.kept == Kept::DeviceId ? DeviceIdFile(data) : Store(data);
    const std::string before = Snapshot(damaged);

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
        EXPECT_EQ(consentAsked, c.kept.has_value());
        EXPECT_TRUE(Engine::IsDeviceId(Engine::Application::deviceUniqueIdentifier()))
            << Engine::Application::deviceUniqueIdentifier();
    }

    if (c.kept) {
        fs::path kept = damaged;
        kept += keptSuffix;
        EXPECT_TRUE(Snapshot(kept) == before) << kept;
        const auto errors = ErrorsMentioning(log, kept.string());
        ASSERT_EQ(errors.size(), 1u);
        const std::string what = *c.kept == Kept::DataFolder ? "The data folder " + data.string() + " was a file"
                                 : *c.kept == Kept::DeviceId
                                     ? "The device id in " + damaged.string() + " was damaged ("
                                     : "The preference store " + damaged.string() + " could not be read (";
        EXPECT_EQ(errors[0].rfind(what, 0), 0u) << errors[0];
        // The pieces of a store go aside together.
        fs::path log = Store(data);
        log += "-wal";
        EXPECT_FALSE(fs::is_directory(log));
        // The next start finds the new device id as it was made.
        const std::string id = Testing::ReadFile(DeviceIdFile(data));
        EXPECT_TRUE(id.size() == 33 && Engine::IsDeviceId(id.substr(0, 32))) << id;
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
