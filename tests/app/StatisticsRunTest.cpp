/*
 * Runs the game twice on one data folder against one server process, and reads what the server
 * stored through its own summary command. The server's file is kept between the runs, so the
 * second summary holds the totals of both starts. The second start is therefore judged by which
 * numbers grew and which stayed as they were.
 */
#include "tests/app/AppProcess.h"
#include "tests/support/GameServerProcess.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using AppTesting::RunApp;

// One player's block of `gameserver --stats-summary`: its first line and its "kind count" lines.
struct PlayerSummary {
    std::string head;
    std::map<std::string, int> records;
};

// Picks one player's block out of the printed text. A player the text does not name gives an empty
// head and no counts, so the caller's checks on them fail.
PlayerSummary SummaryOf(const std::filesystem::path& dataFile, const std::string& player) {
    std::string output;
    EXPECT_EQ(Testing::GameServerProcess::Run({"--stats-summary", "--data", dataFile.string()}, output), 0) << output;
    PlayerSummary summary;
    std::istringstream lines(output);
    std::string line;
    bool inside = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("player ")) {
            // The colon closes the id, so a longer id that begins with this one does not match.
            // Another player's line clears the flag and so ends the block.
            inside = line.starts_with("player crystalarena/" + player + ":");
            if (inside) {
                summary.head = line;
            }
        } else if (inside && line.starts_with("    ")) {
            std::istringstream fields(line);
            std::string kind;
            int count = 0;
            fields >> kind >> count;
            summary.records[kind] = count;
        }
    }
    return summary;
}

// Two headless --fast starts of 30 s against the game server on loopback: the first registers the
// installation and logs in, and its batches (one every 10 s, each ending with a ping) carry the
// first start's funnel; the second only logs in.
TEST(StatisticsRunTest, TheFirstStartRegistersAndLogsInAndSendsBatchesTheSecondOnlyLogsIn) {
    Testing::TempFolder folder;
    Testing::GameServerProcess server(folder.path() / "server.sqlite");
    const std::filesystem::path data = folder.path() / "data";
    const std::vector<std::string> run = {"--headless", "--fast", "--seconds", "30", "--seed", "3", "--server-url",
                                          server.BaseUrl(), "--data-dir", data.string()};
    ASSERT_EQ(RunApp(run, folder.path() / "first.log"), 0) << Testing::ReadFile(folder.path() / "first.log");
    std::string player = Testing::ReadFile(data / "device-id");
    // The id goes into the prefix that SummaryOf looks for, right before the colon, so a trailing
    // line break would keep it from matching.
    while (!player.empty() && (player.back() == '\n' || player.back() == ' ')) {
        player.pop_back();
    }
    ASSERT_FALSE(player.empty());

    PlayerSummary first = SummaryOf(server.dataFile(), player);
    EXPECT_NE(first.head.find(": registrations 1, logins 1,"), std::string::npos) << first.head;
    // Looking up a kind the map lacks adds it with 0, so a missing kind fails the check.
    EXPECT_GE(first.records["ping"], 2) << "a batch every 10 s, each ending with a ping";
    EXPECT_GE(first.records["startupFunnel"], 2) << "at least the main scene and the title";
    EXPECT_GE(first.records["fpsAvg"], 2);

    ASSERT_EQ(RunApp(run, folder.path() / "second.log"), 0) << Testing::ReadFile(folder.path() / "second.log");
    PlayerSummary second = SummaryOf(server.dataFile(), player);
    EXPECT_NE(second.head.find(": registrations 1, logins 2,"), std::string::npos) << second.head;
    EXPECT_EQ(second.records["startupFunnel"], first.records["startupFunnel"]) << "the funnel is the first start's";
    EXPECT_GT(second.records["ping"], first.records["ping"]);
}

} // namespace
