#pragma once

#include "services/stats/StartupFunnelActionType.h"
#include "services/stats/StatReporter.h"

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace Common::Managers {

// Reports the steps of the first start of an installation, each once: a step raised while the
// session number is not 1, or raised before in this run, is dropped. The analytics service polls
// it and takes at most one record a frame.
class StartupFunnelStatsReporter : public StatReporter {
public:
    // The "startupFunnel" record of one step.
    struct StartupFunnelStatsReporterStat : StatsManager::Stat {
        StartupFunnelStatsReporterStat() { serversideId = "startupFunnel"; }
        std::string actionType;
        std::string ToJSON() const override;
        static auto FieldDescription() {
            return std::tuple_cat(
                std::tuple{Common::Utils::Field("actionType", &StartupFunnelStatsReporterStat::actionType)},
                StatsManager::Stat::FieldDescription());
        }
    };
    using Filter = std::function<bool(StartupFunnelActionType)>;

    // The one instance of the running runtime, made on first use.
    static const std::shared_ptr<StartupFunnelStatsReporter>& Instance();

    // With the two filters: first start only, and not sent yet in this run.
    StartupFunnelStatsReporter();

    // Queues the step when every filter allows it, logging "Sending: " and its name.
    void RaiseFunnelEvent(StartupFunnelActionType action);

    // True while a record waits.
    bool UpdateAndCheck() override { return !stats.empty(); }
    // The oldest waiting record.
    std::unique_ptr<StatsManager::Stat> GetStat() override;

private:
    std::deque<std::unique_ptr<StartupFunnelStatsReporterStat>> stats;
    std::vector<Filter> filters;
    std::set<StartupFunnelActionType> sendedActions;
};

} // namespace Common::Managers
