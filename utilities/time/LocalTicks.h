#pragma once

#include <cstdint>

namespace Common::Utils {

// The local date and time (the run's clock, read in the run's time zone) as a count of
// 100-nanosecond ticks since the start of the year 1: the form the game's match ids and the noise's
// default seed are written in.
int64_t LocalTicksNow();

} // namespace Common::Utils
