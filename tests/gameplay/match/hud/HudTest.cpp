/*
 * Drives the match HUD through a simulated runtime: score and time values are changed, or events
 * raised, and the visible result is read back as text, colour, active flags and animator states.
 * One fixture loads the managers and a message display whose prefabs are built in code. A second
 * fixture builds on it with a combo display wired to the same message display, so a closed combo
 * can be seen as a message. Displays that need wiring are created on inactive objects and switched
 * on afterwards. Simulated time moves through Run and Frame, which decides when messages, fades
 * and combos end.
 */
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/audio/AudioManager.h"
#include "gameplay/content/Gem.h"
#include "gameplay/match/hud/ComboScoreDisplay.h"
#include "gameplay/match/hud/DiffScoreDisplay.h"
#include "gameplay/match/hud/GameplayMessagesDisplay.h"
#include "gameplay/match/hud/HitMarker.h"
#include "gameplay/match/hud/TimeDisplay.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/gameplay/audio/AudioTesting.h"
#include "tests/support/TestRuntime.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Gameplay;
using Engine::GameObject;
using Bus = UEM::UniversalEventsMagistral;

namespace {

// The animation of a message: idle, shown on "Show", hidden on "Hide".
std::shared_ptr<Engine::AnimatorController> MessageAnimation() {
    // Message prefabs and the time display's animator share this controller. "Pulse" drives no
    // transition; the time test reads the parameter back directly. The states are told apart by
    // name alone, and "Hidden" has no way out.
    auto controller = std::make_shared<Engine::AnimatorController>("message");
    controller->AddParameter("Show", Engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Hide", Engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Pulse", Engine::AnimatorControllerParameterType::Bool);
    auto& idle = controller->AddState("Idle");
    auto& shown = controller->AddState("Shown");
    auto& hidden = controller->AddState("Hidden");
    idle.AddTransition(shown).AddCondition(Engine::AnimatorConditionMode::If, 0, "Show");
    shown.AddTransition(hidden).AddCondition(Engine::AnimatorConditionMode::If, 0, "Hide");
    return controller;
}

// Shared set-up for the HUD tests. The runtime is a member, so it exists before SetUp creates
// objects in it, and it is destroyed after the test body and TearDown have run.
class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The audio manager gets a "hurryUp" group before a test can ask for that sound. The
        // recorder installed below lists the started voices, which the time test counts.
        CoreTesting::LoadManagers([](GameObject* container) {
            auto* audio = CoreTesting::AddManager<AudioManager>(container);
            AudioTesting::AddGroup(*audio, false, {{"hurryUp", AudioTesting::Clip(1, "hurryUp")}});
        });
        recorder = AudioTesting::InstallRecorder();
        messages = GameObject::CreateWith<GameplayMessagesDisplay>("Messages")->GetComponent<GameplayMessagesDisplay>();
        // "combo.0" to "combo.2" pair up with the three combo sizes of the derived fixture. Adding
        // a size there needs another context here, and "combo.9" has to stay absent for the error
        // check in the first test. The inner lambda copies the context pointer, which stays valid
        // after the loop because it points at a string literal.
        for (const char* context : {"hurry", "combo.0", "combo.1", "combo.2"}) {
            messages->contextToMessages.push_back(
                {context, std::make_shared<Engine::Prefab>(context, [context](GameObject* parent) {
                     GameObject* message = GameObject::CreateWith<Engine::Animator>(context, parent);
                     message->GetComponent<Engine::Animator>()->SetController(MessageAnimation());
                     return message;
                 })});
        }
    }

    // A component on an object that is switched on once the test has set the component up.
    template <class T> static T* Dormant(const char* name) {
        // Deactivation has to come before AddComponent; otherwise the component would go live
        // while its fields are still unset.
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    // The states of the messages on show, in order.
    std::vector<std::string> Messages() const {
        // An entry is the object's name and its animator state, such as "hurry Shown". A hidden
        // message is still listed as long as its object remains a child, so an empty result means
        // the objects are gone, not merely hidden.
        std::vector<std::string> states;
        GameObject& display = *messages->gameObject();
        for (int i = 0; i < display.childCount(); ++i) {
            GameObject* message = display.GetChild(i);
            states.push_back(message->GetName() + " " +
                             message->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().name);
        }
        return states;
    }

    Testing::TestRuntime test;
    AudioTesting::ClipRecorder* recorder = nullptr;
    GameplayMessagesDisplay* messages = nullptr;
};

