/*
 * Tests the bot that stands in for a remote opponent by raising the requests a real match would
 * raise and watching its answers on the bus, in the coordinator and in the summary screen. The
 * fixture uses a bot with a fixed gem score, so room search, card, scoring rhythm and summary
 * delay can be checked apart from the crystal systems. The last test uses the real drawing instead
 * and follows the gems from the arena's chances to the summary rows. Game time moves just when a
 * test runs frames, so the delays are exact to about one frame.
 */
#include "multiplayer/bot/NoMultiPlaceholder.h"

#include "core/events/payloads/MatchEvents.h"
#include "core/events/payloads/MultiplayerEvents.h"
#include "core/events/values/EventPropagator.h"
#include "gameplay/crystals/systems/CrystalDieSystem.h"
#include "gameplay/crystals/systems/SystemInitializer.h"
#include "gameplay/match/SummaryData.h"
#include "tests/multiplayer/MultiplayerTesting.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using MultiplayerTesting::Bus;
using MultiplayerTesting::CoordinatorScene;
using Strings = std::vector<std::string>;

// Every gem the bot draws scores 10.
class ScoringBot : public Multi::NoMultiPlaceholder {
protected:
    // A fixed score makes the running total predictable: three gems raise 10, 20 and 30.
    float DrawGem() override { return 10; }
};

