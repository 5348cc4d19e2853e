/*
 * Times the parts of a frame with a stopwatch per counter, driven by the engine's phase
 * notifications. OnFramePhase stops the stopwatch of the part that ends and starts that of the
 * next; each reset folds the measured time into a running average, which GetLogs prints. A
 * stopwatch that is not active ignores starts, stops and resets, and SetActiveCounters chooses
 * which are active.
 */
#include "devtools/profiling/FrameLatencyStats.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cstdio>

namespace Common::Utils {

// The report follows this order. A counter left out here gets no stopwatch in Awake and no line in
// GetLogs.
const std::vector<FrameLatencyStats::Counter>& FrameLatencyStats::Counters() {
    static const std::vector<Counter> counters{Counter::INITIALIZATIONS, Counter::PHYSICS,  Counter::UPDATE,
                                               Counter::RENDER_WHOLE,    Counter::ON_GUI,   Counter::FRAME,
                                               Counter::CULLING,         Counter::RENDER,   Counter::POST_PROCESS};
    return counters;
}

std::string FrameLatencyStats::CounterName(Counter counter) {
    switch (counter) {
    case Counter::INITIALIZATIONS: return "INITIALIZATIONS";
    case Counter::PHYSICS: return "PHYSICS";
    case Counter::UPDATE: return "UPDATE";
    case Counter::RENDER_WHOLE: return "RENDER_WHOLE";
    case Counter::ON_GUI: return "ON_GUI";
    case Counter::FRAME: return "FRAME";
    case Counter::CULLING: return "CULLING";
    case Counter::RENDER: return "RENDER";
    case Counter::POST_PROCESS: return "POST_PROCESS";
    }
    return "UNKNOWN";
}

void FrameLatencyStats::MyStopwatch::Start() {
    // Starting a running stopwatch changes nothing, so its first start time stands.
    if (isActive && !running) {
        running = true;
        startedAt = Engine::Time::realtimeSinceStartupAsDouble();
    }
}

void FrameLatencyStats::MyStopwatch::Stop() {
    if (isActive && running) {
        // Added, not assigned, so several spans between two resets sum up.
        elapsed += Engine::Time::realtimeSinceStartupAsDouble() - startedAt;
        running = false;
    }
}

void FrameLatencyStats::MyStopwatch::Reset() {
    if (!isActive) {
        return;
    }
    // Has to be read before elapsed is cleared. If the stopwatch still runs, its open span counts
    // too.
    lastDuration = currentDuration();
    // Moves the average a twentieth of the way to the new time, so one slow frame barely shows:
    // from 10 ms, two frames of 20 ms give 10.5 and then 10.975.
    averageDuration += (lastDuration - averageDuration) * 0.05;
    running = false;
    elapsed = 0;
}

void FrameLatencyStats::MyStopwatch::StopAndReset() {
    if (isActive) {
        Stop();
        Reset();
    }
}

void FrameLatencyStats::MyStopwatch::Restart() {
    if (isActive) {
        // This also clears running, without which the Start below would be ignored.
        StopAndReset();
        Start();
    }
}

double FrameLatencyStats::MyStopwatch::currentDuration() const {
    double seconds = elapsed;
    if (running) {
        seconds += Engine::Time::realtimeSinceStartupAsDouble() - startedAt;
    }
    return seconds * 1000.0;
}

void FrameLatencyStats::Awake() {
    SceneSingleton::Awake();
    for (Counter counter : Counters()) {
        stopwatchDict[counter] = MyStopwatch();
    }
    MyStopwatch& frame = stopwatchDict[Counter::FRAME];
    // Set before Start, which an inactive stopwatch ignores.
    frame.isActive = true;
    frame.Start();
    Engine::Runtime::Current().AddPhaseListener(this);
    listening = true;
}

void FrameLatencyStats::OnDestroy() {
    // The runtime may already be gone at shutdown, so its existence is checked before Current is
    // asked for.
    if (listening && Engine::Runtime::Exists()) {
        Engine::Runtime::Current().RemovePhaseListener(this);
    }
    listening = false;
}

FrameLatencyStats::MyStopwatch& FrameLatencyStats::GetCounter(Counter counter) {
    return stopwatchDict[counter];
}

// Replaces the whole choice: a counter not in the list goes off, FRAME included. Its average stays
// as it was, since resets no longer reach it.
void FrameLatencyStats::SetActiveCounters(const std::vector<Counter>& counters) {
    for (auto& [counter, stopwatch] : stopwatchDict) {
        stopwatch.isActive = std::find(counters.begin(), counters.end(), counter) != counters.end();
    }
}

void FrameLatencyStats::OnFramePhase(Engine::FramePhase phase, const Engine::Camera* camera) {
    using Engine::FramePhase;
    // Phases of other cameras are ignored, so CULLING and RENDER are measured only when this
    // component sits on the camera's own object. Phases that come without a camera pass.
    if (camera && camera->gameObject() != gameObject()) {
        return;
    }
    switch (phase) {
    case FramePhase::EndOfFrame:
        stopwatchDict[Counter::ON_GUI].StopAndReset();
        stopwatchDict[Counter::INITIALIZATIONS].Start();
        break;
    case FramePhase::FirstFixedStep:
        // Only the first one since the last Update counts. A repeat would reset INITIALIZATIONS
        // while it is stopped and pull its average down with a time of 0 ms.
        if (!firstFixedStepSeen) {
            firstFixedStepSeen = true;
            stopwatchDict[Counter::INITIALIZATIONS].StopAndReset();
            stopwatchDict[Counter::PHYSICS].Start();
        }
        break;
    case FramePhase::Update:
        // Both flags are rearmed once per frame, here. In a frame without a fixed step PHYSICS was
        // not started, so the reset below counts it as 0 ms.
        firstFixedStepSeen = false;
        firstGuiPassSeen = false;
        stopwatchDict[Counter::PHYSICS].StopAndReset();
        stopwatchDict[Counter::UPDATE].Start();
        // FRAME is stopped nowhere else, so it spans the whole time from one Update to the next.
        stopwatchDict[Counter::FRAME].Restart();
        break;
    case FramePhase::LateUpdate:
        stopwatchDict[Counter::UPDATE].StopAndReset();
        stopwatchDict[Counter::RENDER_WHOLE].Start();
        break;
    case FramePhase::CameraPreCull:
        stopwatchDict[Counter::CULLING].Start();
        break;
    case FramePhase::CameraPreRender:
        stopwatchDict[Counter::CULLING].StopAndReset();
        stopwatchDict[Counter::RENDER].Start();
        break;
    case FramePhase::CameraPostRender:
        stopwatchDict[Counter::RENDER].StopAndReset();
        stopwatchDict[Counter::POST_PROCESS].Start();
        break;
    case FramePhase::Gui:
        // The first GUI pass ends the rendering times; ON_GUI then runs on through later passes
        // until EndOfFrame.
        if (!firstGuiPassSeen) {
            firstGuiPassSeen = true;
            stopwatchDict[Counter::POST_PROCESS].StopAndReset();
            stopwatchDict[Counter::RENDER_WHOLE].StopAndReset();
            stopwatchDict[Counter::ON_GUI].Start();
        }
        break;
    }
}

std::string FrameLatencyStats::GetLogs() const {
    std::string report;
    for (Counter counter : Counters()) {
        auto found = stopwatchDict.find(counter);
        if (found == stopwatchDict.end() || !found->second.isActive) {
            continue;
        }
        const double average = found->second.averageDuration;
        char line[96];
        if (counter == Counter::FRAME) {
            // The rate comes from the averaged time, not from a count of frames: 20.0 ms prints as
            // 50.0 fps.
            std::snprintf(line, sizeof line, "%s: %.1f ms (%.1f fps)", CounterName(counter).c_str(), average,
                          1000.0 / average);
        } else {
            std::snprintf(line, sizeof line, "%s: %.1f ms", CounterName(counter).c_str(), average);
        }
        report += line;
        // POST_PROCESS is last in Counters, so it needs no line break; when it is inactive the
        // report ends with one.
        if (counter != Counter::POST_PROCESS) {
            report += "\n";
        }
    }
    return report;
}

} // namespace Common::Utils
