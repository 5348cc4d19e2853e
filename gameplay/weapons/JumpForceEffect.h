#pragma once

#include "gameplay/weapons/ValueMultiplierEffect.h"

#include <memory>

class FloatValue;

namespace Weapons {

// Higher or lower jumps and faster or slower gliding falls: scales the movement's jump power and
// gliding gravity while applied.
class JumpForceEffect : public ValueMultiplierEffect {
public:
    using ValueMultiplierEffect::ValueMultiplierEffect;

    static constexpr const char* JumpHighTranslationKey = "effect.description.jump.high";
    static constexpr const char* JumpLowTranslationKey = "effect.description.jump.low";
    static constexpr const char* GlidingSlowTranslationKey = "effect.description.glide.slow";
    static constexpr const char* GlidingFastTranslationKey = "effect.description.glide.fast";

    std::shared_ptr<FloatValue> jumpPower;
    float jumpPowerMultiplier = 1;
    std::shared_ptr<FloatValue> glidingGravity;
    float glidingGravityMultiplier = 1;

    // The jump part and the gliding part, " , " between them when both are written; a multiplier
    // of exactly 1 writes nothing.
    std::string GetDescription() const override;

protected:
    std::vector<Target> Targets() const override;
};

} // namespace Weapons
