#pragma once

#include <cstdint>

namespace Testing {

// A loopback port that nothing listens on: one a socket was just bound to and gave up.
std::uint16_t ClosedLoopbackPort();

} // namespace Testing
