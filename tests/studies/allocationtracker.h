#pragma once

// Records the largest single heap request of the test program, so that a reader that
// reserves memory for an untrusted count before checking it is caught without the memory
// being needed. Replaces the global allocation functions: include it in exactly one source
// file of a test program. All forms go to malloc/free so that the sanitizer sees matching
// pairs.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace StudyTest {

inline std::atomic<size_t>& LargestAllocation()
{
    static std::atomic<size_t> largest{0};
    return largest;
}

inline void* TrackedAllocate(std::size_t size)
{
    std::atomic<size_t>& largest = LargestAllocation();
    size_t seen = largest.load(std::memory_order_relaxed);
    while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
    return std::malloc(size == 0 ? 1 : size);
}

// Resets the record and answers the largest request made while f runs.
template <typename F>
size_t LargestAllocationDuring(F f)
{
    LargestAllocation().store(0);
    f();
    return LargestAllocation().load();
}

} // namespace StudyTest

void* operator new(std::size_t size)
{
    if (void* p = StudyTest::TrackedAllocate(size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return StudyTest::TrackedAllocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return StudyTest::TrackedAllocate(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
