#include "tests/support/GameServerProcess.h"
#include "tests/tools/gameserver/support/DataFile.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <filesystem>
#include <string>

// The executable stops cleanly on SIGINT and SIGTERM: the requests it answered are in its data
// file and the file is closed (its write-ahead log folded in and removed).
namespace {

TEST(ExecutableTest, SigintAndSigtermStopTheServerCleanly) {
    for (int signal : {SIGINT, SIGTERM}) {
        Testing::GameServerProcess server;
        httplib::Client client("127.0.0.1", server.port());
        auto posted = client.Post("/GlobalRanking/AddScore", "platform=android&gamename=g&playerId=p&score=12",
                                  "application/x-www-form-urlencoded");
        ASSERT_TRUE(posted);
        ASSERT_EQ(posted->status, 200);

        std::string output;
        EXPECT_EQ(server.Stop(signal, &output), 0) << output;
        EXPECT_NE(output.find(signal == SIGINT ? "stopping (SIGINT)" : "stopping (SIGTERM)"), std::string::npos);
        EXPECT_NE(output.find("gameserver: stopped"), std::string::npos) << output;
        EXPECT_FALSE(std::filesystem::exists(server.dataFile().string() + "-wal"));
        EXPECT_EQ(GameServerTesting::Query(server.dataFile(), "SELECT player_id, score FROM scores"),
                  (GameServerTesting::Rows{{"p", "12"}}));
    }
}

// --stats-summary reads the data file, even while a server uses it, and ends; a missing file is
// named and changes nothing.
TEST(ExecutableTest, TheStatisticsSummaryIsPrintedFromTheDataFile) {
    Testing::GameServerProcess server;
    httplib::Client client("127.0.0.1", server.port());
    ASSERT_TRUE(client.Post("/stats/login", "playerId=p&platform=android&gamename=g&package_id=x",
                            "application/x-www-form-urlencoded"));
    std::string output;
    EXPECT_EQ(Testing::GameServerProcess::Run({"--stats-summary", "--data", server.dataFile().string()}, output), 0);
    EXPECT_TRUE(output.starts_with("player g/p: registrations 0, logins 1, records 0,")) << output;

    const std::filesystem::path missing = server.dataFile().parent_path() / "none.sqlite";
    output.clear();
    EXPECT_EQ(Testing::GameServerProcess::Run({"--stats-summary", "--data", missing.string()}, output), 1);
    EXPECT_NE(output.find("gameserver: no data file"), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace
