#pragma once

#include "economy/arenas/ArenaCatalogue.h"

class ContentTypes;
class DataAssetsManager;

namespace Engine {
class GameObject;
}

namespace Game {

// The registry item names of the shared values of the match and the economy.
inline constexpr const char* CurrentWeaponAssetName = "CurrentWeapon";
inline constexpr const char* BackpackAssetName = "Backpack";
inline constexpr const char* EquipmentAssetName = "Equipment";
// The registry category of the item types ("Weapon", "WeaponShard").
inline constexpr const char* ItemTypesCategory = "ItemTypes";

// The match's content in the main scene, read from data/Content: the crystal and gem types, the
// arenas ("ArenaConfigs", whose order gives the arena indices) and the item types in the registry
// with the shared values above; the item catalogue's templates in the items manager; the player's
// equipment (one weapon slot) on the object "Inventory", which the "Equipment" value holds; the
// owner of the player's standing, the player-info service and the arena unlock rules. arenaScenes names the spawn points of the
// arena scenes, against which the arenas are checked (none: not checked). Answers the content
// types read, for the content that names them.
ContentTypes AddMatchContent(Engine::GameObject* managers, DataAssetsManager& registry,
                     const ArenaCatalogue::SceneSpawnPoints& arenaScenes);

} // namespace Game
