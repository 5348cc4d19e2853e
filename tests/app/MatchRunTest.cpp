#include "engine/prefs/PreferenceStore.h"
#include "tests/app/AppProcess.h"
#include "tests/support/GameServerProcess.h"
#include "tests/support/TestRuntime.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

using AppTesting::RunApp;

// The statistics records of that player the server keeps, oldest first: each record's JSON text.
std::vector<std::string> RecordsOf(const std::filesystem::path& dataFile, const std::string& player) {
    std::vector<std::string> records;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dataFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot read " << dataFile;
        sqlite3_close(db);
        return records;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT record FROM stats WHERE player_id = ? ORDER BY id", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, player.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        records.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return records;
}

// `app --match 0` goes from the boot scene straight into a match against the bot and plays it to
// its end signal within 130 s of game time, then ends normally. Against the game server on
// loopback, for a player the server holds at 60 trophies (the first arena is its highest) and whose
// consent page was accepted on an earlier start: with no input the match is lost, and the
// statistics batches carry the match's start and its end with the result and the trophies lost.
TEST(MatchRunTest, AWholeMatchAgainstTheBotPlaysToItsEnd) {
    Testing::TempFolder folder;
    Testing::GameServerProcess server(folder.path() / "server.sqlite");
    const std::filesystem::path data = folder.path() / "data";
    std::filesystem::create_directories(data);
    // A device id of the game's form, which the game keeps.
    const std::string player = "0123456789abcdef0123456789abcdef";
    std::ofstream(data / "device-id") << player;
    {
        Engine::PreferenceStore store(data / "preferences.sqlite");
        store.SetInt("hasShownDefaultRodo", 1);
        store.SetInt("starting.policy.shown", 1);
        store.Save();
    }
    httplib::Client client("127.0.0.1", server.port());
    ASSERT_TRUE(client.Post("/GlobalRanking/AddScore",
                            "platform=android&gamename=crystalarena&playerId=" + player + "&score=60",
                            "application/x-www-form-urlencoded"));

    const std::filesystem::path log = folder.path() / "match.log";
    ASSERT_EQ(RunApp({"--match", "0", "--headless", "--fast", "--seconds", "145", "--seed", "12", "--server-url",
                      server.BaseUrl(), "--data-dir", data.string()},
                     log),
              0)
        << Testing::ReadFile(log);
    const std::string text = Testing::ReadFile(log);
    const size_t chosen = text.find("Match against the bot in arena 0 (Meadow)");
    const size_t started = text.find("Match started");
    const size_t ended = text.find("Match ended after 120.0 s of play");
    ASSERT_NE(chosen, std::string::npos) << text;
    ASSERT_NE(started, std::string::npos) << text;
    ASSERT_NE(ended, std::string::npos) << text;
    EXPECT_LT(chosen, started);
    EXPECT_LT(started, ended);
    EXPECT_EQ(text.find("Exception in"), std::string::npos) << "no hook or routine failed";
    EXPECT_NE(text.find("lost", ended), std::string::npos) << "nothing scored against the bot";

    std::vector<std::string> matchRecords;
    for (const std::string& record : RecordsOf(server.dataFile(), player)) {

        const auto json = nlohmann::json::parse(record);
        const std::string kind = json["serversideId"];
        if (kind == "startGame") {
            matchRecords.push_back(kind + " " + json["arenaName"].get<std::string>() + " " +
                                   json["weaponName"].get<std::string>() + " cups " + std::to_string(json["cups"].get<int>()));
        } else if (kind == "endGame") {
            matchRecords.push_back(kind + " result " + std::to_string(json["result"].get<int>()) + " cups delta " +
                                   (json["cupsDelta"].get<int>() < 0 ? "negative" : "not negative"));
        }
    }
    EXPECT_EQ(matchRecords, (std::vector<std::string>{"startGame meadow sword cups 60",
                                                      "endGame result -1 cups delta negative"}));
}

// An arena index the game does not have is refused with a message and status 2 before the game
// starts (no seed is picked, no data folder is made).
TEST(MatchRunTest, AnUnknownArenaIsRefusedBeforeAnythingStarts) {
    Testing::TempFolder folder;
    const std::filesystem::path log = folder.path() / "refused.log", data = folder.path() / "data";
    EXPECT_EQ(RunApp({"--match", "40", "--headless", "--fast", "--data-dir", data.string()}, log), 2);
    const std::string text = Testing::ReadFile(log);
    EXPECT_NE(text.find("app: no arena 40: the arenas are 0 to "), std::string::npos) << text;
    EXPECT_EQ(text.find("seed"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(data));
}

// Without a display a windowed run says why and ends with status 1 at once, instead of playing
// in a window nobody can see.
TEST(MatchRunTest, AWindowedRunWithoutADisplaySaysSoAndEnds) {
    Testing::TempFolder folder;
    const std::filesystem::path log = folder.path() / "no-display.log";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RunApp({"--seconds", "30", "--data-dir", (folder.path() / "data").string()}, log,
                     {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}),
              1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "it ends at once, not after the run";
    const std::string text = Testing::ReadFile(log);
    EXPECT_NE(text.find("No window: neither DISPLAY nor WAYLAND_DISPLAY is set"), std::string::npos) << text;
    EXPECT_NE(text.find("run it with --headless"), std::string::npos) << text;
}

} // namespace
