#pragma once

#include "core/model/ModelModule.h"

#include <string>

namespace Common::Managers {

// Settings of the achievements framework. Declares the framework switch and the toast wait; the
// per-achievement keys are read when present (as numbers or as parsable text), with the defaults
// given here.
class AchievementsModule : public Common::Model::ModelModule {
public:
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    // Sets up the achievements of a registered achievements service.
    void OnModelDownloaded() override;

    // The framework is on only when "achievements.enabled" is exactly 1.
    bool IsEnabled() const;
    // "achievement.toast.wait.time".
    float GetToastWaitTime() const;
    // Whether "achievement.enabled." + key is exactly 1 (0 when absent).
    bool IsAchievementEnabled(const std::string& achievementKey) const;
    // "achievement.group." + key, 0 when absent.
    int GetGroup(const std::string& achievementKey) const;
    // "achievement.group.swap." + group when present, else the group itself.
    int GetSwappedGroup(int group) const;
    // Whether the achievement has a step of that index: "achievement.needed.to.unlock.{key}.{step}"
    // holds a value.
    bool HasStep(const std::string& achievementKey, int step) const;
    // Progress needed for the step, the step index when absent.
    double GetCountToUnlock(const std::string& achievementKey, int step) const;
    // "achievement.reward.amount.{group}.{step}", 1 when absent.
    int GetRewardAmount(int group, int step) const;
    // The reward-type number of "achievement.reward.type.{group}.{step}", 1 when absent.
    int GetRewardType(int group, int step) const;
};

} // namespace Common::Managers
