#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace ItemVInventory {

class IBackpack;
class ItemDefinition;
class ItemType;
class ItemsManager;

// What the player carries into a match: slots typed by item type, each holding one item
// definition whose equipment behaviours then apply. The backpack is the IBackpack on the same
// object. The slots are written to the preference store when the component is destroyed.
class Equipment : public Engine::Component {
public:
    static constexpr const char* baseIdKey = "inventory.equipment.id.slot.";
    static constexpr const char* baseLevelKey = "inventory.equipment.level.slot.";

    struct EquipmentSlot {
        std::shared_ptr<ItemType> itemType;
        Engine::Ref<ItemDefinition> itemDefinition;
        // The slot's default item.
        std::string itemId;
    };

    std::vector<EquipmentSlot> slots;
    // Where equipped instances are created; a child "ItemParent" of this object when unset.
    Engine::Ref<Engine::GameObject> _itemParent;

    // Puts the definition into the first empty slot of its type and equips it at `level`; false
    // when it cannot be equipped or no such slot is empty.
    bool Equip(ItemDefinition* definition, int32_t level);
    // Creates an instance of the item's template under the item parent and equips it; the
    // instance is destroyed again when that fails.
    bool Equip(const std::string& itemId, int32_t level);
    // Takes one such item out of the backpack and equips it; when equipping fails the item goes
    // back into the backpack.
    bool EquipFromBackPack(const std::shared_ptr<ItemType>& itemType, int32_t level, const std::string& itemId);
    // Empties the slot holding this very definition and unequips it at its level; the item goes
    // to the backpack when asked and accepted, else it is dropped. False when no slot holds it.
    bool Unequip(ItemDefinition* definition, bool toBackpack);
    void UnequipAll(bool toBackpack);

    // The equipped definitions in slot order.
    std::vector<ItemDefinition*> GetEquipment() const;
    std::vector<ItemDefinition*> GetEquipment(const std::string& id) const;
    ItemDefinition* GetFirstEquipment(const std::string& id) const;
    // The types of the slots that hold an item, in slot order.
    std::vector<std::shared_ptr<ItemType>> GetTypes() const;

    // Writes each filled slot's id and level under its index and saves the store.
    void Save();
    // Equips each slot's stored item (else its default item at level 0); a stored item the items
    // manager does not hold is left out with a warning and its slot stays empty.
    void Load();
    // Load when the component starts, after the services are initialised.
    bool loadOnStart = false;

    void Start() override;
    void OnDestroy() override;

private:
    IBackpack* backpack() const;
    ItemsManager* itemsManager();
    Engine::GameObject* itemParent();

    ItemsManager* _itemsManager = nullptr;
};

} // namespace ItemVInventory
