/*
 * Tests the coordinator that stands between the bus and the game's own assets, using raised events
 * in place of a network. The tests follow a match in its order: nickname, joining a room, the
 * arena handshake, the start report, the scores, the summary and the connection check. Each one
 * builds a fresh runtime and scene, raises what a transport would raise, and checks the resulting
 * events, assets or managers right after, because the coordinator reacts during the raise and no
 * frames have to be run.
 */
#include "multiplayer/coordinator/MultiplayerManager.h"

#include "core/connection/PlayerId.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/payloads/MultiplayerEvents.h"
#include "economy/currencies/HardCurrencyManager.h"
#include "economy/currencies/TalloSoftCurrencyManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "gameplay/match/SummaryData.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/multiplayer/MultiplayerTesting.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using MultiplayerTesting::Bus;
using MultiplayerTesting::CoordinatorScene;
using Strings = std::vector<std::string>;

// Counts the raises of an event asset from now on.
struct SignalCount {
    // The callback keeps `this` and is not removed here, so a counter must stay at its address for
    // as long as the signal can be raised.
    explicit SignalCount(EventPropagator& signal) {
        signal.OnEvent.Add(Engine::Callback<void(const UEM::EventObjectPtr&)>::FromLambda(
            [this](const UEM::EventObjectPtr&) { ++count; }));
    }
    int count = 0;
};

TEST(MultiplayerManagerTest, WithoutAStoredNicknameOneOfTheFirstNamesIsDrawnAndNotStored) {
    std::set<std::string> drawn;
    // The name depends on the runtime's seed, so twelve fixed seeds give a repeatable set of
    // draws.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Engine::RuntimeConfig config;
        config.seed = seed;
        // Without persistent preferences no stored nickname can replace the draw.
        config.persistentPreferences = false;
        config.timeZone = "UTC";
        Testing::TestRuntime test(config);
        CoordinatorScene scene(test);
        const std::string name = scene.coordinator->PlayerNickname();
        const std::string suffix = "_" + Common::Utils::PlayerId::GetId();
        // The substr calls below subtract these unsigned sizes, and a shorter name would wrap
        // round to a huge position. Being strictly longer also means that a first name stands
        // before the suffix.
        ASSERT_GT(name.size(), suffix.size());
        EXPECT_EQ(name.substr(name.size() - suffix.size()), suffix);
        drawn.insert(name.substr(0, name.size() - suffix.size()));
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(MultiplayerManager::NickNameKey));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"VODEVIZIV", "ZEVIDUVOREZA"})) << "the last name is never drawn";
}

TEST(MultiplayerManagerTest, ASetNicknameIsStoredAtOnceAndReadAtTheNextStart) {
    // Declared outside the inner block so that the folder outlives the first runtime and the
    // second one finds its preferences there.
    Testing::TempFolder data;
    {
        Testing::TestRuntime test({.persistentPreferences = true, .dataFolder = data.path()});
        CoordinatorScene scene(test);
        scene.playerInfo->SetPlayerNickname("Ann");
        EXPECT_EQ(scene.Take({"SetNicknameAsk"}), Strings{"SetNicknameAsk"});
        // The player-info service shows the name in capitals, while the stored one keeps its
        // spelling, as the second start shows with "Ann".
        EXPECT_EQ(scene.playerInfo->PlayerNickname(), "ANN");
    }
    Testing::TestRuntime test({.persistentPreferences = true, .dataFolder = data.path()});
    CoordinatorScene scene(test);
    EXPECT_EQ(scene.coordinator->PlayerNickname(), "Ann");
}

