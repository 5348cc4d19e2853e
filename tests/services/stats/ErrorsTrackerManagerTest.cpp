/*
 * Checks that errors logged on another thread are counted and become one statistics record when a
 * five-second window ends. The fixture installs a scripted HTTP client, then loads connection
 * info, statistics and the error tracker below one root. The test looks at the record twice: in
 * the statistics queue just after the window, and in the posted request bodies once a batch has
 * left.
 */
#include "services/stats/ErrorsTrackerManager.h"

#include "core/connection/ConnectionInfoManager.h"
#include "engine/log/Log.h"
#include "services/stats/StatsManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <thread>

using Common::Managers::ErrorsTrackerManager;
using Common::Managers::StatsManager;

namespace {

class ErrorsTrackerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test logs errors on purpose, so the terminal is kept quiet until TearDown turns it
        // on again.
        Engine::Log::SetTerminalOutput(false);
        auto client = std::make_unique<Testing::FakeHttpClient>();
        // The plain pointer is taken before the move; the runtime owns the client from then on.
        http = client.get();
        test.runtime().SetHttpClient(std::move(client));
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            CoreTesting::AddManager<Common::Managers::ConnectionInfoManager>(root);
            stats = CoreTesting::AddManager<StatsManager>(root);
            tracker = CoreTesting::AddManager<ErrorsTrackerManager>(root);
        });
    }
    void TearDown() override { Engine::Log::SetTerminalOutput(true); }

    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const auto& stat : stats->queued()) {
            kinds.push_back(stat->serversideId +
                            (stat->serversideId == "errorsOccured" ? " " + stat->ToJSON() : ""));
        }
        return kinds;
    }

    // How many error records the batches sent so far carried.
    int SentErrorRecords() const {
        int count = 0;
        for (const Engine::HttpRequest& request : http->requests()) {
            // The search goes on one character after the last hit, so several records in one body
            // are all counted.
            for (size_t at = request.body.find("errorsOccured"); at != std::string::npos;
                 at = request.body.find("errorsOccured", at + 1)) {
                ++count;
            }
        }
        return count;
    }

    Testing::TestRuntime test;
    Testing::FakeHttpClient* http = nullptr;
    StatsManager* stats = nullptr;
    ErrorsTrackerManager* tracker = nullptr;
};

TEST_F(ErrorsTrackerManagerTest, ErrorsOfAnyThreadAreReportedOnceAFiveSecondWindowEnds) {
    std::thread worker([] {
        for (int i = 0; i < 4; ++i) {
            Engine::Log::Error("worker failure");
        }
        Engine::Log::Warning("a warning is not an error");
        Engine::Log::Info("nor is information");
    });
    // Joining first makes sure that all four errors are logged before the count is read.
    worker.join();
    EXPECT_EQ(tracker->errorsPendingToBeTracked(), 4);
    test.Run(4.9);
    EXPECT_TRUE(Kinds().empty());
    // This reaches 5.1 s: past the window, but before the ten-second batch that would empty the
    // queue.
    test.Run(0.2);
    EXPECT_EQ(Kinds(), std::vector<std::string>{
                           "errorsOccured {\n\t\"count\" : 4,\n\t\"serversideId\" : \"errorsOccured\"\n}"});
    // Its own "successfully tracked" line counts for nothing: the next windows report nothing.
    EXPECT_EQ(tracker->errorsPendingToBeTracked(), 0);
    test.Run(15);
    EXPECT_EQ(SentErrorRecords(), 1);
}

} // namespace
