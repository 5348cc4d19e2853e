#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ItemVInventory {

// The weapons' rarities as the item definitions sort by them: the sort key of a weapon's rarity.
// The rarity service of the economy implements it; a weapon definition finds it with
// Manager::Get<IWeaponRarities>().
class IWeaponRarities {
public:
    virtual ~IWeaponRarities() = default;

    // The sort key (the rarity's value) of the weapon's rarity; none for a weapon no rarity lists.
    virtual std::optional<int32_t> RarityValue(const std::string& weaponId) const = 0;
};

} // namespace ItemVInventory
