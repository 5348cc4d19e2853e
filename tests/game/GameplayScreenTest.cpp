/*
 * Checks the start of a match on the gameplay screen: loading the arena, reporting it, waiting for
 * the opponent, counting down and starting. MainSceneMatch steps the game and logs page, countdown
 * and start changes with their game times, and the tests compare those logs with the expected
 * order and spacing. Nothing here answers for the other side by itself, so a countdown begins when
 * a test raises the "both on the arena" signal. The last test interrupts that sequence at
 * different moments and checks whether the match is given up.
 */
#include "core/events/payloads/MultiplayerEvents.h"
#include "engine/object/GameObject.h"
#include "gameplay/match/GameplayState.h"
#include "gameplay/match/GameplayStateConnector.h"
#include "tests/game/MatchTesting.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Change = MatchTesting::MainSceneMatch::Change;
using MatchTesting::MainSceneMatch;

// The build index of the scene loaded for arena 0, which StartMatch selects by default; the main
// scene has index 1.
constexpr int MeadowBuildIndex = 2;

// The gameplay screen in the main scene, with the coordinator's part played by the test: it
// notes when this side reports its arena loaded and answers "both on the arena" when asked to.
class GameplayScreenTest : public ::testing::Test {
protected:
    // Registration happens here, after the match member has opened the game, and before any test
    // pushes the gameplay screen, so the first report is caught.
    void SetUp() override {
        Bus::Instance().RegisterForEvent<Events::SendArenaLoadedAsk>(
            UEM::EventCallback::FromLambda([this](const UEM::EventContext&) {
                loadedAt.push_back(Engine::Time::timeAsDouble());
            }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    }
    void BothOnArena() { match.assets.opponentOnArena->RaiseEvent(); }
    // Drops the times, so that the order can be compared exactly while the times are checked
    // separately with a tolerance.
    static std::vector<std::string> Names(const std::vector<Change>& changes) {
        std::vector<std::string> names;
        for (const auto& change : changes) {
            names.push_back(change.what);
        }
        return names;
    }

    using Bus = MatchTesting::Bus;
    MainSceneMatch match;
    std::vector<double> loadedAt;
};

TEST_F(GameplayScreenTest, LoadsTheArenaReportsItCountsDownAndStarts) {
    match.StartMatch();
    match.Frames(3);
    ASSERT_TRUE(MainSceneMatch::ArenaLoaded(MeadowBuildIndex));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->buildIndex(), MeadowBuildIndex);
    // The latest page change is the switch to waiting for the opponent, so its time serves as the
    // moment the load finished.
    double loaded = match.pages.back().at;
    EXPECT_EQ(match.pages.back().what, "WaitingForOpponentPage");
    // The view sits on the arena's gameplay canvas, above its controls.
    Engine::GameObject* view = match.gameplay()->instantiatedTemplate();
    EXPECT_EQ(view->parent()->GetName(), "GameplayCanvas");
    // The last sibling is drawn on top, hence the highest index among the canvas's children.
    EXPECT_EQ(view->GetSiblingIndex(), view->parent()->childCount() - 1);

    // Half a second beyond the report that is due at 1 s, so a second report or a start without
    // the opponent would have a chance to show.
    match.Run(1.5);
    ASSERT_EQ(loadedAt.size(), 1u);
    EXPECT_NEAR(loadedAt[0] - loaded, 1, 0.03) << "reported a second after the load";
    EXPECT_TRUE(match.starts.empty());

    BothOnArena();
    double both = Engine::Time::timeAsDouble();
    // Longer than the four seconds the countdown takes, so the start falls inside this run.
    match.Run(5);
    EXPECT_EQ(Names(match.pages),
              (std::vector<std::string>{"LoadingPage", "WaitingForOpponentPage", "CoundownForStart", "GamePage"}));
    ASSERT_EQ(Names(match.countdown), (std::vector<std::string>{"3", "2", "1", "0"}));
    for (size_t i = 1; i < match.countdown.size(); ++i) {
        // Times are noted once a frame, and a frame is 0.02 s, so a tolerance of 0.03 allows one
        // frame of lateness.
        EXPECT_NEAR(match.countdown[i].at - match.countdown[i - 1].at, 1, 0.03) << match.countdown[i].what;
    }
    ASSERT_EQ(match.starts.size(), 1u);
    // Four numbers of a second each: 3 appears at once, 0 after 3 s, and the start comes at 4 s.
    EXPECT_NEAR(match.starts[0].at - both, 4, 0.03) << "the 0 too is shown for a whole second";
    EXPECT_NEAR(match.pages.back().at, match.starts[0].at, 0.03);
}

// Calls the view's operations directly, outside their usual order, so each page switch must hide
// whatever page the previous one left.
TEST(GameplayConnectorTest, EachPageOperationShowsExactlyOneOfTheFivePages) {
    MainSceneMatch match;
    match.StartMatch();
    match.Frame();
    States::GameplayStateConnector* view = match.gameplay()->connector();
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { view->SetDefault(); }, "BlackPage"},
        {[&] { view->SetArenaLoading(nullptr); }, "LoadingPage"},
        {[&] { view->SetWaitingForOpponent(); }, "WaitingForOpponentPage"},
        {[&] { view->SetCountdown(); }, "CoundownForStart"},
        {[&] { view->SetGame(); }, "GamePage"},
    };
    for (const auto& [operation, page] : cases) {
        operation();
        int shown = 0;
        for (auto* each : {&view->BlackPage, &view->LoadingPage, &view->WaitingForOpponentPage,
                           &view->CoundownForStart, &view->GamePage}) {
            // Reads the page's own flag, so an inactive parent cannot hide a second page that was
            // left switched on.
            shown += each->Get()->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, 1) << page;
        EXPECT_EQ(view->ActivePage()->GetName(), page);
    }
    view->SetCountdownCount(7);
    EXPECT_EQ(view->_CountDownText.Get()->text, "7");
    EXPECT_EQ(view->ActivePage()->GetName(), "GamePage") << "the count leaves the page as it is";
}

