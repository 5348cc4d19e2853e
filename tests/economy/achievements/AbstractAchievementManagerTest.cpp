/*
 * Runs a small concrete achievement service through whole starts and checks what it enables,
 * unlocks, pays and stores. A start brings up the runtime on a temp folder, adds the service with
 * three listed achievements, writes the settings and gives the download notice last. Progress then
 * enters through the service or through an achievement itself, and the outcome is read from the
 * recorded announcements, the steps' marks and the stored preferences. Two starts on one folder
 * act as two runs of the game.
 */
#include "economy/achievements/AbstractAchievementManager.h"
#include "economy/achievements/AchievementsModule.h"
#include "economy/rewards/RewardData.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The achievements framework under a concrete service of the test's: the settings decide which
// achievements are on and their steps, reported progress unlocks steps, and the marks and the
// progress outlive the run.
namespace {

using Common::Managers::AbstractAchievementManager;
using Common::Managers::Achievement;
using Common::Managers::AchievementsList;
using Common::Managers::AchievementsModule;
using Common::Managers::AchievementStep;

// Rewards named after their type number; each announcement is the unlocked steps' counts.
class TestAchievements : public AbstractAchievementManager {
public:
    // One entry per announcement, in call order, so two steps unlocked together, {{10, 50}},
    // differ from two announcements, {{10}, {50}}.
    std::vector<std::vector<double>> raised;

protected:
    // Copies the counts out instead of keeping the pointers, so the record does not depend on what
    // later happens to the steps.
    void RaiseAchievement(const std::vector<AchievementStep*>& unlocked) override {
        std::vector<double> counts;
        for (const AchievementStep* step : unlocked) {
            counts.push_back(step->countToUnlock);
        }
        raised.push_back(counts);
    }
    std::shared_ptr<Rewards::RewardData> GetReward(int rewardType) override {
        return std::make_shared<Rewards::RewardData>("type" + std::to_string(rewardType));
    }
};

std::string AssetName(const Engine::EngineObject& asset) {
    return asset.GetName();
}

// The same key is used for the constructor and modelSettingsKey, so the settings
// ("achievement.enabled.wins") and the stored marks ("wins.0.isClaimed") share one word.
std::shared_ptr<Achievement> Described(const std::string& key) {
    auto achievement = std::make_shared<Achievement>(key);
    achievement->modelSettingsKey = key;
    return achievement;
}

// One start: the service with the achievements "wins", "gems" and "chests" listed, the settings
// of `configure` downloaded.
struct AchievementsStart {
    // Preferences are kept in the given folder, so a second start on the same folder finds what
    // the first one left.
    AchievementsStart(const std::filesystem::path& folder, const std::function<void(Common::Model::Settings&)>& configure)
        : test({.persistentPreferences = true, .dataFolder = folder}) {
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            service = CoreTesting::AddManager<TestAchievements>(root);
        });
        auto list = std::make_shared<AchievementsList>();
        for (const char* key : {"wins", "gems", "chests"}) {
            list->availableAchievements.push_back(Described(key));
        }
        // The list and the settings have to be in place before the download notice below. The
        // tests read groups and steps straight after it, with no further call.
        service->achievementsList = list;
        configure(achievements.settings);
        achievements.module.OnModelDownloaded();
    }
    // Index 0 is wins, 1 is gems and 2 is chests. A wrong index throws instead of reading past the
    // list.
    Achievement& Listed(int index) { return *service->achievementsList->availableAchievements.at(index); }

    // Declared first, so the runtime is built before the settings harness and destroyed after it.
    Testing::TestRuntime test;
    Testing::ModuleHarness<AchievementsModule> achievements;
    TestAchievements* service = nullptr;
};

