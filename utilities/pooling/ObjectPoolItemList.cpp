/*
 * Adds templates to the list after two checks, first for the same object and then for the same id.
 */
#include "utilities/pooling/ObjectPoolItemList.h"

#include <algorithm>
#include <string>

bool ObjectPoolItemList::AddItem(std::shared_ptr<ObjectPoolItemBase> newItem) {
    if (std::find(items.begin(), items.end(), newItem) != items.end()) {
        Engine::Log::Error("Cannot add item. Items list already contains item " +
                           Engine::Type::OfObject(*newItem).Name());
        return false;
    }
    // newItem must not be null, as its id is read here. The id is compared only on adding;
    // SetItemId does not check the list again.
    int32_t id = newItem->ItemId();
    if (std::any_of(items.begin(), items.end(), [id](const auto& item) { return item->ItemId() == id; })) {
        Engine::Log::Error("Cannot add item. Items list already contains id " + std::to_string(id));
        return false;
    }
    items.push_back(std::move(newItem));
    return true;
}
