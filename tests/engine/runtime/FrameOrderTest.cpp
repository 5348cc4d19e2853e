/*
 * Pins down the order in which a frame calls component hooks, routines, frame systems and phase
 * listeners. Components write each call to one shared list, which the tests clear between steps to
 * look at a single frame. Frame lengths are chosen against the fixed step of 20 ms: 0.02 s gives
 * one step, 0.001 s none by itself. Other tests cover activation, destruction, quitting,
 * exceptions and the time scale.
 */
#include "engine/object/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/time/Time.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Outlives the fixtures, so SetUp empties it before each test.
std::vector<std::string> calls;

class Recorder : public Component {
public:
    // Has a default because Awake already uses it inside AddComponent, before a caller could
    // assign another.
    std::string label = "a";

protected:
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override {
        calls.push_back(label + ".Start");
        StartRoutine(Waits());
    }
    void FixedUpdate() override { calls.push_back(label + ".FixedUpdate"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
    void OnApplicationQuit() override { calls.push_back(label + ".Quit"); }

private:
    // Alternates between the two kinds of wait, so that one routine marks both places in a frame
    // where routines resume.
    Routine Waits() {
        for (;;) {
            co_await NextFrame();
            calls.push_back(label + ".NextFrame");
            co_await WaitForEndOfFrame();
            calls.push_back(label + ".EndOfFrame");
        }
    }
};

class FrameOrderTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Testing::TestRuntime test;
};

TEST_F(FrameOrderTest, HooksAndRoutinesRunInTheEngineOrder) {
    auto* object = GameObject::Create("a");
    object->AddComponent<Recorder>();
    // Waking and enabling happen inside AddComponent; Start is left to the first frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    calls.clear();
    test.Frame(0.02); // one fixed step
    // The routine began in this frame's Start, and its wait for the next frame is not met by the
    // same frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    calls.clear();
    test.Frame(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.NextFrame", "a.LateUpdate",
                                               "a.EndOfFrame"}));

    calls.clear();
    Destroy(object);
    test.Frame(0.001); // no fixed step
    // A destroyed object still takes part in the whole frame and is disabled and removed at its
    // end.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "a.NextFrame", "a.LateUpdate", "a.EndOfFrame",
                                               "a.OnDisable", "a.OnDestroy"}));
    calls.clear();
    test.Frame();
    EXPECT_TRUE(calls.empty());
}

// Classes that override some of the per-frame hooks, in their own class or a base, in any access.
class UpdatesOnly : public Component {
protected:
    void Update() override { calls.push_back("u.Update"); }
};
class InheritsUpdate : public UpdatesOnly {
public:
    void LateUpdate() override { calls.push_back("i.LateUpdate"); }
};
class Plain : public Component {};
// Private overrides two levels below Component: a search for hooks that went by access or looked
// at the direct base alone would miss them.
class BelowPlain final : public Plain {
    void FixedUpdate() override { calls.push_back("b.FixedUpdate"); }
    void OnGUI() override { calls.push_back("b.OnGUI"); }
};

TEST_F(FrameOrderTest, EachOverriddenFrameHookRunsWhereverTheOverrideIsDeclared) {
    auto* object = GameObject::Create("a");
    object->AddComponent<BelowPlain>();
    object->AddComponent<Plain>();
    object->AddComponent<InheritsUpdate>();
    object->AddComponent<UpdatesOnly>();
    test.Frame(0.02);
    // The calls are grouped by hook, not by component. u.Update appears twice, once for
    // InheritsUpdate through its base and once for UpdatesOnly, while Plain adds nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.FixedUpdate", "u.Update", "u.Update", "i.LateUpdate",
                                               "b.OnGUI"}));
}

TEST_F(FrameOrderTest, DeactivationDisablesAndReactivationEnablesWithoutASecondStart) {
    auto* object = GameObject::Create("a");
    object->AddComponent<Recorder>();
    test.Frame(0.001);
    calls.clear();

    object->SetActive(false);
    test.Frame(0.001);
    object->SetActive(true);
    test.Frame(0.001);
    // No a.NextFrame after reactivation: the routine ended with the deactivation, and Start, which
    // would begin it again, does not run twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST_F(FrameOrderTest, ComponentsOnInactiveObjectsWakeWhenActivated) {
    auto* object = GameObject::Create("a");
    object->SetActive(false);
    object->AddComponent<Recorder>();
    test.Frame(0.001);
    EXPECT_TRUE(calls.empty());
    object->SetActive(true);
    // Waking is put off until activation, and then happens within SetActive, without a frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(FrameOrderTest, QuitRunsQuitHooksBeforeRemoval) {
    GameObject::Create("a")->AddComponent<Recorder>();
    test.Frame(0.001);
    calls.clear();
    test.runtime().Quit();
    // Quitting removes the objects by itself; no further frame is needed.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Quit", "a.OnDisable", "a.OnDestroy"}));
}

class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("broken update"); }
};

class Counter : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

TEST_F(FrameOrderTest, AnExceptionInOneUpdateIsLoggedAndTheOthersStillRun) {
    Testing::LogCapture log;
    auto* first = GameObject::Create("first")->AddComponent<Counter>();
    // Created between the two counters, so that one update comes before the exception and one
    // after it.
    GameObject::Create("thrower")->AddComponent<Thrower>();
    auto* last = GameObject::Create("last")->AddComponent<Counter>();
    test.Frames(3);
    EXPECT_EQ(first->updates, 3);
    EXPECT_EQ(last->updates, 3);
    auto errors = log.Texts(LogLevel::Error);
    // One error per frame: a component that throws stays enabled and is called again.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("broken update"), std::string::npos);
}

