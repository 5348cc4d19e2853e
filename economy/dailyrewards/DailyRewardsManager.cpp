/*
 * Counts the login streak in calendar days and works out which reward belongs to today.
 * DailyRewardsModule calls Init with itself once its settings are downloaded; until then the
 * queries that need the module give disabled, zero or empty answers. Init compares the stored last
 * start with today, updates the streak and saves it. The streak is then wrapped onto the module's
 * rewarding days, and Claim stores today's date, which closes the reward until the date changes.
 */
#include "economy/dailyrewards/DailyRewardsManager.h"

#include "economy/dailyrewards/DailyRewardsModule.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"
#include "utilities/extensions/InvariantNumberParser.h"
#include "utilities/extensions/TextFields.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <optional>

namespace Common::Managers {

using Common::Utils::InvariantNumberParser;
using Common::Utils::NumberStyles;
using Common::Utils::SplitFields;

namespace {
// White space around the digits and a leading sign.
constexpr NumberStyles integerStyle =
    NumberStyles::AllowLeadingWhite | NumberStyles::AllowTrailingWhite | NumberStyles::AllowLeadingSign;

std::chrono::sys_days Days(DailyRewardsManager::Date date) {
    return std::chrono::sys_days(date);
}

std::optional<int32_t> IntegerOf(const std::string& text, NumberStyles styles) {
    return InvariantNumberParser::ParseInt32(text, styles);
}

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}
} // namespace

void DailyRewardsManager::Init(DailyRewardsModule& module) {
    dailyRewardsModel = &module;
    // Added while OnModelDownloaded is still in its call to Init, before it copies the action
    // list, so the log is written in the same download with the new streak.
    module.onModelDownloaded.push_back([this] { Engine::Log::Info(GetLog()); });
    todayChange = 0;
    // The old date has to be read before today is stored under the same key; otherwise the gap
    // would come out as 0 and the streak would never grow. The member keeps the previous start,
    // which is what GetLog prints as the last login.
    _lastLogTime = ReadDate(KEY_LAST_LOG);
    Engine::PlayerPrefs::SetString(KEY_LAST_LOG, GetTodayString());
    _lastClaimedTime = ReadDate(KEY_LAST_CLAIMED);
    int32_t streak = Engine::PlayerPrefs::GetInt(KEY_LOG_SPAN, 0);
    const int32_t sinceLastStart = GetDaysSpan(_lastLogTime);
    // On a first run ReadDate gives yesterday and the stored streak is 0, so the gap is 1 and the
    // streak becomes 1. A streak at the largest int32_t stays there instead of overflowing.
    if (sinceLastStart == 1) {
        streak = streak < std::numeric_limits<int32_t>::max() ? streak + 1 : streak;
    } else if (sinceLastStart != 0) {
        streak = 1;
    }
    _daysInRow = streak;
    Engine::PlayerPrefs::SetInt(KEY_LOG_SPAN, _daysInRow);
    Engine::PlayerPrefs::Save();
    customWrapping = module.Wrapping();
}

