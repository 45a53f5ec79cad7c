#include "utils/largeblock.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace Vreo {
namespace Utils {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// Blocks from this size on are mapped on their own.
constexpr std::size_t kMappedFrom = 2 * kHugePage;
// In front of every block: how it was had. Keeps the block 64-byte aligned.
constexpr std::size_t kHeaderSize = 64;

struct Header
{
    std::size_t mappedLength; // 0: from the global array new
};

std::size_t RoundUp(std::size_t value, std::size_t unit)
{
    return (value + unit - 1) / unit * unit;
}

} // namespace

void* AllocateLargeBlock(std::size_t size) noexcept
{
    if (size > SIZE_MAX - kHeaderSize - 2 * kHugePage) {
        return nullptr;
    }
    const std::size_t total = size + kHeaderSize;
    if (total < kMappedFrom) {
        // Through the global array new, so that what replaces it (the tests' failure
        // hooks) sees these blocks too.
        void* block = ::operator new[](total, std::nothrow);
        if (block == nullptr) {
            return nullptr;
        }
        static_cast<Header*>(block)->mappedLength = 0;
        return static_cast<char*>(block) + kHeaderSize;
    }
    const std::size_t length = RoundUp(total, kHugePage);
    // One huge page more, so that an aligned start can be cut out of the mapping.
    void* mapped = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        return nullptr;
    }
    char* const first = static_cast<char*>(mapped);
    char* const start = reinterpret_cast<char*>(RoundUp(reinterpret_cast<std::uintptr_t>(first), kHugePage));
    if (start > first) {
        munmap(first, static_cast<std::size_t>(start - first));
    }
    char* const end = start + length;
    char* const mappedEnd = first + length + kHugePage;
    if (mappedEnd > end) {
        munmap(end, static_cast<std::size_t>(mappedEnd - end));
    }
    // Only advice: without huge pages the block works as any other.
    madvise(start, length, MADV_HUGEPAGE);
    reinterpret_cast<Header*>(start)->mappedLength = length;
    return start + kHeaderSize;
}

void FreeLargeBlock(void* block) noexcept
{
    if (block == nullptr) {
        return;
    }
    char* const start = static_cast<char*>(block) - kHeaderSize;
    const std::size_t length = reinterpret_cast<Header*>(start)->mappedLength;
    if (length == 0) {
        ::operator delete[](start);
    } else {
        munmap(start, length);
    }
}

void AdviseHugePages(const void* data, std::size_t size) noexcept
{
    if (data == nullptr || size < kHugePage) {
        return;
    }
    const std::uintptr_t begin = RoundUp(reinterpret_cast<std::uintptr_t>(data), kHugePage);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + size) / kHugePage * kHugePage;
    if (end > begin) {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
}

void* NewLargeBlock(std::size_t size)
{
    void* block = AllocateLargeBlock(size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

} // namespace Utils
} // namespace Vreo
