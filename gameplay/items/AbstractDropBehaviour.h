#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Prefab;
}

namespace ItemVInventory {

class ItemDefinition;

// What putting an item into the world does; placed on the item's drop holder. The game has no
// concrete one: dropping an item has no effect.
class AbstractDropBehaviour : public Engine::Component {
public:
    struct DropInfo {
        ItemDefinition* itemDefinition = nullptr;
        int32_t amount = 0;
        Engine::Vector3 position;
        // None when the definition itself drops.
        std::shared_ptr<Engine::Prefab> dropTemplate;
    };

    virtual void Drop(const DropInfo& info) = 0;
};

} // namespace ItemVInventory
