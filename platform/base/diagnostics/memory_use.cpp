/*
 * Takes one snapshot of the process's memory from two sources, the kernel's page counts and the
 * allocator's own statistics.
 */
#include "platform/base/diagnostics/memory_use.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace Platform {

MemoryUse MemoryUse::Measure() {
    const struct mallinfo2 allocator = mallinfo2();
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    std::int64_t sharedPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages >> sharedPages;
    const std::int64_t pageSize = sysconf(_SC_PAGESIZE);
    // With 4096-byte pages, 1000 resident and 300 shared give 2867200 bytes allocated. Blocks that
    // the allocator maps singly are missing from arena and uordblks, so hblkhd is added to both.
    return {.reserved = residentPages * pageSize,
            .allocated = (residentPages - sharedPages) * pageSize,
            .heap = static_cast<std::int64_t>(allocator.arena + allocator.hblkhd),
            .heapUsed = static_cast<std::int64_t>(allocator.uordblks + allocator.hblkhd)};
}

}  // namespace Platform
