#pragma once

#include "core/managers/Manager.h"
#include "engine/math/Color.h"
#include "gameplay/items/IWeaponRarities.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GameUI {
class ColorRepeater;
}

namespace ItemVInventory {

class WeaponRarity;

// The weapons grouped by rarity: which rarity a weapon has (weapon lists sort by it), the colour
// its card shows, and the shards that make up a rarity (a shard reward draws one of them). Every
// lookup takes the first group that matches, so a weapon listed twice belongs to the first.
class WeaponRarityManager : public Common::Managers::Manager, public IWeaponRarities {
public:
    struct RarityToWeaponStrings {
        std::shared_ptr<WeaponRarity> weaponRarity;
        // Weapon item ids.
        std::vector<std::string> weaponStrings;
        // The named colour of the rarity's cards.
        std::shared_ptr<GameUI::ColorRepeater> colorRepeater;
    };

    // Scene data, never changed at run time.
    std::vector<RarityToWeaponStrings> raritiesToWeaponStrings;

    // The rarity of the first group listing the id (exact text); nullptr when none does.
    std::shared_ptr<WeaponRarity> GetWeaponRarity(const std::string& weaponId) const;
    // That rarity's name; empty when none.
    std::string GetRarity(const std::string& weaponId) const;
    // The current colour of that group's named colour; white when no group lists the weapon.
    Engine::Color GetColor(const std::string& weaponId) const;
    // Each weapon id of the first group of that rarity, in list order, followed by "_shard";
    // empty when no group has the rarity.
    std::vector<std::string> GetAllWeaponShardsForRarity(const WeaponRarity* weaponRarity) const;

    std::optional<int32_t> RarityValue(const std::string& weaponId) const override;

protected:
    void Init() override {}

private:
    const RarityToWeaponStrings* GroupOf(const std::string& weaponId) const;
};

} // namespace ItemVInventory
