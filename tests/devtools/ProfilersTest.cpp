#include "devtools/profiling/FrameLatencyStats.h"
#include "devtools/profiling/GCChangesLogger.h"
#include "devtools/profiling/TimeSpanLogger.h"
#include "devtools/profiling/utils/FPSDisplay.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ProfilersTests {

using Common::Utils::FrameLatencyStats;
using Counter = FrameLatencyStats::Counter;

// Spends time of the manual clock in the passes it is called in: 1 ms per fixed step, 4 ms in
// the update, 2 ms in the late update, 3 ms in the GUI pass.
class TimeSpender : public Engine::Component {
public:
    Engine::ManualClock* clock = nullptr;

protected:
    void FixedUpdate() override { clock->Advance(0.001); }
    void Update() override { clock->Advance(0.004); }
    void LateUpdate() override { clock->Advance(0.002); }
    void OnGUI() override { clock->Advance(0.003); }
};

class ProfilersTest : public ::testing::Test {
protected:
    Testing::TestRuntime test;
};

// Each phase gets the time spent in it; a frame of three fixed steps measures physics from the
// first of them; the frame's own counter spans one update to the next.
TEST_F(ProfilersTest, EachPhaseOfTheFrameIsTimedFromTheFrameLoop) {
    auto* spender = Engine::GameObject::Create("Spender")->AddComponent<TimeSpender>();
    spender->clock = &test.clock();
    FrameLatencyStats* stats = FrameLatencyStats::get();
    stats->SetActiveCounters(FrameLatencyStats::Counters());
    const double step = Engine::Time::fixedDeltaTime();
    test.Frame(step);
    test.Frame(3 * step);

    auto last = [stats](Counter counter) { return stats->GetCounter(counter).lastDuration; };
    // From the end of the last frame: the frame's wait on the clock, before its first fixed step.
    EXPECT_NEAR(last(Counter::INITIALIZATIONS), 3 * step * 1000, 1e-6);
    EXPECT_NEAR(last(Counter::PHYSICS), 3.0, 1e-6);
    EXPECT_NEAR(last(Counter::UPDATE), 4.0, 1e-6);
    // The late update's 2 ms, up to the GUI pass.
    EXPECT_NEAR(last(Counter::RENDER_WHOLE), 2.0, 1e-6);
    EXPECT_NEAR(last(Counter::ON_GUI), 3.0, 1e-6);
    // The last frame's update, late update and GUI pass, then this frame's wait and fixed steps.
    EXPECT_NEAR(last(Counter::FRAME), 4 + 2 + 3 + 3 * step * 1000 + 3, 1e-6);
    // Averages move 5% of the way at each reset.
    EXPECT_GT(stats->GetCounter(Counter::FRAME).averageDuration, 0);
    EXPECT_LT(stats->GetCounter(Counter::FRAME).averageDuration, last(Counter::FRAME));
}

TEST_F(ProfilersTest, TheReportListsTheActiveCountersTheFrameWithItsRate) {
    FrameLatencyStats* stats = FrameLatencyStats::get();
    test.Frames(3, 0.02);
    const std::string report = stats->GetLogs();
    EXPECT_TRUE(report.starts_with("FRAME: ")) << report;
    EXPECT_NE(report.find(" fps)\n"), std::string::npos) << report;
    EXPECT_EQ(report.back(), '\n');

    stats->SetActiveCounters(FrameLatencyStats::Counters());
    test.Frames(2, 0.02);
    const std::string full = stats->GetLogs();
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = full.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(full.substr(start, end - start));
    }
    lines.push_back(full.substr(start));
    ASSERT_EQ(lines.size(), 9u) << full;
    EXPECT_TRUE(lines[0].starts_with("INITIALIZATIONS: ")) << full;
    EXPECT_TRUE(lines[5].starts_with("FRAME: ")) << full;
    EXPECT_NE(lines[5].find(" fps)"), std::string::npos) << full;
    EXPECT_TRUE(lines[8].starts_with("POST_PROCESS: ")) << full;
    EXPECT_EQ(lines[8].find("fps"), std::string::npos);
}

// The simple label: the game-time delta smoothed over about ten frames; empty while paused.
TEST_F(ProfilersTest, TheSimpleFrameRateLabelSmoothsTheDeltaAndEmptiesWhilePaused) {
    Engine::GameObject* object = Engine::CreateUIObject("Label");
    auto* text = object->AddComponent<Engine::Text>();
    auto* label = object->AddComponent<Common::Utils::FPSDisplay>();
    for (int i = 0; i < 200; ++i) {
        test.Frame(0.02);
    }
    EXPECT_NEAR(label->deltaTime, 0.02f, 1e-4f);
    EXPECT_EQ(text->text, "20.0 ms (50 fps)");
    Engine::Time::SetTimeScale(0);
    test.Frame(0.02);
    EXPECT_EQ(text->text, "");
}

// The logged span is the whole span: 2 s are not "0ms" (only spans under a millisecond are), and
// the heap logger says nothing of those.
TEST_F(ProfilersTest, TheSpanLoggersLogTheWholeSpanAndPairsNest) {
    Testing::LogCapture log;
    using Common::Utils::TimeSpanLogger;
    TimeSpanLogger::Begin();
    test.clock().Advance(0.25);
    TimeSpanLogger::Begin();
    test.clock().Advance(2.0);
    TimeSpanLogger::End("inner");
    TimeSpanLogger::End("outer");
    TimeSpanLogger::Begin();
    TimeSpanLogger::End("nothing");
    TimeSpanLogger::End("unpaired");
    EXPECT_EQ(log.Texts(Engine::LogLevel::Info),
              (std::vector<std::string>{"TimeSpanLogger: inner took 0m 2s 0ms", "TimeSpanLogger: outer took 0m 2s 250ms",
                                        "TimeSpanLogger: 0ms"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "unpaired ended without a beginning"));

    using Common::Utils::GCChangesLogger;
    GCChangesLogger::Begin();
    GCChangesLogger::End("quick");
    GCChangesLogger::Begin();
    test.clock().Advance(61.5);
    GCChangesLogger::End("slow");
    const std::vector<std::string> warnings = log.Texts(Engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "GCLogger: slow took 1m 1s 500ms");
    EXPECT_TRUE(warnings[1].starts_with("GCLogger: slow memory diff: ")) << warnings[1];
    EXPECT_TRUE(warnings[1].ends_with(" KB")) << warnings[1];
}

} // namespace ProfilersTests
