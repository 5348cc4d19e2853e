#include "tests/gameplay/match/SummaryTesting.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using Engine::LogLevel;
using Rows = std::vector<SummaryData>;
using Strings = std::vector<std::string>;
using SummaryTesting::Bus;
using SummaryTesting::SummaryScene;

std::shared_ptr<const Rows> Shared(Rows rows) {
    return std::make_shared<const Rows>(std::move(rows));
}

// At its start the screen shows this player's rows and sends them; back on top it refreshes its own
// panel without doubling the tiles and sends them again.
TEST(SummaryStateTest, ThisPlayersRowsAreShownAndSentAgainWhenTheScreenIsBackOnTop) {
    Testing::TestRuntime test;
    SummaryScene scene(test);
    SummaryScene::Collect(scene.chip, scene.red, 2);
    SummaryScene::Collect(scene.chip, scene.blue, 5);
    SummaryScene::Collect(scene.chip, scene.red, 3);
    scene.Start();
    const Strings tiles = {"ChipRed x2", "ChipBlue x1"};
    EXPECT_EQ(SummaryScene::Tiles(scene.view().EarnedCollectionParent), tiles);
    auto sent = scene.Raised<Events::SendCollectionAsk>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(*sent[0]->Data, (Rows{{0, 2, 5}, {2, 1, 5}}));
    EXPECT_TRUE(scene.view().WaitForOpponentDataPanel.Get()->activeSelf());

    scene.machine->PushState<States::DummyState>();
    scene.test.Frame(0.02);
    scene.machine->PopState();
    scene.test.Frame(0.02);
    EXPECT_EQ(SummaryScene::Tiles(scene.view().EarnedCollectionParent), tiles);
    EXPECT_EQ(scene.Raised<Events::SendCollectionAsk>().size(), 2u);
}

// When the result is decided and what it is: 2 s after the opponent's answer (its rows, or the news
// that it left), 7.9 s after the start without one. The game-ended event is raised once however
// many answers arrive, one info line gives both scores and the result, a tie shows no badge and the
// lose glow, and the ad after a loss is tried only when the opponent answered.
TEST(SummaryStateTest, TheResultIsDecidedOnceWithItsLogLineBadgesGlowAndAd) {
    enum class Answer { Rows, Left, None };
    struct Case {
        float player;
        float opponent;
        Answer answer;
        double decidedAfter;
        bool won;
        bool tie;
        bool adTried;
        std::string line;
    };
    const std::vector<Case> cases = {
        {30, 12.5f, Answer::Rows, 3, true, false, false, "Match decided: 30 to 12.5, won"},
        {10, 40, Answer::Rows, 3, false, false, true, "Match decided: 10 to 40, lost"},
        {20, 20, Answer::Left, 3, false, true, true, "Match decided: 20 to 20, tie"},
        {5, 7, Answer::None, 7.9, false, false, false, "Match decided: 5 to 7, lost"},
    };
    for (const auto& c : cases) {
        Testing::TestRuntime test;
        SummaryScene scene(test);
        scene.playerPoints->SetValue(c.player);
        scene.opponentPoints->SetValue(c.opponent);
        Testing::LogCapture log;
        scene.Start();
        const double started = Engine::Time::timeAsDouble();
        scene.Run(1);
        if (c.answer != Answer::None) {
            scene.summary->ShowOpponentCollection(c.answer == Answer::Rows ? Shared({{1, 2, 12.5f}})
                                                                           : Shared({}));
        }
        scene.Run(1.9);
        EXPECT_TRUE(scene.Raised<Events::GameEndedEvent>().empty()) << c.line;
        scene.Run(7);
        EXPECT_EQ(scene.summary->shownAds, c.adTried) << c.line;
        // A late second answer shows the result again but raises nothing more.
        scene.summary->ShowOpponentCollection(Shared({{1, 3, 20}}));
        scene.Run(2.5);

        const auto ended = scene.Raised<Events::GameEndedEvent>();
        ASSERT_EQ(ended.size(), 1u) << c.line;
        EXPECT_EQ(ended[0]->won, c.won);
        EXPECT_EQ(ended[0]->tie, c.tie);
        EXPECT_EQ(ended[0]->arenaPlayedIndex, 2);
        EXPECT_NEAR(scene.FirstRaise("GameEndedEvent") - started, c.decidedAfter, 0.03) << c.line;
        std::vector<std::string> decided;
        for (const auto& line : log.Texts(LogLevel::Info)) {
            if (line.rfind("Match decided", 0) == 0) {
                decided.push_back(line);
            }
        }
        EXPECT_EQ(decided, Strings{c.line});
        SummaryStateConnector& view = scene.view();
        EXPECT_FALSE(view.WaitForOpponentDataPanel.Get()->activeSelf());
        EXPECT_EQ(view.PlayerWinner.Get()->activeSelf(), c.won);
        EXPECT_EQ(view.OpponentWinner.Get()->activeSelf(), !c.won && !c.tie);
        EXPECT_EQ(view.BackgroundGlow.Get()->color, c.won ? scene.winGlow->color() : scene.loseGlow->color());
    }
}

