#pragma once

#include "economy/items/WeaponRarityManager.h"
#include "utilities/json/Json.h"

#include <memory>
#include <vector>

namespace ItemVInventory {

class WeaponRarity;

// The weapons' rarities, read from the content file "Content/Rarities": each with its name, its
// order value, the named colour of its cards and its weapons' item ids. An entry that does not fit
// is refused with an error naming it.
struct RarityCatalogue {
    static constexpr const char* Path = "Content/Rarities";

    std::vector<std::shared_ptr<WeaponRarity>> rarities;
    std::vector<WeaponRarityManager::RarityToWeaponStrings> groups;

    static RarityCatalogue Load();
    static RarityCatalogue Read(const Common::Utils::Json& file);
};

} // namespace ItemVInventory
