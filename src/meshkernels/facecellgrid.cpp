/*
 * Lists box entries in the cubic cells their boxes touch, so that a search need only read the
 * lists near it. Reset lays out the flat array, then Add and Remove turn a box into a range of
 * cells and reach each cell's list through a slot, held in that array or in the hash table. A slot
 * is a list index plus one, so the 0 of a new cell means no list. Nothing records where an entry
 * went: Remove works out the cells again, and so depends on the same box and the same Reset as
 * Add.
 */
#include "meshkernels/facecellgrid.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

void FaceCellGrid::Clear()
{
    m_slots.reset();
    m_outside.clear();
    // Lists past m_listsInUse are already empty. ListForAdd hands the cleared ones out again from
    // index 0.
    for (size_t i = 0; i < m_listsInUse; ++i)
        m_lists[i].clear();
    m_listsInUse = 0;
    m_large.clear();
    m_listed = 0;
    for (int a = 0; a < 3; ++a) {
        m_origin[a] = 0;
        m_size[a] = 0;
        m_stride[a] = 0;
    }
}

void FaceCellGrid::Reset(const Math::Point& lo, const Math::Point& hi, float cellSize)
{
    Clear();
    m_cellSize = cellSize > 0.0f && std::isfinite(cellSize) ? cellSize : 1.0f;
    m_scale = 1.0f / m_cellSize;
    const float low[3] = {lo.x, lo.y, lo.z};
    const float high[3] = {hi.x, hi.y, hi.z};
    for (int a = 0; a < 3; ++a) {
        // The sizes are still 0 from Clear, so after this return FlatSlot finds no cell.
        if (!std::isfinite(low[a]) || !std::isfinite(high[a]) || high[a] < low[a] || std::fabs(low[a]) > 1e6f ||
            std::fabs(high[a]) > 1e6f)
            return; // every cell in the hash table
    }
    int64_t count = 0;
    for (;;) {
        count = 1;
        for (int a = 0; a < 3; ++a) {
            m_origin[a] = CellOf(low[a]);
            m_size[a] = static_cast<int64_t>(CellOf(high[a])) - m_origin[a] + 1;
            count *= m_size[a];
        }
        if (count <= kMaxFlatCells)
            break;
        // A box from 0 to 1000 on each axis with cells of 1 needs 1001^3 cells; doubling stops at
        // cells of 16, with 63^3 = 250047.
        m_cellSize *= 2.0f;
        m_scale = 1.0f / m_cellSize;
    }
    // The axis with the fewest cells varies slowest, so a flat outline touches few pages.
    int order[3] = {0, 1, 2};
    // Sizes {10, 4, 20} give z stride 1, x stride 20 and y stride 200.
    std::sort(order, order + 3, [&](int x, int y) { return m_size[x] < m_size[y]; });
    m_stride[order[2]] = 1;
    m_stride[order[1]] = m_size[order[2]];
    m_stride[order[0]] = m_size[order[2]] * m_size[order[1]];
    m_slots.reset(static_cast<uint32_t*>(std::calloc(static_cast<size_t>(count), sizeof(uint32_t))));
    if (!m_slots) {
        for (int a = 0; a < 3; ++a)
            m_size[a] = 0; // no flat cells
    }
}

// The reference holds only until the next call, since emplace_back may move the lists.
std::vector<uint32_t>& FaceCellGrid::ListForAdd(const int32_t c[3])
{
    uint32_t* flat = FlatSlot(c);
    uint32_t& slot = flat != nullptr ? *flat : m_outside[Cell{{c[0], c[1], c[2]}}];
    if (slot == 0) {
        if (m_listsInUse == m_lists.size())
            m_lists.emplace_back();
        slot = static_cast<uint32_t>(++m_listsInUse);
    }
    return m_lists[slot - 1];
}

std::vector<uint32_t>* FaceCellGrid::ListForRemove(const int32_t c[3])
{
    uint32_t slot = 0;
    if (const uint32_t* flat = FlatSlot(c)) {
        slot = *flat;
    } else {
        // Uses find because operator[] would add an empty slot for a cell that was never listed.
        const auto found = m_outside.find(Cell{{c[0], c[1], c[2]}});
        if (found != m_outside.end())
            slot = found->second;
    }
    return slot == 0 ? nullptr : &m_lists[slot - 1];
}

bool FaceCellGrid::IsLarge(const int32_t lo[3], const int32_t hi[3], int64_t limit)
{
    int64_t cells = 1;
    for (int a = 0; a < 3; ++a) {
        // Checking after each axis keeps the product small enough for int64_t.
        cells *= static_cast<int64_t>(hi[a]) - lo[a] + 1;
        if (cells > limit)
            return true;
    }
    return false;
}

void FaceCellGrid::Add(int entry, const CellBox& box)
{
    int32_t clo[3];
    int32_t chi[3];
    CellsOf(box, clo, chi);
    // Remove repeats this test; the two must agree, or it would look in the wrong lists.
    if (IsLarge(clo, chi) || entry < 0 || entry >= kMaxCellEntry) {
        m_large.push_back(entry);
        ++m_listed;
        return;
    }
    ForCells(clo, chi, [&](const int32_t c[3]) {
        ListForAdd(c).push_back(Place(entry, c, clo));
        ++m_listed;
    });
}

void FaceCellGrid::Remove(int entry, const CellBox& box)
{
    // Fills the gap with the last place, so list order is not kept. One matching place goes per
    // call, and an absent one leaves m_listed alone.
    const auto unlist = [&](auto& list, auto place) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] == place) {
                list[i] = list.back();
                list.pop_back();
                --m_listed;
                return;
            }
        }
    };
    int32_t clo[3];
    int32_t chi[3];
    CellsOf(box, clo, chi);
    if (IsLarge(clo, chi) || entry < 0 || entry >= kMaxCellEntry) {
        unlist(m_large, static_cast<int32_t>(entry));
        return;
    }
    ForCells(clo, chi, [&](const int32_t c[3]) {
        if (std::vector<uint32_t>* list = ListForRemove(c))
            unlist(*list, Place(entry, c, clo));
    });
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