// Rows that come before the screen starts are kept and shown at its start, the result following 2 s
// later; malformed rows are refused with a warning and the panel shows the valid ones.
TEST(SummaryStateTest, EarlyRowsAreShownAtTheStartAndMalformedOnesRefused) {
    Testing::TestRuntime test;
    SummaryScene scene(test);
    Testing::LogCapture log;
    scene.summary->ShowOpponentCollection(Shared({{7, 1, 1}, {2, 4, 10}, {1, -2, 3}}));
    EXPECT_TRUE(scene.summary->settedOpponent);
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 2u);
    scene.Start();
    EXPECT_EQ(SummaryScene::Tiles(scene.view().EarnedCollectionOpponent), Strings{"ChipBlue x4"});
    const double started = Engine::Time::timeAsDouble();
    scene.Run(2.5);
    EXPECT_NEAR(scene.FirstRaise("GameEndedEvent") - started, 2, 0.03);

    // A summary of rows that are all malformed still counts as the opponent's answer.
    scene.machine->PopState();
    scene.test.Frame(0.02);
    scene.summary->ShowOpponentCollection(Shared({{-1, 1, 1}}));
    EXPECT_FALSE(scene.summary->SummaryDatas);
    EXPECT_TRUE(scene.summary->settedOpponent);
}

// Finishing the screen (the coordinator does it before every match, the screen not shown) forgets
// the result and the opponent's rows and stops the waits: nothing is decided late.
TEST(SummaryStateTest, FinishingForgetsTheMatchAndStopsTheWaits) {
    Testing::TestRuntime test;
    SummaryScene scene(test);
    scene.opponentPoints->SetValue(3);
    scene.Start();
    scene.summary->ShowOpponentCollection(Shared({{0, 1, 3}}));
    scene.Run(1);
    scene.machine->PopState();
    scene.test.Frame(0.02);
    scene.summary->FinishState();
    EXPECT_FALSE(scene.summary->settedOpponent);
    EXPECT_FALSE(scene.summary->SummaryDatas);
    scene.Run(10);
    EXPECT_TRUE(scene.Raised<Events::GameEndedEvent>().empty());
}

// The global ranking turns the game-ended event into a trophy change while that event is still
// being delivered: the statistics report it and the card counts the trophies one at a time. A
// change of the daily ranking, or of 0, does nothing.
TEST(SummaryStateTest, TheTrophyChangeIsReportedAndCountedOnTheCard) {
    struct Case {
        int32_t change;
        bool global;
        std::optional<std::vector<std::string>> counted;
    };
    const std::vector<Case> cases = {
        {-5, true, Strings{"-5 100", "-4 99", "-3 98", "-2 97", "-1 96", "0 95"}},
        {3, true, Strings{"+3 100", "+2 101", "+1 102", "+0 103"}},
        {-5, false, std::nullopt},
        {0, true, std::nullopt},
    };
    for (const auto& c : cases) {
        Testing::TestRuntime test;
        SummaryScene scene(test);
        scene.playerPoints->SetValue(c.change > 0 ? 9.0f : 4.0f);
        scene.opponentPoints->SetValue(6);
        Bus::Instance().RegisterForEvent<Events::GameEndedEvent>(
            UEM::EventCallback::FromLambda([&c](const UEM::EventContext&) {
                Bus::Instance().RaiseEvent<Events::RankingScoreChangedEvent>(
                    std::make_shared<const Events::RankingScoreChangedEvent>(c.change, c.global), nullptr,
                    Bus::EventLifeTime::OneTime);
            }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
        scene.Start();
        scene.summary->ShowOpponentCollection(Shared({}));
        Strings shown;
        const Engine::Text* counter = scene.view().cupsAdder.Get();
        for (int frame = 0; frame < 300; ++frame) {
            scene.test.Frame(0.02);
            const std::string now = counter->text + " " + scene.view().PlayerTrophies.Get()->text;
            if (counter->gameObject()->activeSelf() && (shown.empty() || shown.back() != now)) {
                shown.push_back(now);
            }
        }
        const auto stats = scene.Raised<Events::EndGameStatEvent>();
        if (!c.counted) {
            EXPECT_TRUE(stats.empty());
            EXPECT_TRUE(shown.empty());
            continue;
        }
        EXPECT_EQ(shown, *c.counted);
        EXPECT_FALSE(counter->gameObject()->activeSelf()) << "the counter goes when it has counted";
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(stats[0]->Cups, 100 - c.change);
        EXPECT_EQ(stats[0]->CupsDelta, c.change);
        EXPECT_EQ(stats[0]->Result, c.change > 0 ? 1 : -1);
        EXPECT_EQ(stats[0]->AdsShown, c.change > 0 ? 0 : 1);
        EXPECT_FLOAT_EQ(stats[0]->Score, scene.playerPoints->Value());
        EXPECT_FALSE(stats[0]->BotGame);
    }
}

} // namespace
