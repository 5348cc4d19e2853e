#pragma once

#include "core/managers/Manager.h"
#include "economy/achievements/Achievement.h"
#include "economy/achievements/AchievementsList.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Rewards {
class RewardData;
}

namespace Common::Managers {

class AchievementsModule;

// The achievements service a game derives from: which achievements are on, their steps, groups
// and rewards come from the settings at each download (SetupAchievements); reported progress
// unlocks the steps whose counts it reaches, which the concrete service announces. Progress is
// stored under "{key}.progress" when the application is paused or quits.
class AbstractAchievementManager : public Manager {
public:
    std::shared_ptr<AchievementsList> achievementsList;

    // Rebuilds the enabled achievements and their steps from the module's settings and the store.
    void SetupAchievements(AchievementsModule& module);
    // Adds progress to the first enabled achievement with that key; the steps it unlocks get the
    // action as their claim action.
    void RegisterEvent(const std::string& key, double amount, std::function<void()> action);
    // Sets a tracked, not completed achievement's progress and unlocks the steps it reaches.
    void SetEvent(Achievement& achievement, double amount);
    // Whether the progress reached the last step's count (clamping it down to that count).
    bool IsAchievementCompleted(Achievement& achievement);
    double GetMaxPoints();
    double GetAchievedPoints();
    void AddToAchievedPoints(double points) { achievedPoints += points; }
    void SetAchievedPoints(double /*points*/) {}
    // (0, 1) without a current achievement, else (0, (n - i) / n) for the current one's place i
    // among the n enabled ones.
    Engine::Vector2 GetScrollViewPosition() const;
    void ResetCurrentConfig() { currentConfig = nullptr; }
    void SavePrefs() const;

    // The enabled achievements in list order, and their progress.
    const std::vector<Achievement*>& enabledAchievements() const { return configs; }
    // The progress of a tracked achievement (0 when untracked).
    double ProgressOf(const Achievement& achievement) const;
    float toastWaitTime() const { return achievementToastWaitTime; }
    Achievement* current() const { return currentConfig; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    void Init() override { configs.clear(); }
    // Announces the steps that one report unlocked.
    virtual void RaiseAchievement(const std::vector<AchievementStep*>& unlocked) = 0;
    // The reward a reward-type number stands for.
    virtual std::shared_ptr<Rewards::RewardData> GetReward(int rewardType) = 0;

private:
    void AddProgress(Achievement& achievement, double amount, std::function<void()> action);
    void ParseAchievements(Achievement& achievement, const std::function<void()>& action);
    bool IsTracked(const Achievement& achievement) const;

    AchievementsModule* module_ = nullptr;
    std::vector<Achievement*> configs;
    std::map<const Achievement*, double> achievementsKeeper;
    float achievementToastWaitTime = 4;
    double maxPoints = 0;
    double achievedPoints = 0;
    Achievement* currentConfig = nullptr;
};

} // namespace Common::Managers
