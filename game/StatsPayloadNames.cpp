/*
 * Turns gameplay objects held by statistics payloads into plain identifiers and levels. Each
 * lookup checks every pointer on its way, so a missing object gives an empty string or level 0
 * instead of a failure.
 */
#include "game/StatsPayloadNames.h"

#include "core/events/values/ReferenceValue.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/GameConfig.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "gameplay/content/weapons/WeaponData.h"

#include <memory>

namespace Game {

void StatsPayloadNames::Install() {
    IStatsPayloadNames::Install(std::make_shared<StatsPayloadNames>());
}

std::string StatsPayloadNames::ArenaId(const Gameplay::Game::GameConfig* config) {
    return config && config->SelectedArena() ? config->SelectedArena()->Id_Name() : std::string();
}

std::string StatsPayloadNames::WeaponId(const ReferenceValue* currentWeapon) {
    // Two different misses end the same way: a null reference skips the conversion, and a held
    // value that yields no weapon data gives null from it.
    const auto* weapon = currentWeapon ? currentWeapon->As<Weapons::WeaponData>() : nullptr;
    return weapon ? weapon->Id_Key() : std::string();
}

std::string StatsPayloadNames::WeaponId(const WeaponItemDefinition* item) {
    return item && item->WeaponData() ? item->WeaponData()->Id_Key() : std::string();
}

int32_t StatsPayloadNames::WeaponLevel(const WeaponItemDefinition* item) {
    return item ? item->level : 0;
}

} // namespace Game
