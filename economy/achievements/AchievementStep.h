#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Rewards {
class RewardData;
}

namespace Common::Managers {

class Achievement;

// One step of an achievement: unlocked once the progress reaches countToUnlock, then claimed by
// the player for its reward.
struct AchievementStep {
    double countToUnlock = 0;
    std::shared_ptr<Rewards::RewardData> reward;
    int32_t rewardAmount = 0;
    // Called when the step is claimed.
    std::function<void()> claimAction;
    Achievement* achievement = nullptr;
    bool isUnlocked = false;
    bool isClaimed = false;
};

} // namespace Common::Managers
