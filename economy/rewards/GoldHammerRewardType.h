#pragma once

#include "economy/rewards/RewardType.h"

#include <memory>
#include <string>
#include <utility>

namespace Rewards {

// The reward kind that places one weapon at level 0 into the player's backpack (the amount is not
// used).
class GoldHammerRewardType : public RewardType {
public:
    explicit GoldHammerRewardType(std::string name = {}) : RewardType(std::move(name)) {}

    // Scene data: the weapon's item id and the view template that shows it.
    std::string weaponId;
    std::shared_ptr<Engine::Prefab> rewardTemplate;

    // The item picture of the weapon's template.
    std::shared_ptr<Engine::Sprite> GetSprite() const override;
    void Claim(float amount) override;
    // The weapon's name.
    std::string GetName() const override;
    std::shared_ptr<Engine::Prefab> GetCustomTemplate() const override { return rewardTemplate; }
};

} // namespace Rewards