DailyRewardsManager::Date DailyRewardsManager::today() {
    const std::tm local = Engine::Time::LocalNow();
    // std::tm counts years from 1900 and months from 0, while the chrono types take the calendar
    // numbers.
    return Date{std::chrono::year(local.tm_year + 1900), std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

bool DailyRewardsManager::isEnable() const {
    return dailyRewardsModel && dailyRewardsModel->Enable();
}

bool DailyRewardsManager::isDownloaded() const {
    return dailyRewardsModel && dailyRewardsModel->IsDownloaded();
}

DailyRewardsManager::WrappingMode DailyRewardsManager::wrappingMode() const {
    return dailyRewardsModel ? dailyRewardsModel->Wrapping() : WrappingMode::Loop;
}

// The cycle is the last rewarding day. With a cycle of 7, a streak of 10 gives 7 when clamped and
// 3 when looped, as (10 - 1) % 7 + 1 = 3; taking 1 off first keeps day 7 at 7 rather than 0.
int32_t DailyRewardsManager::daysInRowWrapped() const {
    if (!dailyRewardsModel) {
        return 0;
    }
    const int32_t cycle = dailyRewardsModel->MaxDaysInRow();
    switch (wrappingMode()) {
    case WrappingMode::Clamped:
        // std::clamp needs its lower bound not to exceed the upper one, so a cycle below 1 leaves
        // the streak as it is.
        return cycle < 1 ? _daysInRow : std::clamp(_daysInRow, 1, cycle);
    case WrappingMode::Loop:
        // A cycle of no length has no place to wrap to.
        return cycle < 1 ? _daysInRow : ((_daysInRow - 1) % cycle) + 1;
    case WrappingMode::None:
        break;
    }
    return _daysInRow;
}

// With no stored claim, ReadDate gives yesterday, a span of 1, so a new player has not claimed
// yet.
bool DailyRewardsManager::hasClaimedToday() const {
    return GetDaysSpan(_lastClaimedTime) == 0;
}

bool DailyRewardsManager::hasRewardToday() const {
    // isEnable is false without a module, which is why the pointer can be used below without its
    // own check.
    if (!isEnable() || hasClaimedToday()) {
        return false;
    }
    const std::vector<int32_t> days = dailyRewardsModel->RewardingDays();
    return std::ranges::find(days, daysInRowWrapped()) != days.end();
}

// The custom reward wins over the module when both switches are on. The result does not depend on
// whether today is claimed or is a rewarding day; that is hasRewardToday's answer.
DailyRewardConfig DailyRewardsManager::todayRewardConfig() const {
    if (debugEnable && useCustomRewards) {
        const std::vector<DailyRewardConfig> custom = CustomRewards();
        return custom.empty() ? DailyRewardConfig{} : custom.front();
    }
    if (dailyRewardsModel) {
        return dailyRewardsModel->RewardConfigForDay(daysInRowWrapped());
    }
    return {};
}

// Records the claim and nothing more: it neither checks hasRewardToday nor hands out the reward.
// Ask hasRewardToday first, since it turns false after this call.
void DailyRewardsManager::Claim() {
    _lastClaimedTime = today();
    Engine::PlayerPrefs::SetString(KEY_LAST_CLAIMED, GetTodayString());
    Engine::PlayerPrefs::Save();
}

std::vector<DailyRewardConfig> DailyRewardsManager::AllRewardConfigs() const {
    if (!dailyRewardsModel) {
        return {};
    }
    const auto configs = dailyRewardsModel->RewardConfigs();
    return {configs.begin(), configs.end()};
}

std::vector<DailyRewardConfig> DailyRewardsManager::FiltredRewardConfigs() const {
    if (debugEnable && useCustomRewards) {
        return CustomRewards();
    }
    if (!dailyRewardsModel) {
        return {};
    }
    const int32_t cycle = dailyRewardsModel->MaxDaysInRow();
    std::vector<DailyRewardConfig> filtered;
    for (const DailyRewardConfig& config : dailyRewardsModel->RewardConfigs()) {
        // Drops the days without a reward and those past the cycle. The test is against the last
        // rewarding day, not the list: with days "1,3,7", a record for day 2 that has an id stays.
        if (config.id != 0 && config.day <= cycle) {
            filtered.push_back(config);
        }
    }
    return filtered;
}

// "5;100" gives every record id 5 and count 100. One part that is not an integer voids the whole
// text rather than being skipped.
std::vector<DailyRewardConfig> DailyRewardsManager::CustomRewards() const {
    std::vector<int32_t> numbers;
    for (const std::string& part : SplitFields(customReward, ';')) {
        if (std::optional<int32_t> number = IntegerOf(part, integerStyle)) {
            numbers.push_back(*number);
        } else {
            return {};
        }
    }
    if (numbers.size() != 2) {
        return {};
    }
    return std::vector<DailyRewardConfig>(DailyRewardsModule::MAX_REWARDS_CONFIGS,
                                          DailyRewardConfig{numbers[0], numbers[1], 0});
}

int32_t DailyRewardsManager::GetDaysSpan(Date date) {
    return static_cast<int32_t>((Days(today()) - Days(date)).count());
}

// The year is padded to four digits, so 987 is written as 0987; ReadDate splits the text at the
// same separator.
std::string DailyRewardsManager::DateString(Date date) {
    std::string year = std::to_string(static_cast<int>(date.year()));
    if (year.size() < 4) {
        year.insert(0, 4 - year.size(), '0');
    }
    return std::to_string(static_cast<unsigned>(date.day())) + DATE_SEPARATOR +
           std::to_string(static_cast<unsigned>(date.month())) + DATE_SEPARATOR + year;
}

std::string DailyRewardsManager::GetTodayString() {
    return DateString(today());
}

std::string DailyRewardsManager::GetYesterdayString() {
    return DateString(Date(Days(today()) - std::chrono::days(1)));
}

// Falling back to yesterday is harmless to both users: an unreadable last start lets the streak go
// on, and an unreadable claim leaves today's reward open.
DailyRewardsManager::Date DailyRewardsManager::ReadDate(const std::string& key) {
    const std::string text = Engine::PlayerPrefs::GetString(key, GetYesterdayString());
    Engine::Log::Info("key: " + key + "; value: " + text);
    const Date yesterday(Days(today()) - std::chrono::days(1));
    const std::vector<std::string> parts = SplitFields(text, DATE_SEPARATOR[0]);
    if (parts.size() != 3) {
        return yesterday;
    }
    const auto day = IntegerOf(parts[0], integerStyle);
    const auto month = IntegerOf(parts[1], integerStyle);
    const auto year = IntegerOf(parts[2], integerStyle);
    // Signs are checked before the casts to unsigned, and the year is bounded before a chrono year
    // is built from it.
    if (!day || !month || !year || *day < 1 || *month < 1 || *year < 1 || *year > 9999) {
        return yesterday;
    }
    const Date date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                    std::chrono::day(static_cast<unsigned>(*day))};
    // Catches days the month does not have, such as 31-2-2024.
    return date.ok() ? date : yesterday;
}

std::string DailyRewardsManager::GetLog() const {
    return std::string("Daily Rewards Manager Log: (drm)\n") + "Today: " + GetTodayString() + "\n" +
           "Is enable: " + TrueOrFalse(isEnable()) + "\n" + "Days in row wrapped: " +
           std::to_string(daysInRowWrapped()) + "\n" + "Days in row: " + std::to_string(_daysInRow) + "\n" +
           "Has claimed today: " + TrueOrFalse(hasClaimedToday()) + "\n" + "Has reward today: " +
           TrueOrFalse(hasRewardToday()) + "\n" + "Last login: " + DateString(_lastLogTime) + "\n";
}

} // namespace Common::Managers