// "wins" on with steps at 10 and 50 in group 2; "gems" on with one step in group 3; "chests" off.
void TwoAchievements(Common::Model::Settings& settings) {
    settings.SetInt("achievement.enabled.wins", 1);
    settings.SetInt("achievement.group.wins", 2);
    settings.SetFloat("achievement.needed.to.unlock.wins.0", 10);
    // Given as text while step 0 is a float; both forms have to yield a number.
    settings.SetString("achievement.needed.to.unlock.wins.1", "50");
    settings.SetInt("achievement.reward.amount.2.0", 3);
    // The last two parts are the group and the step: 2.1 is the second step of group 2.
    settings.SetInt("achievement.reward.amount.2.1", 7);
    settings.SetInt("achievement.reward.type.2.1", 4);
    settings.SetInt("achievement.enabled.gems", 1);
    settings.SetInt("achievement.group.gems", 3);
    settings.SetFloat("achievement.needed.to.unlock.gems.0", 5);
    // A step with no enabled setting beside it: having steps must not turn an achievement on.
    settings.SetFloat("achievement.needed.to.unlock.chests.0", 1);
}

TEST(AbstractAchievementManagerTest, TheSettingsChooseTheAchievementsTheirStepsGroupsAndRewards) {
    Testing::TempFolder data;
    AchievementsStart start(data.path(), [](auto& settings) {
        TwoAchievements(settings);
        // Gems sits in group 3, and this sends group 3 to group 5, whose first step pays 11.
        settings.SetInt("achievement.group.swap.3", 5);
        settings.SetInt("achievement.reward.amount.5.0", 11);
        settings.SetFloat("achievement.toast.wait.time", 2.5f);
    });
    // Compares addresses, so the enabled list must point at the listed objects themselves, in list
    // order, and not at copies.
    ASSERT_EQ(start.service->enabledAchievements(),
              (std::vector<Achievement*>{&start.Listed(0), &start.Listed(1)}));
    const Achievement& wins = start.Listed(0);
    EXPECT_EQ(wins.group, 2);
    ASSERT_EQ(wins.steps.size(), 2u);
    EXPECT_EQ(wins.steps[0].countToUnlock, 10);
    EXPECT_EQ(wins.steps[1].countToUnlock, 50);
    EXPECT_EQ(wins.steps[0].rewardAmount, 3);
    EXPECT_EQ(AssetName(*wins.steps[1].reward), "type4");
    // No type is set for 2.0, so the step gets the default type 1.
    EXPECT_EQ(AssetName(*wins.steps[0].reward), "type1");
    // A swapped group reads the rewards of the group it is swapped to.
    EXPECT_EQ(start.Listed(1).group, 5);
    EXPECT_EQ(start.Listed(1).steps.at(0).rewardAmount, 11);
    // Wins offers 3 and 7, gems 11, so 21 in all; chests is off and adds nothing.
    EXPECT_EQ(start.service->GetMaxPoints(), 3 + 7 + 11);
    EXPECT_FLOAT_EQ(start.service->toastWaitTime(), 2.5f);
    EXPECT_EQ(wins.titleTranslationKey(), "achievement.title.wins");
}

TEST(AbstractAchievementManagerTest, ProgressUnlocksEveryReachedStepInOneAnnouncementThenStopsAtTheLast) {
    Testing::TempFolder data;
    AchievementsStart start(data.path(), TwoAchievements);
    Achievement& wins = start.Listed(0);
    int claimed = 0;
    start.service->RegisterEvent("wins", 4, [&] { ++claimed; });
    EXPECT_TRUE(start.service->raised.empty());
    // The earlier 4 was below the first step's 10. Now 4 + 56 = 60 passes both 10 and 50, and the
    // kept progress is cut to 50, the last step's count.
    start.service->RegisterEvent("wins", 56, [&] { ++claimed; });
    EXPECT_EQ(start.service->raised, (std::vector<std::vector<double>>{{10, 50}}));
    EXPECT_EQ(start.service->current(), &wins);
    EXPECT_TRUE(start.service->IsAchievementCompleted(wins));
    EXPECT_EQ(start.service->ProgressOf(wins), 50);
    // Reported on the achievement directly, past the service: with the last step reached, neither
    // the progress nor the announcements change.
    wins.ReportProgress(5);
    EXPECT_EQ(start.service->ProgressOf(wins), 50);
    EXPECT_EQ(start.service->raised.size(), 1u);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("wins.1.isUnlocked"), "true");

    // Claiming runs the action the report gave and counts the step's points.
    EXPECT_EQ(wins.GetCurrentStepIndex(), 0);
    wins.ClaimAchievementStep(*wins.GetCurrentAchievementStep());
    EXPECT_EQ(claimed, 1);
    // The current step moves on to the next unclaimed one. Step 1 is unlocked but not claimed, so
    // IsAllClaimed stays false and only the 3 points of step 0 count.
    EXPECT_EQ(wins.GetCurrentStepIndex(), 1);
    EXPECT_FALSE(wins.IsAllClaimed());
    EXPECT_EQ(start.service->GetAchievedPoints(), 3);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("wins.0.isClaimed"), "true");

    // The scroll position follows the achievement that last received progress.
    EXPECT_FLOAT_EQ(start.service->GetScrollViewPosition().y, 1.0f);
    start.service->RegisterEvent("gems", 1, nullptr);
    // Of the two enabled achievements, wins is first and gives 1, gems is second and gives 0.5;
    // the reset brings the position back to 1.
    EXPECT_FLOAT_EQ(start.service->GetScrollViewPosition().y, 0.5f);
    start.service->ResetCurrentConfig();
    EXPECT_FLOAT_EQ(start.service->GetScrollViewPosition().y, 1.0f);
}

