#pragma once

#include <functional>

// One download of one kind from the game server, kept to one request chain at a time and paced
// after failures: once a chain has failed, the next one waits 1 s of real time, then 2, 4 and so
// on up to 60 s, and the first success ends the pauses. An ask that comes while a chain is under
// way or a pause runs is kept (several fold into one) and sent by Update once it may go, so a
// screen that asks again and again costs the unreachable server nothing more, and the answer of
// the server once it is back still arrives.
class BackedOffDownload {
public:
    static constexpr double FirstPause = 1;
    static constexpr double LongestPause = 60;

    // Told once how the chain ended.
    using Finished = std::function<void(bool succeeded)>;
    // Starts one chain; it calls `finished` once when the chain has ended.
    using Send = std::function<void(Finished finished)>;

    explicit BackedOffDownload(Send send);

    // Sends at once when no chain is under way and no pause runs; otherwise keeps the ask.
    void Ask();
    // Sends the kept ask once it may go; the owner calls it every frame.
    void Update();

    bool InFlight() const { return inFlight; }
    // Real time (seconds since start) before which no chain starts; 0 after a success.
    double NotBefore() const { return notBefore; }

private:
    void Start();
    void OnFinished(bool succeeded);

    Send send;
    bool inFlight = false;
    bool asked = false;
    int failures = 0;
    double notBefore = 0;
};
