#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/math/Vector3.h"

#include <string>

namespace Engine {
class AnimatorController;
class AnimatorState;
} // namespace Engine

namespace Weapons {

// The melee swing of a character's animator: what the attack controller plays and the weapon
// animation triggers hang on.
namespace AttackAnimation {

// The swing's two clips: the wind-up to the raised weapon, then the follow-through that strikes.
struct Swing {
    float windUpLength = 0.25f;
    float followThroughLength = 0.35f;
    Engine::AnimationClip::Sampler windUp;
    Engine::AnimationClip::Sampler followThrough;
};

// Adds the swing to a character's controller: the trigger "Attack" and the float parameters
// "InSpeedMultiplier" and "OutSpeedMultiplier" (default 1), the states "AttackInn" and "AttackOut"
// (their clips named alike and sped up by the two parameters), entered from any other state by the
// trigger and going back to `after` when done. The wind-up state carries WeaponAnimationTriggers:
// its start is the swing's start, its end the moment the blow lands.
void Add(Engine::AnimatorController& controller, Engine::AnimatorState& after, Swing swing);

// A sampler that turns the character's descendant named `hand` about its local x axis from
// `fromPitch` to `toPitch` degrees (positive pitch tips the hand's forward down) over the clip.
Engine::AnimationClip::Sampler HandPitch(std::string hand, float fromPitch, float toPitch);

} // namespace AttackAnimation
} // namespace Weapons
