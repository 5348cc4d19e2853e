/*
 * Checks when two reminder modules ask for the rating popup: one counts won games, the other
 * compares the passed seconds with limits that move on after each reminder. Both read their
 * thresholds from settings and keep their progress in PlayerPrefs, so the tests change settings
 * between calls and read the stored counts directly. The modules share the enabled setting and the
 * rated flag, and either one of these silences both. A call that asks for the popup also updates
 * the stored progress, so the order of calls within a test matters.
 */
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"
#include "ui/rateus/GamesPlayedBasedRateUsReminderModule.h"
#include "ui/rateus/TimeBasedRateUsReminderModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Common::Managers::GamesPlayedBasedRateUsReminderModule;
using Common::Managers::TimeBasedRateUsReminderModule;
using Engine::PlayerPrefs;
using Testing::DeclaredKey;

TEST(RateUsReminderModulesTest, DeclareTheirKeysWithTheirDefaults) {
    GamesPlayedBasedRateUsReminderModule gamesPlayed;
    // The match ignores order but must be complete: a key added, removed or given another default
    // fails here.
    EXPECT_THAT(Testing::DeclaredKeys(gamesPlayed),
                ::testing::UnorderedElementsAreArray(std::vector<DeclaredKey>{
                    {"rateusreminder.enabled", true},
                    {"rateusreminder.games.won", 2},
                }));
    TimeBasedRateUsReminderModule timeBased;
    EXPECT_THAT(Testing::DeclaredKeys(timeBased),
                ::testing::UnorderedElementsAreArray(std::vector<DeclaredKey>{
                    {"rateusreminder.firsttime", 40},
                    {"rateusreminder.nexttimedivider", 60},
                    {"rateusreminder.enabled", true},
                }));
}

class GamesPlayedReminderTest : public ::testing::Test {
protected:
    // Whether each result asks for the popup.
    std::vector<bool> Play(std::initializer_list<bool> results) {
        // The count lives in the preferences, so it carries over from one Play call to the next
        // within a test.
        std::vector<bool> shown;
        for (bool won : results) {
            shown.push_back(reminder.module.HasToShowRateReminder(won));
        }
        return shown;
    }
    // The default of -1 tells a count that was never written from one that was reset to 0.
    int WinsCounted() { return PlayerPrefs::GetInt("gamesWonPrefID", -1); }

    Testing::TestRuntime test;
    Testing::ModuleHarness<GamesPlayedBasedRateUsReminderModule> reminder;
};

