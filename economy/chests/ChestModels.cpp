/*
 * Builds the two prefabs of a chest in code: a flat picture for the interface, and a small 3-D
 * scene with its own camera and light for the opening. Their animations are functions that pose
 * the objects for a time t running from 0 to 1 over the clip. The controllers switch states by
 * triggers named after the clips, while the opening scene also passes from its burst to a lasting
 * open state without one. The pose functions find the scene's parts by name, so building and
 * animating must agree on those names.
 */
#include "economy/chests/ChestModels.h"

#include "core/states/ViewLayout.h"
#include "economy/chests/ChestTemplate.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Chests {

namespace {

using Engine::AnimationClip;
using Engine::AnimatorConditionMode;
using Engine::AnimatorControllerParameterType;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

// A full turn in radians, so sin(t * Tau) makes one swing per clip and is 0 at both ends, which
// lets a looping clip repeat without a jump.
constexpr float Tau = 6.2831853f;

std::shared_ptr<Engine::Material> Lit(const std::string& name, const Color& color) {
    auto material = std::make_shared<Engine::Material>(name);
    material->SetColor(color);
    return material;
}

GameObject* Part(const std::string& name, const Vector3& size,
                 const std::shared_ptr<Engine::Material>& material, const Vector3& position,
                 GameObject* parent) {
    GameObject* part = Engine::CreateMeshObject(name, Engine::Primitives::Box(size), material, parent);
    part->transform().SetLocalPosition(position);
    return part;
}

// A controller of the given states, each entered from any state by the trigger of its name; the
// first is the default.
std::shared_ptr<Engine::AnimatorController>
TriggeredStates(const std::string& name, const std::vector<std::shared_ptr<AnimationClip>>& clips) {
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    for (const auto& clip : clips) {
        // Trigger, state and clip share one name, so renaming a clip also changes the trigger that
        // callers have to set.
        controller->AddParameter(clip->GetName(), AnimatorControllerParameterType::Trigger);
        Engine::AnimatorState& state = controller->AddState(clip->GetName(), clip);
        auto& transition = controller->AddAnyStateTransition(state);
        // Setting the trigger of the state already playing does not start it over.
        transition.canTransitionToSelf = false;
        transition.AddCondition(AnimatorConditionMode::If, 0, clip->GetName());
    }
    return controller;
}

} // namespace

std::shared_ptr<Engine::Prefab> MakeChestUiTemplate(const std::string& chestName,
                                                    std::shared_ptr<Engine::Sprite> sprite) {
    // The sprite is captured by value, because the prefab runs this function later, when the
    // arguments are gone.
    return std::make_shared<Engine::Prefab>(chestName + "Ui", [sprite](GameObject* parent) {
        using Common::Managers::States::UI::ViewLayout;
        GameObject* root = ViewLayout::Stretched("ChestModel", parent);
        auto* picture = ViewLayout::AddImage(root, Color::white());
        picture->sprite = sprite;
        picture->preserveAspect = true;
        picture->raycastTarget = false;
        // Sets angle and scale together, so no state inherits a leftover from the one before: a
        // chest tilted 4 degrees by Opening stands straight again in Ready.
        auto pose = [](GameObject& chest, float angle, float scale) {
            chest.transform().SetLocalEulerAngles({0, 0, angle});
            chest.transform().SetLocalScale({scale, scale, 1});
        };
        auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true,
                                                    [pose](GameObject& chest, float) { pose(chest, 0, 1); });
        // Sways once per loop: 4 degrees one way at t = 0.25, 4 degrees the other way at t = 0.75.
        auto opening =
            std::make_shared<AnimationClip>("Opening", 1.6f, true, [pose](GameObject& chest, float t) {
                pose(chest, 4 * std::sin(t * Tau), 1);
            });
        // Half a sine wave, so the picture swells once per loop, from 1 to 1.06 at t = 0.5 and
        // back to 1.
        auto ready = std::make_shared<AnimationClip>("Ready", 0.9f, true, [pose](GameObject& chest, float t) {
            pose(chest, 0, 1 + 0.06f * std::abs(std::sin(t * Tau / 2)));
        });
        auto* animator = root->AddComponent<Engine::Animator>();
        // Keeps the animation running at its own pace when game time is slowed or stopped.
        animator->updateMode = Engine::Animator::UpdateMode::UnscaledTime;
        animator->SetController(TriggeredStates("Chest slot", {idle, opening, ready}));
        return root;
    });
}

