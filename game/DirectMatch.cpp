/*
 * Takes a run straight from start-up into a match against the bot. Awake subscribes to the match
 * signals and starts Begin, which waits for the first screen, selects the arena and asks for a
 * room. From there signals drive the rest: the opponent's arrival pushes the gameplay screen, and
 * the start and end signals time the match for the log.
 */
#include "game/DirectMatch.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/payloads/MultiplayerEvents.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/EventPropagator.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "economy/arenas/ArenaCatalogue.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/scenes/arena/ArenaScene.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/ContentTypes.h"
#include "gameplay/content/GameConfig.h"
#include "gameplay/match/GameplayState.h"
#include "multiplayer/bot/NoMultiPlaceholder.h"

#include <cstdio>

namespace Game {

namespace {

using Bus = UEM::UniversalEventsMagistral;
using Common::Managers::Manager;
using SignalCallback = Engine::Callback<void(const UEM::EventObjectPtr&)>;

} // namespace

std::optional<std::string> DirectMatch::Refusal(int arenaIndex) {
    const size_t arenas = ArenaCatalogue::Load(ContentTypes::Load(), ArenaSceneSpawnPointsOf).arenas.size();
    // A negative index is refused like one past the end. With three arenas, index 3 answers "no
    // arena 3: the arenas are 0 to 2".
    if (arenaIndex >= 0 && static_cast<size_t>(arenaIndex) < arenas) {
        return std::nullopt;
    }
    // Handled apart because arenas - 1 is unsigned and would wrap to a huge number at zero.
    if (arenas == 0) {
        return "no arena " + std::to_string(arenaIndex) + ": the game has no playable arena";
    }
    return "no arena " + std::to_string(arenaIndex) + ": the arenas are 0 to " + std::to_string(arenas - 1);
}

void DirectMatch::Awake() {
    // Subscribed before Begin starts, so no signal that its requests lead to is missed.
    startGame->OnEvent.Add(SignalCallback::Bind(this, &DirectMatch::OnStartGame));
    gameEnded->OnEvent.Add(SignalCallback::Bind(this, &DirectMatch::OnGameEnded));
    opponentFounded->OnEvent.Add(SignalCallback::Bind(this, &DirectMatch::OnOpponentFounded));
    StartRoutine(Begin());
}

void DirectMatch::OnDestroy() {
    // Binding the same object and method again names the entry to remove, so each Add in Awake
    // needs its counterpart here. The propagators are shared and can outlive this component, which
    // they must not call once it is destroyed.
    startGame->OnEvent.Remove(SignalCallback::Bind(this, &DirectMatch::OnStartGame));
    gameEnded->OnEvent.Remove(SignalCallback::Bind(this, &DirectMatch::OnGameEnded));
    opponentFounded->OnEvent.Remove(SignalCallback::Bind(this, &DirectMatch::OnOpponentFounded));
}

Engine::Routine DirectMatch::Begin() {
    // The services are initialised and the state machine has its first screen.
    while (!Manager::Get<Common::Managers::StateMachineManager>() ||
           !Manager::Get<Common::Managers::StateMachineManager>()->currentState()) {
        // Both conditions are looked up afresh each frame, since the manager may exist before it
        // has a current state.
        co_await Engine::NextFrame();
    }
    auto arenas = Manager::Get<DataAssetsManager>()->GetAssetsFromCategory<ArenaConfig>(ArenaConfig::CategoryName);
    // arenaIndex is a public field that may not have gone through Refusal, so it is checked again.
    // On failure the routine ends before any event is raised, and the current screen stays.
    if (!arenas || arenaIndex < 0 || static_cast<size_t>(arenaIndex) >= arenas->size()) {
        Engine::Log::Error("No arena " + std::to_string(arenaIndex) + " to play a match in");
        co_return;
    }
    const auto arena = arenas->at(static_cast<size_t>(arenaIndex));
    Engine::Log::Info("Match against the bot in arena " + std::to_string(arenaIndex) + " (" + arena->Name() + ")");

    // What the arena tab does: the game configuration follows the selection.
    Bus& bus = Bus::Instance();
    // Registered before the raise below, so that the game configuration is already listening when
    // the one-time selection event goes out.
    bus.RegisterForEvent<Events::ArenaSelectedEvent>(
        UEM::EventCallback::Bind(gameConfig.get(), &Gameplay::Game::GameConfig::OnArenaSelected),
        Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    bus.RaiseEvent<Events::ArenaSelectedEvent>(std::make_shared<const Events::ArenaSelectedEvent>(arena), this,
                                               Bus::EventLifeTime::OneTime);
    // What the matchmaking screen does once it falls back to the bot.
    bot->RegisterEvents();
    // Comes last: by now the arena has been selected and the bot has registered for its events, so
    // the search can find it listening.
    bus.RaiseEvent<Events::StartRoomSearchEvent>(std::make_shared<const Events::StartRoomSearchEvent>(arenaIndex),
                                                 this, Bus::EventLifeTime::OneTime);
}

void DirectMatch::OnOpponentFounded(const UEM::EventObjectPtr&) {
    // The flag is never cleared, so a repeated signal cannot push a second gameplay screen during
    // this component's life.
    if (pushed) {
        return;
    }
    pushed = true;
    Manager::Get<Common::Managers::StateMachineManager>()->PushState<States::GameplayState>();
}

void DirectMatch::OnStartGame(const UEM::EventObjectPtr&) {
    // Each start signal restarts the count.
    startedAt = Engine::Time::timeAsDouble();
    Engine::Log::Info("Match started");
}

void DirectMatch::OnGameEnded(const UEM::EventObjectPtr&) {
    char played[32];
    // startedAt is -1 until the first start signal, and a match that ends without one logs 0.0. A
    // start at 12.5 and an end at 75.53 log 63.0.
    std::snprintf(played, sizeof played, "%.1f", startedAt < 0 ? 0.0 : Engine::Time::timeAsDouble() - startedAt);
    Engine::Log::Info(std::string("Match ended after ") + played + " s of play");
}

} // namespace Game
