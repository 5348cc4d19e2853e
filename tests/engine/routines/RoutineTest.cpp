/*
 * Starts coroutines on a host component, runs frames of known length and compares the events they
 * note down. A started routine runs at once up to its first wait; from then on the frames resume
 * it when its wait is over. The runtime's count of routines shows whether stopped, failed or
 * finished ones are really gone, which the event list alone could not tell.
 */
#include "engine/routines/Routine.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class Host : public Component {
public:
    std::vector<std::string> events;
    bool flag = false;

    Routine WaitGame(double seconds) {
        co_await WaitForSeconds(seconds);
        events.push_back("game@" + std::to_string(Time::realtimeSinceStartup()));
    }
    Routine WaitReal(double seconds) {
        co_await WaitForSecondsRealtime(seconds);
        events.push_back("real");
    }
    Routine WaitFlag() {
        co_await WaitUntil([this] { return flag; });
        events.push_back("flag");
    }
    // The name is taken by value so that the coroutine's frame owns a copy, still valid after the
    // wait.
    Routine Child(std::string name) {
        events.push_back(name + ".begin");
        co_await NextFrame();
        events.push_back(name + ".end");
    }
    Routine Parent() {
        events.push_back("parent.begin");
        // Awaiting a routine runs it as part of this one: the parent goes on once the child has
        // ended.
        co_await Child("child");
        co_await Child("second");
        events.push_back("parent.end");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            events.push_back("tick");
        }
    }
    Routine Failing() {
        // The wait moves the throw out of StartRoutine and into a later frame, where the runtime
        // has to catch it.
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    Routine Immediate() {
        events.push_back("immediate");
        // With no wait in the body, this co_return is what makes the function a coroutine.
        co_return;
    }
    Routine AwaitOperation(AsyncOperationPtr operation) {
        co_await operation;
        events.push_back("operation");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Testing::TestRuntime test;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, GameSecondsAtHalfScaleTakeTwiceTheRealTime) {
    Time::SetTimeScale(0.5f);
    host->StartRoutine(host->WaitGame(2.0));
    // 3.9 real seconds at half scale are 1.95 game seconds, just short of the 2 awaited.
    test.Run(3.9);
    EXPECT_TRUE(host->events.empty());
    test.Run(0.1);
    ASSERT_EQ(host->events.size(), 1u);
}

TEST_F(RoutineTest, RealSecondsIgnoreTheTimeScale) {
    Time::SetTimeScale(0);
    host->StartRoutine(host->WaitReal(1.0));
    // A default frame lasts 1/60 s, so the 60th completes the second although game time stands
    // still.
    test.Frames(59);
    EXPECT_TRUE(host->events.empty());
    test.Frame();
    EXPECT_EQ(host->events, std::vector<std::string>{"real"});
}

TEST_F(RoutineTest, PredicateIsCheckedFromTheNextFrame) {
    // Set before the start, yet the routine still waits for a frame: the predicate is not tried at
    // once.
    host->flag = true;
    host->StartRoutine(host->WaitFlag());
    EXPECT_TRUE(host->events.empty());
    test.Frame();
    EXPECT_EQ(host->events, std::vector<std::string>{"flag"});
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndInsideTheParent) {
    host->StartRoutine(host->Parent());
    EXPECT_EQ(host->events, (std::vector<std::string>{"parent.begin", "child.begin"}));
    // One frame ends the first child and begins the second, as the parent resumes within it. The
    // second child's own wait then needs another frame.
    test.Frame();
    EXPECT_EQ(host->events,
              (std::vector<std::string>{"parent.begin", "child.begin", "child.end", "second.begin"}));
    test.Frame();
    EXPECT_EQ(host->events.back(), "parent.end");
}

TEST_F(RoutineTest, StopByHandleStopAllAndHostRemovalEndRoutines) {
    RoutineHandle first = host->StartRoutine(host->Forever());
    host->StartRoutine(host->Forever());
    test.Frame();
    EXPECT_EQ(host->events.size(), 2u);
    host->StopRoutine(first);
    test.Frame();
    // Two ticks from the first frame and one from the routine left running.
    EXPECT_EQ(host->events.size(), 3u);
    host->StopAllRoutines();
    test.Frame();
    EXPECT_EQ(host->events.size(), 3u);

    host->StartRoutine(host->Forever());
    EXPECT_EQ(test.runtime().routines().Count(), 1u);
    // Destruction takes effect during a frame, so the count is read after one.
    Destroy(host->gameObject());
    test.Frame();
    EXPECT_EQ(test.runtime().routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheHostObjectStopsItsRoutines) {
    host->StartRoutine(host->Forever());
    host->gameObject()->SetActive(false);
    // Unlike destruction, deactivation ends the routines without a frame, and an inactive host
    // gets an empty handle for a new one.
    EXPECT_EQ(test.runtime().routines().Count(), 0u);
    EXPECT_FALSE(host->StartRoutine(host->Forever()));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
    Testing::LogCapture log;
    host->StartRoutine(host->Failing());
    test.Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "routine failed"));
    EXPECT_EQ(test.runtime().routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatNeverSuspendsRunsAtOnceAndIsGone) {
    RoutineHandle handle = host->StartRoutine(host->Immediate());
    // The handle is valid though the routine is already over, so a valid handle does not mean a
    // running routine.
    EXPECT_TRUE(handle);
    EXPECT_FALSE(test.runtime().routines().IsRunning(handle));
    EXPECT_EQ(host->events, std::vector<std::string>{"immediate"});
}

TEST_F(RoutineTest, AwaitingAnOperationResumesOnceItIsDone) {
    auto operation = std::make_shared<AsyncOperation>();
    host->StartRoutine(host->AwaitOperation(operation));
    test.Frames(3);
    EXPECT_TRUE(host->events.empty());
    operation->Complete();
    test.Frame();
    EXPECT_EQ(host->events, std::vector<std::string>{"operation"});
}

} // namespace
