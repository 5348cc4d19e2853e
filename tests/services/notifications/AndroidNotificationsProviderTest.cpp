/*
 * Schedules and cancels through the Android provider and compares two records: the preference keys
 * that book the ids and the phone's list of pending notifications. The two can differ, because
 * cancelling one notification leaves its key booked. Preferences and list both use a temporary
 * folder, so a second runtime on it can play the next start of the game.
 */
#include "services/notifications/AndroidNotificationsProvider.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"
#include "engine/time/UtcTime.h"
#include "services/notifications/DeviceNotifications.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Common::Managers;

namespace {

std::vector<int> ScheduledIds() {
    std::vector<int> ids;
    for (const auto& notification : DeviceNotifications::All()) {
        ids.push_back(notification.id);
    }
    return ids;
}

class AndroidNotificationsProviderTest : public ::testing::Test {
protected:
    // Gives back the id the provider booked. The title passed here is also what the provider
    // stores under the id's preference key.
    int Schedule(const std::string& callbackData, int hours = 24) {
        return provider.ScheduleNotification(callbackData, "Crystal Arena", "Come back",
                                             Engine::Time::UtcNow() + std::chrono::hours(hours), "");
    }

    // Declared before the runtime, which takes its path, and so also removed after it.
    Testing::TempFolder data;
    Testing::TestRuntime test{{.persistentPreferences = true, .dataFolder = data.path()}};
    AndroidNotificationsProvider provider;
};

TEST_F(AndroidNotificationsProviderTest, IdsAreBookedFromZeroAndAnIndividualCancelKeepsItsId) {
    EXPECT_EQ(Schedule("a"), 0);
    EXPECT_EQ(Schedule("b"), 1);
    EXPECT_EQ(Schedule("c"), 2);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("notification-id-1"), "Crystal Arena");
    provider.CancelNotification(1);
    EXPECT_EQ(ScheduledIds(), (std::vector<int>{0, 2}));
    // The search for a free id goes by the keys and not by the phone's list: 0, 1 and 2 are all
    // booked, so the next is 3.
    EXPECT_EQ(Schedule("d"), 3) << "the key of 1 stays booked";
}

TEST_F(AndroidNotificationsProviderTest, CancelAllFreesTheIdsUpToTheFirstGapAndCancelsThemWithThePhone) {
    Schedule("a");
    Schedule("b");
    Schedule("c");
    Schedule("d");
    // Makes the gap by hand: the notification with id 2 is still on the phone, but its key is
    // gone.
    Engine::PlayerPrefs::DeleteKey("notification-id-2");
    // Walks up from 0 until a key is missing: 0 and 1 are cancelled and freed, the walk ends at 2,
    // and 3 keeps both its key and its notification.
    provider.CancelAllNotifications();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("notification-id-0"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("notification-id-1"));
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("notification-id-3")) << "past the gap at 2";
    EXPECT_EQ(ScheduledIds(), (std::vector<int>{2, 3}));
    // With its key deleted, 0 is the lowest free id again.
    EXPECT_EQ(Schedule("e"), 0);
}

TEST_F(AndroidNotificationsProviderTest, ThePhonesListIsKeptInTheDataFolderWithEachDueTime) {
    Testing::LogCapture log;
    Schedule("retention.7d", 7 * 24);
    const nlohmann::json file = nlohmann::json::parse(Testing::ReadFile(data.path() / "notifications.json"));
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(file[0]["callbackData"], "retention.7d");
    EXPECT_EQ(file[0]["title"], "Crystal Arena");
    EXPECT_EQ(file[0]["message"], "Come back");
    // The due time is stored as UTC text, so both readings of the clock must format alike for this
    // to hold.
    EXPECT_EQ(file[0]["due"], Engine::FormatUtcTime(Engine::Time::UtcNow() + std::chrono::hours(7 * 24)));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "notyfiing with id: 0"));

    // The next start of the game finds the list as it was.
    Testing::TestRuntime next({.persistentPreferences = true, .dataFolder = data.path()});
    ASSERT_EQ(DeviceNotifications::All().size(), 1u);
    EXPECT_EQ(DeviceNotifications::All()[0].callbackData, "retention.7d");
}

TEST(DeviceNotificationsTest, TheNotificationThatOpenedTheGameIsTheDevicesLaunchData) {
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.device.openedFromNotification = "retention.30d";
    Testing::TestRuntime test(config);
    // The provider is made after the runtime, whose device settings carry the launch data.
    EXPECT_EQ(AndroidNotificationsProvider().GetOpenedWithNotificationCallbackData(), "retention.30d");
}

} // namespace
