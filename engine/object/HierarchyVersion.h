#pragma once

#include <atomic>
#include <cstdint>

namespace Engine {

// A count that moves whenever an object's parent or list of components changes, a component is
// marked destroyed, or a rigid body joins or leaves the physics world: an answer worked out by
// walking objects and their components (a collider's rigid body) holds while the count stands.
// One count for every runtime of the process; a move made by any of them only costs the others a
// fresh walk.
class HierarchyVersion {
public:
    static uint64_t Current() { return value_.load(std::memory_order_relaxed); }
    static void Bump() { value_.fetch_add(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<uint64_t> value_{1};
};

} // namespace Engine
