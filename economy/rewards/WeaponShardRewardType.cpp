/*
 * A claim turns an amount into backpack items: it draws a shard id from the rarity, finds the
 * weapon that shard upgrades, places the weapon or shards, saves and then raises its events. It
 * also leaves behind the chosen weapon and two flags, which GetSprite and GetName use up when they
 * are read. A caller that wants to show what was won therefore has to claim first and read
 * afterwards.
 */
#include "economy/rewards/WeaponShardRewardType.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/ReferenceValue.h"
#include "core/managers/Manager.h"
#include "economy/items/Backpack.h"
#include "economy/items/ItemsManager.h"
#include "economy/items/WeaponRarity.h"
#include "economy/items/WeaponRarityManager.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "utilities/extensions/NumberFormat.h"

#include <cmath>

namespace Rewards {

namespace {

using Common::Managers::Manager;

// Null when the manager, the asset or its value is missing; Claim checks for that before it
// changes anything.
ItemVInventory::Backpack* PlayersBackpack() {
    const auto* registry = Manager::Get<DataAssetsManager>();
    const auto reference = registry ? registry->GetAsset<ReferenceValue>("Backpack") : nullptr;
    return reference ? reference->As<ItemVInventory::Backpack>() : nullptr;
}

} // namespace

// Reading spends the flag, which is why it is mutable. While the weapon or its data is missing the
// flag stays set, so a later read can still give the weapon's picture.
std::shared_ptr<Engine::Sprite> WeaponShardRewardType::GetSprite() const {
    if (useCustomSprite && weaponItemDefinition.Get() && weaponItemDefinition.Get()->WeaponData()) {
        useCustomSprite = false;
        return weaponItemDefinition.Get()->WeaponData()->Sprite();
    }
    return defaultSprite;
}

// The name has a flag of its own, so reading the picture first does not use it up.
std::string WeaponShardRewardType::GetName() const {
    if (useCustomName && weaponItemDefinition.Get() && weaponItemDefinition.Get()->WeaponData()) {
        useCustomName = false;
        return weaponItemDefinition.Get()->WeaponData()->Name();
    }
    return RewardType::GetName();
}

void WeaponShardRewardType::Claim(float amount) {
    // NaN needs its own test because NaN < 0 is false.
    if (std::isnan(amount) || amount < 0) {
        Engine::Log::Warning("A grant of " + Common::Utils::InvariantText(amount) + " " + AssetName() +
                             " is refused: a grant is never negative");
        return;
    }
    const auto* rarities = Manager::Get<ItemVInventory::WeaponRarityManager>();
    const auto* items = Manager::Get<ItemVInventory::ItemsManager>();
    ItemVInventory::Backpack* backpack = PlayersBackpack();
    const std::vector<std::string> shards =
        rarities ? rarities->GetAllWeaponShardsForRarity(weaponRarity.get()) : std::vector<std::string>();
    if (shards.empty() || !items || !backpack) {
        Engine::Log::Error("The reward " + AssetName() + " cannot be granted: its rarity has no shards");
        return;
    }
    // The index relies on Range leaving out its upper bound: three shards must give 0, 1 or 2.
    _WeaponShardId = shards[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(shards.size())))];
    WeaponItemDefinition* weapon = nullptr;
    for (const auto& item : items->GetAllItems()) {
        // Items that are not weapons fail the cast and are passed over.
        auto* candidate = dynamic_cast<WeaponItemDefinition*>(
            ItemVInventory::ItemsManager::DefinitionOf(item.itemTemplate.Get()));
        if (candidate && candidate->IsUpgradeableByShard(_WeaponShardId)) {
            weapon = candidate;
            break;
        }
    }
    if (!weapon) {
        Engine::Log::Error("The reward " + AssetName() + " cannot be granted: no weapon is upgraded by " +
                           _WeaponShardId);
        return;
    }
    weaponItemDefinition = weapon;
    useCustomSprite = true;
    useCustomName = true;
    float shardsLeft = amount;
    // For an amount of 5, a player without the weapon gets it plus 4 shards, and an owner gets 5
    // shards. An amount of 0 places nothing.
    if (backpack->GetItemCount(weapon->id) == 0 && shardsLeft > 0) {
        backpack->TryPlace(weapon->id, 0);
        shardsLeft -= 1;
    }
    // One shard is placed per pass, and a started fraction counts as a whole one: 2.5 left gives
    // three passes.
    for (float k = 0; k < shardsLeft; k += 1) {
        backpack->TryPlace(_WeaponShardId, 0);
    }
    // At once rather than with the backpack's next frame, so that a stop right after the grant
    // keeps them.
    backpack->SaveData();
    using Bus = UEM::UniversalEventsMagistral;
    // Raised after placing and saving, so a listener that looks at the backpack finds the new
    // items there.
    Bus::Instance().RaiseEvent<Events::WeaponShardChangedEvent>(nullptr, this, Bus::EventLifeTime::OneTime);
    RewardType::Claim(shardsLeft);
}

} // namespace Rewards
