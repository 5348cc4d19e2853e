/*
 * Checks that the startup funnel reporter hands over a step once, in the order raised, and that a
 * later session sends nothing. The session number is raised before the reporter is used, and again
 * before a second reporter is made.
 */
#include "services/stats/StartupFunnelStatsReporter.h"

#include "core/connection/PlayerSession.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using Common::Managers::StartupFunnelActionType;
using Common::Managers::StartupFunnelStatsReporter;

namespace {

// The action types of the records the reporter hands over, one per poll as the service polls.
std::vector<std::string> Drain(StartupFunnelStatsReporter& reporter) {
    std::vector<std::string> actions;
    // GetStat is called once for each true answer, and the first false ends the loop.
    while (reporter.UpdateAndCheck()) {
        auto stat = reporter.GetStat();
        actions.push_back(
            static_cast<StartupFunnelStatsReporter::StartupFunnelStatsReporterStat&>(*stat).actionType);
    }
    return actions;
}

TEST(StartupFunnelStatsReporterTest, EachStepIsSentOnceOnTheFirstStartAndNeverOnLaterStarts) {
    Testing::TestRuntime test;
    Common::Utils::PlayerSession::IncrementSessionNo();
    Testing::LogCapture log;
    StartupFunnelStatsReporter& reporter = *StartupFunnelStatsReporter::Instance();
    reporter.RaiseFunnelEvent(StartupFunnelActionType::MAIN_SCENE_LOADED);
    reporter.RaiseFunnelEvent(StartupFunnelActionType::MENU_OPENED);
    reporter.RaiseFunnelEvent(StartupFunnelActionType::MAIN_SCENE_LOADED);
    EXPECT_EQ(Drain(reporter), (std::vector<std::string>{"MAIN_SCENE_LOADED", "MENU_OPENED"}));
    EXPECT_EQ(log.Texts(Engine::LogLevel::Info),
              (std::vector<std::string>{"Sending: MAIN_SCENE_LOADED", "Sending: MENU_OPENED"}));
    EXPECT_EQ(StartupFunnelStatsReporter::Instance().get(), &reporter) << "one instance per run";

    Common::Utils::PlayerSession::IncrementSessionNo();
    // Built directly, because Instance would return the reporter of the first session. TITLE_SHOWN
    // has not been raised before, so its refusal comes from the session and not from the check for
    // repeats.
    StartupFunnelStatsReporter second;
    second.RaiseFunnelEvent(StartupFunnelActionType::TITLE_SHOWN);
    EXPECT_FALSE(second.UpdateAndCheck());
}

} // namespace
