#include "core/connection/BackedOffDownload.h"
#include "engine/time/Time.h"
#include "tests/services/rankings/support/RankingsScene.h"
#include "tests/support/FakeHttpClient.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// The rankings while the game server cannot be reached: however often the screens ask, each of
// the four downloads runs one request chain at a time (its five attempts in a row) and waits ever
// longer after each failed chain; once the server answers, the ask kept meanwhile still brings
// the trophies and the descriptions, and the pauses are over.
namespace {

using Testing::FakeHttpClient;
using RankingsTesting::RankingsScene;

constexpr double FrameSeconds = 0.05;
constexpr const char* Paths[] = {"DailyRanking/GetRankingInfo", "GlobalRanking/GetRankingInfo",
                                 "GlobalRanking/GetScore", "DailyRanking/GetScore"};

class RankingsOfflineTest : public ::testing::Test {
protected:
    // The path of a request to the test server ("GlobalRanking/GetScore"), without the query.
    static std::string PathOf(const std::string& url) {
        const std::string path = url.substr(std::string(ServerUrl).size());
        return path.substr(0, path.find('?'));
    }
    // Steps `seconds` of frames, the rankings asked for before every frame (a screen that asks
    // all the time) when `asking`, and notes when each request went out.
    void Run(double seconds, bool asking) {
        for (double time = 0; time < seconds - 1e-9; time += FrameSeconds) {
            if (asking) {
                scene.rankings->DownloadRankings();
            }
            Note();
            scene.test.Frame(FrameSeconds);
        }
        Note();
    }
    void Note() {
        for (; noted < http->requests().size(); ++noted) {
            sentAt[PathOf(http->requests()[noted].url)].push_back(Engine::Time::realtimeSinceStartupAsDouble());
        }
    }

    static constexpr const char* ServerUrl = "http://game.test/";
    FakeHttpClient* http = nullptr;
    RankingsScene scene{{.serverUrl = ServerUrl, .prepare = [this](Testing::TestRuntime& test) {
                             auto client = std::make_unique<FakeHttpClient>();
                             http = client.get();
                             http->SetHandler([](const Testing::HttpRequest&) {
                                 return FakeHttpClient::TransportFailure();
                             });
                             test.runtime().SetHttpClient(std::move(client));
                         }}};
    size_t noted = 0;
    std::map<std::string, std::vector<double>> sentAt;
};

TEST_F(RankingsOfflineTest, AskedEveryFrameForAMinuteEachDownloadRunsOneChainAtATimeWithGrowingPauses) {
    Run(60, true);
    for (const char* path : Paths) {
        const std::vector<double>& times = sentAt[path];
        // Chains start at about 0, 1.25, 3.5, 7.75, 16.25 and 32.75 s; the next would be past 60 s.
        ASSERT_EQ(times.size(), 6u * WebRequestManager::defaultTries) << path;
        double pause = BackedOffDownload::FirstPause;
        for (size_t next = WebRequestManager::defaultTries; next < times.size(); next += WebRequestManager::defaultTries) {
            // The last attempt's failure arrives a frame after it was sent; the pause runs from there
            // to the first frame at or past its end.
            const double gap = times[next] - times[next - 1];
            EXPECT_GE(gap, pause + FrameSeconds - 1e-6) << path << " " << next;
            EXPECT_LE(gap, pause + 2 * FrameSeconds + 1e-6) << path << " " << next;
            pause *= 2;
        }
    }
}

TEST_F(RankingsOfflineTest, TheAskKeptDuringAPauseBringsTheTrophiesOnceTheServerIsBackAndThePausesEnd) {
    Run(10, true);
    http->SetHandler([](const Testing::HttpRequest& request) {
        if (PathOf(request.url) == "GlobalRanking/GetScore") {
            return FakeHttpClient::Reply(R"({"score": 250, "globalTierNumber": 3})");
        }
        if (PathOf(request.url).ends_with("GetRankingInfo")) {
            return FakeHttpClient::Reply(R"({"id": "ranking.1", "playerLimit": 20, "scoringType": 0})");
        }
        return FakeHttpClient::Reply(R"({"score": 5})");
    });
    // No screen asks any more: the ask kept since the last failure goes out when the pause ends.
    const size_t before = http->requests().size();
    Run(BackedOffDownload::LongestPause, false);
    EXPECT_EQ(http->requests().size(), before + 4);
    EXPECT_EQ(scene.standing->Standing().Trophies, 250);
    EXPECT_EQ(scene.players->LocalPlayerInfo.GlobalTier(), 3);
    ASSERT_TRUE(scene.rankings->DailyRankingInfo());
    EXPECT_EQ(scene.rankings->GlobalRankingInfo()->playerLimit, 20);

    // After a success an ask goes out at once again.
    scene.rankings->DownloadRankings();
    EXPECT_EQ(http->requests().size(), before + 8);
}

} // namespace
