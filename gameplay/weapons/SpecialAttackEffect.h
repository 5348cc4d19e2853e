#pragma once

#include "gameplay/weapons/PooledSpecialEffect.h"

#include <memory>

class ReferenceValue;

namespace Weapons {

// Launches a special attack from the weapon: a pooled copy of the attack template, placed
// spawnOffset ahead of the spawn point, told the weapon and the damage multiplier, switched on.
class SpecialAttackEffect : public PooledSpecialEffect {
public:
    explicit SpecialAttackEffect(std::string name = {}) : PooledSpecialEffect(std::move(name), 8) {}

    // Holds the scene object the attack starts from, or the WeaponGraphics of the model in hand
    // (whose object is then used).
    std::shared_ptr<ReferenceValue> SpawnPoint;
    float baseDamageMultiplier = 1;
    float spawnOffset = 0;

    void ApplyEffect(const std::shared_ptr<WeaponData>& weapon) override;
    // The base text with "{X}" replaced by |baseDamageMultiplier| × 100.
    std::string GetDescription() const override;
};

} // namespace Weapons
