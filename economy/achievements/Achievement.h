#pragma once

#include "economy/achievements/AchievementStep.h"
#include "engine/resources/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace Common::Managers {

// An achievement described as a data asset: its key in settings and in the preference store, its
// picture and fallback texts. Its group and steps are rebuilt from settings by the achievements
// service; the steps' unlocked and claimed marks are kept in the store under
// "{key}.{step}.isUnlocked" and "{key}.{step}.isClaimed".
class Achievement : public Engine::Asset {
public:
    static constexpr const char* titleBaseKey = "achievement.title.";
    static constexpr const char* descriptionBaseKey = "achievement.description.";

    explicit Achievement(std::string name = {}) : Engine::Asset(std::move(name)) {}

    std::shared_ptr<Engine::Sprite> achivementIcon;
    std::string modelSettingsKey;
    int32_t group = 0;
    std::string titleTranslationDefaultText;
    std::string descriptionTranslationDefaultText;
    std::vector<AchievementStep> steps;

    std::string titleTranslationKey() const { return titleBaseKey + modelSettingsKey; }
    std::string descriptionTranslationKey() const { return descriptionBaseKey + modelSettingsKey; }

    // Adds the amount to this achievement's progress through the registered achievements service.
    void ReportProgress(double amount);
    // The first unclaimed step, else the last; nullptr without steps.
    AchievementStep* GetCurrentAchievementStep();
    // The index of the first unclaimed step, else the number of steps.
    int GetCurrentStepIndex() const;
    int GetStepsCount() const { return static_cast<int>(steps.size()); }
    // Whether the last step is claimed (false without steps).
    bool IsAllClaimed() const;
    // Marks the step (one of this achievement's) unlocked and stores the mark.
    void UnlockAchievementStep(AchievementStep& step);
    // Calls the step's claim action, marks it claimed and stores the mark.
    void ClaimAchievementStep(AchievementStep& step);

    // The store keys of a step's marks and of the progress.
    std::string StepKey(int step, const char* mark) const;
    std::string ProgressKey() const { return modelSettingsKey + ".progress"; }
    int IndexOf(const AchievementStep& step) const;
};

} // namespace Common::Managers
