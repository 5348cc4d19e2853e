/*
 * Follows the isGrounded value through its change callback. Registering goes through the event hub
 * but removal goes straight to the value's OnValueChange, which works only if GroundedHandler
 * builds an equal callback each time.
 */
#include "gameplay/weapons/OnJumpSkill.h"

#include "core/events/UniversalEventsMagistral.h"

namespace Weapons {

OnJumpSkill::~OnJumpSkill() {
    UnregisterTrigger();
}

ValuePrimitive<bool>::ChangeCallback OnJumpSkill::GroundedHandler() {
    return ValuePrimitive<bool>::ChangeCallback::Bind(this, &OnJumpSkill::OnGroundedChanged);
}

void OnJumpSkill::Initialize(const std::shared_ptr<WeaponData>& weapon) {
    WeaponSkill::Initialize(weapon);
    if (isGrounded) {
        UEM::UniversalEventsMagistral::Instance().RegisterForEvent<bool>(GroundedHandler(), *isGrounded);
    }
}

// Removal acts on whatever isGrounded points to now, so the pointer must not be swapped after
// Initialize.
void OnJumpSkill::UnregisterTrigger() {
    if (isGrounded) {
        isGrounded->OnValueChange.Remove(GroundedHandler());
    }
}

void OnJumpSkill::OnGroundedChanged(bool, ValuePrimitive<bool>&) {
    if (!isGrounded) {
        return;
    }
    if (isGrounded->Value()) {
        DisableEffects();
    } else {
        ApplyEffects();
    }
}

} // namespace Weapons
