#pragma once

#include "engine/time/Clock.h"
#include "engine/time/InFlightIo.h"

#include <memory>
#include <vector>

namespace Engine {

// How a run moves from one frame to the next.
struct FramePacing {
    enum class Mode {
        // Whoever steps the runtime moves the clock (tests, a display that waits for the screen).
        None,
        // Frames keep pace with the wall clock at one frame per frameSeconds.
        WallClock,
        // Frames of exactly frameSeconds on a ManualClock, run as fast as the machine allows; a
        // frame with I/O in flight first waits for it, up to ioWaitSeconds of wall time.
        FixedFrames,
    };
    Mode mode = Mode::None;
    double frameSeconds = 1.0 / 60.0;
    double ioWaitSeconds = 0.05;
};

// Paces the frames of a run. WaitForFrame goes before every frame: it sleeps until the frame is
// due (wall clock) or waits for the registered I/O and then steps the manual clock by one frame
// (fixed frames).
class FramePacer {
public:
    // A FixedFrames pacing needs `clock` to be a ManualClock (std::invalid_argument otherwise).
    FramePacer(std::shared_ptr<Clock> clock, FramePacing pacing);

    void WaitForFrame();
    // Waits until no registered system has I/O in flight, at most ioWaitSeconds of wall time.
    void WaitForInFlightIo();

    const FramePacing& pacing() const { return pacing_; }
    void SetMode(FramePacing::Mode mode);

    // Systems with I/O outside the frame; each removes itself before it goes.
    void AddIo(InFlightIo* io);
    void RemoveIo(InFlightIo* io);

private:
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<ManualClock> manual_;
    FramePacing pacing_;
    std::vector<InFlightIo*> io_;
    SystemClock wall_; // bounds the I/O waits whatever clock the game runs on
    double nextFrame_ = -1;
};

} // namespace Engine
