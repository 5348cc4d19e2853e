#pragma once

#include <cstdint>

namespace Common::BehaviourTrees {

// Outcome of a node's last tick.
enum class Status : int32_t { SUCCESS = 0, FAILURE = 1, RUNNING = 2 };

} // namespace Common::BehaviourTrees
