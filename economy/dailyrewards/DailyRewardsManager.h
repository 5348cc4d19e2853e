#pragma once

#include "core/managers/Manager.h"
#include "economy/dailyrewards/DailyRewardConfig.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Common::Managers {

class DailyRewardsModule;

// The daily-rewards service: the login streak in whole calendar days of the player's local date
// (the run's time zone), kept in the preference store, and the reward that belongs to today. Its
// settings module hands itself over at every download of the settings, which counts the start.
class DailyRewardsManager : public Manager {
public:
    // How the streak maps onto the rewarding days.
    enum class WrappingMode { Loop = 0, Clamped = 1, None = 2 };
    using Date = std::chrono::year_month_day;

    static constexpr const char* DATE_SEPARATOR = "-";
    static constexpr const char* KEY_LAST_LOG = "DRLastLog";
    static constexpr const char* KEY_LAST_CLAIMED = "DRLastClaimed";
    static constexpr const char* KEY_LOG_SPAN = "DRLogSpan";

    // Counts this start: reads the last start and claim, stores today as the last start and
    // updates the streak (one more after a start yesterday, 1 after a longer gap, unchanged on the
    // same day). Adds to the module's download actions one that logs GetLog().
    void Init(DailyRewardsModule& module);

    // The local calendar date.
    static Date today();
    bool isEnable() const;
    bool isDownloaded() const;
    WrappingMode wrappingMode() const;
    Date lastLogTime() const { return _lastLogTime; }
    Date lastClaimedTime() const { return _lastClaimedTime; }
    int32_t daysInRow() const { return _daysInRow; }
    // The streak mapped onto one cycle of the rewarding days; 0 without a module.
    int32_t daysInRowWrapped() const;
    bool hasClaimedToday() const;
    bool hasRewardToday() const;
    DailyRewardConfig todayRewardConfig() const;
    void Claim();
    std::vector<DailyRewardConfig> AllRewardConfigs() const;
    std::vector<DailyRewardConfig> FiltredRewardConfigs() const;
    // customReward "id;count" as 31 records of no day; none unless it holds exactly two integers.
    std::vector<DailyRewardConfig> CustomRewards() const;
    // Whole days from the date to today (negative for a future date).
    static int32_t GetDaysSpan(Date date);
    // The stored form of a date: day-month-year, no leading zeros (5-3-2019).
    static std::string DateString(Date date);
    static std::string GetTodayString();
    static std::string GetYesterdayString();
    std::string GetLog() const;

    // Switches for testing by hand.
    bool debugEnable = true;
    int32_t travelBackTime = 0;
    int32_t travelForwardTime = 0;
    int32_t todayChange = 0;
    bool customWrappingEnable = false;
    WrappingMode customWrapping = WrappingMode::None;
    std::string customReward;
    bool useCustomRewards = false;

protected:
    // The service's own start does nothing: the settings module starts it.
    void Init() override {}

private:
    // The date stored under the key; yesterday when absent or not a valid date.
    static Date ReadDate(const std::string& key);

    DailyRewardsModule* dailyRewardsModel = nullptr;
    Date _lastLogTime;
    Date _lastClaimedTime;
    int32_t _daysInRow = 0;
};

} // namespace Common::Managers
