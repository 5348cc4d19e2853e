/*
 * Checks which managers each service requires and that the start order is held to those lists. A
 * table test compares what GetDependencies returns, and two further tests load the same three
 * managers in a working and a failing order. A dependency that comes too late is reported as an
 * error in the log, which is where both tests look.
 */
#include "services/feedback/FeedbackManager.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "services/notifications/RetentionNotificationsManager.h"
#include "services/stats/StatsManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Common::Managers;
using Engine::Type;

namespace {

struct DependencyCase {
    const char* name;
    // A function rather than a ready list: creating the manager needs a runtime, so it is called
    // inside the test and not while the table is built.
    std::function<std::vector<const Type*>()> dependencies;
    // Types are compared by address and in order, so a reordered dependency list fails too.
    std::vector<const Type*> expected;
};

template <class T> std::function<std::vector<const Type*>()> DependenciesOf() {
    return [] {
        Testing::TestRuntime test;
        return Engine::GameObject::Create("manager")->AddComponent<T>()->GetDependencies();
    };
}

class ManagerDependenciesTest : public ::testing::TestWithParam<DependencyCase> {};

TEST_P(ManagerDependenciesTest, DeclaredAsTheServiceTableSays) {
    EXPECT_EQ(GetParam().dependencies(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Services, ManagerDependenciesTest,
    ::testing::Values(DependencyCase{"Stats", DependenciesOf<StatsManager>(), {}},
                      DependencyCase{"LocalNotifications",
                                     DependenciesOf<LocalNotificationsManager>(),
                                     {&Type::Of<StatsManager>()}},
                      DependencyCase{"RetentionNotifications",
                                     DependenciesOf<RetentionNotificationsManager>(),
                                     {&Type::Of<StatsManager>(), &Type::Of<LocalNotificationsManager>()}},
                      DependencyCase{"Feedback", DependenciesOf<FeedbackManager>(), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Shares its suite name with the fixture without a clash, because the parameterized tests run
// under "Services/ManagerDependenciesTest".
TEST(ManagerDependenciesTest, TheNotificationServicesStartAfterTheAnalyticsService) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    CoreTesting::LoadManagers([](Engine::GameObject* root) {
        CoreTesting::AddManager<StatsManager>(root);
        CoreTesting::AddManager<LocalNotificationsManager>(root);
        CoreTesting::AddManager<RetentionNotificationsManager>(root);
    });
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}

TEST(ManagerDependenciesTest, RetentionBeforeLocalNotificationsStopsTheStart) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    CoreTesting::LoadManagers([](Engine::GameObject* root) {
        CoreTesting::AddManager<StatsManager>(root);
        // The order of these calls is the start order. Only the last two are swapped from the test
        // above, so the stats dependency is met and the error names the other one.
        CoreTesting::AddManager<RetentionNotificationsManager>(root);
        CoreTesting::AddManager<LocalNotificationsManager>(root);
    });
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Manager type Common.Managers.RetentionNotificationsManager needs manager "
                             "Common.Managers.LocalNotificationsManager to be initialized first!"));
}

} // namespace
