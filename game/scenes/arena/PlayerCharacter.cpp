/*
 * Assembles the player: physics body, visible figure, animator, movement, input and camera
 * spawner, all on or under one object. The parts do not look each other up but meet in shared
 * values and references from the match assets: the stick value links input to movement, and the
 * camera reference links the rig's heading to the player's turning. The object stays inactive
 * while it is put together and is activated as the last step. The root is the middle of the
 * capsule, so whatever is measured from the feet is shifted down by half its height.
 */
#include "game/scenes/arena/PlayerCharacter.h"

#include "core/events/values/ReferenceAssigner.h"
#include "core/events/values/ReferenceValue.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/resources/Asset.h"
#include "engine/transform/Transform.h"
#include "game/GameLayers.h"
#include "game/MatchAssets.h"
#include "game/scenes/arena/PlayerAnimations.h"
#include "game/scenes/arena/PlayerMelee.h"
#include "gameplay/camera/CameraControllerSpawner.h"
#include "gameplay/camera/CameraMotor.h"
#include "gameplay/camera/CameraRig.h"
#include "gameplay/camera/ForwardCopier.h"
#include "gameplay/content/JumpValues.h"
#include "gameplay/controls/PlayerMovementInput.h"
#include "gameplay/controls/TouchInputSource.h"
#include "gameplay/helpers/SwordHolder.h"
#include "gameplay/movement/Movement.h"
#include "gameplay/movement/MovementAnimationDriver.h"

#include <memory>

