/*
 * Places the weapon named by weaponId into the registered backpack and saves the backpack at once;
 * picture and name come from that weapon's item definition. A failed lookup leaves the display
 * with no picture or the base class's name, while a failed grant logs an error and raises no claim
 * event.
 */
#include "economy/rewards/GoldHammerRewardType.h"

#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/ReferenceValue.h"
#include "core/managers/Manager.h"
#include "economy/items/Backpack.h"
#include "economy/items/ItemsManager.h"
#include "engine/log/Log.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "gameplay/content/weapons/WeaponData.h"

namespace Rewards {

namespace {

using Common::Managers::Manager;

// Goes from the item id to the item and on to the definition of its template; nullptr when the
// items manager or the item is not found.
ItemVInventory::ItemDefinition* Definition(const std::string& weaponId) {
    const auto* items = Manager::Get<ItemVInventory::ItemsManager>();
    const auto* item = items ? items->GetItem(weaponId) : nullptr;
    return item ? ItemVInventory::ItemsManager::DefinitionOf(item->itemTemplate.Get()) : nullptr;
}

} // namespace

std::shared_ptr<Engine::Sprite> GoldHammerRewardType::GetSprite() const {
    const auto* definition = Definition(weaponId);
    return definition ? definition->itemSprite : nullptr;
}

void GoldHammerRewardType::Claim(float amount) {
    const auto* registry = Manager::Get<DataAssetsManager>();
    const auto reference = registry ? registry->GetAsset<ReferenceValue>("Backpack") : nullptr;
    auto* backpack = reference ? reference->As<ItemVInventory::Backpack>() : nullptr;
    if (!backpack || !backpack->TryPlace(weaponId, 0)) {
        Engine::Log::Error("The weapon " + weaponId + " of the reward " + AssetName() +
                           " could not be placed in the backpack");
        return;
    }
    // At once rather than with the backpack's next frame, so that a stop right after the grant
    // keeps the weapon.
    backpack->SaveData();
    RewardType::Claim(amount);
}

std::string GoldHammerRewardType::GetName() const {
    // The cast also filters: an id that belongs to something other than a weapon, or a weapon
    // without data, falls back to the kind's own translated name.
    const auto* weapon = dynamic_cast<const WeaponItemDefinition*>(Definition(weaponId));
    return weapon && weapon->WeaponData() ? weapon->WeaponData()->Name() : RewardType::GetName();
}

} // namespace Rewards
