#pragma once

#include "engine/object/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ItemVInventory {

class ItemType;

// Gives a new player the starting items: when it starts and the backpack on its object holds no
// unit at all, it places each listed item (the joker slot allowed), then removes itself.
class BackpackInitFiller : public Engine::Component {
public:
    struct ItemData {
        std::string ItemID;
        std::shared_ptr<ItemVInventory::ItemType> ItemType;
        int32_t Level = 0;
    };

    std::vector<std::shared_ptr<ItemVInventory::ItemType>> TypesToFillFromManager;
    std::vector<ItemData> ItemDatas;

protected:
    void Start() override;
};

} // namespace ItemVInventory
