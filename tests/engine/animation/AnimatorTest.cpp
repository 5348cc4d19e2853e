/*
 * Tests how an Animator moves through a controller's states by triggers, clip ends and direct
 * jumps, and how speed and time scale affect it. The fixture builds a three-state graph whose
 * recorders all write to one log, and the tests advance it in frames of 0.1 s. Setting a trigger
 * only arms it; the transition happens in a later frame. Log lines carry frame numbers, so adding
 * or removing a frame in a test shifts the expected text.
 */
#include "engine/animation/Animator.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Writes "<frame> enter|exit <state>" into a shared log.
class Recorder : public StateMachineBehaviour {
public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override { Write("enter", state); }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override { Write("exit", state); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    // Counted rather than logged, so that the log holds nothing but state changes.
    int updates = 0;

private:
    void Write(const char* what, const AnimatorStateInfo& state) {
        // The frame number lets a test check when a change happened as well as its order, as in "3
        // exit Hidden".
        log_->push_back(std::to_string(Time::frameCount()) + " " + what + " " + state.name);
    }
    // Borrowed from the fixture. Sharing one log gives a single order of events across all three
    // states.
    std::vector<std::string>* log_;
};

// Sets the animator's speed while its state runs and puts it back afterwards.
class SpeedWhileInState : public StateMachineBehaviour {
public:
    explicit SpeedWhileInState(float speed) : speed_(speed) {}
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
        // Remembering the speed found on entry lets the exit restore it whatever it was; a speed
        // set by others while the state runs is overwritten on exit.
        base_ = a.speed;
        a.speed = speed_;
    }
    void OnStateExit(Animator& a, const AnimatorStateInfo&, int) override { a.speed = base_; }

private:
    float speed_;
    float base_ = 0;
};

// No call names a start state: the animator begins in Hidden, the first state added, and enters it
// on the first frame rather than in the constructor.
class AnimatorTest : public ::testing::Test {
protected:
    // Hidden --Show--> Showing --(clip end)--> Shown --Hide--> Hidden; frames of 0.1 s.
    AnimatorTest() {
        controller = std::make_shared<AnimatorController>("Popup");
        controller->AddParameter("Show", AnimatorControllerParameterType::Trigger);
        controller->AddParameter("Hide", AnimatorControllerParameterType::Trigger);
        auto& hidden = controller->AddState("Hidden");
        auto& showing = controller->AddState(
            "Showing", std::make_shared<AnimationClip>("SlideIn", 0.45f, false, [](GameObject& o, float t) {
                // The clip's time arrives as a fraction, so x slides from 100 at the start to 0 at
                // the end, which lets a test read the progress from the object's position.
                o.transform().SetLocalPosition({100 * (1 - t), 0, 0});
            }));
        // This clip loops, so its end doesn't end the state; only "Hide" leads out.
        auto& shown = controller->AddState("Shown", std::make_shared<AnimationClip>("Idle", 1.0f, true));
        hidden.AddTransition(showing).AddCondition(AnimatorConditionMode::If, 0, "Show");
        auto& end = showing.AddTransition(shown);
        // With no condition added, the exit time alone decides. It is a fraction of the clip, so 1
        // means the full 0.45 s.
        end.hasExitTime = true;
        end.exitTime = 1;
        shown.AddTransition(hidden).AddCondition(AnimatorConditionMode::If, 0, "Hide");
        for (auto* s : {&hidden, &showing, &shown}) {
            // GetBehaviours returns the recorders in this order, so index 2 is the one for Shown.
            s->AddStateMachineBehaviour<Recorder>(&log);
        }
        object = GameObject::Create("Popup");
        animator = object->AddComponent<Animator>();
        animator->SetController(controller);
    }

    void Frames(int n) { test.Frames(n, 0.1); }

    Testing::TestRuntime test;
    std::vector<std::string> log;
    std::shared_ptr<AnimatorController> controller;
    GameObject* object;
    Animator* animator;
};

TEST_F(AnimatorTest, TriggersAndClipEndsMoveThroughTheGraph) {
    // The second frame shows that staying in a state logs nothing more.
    Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"1 enter Hidden"});
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Hidden"));

    animator->SetTrigger("Show");
    Frames(1); // frame 3
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Showing"));
    Frames(4); // frames 4-7: 0.4 s into the 0.45 s clip
    // Frame 3 enters Showing at time 0, so only the four frames after it count: 0.4 / 0.45 is
    // about 0.889, which puts x near 11.1.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.4f / 0.45f, 1e-4);
    EXPECT_NEAR(object->transform().localPosition().x, 100 * (1 - 0.4f / 0.45f), 1e-3);
    Frames(1); // frame 8: the clip ends
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Shown"));
    EXPECT_EQ(log, (std::vector<std::string>{"1 enter Hidden", "3 exit Hidden", "3 enter Showing",
                                             "8 exit Showing", "8 enter Shown"}));

    // A looping state runs on until its trigger.
    Frames(25);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Shown"));
    // The normalized time counts whole loops instead of wrapping: 25 frames are 2.5 s of a 1 s
    // clip. The 0.05 s by which frame 8 overran the previous clip isn't carried over, or this
    // would be 2.55.
    EXPECT_NEAR(info.normalizedTime, 2.5f, 1e-3);
    EXPECT_TRUE(info.loop);
    animator->SetTrigger("Hide");
    Frames(1);
    EXPECT_EQ(log.back(), "34 enter Hidden");
    // Frames 9 to 33 each give one update; the frame that enters the state and the frame that
    // leaves it give none.
    EXPECT_EQ(animator->GetBehaviours<Recorder>()[2]->updates, 25);
}

