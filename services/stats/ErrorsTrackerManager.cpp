/*
 * Counts error log lines through a log hook and passes the total to the statistics service from
 * Update. Init installs the hook, and the destructor removes it.
 */
#include "services/stats/ErrorsTrackerManager.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "services/stats/StatsManager.h"

namespace Common::Managers {

ErrorsTrackerManager::~ErrorsTrackerManager() {
    RemoveHook();
}

void ErrorsTrackerManager::Init() {
    counter->store(0);
    // A repeated Init replaces the earlier hook; with two installed, each error would count twice.
    RemoveHook();
    hook = Engine::Log::AddHook([count = counter](Engine::LogLevel level, const std::string&) {
        if (level == Engine::LogLevel::Error) {
            // Relaxed order is enough, since no other data is published through the counter.
            count->fetch_add(1, std::memory_order_relaxed);
        }
    });
}

void ErrorsTrackerManager::RemoveHook() {
    if (hook != 0) {
        Engine::Log::RemoveHook(hook);
        hook = 0;
    }
}

void ErrorsTrackerManager::Update() {
    const float now = Engine::Time::realtimeSinceStartup();
    if (now > lastTrackTime + TRACKS_INTERVAL) {
        // Moved on even when nothing is pending, so an error after a quiet spell waits for the
        // next check.
        lastTrackTime = now;
        if (counter->load() > 0) {
            Track();
        }
    }
}

void ErrorsTrackerManager::Track() {
    const int32_t count = counter->exchange(0);
    // Track is public and may be called with nothing pending.
    if (count <= 0) {
        return;
    }
    if (auto* stats = Manager::Get<StatsManager>()) {
        stats->ErrorsOccurred(count);
    }
    Engine::Log::Info("successfully tracked");
}

} // namespace Common::Managers
