/*
 * Builds the player's animator graph and the clips it plays, computed from formulas instead of
 * stored keyframes. Each clip is a function from the played fraction to a Pose, and Apply turns
 * that pose into positions, scales and rotations of the character's parts. Three bools choose the
 * state; the graph only reads them, so other components must keep them up to date.
 */
#include "game/scenes/arena/PlayerAnimations.h"

#include "engine/animation/AnimatorController.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"

#include <cmath>
#include <functional>

namespace Game {

namespace {

using Engine::AnimatorConditionMode;
using Engine::Quaternion;
using Engine::Vector3;

// Where the parts of the character stand in its rest pose (its feet at the origin).
constexpr float BodyHeight = 0.7f;
// These rest places repeat the ones BuildFigure gives the parts. Change them together, or the
// parts jump as soon as a clip plays.
constexpr float HeadHeight = 1.55f;
constexpr Vector3 HandRest{0.45f, 0.85f, 0.1f};

// One moment of a clip: the body raised, squashed and leaning forward (degrees), the weapon hand
// swung forward (degrees).
struct Pose {
    // The defaults are the rest pose, so a clip names only the fields it changes and the others
    // return to rest.
    float lift = 0;
    float squash = 1;
    float lean = 0;
    float swing = 0;
};

// Sets absolute values, so nothing adds up from frame to frame. A part that is not found is
// skipped.
void Apply(Engine::GameObject& character, const Pose& pose) {
    Engine::Transform& root = character.transform();
    if (Engine::Transform* body = root.Find("Model/Body")) {
        body->SetLocalPosition({0, BodyHeight * pose.squash + pose.lift, 0});
        body->SetLocalScale({1, pose.squash, 1});
        body->SetLocalRotation(Quaternion::Euler(pose.lean, 0, 0));
    }
    // The head rides on top of the leaning body.
    float lean = pose.lean * Engine::Mathf::Deg2Rad;
    // At rest the neck is 0.85, putting the head at 0.7 + 0.85 = 1.55. In the middle of Land, with
    // squash 0.75 and lift -0.1, the body is at 0.425 and the head at about 1.06.
    float neck = (HeadHeight - BodyHeight) * pose.squash;
    if (Engine::Transform* head = root.Find("Model/Head")) {
        head->SetLocalPosition({0, BodyHeight * pose.squash + pose.lift + neck * std::cos(lean), neck * std::sin(lean)});
    }
    if (Engine::Transform* hand = root.Find("Model/Hand")) {
        hand->SetLocalPosition({HandRest.x, HandRest.y * pose.squash + pose.lift, HandRest.z + 0.3f * std::sin(lean)});
        hand->SetLocalRotation(Quaternion::Euler(pose.swing, 0, 0));
    }
}

std::shared_ptr<Engine::AnimationClip> Clip(const char* name, float length, bool loop, std::function<Pose(float)> pose) {
    return std::make_shared<Engine::AnimationClip>(
        name, length, loop, [pose = std::move(pose)](Engine::GameObject& character, float fraction) {
            Apply(character, pose(fraction));
        });
}

// One full swing, 0 at both ends, so looping clips built on it join up smoothly.
float Wave(float fraction) {
    return std::sin(2 * Engine::Mathf::PI * fraction);
}

} // namespace

std::shared_ptr<Engine::AnimatorController> PlayerAnimatorController() {
    auto controller = std::make_shared<Engine::AnimatorController>("Player");
    controller->AddParameter("Walking", Engine::AnimatorControllerParameterType::Bool);
    controller->AddParameter("InAir", Engine::AnimatorControllerParameterType::Bool);
    controller->AddParameter("Gliding", Engine::AnimatorControllerParameterType::Bool);

    auto& idle = controller->AddState("Idle", Clip("Idle", 1.6f, true, [](float f) {
        return Pose{.lift = 0.03f * Wave(f), .swing = 5 * Wave(f)};
    }));
    auto& run = controller->AddState("Run", Clip("Run", 0.5f, true, [](float f) {
        // The absolute value gives two bounces for each full swing of the hand, one per step.
        return Pose{.lift = 0.08f * std::abs(Wave(f)), .lean = 12, .swing = 35 * Wave(f)};
    }));
    auto& jump = controller->AddState("Jump", Clip("Jump", 0.35f, false, [](float f) {
        return Pose{.lift = 0.05f * f, .squash = 1 + 0.1f * f, .swing = -40 * f};
    }));
    auto& glide = controller->AddState("Glide", Clip("Glide", 1, true, [](float f) {
        return Pose{.lift = 0.02f * Wave(f), .lean = 35, .swing = -80 + 4 * Wave(f)};
    }));
    auto& land = controller->AddState("Land", Clip("Land", 0.25f, false, [](float f) {
        // Rises from 0 to 1 and falls back, so the landing dip starts and ends in the rest pose.
        float dip = std::sin(Engine::Mathf::PI * f);
        return Pose{.lift = -0.1f * dip, .squash = 1 - 0.25f * dip};
    }));

    idle.AddTransition(run).AddCondition(AnimatorConditionMode::If, 0, "Walking");
    run.AddTransition(idle).AddCondition(AnimatorConditionMode::IfNot, 0, "Walking");
    auto& toGlide = controller->AddAnyStateTransition(glide);
    // The bool stays true during the whole glide; without this the transition would keep
    // restarting the clip.
    toGlide.canTransitionToSelf = false;
    toGlide.AddCondition(AnimatorConditionMode::If, 0, "Gliding");
    auto& toJump = controller->AddAnyStateTransition(jump);
    toJump.canTransitionToSelf = false;
    // Both conditions must hold, so Jump and Glide never compete while the character glides.
    toJump.AddCondition(AnimatorConditionMode::If, 0, "InAir").AddCondition(AnimatorConditionMode::IfNot, 0, "Gliding");
    jump.AddTransition(land).AddCondition(AnimatorConditionMode::IfNot, 0, "InAir");
    glide.AddTransition(land).AddCondition(AnimatorConditionMode::IfNot, 0, "InAir");
    auto& landToRun = land.AddTransition(run);
    // Waits for the landing clip to finish. The transition to Idle below has no condition, so this
    // one is added first to take a walking character to Run.
    landToRun.hasExitTime = true;
    landToRun.AddCondition(AnimatorConditionMode::If, 0, "Walking");
    land.AddTransition(idle).hasExitTime = true;
    return controller;
}

} // namespace Game
