/*
 * Reads the system clock anew at each call, cut to whole seconds.
 */
#include "tools/gameserver/Clock.h"

#include <chrono>

namespace Tools::GameServer {

Clock SystemClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
}

} // namespace Tools::GameServer
