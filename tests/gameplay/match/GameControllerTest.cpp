/*
 * Drives the match timer frame by frame and checks when it counts, when it ends and what it sets
 * off. A start signal begins the countdown, the remaining seconds are published through a shared
 * value, and the end raises an event and brings up the summary state. Build has to run before the
 * start signal, because the timer hears only signals raised once it is active.
 */
#include "gameplay/match/GameController.h"

#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "gameplay/match/SummaryState.h"
#include "tests/core/support/StateMachineScene.h"
#include "tests/support/TestRuntime.h"
#include "utilities/time/TimeScaleHelper.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Counts its starts instead of showing a view.
class CountingSummary : public SummaryState {
public:
    int starts = 0;
    // Overrides the real start, so the count shows how often the state machine entered the summary
    // without needing a view.
    void StartState(std::shared_ptr<Common::Managers::States::StartParameter>) override { ++starts; }
    void FinishState() override {}
};

class GameControllerTest : public ::testing::Test {
protected:
    // The state machine with the summary, and an arena timer of `seconds`.
    void Build(float seconds) {
        CoreTesting::BuildStateMachine([&](Common::Managers::StateMachineManager* machine) {
            summary = Engine::GameObject::Create("Summary", machine->gameObject())->AddComponent<CountingSummary>();
        });
        // The listener is in place before the timer exists, so no end can go uncounted.
        gameEnded->OnEvent.Add(Engine::Callback<void(const UEM::EventObjectPtr&)>::FromLambda(
            [this](const UEM::EventObjectPtr&) { ++ends; }));
        Engine::GameObject* object = Engine::GameObject::Create("GameController");
        // The object stays inactive while its fields are set, so that activation finds the events,
        // the time value and the match length already there.
        object->SetActive(false);
        timer = object->AddComponent<GameController>();
        timer->StartTimerEvent = startGame;
        timer->GameEndedEvent = gameEnded;
        timer->GameTimer = time;
        timer->_GameTime = seconds;
        object->SetActive(true);
        // This frame lets the timer start up and write the match length over the initial -5.
        test.Frame(0.25);
    }

    // Declared first, so the runtime is built before the other members and destroyed after them.
    Testing::TestRuntime test;
    std::shared_ptr<EventPropagator> startGame = std::make_shared<EventPropagator>("StartGame");
    std::shared_ptr<EventPropagator> gameEnded = std::make_shared<EventPropagator>("GameEnded");
    // A value no match length here would give, so a missing first write shows up.
    std::shared_ptr<FloatValue> time = std::make_shared<FloatValue>(-5.0f);
    GameController* timer = nullptr;
    CountingSummary* summary = nullptr;
    int ends = 0;
};

TEST_F(GameControllerTest, CountsDownFromTheStartSignalAndEndsOnlyBelowZero) {
    Build(1);
    EXPECT_FLOAT_EQ(time->Value(), 1) << "the match length is written at once";
    test.Frames(4, 0.25);
    EXPECT_FLOAT_EQ(time->Value(), 1) << "nothing moves before the start signal";

    startGame->RaiseEvent();
    // Four steps of 0.25 s use up exactly 1 s; these numbers have no rounding error in binary, so
    // the exact zero is really reached.
    test.Frames(4, 0.25);
    EXPECT_FLOAT_EQ(time->Value(), 0);
    EXPECT_FALSE(timer->ended()) << "exactly 0 is not yet the end";
    EXPECT_EQ(ends, 0);

    // The fifth step would leave -0.25, which is below zero: the timer ends and the published
    // value is held at 0.
    test.Frame(0.25);
    EXPECT_TRUE(timer->ended());
    EXPECT_FLOAT_EQ(time->Value(), 0) << "never below 0";
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(summary->starts, 1) << "the summary is pushed after the frame's updates";

    startGame->RaiseEvent();
    test.Frames(8, 0.25);
    EXPECT_FLOAT_EQ(time->Value(), 0);
    EXPECT_EQ(ends, 1) << "the timer never restarts";
    EXPECT_EQ(summary->starts, 1);
}

TEST_F(GameControllerTest, AnOvershootingStepStopsAtZeroAndAPausedGameDoesNotCount) {
    Build(1);
    startGame->RaiseEvent();
    // With a time scale of 0, ten frames add no game time, so the value stays at 1.
    Common::Utils::TimeScaleHelper::SetValue(0);
    test.Frames(10, 0.25);
    EXPECT_FLOAT_EQ(time->Value(), 1);
    Common::Utils::TimeScaleHelper::SetValue(1);
    test.Frames(3, 0.25);
    ASSERT_FALSE(timer->ended());
    // Three steps leave 0.25 s, and a step of a third of a second overshoots by about 0.08 s, so
    // the end comes without passing through exact zero.
    test.Frame(1.0 / 3);
    EXPECT_TRUE(timer->ended());
    EXPECT_FLOAT_EQ(time->Value(), 0);
}

TEST_F(GameControllerTest, AStartSignalBeforeTheTimerExistsIsMissed) {
    // Raised before Build, so the timer is not listening yet and the signal is not replayed to it
    // later.
    startGame->RaiseEvent();
    Build(1);
    test.Frames(10, 0.25);
    EXPECT_FALSE(timer->started());
    EXPECT_FLOAT_EQ(time->Value(), 1);
}

} // namespace
