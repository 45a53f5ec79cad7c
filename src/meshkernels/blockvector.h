#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

// An array grown in fixed blocks: elements never move, growing copies nothing
// and touches only the memory of the new block. Clear keeps the blocks.
template <typename T, int BlockBits = 12>
class BlockVector
{
public:
    static constexpr size_t kBlockSize = size_t(1) << BlockBits;

    size_t size() const { return m_size; }
    T& operator[](size_t i) { return m_blocks[i >> BlockBits][i & (kBlockSize - 1)]; }
    const T& operator[](size_t i) const { return m_blocks[i >> BlockBits][i & (kBlockSize - 1)]; }

    // Grows to at least n elements; the new ones are value-initialised.
    void GrowTo(size_t n)
    {
        while (m_size < n) {
            if ((m_size >> BlockBits) == m_blocks.size())
                m_blocks.emplace_back(new T[kBlockSize]);
            (*this)[m_size++] = T();
        }
    }
    // Sets the size to n, every element value-initialised.
    void Assign(size_t n)
    {
        m_size = 0;
        GrowTo(n);
    }
    void Clear() { m_size = 0; }

private:
    std::vector<std::unique_ptr<T[]>> m_blocks;
    size_t m_size = 0;
};

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
