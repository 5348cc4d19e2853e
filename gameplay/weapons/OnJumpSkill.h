#pragma once

#include "core/events/values/BoolValue.h"
#include "gameplay/weapons/WeaponSkill.h"

#include <memory>

namespace Weapons {

// Applies its effects when the player leaves the ground (a jump or a fall) and disables them when
// the player lands.
class OnJumpSkill : public WeaponSkill {
public:
    using WeaponSkill::WeaponSkill;
    ~OnJumpSkill() override;

    // The movement's grounded flag.
    std::shared_ptr<BoolValue> isGrounded;

    // The base, then the changes of isGrounded are heard.
    void Initialize(const std::shared_ptr<WeaponData>& weapon) override;
    // Reads the flag as it is now: off the ground applies, on the ground disables.
    void OnGroundedChanged(bool oldValue, ValuePrimitive<bool>& value);

protected:
    void UnregisterTrigger() override;

private:
    ValuePrimitive<bool>::ChangeCallback GroundedHandler();
};

} // namespace Weapons
