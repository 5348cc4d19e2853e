/*
 * Keeps the enabled achievements as raw pointers into achievementsList, with their progress in a
 * map keyed by the same pointers. SetupAchievements must run first: it fills both from the
 * settings and the store, and until then reports are ignored. A report changes the progress, then
 * ParseAchievements unlocks each step it reaches and passes them together to RaiseAchievement.
 * Progress is written back only by SavePrefs, on pause, on quit or when called directly.
 */
#include "economy/achievements/AbstractAchievementManager.h"

#include "economy/achievements/AchievementsModule.h"
#include "engine/prefs/PreferenceStore.h"
#include "utilities/extensions/InvariantNumberParser.h"

#include <algorithm>
#include <charconv>

namespace Common::Managers {

namespace {
std::string DecimalText(double value) {
    char text[32];
    // Gives the shortest text that reads back as the same double, whatever the locale; 32
    // characters are enough for it.
    const auto written = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, written.ptr);
}

double StoredProgress(const std::string& key) {
    const auto parsed = Common::Utils::InvariantNumberParser::ParseDouble(
        Engine::PlayerPrefs::GetString(key, "0"), Common::Utils::NumberStyles::Float);
    // A text that does not parse counts as no progress.
    return parsed.status == Common::Utils::InvariantNumberParser::Status::Ok ? parsed.value : 0;
}

bool StoredMark(const std::string& key) {
    return Engine::PlayerPrefs::GetString(key) == "true";
}
} // namespace

void AbstractAchievementManager::SetupAchievements(AchievementsModule& module) {
    module_ = &module;
    configs.clear();
    // Cleared with the list, since the current achievement may no longer be enabled.
    currentConfig = nullptr;
    achievementsKeeper.clear();
    // Without a list nothing is enabled, and the steps below all work on an empty set.
    if (achievementsList) {
        for (const auto& achievement : achievementsList->availableAchievements) {
            if (achievement && module.IsAchievementEnabled(achievement->modelSettingsKey)) {
                configs.push_back(achievement.get());
            }
        }
    }
    for (Achievement* achievement : configs) {
        const std::string& key = achievement->modelSettingsKey;
        achievement->group = module.GetSwappedGroup(module.GetGroup(key));
        achievement->steps.clear();
        // Steps are numbered from 0 without gaps: if 0, 1 and 3 exist, reading stops at 2 and step
        // 3 is not loaded.
        for (int index = 0; module.HasStep(key, index); ++index) {
            AchievementStep step;
            step.rewardAmount = module.GetRewardAmount(achievement->group, index);
            step.reward = GetReward(module.GetRewardType(achievement->group, index));
            step.countToUnlock = module.GetCountToUnlock(key, index);
            step.achievement = achievement;
            step.isClaimed = StoredMark(achievement->StepKey(index, "isClaimed"));
            step.isUnlocked = StoredMark(achievement->StepKey(index, "isUnlocked"));
            achievement->steps.push_back(std::move(step));
        }
        achievementsKeeper[achievement] = StoredProgress(achievement->ProgressKey());
    }
    // Must follow the loop, as it sums the rewards of the steps just built.
    maxPoints = GetMaxPoints();
    achievementToastWaitTime = module.GetToastWaitTime();
}

void AbstractAchievementManager::RegisterEvent(const std::string& key, double amount, std::function<void()> action) {
    for (Achievement* achievement : configs) {
        if (achievement->modelSettingsKey == key) {
            AddProgress(*achievement, amount, std::move(action));
            // Only the first match gets the progress. An unknown or disabled key is ignored, and
            // its action with it.
            return;
        }
    }
}

void AbstractAchievementManager::SetEvent(Achievement& achievement, double amount) {
    if (!IsTracked(achievement) || IsAchievementCompleted(achievement)) {
        return;
    }
    // Replaces the progress where AddProgress adds to it. The current achievement stays as it is,
    // and the steps unlocked get no claim action.
    achievementsKeeper[&achievement] = amount;
    ParseAchievements(achievement, nullptr);
}

