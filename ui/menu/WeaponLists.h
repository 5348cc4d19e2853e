#pragma once

#include <vector>

class WeaponItemDefinition;
namespace ItemVInventory {
class Backpack;
class ItemType;
} // namespace ItemVInventory

namespace MainMenu {

// The weapon lists the menu's tabs show, as the items manager's live templates.
namespace WeaponLists {

// Every weapon of the catalogue, in catalogue order.
std::vector<WeaponItemDefinition*> All(const ItemVInventory::ItemType* weaponType);
// The backpack's weapons, each template's level set to the backpack's, the highest rarity first
// (in backpack order within a rarity).
std::vector<WeaponItemDefinition*> Owned(const ItemVInventory::Backpack& backpack,
                                         const ItemVInventory::ItemType* weaponType);
// The weapons of `all` not in `owned`, the lowest rarity first (in catalogue order within one).
std::vector<WeaponItemDefinition*> Locked(const std::vector<WeaponItemDefinition*>& all,
                                          const std::vector<WeaponItemDefinition*>& owned);

} // namespace WeaponLists

} // namespace MainMenu