TEST(MultiplayerManagerTest, AJoinWithTwoPlayersSendsTheCardAndReportsTheOpponent) {
    Testing::TestRuntime test;
    CoordinatorScene scene(test);
    SignalCount founded(*scene.opponentFounded);
    // The outer pointer is shared with the listener, which holds its own copy, so the slot stays
    // valid however long the listener lives. The inner one is null until a card is sent.
    auto sent = std::make_shared<std::shared_ptr<const PlayerInfo>>();
    Bus::Instance().RegisterForEvent<Events::SendPlayerInfoAsk>(
        UEM::EventCallback::FromLambda([sent](const UEM::EventContext& context) {
            *sent = context.Translate<Events::SendPlayerInfoAsk>()->Info;
        }),
        Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);

    CoordinatorScene::Raise<Events::JoinedRoomEvent>(std::make_shared<Events::JoinedRoomEvent>(
        Events::JoinedRoomFields{.PlayersInRoom = 1, .IsLocalPlayer = true, .GameID = "room-1"}));
    EXPECT_EQ(scene.coordinator->GameID(), "room-1");
    EXPECT_EQ(founded.count, 0);
    EXPECT_FALSE(*sent) << "alone in the room: nothing is sent yet";

    // Changed after the first join, so the card compared below has to be read at the moment the
    // second player joins.
    scene.playerInfo->LocalPlayerInfo = PlayerInfo(1, 2, 3, 40, 5);
    CoordinatorScene::Raise<Events::JoinedRoomEvent>(
        std::make_shared<Events::JoinedRoomEvent>(Events::JoinedRoomFields{
            .PlayersInRoom = 2, .IsLocalPlayer = false, .OpponentNickname = "Bob", .GameID = "room-1"}));
    EXPECT_EQ(scene.coordinator->OpponentNickname(), "Bob");
    ASSERT_TRUE(*sent);
    EXPECT_EQ(**sent, PlayerInfo(1, 2, 3, 40, 5));
    EXPECT_EQ(founded.count, 1);
}

TEST(MultiplayerManagerTest, BothArenaMarksStartTheMatchOnceInEitherOrderAndConnectingResetsThem) {
    for (bool localFirst : {true, false}) {
        SCOPED_TRACE(localFirst ? "this side first" : "the opponent first");
        Testing::TestRuntime test;
        CoordinatorScene scene(test);
        SignalCount onArena(*scene.opponentOnArena);
        // Neither lambda captures anything, so both convert to a plain function pointer and the
        // conditional below can choose between them. A capture would stop it from compiling.
        auto local = [] { CoordinatorScene::Raise<Events::SendArenaLoadedAsk>(); };
        auto opponent = [] { CoordinatorScene::Raise<Events::OpponentLoadedArenaEvent>(); };
        (localFirst ? local : opponent)();
        // One mark alone must not start the match; the second one does, whichever side it comes
        // from.
        EXPECT_EQ(onArena.count, 0);
        (localFirst ? opponent : local)();
        EXPECT_EQ(onArena.count, 1);
        EXPECT_EQ(scene.Take({"StartGameEvent"}), Strings{"StartGameEvent"}) << "with its statistics";

        // Clears both marks: the local one set next is not enough by itself, so the count stays at
        // 1 until the opponent's mark brings it to 2.
        CoordinatorScene::Raise<Events::ConnectedEvent>();
        local();
        EXPECT_EQ(onArena.count, 1) << "a new connection starts a new handshake";
        opponent();
        EXPECT_EQ(onArena.count, 2);
    }
}

TEST(MultiplayerManagerTest, TheStartOfAMatchReportsBothBalances) {
    Testing::TestRuntime test;
    // Written before the scene is built, so the balances are already stored when the currency
    // managers are created. The 40 comes back as Silver and the 3 as Gold.
    Engine::PlayerPrefs::SetInt("sc.value", 40);
    Engine::PlayerPrefs::SetInt("hc.value", 3);
    CoordinatorScene scene(test, [](Engine::GameObject* container) {
        CoreTesting::AddManager<Gameplay::TalloSoftCurrencyManager>(container);
        CoreTesting::AddManager<Gameplay::HardCurrencyManager>(container);
    });
    std::shared_ptr<const Events::StartGameEvent> started;
    Bus::Instance().RegisterForEvent<Events::StartGameEvent>(
        UEM::EventCallback::FromLambda([&](const UEM::EventContext& context) {
            started = context.Translate<Events::StartGameEvent>();
        }),
        Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    CoordinatorScene::Raise<Events::SendArenaLoadedAsk>();
    CoordinatorScene::Raise<Events::OpponentLoadedArenaEvent>();
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->Silver, 40);
    EXPECT_EQ(started->Gold, 3);
    // Nothing has been earned or spent when the match starts, so both changes are zero.
    EXPECT_EQ(started->SilverDelta, 0);
    EXPECT_EQ(started->GoldDelta, 0);
}

