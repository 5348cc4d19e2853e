#pragma once

namespace Common::Managers {

// The daily-rewards service: the login streak in whole calendar days.
class DailyRewardsManager {
public:
    // How the streak maps onto the rewarding days.
    enum class WrappingMode { Loop = 0, Clamped = 1, None = 2 };
};

} // namespace Common::Managers
