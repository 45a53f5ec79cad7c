#pragma once

#include "math/point.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

// Entry lists per integer cell (x, y, z), the caller's scaled coordinates
// floored: a flat array over the cells of the box given to Reset, and a hash
// table for the cells outside it. Cells the hash table mixes up give extra entries, never fewer.
class FaceCellGrid
{
public:
    // At most this many cells are kept flat; a larger box keeps all in the table.
    static constexpr int64_t kMaxFlatCells = int64_t(1) << 20;

    // Empties the grid and lays the flat array over the cells of [lo, hi]
    // (in cell coordinates).
    void Reset(const Math::Point& lo, const Math::Point& hi);
    void Clear();

    void Add(int64_t x, int64_t y, int64_t z, int entry)
    {
        const int64_t at = FlatIndex(x, y, z);
        if (at >= 0)
            m_cells[static_cast<size_t>(at)].push_back(entry);
        else
            m_outside[Key(x, y, z)].push_back(entry);
    }
    // The entries of the cell; null when it has none.
    const std::vector<int>* Find(int64_t x, int64_t y, int64_t z) const
    {
        const int64_t at = FlatIndex(x, y, z);
        if (at >= 0) {
            const std::vector<int>& cell = m_cells[static_cast<size_t>(at)];
            return cell.empty() ? nullptr : &cell;
        }
        if (m_outside.empty())
            return nullptr;
        const auto found = m_outside.find(Key(x, y, z));
        return found == m_outside.end() ? nullptr : &found->second;
    }

private:
    static int64_t Key(int64_t x, int64_t y, int64_t z) { return (x * 73856093) ^ (y * 19349663) ^ (z * 83492791); }
    int64_t FlatIndex(int64_t x, int64_t y, int64_t z) const
    {
        const int64_t i = x - m_origin[0];
        const int64_t j = y - m_origin[1];
        const int64_t k = z - m_origin[2];
        if (i < 0 || j < 0 || k < 0 || i >= m_size[0] || j >= m_size[1] || k >= m_size[2])
            return -1;
        return (i * m_size[1] + j) * m_size[2] + k;
    }

    int64_t m_origin[3] = {0, 0, 0};
    int64_t m_size[3] = {0, 0, 0};
    std::vector<std::vector<int>> m_cells;
    std::unordered_map<int64_t, std::vector<int>> m_outside;
};

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
