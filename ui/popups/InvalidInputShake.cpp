/*
 * Builds a two-state animator in code: idle until a trigger arrives, one shake, then idle again.
 */
#include "ui/popups/InvalidInputShake.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <memory>

namespace Common::GameUI {

void AddInvalidInputShake(Engine::GameObject* object, const std::vector<std::string>& triggers) {
    auto* rect = Engine::GetRectTransform(object);
    // Read once here and captured by value, so shakes swing around this position; place the object
    // before calling.
    const Engine::Vector2 rest = rect ? rect->anchoredPosition() : Engine::Vector2();
    auto controller = std::make_shared<Engine::AnimatorController>("InvalidInputShake");
    Engine::AnimatorState& idle = controller->AddState("Idle");
    auto shake = std::make_shared<Engine::AnimationClip>("Shake", 0.4f, false, [rest](Engine::GameObject& shaken, float t) {
        if (auto* shakenRect = Engine::GetRectTransform(&shaken)) {
            // A sine with four turns per unit of t, fading linearly: at t = 1/16 the offset is 18
            // * 15/16 = 16.875, and at t = 1 it is 0, back at rest.
            const float offset = 18.0f * (1 - t) * std::sin(t * 6.2831853f * 4);
            shakenRect->SetAnchoredPosition({rest.x + offset, rest.y});
        }
    });
    Engine::AnimatorState& shaking = controller->AddState("Shake", shake);
    shaking.AddTransition(idle).hasExitTime = true;
    for (const std::string& trigger : triggers) {
        controller->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
        // Starts from any state, so a trigger need not wait for idle. Each trigger has its own
        // transition, so one is enough.
        controller->AddAnyStateTransition(shaking).AddCondition(Engine::AnimatorConditionMode::If, 0, trigger);
    }
    object->AddComponent<Engine::Animator>()->SetController(std::move(controller));
}

} // namespace Common::GameUI
