#pragma once

#include <cstdint>

namespace Engine {

// Names a started routine; stopping a finished or unknown routine does nothing.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace Engine
