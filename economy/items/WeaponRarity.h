#pragma once

#include "engine/resources/Asset.h"

#include <cstdint>

namespace ItemVInventory {

// A rarity of weapons (its asset name is the rarity's name); `value` orders rarities.
class WeaponRarity : public Engine::Asset {
public:
    using Engine::Asset::Asset;

    int32_t value = 0;
};

} // namespace ItemVInventory
