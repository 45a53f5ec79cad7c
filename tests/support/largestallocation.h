#pragma once

// Records the largest single heap request of the test program, so that a reader that
// reserves memory for an untrusted count before checking it is caught without the
// memory being needed. Replaces the global allocation functions (allocationhook.h):
// include it in exactly one source file of a test program.

#include "support/allocationhook.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>

namespace TestSupport {

inline std::atomic<std::size_t>& LargestAllocation()
{
    static std::atomic<std::size_t> largest{0};
    return largest;
}

// Resets the record and answers the largest request made while f runs.
template <typename F>
std::size_t LargestAllocationDuring(F f)
{
    LargestAllocation().store(0);
    f();
    return LargestAllocation().load();
}

} // namespace TestSupport

void* TestSupport::HookedAllocate(std::size_t size)
{
    std::atomic<std::size_t>& largest = LargestAllocation();
    std::size_t seen = largest.load(std::memory_order_relaxed);
    while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
    return std::malloc(size == 0 ? 1 : size);
}
