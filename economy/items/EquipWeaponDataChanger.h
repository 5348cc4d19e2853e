#pragma once

#include "gameplay/items/AbstractEquipmentBehaviour.h"

#include <memory>

class ReferenceValue;

namespace ItemVInventory {

// Equipping the weapon item it sits on makes that weapon's data the active weapon.
class EquipWeaponDataChanger : public AbstractEquipmentBehaviour {
public:
    // Receives the equipped weapon's WeaponData.
    std::shared_ptr<ReferenceValue> ActiveWeapon;

    bool CanEquip() override { return true; }
    // Writes the item's WeaponData into ActiveWeapon; an error when the item is no weapon.
    void Equip(int32_t level) override;
    void OnLevelChanged(int32_t, int32_t) override {}
};

} // namespace ItemVInventory
