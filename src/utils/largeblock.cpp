#include "utils/largeblock.h"
#include "utils/largeblockallocator.h"

#include <cstdint>
#include <mutex>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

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
    std::size_t fresh;        // 1: newly mapped, none of its pages in memory yet
};

std::size_t RoundUp(std::size_t value, std::size_t unit)
{
    return (value + unit - 1) / unit * unit;
}

// Freed mapped blocks, kept for the next large arrays: their pages are still in memory, so
// filling them again takes no page faults. Their contents are given up (MADV_FREE), so the
// kernel takes the pages back when it runs short.
class BlockCache
{
public:
    // A kept block of at least `length` bytes and at most twice as long, or null.
    char* Take(std::size_t length, std::size_t& taken)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int best = -1;
        for (int i = 0; i < m_count; ++i) {
            const std::size_t l = m_blocks[i].length;
            if (l >= length && l <= 2 * length && (best < 0 || l < m_blocks[best].length))
                best = i;
        }
        if (best < 0)
            return nullptr;
        char* const start = m_blocks[best].start;
        taken = m_blocks[best].length;
        m_total -= taken;
        for (int i = best + 1; i < m_count; ++i)
            m_blocks[i - 1] = m_blocks[i];
        --m_count;
        return start;
    }

    // Keeps the block, dropping the oldest ones beyond the limits; false when it is not kept.
    bool Keep(char* start, std::size_t length)
    {
        const std::size_t limit = Limit();
        if (length > limit)
            return false;
        madvise(start, length, MADV_FREE);
        std::lock_guard<std::mutex> lock(m_mutex);
        while (m_count > 0 && (m_count == kMaxBlocks || m_total + length > limit)) {
            munmap(m_blocks[0].start, m_blocks[0].length);
            m_total -= m_blocks[0].length;
            for (int i = 1; i < m_count; ++i)
                m_blocks[i - 1] = m_blocks[i];
            --m_count;
        }
        m_blocks[m_count++] = {start, length};
        m_total += length;
        return true;
    }

private:
    static constexpr int kMaxBlocks = 64;

    // A quarter of the memory, at most 4 GiB.
    static std::size_t Limit()
    {
        static const std::size_t limit = [] {
            const long pages = sysconf(_SC_PHYS_PAGES);
            const long pageSize = sysconf(_SC_PAGESIZE);
            const std::size_t physical =
                pages > 0 && pageSize > 0 ? static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize) : 0;
            const std::size_t most = std::size_t(4) << 30;
            return physical / 4 < most ? physical / 4 : most;
        }();
        return limit;
    }

    struct Block
    {
        char* start;
        std::size_t length;
    };
    std::mutex m_mutex;
    Block m_blocks[kMaxBlocks] = {};
    int m_count = 0;
    std::size_t m_total = 0;
};

// Never destroyed: blocks may be freed while the program ends.
BlockCache& Cache()
{
    static BlockCache* const cache = new BlockCache;
    return *cache;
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
        static_cast<Header*>(block)->fresh = 0;
        return static_cast<char*>(block) + kHeaderSize;
    }
    const std::size_t length = RoundUp(total, kHugePage);
    std::size_t keptLength = 0;
    if (char* const kept = Cache().Take(length, keptLength)) {
        reinterpret_cast<Header*>(kept)->mappedLength = keptLength;
        reinterpret_cast<Header*>(kept)->fresh = 0;
        return kept + kHeaderSize;
    }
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
    reinterpret_cast<Header*>(start)->fresh = 1;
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
    } else if (!Cache().Keep(start, length)) {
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

bool IsFreshMappedBlock(const void* block) noexcept
{
    return block != nullptr && reinterpret_cast<const Header*>(static_cast<const char*>(block) - kHeaderSize)->fresh != 0;
}

void PopulateForWriting(const void* data, std::size_t size) noexcept
{
#ifdef MADV_POPULATE_WRITE
    const std::size_t page = 4096;
    const std::uintptr_t begin = RoundUp(reinterpret_cast<std::uintptr_t>(data), page);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + size) / page * page;
    if (data != nullptr && end > begin) {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
    }
#else
    (void)data;
    (void)size;
#endif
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
