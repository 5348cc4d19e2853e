#include "engine/time/FramePacer.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Engine::FramePacer;
using Engine::FramePacing;

// I/O that stays in flight for a given number of waits, noting the time each wait was offered.
struct ScriptedIo : Engine::InFlightIo {
    int waitsLeft = 0;
    std::vector<double> offered;
    bool HasInFlight() const override { return waitsLeft > 0; }
    void WaitForProgress(double seconds) override {
        offered.push_back(seconds);
        --waitsLeft;
    }
};

FramePacing Fixed(double frameSeconds) {
    return {FramePacing::Mode::FixedFrames, frameSeconds, 0.05};
}

TEST(FramePacerTest, FixedFramesWaitForTheIoInFlightThenStepTheClockByOneFrame) {
    auto clock = std::make_shared<Engine::ManualClock>();
    FramePacer pacer(clock, Fixed(0.01));
    ScriptedIo http, rooms;
    pacer.AddIo(&http);
    pacer.AddIo(&rooms);

    pacer.WaitForFrame(); // nothing in flight: no wait at all
    EXPECT_TRUE(http.offered.empty());
    EXPECT_DOUBLE_EQ(clock->Seconds(), 0.01);

    http.waitsLeft = 2;
    pacer.WaitForFrame();
    ASSERT_EQ(http.offered.size(), 2u); // waited until it came in
    EXPECT_LE(http.offered[0], 0.05);
    EXPECT_GT(http.offered[0], 0.025); // alone, it may take (nearly) the whole bound
    EXPECT_TRUE(rooms.offered.empty());
    EXPECT_DOUBLE_EQ(clock->Seconds(), 0.02);

    // Both busy: each waits in short turns, so neither holds the other up.
    http.waitsLeft = rooms.waitsLeft = 3;
    http.offered.clear();
    pacer.WaitForFrame();
    EXPECT_EQ(http.offered.size(), 3u);
    EXPECT_EQ(rooms.offered.size(), 3u);
    for (double seconds : http.offered) {
        EXPECT_LT(seconds, 0.01);
    }

    pacer.RemoveIo(&http);
    http.waitsLeft = 1;
    pacer.WaitForFrame();
    EXPECT_EQ(http.offered.size(), 3u);
    EXPECT_DOUBLE_EQ(clock->Seconds(), 0.04);
}

TEST(FramePacerTest, NoPacingLeavesTheClockToTheCallerAndFixedFramesNeedAManualClock) {
    auto clock = std::make_shared<Engine::ManualClock>();
    FramePacer pacer(clock, FramePacing{});
    ScriptedIo io;
    io.waitsLeft = 1;
    pacer.AddIo(&io);
    pacer.WaitForFrame();
    EXPECT_EQ(clock->Seconds(), 0);
    EXPECT_TRUE(io.offered.empty());

    EXPECT_THROW(FramePacer(std::make_shared<Engine::SystemClock>(), Fixed(0.01)), std::invalid_argument);
    EXPECT_THROW(FramePacer(std::make_shared<Engine::SystemClock>(), FramePacing{}).SetMode(FramePacing::Mode::FixedFrames),
                 std::invalid_argument);
}

} // namespace