bool AbstractAchievementManager::IsAchievementCompleted(Achievement& achievement) {
    if (achievement.steps.empty()) {
        // Without steps there is no final count, so such an achievement never completes and can go
        // on gathering progress.
        return false;
    }
    const double last = achievement.steps.back().countToUnlock;
    const auto tracked = achievementsKeeper.find(&achievement);
    const double progress = tracked == achievementsKeeper.end() ? 0 : tracked->second;
    if (progress < last) {
        return false;
    }
    if (tracked != achievementsKeeper.end()) {
        // The check also writes: with a last count of 100, a progress of 130 becomes 100. Until a
        // check runs, ProgressOf can return the 130.
        tracked->second = last;
    }
    return true;
}

double AbstractAchievementManager::GetMaxPoints() {
    double points = 0;
    for (const Achievement* achievement : configs) {
        for (const AchievementStep& step : achievement->steps) {
            points += step.rewardAmount;
        }
    }
    maxPoints = points;
    return points;
}

double AbstractAchievementManager::GetAchievedPoints() {
    double points = 0;
    for (const Achievement* achievement : configs) {
        for (const AchievementStep& step : achievement->steps) {
            // Unlocked but unclaimed steps count for nothing here. The sum replaces whatever
            // AddToAchievedPoints had added.
            points += step.isClaimed ? step.rewardAmount : 0;
        }
    }
    achievedPoints = points;
    return points;
}

Engine::Vector2 AbstractAchievementManager::GetScrollViewPosition() const {
    const auto at = std::ranges::find(configs, currentConfig);
    if (!currentConfig || at == configs.end()) {
        return {0, 1};
    }
    const auto count = static_cast<float>(configs.size());
    // The first of four gives 4 / 4 = 1, the second 3 / 4 = 0.75 and the last 1 / 4 = 0.25, so the
    // result never reaches 0.
    return {0, (count - static_cast<float>(at - configs.begin())) / count};
}

void AbstractAchievementManager::SavePrefs() const {
    for (const auto& [achievement, progress] : achievementsKeeper) {
        // Saves progress only; the claimed and unlocked marks are not written here.
        Engine::PlayerPrefs::SetString(achievement->ProgressKey(), DecimalText(progress));
    }
}

double AbstractAchievementManager::ProgressOf(const Achievement& achievement) const {
    const auto found = achievementsKeeper.find(&achievement);
    return found == achievementsKeeper.end() ? 0 : found->second;
}

void AbstractAchievementManager::OnApplicationPause(bool paused) {
    if (paused) {
        SavePrefs();
    }
}

void AbstractAchievementManager::OnApplicationQuit() {
    SavePrefs();
}

void AbstractAchievementManager::AddProgress(Achievement& achievement, double amount, std::function<void()> action) {
    // module_ is tested before it is used, and the completion check comes last because it may
    // clamp the stored progress.
    if (!module_ || !module_->IsEnabled() || !IsTracked(achievement) || IsAchievementCompleted(achievement)) {
        return;
    }
    achievementsKeeper[&achievement] += amount;
    currentConfig = &achievement;
    ParseAchievements(achievement, action);
}

void AbstractAchievementManager::ParseAchievements(Achievement& achievement, const std::function<void()>& action) {
    const double progress = achievementsKeeper[&achievement];
    std::vector<AchievementStep*> unlocked;
    for (AchievementStep& step : achievement.steps) {
        // One report can pass several counts: with counts 10, 50 and 100, going from 5 to 60
        // unlocks the first two and announces them together. Steps already unlocked are skipped,
        // so they are not announced again.
        if (!step.isUnlocked && progress >= step.countToUnlock) {
            achievement.UnlockAchievementStep(step);
            step.claimAction = action;
            // These pointers lead into achievement.steps and hold only until SetupAchievements
            // rebuilds it, so a receiver must not keep them beyond that.
            unlocked.push_back(&step);
        }
    }
    if (!unlocked.empty()) {
        RaiseAchievement(unlocked);
    }
}

bool AbstractAchievementManager::IsTracked(const Achievement& achievement) const {
    return achievementsKeeper.contains(&achievement);
}

} // namespace Common::Managers
