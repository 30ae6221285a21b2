#pragma once

#include <cstdint>

namespace Platform {

/// The memory of this process, in bytes. What the system does not tell is 0.
struct MemoryUse {
    static MemoryUse Measure();

    /// All that it holds of the machine's memory.
    std::int64_t reserved = 0;
    /// That part of it which is its own data, and not a file or shared.
    std::int64_t allocated = 0;
    /// What the allocator has taken from the system.
    std::int64_t heap = 0;
    /// What the allocator has given out.
    std::int64_t heapUsed = 0;
};

}  // namespace Platform
