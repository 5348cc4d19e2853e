/*
 * Copies the speed over once; later changes to the field do not reach the animator.
 */
#include "utilities/behaviours/OverrideAnimatorSpeed.h"

#include "engine/animation/Animator.h"

namespace Common::Behaviours {

void OverrideAnimatorSpeed::Awake() {
    if (auto* animator = GetComponent<Engine::Animator>()) {
        animator->speed = speed;
    }
}

} // namespace Common::Behaviours
