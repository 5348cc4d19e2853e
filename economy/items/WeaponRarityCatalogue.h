#pragma once

#include "economy/items/WeaponRarityManager.h"
#include "utilities/json/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace ItemVInventory {

class WeaponRarity;

// The weapons' rarities, read from the content file "Content/WeaponRarities": each with its name
// (reward kinds and settings name it), its sort value, the named colour of its cards and the
// weapon ids it groups. An entry of a name given before, or listing an id that is no weapon of the
// catalogue, is refused with an error naming it; a weapon that no rarity lists is named in a
// warning (it sorts below every rarity and its card stays white).
class WeaponRarityCatalogue {
public:
    static constexpr const char* Path = "Content/WeaponRarities";

    std::vector<std::shared_ptr<WeaponRarity>> rarities;
    std::vector<WeaponRarityManager::RarityToWeaponStrings> groups;

    static WeaponRarityCatalogue Load(const std::vector<std::string>& weaponIds);
    static WeaponRarityCatalogue Read(const Common::Utils::Json& file, const std::vector<std::string>& weaponIds);
};

} // namespace ItemVInventory
