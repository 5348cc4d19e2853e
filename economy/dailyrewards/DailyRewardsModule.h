#pragma once

#include "core/model/ModelModule.h"
#include "economy/dailyrewards/DailyRewardConfig.h"
#include "economy/dailyrewards/DailyRewardsManager.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Common::Managers {

// Settings of the daily rewards: the switch, the streak days that give a reward, how the streak
// wraps, and the reward of each of up to 31 streak days.
class DailyRewardsModule : public Common::Model::ModelModule {
public:
    static constexpr int MAX_REWARDS_CONFIGS = 31;

    using RewardConfig = DailyRewardConfig;

    // The two defaults of "daily.rewards.days" and "daily.rewards.wraping".
    DailyRewardsModule(std::string rewardingDays, DailyRewardsManager::WrappingMode wrappingMode);

    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    // Starts a registered daily-rewards service with this module, marks the model downloaded,
    // then runs every action of onModelDownloaded in the order added.
    void OnModelDownloaded() override;

    bool Enable() const;
    bool IsDownloaded() const { return downlodedModel; }
    // "daily.rewards.wraping" as a mode name matched without regard to case; any other text logs
    // an error and gives Loop.
    DailyRewardsManager::WrappingMode Wrapping() const;
    // "daily.rewards.days" split at ","; a part that is no integer is skipped with a warning.
    std::vector<int32_t> RewardingDays() const;
    // The last rewarding day: the length of one streak cycle; 0 when no day is valid.
    int32_t MaxDaysInRow() const;
    // The reward of a streak day from "daily.rewards.rewards." + day ("id;count"); the empty
    // record for a day outside 1 to 31 or a text of fewer than two parts.
    RewardConfig RewardConfigForDay(int day) const;
    // The rewards of the days 1 to 31.
    std::array<RewardConfig, MAX_REWARDS_CONFIGS> RewardConfigs() const;
    bool IsDelayedWindow() const;

    // Run after each download notice.
    std::vector<std::function<void()>> onModelDownloaded;

private:
    bool downlodedModel = false;
    std::string defaultRewardingDays;
    DailyRewardsManager::WrappingMode defaultWrapping;
};

} // namespace Common::Managers
