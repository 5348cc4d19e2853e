/*
 * Gives the base class the single value to scale and describes the change from the same
 * multiplier.
 */
#include "gameplay/weapons/MoveSpeedEffect.h"

#include "core/events/values/FloatValue.h"
#include "utilities/extensions/Utf8.h"

namespace Weapons {

std::vector<ValueMultiplierEffect::Target> MoveSpeedEffect::Targets() const {
    return {{moveSpeed.get(), moveSpeedMultiplier}};
}

std::string MoveSpeedEffect::GetDescription() const {
    if (moveSpeedMultiplier == 1) {
        return "";
    }
    // Upper case is applied to the finished text, so whatever wording PercentText returns is
    // capitalised too.
    return Utf8::ToUpper(moveSpeedMultiplier > 1
                             ? PercentText(FastTranslationKey, "{X}% FASTER MOVE SPEED", moveSpeedMultiplier)
                             : PercentText(SlowTranslationKey, "{X}% SLOWER MOVE SPEED", moveSpeedMultiplier));
}

} // namespace Weapons
