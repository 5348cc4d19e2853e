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

// The reward kind of weapon shards of a rarity: each grant draws one shard of the rarity at random
// and places that many of it in the backpack; a weapon the player does not own yet comes first,
// taking one of the amount. Right after a grant the reward shows that weapon's picture and name
// once each (the claim screen's row), otherwise its own picture and name.
class WeaponShardRewardType : public RewardType {
public:
    explicit WeaponShardRewardType(std::string name = {}) : RewardType(std::move(name)) {}

    // Scene data.
    std::shared_ptr<ItemVInventory::WeaponRarity> weaponRarity;
    std::shared_ptr<Engine::Prefab> cardTemplate;
    std::shared_ptr<Engine::Sprite> defaultSprite;
    // What the last grant drew.
    std::string _WeaponShardId;
    Engine::Ref<WeaponItemDefinition> weaponItemDefinition;
    // Set by a grant; each is cleared by the one answer it gives.
    mutable bool useCustomSprite = false;
    mutable bool useCustomName = false;

    // At most this many shards a grant places; a larger amount is refused.
    static constexpr int64_t MaxShardsPerGrant = 1000000;

    std::shared_ptr<Engine::Sprite> GetSprite() const override;
    // Refused with an error (nothing granted) when the rarity has no shards, no weapon is upgraded
    // by the drawn shard or there is no backpack; refused with a warning for an amount that is
    // negative, not a number or above MaxShardsPerGrant.
    void Claim(float amount) override;
    std::string GetName() const override;
};

} // namespace Rewards
