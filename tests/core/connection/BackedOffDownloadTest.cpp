#include "core/connection/BackedOffDownload.h"

#include "engine/time/Time.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

// A download whose chains the test ends by hand.
class BackedOffDownloadTest : public ::testing::Test {
protected:
    void Wait(double seconds) {
        test.Frame(seconds);
        download.Update();
    }
    static double Now() { return Engine::Time::realtimeSinceStartupAsDouble(); }

    Testing::TestRuntime test;
    std::vector<BackedOffDownload::Finished> chains;
    BackedOffDownload download{[this](BackedOffDownload::Finished finished) { chains.push_back(finished); }};
};

TEST_F(BackedOffDownloadTest, PausesDoubleUpToAMinuteAsksInBetweenFoldIntoOneAndASuccessEndsThem) {
    download.Ask();
    download.Ask(); // under way: kept, and folded into one
    download.Ask();
    ASSERT_EQ(chains.size(), 1u);
    const double pauses[] = {1, 2, 4, 8, 16, 32, 60, 60};
    for (size_t i = 0; i < std::size(pauses); ++i) {
        chains.back()(false);
        chains.back()(false); // a chain ends once
        EXPECT_NEAR(download.NotBefore() - Now(), pauses[i], 1e-6) << i;
        download.Ask();
        Wait(pauses[i] - 0.25);
        ASSERT_EQ(chains.size(), i + 1) << "nothing goes out during pause " << i;
        Wait(0.5);
        ASSERT_EQ(chains.size(), i + 2) << "the kept ask goes out once pause " << i << " is over";
    }
    chains.back()(true);
    EXPECT_EQ(download.NotBefore(), 0);
    download.Ask();
    EXPECT_EQ(chains.size(), std::size(pauses) + 2) << "after a success an ask goes out at once";

    // A failure with no ask after it sends nothing when its pause is over.
    chains.back()(false);
    Wait(2);
    EXPECT_EQ(chains.size(), std::size(pauses) + 2);
}

} // namespace
