/*
 * Sets one bool parameter of the weapon model's detail animator. The model is looked up at each
 * call and nothing is remembered in between, so a model swapped in after the apply only sees the
 * later disable.
 */
#include "gameplay/weapons/WeaponDecorAnimationSkillEffect.h"

#include "core/events/values/ReferenceValue.h"
#include "engine/animation/Animator.h"
#include "gameplay/weapons/WeaponGraphics.h"

namespace Weapons {

void WeaponDecorAnimationSkillEffect::ApplyEffect(const std::shared_ptr<WeaponData>&) {
    Set(true);
}

void WeaponDecorAnimationSkillEffect::DisableEffect() {
    Set(false);
}

void WeaponDecorAnimationSkillEffect::Set(bool value) const {
    WeaponGraphics* graphics = weaponGraphics ? weaponGraphics->As<WeaponGraphics>() : nullptr;
    if (Engine::Animator* animator = graphics ? graphics->DetailAnimator() : nullptr) {
        animator->SetBool(boolParameter, value);
    }
}

} // namespace Weapons
