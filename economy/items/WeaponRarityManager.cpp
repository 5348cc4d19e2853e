/*
 * Answers questions about a weapon's rarity by scanning raritiesToWeaponStrings, with no index or
 * cache, so changes to the list show at the next call. Lookups by weapon id go through GroupOf and
 * then take the rarity or the colour from the group found. The shard list goes the other way, from
 * a rarity to its weapons.
 */
#include "economy/items/WeaponRarityManager.h"

#include "core/managers/Manager.h"
#include "economy/items/WeaponRarity.h"
#include "ui/colors/ColorManager.h"
#include "ui/colors/ColorRepeater.h"

#include <algorithm>

namespace ItemVInventory {

const WeaponRarityManager::RarityToWeaponStrings*
WeaponRarityManager::GroupOf(const std::string& weaponId) const {
    for (const auto& group : raritiesToWeaponStrings) {
        if (std::find(group.weaponStrings.begin(), group.weaponStrings.end(), weaponId) !=
            group.weaponStrings.end()) {
            return &group;
        }
    }
    return nullptr;
}

std::shared_ptr<WeaponRarity> WeaponRarityManager::GetWeaponRarity(const std::string& weaponId) const {
    const RarityToWeaponStrings* group = GroupOf(weaponId);
    return group ? group->weaponRarity : nullptr;
}

std::string WeaponRarityManager::GetRarity(const std::string& weaponId) const {
    const auto rarity = GetWeaponRarity(weaponId);
    return rarity ? rarity->GetName() : std::string();
}

Engine::Color WeaponRarityManager::GetColor(const std::string& weaponId) const {
    const RarityToWeaponStrings* group = GroupOf(weaponId);
    if (!group || !group->colorRepeater) {
        return Engine::Color::white();
    }
    const auto* colors = Common::Managers::Manager::Get<GameUI::ColorManager>();
    // The colour manager's colour for the name comes first; the repeater's own colour serves only
    // when there is no manager.
    return colors ? colors->GetColorForName(group->colorRepeater->GetName()) : group->colorRepeater->color();
}

std::vector<std::string>
WeaponRarityManager::GetAllWeaponShardsForRarity(const WeaponRarity* weaponRarity) const {
    std::vector<std::string> shards;
    for (const auto& group : raritiesToWeaponStrings) {
        // Compares the objects, not their names: another WeaponRarity of the same name finds no
        // group.
        if (group.weaponRarity.get() == weaponRarity) {
            for (const std::string& weapon : group.weaponStrings) {
                shards.push_back(weapon + "_shard");
            }
            break;
        }
    }
    return shards;
}

std::optional<int32_t> WeaponRarityManager::RarityValue(const std::string& weaponId) const {
    const auto rarity = GetWeaponRarity(weaponId);
    // An empty result keeps a weapon without a rarity apart from one whose rarity has the value 0.
    return rarity ? std::optional<int32_t>(rarity->value) : std::nullopt;
}

} // namespace ItemVInventory
