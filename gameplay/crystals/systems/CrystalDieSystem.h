#pragma once

#include "gameplay/content/GemTypeChance.h"
#include "gameplay/crystals/systems/System.h"

#include <memory>
#include <vector>

class Gem;
namespace Crystals {
class Crystal;
class CrystalType;
class GemType;
} // namespace Crystals
namespace Gameplay::Game {
class GameConfig;
}
namespace UEM {
class EventContext;
}
namespace Weapons {
class WeaponData;
}

namespace Systems {

// Turns a crystal's death into an explosion, the broken crystal's debris thrown apart and a random
// number of gems, each with a gem type rolled for the weapon that broke it and a score; then
// removes the crystal. The bot scores its simulated gems with the same InitGem and CalculateScore.
class CrystalDieSystem : public System {
public:
    // Seconds an explosion stays.
    static constexpr float ExplosionLifetime = 0.5f;
    // The push on the debris: force, radius and upward modifier, from the crystal's position.
    static constexpr float DebrisForce = 30;
    static constexpr float DebrisRadius = 5;
    static constexpr float DebrisUpwardsModifier = 10;

    // Registers OnDie for CrystalDieEvent (every lifetime, Game listener).
    CrystalDieSystem();

    // The selected arena's asset; found in the data-asset registry ("GameConfig") on first need
    // when not set.
    std::shared_ptr<Gameplay::Game::GameConfig> GameConfig;
    // The weapon of the last build of the chance list.
    std::shared_ptr<Weapons::WeaponData> LastWeaponData;
    // The normalised gem-type chances of the last roll, rebuilt for every roll.
    std::vector<GemTypeChance> GemTypeChances;

    void OnDie(const UEM::EventContext& context);
    // Sets the gem's crystal type and rolls its gem type for that weapon.
    void InitGem(Gem& gem, const std::shared_ptr<Crystals::CrystalType>& crystalType,
                 const std::shared_ptr<Weapons::WeaponData>& weaponData);
    // Sets the gem's score: its gem type's base score for its crystal type, through the weapon's
    // gem value.
    void CalculateScore(Gem& gem, const std::shared_ptr<Weapons::WeaponData>& weaponData);
    // One uniform draw in [0, 1] walked down the chance list built for the weapon and crystal type;
    // the last entry when the walk runs past the end. Null when the arena lists no gem type.
    std::shared_ptr<Crystals::GemType> GetGemType(const Crystals::CrystalType* crystalType,
                                                  const std::shared_ptr<Weapons::WeaponData>& weaponData);
    std::shared_ptr<Crystals::GemType> GetGemType(const Crystals::CrystalType* crystalType,
                                                  const std::shared_ptr<Weapons::WeaponData>& weaponData,
                                                  float v);
    // Fills GemTypeChances with the selected arena's gem-type chances weighted by the weapon's
    // stats for the crystal type, divided by their sum (when the weapon makes them all 0, no chance
    // is usable and the walk stops at the first entry).
    void ValidGemTypeChance(const std::shared_ptr<Weapons::WeaponData>& weaponData,
                            const Crystals::CrystalType* crystalType);
    // The debris, the dropped gems and the push on the debris.
    void SpawnGems(Crystals::Crystal& crystal, const std::shared_ptr<Weapons::WeaponData>& weaponData);

private:
    Gameplay::Game::GameConfig* Config();
};

} // namespace Systems
