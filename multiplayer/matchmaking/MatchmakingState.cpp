/*
 * Runs the opponent search as a screen state. StartState gives the match requests to the room
 * transport, fills the view and raises the search request on the bus; UpdateState then counts
 * towards the change to the bot. Answers come back as events: the opponent's card ends the
 * preview, the found signal starts the delayed opening of the match, and a disconnect or departure
 * leads back to the menu. Requests are raised without naming a transport, so the order in which
 * the two are unregistered and registered decides which one serves them. The opponentFound flag
 * and the routines tie the steps together: the flag halts the countdown, and stopping the routines
 * also cancels a match about to open.
 */
#include "multiplayer/matchmaking/MatchmakingState.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/events/payloads/MultiplayerEvents.h"
#include "core/events/values/EventPropagator.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "economy/items/ItemsManager.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "gameplay/audio/AudioManager.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/GameConfig.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "gameplay/match/GameplayState.h"
#include "multiplayer/bot/NoMultiPlaceholder.h"
#include "multiplayer/coordinator/MultiplayerManager.h"
#include "multiplayer/rooms/PUNWrapper.h"
#include "services/translations/TranslationsManager.h"
#include "ui/toasts/ToastManager.h"
#include "utilities/time/TimeScaleHelper.h"

namespace Multi {

namespace {

using Bus = UEM::UniversalEventsMagistral;
using Common::Managers::Manager;
using SignalCallback = Engine::Callback<void(const UEM::EventObjectPtr&)>;

Common::Managers::StateMachineManager* Machine() {
    return Manager::Get<Common::Managers::StateMachineManager>();
}

} // namespace

int32_t MatchmakingState::ArenaIndex() const {
    const auto& arena = GameConfig ? GameConfig->SelectedArena() : nullptr;
    // Without a configuration or a selected arena the search runs for arena 0.
    return arena ? arena->GetIndex() : 0;
}

void MatchmakingState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    NimboUIState::StartState(std::move(startParameter));
    if (botConfig) {
        // An earlier search may have ended on the bot. It gives up the requests before the room
        // transport takes them, so that the two do not serve the same search.
        botConfig->UnregisterEvents();
    }
    if (multiConfig) {
        multiConfig->RegisterEvents();
    }
    auto* coordinator = Manager::Get<MultiplayerManager>();
    fakeOpponentNickames = coordinator ? coordinator->NickNames : std::vector<std::string>{};
    OpponentSetted = false;
    opponentFound = false;
    ListenForFound(true);

    const auto& arena = GameConfig ? GameConfig->SelectedArena() : nullptr;
    connector()->SetBackground(arena ? arena->Name() : std::string(), arena ? arena->Sprite() : nullptr);
    if (auto* players = Manager::Get<PlayerInfoManager>()) {
        connector()->SetPlayerInfo(players->LocalPlayerInfo, players->PlayerWeapon(), players->PlayerNickname());
    }
    // Cleared first, so that a repeated start leaves one cancel handler and a click stops the
    // search once.
    connector()->OnCancelClicked = {};
    connector()->OnCancelClicked.Add(Engine::Callback<void()>::Bind(this, &MatchmakingState::StopSearch));
    connector()->Init();

    // Registered before the search request is raised, so that even an answer given at once is
    // heard.
    Bus::Instance().RegisterForEvent<Events::OpponentInfoChangedEvent>(
        UEM::EventCallback::Bind(this, &MatchmakingState::OnOpponentInfoChanged), Bus::EventLifeTime::OneTime,
        Bus::ListenerLifeTime::Scene);
    RaiseStartRoomSearch();
    ListenForDeparture(true);
    if (auto* audio = Manager::Get<AudioManager>()) {
        audio->StopAudioFromAudioClipCategory("MenuMusic", false);
    }
    timer = 0;
}

void MatchmakingState::UpdateState() {
    NimboUIState::UpdateState();
    // Starts the preview on the first update and again after a freeze, which clears the handle. A
    // handle that is set prevents a second routine, and the real card ends the preview for good.
    if (!RandomOpponentInfo && !OpponentSetted) {
        RandomOpponentInfo = StartRoutine(SetRandomOpponentInfo());
    }
    if (opponentFound) {
        return; // settled: the match opens
    }
    // With a timeout of 8 and frames of 0.5 s, the timer reaches 8 in the 16th update and the 17th
    // changes to the bot. Setting it to 0 gives the new search the full time as well.
    if (timer >= timeout) {
        ChangeToBot();
        timer = 0;
    } else {
        timer += Engine::Time::deltaTime();
    }
}

