/*
 * Turns score-text calls into animator triggers. Hiding leaves the object active so that its
 * fade-out can play; FadedOut then switches it off.
 */
#include "gameplay/match/hud/AnimationScoreEffector.h"

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"

namespace Gameplay {

void AnimationScoreEffector::Trigger(const char* name) {
    if (Engine::Animator* animator = Animator.Get()) {
        animator->SetTrigger(name);
    }
}

void AnimationScoreEffector::TextChanged(float) {
    Trigger("Bump");
}

void AnimationScoreEffector::TextActivate() {
    Engine::GameObject* object = AnimatedObject.Get();
    // Repeated calls while the text is already showing do not restart the fade-in.
    if (object && !object->activeSelf()) {
        object->SetActive(true);
        Trigger("FadeIn");
    }
}

void AnimationScoreEffector::TextDeactivate() {
    Engine::GameObject* object = AnimatedObject.Get();
    // An inactive object has nothing to fade, so no trigger is sent.
    if (object && object->activeSelf()) {
        Trigger("FadeOut");
    }
}

void AnimationScoreEffector::FadedOut() {
    if (Engine::GameObject* object = AnimatedObject.Get()) {
        object->SetActive(false);
    }
}

} // namespace Gameplay
