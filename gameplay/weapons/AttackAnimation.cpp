/*
 * Chains two new states onto an existing controller and supplies a sampler that poses one hand.
 * Add does its wiring once per call; the samplers passed in through Swing do the posing later,
 * when the clips are sampled. HandPitch looks its object up by name at every sample, so one
 * sampler can serve different characters, and a character without that descendant keeps its pose.
 */
#include "gameplay/weapons/AttackAnimation.h"

#include "engine/animation/AnimatorController.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "gameplay/weapons/WeaponAnimationTriggers.h"

namespace Weapons::AttackAnimation {

namespace {

// Several objects may share a name: the !found test keeps the first match in visiting order. Null
// when nothing matches.
Engine::GameObject* FindDescendant(Engine::GameObject& root, const std::string& name) {
    Engine::GameObject* found = nullptr;
    root.VisitTree([&](Engine::GameObject& object) {
        if (!found && object.GetName() == name) {
            found = &object;
        }
    });
    return found;
}

} // namespace

void Add(Engine::AnimatorController& controller, Engine::AnimatorState& after, Swing swing) {
    using Type = Engine::AnimatorControllerParameterType;
    controller.AddParameter("Attack", Type::Trigger);
    for (const char* name : {"InSpeedMultiplier", "OutSpeedMultiplier"}) {
        Engine::AnimatorControllerParameter parameter;
        parameter.name = name;
        parameter.type = Type::Float;
        parameter.defaultFloat = 1;
        controller.AddParameter(parameter);
    }
    auto& windUp = controller.AddState(
        "AttackInn",
        std::make_shared<Engine::AnimationClip>("AttackInn", swing.windUpLength, false, swing.windUp));
    windUp.speedParameter = "InSpeedMultiplier";
    windUp.AddStateMachineBehaviour<WeaponAnimationTriggers>();
    auto& followThrough = controller.AddState(
        "AttackOut", std::make_shared<Engine::AnimationClip>("AttackOut", swing.followThroughLength, false,
                                                             swing.followThrough));
    followThrough.speedParameter = "OutSpeedMultiplier";

    auto& start = controller.AddAnyStateTransition(windUp);
    // Without this, a second trigger during the wind-up could start it over. The follow-through
    // has no such guard, so a new attack may cut it short.
    start.canTransitionToSelf = false;
    start.AddCondition(Engine::AnimatorConditionMode::If, 0, "Attack");
    windUp.AddTransition(followThrough).hasExitTime = true;
    followThrough.AddTransition(after).hasExitTime = true;
}

Engine::AnimationClip::Sampler HandPitch(std::string hand, float fromPitch, float toPitch) {
    return [hand = std::move(hand), fromPitch, toPitch](Engine::GameObject& animated, float fraction) {
        if (Engine::GameObject* object = FindDescendant(animated, hand)) {
            // Pitch is interpolated without clamping: from -60 to 30 at fraction 0.5 gives -15.
            // Yaw and roll are written as 0, so any other local rotation of the hand is lost.
            object->transform().SetLocalRotation(
                Engine::Quaternion::Euler(fromPitch + (toPitch - fromPitch) * fraction, 0, 0));
        }
    };
}

} // namespace Weapons::AttackAnimation
