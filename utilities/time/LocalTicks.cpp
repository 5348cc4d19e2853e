/*
 * Sums the epoch's ticks, the UTC time since then and the zone's offset into one count.
 */
#include "utilities/time/LocalTicks.h"

#include "engine/time/Time.h"

#include <chrono>
#include <ctime>

namespace Common::Utils {

namespace {
// 100-nanosecond ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kTicksAtUnixEpoch = 621355968000000000;
} // namespace

int64_t LocalTicksNow() {
    auto sinceEpoch = Engine::Time::UtcNow().time_since_epoch();
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    std::tm local = Engine::Time::LocalNow();
    // The offset is in seconds, so it is scaled to ticks: one hour ahead of UTC adds 36000000000.
    return kTicksAtUnixEpoch + ticks + static_cast<int64_t>(local.tm_gmtoff) * 10000000;
}

} // namespace Common::Utils
