#include "core/events/payloads/MatchEvents.h"
#include "core/events/payloads/MultiplayerEvents.h"
#include "core/events/values/FloatValue.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/audio/AudioManager.h"
#include "gameplay/audio/CommonMusicManager.h"
#include "gameplay/audio/GameplayMusicManager.h"
#include "gameplay/match/SummaryState.h"
#include "multiplayer/coordinator/MultiplayerManager.h"
#include "tests/game/MatchTesting.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using MatchTesting::Bus;
using MatchTesting::Manager;
using Strings = std::vector<std::string>;

// A run started with --match 0 from the boot scene, stepped by hand: the bot joins, both sides
// report the arena loaded before the countdown, the timer ends the match after 120 s and pushes the
// summary, the bot's summary follows, and the summary's button goes back to the menu (under the
// match rewards), after which the bot is connected again for the next match. The arena's music
// plays until the end signal and has faded out a second later.
TEST(MatchFlowTest, FromTheBootSceneThroughAWholeMatchBackToTheMenu) {
    Testing::TestRuntime test;
    Game::RegisterGameContent({.matchArena = 0});
    Engine::SceneManager::LoadScene(Engine::SceneManager::NameOfBuildIndex(0));
    Strings order;
    auto note = [&order](const std::string& what) { order.push_back(what); };
    for (const auto& [type, name] : std::vector<std::pair<const Engine::Type*, std::string>>{
             {&Engine::Type::Of<Events::SendArenaLoadedAsk>(), "this side loaded"},
             {&Engine::Type::Of<Events::OpponentLoadedArenaEvent>(), "the bot loaded"},
             {&Engine::Type::Of<Events::ConnectedEvent>(), "connected"}}) {
        Bus::Instance().RegisterForEvent(
            *type, UEM::EventCallback::FromLambda([note, name = name](const UEM::EventContext&) { note(name); }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    }

    auto* machine = [&] {
        Common::Managers::StateMachineManager* found = nullptr;
        while (!found && Engine::Time::timeAsDouble() < 10) {
            test.Frame(0.02);
            found = Engine::FindObjectOfType<Common::Managers::StateMachineManager>();
        }
        return found;
    }();
    ASSERT_TRUE(machine);
    auto assets = Game::MatchAssets::Find(*Manager::Get<DataAssetsManager>());
    using SignalCallback = Engine::Callback<void(const UEM::EventObjectPtr&)>;
    assets.opponentOnArena->OnEvent.Add(SignalCallback::FromLambda([&](const UEM::EventObjectPtr&) { note("both on the arena"); }));
    assets.startGame->OnEvent.Add(SignalCallback::FromLambda([&](const UEM::EventObjectPtr&) { note("start"); }));
    auto* audio = Manager::Get<AudioManager>();
    ASSERT_TRUE(audio);
    EXPECT_TRUE(Manager::Get<Common::Audio::MusicManager>()) << "both music services are in the managers tree";
    EXPECT_TRUE(Manager::Get<Gameplay::Audio::MusicManager>());
    bool musicAtEnd = false;
    double endedAt = -1;
    assets.gameEnded->OnEvent.Add(SignalCallback::FromLambda([&](const UEM::EventObjectPtr&) {
        note("end");
        musicAtEnd = audio->IsAudioGroupPlaying("arenaTheme");
        endedAt = Engine::Time::timeAsDouble();
    }));

    while (!machine->IsCurrentStateA<SummaryState>() && Engine::Time::timeAsDouble() < 140) {
        test.Frame(0.02);
    }
    ASSERT_TRUE(machine->IsCurrentStateA<SummaryState>());
    EXPECT_EQ(order, (Strings{"this side loaded", "the bot loaded", "both on the arena", "start", "end"}));
    EXPECT_FLOAT_EQ(assets.gameTimer->Value(), 0);
    EXPECT_TRUE(musicAtEnd) << "the arena's music plays through the match";
    while (Engine::Time::timeAsDouble() < endedAt + 1.1) {
        test.Frame(0.02);
    }
    EXPECT_FALSE(audio->IsAudioGroupPlaying("arenaTheme")) << "the end of the match faded the music out";
    EXPECT_EQ(assets.gameConfig->SelectedArena()->GetIndex(), 0);
    auto* summary = machine->GetStateInstance<SummaryState>();
    EXPECT_FALSE(summary->settedOpponent);
    test.Run(2.1, 0.02);
    EXPECT_TRUE(summary->settedOpponent) << "the bot's summary comes 2 s after this side's";

    auto tap = [&test](const Engine::Button* target) {
        Engine::Rect button = Engine::GetRectTransform(target->gameObject())->WorldBounds();
        Engine::InputSystem& input = Engine::InputSystem::Get();
        int finger = input.BeginTouch(button.center());
        test.Frame(0.1);
        input.EndTouch(finger, button.center());
        test.Frames(5, 0.1);
    };
    tap(summary->connector()->ToMenuButton.Get());
    // Nobody scored: a tie, so no after-win chest; the match rewards come over the menu.
    ASSERT_TRUE(machine->IsCurrentStateA<States::ClaimRewardsState>());
    tap(machine->GetStateInstance<States::ClaimRewardsState>()->connector()->returnButton.Get());
    EXPECT_TRUE(machine->IsCurrentStateA<MainMenu::MenuState>());
    EXPECT_FALSE(MatchTesting::MainSceneMatch::ArenaLoaded(2));
    EXPECT_EQ(order.back(), "connected");
    EXPECT_FALSE(Manager::Get<MultiplayerManager>()->SceneLoaded) << "the next match starts a new handshake";
}

} // namespace
