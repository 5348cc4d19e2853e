#include "services/stats/StatsManager.h"

#include "services/stats/FPSStatReporter.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using Common::Managers::FPSStatReporter;
using Common::Managers::StatsManager;

namespace {

TEST(StatsManagerTest, TheFrameRateReporterExistsOnceTheServiceIsInitialised) {
    Testing::TestRuntime test;
    StatsManager* stats = nullptr;
    CoreTesting::LoadManagers(
        [&](Engine::GameObject* root) { stats = CoreTesting::AddManager<StatsManager>(root); });

    FPSStatReporter* reporter = nullptr;
    ASSERT_TRUE(stats->TryToGetReporter(reporter));
    ASSERT_NE(reporter, nullptr);
    EXPECT_EQ(stats->GetReporter<FPSStatReporter>(), reporter);
}

TEST(StatsManagerTest, NoReporterIsFoundBeforeInitialisation) {
    Testing::TestRuntime test;
    StatsManager* stats = Engine::GameObject::Create("Stats")->AddComponent<StatsManager>();
    FPSStatReporter unrelated;
    FPSStatReporter* reporter = &unrelated;
    EXPECT_FALSE(stats->TryToGetReporter(reporter));
    EXPECT_EQ(reporter, nullptr);
}

} // namespace
