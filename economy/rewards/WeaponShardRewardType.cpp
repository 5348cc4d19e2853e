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

ItemVInventory::Backpack* PlayerBackpack() {
    const auto* registry = Manager::Get<DataAssetsManager>();
    const auto reference = registry ? registry->GetAsset<ReferenceValue>("Backpack") : nullptr;
    return reference ? reference->As<ItemVInventory::Backpack>() : nullptr;
}

// The first weapon of the item registry that the shard upgrades.
WeaponItemDefinition* WeaponOf(const std::string& shardId) {
    const auto* items = Manager::Get<ItemVInventory::ItemsManager>();
    if (!items) {
        return nullptr;
    }
    for (const auto& item : items->GetAllItems()) {
        auto* weapon = dynamic_cast<WeaponItemDefinition*>(ItemVInventory::ItemsManager::DefinitionOf(item.itemTemplate.Get()));
        if (weapon && weapon->IsUpgradeableByShard(shardId)) {
            return weapon;
        }
    }
    return nullptr;
}

} // namespace

void WeaponShardRewardType::Claim(float amount) {
    if (std::isnan(amount) || amount < 0 || amount > static_cast<float>(MaxShardsPerGrant)) {
        Engine::Log::Warning("A grant of " + Common::Utils::InvariantText(amount) + " " + AssetName() +
                             " is refused: it is no number of shards the backpack can take");
        return;
    }
    const auto* rarities = Manager::Get<ItemVInventory::WeaponRarityManager>();
    const std::vector<std::string> shards =
        rarities ? rarities->GetAllWeaponShardsForRarity(weaponRarity.get()) : std::vector<std::string>{};
    if (shards.empty()) {
        Engine::Log::Error("The reward kind " + AssetName() + " names a rarity without weapons; nothing is granted");
        return;
    }
    const std::string shardId = shards[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(shards.size())))];
    WeaponItemDefinition* weapon = WeaponOf(shardId);
    ItemVInventory::Backpack* backpack = PlayerBackpack();
    if (!weapon || !backpack) {
        Engine::Log::Error("The shard " + shardId + " of the reward " + AssetName() +
                           (weapon ? " has no backpack to go to" : " upgrades no weapon") + "; nothing is granted");
        return;
    }
    _WeaponShardId = shardId;
    weaponItemDefinition = weapon;
    useCustomSprite = true;
    useCustomName = true;
    if (backpack->GetItemCount(weapon->id) == 0) {
        backpack->TryPlace(weapon->id, 0);
        amount -= 1;
    }
    const int64_t count = amount > 0 ? static_cast<int64_t>(std::ceil(amount)) : 0;
    for (int64_t k = 0; k < count; ++k) {
        backpack->TryPlace(shardId, 0);
    }
    // At once rather than with the backpack's next frame, so that a stop right after the grant
    // keeps what it placed.
    backpack->SaveData();
    using Bus = UEM::UniversalEventsMagistral;
    Bus::Instance().RaiseEvent<Events::WeaponShardChangedEvent>(nullptr, nullptr, Bus::EventLifeTime::OneTime);
    RewardType::Claim(amount);
}

std::shared_ptr<Engine::Sprite> WeaponShardRewardType::GetSprite() const {
    const WeaponItemDefinition* weapon = weaponItemDefinition.Get();
    if (useCustomSprite && weapon) {
        useCustomSprite = false;
        return weapon->WeaponData() && weapon->WeaponData()->Sprite() ? weapon->WeaponData()->Sprite()
                                                                        : weapon->itemSprite;
    }
    return defaultSprite;
}

std::string WeaponShardRewardType::GetName() const {
    const WeaponItemDefinition* weapon = weaponItemDefinition.Get();
    if (useCustomName && weapon) {
        useCustomName = false;
        return weapon->WeaponData() ? weapon->WeaponData()->Name() : weapon->id;
    }
    return RewardType::GetName();
}

} // namespace Rewards
