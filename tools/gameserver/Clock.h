#pragma once

#include <cstdint>
#include <functional>

namespace Tools::GameServer {

// Seconds since 1970-01-01 00:00 UTC. The server reads every "now" from one of these, so tests
// can move time across ranking periods without waiting.
using Clock = std::function<int64_t()>;

Clock SystemClock();

} // namespace Tools::GameServer
