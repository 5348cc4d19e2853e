#pragma once

#include <memory>

class ReferenceValue;

namespace ItemVInventory {
class ItemType;
class ItemsManager;
} // namespace ItemVInventory

namespace Game {

inline constexpr const char* StartingItemsPath = "Content/StartingItems";

// The player's inventory on the object "Inventory": the backpack (its joker slot unlimited), which
// a new player's starting items of "Content/StartingItems" fill ({"ItemID", "Level"} each; an
// item the catalogue does not hold is refused with an error), and the equipment of one weapon
// slot, which equips the stored weapon (else the first starting weapon) when it starts. The
// references hold both.
void AddInventory(const ItemVInventory::ItemsManager& items, std::shared_ptr<ItemVInventory::ItemType> weaponType,
                  ReferenceValue& backpackReference, ReferenceValue& equipmentReference);

} // namespace Game