// Both messages ask for 1 s, started 0.5 s apart. At about 1.1 s the first has passed its time and
// is hidden while the second is 0.6 s old. At about 2.1 s the first has been removed and the
// second, 1.6 s old, is hidden but still present; half a second later that one is gone too.
TEST_F(HudTest, AMessageShowsHidesAndGoesAfterItsTimeAndMessagesOverlap) {
    messages->ShowMessage("hurry", 1);
    test.Run(0.5);
    messages->ShowMessage("combo.0", 1);
    test.Frame();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"hurry Shown", "combo.0 Shown"}));
    test.Run(0.6);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"hurry Hidden", "combo.0 Shown"}));
    test.Run(1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"combo.0 Hidden"}));
    test.Run(0.5);
    EXPECT_TRUE(Messages().empty());

    // An unknown context must log an error and leave the display without a new child.
    Testing::LogCapture log;
    messages->ShowMessage("combo.9", 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No gameplay message for \"combo.9\""));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(HudTest, TheHurryUpWarningFiresOnceWhenTheTimeReaches30Seconds) {
    struct Case {
        std::vector<float> times;
        int firesAt; // index into times, -1 for never
    };
    // The threshold includes 30 itself: 30 fires at index 1 of its row, whereas 30.01 does not.
    // The first row jumps from 30.2 to 29.9, so the value need never equal 30, and a lone 0 fires
    // on the first change.
    for (const Case& c : {Case{{120, 30.2f, 29.9f, 29, 10}, 2}, Case{{31, 30, 29}, 1}, Case{{60, 30.01f}, -1},
                          Case{{0}, 0}}) {
        auto time = std::make_shared<FloatValue>(120, "GameTimer");
        auto* display = Dormant<TimeDisplay>("Time");
        GameObject* object = display->gameObject();
        auto* animator = object->AddComponent<Engine::Animator>();
        animator->SetController(MessageAnimation());
        display->Time = time;
        display->timeAnimator = animator;
        display->gameplayMessagesDisplay = messages;
        object->SetActive(true);
        // The recorder lives across all the cases, so the sounds of one case are counted as a
        // difference.
        size_t soundsBefore = recorder->voices.size();

        int firedAt = -1;
        for (size_t i = 0; i < c.times.size(); ++i) {
            time->SetValue(c.times[i]);
            // Just the first index at which the flag is seen is kept. SetValue notifies the
            // display at once, so no frame is needed between the change and this check.
            if (firedAt < 0 && display->triggered) {
                firedAt = int(i);
            }
        }
        EXPECT_EQ(firedAt, c.firesAt);
        EXPECT_EQ(recorder->voices.size() - soundsBefore, c.firesAt < 0 ? 0u : 1u);
        EXPECT_EQ(animator->GetBool("Pulse"), c.firesAt >= 0);
        EXPECT_EQ(int(Messages().size()), c.firesAt < 0 ? 0 : 1);

        // Switched off and on again, it is armed once more.
        object->SetActive(false);
        // The time drops to 5 while the display is off. Switching it on does not evaluate that
        // stored value, so the flag and the pulse stay clear until the next change, to 4.
        time->SetValue(5);
        object->SetActive(true);
        EXPECT_FALSE(display->triggered);
        EXPECT_FALSE(animator->GetBool("Pulse"));
        time->SetValue(4);
        EXPECT_TRUE(display->triggered);
        // The message display outlives the case. Unless its messages run out here, the next case
        // would count them in its own Messages() check.
        Engine::Destroy(object);
        test.Run(2.5); // the messages go
    }
}

