#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vreo {
namespace Layers {

// The 16-bit samples of one slice, in memory of their own or in a block
// shared with the other slices of a volume. New samples are zero. A copy
// copies the values, into memory of its own when the count differs (throwing
// std::bad_alloc when it cannot be had, as a vector does).
class LayerSamples
{
public:
    // Zeroed memory that is given back when its last user goes. Large blocks
    // are anonymous mappings of whole pages, aligned to and advised for
    // transparent huge pages where they span one; small ones come from the heap.
    class Block
    {
    public:
        // Null when the memory cannot be had.
        static std::shared_ptr<Block> Create(size_t bytes);
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        ~Block();

        uint8_t* GetData() const { return m_data; }
        size_t GetSize() const { return m_size; }
        bool IsMapped() const { return m_mapped; }

    private:
        Block(uint8_t* data, size_t size, bool mapped) : m_data(data), m_size(size), m_mapped(mapped) {}

        uint8_t* m_data;
        size_t m_size; // mapped: whole pages
        bool m_mapped;
    };

    // From this size on a block is a mapping of its own.
    static constexpr size_t kMappedBytes = 64 * 1024;
    // The size of a system page.
    static size_t PageSize();
    // The bytes a slice of count samples takes in a shared block: whole pages,
    // so that every slice starts on a page.
    static size_t SliceBytes(size_t count);

    using value_type = uint16_t;
    using iterator = uint16_t*;
    using const_iterator = const uint16_t*;

    LayerSamples() = default;
    LayerSamples(const LayerSamples& other);
    LayerSamples& operator=(const LayerSamples& other);
    LayerSamples(LayerSamples&& other) noexcept;
    LayerSamples& operator=(LayerSamples&& other) noexcept;
    ~LayerSamples() = default;

    // count zero samples in memory of their own; false, everything kept, when
    // it cannot be had.
    bool Allocate(size_t count);
    // count samples from the byte offset of a shared block, which must hold them.
    bool Assign(std::shared_ptr<Block> block, size_t offset, size_t count);
    // The samples of the list in memory of their own.
    LayerSamples& operator=(const std::vector<uint16_t>& values);
    // Drops the samples.
    void Clear();

    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    uint16_t* data() { return m_samples; }
    const uint16_t* data() const { return m_samples; }
    uint16_t* begin() { return m_samples; }
    uint16_t* end() { return m_samples + m_count; }
    const uint16_t* begin() const { return m_samples; }
    const uint16_t* end() const { return m_samples + m_count; }
    uint16_t& operator[](size_t i) { return m_samples[i]; }
    const uint16_t& operator[](size_t i) const { return m_samples[i]; }
    uint16_t& front() { return m_samples[0]; }
    uint16_t& back() { return m_samples[m_count - 1]; }
    const uint16_t& front() const { return m_samples[0]; }
    const uint16_t& back() const { return m_samples[m_count - 1]; }

    std::vector<uint16_t> ToVector() const { return std::vector<uint16_t>(begin(), end()); }
    // The block the samples live in (null when empty).
    const std::shared_ptr<Block>& GetBlock() const { return m_block; }

private:
    std::shared_ptr<Block> m_block;
    uint16_t* m_samples = nullptr;
    size_t m_count = 0;
};

bool operator==(const LayerSamples& a, const LayerSamples& b);
bool operator==(const LayerSamples& a, const std::vector<uint16_t>& b);
bool operator==(const std::vector<uint16_t>& a, const LayerSamples& b);

} // namespace Layers
} // namespace Vreo
