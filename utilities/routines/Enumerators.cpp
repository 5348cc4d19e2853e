/*
 * Fixes the end on the real-time clock before looping, so the time scale does not stretch the
 * wait.
 */
#include "utilities/routines/Enumerators.h"

#include "engine/time/Time.h"

namespace Common::Utils {

Engine::Routine Enumerators::WaitForRealSeconds(float delay) {
    const double end = Engine::Time::realtimeSinceStartupAsDouble() + delay;
    while (Engine::Time::realtimeSinceStartupAsDouble() < end) {
        co_await Engine::NextFrame();
    }
}

} // namespace Common::Utils
