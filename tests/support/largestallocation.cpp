// The replaced global allocation functions of the programs whose tests include
// largestallocation.h: every request is recorded there.
#include "support/largestallocation.h"

#include "support/allocationhook.h"

void* TestSupport::HookedAllocate(std::size_t size)
{
    std::atomic<std::size_t>& largest = LargestAllocation();
    std::size_t seen = largest.load(std::memory_order_relaxed);
    while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
    return std::malloc(size == 0 ? 1 : size);
}