TEST_F(HudTest, TheLeadIndicatorShowsWhoLeadsAndNothingOnEqualScores) {
    auto score = std::make_shared<FloatValue>(0, "PlayerScore");
    auto enemyScore = std::make_shared<FloatValue>(0, "OpponentScore");
    auto* display = Dormant<DiffScoreDisplay>("Lead");
    GameObject* winning = GameObject::Create("Winning");
    GameObject* losing = GameObject::Create("Losing");
    display->Score = score;
    display->EnemyScore = enemyScore;
    display->winningObjects = {winning};
    display->loosingObjects = {losing};
    display->gameObject()->SetActive(true);

    // Both objects start active, and enabling the display leaves them so. A change to a score is
    // what first sorts them out.
    EXPECT_TRUE(winning->activeSelf() && losing->activeSelf()) << "nothing is evaluated before a change";
    struct Case {
        float player, opponent;
        bool winningShown, losingShown;
    };
    // 12 against 20 gives -8 and shows the losing side, 20 against 20 hides both, and 20.5 against
    // 20 shows that half a point is already a lead.
    for (const Case& c : {Case{12, 3, true, false}, Case{12, 20, false, true}, Case{20, 20, false, false},
                          Case{20.5f, 20, true, false}}) {
        // The two scores change one after the other, so the display passes through an intermediate
        // difference. The checks wait until both are set.
        score->SetValue(c.player);
        enemyScore->SetValue(c.opponent);
        EXPECT_EQ(display->diff, c.player - c.opponent);
        EXPECT_EQ(winning->activeSelf(), c.winningShown);
        EXPECT_EQ(losing->activeSelf(), c.losingShown);
    }
}

// Three hits in a row with no frame between them add up to about 3 s, so a hit is worth one
// second. They must extend the running fade instead of starting further ones.
TEST_F(HudTest, HitsAddTimeToOneFadeThatEndsInTheLastHalfSecond) {
    GameObject* object = Engine::CreateUIObject("Marker");
    auto* image = object->AddComponent<Engine::Image>();
    auto* marker = object->AddComponent<HitMarker>();
    marker->markerImg = image;
    test.Frame();
    EXPECT_EQ(image->color.a, 0);

    for (int hit = 0; hit < 3; ++hit) {
        Bus::Instance().RaiseEvent<Events::CrystalHitEvent>(
            std::make_shared<Events::CrystalHitEvent>(nullptr, nullptr, 10.0f), nullptr, Bus::EventLifeTime::OneTime);
    }
    // The handle is kept so that later frames can be compared with it; a restarted fade would have
    // a different one.
    const Engine::RoutineHandle fade = marker->routine;
    EXPECT_TRUE(fade);
    const float start = marker->timeLeft; // 3 s, less the frame the fade began in
    EXPECT_NEAR(start, 3, 0.02);
    // Twenty frames of 0.2 s cover 4 s, past the end of the fade. Taking the start as 3, frame 12
    // leaves 0.6 s and full alpha, frame 13 leaves 0.4 s and alpha 0.8, frame 14 leaves 0.2 s and
    // alpha 0.4, and frame 15 reaches zero.
    for (int frame = 1; frame <= 20; ++frame) {
        test.Frame(0.2);
        const float left = start - 0.2f * frame;
        // White up to 0.5 s left, then fading out, then clear.
        const float alpha = left > 0.5f ? 1 : std::max(0.0f, 2 * left);
        EXPECT_NEAR(image->color.a, alpha, 1e-4) << "frame " << frame;
        if (marker->routine) {
            EXPECT_EQ(marker->routine, fade) << "one fade";
        }
    }
    EXPECT_FALSE(marker->routine);
    EXPECT_EQ(image->color.a, 0);
}

// Adds a combo display to the HUD fixture. The base SetUp has to run first, because the display is
// given the message display created there.
class ComboScoreTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        combo = Dormant<ComboScoreDisplay>("Score");
        combo->Score = score;
        combo->GemUIScored = pickupArrived;
        combo->ScoreText = Engine::CreateUIObject("ScoreText")->AddComponent<Engine::Text>();
        combo->TemporaryCounterText = Engine::CreateUIObject("Counter")->AddComponent<Engine::Text>();
        combo->gameplayMessagesDisplay = messages;
        combo->comboSizes = {10, 20, 40};
        combo->gameObject()->SetActive(true);
        test.Frame(); // the first frame closes an empty combo
    }
    // Collects a gem worth `points`: the score rises at once, the picture arrives later.
    void Collect(float points) {
        // The score must rise before the arrival event is raised, as it does for a real pickup.
        // Both happen within this call, with no frame between them.
        score->SetValue(score->Value() + points);
        auto gem = std::make_shared<Gem>();
        gem->ScoreValue = points;
        pickupArrived->RaiseEvent(std::make_shared<Events::GemCollectedEvent>(gem));
    }
    std::string Shown() const { return combo->ScoreText->text; }

    std::shared_ptr<FloatValue> score = std::make_shared<FloatValue>(0, "PlayerScore");
    std::shared_ptr<EventPropagator> pickupArrived = std::make_shared<EventPropagator>("GemUIScored");
    ComboScoreDisplay* combo = nullptr;
};

