/*
 * Manages the memory behind slices of 16-bit samples. A reference-counted block holds the bytes,
 * and each sample object keeps a share of it plus a raw pointer and a count, so several slices can
 * lie in one block and the last one to go frees it. Every way of getting memory passes through
 * Block::Create, and Assign then binds the range to the object.
 */
#include "layers/layersamples.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace Vreo {
namespace Layers {

namespace {

constexpr size_t kHugePage = 2 * 1024 * 1024;

// For example 5000 with a step of 4096 gives 8192; a multiple of the step stays as it is.
size_t RoundUp(size_t value, size_t step) { return (value + step - 1) / step * step; }

} // namespace

size_t LayerSamples::PageSize()
{
    static const size_t page = [] {
        const long size = ::sysconf(_SC_PAGESIZE);
        return size > 0 ? static_cast<size_t>(size) : size_t(4096);
    }();
    return page;
}

// For example 10000 samples need 20000 bytes, which take 20480 with 4096-byte pages.
size_t LayerSamples::SliceBytes(size_t count) { return RoundUp(count * sizeof(uint16_t), PageSize()); }

std::shared_ptr<LayerSamples::Block> LayerSamples::Block::Create(size_t bytes)
{
    // The upper limit leaves headroom for the page rounding and the extra huge page added below,
    // so neither sum can overflow.
    if (bytes == 0 || bytes > SIZE_MAX / 2)
        return nullptr;
    uint8_t* data = nullptr;
    size_t size = bytes;
    bool mapped = false;
    if (bytes < kMappedBytes) {
        // Through the global array new, so that what replaces it (the tests'
        // allocation hooks) sees these blocks too.
        data = static_cast<uint8_t*>(::operator new[](bytes, std::nothrow));
        if (data != nullptr)
            std::memset(data, 0, bytes);
    } else {
        size = RoundUp(bytes, PageSize());
        // A block of a huge page or more starts on one, so that the system can
        // back it with huge pages: fewer faults when it is first written.
        const bool huge = size >= kHugePage;
        // One huge page more than needed guarantees an aligned start with size bytes after it,
        // wherever the system puts the mapping.
        const size_t length = huge ? size + kHugePage : size;
        // Anonymous mappings arrive zeroed, so this branch needs no memset.
        void* base = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED)
            return nullptr;
        data = static_cast<uint8_t*>(base);
        if (huge) {
            const auto address = reinterpret_cast<uintptr_t>(base);
            // Trims the surplus on both sides. For a 4 MB block mapped at 5 MB, the head is 1 MB,
            // the data starts at 6 MB and the tail is the remaining 1 MB.
            const size_t head = RoundUp(address, kHugePage) - address;
            if (head > 0)
                ::munmap(base, head);
            data += head;
            const size_t tail = length - head - size;
            if (tail > 0)
                ::munmap(data + size, tail);
#ifdef MADV_HUGEPAGE
            ::madvise(data, size, MADV_HUGEPAGE); // advice only: small pages still work
#endif
        }
        mapped = true;
    }
    if (data == nullptr)
        return nullptr;
    try {
        return std::shared_ptr<Block>(new Block(data, size, mapped));
    } catch (const std::bad_alloc&) {
        if (mapped)
            ::munmap(data, size);
        else
            ::operator delete[](data);
        return nullptr;
    }
}

LayerSamples::Block::~Block()
{
    // Memory must go back the way it came, and a mapping with its rounded size, which is what
    // m_size holds.
    if (m_mapped)
        ::munmap(m_data, m_size);
    else
        ::operator delete[](m_data);
}

LayerSamples::LayerSamples(const LayerSamples& other)
{
    if (!other.empty()) {
        if (!Allocate(other.m_count))
            throw std::bad_alloc();
        std::memcpy(m_samples, other.m_samples, m_count * sizeof(uint16_t));
    }
}

LayerSamples& LayerSamples::operator=(const LayerSamples& other)
{
    if (this == &other)
        return *this;
    if (other.m_count != m_count) {
        // The copy is built first, so if its allocation throws, this object keeps its old samples.
        LayerSamples copy(other);
        *this = std::move(copy);
        return *this;
    }
    // Equal counts reuse the present memory, so a slice in a shared block stays in that block.
    if (m_count > 0)
        std::memcpy(m_samples, other.m_samples, m_count * sizeof(uint16_t));
    return *this;
}

LayerSamples::LayerSamples(LayerSamples&& other) noexcept
    : m_block(std::move(other.m_block)), m_samples(other.m_samples), m_count(other.m_count)
{
    // Moving empties only the block pointer; the raw pointer and count must be reset by hand, or
    // the source would still refer to samples it no longer holds.
    other.m_samples = nullptr;
    other.m_count = 0;
}

LayerSamples& LayerSamples::operator=(LayerSamples&& other) noexcept
{
    if (this != &other) {
        m_block = std::move(other.m_block);
        m_samples = other.m_samples;
        m_count = other.m_count;
        other.m_samples = nullptr;
        other.m_count = 0;
    }
    return *this;
}

bool LayerSamples::Allocate(size_t count)
{
    // Handled apart because Block::Create returns null for zero bytes, which would look like a
    // failure.
    if (count == 0) {
        Clear();
        return true;
    }
    if (count > SIZE_MAX / 4)
        return false;
    std::shared_ptr<Block> block = Block::Create(count * sizeof(uint16_t));
    if (!block)
        return false;
    return Assign(std::move(block), 0, count);
}

bool LayerSamples::Assign(std::shared_ptr<Block> block, size_t offset, size_t count)
{
    // The offset is checked before the subtraction, which could otherwise wrap, and dividing the
    // remainder avoids overflow in count times two. A block of 8192 bytes at offset 4096 holds at
    // most 2048 samples.
    if (!block || offset % alignof(uint16_t) != 0 || offset > block->GetSize()
        || count > (block->GetSize() - offset) / sizeof(uint16_t))
        return false;
    // Taken before the block is moved from. Replacing m_block gives up this object's share of its
    // former block.
    m_samples = reinterpret_cast<uint16_t*>(block->GetData() + offset);
    m_count = count;
    m_block = std::move(block);
    return true;
}

LayerSamples& LayerSamples::operator=(const std::vector<uint16_t>& values)
{
    // Filled aside and moved in at the end, so a failed allocation leaves the current samples as
    // they were.
    LayerSamples samples;
    if (!samples.Allocate(values.size()))
        throw std::bad_alloc();
    if (!values.empty())
        std::memcpy(samples.data(), values.data(), values.size() * sizeof(uint16_t));
    *this = std::move(samples);
    return *this;
}

void LayerSamples::Clear()
{
    m_block.reset();
    m_samples = nullptr;
    m_count = 0;
}

// Compares values, not memory, so slices in different blocks can be equal.
bool operator==(const LayerSamples& a, const LayerSamples& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool operator==(const LayerSamples& a, const std::vector<uint16_t>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool operator==(const std::vector<uint16_t>& a, const LayerSamples& b) { return b == a; }

} // namespace Layers
} // namespace Vreo