// While another state covers this one, the found signal and departures are not handled here. The
// listener for the opponent's card stays registered until FinishState.
void MatchmakingState::FreezeState() {
    NimboUIState::FreezeState();
    ListenForFound(false);
    ListenForDeparture(false);
    StopPreview();
}

// opponentFound keeps its value, so after an opponent was found the countdown to the bot stays
// halted here too.
void MatchmakingState::UnfreezeState() {
    NimboUIState::UnfreezeState();
    ListenForFound(true);
    ListenForDeparture(true);
}

void MatchmakingState::FinishState() {
    ListenForFound(false);
    ListenForDeparture(false);
    Bus::Instance().UnregisterForEvent<Events::OpponentInfoChangedEvent>(
        UEM::EventCallback::Bind(this, &MatchmakingState::OnOpponentInfoChanged));
    StopPreview();
    NimboUIState::FinishState();
}

void MatchmakingState::ListenForFound(bool on) {
    if (!OponentFoundEvent) {
        return;
    }
    const auto callback = SignalCallback::Bind(this, &MatchmakingState::GoToGameplay);
    // Removed before it is added, so that StartState and UnfreezeState can both switch it on
    // without the handler running twice for one signal.
    OponentFoundEvent->OnEvent.Remove(callback);
    if (on) {
        OponentFoundEvent->OnEvent.Add(callback);
    }
}

void MatchmakingState::ListenForDeparture(bool on) {
    // Both callbacks are built anew on each call; the ones used to unregister match the registered
    // ones by object and method.
    const auto disconnected = UEM::EventCallback::Bind(this, &MatchmakingState::OnDisconnected);
    const auto left = UEM::EventCallback::Bind(this, &MatchmakingState::OnLeftRoom);
    if (on) {
        Bus::Instance().RegisterForEvent<Events::DisconnectedEvent>(disconnected, Bus::EventLifeTime::All,
                                                                     Bus::ListenerLifeTime::Game);
        Bus::Instance().RegisterForEvent<Events::LeftRoomEvent>(left, Bus::EventLifeTime::All,
                                                                 Bus::ListenerLifeTime::Game);
    } else {
        Bus::Instance().UnregisterForEvent<Events::DisconnectedEvent>(disconnected);
        Bus::Instance().UnregisterForEvent<Events::LeftRoomEvent>(left);
    }
}

void MatchmakingState::RaiseStartRoomSearch() {
    Bus::Instance().RaiseEvent<Events::StartRoomSearchEvent>(
        std::make_shared<const Events::StartRoomSearchEvent>(ArenaIndex()), this, Bus::EventLifeTime::OneTime);
}

// The preview.

Engine::Routine MatchmakingState::SetRandomOpponentInfo() {
    // Shows one opponent at once and then a new one after each 5 frames. The loop has no exit of
    // its own: StopPreview or StopAllRoutines ends it.
    while (true) {
        ShowRandomOpponentInfo();
        for (int frame = 0; frame < previewFrames; ++frame) {
            co_await Engine::NextFrame();
        }
    }
}

void MatchmakingState::ShowRandomOpponentInfo() {
    auto* players = Manager::Get<PlayerInfoManager>();
    auto* items = Manager::Get<ItemVInventory::ItemsManager>();
    // The made-up opponent gets the local player's tier, or 1 without a player manager.
    const int32_t tier = players ? players->LocalPlayerInfo.GlobalTier() : 1;
    // The upper bounds are exclusive: with fakeMaxWeaponLevel 10 the level is 1 to 9, and the
    // trophies are 0 to 499. The max with 2 keeps the range from being empty, so a setting of 1
    // still gives level 1. The card's weapon index stays 0, as the weapon shown is drawn
    // separately and passed beside the card.
    const PlayerInfo card(ArenaIndex(), 0, Engine::Random::Range(1, std::max(fakeMaxWeaponLevel, 2)),
                          Engine::Random::Range(0, 500), tier);
    const Engine::GameObject* weaponTemplate = items ? items->GetRandomOfType(weaponType) : nullptr;
    const auto* weapon = weaponTemplate ? weaponTemplate->GetComponent<WeaponItemDefinition>() : nullptr;
    const std::string nickname =
        fakeOpponentNickames.empty()
            ? std::string()
            : fakeOpponentNickames[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(fakeOpponentNickames.size())))];
    if (connector()) {
        connector()->SetOpponentInfo(card, weapon, nickname);
    }
}