TEST_F(ComboScoreTest, ACombosMessageFollowsItsSize) {
    struct Case {
        float combo;
        int index;
    };
    // A size has to be exceeded, not just reached: 10 gives no combo and 40 is still index 1.
    // Anything above the last size stays at the last index, as 900 shows.
    for (const Case& c : {Case{0, -1}, Case{10, -1}, Case{10.5f, 0}, Case{25, 1}, Case{40, 1}, Case{41, 2},
                          Case{900, 2}}) {
        EXPECT_EQ(combo->FindComboIndex(c.combo), c.index) << c.combo;
    }

    // The two gains fall in one combo because no time passes between them. Once the wait is over,
    // 25 lies above 20 but not above 40, which picks index 1.
    Collect(15);
    Collect(10);
    EXPECT_EQ(combo->TemporaryCounterText->text, "+25");
    test.Run(5.1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"combo.1 Shown"}) << "a combo of 25 is combo 1";
}

// A gain of 100 moves by 100 / 20 = 5 a step. For 7 a twentieth is 0.35, so the minimum of 1
// applies and seven steps suffice. For 30 the step is 1.5, and halves are shown rounded to the
// even number: 108.5 reads "108", 110 follows, then 111.5 reads "112".
TEST_F(ComboScoreTest, TheMainScoreCountsUpInTwentiethsOfTheComboAtLeastOneAtATime) {
    struct Case {
        float before, gain;
        std::vector<std::string> steps;
    };
    for (const Case& c : {
             Case{0, 100, {"5", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55", "60", "65", "70",
                           "75", "80", "85", "90", "95", "100"}},
             Case{100, 7, {"101", "102", "103", "104", "105", "106", "107"}},
             Case{107, 30, {"108", "110", "112", "113", "114", "116", "118", "119", "120", "122", "124", "125",
                            "126", "128", "130", "131", "132", "134", "136", "137"}},
         }) {
        SCOPED_TRACE(c.gain);
        // The rows build on one another: 0 + 100, 100 + 7, 107 + 30. A new row has to start from
        // the total of the one before it.
        ASSERT_EQ(score->Value(), c.before);
        Collect(c.gain);
        test.Run(4.9);
        EXPECT_EQ(Shown(), std::to_string(int(c.before))) << "still open";
        std::vector<std::string> steps;
        for (int frame = 0; frame < 80 && steps.size() < c.steps.size(); ++frame) {
            test.Frame(0.05);
            // Frames that still show the old score, or repeat the last text, are skipped, so the
            // list holds distinct readings however many frames a step takes.
            if (Shown() != std::to_string(int(c.before)) && (steps.empty() || steps.back() != Shown())) {
                steps.push_back(Shown());
            }
        }
        EXPECT_EQ(steps, c.steps);
        // The loop above stops as soon as enough steps are collected; this extra second shows that
        // the count rests at the total and does not overshoot.
        test.Run(1);
        EXPECT_EQ(Shown(), std::to_string(int(c.before + c.gain)));
    }
}

// The three gains span 8 s, longer than the wait of about 5 s, so the wait must restart with a new
// gain. The total of 12 exceeds 10 and earns the first message, and the gain after the pause
// starts again from 4, not 16.
TEST_F(ComboScoreTest, GainsWithinTheWaitTimeKeepOneComboOpen) {
    Collect(4);
    test.Run(4);
    Collect(4);
    test.Run(4);
    Collect(4);
    EXPECT_EQ(combo->ValueChange, 12) << "4 s apart: one combo";
    test.Run(6);
    EXPECT_EQ(combo->ValueChange, 0) << "a 6 s pause closes it";
    EXPECT_EQ(Messages(), std::vector<std::string>{"combo.0 Shown"});
    Collect(4);
    EXPECT_EQ(combo->ValueChange, 4);
}

} // namespace
