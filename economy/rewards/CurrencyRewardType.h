#pragma once

#include "economy/rewards/RewardType.h"

#include <string>
#include <utility>

namespace Rewards {

// The reward kind that grants a currency ("Soft", "Hard"); match rewards of this kind are scaled by
// the weapon's soft-currency multiplier. In this form it only names the kind.
class CurrencyRewardType : public RewardType {
public:
    explicit CurrencyRewardType(std::string name = {}) : RewardType(std::move(name)) {}
};

} // namespace Rewards
