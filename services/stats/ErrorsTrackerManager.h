#pragma once

#include "core/managers/Manager.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace Common::Managers {

// Counts the errors written to the engine log by any thread and reports how many there were to
// the analytics service every 5 s of real time ("errorsOccured"), when there were any. The log
// hook only increments an atomic counter; the main thread takes and resets it in one exchange, so
// an error logged while a report is made counts in the next one. Its own log line is
// information, which the hook does not count. No dependencies: the analytics service is found
// when a report is made.
class ErrorsTrackerManager : public Manager {
public:
    static constexpr float TRACKS_INTERVAL = 5.0f;

    ~ErrorsTrackerManager() override;

    // Errors counted and not reported yet.
    int32_t errorsPendingToBeTracked() const { return counter->load(); }
    // Reports the pending count (when above 0) and resets it.
    void Track();

protected:
    void Init() override;
    void Update() override;

private:
    void RemoveHook();

    // Shared with the hook, which may still run on another thread while this service goes.
    std::shared_ptr<std::atomic<int32_t>> counter = std::make_shared<std::atomic<int32_t>>(0);
    int hook = 0;
    float lastTrackTime = 0;
};

} // namespace Common::Managers
