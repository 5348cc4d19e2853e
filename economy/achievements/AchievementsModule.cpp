/*
 * Turns achievement settings into typed answers by building each key from a fixed prefix plus an
 * achievement key or a group, and for step settings a step number. Two keys are declared with
 * defaults in FillModelDescription; the others carry their fallback at the point of reading. Once
 * the model is downloaded, the module passes itself to the registered achievements service.
 */
#include "economy/achievements/AchievementsModule.h"

#include "core/model/ModelSettingsHelper.h"
#include "economy/achievements/AbstractAchievementManager.h"

namespace Common::Managers {

using Common::Model::ModelSettingsHelper;

namespace {
const std::string keyAchievementsEnabled = "achievements.enabled";
const std::string keyToastWaitTime = "achievement.toast.wait.time";

// The owner is an achievement key for thresholds and a group number for rewards: group 2, step 0
// gives "achievement.reward.amount.2.0".
std::string StepKey(const std::string& prefix, const std::string& owner, int step) {
    return prefix + owner + "." + std::to_string(step);
}
} // namespace

void AchievementsModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(keyAchievementsEnabled, int32_t{1});
    descriptions.AddDescription(keyToastWaitTime, 5.0f);
}

void AchievementsModule::OnModelDownloaded() {
    if (auto* service = Manager::Get<AbstractAchievementManager>()) {
        service->SetupAchievements(*this);
    }
}

bool AchievementsModule::IsEnabled() const {
    return settings()->GetInt(keyAchievementsEnabled) == 1;
}

float AchievementsModule::GetToastWaitTime() const {
    return settings()->GetFloat(keyToastWaitTime);
}

bool AchievementsModule::IsAchievementEnabled(const std::string& achievementKey) const {
    return ModelSettingsHelper::GetIntFromStringSettings(*settings(), "achievement.enabled." + achievementKey,
                                                         0) == 1;
}

int AchievementsModule::GetGroup(const std::string& achievementKey) const {
    return ModelSettingsHelper::GetIntFromStringSettings(*settings(), "achievement.group." + achievementKey,
                                                         0);
}

// The swap is looked up once and not followed further: with 1 swapped to 2 and 2 swapped to 3,
// group 1 gives 2.
int AchievementsModule::GetSwappedGroup(int group) const {
    return ModelSettingsHelper::GetIntFromStringSettings(
        *settings(), "achievement.group.swap." + std::to_string(group), group);
}

// Tests the same key that GetCountToUnlock reads, which lets a caller tell a configured threshold
// from the fallback, where step 3 without a value would need 3.
bool AchievementsModule::HasStep(const std::string& achievementKey, int step) const {
    return ModelSettingsHelper::HasField(*settings(),
                                         StepKey("achievement.needed.to.unlock.", achievementKey, step));
}

double AchievementsModule::GetCountToUnlock(const std::string& achievementKey, int step) const {
    return ModelSettingsHelper::GetFloatFromStringSettings(
        *settings(), StepKey("achievement.needed.to.unlock.", achievementKey, step),
        static_cast<float>(step));
}

int AchievementsModule::GetRewardAmount(int group, int step) const {
    return ModelSettingsHelper::GetIntFromStringSettings(
        *settings(), StepKey("achievement.reward.amount.", std::to_string(group), step), 1);
}

int AchievementsModule::GetRewardType(int group, int step) const {
    return ModelSettingsHelper::GetIntFromStringSettings(
        *settings(), StepKey("achievement.reward.type.", std::to_string(group), step), 1);
}

} // namespace Common::Managers