// When the connection drops or the opponent leaves, at each phase of the start.
TEST(GameplayAbandonTest, ADropOrAnEarlyLeaveAbandonsTheMatchForTheMenu) {
    using Bus = MatchTesting::Bus;
    // One moment of interruption and its expected outcome; an empty toast means that none may be
    // showing.
    struct Case {
        std::string name;
        // Seconds after the push, and after "both on the arena" (negative: never).
        double after;
        double countdownFor;
        std::function<void()> event;
        bool abandons;
        std::string toast;
    };
    const auto drop = [] { MainSceneMatch::Raise<Events::DisconnectedEvent>(); };
    const auto leaves = [](bool local) {
        // The flag is copied into the returned function, which runs long after this call has
        // ended.
        return [local] { MainSceneMatch::Raise<Events::LeftRoomEvent>(std::make_shared<Events::LeftRoomEvent>(local)); };
    };
    const std::string lost = "YOU ARE DISCONNECTED. PLEASE CHECK YOUR INTERNET CONNECTION";
    const std::string left = "YOUR OPPONENT HAS LEFT THE MATCH";
    const std::vector<Case> cases = {
        {"a drop while loading", 0.02, -1, drop, true, lost},
        {"a drop while waiting", 0.5, -1, drop, true, lost},
        {"the opponent leaving while waiting", 1.5, -1, leaves(false), true, left},
        {"a drop in the countdown", 1.5, 1.5, drop, true, lost},
        {"the opponent leaving in the countdown", 1.5, 1.5, leaves(false), false, ""},
        {"the local player leaving while waiting", 1.5, -1, leaves(true), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each case, so pages, starts and the counters below begin empty.
        MainSceneMatch match;
        int resets = 0;
        int reports = 0;
        Bus::Instance().RegisterForEvent<Events::SendArenaLoadedAsk>(
            UEM::EventCallback::FromLambda([&](const UEM::EventContext&) { ++reports; }), Bus::EventLifeTime::All,
            Bus::ListenerLifeTime::Game);
        match.assets.resetMatch->OnEvent.Add(Engine::Callback<void(const UEM::EventObjectPtr&)>::FromLambda(
            [&](const UEM::EventObjectPtr&) { ++resets; }));
        match.StartMatch();
        match.Run(c.after);
        // The case "a drop in the countdown" runs 1.5 s, raises the signal, then runs 1.5 s more,
        // which lands between the 2 and the 1.
        if (c.countdownFor >= 0) {
            match.assets.opponentOnArena->RaiseEvent();
            match.Run(c.countdownFor);
        }
        c.event();
        match.Frames(3);
        EXPECT_EQ(match.IsCurrent<MainMenu::MenuState>(), c.abandons);
        EXPECT_EQ(match.Toast(), c.toast);
        EXPECT_EQ(resets, c.abandons ? 1 : 0);
        // Long enough for a countdown left running to reach its start and for a pending arena
        // report to go out, so the checks below also prove that an abandoned match does neither
        // later.
        match.Run(6);
        EXPECT_EQ(MainSceneMatch::ArenaLoaded(MeadowBuildIndex), !c.abandons) << "the arena goes with the match";
        // Staying in the match is not enough for a start: the local player leaving while waiting
        // abandons nothing, but no countdown ever ran, so 0 starts are expected.
        EXPECT_EQ(match.starts.size(), c.abandons ? 0u : (c.countdownFor >= 0 ? 1u : 0u));
        // The report is due a second after the load. Drops at 0.02 s and 0.5 s come before it and
        // leave 0 reports, while events at 1.5 s come after it and leave 1.
        EXPECT_EQ(reports, c.after < 1 ? 0 : 1) << "no arena report once abandoned";
        if (c.abandons) {
            EXPECT_EQ(Engine::SceneManager::GetActiveScene()->buildIndex(), 1) << "the main scene stays";
        }
    }
}

} // namespace
