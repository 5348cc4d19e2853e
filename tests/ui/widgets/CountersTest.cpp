/*
 * Drives the animated number label and the score-dependent font size through their public calls
 * and reads back label text, scale, font size and recorded sounds. The counter tests share a
 * fixture with a label and a counter on one canvas object, and step real time in 0.01 s frames.
 * The size test needs no frames, since each call sets the font size at once.
 */
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ui/widgets/WidgetsScene.h"
#include "ui/widgets/AnimatedTextCounter.h"
#include "ui/widgets/SizeScoreEffector.h"

#include <string>
#include <vector>

namespace {

using Common::GameUI::AnimatedTextCounter;
using Common::GameUI::SizeScoreEffector;

class AnimatedTextCounterTest : public WidgetsTesting::WidgetsTest {
protected:
    // The counter is never handed the label; it finds the Text on its own object, which is why
    // both go on "Coins".
    AnimatedTextCounterTest() {
        Engine::GameObject* object = Engine::CreateUIObject("Coins", canvas);
        label = object->AddComponent<Engine::Text>();
        counter = object->AddComponent<AnimatedTextCounter>();
    }
    Engine::Vector3 scale() const { return counter->transform().localScale(); }

    Engine::Text* label = nullptr;
    AnimatedTextCounter* counter = nullptr;
};

TEST_F(AnimatedTextCounterTest, CountsUpInHalvingBumpsOfRealTimeAlsoWhilePaused) {
    EXPECT_EQ(label->text, "0");
    Engine::Time::SetTimeScale(0);
    counter->AnimateTo(100, false);
    std::vector<std::string> shown{label->text};
    std::vector<float> gaps;
    float last = Engine::Time::realtimeSinceStartup();
    // Each step adds half of what is left, rounded down but at least 1: 75 + 25/2 = 87, 87 + 13/2
    // = 93, and finally 99 + 1 = 100. The cap of 20 bumps is well above the eight expected.
    while (counter->current() != 100 && gaps.size() < 20) {
        test.Frame(0.01);
        if (label->text != shown.back()) {
            shown.push_back(label->text);
            gaps.push_back(Engine::Time::realtimeSinceStartup() - last);
            last = Engine::Time::realtimeSinceStartup();
            EXPECT_GT(scale().x, 1);
        }
    }
    Engine::Time::SetTimeScale(1);
    EXPECT_EQ(shown, (std::vector<std::string>{"50", "75", "87", "93", "96", "98", "99", "100"}));
    for (float gap : gaps) {
        // The first frame after 0.15 s (0.15 itself when the clock's rounding lands just past it).
        EXPECT_GE(gap, 0.15f - 1e-4f);
        EXPECT_LE(gap, 0.16f + 1e-4f);
    }
    EXPECT_EQ(sounds->played, std::vector<std::string>(8, "interface coin_bump"));
    test.Frame(0.01);
    EXPECT_EQ(scale(), Engine::Vector3(1, 1, 1));
}

TEST_F(AnimatedTextCounterTest, ANumberNotAboveTheShownOneIsShownAtOnceWithoutABump) {
    counter->AnimateTo(40, true);
    EXPECT_EQ(label->text, "40");
    counter->AnimateTo(25, false);
    EXPECT_EQ(label->text, "25");
    // 0.2 s is longer than the 0.15 s between bumps, so a bump wrongly started by either call
    // would show up here.
    test.Frames(20, 0.01);
    EXPECT_EQ(scale(), Engine::Vector3(1, 1, 1));
    EXPECT_TRUE(sounds->played.empty());

    counter->playCoinBumpSound = false;
    // Halving takes two steps, 11 and then 12. Both fit into 0.2 s because the first need not wait
    // a full 0.15 s.
    counter->Animate(10, 12); // from 10 at the next bump
    test.Frames(20, 0.01);
    EXPECT_EQ(label->text, "12");
    EXPECT_TRUE(sounds->played.empty());
}

TEST(SizeScoreEffectorTest, TheSizeIsThatOfTheLastThresholdTheScoreExceeds) {
    Testing::TestRuntime test;
    Engine::GameObject* object = Engine::CreateUIObject("Score");
    auto* effector = object->AddComponent<SizeScoreEffector>();
    effector->ScoreText = object->AddComponent<Engine::Text>();
    effector->Score2Size = {{0, 40}, {100, 50}, {500, 60}};
    // The comparison is strict: 100 still gives 40 and 101 gives 50. A score below the first
    // threshold, such as -5, falls back to the first size.
    for (auto [score, size] : std::vector<std::pair<float, int>>{
             {-5, 40}, {0, 40}, {100, 40}, {101, 50}, {500, 50}, {500.5f, 60}, {1000, 60}}) {
        effector->TextChanged(score);
        EXPECT_EQ(effector->ScoreText->fontSize, size) << score;
    }
    effector->Score2Size.clear();
    effector->TextChanged(700);
    EXPECT_EQ(effector->ScoreText->fontSize, 60); // no table leaves the size alone
}

} // namespace
