/*
 * Builds the player's inventory object from the list of starting items. Each entry is checked
 * against the item catalogue and given its item type, then the list serves twice: to pick the
 * fallback weapon and to feed the backpack filler. At the end the two shared references are
 * pointed at the new backpack and equipment, so code holding a reference reaches them without
 * knowing the object.
 */
#include "game/scenes/InventoryContent.h"

#include "core/events/values/ReferenceValue.h"
#include "economy/items/Backpack.h"
#include "economy/items/BackpackInitFiller.h"
#include "economy/items/Equipment.h"
#include "economy/items/ItemsManager.h"
#include "engine/object/GameObject.h"
#include "gameplay/content/ContentReading.h"
#include "gameplay/items/ItemDefinition.h"
#include "utilities/json/JSONHelper.h"

#include <tuple>

namespace Game {

namespace {

using Common::Utils::Field;
using Common::Utils::Required;
using ItemVInventory::BackpackInitFiller;

struct StartingItemData {
    std::string ItemID;
    int32_t Level = 0;
    static auto FieldDescription() {
        // An entry must name its item, while Level is not marked as required and starts at 0.
        return std::tuple{Field("ItemID", &StartingItemData::ItemID, Required), Field("Level", &StartingItemData::Level)};
    }
};

std::vector<BackpackInitFiller::ItemData> StartingItems(const ItemVInventory::ItemsManager& items) {
    std::vector<BackpackInitFiller::ItemData> starting;
    std::optional<Common::Utils::Json> file = Content::LoadFile(StartingItemsPath);
    // Without the file the list is empty, and the player has neither starting items nor a fallback
    // weapon.
    if (!file) {
        return starting;
    }
    Content::ForEachEntry("starting item", StartingItemsPath, *file, [&](const Common::Utils::Json& entry, const std::string&) {
        auto data = Common::Utils::JSONHelper::Deserialize<StartingItemData>(entry);
        const auto* item = items.GetItem(data.ItemID);
        // An unknown id and an item without a definition both end as null here and are refused
        // alike.
        const auto* definition = item ? ItemVInventory::ItemsManager::DefinitionOf(item->itemTemplate.Get()) : nullptr;
        if (!definition) {
            Content::Refuse("the item " + Content::Quoted(data.ItemID) + " is not in the catalogue");
        }
        // This reads the definition, so it relies on the refusal above not returning.
        starting.push_back({data.ItemID, definition->itemType(), data.Level});
    });
    return starting;
}

} // namespace

void AddInventory(const ItemVInventory::ItemsManager& items, std::shared_ptr<ItemVInventory::ItemType> weaponType,
                  ReferenceValue& backpackReference, ReferenceValue& equipmentReference) {
    Engine::GameObject* inventory = Engine::GameObject::Create("Inventory");
    auto* backpack = inventory->AddComponent<ItemVInventory::Backpack>();
    backpack->jockerBackpackSlot = {0, true};
    std::vector<BackpackInitFiller::ItemData> starting = StartingItems(items);
    // A player who never chose a weapon holds the first starting one.
    std::string firstWeapon;
    for (const auto& item : starting) {
        // Types are compared as pointers, so weaponType must be the same object the definitions
        // use. The empty test keeps the first match: of a potion, a sword and an axe, the sword
        // stays.
        if (firstWeapon.empty() && item.ItemType == weaponType) {
            firstWeapon = item.ItemID;
        }
    }
    // The list is moved away here, so the search for the first weapon has to come before it.
    inventory->AddComponent<BackpackInitFiller>()->ItemDatas = std::move(starting);
    auto* equipment = inventory->AddComponent<ItemVInventory::Equipment>();
    equipment->slots = {{std::move(weaponType), nullptr, firstWeapon}};
    equipment->loadOnStart = true;
    backpackReference.SetValue(backpack);
    equipmentReference.SetValue(equipment);
}

} // namespace Game
