/*
 * Hands the base class two values to scale, each with its multiplier, and words the description
 * from those same multipliers.
 */
#include "gameplay/weapons/JumpForceEffect.h"

#include "core/events/values/FloatValue.h"

namespace Weapons {

std::vector<ValueMultiplierEffect::Target> JumpForceEffect::Targets() const {
    // The pointers are borrowed from the shared_ptr members; an unset member is passed on as null.
    return {{jumpPower.get(), jumpPowerMultiplier}, {glidingGravity.get(), glidingGravityMultiplier}};
}

std::string JumpForceEffect::GetDescription() const {
    std::string text;
    if (jumpPowerMultiplier > 1) {
        text = PercentText(JumpHighTranslationKey, "{X}% HIGHER JUMPS", jumpPowerMultiplier);
    } else if (jumpPowerMultiplier < 1) {
        text = PercentText(JumpLowTranslationKey, "{X}% LOWER JUMPS", jumpPowerMultiplier);
    }
    // The separator needs text on both sides: jump 1.5 with gliding 1 ends without it, and jump 1
    // with gliding 0.5 starts directly with the falling text.
    if (glidingGravityMultiplier != 1 && !text.empty()) {
        text += " , ";
    }
    if (glidingGravityMultiplier > 1) {
        text += PercentText(GlidingFastTranslationKey, "{X}% FASTER FALLING", glidingGravityMultiplier);
    } else if (glidingGravityMultiplier < 1) {
        text += PercentText(GlidingSlowTranslationKey, "{X}% SLOWER FALLING", glidingGravityMultiplier);
    }
    return text;
}

} // namespace Weapons
