#pragma once

#include "engine/resources/Asset.h"

#include <string>

namespace Rewards {

// A kind of reward (a currency, a chest, a weapon, shards, ads removal); each kind is a subclass.
class RewardType : public Engine::Asset {
protected:
    explicit RewardType(std::string name = {}) : Engine::Asset(std::move(name)) {}
};

} // namespace Rewards
