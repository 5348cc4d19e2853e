/*
 * Holds the registered animators and steps the active ones when the runtime reaches its Animate
 * phase. Animators join on enable and leave on disable, while the system itself is attached to the
 * current Runtime for its own lifetime.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <exception>

namespace Engine {

AnimationSystem::AnimationSystem() {
    Runtime::Current().AddSystem(this);
}

AnimationSystem::~AnimationSystem() {
    Runtime::Current().RemoveSystem(this);
}

AnimationSystem& AnimationSystem::Get() {
    return Runtime::Current().Local<AnimationSystem>();
}

void AnimationSystem::Register(Animator* animator) {
    // A second entry would step the animator twice per frame.
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) {
        animators_.push_back(animator);
    }
}

void AnimationSystem::Unregister(Animator* animator) {
    std::erase(animators_, animator);
}

void AnimationSystem::Animate() {
    // Callbacks run by Evaluate may enable, disable or destroy animators, so the loop walks a copy
    // of references; one registered meanwhile waits for the next call.
    std::vector<Ref<Animator>> batch(animators_.begin(), animators_.end());
    for (auto& ref : batch) {
        Animator* animator = ref.Get();
        if (!animator || !animator->IsActiveAndEnabled()) {
            continue;
        }
        float dt = animator->updateMode == Animator::UpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                              : Time::deltaTime();
        // A failing animator is logged and the others still get their step.
        try {
            animator->Evaluate(dt);
        } catch (const std::exception& e) {
            Log::Error("Exception in the animator of " + animator->gameObject()->GetName() + ": " + e.what());
        }
    }
}

} // namespace Engine
