#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The feature types the statistics payloads hold by pointer; their features define them.
class ReferenceValue;
class WeaponItemDefinition;
namespace Gameplay::Game {
class GameConfig;
}

namespace Common::Managers {

// How the analytics service reads the arena and weapon that a statistics payload names: the
// payloads hold gameplay's types, which the service below gameplay cannot include. The game
// installs its implementation at assembly (game/StatsPayloadNames); without one the names are
// empty and the level 0.
class IStatsPayloadNames {
public:
    virtual ~IStatsPayloadNames() = default;

    // The names installed in the running runtime, nullptr when none are.
    static IStatsPayloadNames* Installed();
    // Installs the running game's names (nullptr removes them).
    static void Install(std::shared_ptr<IStatsPayloadNames> names);

    // The identifier of the configuration's selected arena; empty without one.
    virtual std::string ArenaId(const Gameplay::Game::GameConfig* config) = 0;
    // The identifier of the weapon data the reference holds; empty when it holds none.
    virtual std::string WeaponId(const ReferenceValue* currentWeapon) = 0;
    // The identifier of the item's weapon data and the item's current level.
    virtual std::string WeaponId(const WeaponItemDefinition* item) = 0;
    virtual int32_t WeaponLevel(const WeaponItemDefinition* item) = 0;
};

} // namespace Common::Managers
