/*
 * Keeps the unlocked and claimed flags of one achievement's steps, changing each in memory and
 * then storing it as the text "true" under a key built from the step's index. That index is found
 * by address, so a step passed in must be an element of `steps` itself.
 */
#include "economy/achievements/Achievement.h"

#include "economy/achievements/AbstractAchievementManager.h"
#include "engine/prefs/PreferenceStore.h"

#include <stdexcept>

namespace Common::Managers {

void Achievement::ReportProgress(double amount) {
    if (auto* service = Manager::Get<AbstractAchievementManager>()) {
        service->RegisterEvent(modelSettingsKey, amount, nullptr);
    }
}

AchievementStep* Achievement::GetCurrentAchievementStep() {
    for (AchievementStep& step : steps) {
        if (!step.isClaimed) {
            return &step;
        }
    }
    return steps.empty() ? nullptr : &steps.back();
}

int Achievement::GetCurrentStepIndex() const {
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].isClaimed) {
            return static_cast<int>(i);
        }
    }
    // With three steps all claimed this gives 3, which is past the end of `steps`, while
    // GetCurrentAchievementStep still returns the last step.
    return GetStepsCount();
}

bool Achievement::IsAllClaimed() const {
    return !steps.empty() && steps.back().isClaimed;
}

void Achievement::UnlockAchievementStep(AchievementStep& step) {
    step.isUnlocked = true;
    Engine::PlayerPrefs::SetString(StepKey(IndexOf(step), "isUnlocked"), "true");
}

void Achievement::ClaimAchievementStep(AchievementStep& step) {
    // The action runs while the step still counts as unclaimed; if it throws, no mark is set or
    // stored.
    if (step.claimAction) {
        step.claimAction();
    }
    step.isClaimed = true;
    Engine::PlayerPrefs::SetString(StepKey(IndexOf(step), "isClaimed"), "true");
}

std::string Achievement::StepKey(int step, const char* mark) const {
    return modelSettingsKey + "." + std::to_string(step) + "." + mark;
}

int Achievement::IndexOf(const AchievementStep& step) const {
    for (size_t i = 0; i < steps.size(); ++i) {
        if (&steps[i] == &step) {
            return static_cast<int>(i);
        }
    }
    throw std::invalid_argument("The step is not one of the achievement " + modelSettingsKey);
}

} // namespace Common::Managers
