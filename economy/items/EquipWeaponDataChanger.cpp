/*
 * Publishes the weapon data of the item this behaviour belongs to through the shared ActiveWeapon
 * value; the level plays no part.
 */
#include "economy/items/EquipWeaponDataChanger.h"

#include "core/events/values/ReferenceValue.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/items/WeaponItemDefinition.h"

namespace ItemVInventory {

void EquipWeaponDataChanger::Equip(int32_t) {
    // The cast gives null both for a missing definition and for one of another kind.
    auto* weapon = dynamic_cast<WeaponItemDefinition*>(itemDefinition());
    if (!weapon) {
        Engine::Log::Error("EquipWeaponDataChanger on " + gameObject()->GetName() + " is not on a weapon item");
        return;
    }
    if (ActiveWeapon) {
        ActiveWeapon->SetValue(weapon->WeaponData().get());
    }
}

} // namespace ItemVInventory
