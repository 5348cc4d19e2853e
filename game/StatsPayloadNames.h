#pragma once

#include "services/stats/IStatsPayloadNames.h"

namespace Game {

// The arena and weapon identifiers of the statistics payloads: the selected arena's id name and
// the weapon data's id key, read from the gameplay types the payloads hold.
class StatsPayloadNames : public Common::Managers::IStatsPayloadNames {
public:
    // Installs a StatsPayloadNames in the running runtime.
    static void Install();

    std::string ArenaId(const Gameplay::Game::GameConfig* config) override;
    std::string WeaponId(const ReferenceValue* currentWeapon) override;
    std::string WeaponId(const WeaponItemDefinition* item) override;
    int32_t WeaponLevel(const WeaponItemDefinition* item) override;
};

} // namespace Game
