/*
 * Multiplies a set of float values and later undoes it, using the two numbers saved per target.
 * Targets() is asked again at the disable and matched to writes_ by index, so a derived class must
 * return the same targets in the same order both times. The applied flag pairs the calls: a
 * repeated apply, or a disable without an apply, returns at once.
 */
#include "gameplay/weapons/ValueMultiplierEffect.h"

#include "core/events/values/FloatValue.h"
#include "engine/log/Log.h"
#include "gameplay/content/weapons/DescriptionText.h"

#include <cmath>

namespace Weapons {

bool ValueMultiplierEffect::IsUsableMultiplier(float multiplier) {
    return std::isfinite(multiplier) && multiplier > 0;
}

void ValueMultiplierEffect::ApplyEffect(const std::shared_ptr<WeaponData>&) {
    if (applied) {
        return;
    }
    applied = true;
    writes_.clear();
    for (const Target& target : Targets()) {
        if (!target.value) {
            // A null target still takes a slot, which keeps writes_ aligned with the target
            // indices.
            writes_.push_back({});
            continue;
        }
        const float before = target.value->Value();
        if (!IsUsableMultiplier(target.multiplier)) {
            Engine::Log::Warning("Effect \"" + GetName() + "\" leaves " + target.value->GetName() +
                                 " alone: its multiplier is not above 0");
            writes_.push_back({before, before});
            continue;
        }
        writes_.push_back({before, before * target.multiplier});
        target.value->SetValue(writes_.back().written);
    }
}

void ValueMultiplierEffect::DisableEffect() {
    if (!applied) {
        return;
    }
    const std::vector<Target> targets = Targets();
    for (size_t i = 0; i < targets.size(); ++i) {
        const Target& target = targets[i];
        if (!target.value || !IsUsableMultiplier(target.multiplier)) {
            continue;
        }
        // A value of 10 with multiplier 1.5 was written as 15: if it is still 15, 10 comes back;
        // if another write made it 18, the result is 18 / 1.5 = 12.
        const bool untouched = i < writes_.size() && target.value->Value() == writes_[i].written;
        target.value->SetValue(untouched ? writes_[i].before : target.value->Value() / target.multiplier);
    }
    applied = false;
}

std::string ValueMultiplierEffect::PercentText(const std::string& key, const std::string& fallback,
                                               float multiplier) {
    // The direction is lost: 0.75 and 1.25 both give 25, so the translated text has to say whether
    // it is less or more.
    return DescriptionText::Replace(DescriptionText::Translate(key, fallback), "{X}",
                                    DescriptionText::WholeNumber(std::fabs(1 - multiplier) * 100));
}

} // namespace Weapons
