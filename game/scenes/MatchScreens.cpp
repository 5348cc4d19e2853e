#include "game/scenes/MatchScreens.h"

#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "game/DirectMatch.h"
#include "game/MatchAssets.h"
#include "gameplay/match/GameplayState.h"
#include "gameplay/match/SummaryState.h"
#include "multiplayer/bot/NoMultiPlaceholder.h"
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

namespace Game {

void AddDirectMatch(Common::Managers::StateMachineManager& stateMachine, int arenaIndex, const MatchAssets& assets,
                    Multi::NoMultiPlaceholder* bot) {
    stateMachine.startingState = stateMachine.gameObject()->GetComponentInChildren<MainMenu::MenuState>(true);
    auto* start = Engine::GameObject::CreateWith<DirectMatch>("DirectMatch")->GetComponent<DirectMatch>();
    start->arenaIndex = arenaIndex;
    start->bot = bot;
    start->gameConfig = assets.gameConfig;
    start->opponentFounded = assets.opponentFounded;
    start->startGame = assets.startGame;
    start->gameEnded = assets.gameEnded;
}

} // namespace Game
