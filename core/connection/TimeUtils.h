#pragma once

#include <string>

// The server clock: fetched once from the game server ("Time/GetTime", seconds since 1970-01-01
// UTC) and advanced by the device's real-time clock. Until the server has answered it runs on the
// device's UTC clock. At most one request chain (five attempts) is in flight: a read while one
// runs starts none, and only after a chain has failed may a later read start another. An empty
// or non-numeric reply counts as a failed chain and leaves the clock as it was. The state is per
// runtime.
class TimeUtils {
public:
    static constexpr int tries = 5;

    // The current server time in seconds since 1970-01-01 00:00:00 UTC.
    static double Now();
    // Countdown text of a duration in seconds: "1D:01H", "01H:02M", "02M:05S" or "07S"; a
    // duration below one second, or negative, gives "00S".
    static std::string GetTimeString(double time);
};
