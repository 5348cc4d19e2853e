#pragma once

#include "gameplay/weapons/ValueMultiplierEffect.h"

#include <memory>

class FloatValue;

namespace Weapons {

// Faster or slower running: scales the movement's move speed while applied.
class MoveSpeedEffect : public ValueMultiplierEffect {
public:
    using ValueMultiplierEffect::ValueMultiplierEffect;

    static constexpr const char* FastTranslationKey = "effect.description.move.fast";
    static constexpr const char* SlowTranslationKey = "effect.description.move.slow";

    std::shared_ptr<FloatValue> moveSpeed;
    float moveSpeedMultiplier = 1;

    // The faster or slower text in upper case; empty for a multiplier of exactly 1.
    std::string GetDescription() const override;

protected:
    std::vector<Target> Targets() const override;
};

} // namespace Weapons
