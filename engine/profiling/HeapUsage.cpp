/*
 * Sums the allocator's counts of arena bytes and separately mapped bytes in use.
 */
#include "engine/profiling/HeapUsage.h"

#include <malloc.h>

namespace Engine {

int64_t HeapBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

} // namespace Engine
