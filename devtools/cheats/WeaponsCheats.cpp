/*
 * Lists the items manager's items as buttons; a press places the item in the referenced backpack
 * and raises an event. Whether a one-time item is held is checked twice, in GetCheats for the
 * button's look and in Place for the effect, because the backpack can change in between. The
 * actions keep a pointer to this component, so it has to outlive them.
 */
#include "devtools/cheats/WeaponsCheats.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/managers/Manager.h"
#include "devtools/cheats/CheatButton.h"
#include "economy/items/Backpack.h"
#include "economy/items/ItemsManager.h"
#include "gameplay/items/ItemDefinition.h"

namespace MainMenu::Cheat {

ItemVInventory::Backpack* WeaponsCheats::Backpack() const {
    return backpackReference ? backpackReference->As<ItemVInventory::Backpack>() : nullptr;
}

std::vector<Engine::GameObject*> WeaponsCheats::GetCheats() {
    std::vector<Engine::GameObject*> buttons;
    const auto* items = Common::Managers::Manager::Get<ItemVInventory::ItemsManager>();
    if (!items) {
        return buttons;
    }
    const ItemVInventory::Backpack* backpack = Backpack();
    for (const ItemVInventory::ItemsManager::Item& item : items->GetAllItems()) {
        const ItemVInventory::ItemDefinition* definition =
            ItemVInventory::ItemsManager::DefinitionOf(item.itemTemplate.Get());
        // These defaults stay for an item without a definition or whose type has no entry.
        int32_t count = 1;
        bool isOneTime = true;
        for (const TypeToCount& entry : typeToCount) {
            // The first match wins: of two entries for one type with counts 5 and 9, the 5 is
            // used. An entry without a type is passed over, so it can't match a definition that
            // has none.
            if (definition && entry.itemType && entry.itemType == definition->itemType()) {
                count = entry.count;
                isOneTime = entry.isOneTime;
                break;
            }
        }
        const bool held = isOneTime && backpack && backpack->GetItemCount(item.id) > 0;
        const std::string id = item.id;
        Engine::GameObject* button = MakeCheatButton(ButtonTemplate, "Get " + id + " x " + std::to_string(count), held,
                                                     [this, id, count, isOneTime] { Place(id, count, isOneTime); });
        if (button) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

void WeaponsCheats::Place(const std::string& itemId, int32_t count, bool isOneTime) {
    ItemVInventory::Backpack* backpack = Backpack();
    // Tested once, before the loop, so a one-time item with a count of 3 still gets all three
    // calls.
    if (!backpack || (isOneTime && backpack->GetItemCount(itemId) > 0)) {
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        backpack->TryPlace(itemId, 0);
    }
    // Raised once after the loop, not per copy, and whatever the TryPlace calls came to.
    UEM::UniversalEventsMagistral::Instance().RaiseEvent<Events::WeaponShardChangedEvent>(
        nullptr, this, UEM::UniversalEventsMagistral::EventLifeTime::OneTime);
}

} // namespace MainMenu::Cheat
