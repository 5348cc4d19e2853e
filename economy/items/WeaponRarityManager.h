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

// The weapons grouped by rarity: which rarity a weapon has, the colour its card shows and the
// shards a rarity is made of. Every lookup takes the first group that matches. Weapon lists sort by
// the rarity's value through IWeaponRarities.
class WeaponRarityManager : public Common::Managers::Manager, public IWeaponRarities {
public:
    struct RarityToWeaponStrings {
        std::shared_ptr<WeaponRarity> weaponRarity;
        // Weapon item ids.
        std::vector<std::string> weaponStrings;
        std::shared_ptr<GameUI::ColorRepeater> colorRepeater;
    };

    // Scene data.
    std::vector<RarityToWeaponStrings> raritiesToWeaponStrings;

    // The rarity of the first group listing the weapon; none when no group does.
    std::shared_ptr<WeaponRarity> GetWeaponRarity(const std::string& weaponId) const;
    // That rarity's name; empty when no group lists the weapon.
    std::string GetRarity(const std::string& weaponId) const;
    // The current colour of that group's named colour; white when no group lists the weapon.
    Engine::Color GetColor(const std::string& weaponId) const;
    // Each weapon id of the first group of that rarity, in order, followed by "_shard"; empty when
    // no group has the rarity.
    std::vector<std::string> GetAllWeaponShardsForRarity(const WeaponRarity* weaponRarity) const;
    // The value of the weapon's rarity; none when no group lists the weapon.
    std::optional<int32_t> RarityValue(const std::string& weaponId) const override;

protected:
    void Init() override {}

private:
    const RarityToWeaponStrings* GroupOf(const std::string& weaponId) const;
};

} // namespace ItemVInventory
