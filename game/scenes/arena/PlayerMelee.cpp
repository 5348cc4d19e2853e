/*
 * Wires melee combat and gem catching onto an already built player object. ArmPlayerCharacter adds
 * the swing states to the animator, then publishes that animator through a reference value that
 * the attack controller receives, and gives the same current weapon reference to both the weapon
 * model and the attack. Gem catching gets its own trigger child and a collector fed from the match
 * assets. Each component's fields are filled after AddComponent returns, so the player must still
 * be inactive when this runs.
 */
#include "game/scenes/arena/PlayerMelee.h"

#include "core/events/values/ReferenceValue.h"
#include "core/states/ViewLayout.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/transform/Transform.h"
#include "game/MatchAssets.h"
#include "gameplay/crystals/gems/GemsCollector.h"
#include "gameplay/crystals/gems/Player.h"
#include "gameplay/movement/AttackController.h"
#include "gameplay/movement/WeaponController.h"
#include "gameplay/weapons/AttackAnimation.h"
#include "ui/widgets/ImageWithTextDisplay.h"

namespace Game {

namespace {

// The hand of the figure, whose weapon stands upright along its +y; a positive pitch tips it
// forward.
constexpr const char* HandName = "Hand";
constexpr float GemCatchRadius = 1.1f;

// Without a controller or an "Idle" state there is nothing to attach the swing to, so the animator
// is left as it was.
void AddSwing(Engine::Animator& animator) {
    const auto& controller = animator.runtimeAnimatorController();
    Engine::AnimatorState* idle = controller ? controller->FindState("Idle") : nullptr;
    if (!idle) {
        return;
    }
    // The two pitch ranges meet at -50: the hand first tips back from 0 to -50, then sweeps
    // forward 160 degrees to 110. Changing one of the -50 values alone would make the blade jump
    // between the clips.
    Weapons::AttackAnimation::Add(*controller, *idle,
                                  {0.2f, 0.3f, Weapons::AttackAnimation::HandPitch(HandName, 0, -50),
                                   Weapons::AttackAnimation::HandPitch(HandName, -50, 110)});
    // Set again: the animator makes the states' behaviours (the swing's triggers) when it is set.
    animator.SetController(controller);
}

// The picture of a caught gem flying to the HUD's score: the gem's picture with its score beside it.
std::shared_ptr<Engine::Prefab> GemPickupTemplate() {
    using Common::Managers::States::UI::ViewLayout;
    // The builder captures nothing, so the template can be used long after this function has
    // returned.
    return std::make_shared<Engine::Prefab>("GemPickup", [](Engine::GameObject* parent) {
        Engine::GameObject* pickup = ViewLayout::Centered("GemPickup", parent, {64, 64});
        auto* display = pickup->AddComponent<Common::GameUI::ImageWithTextDisplay>();
        display->image = ViewLayout::AddImage(pickup, Engine::Color::white());
        // The picture only passes over the HUD, so it must not catch pointer input meant for
        // widgets beneath it.
        display->image->raycastTarget = false;
        // Centred 100 to the right and 140 wide, the label starts at 100 - 70 = 30, right by the
        // picture's edge at 32; the left-aligned score therefore reads directly after the gem.
        Engine::GameObject* label = ViewLayout::Centered("Score", pickup, {140, 64}, {100, 0});
        display->text = ViewLayout::AddLabel(label, "", 34, Engine::Color::white(), Engine::TextAnchor::MiddleLeft);
        return pickup;
    });
}

} // namespace

void ArmPlayerCharacter(Engine::GameObject& player, const MatchAssets& assets,
                        const std::shared_ptr<ReferenceValue>& currentWeapon) {
    auto* animator = player.GetComponent<Engine::Animator>();
    if (animator) {
        AddSwing(*animator);
    }
    auto animatorReference = std::make_shared<ReferenceValue>("PlayerAttackAnimator");
    // Set even when the player has no animator; the reference then holds null.
    animatorReference->SetValue(animator);

    // The path depends on the figure's hierarchy, a "Model" child holding the hand. If it is not
    // found, no weapon model is set up, but the attack controller below is still added.
    if (Engine::Transform* hand = player.transform().Find(std::string("Model/") + HandName)) {
        auto* weapon = player.AddComponent<WeaponController>();
        weapon->Hand = hand;
        weapon->WeaponDataReference = currentWeapon;
    }
    auto* attack = player.AddComponent<AttackController>();
    attack->AttackPressed = assets.attackPressed;
    attack->AttackPressing = assets.attackPressing;
    attack->WeaponHit = assets.weaponHit;
    attack->AnimatorRef = animatorReference;
    attack->CurrentWeapon = currentWeapon;

    auto* catcher = Engine::GameObject::Create("GemCatcher", &player)->AddComponent<Engine::SphereCollider>();
    catcher->radius = GemCatchRadius;
    catcher->SetIsTrigger(true);
    auto* collector = player.AddComponent<GemsCollector>();
    collector->Score = assets.playerScore;
    collector->GameplayCanvas = assets.gameplayCanvas;
    collector->PickupTarget = assets.pickupTarget;
    collector->PickupStartPointLeft = assets.pickupStartPointLeft;
    collector->PickupStartPointRight = assets.pickupStartPointRight;
    collector->GemUIScored = assets.gemUIScored;
    collector->gemPickupTemplate = GemPickupTemplate();
    player.AddComponent<GemPlayer::Player>()->PlayerReference = assets.player;
}

} // namespace Game
