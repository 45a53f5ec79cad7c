#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace Vreo {
namespace Utils {

// Memory for the large arrays of a mesh. A block of several megabytes is mapped on its own,
// aligned to 2 MiB and offered to the kernel for transparent huge pages, so that filling it
// takes a few page faults instead of one per 4 KiB; smaller blocks come from the global array new.
// Null when the memory cannot be had. FreeLargeBlock takes null.
void* AllocateLargeBlock(std::size_t size) noexcept;
void FreeLargeBlock(void* block) noexcept;
// AllocateLargeBlock that throws std::bad_alloc instead of answering null.
void* NewLargeBlock(std::size_t size);

// Offers the whole 2 MiB pages inside [data, data + size) to the kernel for transparent huge
// pages. Only advice, and only for memory not written yet: fresh storage of a large array
// (a reserved vector) then takes a page fault per 2 MiB instead of one per 4 KiB.
void AdviseHugePages(const void* data, std::size_t size) noexcept;

// Reserves room for n elements and advises the storage not yet written for huge pages.
template <typename T, typename Allocator>
void ReserveLarge(std::vector<T, Allocator>& v, std::size_t n)
{
    v.reserve(n);
    AdviseHugePages(v.data() + v.size(), (v.capacity() - v.size()) * sizeof(T));
}

// The array forms of new and delete of a record type whose arrays take large blocks.
#define MIROVA_LARGE_BLOCK_ARRAYS                                                                                     \
    static void* operator new[](std::size_t size) { return ::Vreo::Utils::NewLargeBlock(size); }                      \
    static void* operator new[](std::size_t size, const std::nothrow_t&) noexcept                                     \
    {                                                                                                                  \
        return ::Vreo::Utils::AllocateLargeBlock(size);                                                                \
    }                                                                                                                  \
    static void operator delete[](void* block) noexcept { ::Vreo::Utils::FreeLargeBlock(block); }                     \
    static void operator delete[](void* block, const std::nothrow_t&) noexcept { ::Vreo::Utils::FreeLargeBlock(block); }

} // namespace Utils
} // namespace Vreo
