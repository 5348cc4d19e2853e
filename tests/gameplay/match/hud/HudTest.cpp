#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/values/FloatValue.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/audio/AudioManager.h"
#include "gameplay/match/hud/DiffScoreDisplay.h"
#include "gameplay/match/hud/GameplayMessagesDisplay.h"
#include "gameplay/match/hud/HitMarker.h"
#include "gameplay/match/hud/TimeDisplay.h"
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

class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioTesting::BuildManagers([](GameObject* container) {
            auto* audio = AudioTesting::AddManager<AudioManager>(container);
            AudioTesting::AddGroup(*audio, false, {{"hurryUp", AudioTesting::Clip(1, "hurryUp")}});
        });
        recorder = AudioTesting::InstallRecorder();
        messages = GameObject::CreateWith<GameplayMessagesDisplay>("Messages")->GetComponent<GameplayMessagesDisplay>();
        for (const char* context : {"hurry", "combo.0"}) {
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
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    // The states of the messages on show, in order.
    std::vector<std::string> Messages() const {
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
        size_t soundsBefore = recorder->voices.size();

        int firedAt = -1;
        for (size_t i = 0; i < c.times.size(); ++i) {
            time->SetValue(c.times[i]);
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
        time->SetValue(5);
        object->SetActive(true);
        EXPECT_FALSE(display->triggered);
        EXPECT_FALSE(animator->GetBool("Pulse"));
        time->SetValue(4);
        EXPECT_TRUE(display->triggered);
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

    EXPECT_TRUE(winning->activeSelf() && losing->activeSelf()) << "nothing is evaluated before a change";
    struct Case {
        float player, opponent;
        bool winningShown, losingShown;
    };
    for (const Case& c : {Case{12, 3, true, false}, Case{12, 20, false, true}, Case{20, 20, false, false},
                          Case{20.5f, 20, true, false}}) {
        score->SetValue(c.player);
        enemyScore->SetValue(c.opponent);
        EXPECT_EQ(display->diff, c.player - c.opponent);
        EXPECT_EQ(winning->activeSelf(), c.winningShown);
        EXPECT_EQ(losing->activeSelf(), c.losingShown);
    }
}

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
    const Engine::RoutineHandle fade = marker->routine;
    EXPECT_TRUE(fade);
    const float start = marker->timeLeft; // 3 s, less the frame the fade began in
    EXPECT_NEAR(start, 3, 0.02);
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

} // namespace
