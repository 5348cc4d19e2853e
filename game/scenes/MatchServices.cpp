/*
 * Creates the coordinator, the bot transport and the room transport, and gives the first two the
 * match's signals, scores and configuration. The returned pointers are what MatchScreens.cpp wires
 * into its screens. The registry must already hold the current weapon and the item types, since
 * they are looked up right here.
 */
#include "game/scenes/MatchServices.h"

#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/ReferenceValue.h"
#include "engine/object/GameObject.h"
#include "game/MatchAssets.h"
#include "game/scenes/AddManager.h"
#include "game/scenes/MatchContent.h"
#include "game/scenes/RegisteredAsset.h"
#include "gameplay/items/ItemType.h"
#include "multiplayer/bot/NoMultiPlaceholder.h"
#include "multiplayer/coordinator/MultiplayerManager.h"
#include "multiplayer/rooms/PUNWrapper.h"

#include <string>

namespace Game {

MatchTransports AddMatchServices(Engine::GameObject* managers, const DataAssetsManager& registry, const MatchAssets& assets) {
    auto* coordinator = AddManager<MultiplayerManager>(managers);
    coordinator->OpponentFounded = assets.opponentFounded;
    coordinator->OpponentOnArena = assets.opponentOnArena;
    coordinator->PlayerScore = assets.playerScore;
    coordinator->OpponentScore = assets.opponentScore;
    coordinator->GameConfig = assets.gameConfig;
    // The coordinator and the summary screen look up the same registered name, so both refer to
    // one current-weapon value.
    coordinator->CurrentWeapon = RegisteredAsset<ReferenceValue>(registry, CurrentWeaponAssetName);

    auto* bot = Engine::GameObject::CreateWith<Multi::NoMultiPlaceholder>("NoMultiPlaceholder")
                    ->GetComponent<Multi::NoMultiPlaceholder>();
    bot->gameConfig = assets.gameConfig;
    // Only a raw pointer is kept, so the registry has to stay alive as long as the bot.
    bot->weaponType = RegisteredAsset<ItemVInventory::ItemType>(registry, "Weapon").get();
    bot->StartGameEvent = assets.startGame;
    bot->GameEndedEvent = assets.gameEnded;

    auto* rooms = Engine::GameObject::CreateWith<Multi::PUNWrapper>("PUNWrapper")->GetComponent<Multi::PUNWrapper>();
    return {.bot = bot, .rooms = rooms, .coordinator = coordinator};
}

} // namespace Game
