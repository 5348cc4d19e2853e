/*
 * Takes a match from loading its arena scene to the running game, or back to the menu when the
 * connection or the opponent is lost. The normal path is scene loaded, loaded message raised after
 * a second, opponent's signal, countdown, StartGame. Three flags steer it: isValidGame tells a
 * late scene load that the match was called off, sceneWasLoaded tells the abort whether there is a
 * scene to unload, and gameStarted ends the reaction to a leaving opponent. Freezing and finishing
 * drop the subscriptions, and unfreezing restores them.
 */
#include "gameplay/match/GameplayState.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MultiplayerEvents.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/ReferenceValue.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/audio/AudioManager.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/GameConfig.h"
#include "services/translations/TranslationsManager.h"
#include "ui/toasts/ToastManager.h"
#include "utilities/time/TimeScaleHelper.h"

namespace States {

using Common::Managers::Manager;
using UEM::UniversalEventsMagistral;

namespace {
using SignalCallback = Engine::Callback<void(const UEM::EventObjectPtr&)>;
using CanvasCallback = Engine::Callback<void(ReferenceValue&)>;

UniversalEventsMagistral& Bus() {
    return UniversalEventsMagistral::Instance();
}
} // namespace

void GameplayState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    NimboUIState::StartState(std::move(startParameter));
    sceneWasLoaded = false;
    gameStarted = false;
    isValidGame = true;
    Common::Utils::TimeScaleHelper::SetValue(1);
    const auto& arena = _GameConfig->SelectedArena();
    connector()->SetArenaLoading(arena ? arena->Sprite() : nullptr);
    Subscribe();

    // Additive loading keeps the scenes already open, so unloading the arena later is enough to
    // return to them.
    ArenaSceneLoadingOpertaion =
        Engine::SceneManager::LoadSceneAsync(SelectedBuildIndex(), Engine::LoadSceneMode::Additive);
    if (ArenaSceneLoadingOpertaion) {
        // The load can finish after this state is gone; the Ref then gives null and the completion
        // does nothing.
        Engine::Ref<GameplayState> self = this;
        ArenaSceneLoadingOpertaion->OnCompleted([self] {
            if (GameplayState* state = self.Get()) {
                state->OnArenaSceneLoadingOpertaion();
            }
        });
    }
    SubscribeCanvas();
    // The canvas may have been registered before the subscription, in which case no change would
    // be announced, so the handler is run once by hand.
    GameplayCanvasReferenceChanged(*_GameplayCanvas);
    if (Engine::EngineObject* camera = _UiCamera ? _UiCamera->Value() : nullptr) {
        if (auto* component = dynamic_cast<Engine::Component*>(camera)) {
            component->gameObject()->SetActive(false);
        }
    }
}

void GameplayState::FreezeState() {
    NimboUIState::FreezeState();
    Unsubscribe();
    ShowArenaCamera(false);
}

void GameplayState::UnfreezeState() {
    NimboUIState::UnfreezeState();
    Common::Utils::TimeScaleHelper::SetValue(1);
    Subscribe();
    // FreezeState removed the canvas listener together with the others, so it has to be added
    // again separately from Subscribe.
    SubscribeCanvas();
    ShowArenaCamera(true);
}

void GameplayState::FinishState() {
    NimboUIState::FinishState();
    Unsubscribe();
    ShowArenaCamera(false);
}

int GameplayState::SelectedBuildIndex() const {
    const auto& arena = _GameConfig->SelectedArena();
    // Without a selected arena the index is -1.
    return arena ? arena->BuildIndex() : -1;
}

void GameplayState::Subscribe() {
    // Removing first keeps a repeated Subscribe from adding the listener twice, which would start
    // two countdowns on one signal.
    _OpponentOnArenaEvent->OnEvent.Remove(SignalCallback::Bind(this, &GameplayState::OnOpponentOnArena));
    _OpponentOnArenaEvent->OnEvent.Add(SignalCallback::Bind(this, &GameplayState::OnOpponentOnArena));
    Bus().RegisterForEvent<Events::DisconnectedEvent>(
        UEM::EventCallback::Bind(this, static_cast<void (GameplayState::*)(const UEM::EventContext&)>(
                                           &GameplayState::OnDisconnected)),
        UniversalEventsMagistral::EventLifeTime::All, UniversalEventsMagistral::ListenerLifeTime::Game);
    Bus().RegisterForEvent<Events::LeftRoomEvent>(UEM::EventCallback::Bind(this, &GameplayState::OnLeftRoom),
                                                  UniversalEventsMagistral::EventLifeTime::All,
                                                  UniversalEventsMagistral::ListenerLifeTime::Game);
}

void GameplayState::Unsubscribe() {
    _OpponentOnArenaEvent->OnEvent.Remove(SignalCallback::Bind(this, &GameplayState::OnOpponentOnArena));
    Bus().UnregisterForEvent<Events::DisconnectedEvent>(
        UEM::EventCallback::Bind(this, static_cast<void (GameplayState::*)(const UEM::EventContext&)>(
                                           &GameplayState::OnDisconnected)));
    Bus().UnregisterForEvent<Events::LeftRoomEvent>(UEM::EventCallback::Bind(this, &GameplayState::OnLeftRoom));
    _GameplayCanvas->OnValueChange.Remove(CanvasCallback::Bind(this, &GameplayState::GameplayCanvasReferenceChanged));
}

