#pragma once

#include "core/events/EventContext.h"
#include "core/states/NimboUIState.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/AsyncOperation.h"
#include "gameplay/match/GameplayStateConnector.h"

#include <memory>
#include <string>

class EventPropagator;
class ReferenceValue;
namespace Gameplay::Game {
class GameConfig;
}

namespace States {

// The screen of one match. It loads the selected arena's scene beside the main scene and makes it
// the active scene, tells the other side 1 s later that this side is ready, and once the
// coordinator reports both sides on the arena counts down 3, 2, 1, 0 (a second each) and raises the
// start signal, which starts the match timer and the arena's music. A dropped connection, or the
// opponent leaving before the countdown, abandons the match and returns to the main menu with a
// short message. The summary is pushed over it when the time is up.
class GameplayState : public NimboUIState<GameplayStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/GameplayStateConnector";
    static constexpr float toastTime = 2.5f;
    static constexpr const char* disconnectedText = "YOU ARE DISCONNECTED. PLEASE CHECK YOUR INTERNET CONNECTION";

    // Scene data: the arena of the match, the coordinator's both-sides-ready signal, the start
    // signal, the reset and match-ended assets raised when a match is abandoned (the latter may be
    // empty), the arena's gameplay canvas (filled by the arena scene) and the main scene's
    // interface camera (may hold nothing).
    std::shared_ptr<Gameplay::Game::GameConfig> _GameConfig;
    std::shared_ptr<EventPropagator> _OpponentOnArenaEvent;
    std::shared_ptr<EventPropagator> _StartGame;
    std::shared_ptr<EventPropagator> ResetEvent;
    std::shared_ptr<EventPropagator> GameEndedEvent;
    std::shared_ptr<ReferenceValue> _GameplayCanvas;
    std::shared_ptr<ReferenceValue> _UiCamera;
    // The main menu's state type, which an abandoned match returns to (set by the game's assembly).
    const Engine::Type* menuState = nullptr;

    // The running load of the arena scene.
    Engine::AsyncOperationPtr ArenaSceneLoadingOpertaion;
    // The countdown has begun.
    bool gameStarted = false;
    // False once the match has been abandoned.
    bool isValidGame = true;
    // The arena scene has been made the active scene.
    bool sceneWasLoaded = false;

    GameplayState() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void FreezeState() override;
    void UnfreezeState() override;
    void FinishState() override;

    // Completion of the arena's load.
    void OnArenaSceneLoadingOpertaion();
    // The coordinator's signal: both sides are on the arena (the argument is not read).
    void OnOpponentOnArena(const UEM::EventObjectPtr& argument);
    // The start signal: the in-game page, the start asset and the arena's music.
    void StartGame();
    // Places the view under the arena's gameplay canvas, when the reference holds one.
    void GameplayCanvasReferenceChanged(ReferenceValue& reference);
    void OnDisconnected(const UEM::EventContext& context);
    void OnLeftRoom(const UEM::EventContext& context);
    // Abandons the match, showing the translation of `key`.
    void OnDisconnected(const std::string& key);

private:
    Engine::Routine WaitAndInformOnLoad();
    Engine::Routine StartCountdown();
    int SelectedBuildIndex() const;
    void Subscribe();
    void Unsubscribe();
    void SubscribeCanvas();
    // Shows or hides the interface camera's object and the gameplay canvas' object.
    void ShowArenaCamera(bool arena);
};

} // namespace States
