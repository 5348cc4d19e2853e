#pragma once

namespace Engine {

// An engine system whose input and output run outside the frame (sockets, a server's replies).
// Each registers with the runtime's FramePacer, so that a run of fixed frames (--fast) can wait
// for the work it has in flight before game time moves on: replies then arrive after the same
// frames of game time, however fast the frames run.
class InFlightIo {
public:
    // The wall time a run of fixed frames spends waiting for one request (or one attempt at a
    // connection, or one exchange on it) in all, over however many frames, while nothing of the
    // system's comes in (an answer starts the count again for what still waits): a reply that
    // comes sooner arrives after the same game time on every run; one that does not (a server
    // that cannot be reached) is no longer waited for, and the frames run on until it comes or
    // fails.
    static constexpr double WaitBudgetSeconds = 0.25;

    virtual ~InFlightIo() = default;
    // Whether something was sent, its outcome has not been taken in yet and it has been waited
    // for less than WaitBudgetSeconds.
    virtual bool HasInFlight() const = 0;
    // Blocks at most `seconds` of wall time, returning early once some of that work has come in
    // (its delivery is left to the system's frame pump); the time blocked counts against the
    // budget of everything in flight.
    virtual void WaitForProgress(double seconds) = 0;
};

} // namespace Engine
