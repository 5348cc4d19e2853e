#pragma once

#include <cstdint>

namespace Common::Managers {

// The reward of a streak day (DailyRewardsModule::RewardConfig).
struct DailyRewardConfig {
    int32_t id = 0; // 0: no reward
    int32_t count = 0;
    int32_t day = 0; // the streak day it belongs to; 0 when not tied to a day
    bool operator==(const DailyRewardConfig&) const = default;
};

} // namespace Common::Managers
