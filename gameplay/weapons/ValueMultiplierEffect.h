#pragma once

#include "gameplay/weapons/WeaponSkillEffect.h"

#include <string>
#include <vector>

class FloatValue;

namespace Weapons {

// The rule the movement effects share: applying multiplies each target value by its multiplier
// (once: applying again while applied changes nothing), disabling divides it back. Writes go
// through the values' notifying setter. When nothing else wrote a value in between, disabling
// gives it back exactly as it was (a product divided back may differ in its last bit, which would
// add up over many jumps); otherwise the value is divided. A multiplier that is not above 0 would not divide back;
// such a target is left alone, with a warning naming the effect.
class ValueMultiplierEffect : public WeaponSkillEffect {
public:
    using WeaponSkillEffect::WeaponSkillEffect;

    // Run time.
    bool applied = false;

    void ApplyEffect(const std::shared_ptr<WeaponData>& weapon) override;
    void DisableEffect() override;

    // Whether a multiplier can be applied and undone: finite and above 0.
    static bool IsUsableMultiplier(float multiplier);

protected:
    struct Target {
        FloatValue* value; // may be null
        float multiplier;
    };
    // The targets in the order they are multiplied and divided.
    virtual std::vector<Target> Targets() const = 0;
    // The translation of the key (fallback given) with "{X}" replaced by |1 − multiplier| × 100.
    static std::string PercentText(const std::string& key, const std::string& fallback, float multiplier);

private:
    // Per target of the last application: the value before it and the value written.
    struct Write {
        float before;
        float written;
    };
    std::vector<Write> writes_;
};

} // namespace Weapons
