#pragma once

namespace Engine {

// An engine system whose input and output run outside the frame (sockets, a server's replies).
// Each registers with the runtime's FramePacer, so that a run of fixed frames (--fast) can wait
// for the work it has in flight before game time moves on: replies then arrive after the same
// frames of game time, however fast the frames run.
class InFlightIo {
public:
    virtual ~InFlightIo() = default;
    // Whether something was sent and its outcome has not been taken in yet.
    virtual bool HasInFlight() const = 0;
    // Blocks at most `seconds` of wall time, returning early once some of that work has come in
    // (its delivery is left to the system's frame pump).
    virtual void WaitForProgress(double seconds) = 0;
};

} // namespace Engine
