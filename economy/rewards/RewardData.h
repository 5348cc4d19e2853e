#pragma once

#include "economy/rewards/RewardType.h"
#include "engine/resources/Asset.h"

#include <memory>
#include <string>

namespace Rewards {

// One reward: a reward kind and an amount. Authored as a data asset, or made in code (with an
// empty name) for match rewards and chest loot.
class RewardData : public Engine::Asset {
public:
    explicit RewardData(std::string name = {}) : Engine::Asset(std::move(name)) {}

    // Fills a reward made in code.
    void Init(std::shared_ptr<Rewards::RewardType> rewardType, float amount) {
        _RewardType = std::move(rewardType);
        _Amount = amount;
    }

    // None when the settings named an unregistered kind.
    const std::shared_ptr<Rewards::RewardType>& RewardType() const { return _RewardType; }
    float Amount() const { return _Amount; }

private:
    std::shared_ptr<Rewards::RewardType> _RewardType;
    float _Amount = 0;
};

} // namespace Rewards
