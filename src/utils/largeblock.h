#pragma once

#include <cstddef>
#include <new>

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
