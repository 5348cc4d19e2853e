/*
 * Fills an empty backpack from ItemDatas through TryPlace; the backpack must have loaded its
 * stored stacks before Start counts them, or a returning player would look new.
 */
#include "economy/items/BackpackInitFiller.h"

#include "economy/items/Backpack.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace ItemVInventory {

void BackpackInitFiller::Start() {
    auto* backpack = gameObject()->GetComponent<Backpack>();
    if (backpack && backpack->GetItemsCount() == 0) {
        for (const ItemData& item : ItemDatas) {
            if (!backpack->TryPlace(item.ItemType, item.Level, item.ItemID, true)) {
                Engine::Log::Warning("BackpackInitFiller: no room for the starting item " + item.ItemID);
            }
        }
    }
    // Reached even when there is no backpack.
    Engine::Destroy(this);
}

} // namespace ItemVInventory
