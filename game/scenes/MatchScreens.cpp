#include "game/scenes/MatchScreens.h"

#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "game/MatchAssets.h"
#include "gameplay/match/GameplayState.h"
#include "gameplay/match/SummaryState.h"
#include "ui/menu/MenuState.h"

namespace Game {

namespace {

template <class T> T* AddState(Engine::GameObject* states) {
    return Engine::GameObject::Create(Engine::Type::Of<T>().Name(), states)->template AddComponent<T>();
}

} // namespace

void AddMatchScreens(Common::Managers::StateMachineManager& stateMachine, const MatchAssets& assets) {
    Engine::GameObject* states = stateMachine.gameObject();
    const Engine::Type* menu = &Engine::Type::Of<MainMenu::MenuState>();

    auto* gameplay = AddState<States::GameplayState>(states);
    gameplay->_GameConfig = assets.gameConfig;
    gameplay->_OpponentOnArenaEvent = assets.opponentOnArena;
    gameplay->_StartGame = assets.startGame;
    gameplay->ResetEvent = assets.resetMatch;
    gameplay->GameEndedEvent = assets.gameEnded;
    gameplay->_GameplayCanvas = assets.gameplayCanvas;
    gameplay->_UiCamera = assets.uiCamera;
    gameplay->menuState = menu;

    auto* summary = AddState<SummaryState>(states);
    summary->ResetEvent = assets.resetMatch;
    summary->menuState = menu;
}

} // namespace Game
