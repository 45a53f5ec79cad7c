#pragma once

// Records the largest single heap request of the test program, so that a reader that
// reserves memory for an untrusted count before checking it is caught without the
// memory being needed. The global allocation functions that record it
// (largestallocation.cpp, through allocationhook.h) are linked into every test
// program with a source that includes this header.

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
