/*
 * Covers the reminders that call a player back, in two groups. The first builds the manager alone
 * and checks its four definitions and how texts reach them. The second runs a whole start:
 * statistics, local notifications over a recording platform and the retention manager, which is
 * given its texts and then told they are ready. Starts that share a folder share preferences, and
 * that is how a reminder opened in one start affects the next.
 */
#include "services/notifications/RetentionNotificationsManager.h"

#include "engine/time/Time.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "services/notifications/RandNotificationManager.h"
#include "services/stats/StatsManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

using Common::Managers::RetentionNotificationsManager;

namespace {

class RetentionNotificationsManagerTest : public ::testing::Test {
protected:
    // ADD_FAILURE marks the test as failed but lets it go on, so a misspelt reminder is reported
    // even where the caller expects an empty text.
    std::string TextOf(const std::string& callbackData) const {
        for (const auto& definition : manager->definitions()) {
            if (definition->callbackData == callbackData) {
                return definition->text();
            }
        }
        ADD_FAILURE() << "no reminder " << callbackData;
        return {};
    }

    // The runtime and the log capture come first, as the initialiser of `manager` already creates
    // a game object.
    Testing::TestRuntime test;
    Testing::LogCapture log;
    RetentionNotificationsManager* manager =
        Engine::GameObject::Create("Retention")->AddComponent<RetentionNotificationsManager>();
};

TEST_F(RetentionNotificationsManagerTest, FourRemindersDueAfterOneThreeSevenAndThirtyDays) {
    std::vector<std::pair<std::string, uint32_t>> reminders;
    for (const auto& definition : manager->definitions()) {
        reminders.emplace_back(definition->callbackData, definition->delayInDays);
    }
    // The order is compared as well: definitions run from the shortest delay to the longest, the
    // reverse of the order in which they are scheduled.
    EXPECT_EQ(reminders,
              (std::vector<std::pair<std::string, uint32_t>>{
                  {"retention.1d", 1}, {"retention.3d", 3}, {"retention.7d", 7}, {"retention.30d", 30}}));
}

TEST_F(RetentionNotificationsManagerTest, ATextGoesToTheReminderOfItsDayCount) {
    manager->SetTextForRetentionNotification(7, "Come back!");
    EXPECT_EQ(TextOf("retention.7d"), "Come back!");
    EXPECT_EQ(TextOf("retention.1d"), "");
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Warning).empty());
}

TEST_F(RetentionNotificationsManagerTest, ADayCountWithoutReminderOnlyWarns) {
    // One count that lies between two reminders and one that is negative: both must be refused by
    // the lookup, without falling to a neighbour.
    for (int days : {5, -1}) {
        manager->SetTextForRetentionNotification(days, "lost");
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                                 "Couldn't set texts for retention notification with days " +
                                     std::to_string(days) +
                                     ". It is not defined in RetentionNotificationsManager!"));
    }
    for (const auto& definition : manager->definitions()) {
        EXPECT_EQ(definition->text(), "");
    }
}

} // namespace

namespace {

using namespace Common::Managers;

// The platform as the reminders reach it; the game was opened from `opened`.
class ReminderProvider : public ILocalNotificationsProvider {
public:
    // `calls` stays with the caller, which reads it after the provider has been handed over.
    ReminderProvider(std::vector<std::string>& calls, std::string opened)
        : calls(calls), opened(std::move(opened)) {}
    void Initialize() override {}
    bool IsAuthorized() override { return true; }
    void CancelAllNotifications() override { calls.push_back("cancel all"); }
    void CancelNotification(int) override {}
    int ScheduleNotification(const std::string& callbackData, const std::string& name,
                             const std::string& body, std::chrono::system_clock::time_point time,
                             const std::string&) override {
        // Whole days from now: the request left a frame or two ago.
        const auto days =
            (std::chrono::duration_cast<std::chrono::hours>(time - Engine::Time::UtcNow()).count() + 12) / 24;
        // The 12 hours added above round to the nearest day. A reminder for 7 days, read a moment
        // later, has 167 full hours left: (167 + 12) / 24 is 7, where 167 / 24 would give 6.
        calls.push_back(callbackData + " in " + std::to_string(days) + ": " + name + " / " + body);
        return 0;
    }
    std::string GetOpenedWithNotificationCallbackData() override { return opened; }

