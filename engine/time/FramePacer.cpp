/*
 * Holds each frame back until it may start. WaitForFrame picks one of three paths by mode: return
 * at once, sleep until the next due time, or let registered I/O catch up and then step the manual
 * clock. SetMode and the constructor share one check, so fixed frames cannot be chosen without a
 * manual clock. The registered systems are held as plain pointers and polled in turn.
 */
#include "engine/time/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace Engine {

namespace {
// With several systems busy, each waits in turn for this long, so that none holds up the others.
constexpr double SharedWaitSlice = 0.002;
} // namespace

FramePacer::FramePacer(std::shared_ptr<Clock> clock, FramePacing pacing)
    : clock_(std::move(clock)), manual_(std::dynamic_pointer_cast<ManualClock>(clock_)), pacing_(pacing) {
    SetMode(pacing.mode);
}

void FramePacer::SetMode(FramePacing::Mode mode) {
    if (mode == FramePacing::Mode::FixedFrames && !manual_) {
        throw std::invalid_argument("Fixed frames need a manual clock");
    }
    // Reached only for a mode that can run. Clearing the due time makes the next wall-clock frame
    // start a new pace instead of chasing an old one.
    pacing_.mode = mode;
    nextFrame_ = -1;
}

void FramePacer::WaitForFrame() {
    switch (pacing_.mode) {
    case FramePacing::Mode::None:
        return;
    case FramePacing::Mode::FixedFrames:
        // I/O comes first, so that work finishing during the wait belongs to the moment before
        // game time moves.
        WaitForInFlightIo();
        manual_->Advance(pacing_.frameSeconds);
        return;
    case FramePacing::Mode::WallClock: {
        double now = clock_->Seconds();
        if (nextFrame_ >= 0 && nextFrame_ > now) {
            std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame_ - now));
        } else {
            nextFrame_ = now; // the first frame, or a late one: the pace starts again from here
        }
        // Counts from the due time, not from waking, so late wake-ups do not add up: due at 10.000
        // and woken at 10.002, the next frame at 0.020 is due at 10.020.
        nextFrame_ += pacing_.frameSeconds;
        return;
    }
    }
}

void FramePacer::WaitForInFlightIo() {
    // Measured on the wall clock, because a manual clock stands still during the wait and the
    // deadline would never come.
    const double deadline = wall_.Seconds() + pacing_.ioWaitSeconds;
    std::vector<InFlightIo*> busy;
    while (true) {
        busy.clear();
        std::copy_if(io_.begin(), io_.end(), std::back_inserter(busy), [](InFlightIo* io) { return io->HasInFlight(); });
        const double left = deadline - wall_.Seconds();
        if (busy.empty() || left <= 0) {
            return;
        }
        for (InFlightIo* io : busy) {
            // A lone busy system may use all the time left; with 0.05 s left and two busy, each
            // blocks for at most 0.002 s before all are asked again.
            io->WaitForProgress(busy.size() == 1 ? left : std::min(left, SharedWaitSlice));
        }
    }
}

void FramePacer::AddIo(InFlightIo* io) {
    if (std::find(io_.begin(), io_.end(), io) == io_.end()) {
        io_.push_back(io);
    }
}

void FramePacer::RemoveIo(InFlightIo* io) {
    std::erase(io_, io);
}

} // namespace Engine
