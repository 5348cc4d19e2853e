#pragma once

#include <cstdint>

namespace Engine {

// Bytes of the process's heap that allocations hold now (the allocator's own figure).
int64_t HeapBytesInUse();

} // namespace Engine