TEST_F(GamesPlayedReminderTest, EverySecondWinAsksAndRestartsTheCount) {
    EXPECT_EQ(Play({true}), std::vector<bool>{false});
    EXPECT_EQ(WinsCounted(), 1);
    EXPECT_EQ(Play({true}), std::vector<bool>{true});
    EXPECT_EQ(WinsCounted(), 0);
    // From a count of 0: the loss changes nothing, the win makes 1, the loss leaves it at 1, the
    // win reaches 2, asks and resets to 0, and the last win makes 1. Wins need not follow one
    // another.
    EXPECT_EQ(Play({false, true, false, true, true}), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(WinsCounted(), 1);
}

TEST_F(GamesPlayedReminderTest, LossesDoNotCount) {
    EXPECT_EQ(Play({false, false}), (std::vector<bool>{false, false}));
    // Still the default, so a loss does not even write the key.
    EXPECT_EQ(WinsCounted(), -1);
}

TEST_F(GamesPlayedReminderTest, ASettingOfOneOrLessAsksAfterEveryWin) {
    for (int every : {1, 0}) {
        // The setting is read at each call, so a change takes effect with the next game.
        reminder.settings.SetInt("rateusreminder.games.won", every);
        EXPECT_EQ(Play({true, true}), (std::vector<bool>{true, true})) << every;
    }
    // The count is back at 0 after the loop, so it takes three full wins to ask again.
    reminder.settings.SetInt("rateusreminder.games.won", 3);
    EXPECT_EQ(Play({true, true, true}), (std::vector<bool>{false, false, true}));
}

TEST_F(GamesPlayedReminderTest, DisabledOrRatedFreezesTheCount) {
    EXPECT_EQ(Play({true}), std::vector<bool>{false});
    reminder.settings.SetBool("rateusreminder.enabled", false);
    EXPECT_EQ(Play({true, true}), (std::vector<bool>{false, false}));
    // Wins made while the reminder is off are lost, not saved up: the count is still 1 from
    // before.
    EXPECT_EQ(WinsCounted(), 1);

    reminder.settings.SetBool("rateusreminder.enabled", true);
    reminder.module.RatedAlready();
    EXPECT_EQ(PlayerPrefs::GetInt("ratedAlreadyPrefID"), 1);
    // The first of these wins would have brought the count to 2 and asked; the rated flag stops it
    // and leaves the count alone.
    EXPECT_EQ(Play({true, true}), (std::vector<bool>{false, false}));
    EXPECT_EQ(WinsCounted(), 1);
}

TEST(RateUsReminderSharedStateTest, OneSwitchAndOneRatedFlagServeBothReminders) {
    Testing::TestRuntime test;
    Common::Model::ModelDescription description(8);
    GamesPlayedBasedRateUsReminderModule gamesPlayed;
    TimeBasedRateUsReminderModule timeBased;
    // Both modules declare "rateusreminder.enabled" into the same description, so the resulting
    // settings hold one switch for the two of them.
    gamesPlayed.FillModelDescription(description);
    timeBased.FillModelDescription(description);
    Common::Model::Settings settings = description.GetDefaultSettings().ShallowCopy();
    // The modules keep reading from this object: the changes made to it below reach them without
    // another assignment.
    gamesPlayed.AssignSettings(settings);
    timeBased.AssignSettings(settings);

    settings.SetBool("rateusreminder.enabled", false);
    EXPECT_FALSE(gamesPlayed.IsRateUsReminderEnabled());
    EXPECT_FALSE(timeBased.IsRateUsReminderEnabled());
    settings.SetBool("rateusreminder.enabled", true);

    // The first win makes the count 1, so the next one would ask if the time-based module had not
    // set the shared flag in between.
    EXPECT_FALSE(gamesPlayed.HasToShowRateReminder(true));
    timeBased.RatedAlready(); // what the popup calls after a five-star rating
    EXPECT_FALSE(gamesPlayed.HasToShowRateReminder(true));
    EXPECT_FALSE(timeBased.HasToShowRateReminder(1000));
}

class TimeBasedReminderTest : public ::testing::Test {
protected:
    Testing::TestRuntime test;
    Testing::ModuleHarness<TimeBasedRateUsReminderModule> reminder;
};

TEST_F(TimeBasedReminderTest, RemindersFallDueAfterFortyThenEverySixtySeconds) {
    // A reminder needs more than the limit: 40 is refused and 41 is due. That moves the limit to
    // 100, so 41 is now refused, and the next reminder moves it to 160. At 1000 two calls in a row
    // are due, because each reminder moves the limit by one step and not up to the present time.
    std::vector<std::pair<int, bool>> calls{{40, false},  {41, true},   {41, false},
                                            {100, false}, {101, true},  {160, false},
                                            {161, true},  {1000, true}, {1000, true}};
    for (auto [passedTime, due] : calls) {
        EXPECT_EQ(reminder.module.HasToShowRateReminder(passedTime), due) << passedTime;
    }
    // One for each due call; the refused calls leave the count alone.
    EXPECT_EQ(PlayerPrefs::GetInt("shownRateReminder"), 5);
}

TEST_F(TimeBasedReminderTest, ADividerBelowOneStillSpacesLaterReminders) {
    // A divider of 0 is taken as 1. With no spacing at all, 42 s would already be due, being past
    // the first 40.
    reminder.settings.SetInt("rateusreminder.nexttimedivider", 0);
    PlayerPrefs::SetInt("shownRateReminder", 3);
    // (t - 40) - 1 x 2 > 0
    EXPECT_FALSE(reminder.module.HasToShowRateReminder(42));
    // The refused call did not raise the count, so one more second is enough.
    EXPECT_TRUE(reminder.module.HasToShowRateReminder(43));
}

TEST_F(TimeBasedReminderTest, DisabledOrRatedNeverAsks) {
    reminder.settings.SetBool("rateusreminder.enabled", false);
    EXPECT_FALSE(reminder.module.HasToShowRateReminder(1000));
    reminder.settings.SetBool("rateusreminder.enabled", true);
    // Set directly in the preferences, as if the player had rated in an earlier session; the
    // module has to look there and not just at its own calls.
    PlayerPrefs::SetInt("ratedAlreadyPrefID", 1);
    EXPECT_FALSE(reminder.module.HasToShowRateReminder(1000));
    // 1000 s would have been due in both cases, yet no reminder was counted.
    EXPECT_FALSE(PlayerPrefs::HasKey("shownRateReminder"));
}

} // namespace
