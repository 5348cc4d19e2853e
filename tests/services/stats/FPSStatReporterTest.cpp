/*
 * Drives the frame-rate reporter with simulated frames and checks the records it makes. RunWindow
 * steps the clock by one frame, polls the reporter and takes the record as soon as one is due. The
 * parameterised suite uses it for steady rates and the exact text of a record, the plain test for
 * the separate sums kept per game mode.
 */
#include "services/stats/FPSStatReporter.h"

#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using Common::Managers::FPSStatReporter;
using Common::Managers::GameMode;

namespace {

// Runs frames of `frameSeconds`, polling the reporter once per frame as the analytics service
// does, until it has a record due; answers that record.
std::unique_ptr<FPSStatReporter::FPSStat> RunWindow(Testing::TestRuntime& test, FPSStatReporter& reporter,
                                                    double frameSeconds, int& frames) {
    frames = 0;
    // The frame that ends the window is counted too. Nothing else ends the loop, so a reporter
    // that never has a record due would hang the test.
    do {
        test.Frame(frameSeconds);
        ++frames;
    } while (!reporter.UpdateAndCheck());
    auto stat = reporter.GetStat();
    // Ownership moves from the base pointer to the typed one. The cast is unchecked and relies on
    // this reporter handing out FPSStat records.
    return std::unique_ptr<FPSStatReporter::FPSStat>(static_cast<FPSStatReporter::FPSStat*>(stat.release()));
}

struct RateCase {
    double frameSeconds;
    const char* fps;
};

class FPSStatReporterRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(FPSStatReporterRateTest, ASteadyRateGivesOneRecordAfterTenSeconds) {
    Testing::TestRuntime test;
    FPSStatReporter reporter;
    int frames = 0;
    auto stat = RunWindow(test, reporter, GetParam().frameSeconds, frames);
    // At 1/60 s a frame this is 600, so 599 to 602 frames pass; the slack absorbs rounding in the
    // summed frame times.
    const double expectedFrames = 10.0 / GetParam().frameSeconds;
    EXPECT_GE(frames, expectedFrames - 1);
    EXPECT_LE(frames, expectedFrames + 2);
    EXPECT_EQ(stat->serversideId, "fpsAvg");
    EXPECT_EQ(stat->fps, GetParam().fps);
    EXPECT_EQ(stat->game_mode_name, "Interface");
    EXPECT_FALSE(stat->data.has_value());
    EXPECT_EQ(stat->ToJSON(), std::string("{\n\t\"fps\" : \"") + GetParam().fps +
                                  "\",\n\t\"game_mode_name\" : \"Interface\",\n\t\"data\" : null,\n"
                                  "\t\"serversideId\" : \"fpsAvg\"\n}");
    EXPECT_EQ(stat->ToString(), std::string("[FPSStat] Fps:") + GetParam().fps + " Mode:Interface Data:");
}

INSTANTIATE_TEST_SUITE_P(Rates, FPSStatReporterRateTest,
                         ::testing::Values(RateCase{1.0 / 60.0, "60.00"},
                                           RateCase{1.0 / 1024.0, "1,024.00"}));

TEST(FPSStatReporterTest, OnlyTheCurrentModesFramesAreReportedAndReset) {
    Testing::TestRuntime test;
    FPSStatReporter reporter;
    reporter.SetGameMode(GameMode::Gameplay);
    for (int i = 0; i < 150; ++i) { // 5 s at 30 frames per second
        test.Frame(1.0 / 30.0);
        ASSERT_FALSE(reporter.UpdateAndCheck());
    }
    reporter.SetGameMode(GameMode::Interface);
    int frames = 0;
    // Mixing in the Gameplay frames would lower the result: 150 frames in 5 s and 300 in another 5
    // s average 45.00, not 60.00.
    auto interfaceStat = RunWindow(test, reporter, 1.0 / 60.0, frames);
    EXPECT_EQ(interfaceStat->game_mode_name, "Interface");
    EXPECT_EQ(interfaceStat->fps, "60.00");

    // The frames counted under Gameplay before stay in its sums for its next record.
    reporter.SetGameMode(GameMode::Gameplay);
    auto gameplayStat = RunWindow(test, reporter, 1.0 / 30.0, frames);
    EXPECT_EQ(gameplayStat->game_mode_name, "Gameplay");
    EXPECT_EQ(gameplayStat->fps, "30.00");
}

} // namespace
