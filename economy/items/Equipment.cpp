/*
 * Keeps typed slots in step with item definitions living in the scene and with the ids and levels
 * held in PlayerPrefs. Equipping by id builds an instance under the item parent and hands its
 * definition to the overload that looks for a slot; taking from the backpack and loading both go
 * through that same path. Unequipping clears the slot first, then gives the item to the backpack
 * or drops it. Nothing here adds slots, so the list must be filled before anything is equipped or
 * loaded.
 */
#include "economy/items/Equipment.h"

#include "economy/items/ItemsManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Asset.h"
#include "engine/transform/Transform.h"
#include "gameplay/items/IBackpack.h"
#include "gameplay/items/ItemDefinition.h"

namespace ItemVInventory {

// Looked up on each call instead of being cached, so callers test the result for null each time.
IBackpack* Equipment::backpack() const {
    return gameObject()->GetComponent<IBackpack>();
}

// A null result is not kept as final: the next call asks for the manager again.
ItemsManager* Equipment::itemsManager() {
    if (!_itemsManager) {
        _itemsManager = Common::Managers::Manager::Get<ItemsManager>();
    }
    return _itemsManager;
}

Engine::GameObject* Equipment::itemParent() {
    if (!_itemParent.Get()) {
        _itemParent = Engine::GameObject::Create("ItemParent", gameObject());
    }
    return _itemParent.Get();
}

// Slot types are compared as pointers, so another ItemType object with an equal name does not
// match. With two slots of one type and the first filled, the item goes into the second; with both
// filled, OnEquip is not called.
bool Equipment::Equip(ItemDefinition* definition, int32_t level) {
    if (!definition || !definition->CanEquip()) {
        return false;
    }
    for (EquipmentSlot& slot : slots) {
        if (slot.itemType == definition->itemType() && !slot.itemDefinition.Get()) {
            // The slot is filled before OnEquip, so code running inside that call already finds
            // the item through GetEquipment.
            slot.itemDefinition = definition;
            definition->OnEquip(level);
            return true;
        }
    }
    return false;
}

bool Equipment::Equip(const std::string& itemId, int32_t level) {
    ItemsManager* manager = itemsManager();
    const ItemsManager::Item* item = manager ? manager->GetItem(itemId) : nullptr;
    // These checks come before Instantiate, so an unknown id creates no object. The manager is
    // tested first because the next operand dereferences it.
    if (!manager || !manager->GetTemplate(itemId) || !item || !item->prefab) {
        return false;
    }
    Engine::GameObject* instance = Engine::Instantiate(*item->prefab, itemParent());
    auto* definition = instance ? instance->GetComponentInChildren<ItemDefinition>(true) : nullptr;
    // The id must be set before the slot is filled: Save stores it, GetEquipment(id) matches on it
    // and Unequip hands it to the backpack.
    if (definition) {
        definition->id = itemId;
    }
    if (definition && Equip(definition, level)) {
        return true;
    }
    Engine::Destroy(instance);
    return false;
}

bool Equipment::EquipFromBackPack(const std::shared_ptr<ItemType>& itemType, int32_t level,
                                  const std::string& itemId) {
    IBackpack* pack = backpack();
    if (!pack || !pack->TryTakeItem(itemType.get(), level, itemId)) {
        return false;
    }
    // The item has already left the backpack here, which is why a failure has to place it back.
    if (Equip(itemId, level)) {
        return true;
    }
    pack->TryPlace(itemType, level, itemId, true);
    return false;
}

bool Equipment::Unequip(ItemDefinition* definition, bool toBackpack) {
    if (!definition) {
        return false;
    }
    for (EquipmentSlot& slot : slots) {
        if (slot.itemDefinition.Get() != definition) {
            continue;
        }
        // Cleared before OnUnequip, so the item is no longer listed as equipped while its
        // behaviours are being undone.
        slot.itemDefinition = nullptr;
        definition->OnUnequip(definition->level);
        IBackpack* pack = backpack();
        if (toBackpack && pack && pack->TryPlace(definition->itemType(), definition->level, definition->id, true)) {
            return true;
        }
        // Reached when no backpack was asked for, none exists or it refused the item. The result
        // is still true, because the slot was emptied.
        definition->OnDrop(1, transform().position());
        return true;
    }
    return false;
}

void Equipment::UnequipAll(bool toBackpack) {
    for (EquipmentSlot& slot : slots) {
        if (ItemDefinition* definition = slot.itemDefinition.Get()) {
            // Unequip clears the slot's reference and does not resize the vector, so the loop over
            // it stays valid.
            Unequip(definition, toBackpack);
        }
    }
}

std::vector<ItemDefinition*> Equipment::GetEquipment() const {
    std::vector<ItemDefinition*> equipped;
    for (const EquipmentSlot& slot : slots) {
        if (ItemDefinition* definition = slot.itemDefinition.Get()) {
            equipped.push_back(definition);
        }
    }
    return equipped;
}

std::vector<ItemDefinition*> Equipment::GetEquipment(const std::string& id) const {
    std::vector<ItemDefinition*> equipped;
    for (ItemDefinition* definition : GetEquipment()) {
        if (definition->id == id) {
            equipped.push_back(definition);
        }
    }
    return equipped;
}

ItemDefinition* Equipment::GetFirstEquipment(const std::string& id) const {
    auto equipped = GetEquipment(id);
    return equipped.empty() ? nullptr : equipped.front();
}

std::vector<std::shared_ptr<ItemType>> Equipment::GetTypes() const {
    std::vector<std::shared_ptr<ItemType>> types;
    for (const EquipmentSlot& slot : slots) {
        if (slot.itemDefinition.Get()) {
            types.push_back(slot.itemType);
        }
    }
    return types;
}

void Equipment::Save() {
    for (size_t index = 0; index < slots.size(); ++index) {
        if (ItemDefinition* definition = slots[index].itemDefinition.Get()) {
            // The slot index is the key's suffix: slot 2 writes "inventory.equipment.id.slot.2"
            // and "inventory.equipment.level.slot.2". Reordering the slots therefore changes which
            // stored item belongs to which slot.
            Engine::PlayerPrefs::SetString(baseIdKey + std::to_string(index), definition->id);
            Engine::PlayerPrefs::SetInt(baseLevelKey + std::to_string(index), definition->level);
        }
    }
    Engine::PlayerPrefs::Save();
}

void Equipment::Load() {
    for (size_t index = 0; index < slots.size(); ++index) {
        const std::string idKey = baseIdKey + std::to_string(index);
        const std::string levelKey = baseLevelKey + std::to_string(index);
        // Both keys must exist. An id without a level counts as nothing stored, and the slot's
        // default item is used instead.
        if (Engine::PlayerPrefs::HasKey(idKey) && Engine::PlayerPrefs::HasKey(levelKey)) {
            const std::string itemId = Engine::PlayerPrefs::GetString(idKey);
            const ItemsManager* items = itemsManager();
            if (!items || !items->GetItem(itemId)) {
                Engine::Log::Warning("Equipment: the stored item \"" + itemId + "\" of slot " + std::to_string(index) +
                                     " is unknown; the slot is left empty");
                continue;
            }
            Equip(itemId, Engine::PlayerPrefs::GetInt(levelKey));
        } else if (!slots[index].itemId.empty()) {
            Equip(slots[index].itemId, 0);
        }
    }
}

void Equipment::Start() {
    if (loadOnStart) {
        Load();
    }
}

void Equipment::OnDestroy() {
    Save();
}

} // namespace ItemVInventory