std::shared_ptr<Engine::Prefab> MakeChestTemplate(const std::string& chestName, const ChestLook& look) {
    return std::make_shared<Engine::Prefab>(chestName + "Model", [look](GameObject* parent) {
        GameObject* root = GameObject::Create("ChestModel", parent);
        root->transform().SetPosition({0, ChestStageDepth, 0});
        auto body = Lit("Chest body", look.body);
        auto bands = Lit("Chest bands", look.bands);
        // The names Chest, LidHinge and Glow are what the pose function searches for; a renamed
        // part would silently stop moving.
        GameObject* chest = GameObject::Create("Chest", root);
        Part("Body", {1.2f, 0.7f, 0.8f}, body, {0, 0.35f, 0}, chest);
        // The bands are 0.02 larger than the body in height and depth, so their faces stand 0.01
        // clear of it instead of lying in the same plane and flickering.
        for (float x : {-0.36f, 0.36f}) {
            Part("Band", {0.14f, 0.72f, 0.82f}, bands, {x, 0.35f, 0}, chest);
        }
        Part("Lock", {0.2f, 0.24f, 0.06f}, bands, {0, 0.58f, -0.42f}, chest);
        // The lid turns about its back edge.
        GameObject* hinge = GameObject::Create("LidHinge", chest);
        // The top back edge of the body, which is 0.7 high and reaches 0.4 back. The lid is 0.82
        // deep and sits 0.41 in front of the hinge, half its depth, so its rear edge lies on the
        // axis.
        hinge->transform().SetLocalPosition({0, 0.7f, 0.4f});
        Part("Lid", {1.22f, 0.28f, 0.82f}, body, {0, 0.14f, -0.41f}, hinge);
        for (float x : {-0.36f, 0.36f}) {
            Part("LidBand", {0.15f, 0.3f, 0.84f}, bands, {x, 0.14f, -0.41f}, hinge);
        }
        auto glowMaterial = std::make_shared<Engine::Material>("Chest glow");
        glowMaterial->shading = Engine::Material::Shading::Unlit;
        glowMaterial->blend = Engine::Material::Blend::Additive;
        glowMaterial->SetColor(Color(1.0f, 0.85f, 0.4f, 0.8f));
        GameObject* glow =
            Engine::CreateMeshObject("Glow", Engine::Primitives::Sphere(0.5f), glowMaterial, chest);
        glow->transform().SetLocalPosition({0, 0.75f, 0});
        // At scale zero the sphere does not show until Explosion lets it grow.
        glow->transform().SetLocalScale(Vector3::zero());

        GameObject* eye = GameObject::Create("Camera", root);
        eye->transform().SetLocalPosition({0, 2.0f, -4.8f});
        // The chest shows in the upper part of the screen, above the rewards panel.
        eye->transform().LookAt(root->transform().position() + Vector3(0, -0.55f, 0));
        auto* camera = eye->AddComponent<Engine::Camera>();
        camera->clearFlags = Engine::Camera::ClearFlags::SolidColor;
        camera->backgroundColor = Color(0, 0, 0, 0);
        camera->fieldOfView = 50;
        camera->depth = 10;
        GameObject* sun = GameObject::Create("Light", root);
        sun->transform().SetLocalEulerAngles({40, 20, 0});
        sun->AddComponent<Engine::Light>()->intensity = 1.1f;

        // Shaking (the first third), the lid thrown open (to 60 %), then the glow swelling.
        const float length = std::max(look.openingSeconds, 0.1f);
        // Sets shake, lid and glow together, so each clip fully defines the model and nothing
        // carries over from another state. Parts that are not found are skipped.
        auto pose = [](GameObject& model, float shake, float lid, float glowScale) {
            GameObject* chestObject =
                model.transform().Find("Chest") ? &model.transform().Find("Chest")->GetGameObject() : nullptr;
            if (!chestObject) {
                return;
            }
            chestObject->transform().SetLocalEulerAngles({0, 0, shake});
            if (auto* lidHinge = chestObject->transform().Find("LidHinge")) {
                lidHinge->SetLocalEulerAngles({lid, 0, 0});
            }
            if (auto* glowObject = chestObject->transform().Find("Glow")) {
                glowObject->SetLocalScale(Vector3::one() * glowScale);
            }
        };
        auto closed = std::make_shared<AnimationClip>(
            "Closed", 1.0f, true, [pose](GameObject& model, float) { pose(model, 0, 0, 0); });
        auto explosion =
            std::make_shared<AnimationClip>("Explosion", length, false, [pose](GameObject& model, float t) {
                // Six swings per clip, of which about two fit before the cut at 0.35; their reach
                // grows with time, up to 3 degrees at t = 0.175 and towards 6 at the end.
                const float shake = t < 0.35f ? 6 * std::sin(t * Tau * 6) * (t / 0.35f) : 0;
                // The lid starts at t = 0.3, while the shaking still goes on: 57.5 degrees at 0.45
                // and the full 115 from 0.6. Without the clamp it would first turn down into the
                // chest and later go on past 115.
                const float lid = 115 * Engine::Mathf::Clamp01((t - 0.3f) / 0.3f);
                // The glow begins with the lid half open at 0.45, and ends at 0.75 when t is 1.
                const float glowScale = 0.75f * Engine::Mathf::Clamp01((t - 0.45f) / 0.55f);
                pose(model, shake, lid, glowScale);
            });
        // Starts at the lid angle and glow size where Explosion ends, so the change is not
        // visible; the glow then pulses between 0.7 and 0.8.
        auto open = std::make_shared<AnimationClip>("Open", 2.0f, true, [pose](GameObject& model, float t) {
            pose(model, 0, 115, 0.75f + 0.05f * std::sin(t * Tau));
        });
        // Closed comes first and is therefore the default. Open is added separately and gets no
        // trigger, so it is entered only from Explosion, once that clip's exit time is reached.
        auto controller = TriggeredStates("Chest opening", {closed, explosion});
        Engine::AnimatorState& opened = controller->AddState("Open", open);
        controller->FindState("Explosion")->AddTransition(opened).hasExitTime = true;
        auto* animator = root->AddComponent<Engine::Animator>();
        animator->updateMode = Engine::Animator::UpdateMode::UnscaledTime;
        animator->SetController(std::move(controller));

        // Gives the code that shows the chest direct access to the animator, the camera and the
        // opening time, without searching the scene for them.
        auto* chestTemplate = root->AddComponent<ChestTemplate>();
        chestTemplate->animator = animator;
        chestTemplate->cam = camera;
        chestTemplate->openingTime = look.openingSeconds;
        return root;
    });
}

} // namespace Chests