TEST_F(FrameOrderTest, TimeScaleScalesGameTimeButNotRealTime) {
    Time::SetTimeScale(0.5f);
    test.Run(4.0);
    EXPECT_NEAR(Time::time(), 2.0, 1e-4);
    EXPECT_NEAR(Time::unscaledTime(), 4.0, 1e-4);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 4.0, 1e-4);
}

TEST_F(FrameOrderTest, FixedStepsFollowScaledTimeAndStopAtScaleZero) {
    auto* counter = GameObject::Create("c")->AddComponent<Counter>();
    (void)counter;
    struct Fixed : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* fixed = GameObject::Create("f")->AddComponent<Fixed>();
    test.Run(1.0, 0.01); // 100 frames of 10 ms: 50 steps of 20 ms
    EXPECT_EQ(fixed->steps, 50);
    Time::SetTimeScale(0);
    test.Run(1.0, 0.01);
    EXPECT_EQ(fixed->steps, 50);
}

TEST_F(FrameOrderTest, SlowFramesAreCappedAtTheMaximumDelta) {
    test.Frame(5.0);
    // Game time advances by a third of a second at most, while the unscaled delta keeps the full 5
    // s.
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 5.0f, 1e-6);
}

// A system's phase may end another system (its owner destroyed with it): the one ended is not
// called again, in that phase or later; a system added during a phase joins from the next one,
// even when it is made in the very place in memory where the ended one was.
TEST_F(FrameOrderTest, ASystemEndedByAnotherInTheSamePhaseIsNotCalled) {
    struct Noted : FrameSystem {
        std::vector<std::string>* log;
        std::string name;
        Noted(std::vector<std::string>& l, std::string n) : log(&l), name(std::move(n)) {}
        void BeginFrame() override { log->push_back(name + ".BeginFrame"); }
        void Animate() override { log->push_back(name + ".Animate"); }
    };
    struct Ender : FrameSystem {
        std::optional<Noted>* slot;
        std::vector<std::string>* log;
        bool ended = false;
        void BeginFrame() override {
            if (!ended) {
                ended = true;
                // The runtime holds a plain pointer, so the system is taken out before it is
                // destroyed. The new one is built in the same optional and thus has the same
                // address; told apart by address alone, it would be called in the victim's place.
                Runtime::Current().RemoveSystem(&**slot);
                slot->reset();
                slot->emplace(*log, "late");
                Runtime::Current().AddSystem(&**slot);
            }
        }
    };
    std::vector<std::string> log;
    std::optional<Noted> slot(std::in_place, log, "victim");
    Ender ender;
    ender.slot = &slot;
    ender.log = &log;
    // Added first, so that its BeginFrame ends the victim before the victim's turn comes.
    Runtime::Current().AddSystem(&ender);
    Runtime::Current().AddSystem(&*slot);
    test.Frame();
    // No BeginFrame from either: the victim was gone, and its successor joins from the next phase,
    // Animate.
    EXPECT_EQ(log, (std::vector<std::string>{"late.Animate"}));
    // Both systems live on this function's stack and the runtime outlives them, so they are
    // removed before the return.
    Runtime::Current().RemoveSystem(&ender);
    Runtime::Current().RemoveSystem(&*slot);
}

} // namespace

class PhaseRecorder : public FramePhaseListener {
public:
    void OnFramePhase(FramePhase phase, const Camera* camera) override {
        // Indexed by the phase's value, so the names must keep the order of the enum.
        static const char* names[] = {"FirstFixedStep", "Update", "LateUpdate", "Gui", "EndOfFrame"};
        EXPECT_EQ(camera, nullptr);
        calls.push_back(std::string("phase.") + names[static_cast<int>(phase)]);
    }
};

class GuiRecorder : public Recorder {
protected:
    void OnGUI() override { calls.push_back(label + ".OnGUI"); }
};

TEST_F(FrameOrderTest, PhaseListenersAreToldBeforeEachPassAndOnlyOfTheFirstFixedStep) {
    GameObject::Create("a")->AddComponent<GuiRecorder>();
    PhaseRecorder phases;
    test.runtime().AddPhaseListener(&phases);
    // Gets Start out of the way, so that the next frame shows the regular passes alone.
    test.Frame(0.02);
    calls.clear();
    test.Frame(0.04); // two fixed steps
    // Two fixed steps but a single phase.FirstFixedStep. Routines resumed after Update have no
    // phase of their own.
    EXPECT_EQ(calls, (std::vector<std::string>{"phase.FirstFixedStep", "a.FixedUpdate", "a.FixedUpdate",
                                               "phase.Update", "a.Update", "a.NextFrame", "phase.LateUpdate",
                                               "a.LateUpdate", "phase.Gui", "a.OnGUI", "phase.EndOfFrame",
                                               "a.EndOfFrame"}));
    calls.clear();
    test.runtime().RemovePhaseListener(&phases);
    test.Frame(0.001);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "a.NextFrame", "a.LateUpdate", "a.OnGUI", "a.EndOfFrame"}));
}