    std::vector<std::string>& calls;
    std::string opened;
};

const std::map<int, std::string> allTexts = {
    {1, "One day"}, {3, "Three days"}, {7, "A week"}, {30, "A month"}};

// One start of the game's notification services, on the preference store of `folder` (in memory
// when empty), opened from `opened`, with the settings' texts arriving at once.
template <class Retention = RetentionNotificationsManager> struct ReminderStart {
    // All the work happens in this constructor, so a test only reads the outcome. `calls` is a
    // member and exists before the body runs, which lets the provider hold a reference to it.
    ReminderStart(const std::filesystem::path& folder, const std::string& opened,
                  const std::map<int, std::string>& texts = allTexts)
        : test({.persistentPreferences = !folder.empty(), .dataFolder = folder}) {
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            stats = CoreTesting::AddManager<StatsManager>(root);
            auto* notifications = CoreTesting::AddManager<LocalNotificationsManager>(root);
            // Set before the retention manager is added, so that its requests can reach only this
            // provider.
            notifications->SetProvider(std::make_unique<ReminderProvider>(calls, opened));
            retention = CoreTesting::AddManager<Retention>(root);
        });
        // Texts have to be in place before the manager is told they are ready, because a reminder
        // without one is not scheduled.
        for (const auto& [days, text] : texts) {
            retention->SetTextForRetentionNotification(days, text);
        }
        retention->InformTextsReady();
        // The local service queues requests until a frame has seen the authorisation and releases
        // them on a later one, so a single frame would be too few.
        test.Frames(4);
    }
    // The records of notifications opened, as sent.
    std::vector<std::string> Opened() const {
        std::vector<std::string> records;
        for (const auto& stat : stats->queued()) {
            // The prefix fits both "notificationOpened" and "notificationOpenedUnique", so an
            // entry reads for instance "notificationOpened retention.7d".
            if (stat->serversideId.starts_with("notificationOpened")) {
                records.push_back(
                    stat->serversideId + " " +
                    nlohmann::json::parse(stat->ToJSON())["notificationtype"].get<std::string>());
            }
        }
        return records;
    }

    Testing::TestRuntime test;
    StatsManager* stats = nullptr;
    Retention* retention = nullptr;
    std::vector<std::string> calls;
};

TEST(RetentionNotificationsFlowTest, EveryStartReplacesTheRemindersLongestFirstAfterOneCancelAll) {
    ReminderStart start({}, "");
    // The cancel-all has to come first: after the new reminders it would remove them again.
    EXPECT_EQ(start.calls,
              (std::vector<std::string>{"cancel all", "retention.30d in 30: Crystal Arena / A month",
                                        "retention.7d in 7: Crystal Arena / A week",
                                        "retention.3d in 3: Crystal Arena / Three days",
                                        "retention.1d in 1: Crystal Arena / One day"}));
    EXPECT_EQ(start.retention->state(), RetentionNotificationsManager::State::DONE);
    EXPECT_TRUE(start.Opened().empty());

    // Settings without texts: the cancel-all alone.
    ReminderStart empty({}, "", {});
    EXPECT_EQ(empty.calls, std::vector<std::string>{"cancel all"});
}

TEST(RetentionNotificationsFlowTest,
     AReminderThatOpenedTheGameIsCountedUniqueOnceAndNeitherItNorShorterOnesComeBack) {
    // The folder outlives all three starts, while the inner blocks end each runtime before the
    // next one opens the same preferences.
    Testing::TempFolder data;
    {
        ReminderStart first(data.path(), "retention.7d");
        EXPECT_EQ(first.Opened(), (std::vector<std::string>{"notificationOpened retention.7d",
                                                            "notificationOpenedUnique retention.7d"}));
        // Opened from the 7-day reminder, this start drops those of 1, 3 and 7 days and leaves
        // only the one of 30.
        EXPECT_EQ(first.calls,
                  (std::vector<std::string>{"cancel all", "retention.30d in 30: Crystal Arena / A month"}));
    }
    {
        ReminderStart again(data.path(), "retention.7d");
        // The unique record was already made in the first start, so only the plain one is
        // repeated.
        EXPECT_EQ(again.Opened(), std::vector<std::string>{"notificationOpened retention.7d"});
    }
    ReminderStart plain(data.path(), "");
    EXPECT_TRUE(plain.Opened().empty());
    // Nothing opened this start, yet the short reminders stay away: the 7 days are remembered in
    // the preferences and not taken from the launch data alone.
    EXPECT_EQ(plain.calls,
              (std::vector<std::string>{"cancel all", "retention.30d in 30: Crystal Arena / A month"}));
}

TEST(RetentionNotificationsFlowTest, TheRandomVariantShowsTheTranslationOfOneOfTheKeys) {
    // The text is a list of two keys split at the semicolon. Only the 30-day reminder has one, so
    // a single request follows the cancel-all.
    ReminderStart<RandNotificationManager> start({}, "", {{30, "reminder.a;reminder.b"}});
    // Ends the test before the index below could run past the list.
    ASSERT_EQ(start.calls.size(), 2u);
    const std::string& scheduled = start.calls[1];
    // The pick is random and the generator is not seeded here, so either key is accepted. The
    // expected text is the key itself.
    EXPECT_TRUE(scheduled == "retention.30d in 30: Crystal Arena / reminder.a" ||
                scheduled == "retention.30d in 30: Crystal Arena / reminder.b")
        << scheduled;
}

} // namespace
