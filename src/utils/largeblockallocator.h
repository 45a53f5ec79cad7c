#pragma once

#include "utils/largeblock.h"

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace Vreo {
namespace Utils {

// Faults the whole pages of [data, data + size) in for writing (MADV_POPULATE_WRITE), so that
// storage reserved but not written yet can be made ready from several threads, each its own
// range. Only a hint: nothing happens where the kernel cannot do it.
void PopulateForWriting(const void* data, std::size_t size) noexcept;

// True for a block of AllocateLargeBlock that was mapped for it (not one kept from before,
// nor a small one): its pages are not in memory yet.
bool IsFreshMappedBlock(const void* block) noexcept;

// The storage of an array's first n items when its block is newly mapped, else an empty
// range: what to fault in side by side before the array is filled.
template <typename Array>
std::pair<const void*, std::size_t> FreshStorage(const Array& array, std::size_t n) noexcept
{
    return {array.data(), IsFreshMappedBlock(array.data()) ? n * sizeof(array[0]) : std::size_t(0)};
}

// A standard allocator on AllocateLargeBlock, for the large working arrays of the mesh kernels.
// Freed mapped blocks are kept (up to a quarter of the memory, at most 4 GiB) and handed out
// again for blocks of at least half their size, so that large arrays made one after the other
// reuse pages that are already in memory.
template <typename T>
struct LargeBlockAllocator
{
    using value_type = T;

    LargeBlockAllocator() noexcept = default;
    template <typename U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T*>(NewLargeBlock(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t) noexcept { FreeLargeBlock(p); }

    template <typename U>
    bool operator==(const LargeBlockAllocator<U>&) const noexcept
    {
        return true;
    }
    template <typename U>
    bool operator!=(const LargeBlockAllocator<U>&) const noexcept
    {
        return false;
    }
};

template <typename T>
using LargeVector = std::vector<T, LargeBlockAllocator<T>>;

} // namespace Utils
} // namespace Vreo
