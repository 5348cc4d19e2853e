#pragma once

#include <functional>

namespace Common::Managers {

// Told when a cross-promotion icon is shown.
using CrosspromoShowCallback = std::function<void()>;
// Told when a cross-promotion icon is tapped.
using CrosspromoClickCallback = std::function<void()>;

} // namespace Common::Managers
