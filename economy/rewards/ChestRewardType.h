#pragma once

#include "economy/rewards/RewardType.h"

#include <memory>
#include <string>
#include <utility>

namespace Chests {
class Chest;
}

namespace Rewards {

// The reward kind that hands a chest to the chest service's opening queue: once for every whole
// number k >= 0 below the amount (1 queues one chest, 1.5 two).
class ChestRewardType : public RewardType {
public:
    explicit ChestRewardType(std::string name = {}) : RewardType(std::move(name)) {}

    // Scene data.
    std::shared_ptr<Chests::Chest> chest;
    std::shared_ptr<Engine::Sprite> defaultSprite;

    const std::shared_ptr<Chests::Chest>& Chest() const { return chest; }
    std::shared_ptr<Engine::Sprite> GetSprite() const override { return defaultSprite; }
    void Claim(float amount) override;
    // The chest's name.
    std::string GetName() const override;
    // The chest's slot view template.
    std::shared_ptr<Engine::Prefab> GetCustomTemplate() const override;
};

} // namespace Rewards
