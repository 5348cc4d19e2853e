/*
 * Reads the daily-reward settings and turns their text into days, a wrapping mode and reward
 * records. FillModelDescription registers each key with its default, and OnModelDownloaded then
 * starts the DailyRewardsManager and runs the waiting actions. The getters parse the settings anew
 * on each call and keep no parsed copy. Malformed text is answered with a fallback or skipped, so
 * the manager gets usable values.
 */
#include "economy/dailyrewards/DailyRewardsModule.h"

#include "engine/log/Log.h"
#include "utilities/extensions/ConversionExtensions.h"
#include "utilities/extensions/InvariantNumberParser.h"
#include "utilities/extensions/TextFields.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace Common::Managers {

using Common::Utils::SplitFields;
using Common::Utils::WithoutWhitespace;
using WrappingMode = DailyRewardsManager::WrappingMode;

namespace {
const std::string keyDays = "daily.rewards.days";
const std::string keyWrapping = "daily.rewards.wraping";
const std::string keyEnable = "daily.rewards.enable";
const std::string keyDelayedWindow = "daily.rewards.delayed.window";
// Parses to id 0, which DailyRewardConfig treats as no reward, so a day left at its default gives
// nothing.
const std::string defaultReward = "0;0";

// Indexed by the modes' values.
constexpr const char* modeNames[] = {"Loop", "Clamped", "None"};

std::string ModeName(WrappingMode mode) {
    return modeNames[static_cast<int>(mode)];
}

// Matches the whole text against the names, ignoring case, so "loop" and "LOOP" both give Loop;
// surrounding spaces are not trimmed and make it fail.
std::optional<WrappingMode> ParseModeName(const std::string& text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    for (int value = 0; value < static_cast<int>(std::size(modeNames)); ++value) {
        if (std::ranges::equal(text, std::string_view(modeNames[value]), {}, lower, lower)) {
            return static_cast<WrappingMode>(value);
        }
    }
    return std::nullopt;
}

std::string KeyRewardConfig(int day) {
    return "daily.rewards.rewards." + std::to_string(day);
}

std::optional<int32_t> ParseInteger(const std::string& text) {
    return Common::Utils::InvariantNumberParser::ParseInt32(text, Common::Utils::NumberStyles::Any);
}
} // namespace

DailyRewardsModule::DailyRewardsModule(std::string rewardingDays, WrappingMode wrappingMode)
    : defaultRewardingDays(std::move(rewardingDays)), defaultWrapping(wrappingMode) {}

void DailyRewardsModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(keyDays, defaultRewardingDays);
    descriptions.AddDescription(keyWrapping, ModeName(defaultWrapping));
    descriptions.AddDescription(keyEnable, false);
    descriptions.AddDescription(keyDelayedWindow, false);
    // Days are numbered from 1, so the first key ends in ".1"; RewardConfigForDay accepts the same
    // range.
    for (int day = 1; day <= MAX_REWARDS_CONFIGS; ++day) {
        descriptions.AddDescription(KeyRewardConfig(day), defaultReward);
    }
}

void DailyRewardsModule::OnModelDownloaded() {
    // The service counts the start before the actions run, so they see the updated streak. Without
    // a service the actions still run.
    if (auto* service = Manager::Get<DailyRewardsManager>()) {
        service->Init(*this);
    }
    downlodedModel = true;
    // Iterates over a copy, since an action that adds to the list would invalidate the iterators.
    // Actions added that way wait for the next download.
    const auto actions = onModelDownloaded;
    for (const auto& action : actions) {
        action();
    }
}

bool DailyRewardsModule::Enable() const {
    return settings()->GetBool(keyEnable);
}

WrappingMode DailyRewardsModule::Wrapping() const {
    const std::string text = settings()->GetString(keyWrapping);
    if (std::optional<WrappingMode> mode = ParseModeName(text)) {
        return *mode;
    }
    // The text is parsed on each call, so a wrong name is logged again every time the mode is
    // asked for.
    Engine::Log::Error(
        "DailyRewardsModule: Wrapping(): wrong string to enum WrappingMode\nRequested value '" + text +
        "' was not found.");
    return WrappingMode::Loop;
}

// A bad part is skipped and the rest keep their order: "1,x,7" gives 1 and 7, with a warning for
// split 1.
std::vector<int32_t> DailyRewardsModule::RewardingDays() const {
    const std::string text = settings()->GetString(keyDays);
    const std::vector<std::string> parts = SplitFields(text, ',');
    std::vector<int32_t> days;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (std::optional<int32_t> day = ParseInteger(parts[i])) {
            days.push_back(*day);
        } else {
            Engine::Log::Warning("Daily_Rewards_Module: wrong rewarding days format at split " +
                                 std::to_string(i) + ": given string is " + parts[i] + "; all string is " +
                                 text);
        }
    }
    return days;
}

// Takes the last entry, not the largest, so the days have to be listed in ascending order: "1,3,7"
// gives a cycle of 7, but "7,1" gives 1. An empty list gives 0, which the manager treats as no
// cycle.
int32_t DailyRewardsModule::MaxDaysInRow() const {
    const std::vector<int32_t> days = RewardingDays();
    return days.empty() ? 0 : days.back();
}

// For day 4, "3; 50" gives id 3, count 50 and day 4, with white space removed before conversion.
// Fields after the second are ignored. A day out of range or fewer than two fields gives the empty
// record, whose id and day are 0.
DailyRewardsModule::RewardConfig DailyRewardsModule::RewardConfigForDay(int day) const {
    if (day < 1 || day > MAX_REWARDS_CONFIGS) {
        return {};
    }
    std::vector<std::string> parts = SplitFields(settings()->GetString(KeyRewardConfig(day)), ';');
    if (parts.size() < 2) {
        return {};
    }
    return {ConversionExtensions::ToInt(WithoutWhitespace(parts[0]), 0),
            ConversionExtensions::ToInt(WithoutWhitespace(parts[1]), 0), day};
}

std::array<DailyRewardsModule::RewardConfig, DailyRewardsModule::MAX_REWARDS_CONFIGS>
DailyRewardsModule::RewardConfigs() const {
    std::array<RewardConfig, MAX_REWARDS_CONFIGS> configs;
    for (int day = 1; day <= MAX_REWARDS_CONFIGS; ++day) {
        // Day n sits at index n - 1, including days without a reward, so positions stay tied to
        // days.
        configs[day - 1] = RewardConfigForDay(day);
    }
    return configs;
}

bool DailyRewardsModule::IsDelayedWindow() const {
    return settings()->GetBool(keyDelayedWindow);
}

} // namespace Common::Managers
