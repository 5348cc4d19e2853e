/*
 * Builds the match-related screens as children of the state machine's object and hands them the
 * assets and transports they share. The screens meet through the common entries of MatchAssets,
 * such as the reset signal that both gameplay and summary receive, and name the main menu by its
 * type rather than by an instance. The transports come from AddMatchServices, so that runs first.
 * A direct start replaces the starting state, so it has to follow the step that adds the menu.
 */
#include "game/scenes/MatchScreens.h"

#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/ReferenceValue.h"
#include "core/states/StateMachineManager.h"
#include "economy/chests/ChestInfoState.h"
#include "economy/chests/ClaimRerollableChestState.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "game/DirectMatch.h"
#include "game/MatchAssets.h"
#include "game/scenes/MatchContent.h"
#include "game/scenes/MatchServices.h"
#include "game/scenes/RegisteredAsset.h"
#include "gameplay/items/ItemType.h"
#include "gameplay/match/GameplayState.h"
#include "gameplay/match/SummaryState.h"
#include "multiplayer/bot/NoMultiPlaceholder.h"
#include "multiplayer/coordinator/MultiplayerManager.h"
#include "multiplayer/matchmaking/MatchmakingState.h"
#include "multiplayer/rooms/PUNWrapper.h"
#include "ui/colors/ColorRepeater.h"
#include "ui/menu/MenuState.h"
#include "ui/rateus/RateUsState.h"

namespace Game {

namespace {

// Each screen gets a child object of its own, named after its type. The caller fills the fields
// after AddComponent has returned, so nothing that runs during AddComponent can rely on them.
template <class T> T* AddState(Engine::GameObject* states) {
    return Engine::GameObject::Create(Engine::Type::Of<T>().Name(), states)->template AddComponent<T>();
}

} // namespace

void AddMatchScreens(Common::Managers::StateMachineManager& stateMachine, const DataAssetsManager& registry,
                     const MatchAssets& assets, const MatchTransports& transports) {
    Engine::GameObject* states = stateMachine.gameObject();
    // A type, not an instance, so this function does not need the menu to exist yet.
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
    // The two glows are separate repeaters with colours of their own, so changing one leaves the
    // other as it is.
    summary->WinGlowColor = std::make_shared<GameUI::ColorRepeater>("summary.win.glow");
    summary->WinGlowColor->Init(Engine::Color(0.30f, 0.85f, 0.45f, 0.55f));
    summary->LoseGlowColor = std::make_shared<GameUI::ColorRepeater>("summary.lose.glow");
    summary->LoseGlowColor->Init(Engine::Color(0.90f, 0.30f, 0.30f, 0.55f));
    summary->playerPoints = assets.playerScore;
    summary->opponentPoints = assets.opponentScore;
    summary->gameConfig = assets.gameConfig;
    summary->currentWeapon = RegisteredAsset<ReferenceValue>(registry, CurrentWeaponAssetName);
    // The coordinator is null in a default MatchTransports; the summary is then built without
    // being handed to one.
    if (transports.coordinator) {
        transports.coordinator->Summary = summary;
    }

    // The screens queued on the way back from the summary.
    AddState<Common::GameUI::RateUsState>(states);
    AddState<States::ClaimRerollableChestState>(states);
    AddState<States::ClaimRewardsState>(states);
    AddState<States::ChestInfoState>(states);
}

void AddMatchmakingScreen(Common::Managers::StateMachineManager& stateMachine, const DataAssetsManager& registry,
                          const MatchAssets& assets, const MatchTransports& transports) {
    auto* matchmaking = AddState<Multi::MatchmakingState>(stateMachine.gameObject());
    matchmaking->OponentFoundEvent = assets.opponentFounded;
    matchmaking->GameConfig = assets.gameConfig;
    // A raw pointer: the registry keeps the ownership and must outlive this screen. It is null
    // when "Weapon" is not registered or is not an ItemType.
    matchmaking->weaponType = RegisteredAsset<ItemVInventory::ItemType>(registry, "Weapon").get();
    matchmaking->multiConfig = transports.rooms;
    matchmaking->botConfig = transports.bot;
    matchmaking->menuState = &Engine::Type::Of<MainMenu::MenuState>();
}

} // namespace Game

namespace Game {

void AddDirectMatch(Common::Managers::StateMachineManager& stateMachine, int arenaIndex, const MatchAssets& assets,
                    Multi::NoMultiPlaceholder* bot) {
    // Run this after AddScreens: that function adds the menu looked up here, and it also sets the
    // loading screen as starting state, which would overwrite this choice.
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
