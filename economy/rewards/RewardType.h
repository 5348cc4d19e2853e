#pragma once

#include "engine/resources/Asset.h"

#include <memory>
#include <string>

namespace Engine {
class Prefab;
class Sprite;
} // namespace Engine

namespace Rewards {

// A kind of reward (a currency, a chest, a weapon, shards, ads removal): a data asset that grants
// itself. Settings texts name kinds by their registry name.
class RewardType : public Engine::Asset, public std::enable_shared_from_this<RewardType> {
public:
    virtual std::shared_ptr<Engine::Sprite> GetSprite() const = 0;
    // Grants the amount. The base raises RewardClaimedEvent with the Game lifetime; every kind
    // grants first and then calls it.
    virtual void Claim(float amount);
    // The translation of "reward." + the asset's name, the name itself as fallback. (The
    // registry name is AssetName().)
    virtual std::string GetName() const;
    const std::string& AssetName() const { return Engine::EngineObject::GetName(); }
    // A view template that shows the reward (a chest's model); none in the base.
    virtual std::shared_ptr<Engine::Prefab> GetCustomTemplate() const { return nullptr; }

protected:
    explicit RewardType(std::string name = {}) : Engine::Asset(std::move(name)) {}
};

} // namespace Rewards
