#pragma once

#include <climits>
#include <cstddef>

namespace Testing {

/// Memory that runs out, for the calling thread: while this lives, the n-th allocation of at least `size` bytes that
/// the thread asks of operator new throws std::bad_alloc. The others, and those of other threads, are made as usual.
/// The address sanitizer aborts on a new that finds no memory instead of throwing, so a real limit cannot serve.
///
/// Only a test program that hands its operator new to New has it, in one of its own files:
///
///     void* operator new(std::size_t size) { return Testing::AllocationFault::New(size); }
class AllocationFault {
public:
    /// Fails none, and counts.
    static constexpr int kNone = INT_MAX;

    AllocationFault(std::size_t size, int nth);
    AllocationFault(const AllocationFault&) = delete;
    AllocationFault& operator=(const AllocationFault&) = delete;
    ~AllocationFault();

    /// The allocations of at least that size that the thread has asked for so far, the failed one included.
    [[nodiscard]] static int count();
    [[nodiscard]] bool failed() const { return count() >= m_Nth; }

    /// The failing one throws; the others are made by the operator new that the replacement hides.
    static void* New(std::size_t size);

private:
    int m_Nth;
};

}  // namespace Testing