TEST_F(AnimatorTest, UnusedTriggersStayUntilReset) {
    Frames(1);
    animator->SetTrigger("Hide"); // no transition from Hidden uses it
    Frames(3);
    animator->SetTrigger("Show");
    // Frame 5 enters Showing, and frames 6 to 10 add 0.5 s, enough to pass the 0.45 s clip. The
    // state changes once more only in the next frame.
    Frames(6); // to Showing, then Shown at the clip's end
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Shown"));
    // "Hide" was still set: Shown leaves at once.
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Hidden"));

    animator->SetTrigger("Show");
    // No frame has run since the trigger was set, so nothing has used it yet. Were it still set,
    // the next frame would enter Showing.
    animator->ResetTrigger("Show");
    Frames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Hidden"));
}

TEST_F(AnimatorTest, SpeedParametersBehavioursAndTimeScale) {
    auto c = std::make_shared<AnimatorController>("Swing");
    c->AddParameter("Attack", AnimatorControllerParameterType::Trigger);
    c->AddParameter("InSpeedMultiplier", AnimatorControllerParameterType::Float);
    auto& idle = c->AddState("Idle");
    auto& in = c->AddState("AttackIn", std::make_shared<AnimationClip>("AttackInn", 0.55f));
    // The clip's rate is the animator's speed times this parameter's value, so the two can be
    // changed independently.
    in.speedParameter = "InSpeedMultiplier";
    in.AddStateMachineBehaviour<SpeedWhileInState>(0.5f);
    idle.AddTransition(in).AddCondition(AnimatorConditionMode::If, 0, "Attack");
    auto& back = in.AddTransition(idle);
    back.hasExitTime = true;
    animator->SetController(c);
    // Idle has no clip, so two states give a list of one.
    EXPECT_EQ(c->animationClips().size(), 1u);
    EXPECT_FLOAT_EQ(c->animationClips()[0]->length, 0.55f);

    // Parameters are set after SetController because they are defined by the controller in use.
    animator->SetFloat("InSpeedMultiplier", 4);
    animator->SetTrigger("Attack");
    // One frame both starts the graph in Idle and follows the trigger out of it.
    Frames(1);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("AttackIn"));
    EXPECT_FLOAT_EQ(animator->speed, 0.5f);
    // 0.1 s x 0.5 x 4 = 0.2 s of clip per frame: three frames for 0.55 s.
    Frames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("AttackIn"));
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    // The behaviour's exit restored the speed it had saved on entry.
    EXPECT_FLOAT_EQ(animator->speed, 1);

    // Each animator has its own behaviour instances.
    auto* other = GameObject::Create("Other")->AddComponent<Animator>();
    other->SetController(c);
    // SpeedWhileInState keeps the saved speed in a field, so an instance shared through the
    // controller would mix up the two animators' speeds.
    EXPECT_NE(other->GetBehaviour<SpeedWhileInState>(), animator->GetBehaviour<SpeedWhileInState>());

    // Game time stops with the time scale; unscaled animators run on.
    Time::SetTimeScale(0);
    animator->SetController(controller);
    other->SetController(controller);
    other->updateMode = Animator::UpdateMode::UnscaledTime;
    animator->SetTrigger("Show");
    other->SetTrigger("Show");
    // The trigger works even at time scale 0, so both animators enter Showing in the first frame.
    // The scaled one then gains no clip time, while the unscaled one needs five more frames for
    // 0.45 s and is in Shown by the sixth.
    Frames(7);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Showing"));
    EXPECT_TRUE(other->GetCurrentAnimatorStateInfo().IsName("Shown"));
}

TEST_F(AnimatorTest, PlayJumpsAndDisablingStartsOver) {
    Frames(1);
    animator->Play("Shown", 0, 0.25f);
    // Play takes effect at once, without waiting for a frame: the log still says frame 1.
    EXPECT_EQ(log.back(), "1 enter Shown");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
    animator->Play("Shown", 0, 0.75f);
    // The three lines are entering Hidden, leaving it and entering Shown; the second Play added
    // none.
    EXPECT_EQ(log.size(), 3u); // same state: only the time moved
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.75f);

    animator->SetTrigger("Hide");
    object->SetActive(false);
    object->SetActive(true);
    Frames(1);
    // Back in the default state with the trigger cleared.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Hidden"));
    Frames(3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Hidden"));
}

} // namespace
