#pragma once

#include "core/events/values/ReferenceValue.h"
#include "devtools/cheats/ICheat.h"
#include "engine/object/Component.h"
#include "engine/resources/Asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ItemVInventory {
class Backpack;
class ItemType;
} // namespace ItemVInventory

namespace MainMenu::Cheat {

// One button per item of the items manager, in registry order, "Get sword x 1": places the item's
// count (from the first entry of its type, else 1) in the backpack. A one-time item (so by
// default) already held shows a red button that does nothing.
class WeaponsCheats : public Engine::Component, public ICheat {
public:
    struct TypeToCount {
        std::shared_ptr<ItemVInventory::ItemType> itemType;
        int32_t count = 1;
        bool isOneTime = true;
    };

    std::shared_ptr<Engine::Prefab> ButtonTemplate;
    std::shared_ptr<ReferenceValue> backpackReference;
    std::vector<TypeToCount> typeToCount;

    std::vector<Engine::GameObject*> GetCheats() override;
    void Place(const std::string& itemId, int32_t count, bool isOneTime);

private:
    ItemVInventory::Backpack* Backpack() const;
};

} // namespace MainMenu::Cheat
