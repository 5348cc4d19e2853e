#pragma once

#include "core/managers/SceneSingleton.h"
#include "engine/runtime/FramePhase.h"

#include <map>
#include <string>
#include <vector>

namespace Common::Utils {

// Times the phases of every frame from the engine's frame loop and keeps a running average of
// each: the frame itself (active from the start) and, once activated, the time before the first
// fixed step, physics, the update, everything from the late update to the GUI pass, the GUI pass,
// and around the camera on the same object its culling, drawing and what follows it. Phases are
// read on the runtime's real clock; only the first fixed step and the first GUI pass of a frame
// count.
class FrameLatencyStats : public SceneSingleton<FrameLatencyStats>, public Engine::FramePhaseListener {
public:
    enum class Counter {
        INITIALIZATIONS = 0,
        PHYSICS = 1,
        UPDATE = 2,
        RENDER_WHOLE = 3,
        ON_GUI = 4,
        FRAME = 5,
        CULLING = 7,
        RENDER = 8,
        POST_PROCESS = 9,
    };
    static const std::vector<Counter>& Counters();
    static std::string CounterName(Counter counter);

    // A stopwatch on the runtime's real clock that acts only while active. Its reset records the
    // elapsed milliseconds as the last duration and moves the average 5% of the way to them.
    class MyStopwatch {
    public:
        bool isActive = false;
        double lastDuration = 0;
        double averageDuration = 0;

        void Start();
        void Stop();
        void Reset();
        void StopAndReset();
        void Restart();
        // Milliseconds measured so far.
        double currentDuration() const;
        bool isRunning() const { return running; }

    private:
        bool running = false;
        double startedAt = 0;
        double elapsed = 0;
    };

    // One line per active counter, in the order of the counters: "FRAME: 16.7 ms (60.0 fps)" and
    // "UPDATE: 1.2 ms"; each but the last counter's ends with a line break.
    std::string GetLogs() const;
    MyStopwatch& GetCounter(Counter counter);
    // Exactly these counters become active.
    void SetActiveCounters(const std::vector<Counter>& counters);

    void OnFramePhase(Engine::FramePhase phase, const Engine::Camera* camera) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::map<Counter, MyStopwatch> stopwatchDict;
    bool firstFixedStepSeen = false;
    bool firstGuiPassSeen = false;
    bool listening = false;
};

} // namespace Common::Utils
