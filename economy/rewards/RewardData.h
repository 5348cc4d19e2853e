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

    const std::shared_ptr<Rewards::RewardType>& RewardType() const { return _RewardType; }
    float Amount() const { return _Amount; }
    // Replaces the kind's picture when set.
    std::shared_ptr<Engine::Sprite> customSprite;

    // Grants the amount through the kind; a reward without a kind grants nothing.
    void Claim() const;
    // The custom picture, else the kind's.
    std::shared_ptr<Engine::Sprite> GetSprite() const;
    // The kind's view template.
    std::shared_ptr<Engine::Prefab> GetCustomTemplate() const;
    // The translation of "reward." + this reward's own name, the kind's name as fallback.
    std::string GetName() const;

private:
    std::shared_ptr<Rewards::RewardType> _RewardType;
    float _Amount = 0;
};

} // namespace Rewards
