/*
 * Queues one analytics record per start-up step and hands the records out one at a time.
 * RaiseFunnelEvent passes a step through the filters, and a step that passes is logged, queued and
 * remembered. GetStat later takes records from the front, so they leave in the order in which the
 * steps were raised.
 */
#include "services/stats/StartupFunnelStatsReporter.h"

#include "core/connection/PlayerSession.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "utilities/json/JSONHelper.h"

namespace Common::Managers {

// The returned text is a string literal, so callers may keep the pointer. A new enumerator needs
// its own case here, or it is reported as "UNKNOWN".
const char* StartupFunnelActionName(StartupFunnelActionType action) {
    switch (action) {
    case StartupFunnelActionType::MAIN_SCENE_LOADED:
        return "MAIN_SCENE_LOADED";
    case StartupFunnelActionType::TITLE_SHOWN:
        return "TITLE_SHOWN";
    case StartupFunnelActionType::TITLE_PLAY_CLICKED:
        return "TITLE_PLAY_CLICKED";
    case StartupFunnelActionType::CLOTHES_PLAY_CLICKED:
        return "CLOTHES_PLAY_CLICKED";
    case StartupFunnelActionType::PETS_PLAY_CLICKED:
        return "PETS_PLAY_CLICKED";
    case StartupFunnelActionType::DAILY_REWARDS_CLICKED:
        return "DAILY_REWARDS_CLICKED";
    case StartupFunnelActionType::BLOCK_PLACED:
        return "BLOCK_PLACED";
    case StartupFunnelActionType::MENU_OPENED:
        return "MENU_OPENED";
    case StartupFunnelActionType::PLAYER_MOVED:
        return "PLAYER_MOVED";
    }
    return "UNKNOWN";
}

std::string StartupFunnelStatsReporter::StartupFunnelStatsReporterStat::ToJSON() const {
    return Common::Utils::JSONHelper::ToJSON(*this, 0, false);
}

namespace {
struct FunnelInstance {
    std::shared_ptr<StartupFunnelStatsReporter> reporter = std::make_shared<StartupFunnelStatsReporter>();
};
} // namespace

const std::shared_ptr<StartupFunnelStatsReporter>& StartupFunnelStatsReporter::Instance() {
    return Engine::Runtime::Current().Local<FunnelInstance>().reporter;
}

StartupFunnelStatsReporter::StartupFunnelStatsReporter() {
    filters.emplace_back(
        [](StartupFunnelActionType) { return Common::Utils::PlayerSession::GetSessionNo() == 1; });
    // Captures this, so the filter sees steps added to sendedActions after construction.
    filters.emplace_back([this](StartupFunnelActionType action) { return !sendedActions.contains(action); });
}

void StartupFunnelStatsReporter::RaiseFunnelEvent(StartupFunnelActionType action) {
    for (const Filter& filter : filters) {
        if (!filter(action)) {
            return;
        }
    }
    Engine::Log::Info(std::string("Sending: ") + StartupFunnelActionName(action));
    auto stat = std::make_unique<StartupFunnelStatsReporterStat>();
    stat->actionType = StartupFunnelActionName(action);
    stats.push_back(std::move(stat));
    // Marks the step when it is queued, not when it is delivered. A second MENU_OPENED is
    // therefore refused even while the first still waits in stats.
    sendedActions.insert(action);
}

std::unique_ptr<StatsManager::Stat> StartupFunnelStatsReporter::GetStat() {
    // Needs a non-empty queue, so UpdateAndCheck must have answered true first. The move leaves a
    // null pointer at the front, which pop_front then removes.
    std::unique_ptr<StatsManager::Stat> oldest = std::move(stats.front());
    stats.pop_front();
    return oldest;
}

} // namespace Common::Managers