// The coordinator's scene with the bot taking the requests.
class NoMultiPlaceholderTest : public ::testing::Test {
protected:
    void SetUp() override {
        bot = Engine::GameObject::Create("Bot")->AddComponent<ScoringBot>();
        bot->gameConfig = scene.gameConfig;
        bot->weaponType = scene.weaponType.get();
        bot->StartGameEvent = startGame;
        bot->GameEndedEvent = gameEnded;
        // Comes after the assignments above, so that the bot has its config, weapon type and both
        // signals when it initialises.
        bot->Init();
        // Listens on the bus itself, so the bot's raises are noted with their times whether or not
        // the coordinator passes the score on.
        Bus::Instance().RegisterForEvent<Events::OpponentScoreChangedEvent>(
            UEM::EventCallback::FromLambda([this](const UEM::EventContext& context) {
                scores.push_back({context.Translate<Events::OpponentScoreChangedEvent>()->NewScore,
                                  Engine::Time::timeAsDouble()});
            }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
        // One frame runs before the list is emptied, so that what is raised while the scene comes
        // up doesn't show in a test's first Take.
        test.Frame(0.05);
        scene.raised.clear();
    }
    double Now() const { return Engine::Time::timeAsDouble(); }

    Testing::TestRuntime test;
    // Declared after the runtime because members are built in order and destroyed in reverse: the
    // scene needs a live runtime at both ends.
    CoordinatorScene scene{test};
    std::shared_ptr<EventPropagator> startGame = std::make_shared<EventPropagator>("StartGame");
    std::shared_ptr<EventPropagator> gameEnded = std::make_shared<EventPropagator>("GameEnded");
    ScoringBot* bot = nullptr;
    std::vector<std::pair<float, double>> scores;
};

TEST_F(NoMultiPlaceholderTest, JoinsAMadeUpRoomATenthOfASecondAfterTheSearchUnlessStopped) {
    EXPECT_TRUE(scene.coordinator->CheckConnection());
    CoordinatorScene::Raise<Events::StartRoomSearchEvent>(std::make_shared<Events::StartRoomSearchEvent>(1));
    test.Frame(0.05);
    CoordinatorScene::Raise<Events::StopRoomSearchEvent>();
    // Half a second is five times the join delay, so a missing join means the search was stopped
    // and not that it is still due.
    test.Frames(10, 0.05);
    EXPECT_EQ(scene.Take({"JoinedRoomEvent"}), Strings{});

    CoordinatorScene::Raise<Events::StartRoomSearchEvent>(std::make_shared<Events::StartRoomSearchEvent>(1));
    // Four frames make 0.2 s, enough for the tenth of a second to pass. The events are listed
    // innermost first, because each later one is raised while the earlier one is still being
    // delivered.
    test.Frames(4, 0.05);
    // The join makes the coordinator send the card, which the bot answers with its own.
    ASSERT_EQ(scene.Take({"JoinedRoomEvent", "SendPlayerInfoAsk", "OpponentSendedPlayerInfoEvent"}),
              (Strings{"OpponentSendedPlayerInfoEvent", "SendPlayerInfoAsk", "JoinedRoomEvent"}));
    const std::string& nickname = scene.coordinator->OpponentNickname();
    ASSERT_EQ(nickname.rfind("Player ", 0), 0u);
    // Skips the seven characters of "Player ". The text before the number was asserted above, so
    // the rest can be parsed.
    int number = std::stoi(nickname.substr(7));
    EXPECT_GE(number, 1);
    EXPECT_LT(number, 999999);
    // Local 2026-01-01 00:00:00 of the test's clock, in 100-ns ticks since the start of year 1.
    const std::string& id = scene.coordinator->GameID();
    ASSERT_EQ(id.rfind("No_multi", 0), 0u);
    // The tolerance of 20e7 ticks is 20 s. At this size a double holds multiples of 128 ticks, so
    // the rounding by stod doesn't matter here.
    EXPECT_NEAR(std::stod(id.substr(8)), 639028224000000000.0, 20e7) << "within the first twenty seconds";
}

TEST_F(NoMultiPlaceholderTest, MakesUpACardNearThePlayersTrophiesWithACatalogueWeapon) {
    scene.playerInfo->LocalPlayerInfo = PlayerInfo(0, 2, 1, 50, 4);
    // The card is drawn at random, so the checks are ranges, and 40 draws give a value outside
    // them a fair chance to show up.
    for (int i = 0; i < 40; ++i) {
        CoordinatorScene::Raise<Events::SendPlayerInfoAsk>(std::make_shared<Events::SendPlayerInfoAsk>(
            std::make_shared<const PlayerInfo>(scene.playerInfo->LocalPlayerInfo)));
        // No frame is run between the ask and this check: the bot answers while the ask is being
        // delivered.
        ASSERT_TRUE(scene.playerInfo->OpponentInfo);
        const PlayerInfo& card = *scene.playerInfo->OpponentInfo;
        EXPECT_EQ(card.ArenaIndex(), 1) << "the selected arena";
        EXPECT_TRUE(card.WeaponIndex() == 1 || card.WeaponIndex() == 2) << card.WeaponIndex();
        EXPECT_GE(card.WeaponLevel(), 0);
        EXPECT_LE(card.WeaponLevel(), 3);
        EXPECT_GE(card.Trophies(), 0) << "never negative";
        EXPECT_LE(card.Trophies(), 250);
        EXPECT_EQ(card.GlobalTier(), 4);
        EXPECT_EQ(card, bot->currentPlayerInfo);
        EXPECT_TRUE(bot->currentWeapon);
    }
}

TEST_F(NoMultiPlaceholderTest, ScoresAGemEveryIntervalFromTheStartSignalToTheEndSignal) {
    CoordinatorScene::Raise<Events::SendArenaLoadedAsk>();
    EXPECT_EQ(scene.Take({"OpponentLoadedArenaEvent"}), Strings{"OpponentLoadedArenaEvent"})
        << "answered at once";

    CoordinatorScene::Raise<Events::SendPlayerInfoAsk>(std::make_shared<Events::SendPlayerInfoAsk>(
        std::make_shared<const PlayerInfo>(scene.playerInfo->LocalPlayerInfo)));
    startGame->RaiseEvent();
    double started = Now();
    // In 16 s the 5 s interval ends three times, at 5, 10 and 15 s.
    test.Run(16, 0.05);
    gameEnded->RaiseEvent();
    // Another 10 s would bring gems at 20 and 25 s if the end signal didn't stop the bot.
    test.Run(10, 0.05);
    ASSERT_EQ(scores.size(), 3u) << "the default interval is 5 s";
    for (size_t i = 0; i < scores.size(); ++i) {
        EXPECT_FLOAT_EQ(scores[i].first, 10.0f * float(i + 1));
        // The tolerance is a little more than one frame of 0.05 s, since a gem can come no earlier
        // than the frame in which its interval ends.
        EXPECT_NEAR(scores[i].second - started, 5.0 * double(i + 1), 0.06);
    }
    EXPECT_FLOAT_EQ(scene.opponentScore->Value(), 30) << "through the coordinator";
}

TEST_F(NoMultiPlaceholderTest, AnswersTheSummaryTwoSecondsLaterAndIsConnectedAgainAfterTheMatch) {
    CoordinatorScene::Raise<Events::SendCollectionAsk>(
        std::make_shared<Events::SendCollectionAsk>(std::make_shared<const std::vector<SummaryData>>()));
    // The two runs put the checks at 1.9 s and 2.1 s, on either side of the two-second delay.
    test.Run(1.9, 0.05);
    EXPECT_FALSE(scene.summary->settedOpponent);
    test.Run(0.2, 0.05);
    EXPECT_TRUE(scene.summary->settedOpponent);

    CoordinatorScene::Raise<Events::SendArenaLoadedAsk>();
    // The end of the match makes the bot raise ConnectedEvent, and the coordinator clears its
    // arena marks on that event.
    CoordinatorScene::Raise<Events::GameOverEvent>();
    EXPECT_EQ(scene.Take({"ConnectedEvent"}), Strings{"ConnectedEvent"});
    EXPECT_FALSE(scene.coordinator->SceneLoaded) << "the handshake starts afresh";
}

} // namespace

// The bot's own gems, drawn by the crystal systems: every interval a crystal type from the selected
// arena's chances, the gem type and score the crystal-death system gives for the bot's weapon, its
// total raised as the opponent's score; its summary groups them as the summary screen groups the
// player's gems.
TEST(NoMultiPlaceholderDrawsTest, TheCrystalSystemsDrawAndScoreTheBotsGemsAndItsSummaryGroupsThem) {
    struct Case {
        float redChance;
        std::vector<SummaryData> rows;
    };
    // Chips score 2 from red crystals (picture 0) and 5 from blue ones (picture 1); whatever the red
    // chance leaves below 1 goes to blue, the last entry.
    const std::vector<Case> cases = {{1, {{0, 3, 6}}}, {0, {{1, 3, 15}}}};
    // Each case gets its own runtime and scene, so no gems, scores or listeners carry over.
    for (const auto& c : cases) {
        Testing::TestRuntime test;
        CoordinatorScene scene(test, [](Engine::GameObject* container) {
            auto* systems =
                Engine::GameObject::Create("Systems", container)->AddComponent<Systems::SystemInitializer>();
            systems->Systems = {Systems::SystemInitializer::SystemReference::Of<Systems::CrystalDieSystem>()};
        });
        scene.chip->crystalValues = {{scene.red, 2}, {scene.blue, 5}};
        // The chances 1 and 0 take the luck out of the draw: with 1 all three gems are red and
        // score 3 x 2 = 6, with 0 all are blue and score 3 x 5 = 15.
        scene.desert->_CrystalTypeChances = {{scene.red, c.redChance}, {scene.blue, 1}};
        scene.desert->_GemTypeChances = {{scene.chip, 1}};
        // The system can be looked up only once the scene is built, as its initializer is added
        // there. It needs the config before the bot draws its first gem.
        Systems::SystemInitializer::GetSystem<Systems::CrystalDieSystem>()->GameConfig = scene.gameConfig;
        auto startGame = std::make_shared<EventPropagator>("StartGame");
        auto gameEnded = std::make_shared<EventPropagator>("GameEnded");
        auto* bot = Engine::GameObject::Create("Bot")->AddComponent<Multi::NoMultiPlaceholder>();
        bot->gameConfig = scene.gameConfig;
        bot->weaponType = scene.weaponType.get();
        bot->StartGameEvent = startGame;
        bot->GameEndedEvent = gameEnded;
        bot->Init();
        test.Frame(0.05);
        // The ask makes the bot draw its card and with it the weapon its gems are scored for, so
        // it has to come before the start signal.
        CoordinatorScene::Raise<Events::SendPlayerInfoAsk>(std::make_shared<Events::SendPlayerInfoAsk>(
            std::make_shared<const PlayerInfo>(scene.playerInfo->LocalPlayerInfo)));
        startGame->RaiseEvent();
        test.Run(16, 0.05);
        gameEnded->RaiseEvent();
        // Runs past 20 s, when a fourth gem would be due, so the total and the count below also
        // show that the bot has stopped.
        test.Run(6, 0.05);
        EXPECT_FLOAT_EQ(scene.opponentScore->Value(), c.rows[0].Score);
        ASSERT_EQ(bot->collectedGems.size(), 3u);

        std::shared_ptr<const std::vector<SummaryData>> answered;
        Bus::Instance().RegisterForEvent<Events::OpponentEndedGameEvent>(
            UEM::EventCallback::FromLambda([&answered](const UEM::EventContext& context) {
                answered = context.Translate<Events::OpponentEndedGameEvent>()->SummaryData;
            }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
        CoordinatorScene::Raise<Events::SendCollectionAsk>(
            std::make_shared<Events::SendCollectionAsk>(std::make_shared<const std::vector<SummaryData>>()));
        // Just over the bot's two-second delay before it answers with its summary.
        test.Run(2.1, 0.05);
        ASSERT_TRUE(answered);
        EXPECT_EQ(*answered, c.rows);
    }
}