void MatchmakingState::StopPreview() {
    StopRoutine(RandomOpponentInfo);
    RandomOpponentInfo = {};
}

void MatchmakingState::OnOpponentInfoChanged(const UEM::EventContext&) {
    // The preview is stopped before the card is shown, or its next change would overwrite the real
    // opponent. OpponentSetted then keeps UpdateState from starting it again.
    StopPreview();
    OpponentSetted = true;
    auto* players = Manager::Get<PlayerInfoManager>();
    if (players && players->OpponentInfo && connector()) {
        connector()->SetOpponentInfo(*players->OpponentInfo, players->OpponentWeapon(), players->OpponentNickname());
    }
}

// Found, or not.

void MatchmakingState::GoToGameplay(const UEM::EventObjectPtr&) {
    // A repeated signal must not open a second match. The flag is set before the routine starts,
    // so it also holds back the change to the bot during the wait.
    if (opponentFound) {
        return;
    }
    opponentFound = true;
    StartRoutine(OpenMatch());
}

Engine::Routine MatchmakingState::OpenMatch() {
    // Cancelling or losing the opponent during these 2 seconds stops all routines, and the match
    // is then not pushed.
    co_await Engine::WaitForSeconds(openMatchDelay);
    if (auto* machine = Machine()) {
        machine->PushState<States::GameplayState>();
    }
}

void MatchmakingState::ChangeToBot() {
    Engine::Log::Error("Changing to bot");
    // Stopping the room search can disconnect the transport, which OnDisconnected would take for a
    // lost connection and leave for the menu.
    ListenForDeparture(false);
    // Raised while the room transport still holds the requests, so that it hears the stop. The new
    // search follows only after the bot has taken over.
    Bus::Instance().RaiseEvent<Events::StopRoomSearchEvent>(std::make_shared<const Events::StopRoomSearchEvent>(), this, Bus::EventLifeTime::OneTime);
    if (multiConfig) {
        multiConfig->UnregisterEvents();
    }
    if (botConfig) {
        botConfig->RegisterEvents();
    }
    RaiseStartRoomSearch();
}

void MatchmakingState::StopSearch() {
    // This also ends a pending OpenMatch, so no match opens after cancelling. The preview's handle
    // is a member and is cleared separately.
    StopAllRoutines();
    RandomOpponentInfo = {};
    // Leaving disconnects the transport: that is this player's choice, not a lost connection.
    ListenForDeparture(false);
    Bus::Instance().RaiseEvent<Events::StopRoomSearchEvent>(std::make_shared<const Events::StopRoomSearchEvent>(), this, Bus::EventLifeTime::OneTime);
    if (auto* machine = Machine()) {
        machine->PopState();
    }
}

void MatchmakingState::OnDisconnected(const UEM::EventContext&) {
    BackToMenu("lost.connection");
}

void MatchmakingState::OnLeftRoom(const UEM::EventContext& context) {
    auto left = context.Translate<Events::LeftRoomEvent>();
    // The local player's own departure is ignored, as is an event that does not translate to
    // LeftRoomEvent.
    if (left && !left->LocalPlayer) {
        BackToMenu("opponent.disconnected");
    }
}

void MatchmakingState::BackToMenu(const std::string& key) {
    // Stopped before the states are popped, so that a delayed OpenMatch cannot push a match on top
    // of the menu.
    StopAllRoutines();
    RandomOpponentInfo = {};
    // Without a machine or a menu type the states stay as they are, but the message is still
    // shown.
    if (auto* machine = Machine(); machine && menuState) {
        machine->PopStatesUntil(*menuState);
    }
    if (auto* toasts = Manager::Get<Common::GameUI::ToastManager>()) {
        toasts->ShowToast(Common::Managers::TranslationsManager::Translate(key, disconnectedText), toastTime);
    }
    // Puts the game back to normal speed, whatever the time scale was when the opponent was lost.
    Common::Utils::TimeScaleHelper::SetValue(1);
}

} // namespace Multi