namespace Game {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

constexpr float CapsuleHeight = 2;
constexpr float CapsuleRadius = 0.4f;

std::shared_ptr<Engine::Material> Lit(const char* name, const Color& color) {
    auto material = std::make_shared<Engine::Material>(name);
    material->SetColor(color);
    return material;
}

// The position is relative to the parent, so a part follows whatever moves the parent. Mesh and
// material are shared pointers, and several parts may use the same ones.
GameObject* Part(const char* name, GameObject* parent, std::shared_ptr<Engine::Mesh> mesh,
                 std::shared_ptr<Engine::Material> material, const Vector3& at) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetLocalPosition(at);
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

// The figure, feet at the parent's origin, looking along +z: a capsule body, a head with two eyes
// that show where it looks, and a hammer held upright in the right hand.
void BuildFigure(GameObject* model) {
    auto skin = Lit("PlayerBody", Color(0.20f, 0.45f, 0.90f));
    auto face = Lit("PlayerHead", Color(0.98f, 0.82f, 0.65f));
    auto dark = Lit("PlayerEyes", Color(0.08f, 0.08f, 0.10f));
    // The names Body, Head and Hand under Model are the paths the animation clips search for; a
    // renamed part would stop moving.
    Part("Body", model, Engine::Primitives::Capsule(0.35f, 1.2f, 16, 6), skin, {0, 0.7f, 0});
    GameObject* head = Part("Head", model, Engine::Primitives::Sphere(0.28f, 16, 10), face, {0, 1.55f, 0});
    auto eye = Engine::Primitives::Sphere(0.05f, 8, 6);
    // Children of the head, so they move with it. Their centres lie about 0.27 from its middle,
    // just inside the radius of 0.28, so they stand out from the surface.
    Part("LeftEye", head, eye, dark, {-0.1f, 0.05f, 0.25f});
    Part("RightEye", head, eye, dark, {0.1f, 0.05f, 0.25f});

    // An empty pivot: the clips rotate it, and the weapon below it swings along.
    GameObject* hand = GameObject::Create("Hand", model);
    hand->transform().SetLocalPosition({0.45f, 0.85f, 0.1f});
    hand->AddComponent<SwordHolder>();
    GameObject* weapon = GameObject::Create("Weapon", hand);
    auto wood = Lit("WeaponHandle", Color(0.45f, 0.30f, 0.18f));
    auto steel = Lit("WeaponHead", Color(0.72f, 0.74f, 0.80f));
    Part("Handle", weapon, Engine::Primitives::Cylinder(0.04f, 0.9f, 8), wood, {0, 0.3f, 0});
    // Shares its name with the character's head but lies under Hand/Weapon, so the path Model/Head
    // still finds the right one.
    Part("Head", weapon, Engine::Primitives::Box({0.36f, 0.2f, 0.2f}), steel, {0, 0.75f, 0});
}

// The camera rig: the look input of the camera button, a camera motor with the scene's main
// camera, and its own heading published for the player's steering.
std::shared_ptr<Engine::Prefab> CameraRigTemplate(const MatchAssets& assets) {
    // Copied so that the builder below owns its references; it runs when the rig is created, when
    // the assets argument may no longer exist.
    auto cameraButton = assets.cameraButton;
    auto cameraReference = assets.cameraReference;
    return std::make_shared<Engine::Prefab>("CameraRig", [cameraButton, cameraReference](GameObject* parent) {
        GameObject* root = GameObject::Create("CameraRig", parent);
        root->AddComponent<CameraRig>();
        root->AddComponent<TouchInputSource>()->CameraButtonReference = cameraButton;
        auto* heading = root->AddComponent<ReferenceAssigner>();
        heading->Reference = cameraReference;
        // Publishes the transform of the rig's root, not of the camera below it.
        heading->Type = &Engine::Type::Of<Engine::Transform>();
        GameObject* camera = GameObject::Create("Camera", root);
        camera->tag = "MainCamera";
        auto* lens = camera->AddComponent<Engine::Camera>();
        lens->fieldOfView = 60;
        lens->nearClipPlane = 0.3f;
        lens->farClipPlane = 200;
        camera->AddComponent<CameraMotor>();
        return root;
    });
}

void WireMovement(Movement& movement, const MatchAssets& assets, Engine::SphereCollider* probe,
                  const std::shared_ptr<ReferenceValue>& animator) {
    // Dereferenced at once, so the jump values must be set in the assets before the character is
    // built.
    const auto& jump = assets.jumpValues;
    movement.Gravity = jump->Gravity;
    movement.Velocity = assets.playerVelocity;
    movement.IsFalling = jump->IsFalling;
    movement.IsGrounded = jump->IsGrounded;
    movement.GroundedCollider = probe;
    // Only colliders on the Environment layer are to count as surroundings for the movement.
    movement.EnvironmentLayers.value = Engine::LayerMask::GetMask("Environment");

    auto& ground = movement.GroundState;
    ground.UseDirectionCheck = true;
    ground.Gravity = jump->Gravity;
    ground.DefaultValue = jump->DefaultGravity;
    ground.HorizontalInput = assets.stickInput;
    ground.MaxAngleChange = assets.maxAngleChange;
    ground.Velocity = assets.playerVelocity;
    ground.SpeedHorizontal = assets.playerSpeed;
    ground.JumpValues = jump;
    ground.Animators = {animator};
    // Generic because the three air states are different types with the same field names. It sets
    // what they share; each state's own gravity follows separately.
    auto air = [&](auto& state) {
        state.Gravity = jump->Gravity;
        state.HorizontalInput = assets.stickInput;
        state.MaxAngleChange = assets.maxAngleChange;
        state.Velocity = assets.playerVelocity;
        state.SpeedHorizontal = assets.playerSpeed;
        state.InAirSpeedMultiplier = assets.inAirSpeedMultiplier;
        state.InAirDrag = assets.inAirDrag;
        state.JumpValues = jump;
    };
    air(movement.JumpingState);
    movement.JumpingState.JumpingGravity = jump->JumpingGravity;
    movement.JumpingState.AttackPressedEvent = assets.attackPressed;
    air(movement.FallingState);
    movement.FallingState.FallingGravity = jump->FallingGravity;
    movement.FallingState.AttackPressedEvent = assets.attackPressed;
    // Gliding gets no attack event, unlike jumping and falling.
    air(movement.GlidingState);
    movement.GlidingState.GlidingGravity = jump->GlidingGravity;
}

} // namespace