TEST(MultiplayerManagerTest, RelaysTheScoreUnreliablyThenReliablyAndTakesTheOpponentsScore) {
    Testing::TestRuntime test;
    CoordinatorScene scene(test);
    auto asks = std::make_shared<std::vector<std::pair<float, bool>>>();
    Bus::Instance().RegisterForEvent<Events::SendScoreAsk>(
        UEM::EventCallback::FromLambda([asks](const UEM::EventContext& context) {
            auto ask = context.Translate<Events::SendScoreAsk>();
            asks->push_back({ask->Score, ask->Reliability});
        }),
        Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    scene.playerScore->SetValue(12.5f);
    // Setting the same value again still sends it: the coordinator passes on each set and not just
    // changes.
    scene.playerScore->SetValue(12.5f);
    CoordinatorScene::Raise<Events::SendCollectionAsk>(
        std::make_shared<Events::SendCollectionAsk>(std::make_shared<const std::vector<SummaryData>>()));
    // The last entry comes from the collection ask, which sends the current score once more, this
    // time marked reliable. The exact comparison works because 12.5 has an exact float form.
    EXPECT_EQ(*asks, (std::vector<std::pair<float, bool>>{{12.5f, false}, {12.5f, false}, {12.5f, true}}));

    CoordinatorScene::Raise<Events::OpponentScoreChangedEvent>(std::make_shared<Events::OpponentScoreChangedEvent>(33));
    EXPECT_FLOAT_EQ(scene.opponentScore->Value(), 33);
}

TEST(MultiplayerManagerTest, TheOpponentsSummaryOrItsLeavingReachesTheSummaryScreen) {
    Testing::TestRuntime test;
    CoordinatorScene scene(test);
    auto rows = std::make_shared<const std::vector<SummaryData>>(std::vector<SummaryData>{{0, 2, 5}, {1, 1, 3}});
    CoordinatorScene::Raise<Events::OpponentEndedGameEvent>(std::make_shared<Events::OpponentEndedGameEvent>(rows));
    ASSERT_TRUE(scene.summary->SummaryDatas);
    // Compares the rows themselves, so it holds whether the summary keeps the same list or a copy.
    EXPECT_EQ(*scene.summary->SummaryDatas, *rows);
    EXPECT_TRUE(scene.summary->settedOpponent);

    // The next match's handshake clears what the summary kept.
    CoordinatorScene::Raise<Events::OpponentLoadedArenaEvent>();
    EXPECT_FALSE(scene.summary->settedOpponent);
    EXPECT_FALSE(scene.summary->SummaryDatas);

    for (bool localPlayer : {false, true}) {
        // Reset in each pass, or the second pass would succeed on the flag left by the first. The
        // result is the same for either player's leaving.
        scene.summary->settedOpponent = false;
        CoordinatorScene::Raise<Events::LeftRoomEvent>(std::make_shared<Events::LeftRoomEvent>(localPlayer));
        EXPECT_TRUE(scene.summary->settedOpponent) << "an empty summary stands for the one that never comes";
        EXPECT_FALSE(scene.summary->SummaryDatas);
    }
}

TEST(MultiplayerManagerTest, TheConnectionIsTheLastQuerysAnswer) {
    Testing::TestRuntime test;
    CoordinatorScene scene(test);
    EXPECT_FALSE(scene.coordinator->CheckConnection()) << "no transport, no connection";
    bool room = false;
    auto roomQuery = MultiplayerManager::ConnectionQuery::FromLambda([&] { return room; });
    auto botQuery = MultiplayerManager::ConnectionQuery::FromLambda([] { return true; });
    // The room's query answers false until `room` is set, while the bot's answers true, so each
    // check below tells which of the two decided.
    scene.coordinator->AddConnectionQuery(roomQuery);
    EXPECT_FALSE(scene.coordinator->CheckConnection());
    scene.coordinator->AddConnectionQuery(botQuery);
    scene.coordinator->AddConnectionQuery(roomQuery);
    EXPECT_FALSE(scene.coordinator->CheckConnection()) << "added again, the room's query is the last";
    room = true;
    EXPECT_TRUE(scene.coordinator->CheckConnection());
    scene.coordinator->RemoveConnectionQuery(roomQuery);
    // Now just the bot's query can give true, so the next check shows that the room's answer no
    // longer counts after its removal.
    room = false;
    EXPECT_TRUE(scene.coordinator->CheckConnection());
}

} // namespace
