#pragma once

#include "economy/rewards/RewardType.h"
#include "engine/object/EngineObject.h"

#include <memory>
#include <string>
#include <utility>

class WeaponItemDefinition;
namespace ItemVInventory {
class WeaponRarity;
}

namespace Rewards {

// The reward kind that grants shards of a random weapon of its rarity: a shard id drawn from the
// rarity's shards, and the first weapon (in the catalogue's order) that it upgrades. A player who
// does not own that weapon gets the weapon itself for one of the shards. Right after a claim its
// picture and name are that weapon's, once each.
class WeaponShardRewardType : public RewardType {
public:
    explicit WeaponShardRewardType(std::string name = {}) : RewardType(std::move(name)) {}

    // Scene data.
    std::shared_ptr<ItemVInventory::WeaponRarity> weaponRarity;
    std::shared_ptr<Engine::Sprite> defaultSprite;

    // The shard and weapon of the last claim.
    const std::string& WeaponShardId() const { return _WeaponShardId; }
    WeaponItemDefinition* WeaponItem() const { return weaponItemDefinition.Get(); }

    std::shared_ptr<Engine::Sprite> GetSprite() const override;
    void Claim(float amount) override;
    std::string GetName() const override;

private:
    std::string _WeaponShardId;
    Engine::Ref<WeaponItemDefinition> weaponItemDefinition;
    mutable bool useCustomSprite = false;
    mutable bool useCustomName = false;
};

} // namespace Rewards
