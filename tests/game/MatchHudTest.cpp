/*
 * Plays a match past its countdown and reads the HUD as a player would see it: texts, active
 * objects and the messages on display. The tests write scores straight into the shared match
 * assets and step the game, so what they check is how the HUD follows those values. Objects are
 * found by name below the HUD root, which SetUp locates from the time display. Times in the checks
 * add up from the start of the match, so changing one run length shifts the later expectations.
 */
#include "core/events/values/FloatValue.h"
#include "core/events/values/ReferenceValue.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "gameplay/match/hud/GameplayMessagesDisplay.h"
#include "gameplay/match/hud/TimeDisplay.h"
#include "tests/game/MatchTesting.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using MatchTesting::MainSceneMatch;
using Strings = std::vector<std::string>;

// A match in the main scene past its countdown, the HUD found on the arena's gameplay canvas.
class MatchHudTest : public ::testing::Test {
protected:
    // Two seconds let the arena load and be reported. The countdown then takes 4 s, so the run of
    // 4.1 s leaves the match a tenth of a second old when a test begins.
    void SetUp() override {
        match.StartMatch();
        match.Run(2);
        match.assets.opponentOnArena->RaiseEvent();
        match.Run(4.1);
        ASSERT_EQ(match.starts.size(), 1u);
        auto* time = Engine::FindObjectOfType<Gameplay::TimeDisplay>();
        ASSERT_TRUE(time);
        // The time display sits two levels below the HUD's root; the name check catches a changed
        // hierarchy before a test searches the wrong subtree.
        hud = time->gameObject()->parent()->parent();
        ASSERT_EQ(hud->GetName(), "Hud");
    }

    // The first object of that name below `root`, depth first, active or not.
    static Engine::GameObject* Named(Engine::GameObject* root, const std::string& name) {
        for (int i = 0; i < root->childCount(); ++i) {
            Engine::GameObject* child = root->GetChild(i);
            if (child->GetName() == name) {
                return child;
            }
            // A child's whole subtree is searched before its next sibling, so with duplicate names
            // the earlier branch wins.
            if (Engine::GameObject* below = Named(child, name)) {
                return below;
            }
        }
        return nullptr;
    }
    // A missing object gives a text such as "(no Score)", so the comparison fails with the name in
    // its message.
    std::string Text(const char* object) const {
        Engine::GameObject* found = Named(hud, object);
        return found ? found->GetComponent<Engine::Text>()->text : "(no " + std::string(object) + ")";
    }
    // Takes the parents into account: an object that is switched on below a hidden parent counts
    // as not shown.
    bool Shown(const char* object) const { return Named(hud, object)->activeInHierarchy(); }
    // The messages on show, by context.
    Strings Messages() const {
        Strings shown;
        Engine::GameObject* display = hud->GetComponentInChildren<Gameplay::GameplayMessagesDisplay>()->gameObject();
        for (int i = 0; i < display->childCount(); ++i) {
            shown.push_back(display->GetChild(i)->GetName());
        }
        return shown;
    }

    MainSceneMatch match;
    // Belongs to the scene; the fixture merely points at it.
    Engine::GameObject* hud = nullptr;
};

TEST_F(MatchHudTest, ShowsTheTimeBothScoresTheLeadAndTheCombosOfTheMatch) {
    // 119.9 s are left, and the display drops the fraction.
    EXPECT_EQ(Text("Time"), "01:59") << "a tenth of a second into the match";
    EXPECT_EQ(Text("Score"), "0");
    EXPECT_EQ(Text("OpponentScore"), "0");
    EXPECT_FALSE(Shown("Winning"));
    EXPECT_FALSE(Shown("Losing"));
    EXPECT_EQ(Text("Nickname"), Common::Managers::Manager::Get<PlayerInfoManager>()->PlayerNickname());
    // The gem pictures fly to the score and start between two points of the HUD.
    EXPECT_EQ(match.assets.pickupTarget->As<Engine::Component>()->gameObject()->GetName(), "Score");
    EXPECT_TRUE(match.assets.pickupStartPointLeft->As<Engine::Component>());
    EXPECT_TRUE(match.assets.pickupStartPointRight->As<Engine::Component>());

    match.assets.opponentScore->SetValue(72.45f);
    match.Frame();
    EXPECT_EQ(Text("OpponentScore"), "72") << "a whole number, as the player's own score";
    match.assets.opponentScore->SetValue(50);
    match.Frame();
    EXPECT_EQ(Text("OpponentScore"), "50");
    EXPECT_TRUE(Shown("Losing"));
    EXPECT_FALSE(Shown("Winning"));

    // A burst of 120 points: a "nice" combo 5 s after the last gain, then the score counts up.
    match.assets.playerScore->SetValue(70);
    match.Run(1);
    match.assets.playerScore->SetValue(120);
    // Checked without a frame in between: the lead changes as soon as the value is set.
    EXPECT_TRUE(Shown("Winning"));
    EXPECT_FALSE(Shown("Losing"));
    // The gain to 120 came a second after the one to 70 and reopened the 5 s wait. At 4.9 s the
    // combo is still open; the 0.2 s that follow take it to 5.1 s and close it.
    match.Run(4.9);
    EXPECT_EQ(Text("Score"), "0") << "the combo is still open";
    EXPECT_TRUE(Messages().empty());
    match.Run(0.2);
    EXPECT_EQ(Messages(), Strings{"combo.0"});
    match.Run(1);
    // The count has been running for about a second here, so the text must lie strictly between
    // the old and the new score.
    const int halfway = std::stoi(Text("Score"));
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 120);
    match.Run(1.2);
    EXPECT_EQ(Text("Score"), "120");
    // The runs and frames since the start add up to about 8.4 s, which leaves 111.6 s, shown as
    // 111.
    EXPECT_EQ(Text("Time"), "01:51");
}

TEST_F(MatchHudTest, TheTimeHurriesOnceFromThirtySecondsOn) {
    auto* pulse = Named(hud, "Time")->GetComponent<Engine::Animator>();
    bool early = false;
    while (match.assets.gameTimer->Value() > 30) {
        // Evaluated before each step, while more than 30 s are left, and kept once true, so even a
        // brief early message or pulse is caught.
        early = early || !Messages().empty() || pulse->GetCurrentAnimatorStateInfo().name != "Still";
        match.Frame(0.1);
    }
    EXPECT_FALSE(early) << "nothing before 30 s are left";
    EXPECT_EQ(Messages(), Strings{"hurry"});
    // The message is there at once, while the animator is given two frames to move from "Still" to
    // "Pulse".
    match.Frames(2, 0.1);
    EXPECT_EQ(pulse->GetCurrentAnimatorStateInfo().name, "Pulse");
    match.Run(3);
    EXPECT_TRUE(Messages().empty()) << "shown for a second, hidden for a second, then gone, and only once";
}

} // namespace
