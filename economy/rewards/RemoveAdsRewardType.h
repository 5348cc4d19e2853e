#pragma once

#include "economy/rewards/RewardType.h"

#include <memory>
#include <string>
#include <utility>

namespace Rewards {

// The reward kind that makes the game ads-free.
class RemoveAdsRewardType : public RewardType {
public:
    explicit RemoveAdsRewardType(std::string name = {}) : RewardType(std::move(name)) {}

    // Scene data.
    std::shared_ptr<Engine::Sprite> RewardSprite;

    std::shared_ptr<Engine::Sprite> GetSprite() const override { return RewardSprite; }
    void Claim(float amount) override;
};

} // namespace Rewards
