/*
 * Starts the statistics and the notification service on a test runtime and moves it frame by
 * frame, since the service works in steps: requests wait in a queue, one frame notices the
 * authorisation and the following one releases them. A recording provider shows what comes through
 * and in which order. The statistics queue shows whether the authorisation was reported. Start
 * must run before a test touches `stats` or `notifications`, which are null until then.
 */
#include "services/notifications/LocalNotificationsManager.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"
#include "services/notifications/iOSNotificationsProvider.h"
#include "services/stats/StatsManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace Common::Managers;

namespace {

// Writes down what reaches the platform.
class RecordingProvider : public ILocalNotificationsProvider {
public:
    // Keeps a reference to the test's list, so the calls can still be read after the provider
    // itself has moved into the manager. The list must outlive the last call.
    explicit RecordingProvider(std::vector<std::string>& calls) : calls(calls) {}
    void Initialize() override { calls.push_back("initialize"); }
    bool IsAuthorized() override { return true; }
    void CancelAllNotifications() override { calls.push_back("cancel all"); }
    void CancelNotification(int id) override { calls.push_back("cancel " + std::to_string(id)); }
    int ScheduleNotification(const std::string& callbackData, const std::string&, const std::string&,
                             std::chrono::system_clock::time_point, const std::string&) override {
        calls.push_back("schedule " + callbackData);
        // A value unlike the -1 of a refused request, so a test can tell that the provider's id
        // was passed through.
        return 7;
    }
    std::string GetOpenedWithNotificationCallbackData() override { return "retention.3d"; }

    std::vector<std::string>& calls;
};

class LocalNotificationsManagerTest : public ::testing::Test {
protected:
    // A start of the two services; `provider` replaces the game's when given.
    void Start(std::unique_ptr<ILocalNotificationsProvider> provider = nullptr) {
        // The provider is exchanged while the managers are being added, before a frame of the test
        // runs, so the game's own is not the one that gets authorised. A second call points
        // `stats` and `notifications` at the new managers.
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            stats = CoreTesting::AddManager<StatsManager>(root);
            notifications = CoreTesting::AddManager<LocalNotificationsManager>(root);
            if (provider) {
                notifications->SetProvider(std::move(provider));
            }
        });
    }
    int Accepted() const {
        int count = 0;
        for (const auto& stat : stats->queued()) {
            count += stat->serversideId == "notificationsAccepted";
        }
        return count;
    }

    Testing::TestRuntime test;
    StatsManager* stats = nullptr;
    LocalNotificationsManager* notifications = nullptr;
    std::vector<std::string> calls;
};

TEST_F(LocalNotificationsManagerTest, RequestsMadeBeforeAuthorisationGoOutInOrderInOneFrameAfterIt) {
    Start(std::make_unique<RecordingProvider>(calls));
    const auto later = Engine::Time::UtcNow() + std::chrono::hours(1);
    notifications->ScheduleLocalNotification("a", "Title", "Body", later);
    notifications->ScheduleLocalNotification("b", "Title", "Body", later);
    // Placed between the requests to prove that the queue keeps cancellations in line too: run out
    // of order, it could wipe out "c" or spare "a" and "b".
    notifications->CancelAllNotifications();
    notifications->ScheduleLocalNotification("c", "Title", "Body", later);
    // The quick variant has to return an id at once, so it cannot wait: it answers -1 and is not
    // queued, which is why "quick" is absent from the calls checked below.
    EXPECT_EQ(notifications->ScheduleNotificationQuick("quick", "Title", "Body", later), -1)
        << "not authorised yet";

    test.Frame();
    EXPECT_TRUE(notifications->authorized);
    EXPECT_EQ(calls, std::vector<std::string>{"initialize"}) << "the authorising frame releases nothing";
    test.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"initialize", "schedule a", "schedule b", "cancel all",
                                               "schedule c"}));
    EXPECT_TRUE(notifications->scheduledActions().empty());
    // Once authorised, the same request goes straight to the provider and returns its id.
    EXPECT_EQ(notifications->ScheduleNotificationQuick("quick", "Title", "Body", later), 7);
    EXPECT_EQ(notifications->GetOpenedWithNotificationCallbackData(), "retention.3d");
}

TEST_F(LocalNotificationsManagerTest, OnlyTheFirstAuthorisationEverIsReported) {
    Start();
    // Several frames pass after the authorisation, so a report repeated on each frame would show
    // up as a count above 1.
    test.Frames(3);
    EXPECT_EQ(Accepted(), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(LocalNotificationsManager::AUTHORIZED_BEFORE_KEY), 1);

    // A later start reads the mark and reports nothing.
    Testing::TestRuntime later;
    // The mark is put into the second runtime's preferences by hand and must be there before
    // Start.
    Engine::PlayerPrefs::SetInt(LocalNotificationsManager::AUTHORIZED_BEFORE_KEY, 1);
    Start();
    later.Frames(3);
    EXPECT_TRUE(notifications->authorized);
    // `stats` now belongs to the second start, so the report of the first is not counted here.
    EXPECT_EQ(Accepted(), 0);
}

TEST_F(LocalNotificationsManagerTest, APlatformThatNeverAuthorisesKeepsItsRequestsQueued) {
    Start(std::make_unique<iOSNotificationsProvider>());
    // Due immediately, and still held back: the due time does not let a request past the
    // authorisation.
    notifications->ScheduleLocalNotification("a", "Title", "Body", Engine::Time::UtcNow());
    test.Frames(5);
    EXPECT_FALSE(notifications->authorized);
    EXPECT_EQ(notifications->scheduledActions().size(), 1u);
    EXPECT_EQ(Accepted(), 0);
}

} // namespace