TEST(AbstractAchievementManagerTest, ProgressIsIgnoredForAnAchievementThatIsOffOrWhenTheFrameworkIsOff) {
    Testing::TempFolder data;
    AchievementsStart start(data.path(), [](auto& settings) {
        TwoAchievements(settings);
        settings.SetInt("achievements.enabled", 0);
    });
    // 20 would pass the first step's 10, so a report that slipped through would show in both
    // progress and announcements.
    start.service->RegisterEvent("wins", 20, nullptr);
    EXPECT_EQ(start.service->ProgressOf(start.Listed(0)), 0);
    // Changed without another download notice: the switch is read when progress arrives. Chests is
    // then refused for its own missing enabled setting.
    start.achievements.settings.SetInt("achievements.enabled", 1);
    start.service->RegisterEvent("chests", 20, nullptr);
    start.service->SetEvent(start.Listed(2), 20);
    EXPECT_EQ(start.service->ProgressOf(start.Listed(2)), 0);
    EXPECT_TRUE(start.service->raised.empty());
    // SetEvent replaces the progress and unlocks without a claim action.
    start.service->SetEvent(start.Listed(0), 12);
    // 12 passes 10 but not 50, so one step is announced.
    EXPECT_EQ(start.service->ProgressOf(start.Listed(0)), 12);
    EXPECT_EQ(start.service->raised, (std::vector<std::vector<double>>{{10}}));
    EXPECT_FALSE(start.Listed(0).steps[0].claimAction);
}

TEST(AbstractAchievementManagerTest, ProgressAndTheStepsMarksOutliveTheRun) {
    Testing::TempFolder data;
    {
        // The inner scope destroys the first run's runtime and scene before the second start reads
        // the folder.
        AchievementsStart start(data.path(), TwoAchievements);
        start.service->RegisterEvent("wins", 12.5, nullptr);
        start.Listed(0).ClaimAchievementStep(start.Listed(0).steps[0]);
        start.service->OnApplicationPause(true);
        start.test.Frame();
    }
    AchievementsStart next(data.path(), TwoAchievements);
    const Achievement& wins = next.Listed(0);
    EXPECT_EQ(next.service->ProgressOf(wins), 12.5);
    EXPECT_TRUE(wins.steps[0].isUnlocked);
    EXPECT_TRUE(wins.steps[0].isClaimed);
    EXPECT_FALSE(wins.steps[1].isUnlocked);
    EXPECT_EQ(next.service->GetAchievedPoints(), 3);
    // The next report adds to what was kept and reports only the newly reached step.
    next.service->RegisterEvent("wins", 40, nullptr);
    // 12.5 + 40 = 52.5 passes 50. Step 0 comes back already unlocked from the stored marks, so it
    // is not announced again.
    EXPECT_EQ(next.service->raised, (std::vector<std::vector<double>>{{50}}));
}

} // namespace