void GameplayState::SubscribeCanvas() {
    _GameplayCanvas->OnValueChange.Remove(CanvasCallback::Bind(this, &GameplayState::GameplayCanvasReferenceChanged));
    _GameplayCanvas->OnValueChange.Add(CanvasCallback::Bind(this, &GameplayState::GameplayCanvasReferenceChanged));
}

// Switches the interface camera and the gameplay canvas in opposite directions: true shows the
// arena's canvas and turns the interface camera off, false does the reverse.
void GameplayState::ShowArenaCamera(bool arena) {
    if (auto* camera = _UiCamera ? _UiCamera->As<Engine::Component>() : nullptr) {
        camera->gameObject()->SetActive(!arena);
    }
    if (auto* canvas = _GameplayCanvas->As<Engine::Canvas>()) {
        canvas->gameObject()->SetActive(arena);
    }
}

void GameplayState::OnArenaSceneLoadingOpertaion() {
    Engine::Scene* arena = Engine::SceneManager::GetSceneByBuildIndex(SelectedBuildIndex());
    // The match was called off while the scene was still loading. OnDisconnected had nothing to
    // unload then, so the scene is removed here as soon as it arrives.
    if (!isValidGame) {
        Engine::SceneManager::UnloadSceneAsync(arena);
        return;
    }
    sceneWasLoaded = true;
    // OnDisconnected later unloads whichever scene is active, so it relies on the arena being made
    // active here.
    Engine::SceneManager::SetActiveScene(arena);
    connector()->SetWaitingForOpponent();
    StartRoutine(WaitAndInformOnLoad());
}

Engine::Routine GameplayState::WaitAndInformOnLoad() {
    co_await Engine::WaitForSeconds(1);
    Bus().RaiseEvent<Events::SendArenaLoadedAsk>(nullptr, this, UniversalEventsMagistral::EventLifeTime::OneTime);
}

void GameplayState::OnOpponentOnArena(const UEM::EventObjectPtr&) {
    // Set at the start of the countdown, not at its end, so from the first number on OnLeftRoom no
    // longer ends the match.
    gameStarted = true;
    connector()->SetCountdown();
    StartRoutine(StartCountdown());
}

Engine::Routine GameplayState::StartCountdown() {
    // Shows 3, 2, 1 and 0 for one second each, so the game starts about four seconds after the
    // opponent's signal.
    for (int count = 3; count >= 0; --count) {
        connector()->SetCountdownCount(count);
        co_await Engine::WaitForSeconds(1);
    }
    StartGame();
}

void GameplayState::StartGame() {
    connector()->SetGame();
    _StartGame->RaiseEvent();
    if (auto* audio = Manager::Get<AudioManager>()) {
        audio->PlayAudioLoop("arenaTheme");
    }
}

void GameplayState::GameplayCanvasReferenceChanged(ReferenceValue& reference) {
    auto* canvas = reference.As<Engine::Canvas>();
    Engine::GameObject* view = instantiatedTemplate();
    if (canvas == nullptr || view == nullptr) {
        return;
    }
    // False keeps the view's local values instead of its world position; the lines below then
    // reset scale and position so that the view fits the new canvas.
    view->SetParent(canvas->gameObject(), false);
    view->SetAsLastSibling();
    view->transform().SetLocalScale(Engine::Vector3::one());
    if (auto* rect = Engine::GetRectTransform(view)) {
        rect->SetAnchoredPosition(Engine::Vector2::zero());
    }
    Engine::Vector3 local = view->transform().localPosition();
    // The anchored position covers only x and y, so depth is flattened separately. The local
    // position is read after anchoring, so the x and y just set are kept.
    view->transform().SetLocalPosition({local.x, local.y, 0});
}

void GameplayState::OnDisconnected(const UEM::EventContext&) {
    OnDisconnected("lost.connection");
}

void GameplayState::OnLeftRoom(const UEM::EventContext& context) {
    auto left = context.Translate<Events::LeftRoomEvent>();
    // Reacts only to the other player leaving before the countdown. A lost connection has no such
    // limit and ends the match at any stage.
    if (!gameStarted && left && !left->LocalPlayer) {
        OnDisconnected("opponent.disconnected");
    }
}

void GameplayState::OnDisconnected(const std::string& key) {
    ResetEvent->RaiseEvent();
    if (GameEndedEvent) {
        GameEndedEvent->RaiseEvent();
    }
    // Must be set even when no scene is loaded yet, because a load still under way checks it on
    // completion.
    isValidGame = false;
    // Stops a running countdown or the delayed loaded message, so StartGame cannot fire after the
    // match was called off.
    StopAllRoutines();
    if (sceneWasLoaded) {
        Engine::SceneManager::UnloadSceneAsync(Engine::SceneManager::GetActiveScene());
    }
    if (auto* machine = Manager::Get<Common::Managers::StateMachineManager>(); machine && menuState) {
        // Without a menu state to return to, no states are popped, but the toast is still shown.
        machine->PopStatesUntil(*menuState);
    }
    if (auto* toasts = Manager::Get<Common::GameUI::ToastManager>()) {
        toasts->ShowToast(Common::Managers::TranslationsManager::Translate(key, disconnectedText), toastTime);
    }
    Common::Utils::TimeScaleHelper::SetValue(1);
}

} // namespace States