GameObject* BuildPlayerCharacter(const MatchAssets& assets, const std::shared_ptr<ReferenceValue>& currentWeapon,
                                 const Vector3& feet, float yaw) {
    GameObject* player = GameObject::Create("Player");
    // Built whole before any of its components starts.
    player->SetActive(false);
    player->layer = PlayerLayer;
    // Callers give the point under the feet, while the root is the capsule's middle: feet at
    // height 0 put the root at height 1.
    player->transform().SetPosition(feet + Vector3(0, CapsuleHeight / 2, 0));
    player->transform().SetEulerAngles({0, yaw, 0});

    auto* body = player->AddComponent<Engine::Rigidbody>();
    // Movement is given gravity values of its own, and the engine's gravity would add to them.
    body->SetUseGravity(false);
    // Keeps collisions from tipping the capsule over.
    body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
    auto* capsule = player->AddComponent<Engine::CapsuleCollider>();
    capsule->radius = CapsuleRadius;
    capsule->height = CapsuleHeight;
    GameObject* feetObject = GameObject::Create("GroundCheck", player);
    feetObject->layer = PlayerLayer;
    // The probe's centre is 0.9 below the root and its radius 0.2, so it reaches 0.1 below the
    // feet. Being narrower than the capsule's 0.4, it does not stick out at the sides and touch
    // walls.
    feetObject->transform().SetLocalPosition({0, -CapsuleHeight / 2 + 0.1f, 0});
    auto* probe = feetObject->AddComponent<Engine::SphereCollider>();
    probe->radius = 0.2f;
    // As a trigger it detects contact without holding the character up.
    probe->SetIsTrigger(true);

    GameObject* model = GameObject::Create("Model", player);
    model->transform().SetLocalPosition({0, -CapsuleHeight / 2, 0});
    BuildFigure(model);
    // Where the special attacks start: ahead of the chest, at the height of the crystals' middle.
    GameObject* muzzle = GameObject::Create("SpecialAttackSpawn", player);
    // This is 0.85 above the feet and 0.2 in front of the capsule's surface.
    muzzle->transform().SetLocalPosition({0, -0.15f, 0.6f});
    auto* muzzlePublished = muzzle->AddComponent<ReferenceAssigner>();
    muzzlePublished->Reference = assets.specialAttackSpawnPoint;
    muzzlePublished->Type = &Engine::Type::Of<Engine::Transform>();

    auto* animator = player->AddComponent<Engine::Animator>();
    animator->SetController(PlayerAnimatorController());
    // Made here and filled directly, so it belongs to this character alone; the ground state
    // reaches the animator through it.
    auto animatorReference = std::make_shared<ReferenceValue>("PlayerAnimator");
    animatorReference->SetValue(animator);

    auto* movement = player->AddComponent<Movement>();
    WireMovement(*movement, assets, probe, animatorReference);
    auto* driver = player->AddComponent<MovementAnimationDriver>();
    driver->Movement = movement;
    driver->Animator = animator;

    auto* input = player->AddComponent<PlayerMovementInput>();
    // The same stick value WireMovement gave to the movement states.
    input->InputValue = assets.stickInput;
    input->JumpValues = assets.jumpValues;
    input->JumpButtonReference = assets.jumpButton;
    auto* heading = player->AddComponent<Utils::ForwardCopier>();
    // The camera rig publishes its heading here. Only its template exists at this point, so the
    // reference is filled once a rig has been created.
    heading->CameraTransformReference = assets.cameraReference;
    heading->LerpSpeed = 10;

    auto* cameras = player->AddComponent<CameraControllerSpawner>();
    cameras->_cameraRigTemplate = CameraRigTemplate(assets);
    cameras->_defaultCameraPreset = CameraPreset{.distance = 6, .height = 1.6f, .minPitch = -10, .maxPitch = 55};
    ArmPlayerCharacter(*player, assets, currentWeapon);
    // Must stay last, after the weapons are added too, so that every component starts with its
    // fields set.
    player->SetActive(true);
    return player;
}

} // namespace Game
