/*
 * Resolves the spawn point, takes a pooled copy, places and prepares it, then switches it on; a
 * missing spawn point or copy ends the launch quietly.
 */
#include "gameplay/weapons/SpecialAttackEffect.h"

#include "core/events/values/ReferenceValue.h"
#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "gameplay/content/weapons/DescriptionText.h"
#include "gameplay/weapons/SpecialAttack.h"

#include <cmath>

namespace Weapons {

namespace {
// The object a reference holds: a scene object itself, or a component's object (the weapon
// graphics of the model in hand).
Engine::GameObject* HeldObject(const ReferenceValue& reference) {
    if (auto* object = reference.As<Engine::GameObject>()) {
        return object;
    }
    auto* component = reference.As<Engine::Component>();
    return component ? component->gameObject() : nullptr;
}
} // namespace

void SpecialAttackEffect::ApplyEffect(const std::shared_ptr<WeaponData>& weapon) {
    // Resolved before GetHitObject, so a missing spawn point makes no copies.
    Engine::GameObject* spawn = SpawnPoint ? HeldObject(*SpawnPoint) : nullptr;
    if (!spawn) {
        return;
    }
    Engine::GameObject* attack = GetHitObject();
    if (!attack) {
        return;
    }
    Engine::Transform& from = spawn->transform();
    // With the spawn at (0, 1, 0) facing (0, 0, 1) and an offset of 2, the attack starts at (0, 1,
    // 2).
    attack->transform().SetPosition(from.position() + from.forward() * spawnOffset);
    if (auto* special = attack->GetComponent<SpecialAttack>()) {
        special->Initialize(baseDamageMultiplier, weapon, &from);
    }
    // Comes last, so the copy becomes active with its place and damage already set; from here on
    // the pool counts it as busy.
    attack->SetActive(true);
}

std::string SpecialAttackEffect::GetDescription() const {
    return DescriptionText::Replace(WeaponSkillEffect::GetDescription(), "{X}",
                                    DescriptionText::WholeNumber(std::fabs(baseDamageMultiplier) * 100));
}

} // namespace Weapons
