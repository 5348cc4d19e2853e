/*
 * Reads the engine's UTC clock and gives its whole seconds since the epoch as a 32-bit number.
 */
#include "core/connection/Util.h"

#include "engine/time/Time.h"

#include <chrono>

namespace Common::Connection {

int32_t Util::now() {
    const auto sinceEpoch = Engine::Time::UtcNow().time_since_epoch();
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count());
}

} // namespace Common::Connection
