/*
 * Turns the inherited pressed state into animator calls by comparing it with the value kept from
 * the previous update. A press that begins and ends between two updates therefore never reaches
 * the animator.
 */
#include "gameplay/gameui/AnimatedRepeatButton.h"

#include "engine/animation/Animator.h"

namespace Common::GameUI {

void AnimatedRepeatButton::Start() {
    animator = GetComponent<Engine::Animator>();
}

void AnimatedRepeatButton::StartPress() {
    if (Engine::Animator* own = animator.Get()) {
        own->SetBool("pressed", true);
    }
}

void AnimatedRepeatButton::EndPress() {
    if (Engine::Animator* own = animator.Get()) {
        own->SetBool("pressed", false);
    }
}

void AnimatedRepeatButton::Update() {
    if (wasLastPressed && !pressed()) {
        EndPress();
    }
    if (!wasLastPressed && pressed()) {
        StartPress();
    }
    wasLastPressed = pressed();
}

} // namespace Common::GameUI
