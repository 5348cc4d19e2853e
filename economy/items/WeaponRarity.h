#pragma once

#include "engine/resources/Asset.h"

#include <cstdint>
#include <string>
#include <utility>

namespace ItemVInventory {

// A rarity of weapons: the asset's name is the rarity's name, and its value the sort key (the
// higher, the rarer).
class WeaponRarity : public Engine::Asset {
public:
    explicit WeaponRarity(std::string name = {}, int32_t rarityValue = 0)
        : Engine::Asset(std::move(name)), value(rarityValue) {}

    int32_t value = 0;
};

} // namespace ItemVInventory
