/*
 * Builds the weapon lists from the item templates of the items manager. All reads the catalogue,
 * Owned the backpack, and Locked is the difference of the two, so it needs both results first. The
 * lists hold pointers to shared templates, not copies. Without an items manager, All and Owned are
 * empty.
 */
#include "ui/menu/WeaponLists.h"

#include "core/managers/Manager.h"
#include "economy/items/Backpack.h"
#include "economy/items/ItemsManager.h"
#include "gameplay/items/WeaponItemDefinition.h"

#include <algorithm>

namespace MainMenu::WeaponLists {

namespace {

ItemVInventory::ItemsManager* Items() {
    return Common::Managers::Manager::Get<ItemVInventory::ItemsManager>();
}

WeaponItemDefinition* WeaponOn(Engine::GameObject* itemTemplate) {
    // The cast gives null for a definition that is not a weapon, and the callers leave such items
    // out.
    return dynamic_cast<WeaponItemDefinition*>(ItemVInventory::ItemsManager::DefinitionOf(itemTemplate));
}

} // namespace

std::vector<WeaponItemDefinition*> All(const ItemVInventory::ItemType* weaponType) {
    std::vector<WeaponItemDefinition*> all;
    if (const auto* items = Items()) {
        for (Engine::GameObject* itemTemplate : items->GetTemplatesByType(weaponType)) {
            if (WeaponItemDefinition* weapon = WeaponOn(itemTemplate)) {
                all.push_back(weapon);
            }
        }
    }
    return all;
}

std::vector<WeaponItemDefinition*> Owned(const ItemVInventory::Backpack& backpack,
                                         const ItemVInventory::ItemType* weaponType) {
    std::vector<WeaponItemDefinition*> owned;
    const auto* items = Items();
    if (!items) {
        return owned;
    }
    for (const auto& [itemId, level] : backpack.GetItemsByType(weaponType)) {
        if (WeaponItemDefinition* weapon = WeaponOn(items->GetTemplate(itemId))) {
            // Writes into the shared template, so whoever holds this weapon sees the new level. It
            // happens before the sort, which compares the finished entries.
            weapon->level = level;
            owned.push_back(weapon);
        }
    }
    // A stable sort keeps the backpack's order among weapons that compare equal.
    std::stable_sort(owned.begin(), owned.end(), [](const WeaponItemDefinition* a, const WeaponItemDefinition* b) {
        return WeaponItemDefinition::SortOwned(*a, *b) < 0;
    });
    return owned;
}

std::vector<WeaponItemDefinition*> Locked(const std::vector<WeaponItemDefinition*>& all,
                                          const std::vector<WeaponItemDefinition*>& owned) {
    std::vector<WeaponItemDefinition*> locked;
    for (WeaponItemDefinition* weapon : all) {
        // Compares addresses, which works because both lists point to the same templates. Each
        // weapon is searched for in the whole owned list, so the cost grows with the product of
        // both sizes.
        if (std::find(owned.begin(), owned.end(), weapon) == owned.end()) {
            locked.push_back(weapon);
        }
    }
    std::stable_sort(locked.begin(), locked.end(), [](const WeaponItemDefinition* a, const WeaponItemDefinition* b) {
        return WeaponItemDefinition::SortUnOwned(*a, *b) < 0;
    });
    return locked;
}

} // namespace MainMenu::WeaponLists
