#pragma once

#include "math/point.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

// The bounds of an entry of a FaceCellGrid.
struct CellBox
{
    float lo[3] = {0.0f, 0.0f, 0.0f};
    float hi[3] = {0.0f, 0.0f, 0.0f};

    CellBox() = default;
    CellBox(const Math::Point& l, const Math::Point& h) : lo{l.x, l.y, l.z}, hi{h.x, h.y, h.z} {}
    // Whether the closed boxes meet.
    bool Meets(const CellBox& o) const
    {
        return !(o.hi[0] < lo[0] || o.lo[0] > hi[0] || o.hi[1] < lo[1] || o.lo[1] > hi[1] || o.hi[2] < lo[2] ||
                 o.lo[2] > hi[2]);
    }
};

// Entries (indices into the caller's array of boxes) listed in the cubic cells
// their boxes touch: a flat array over the cells of the box given to Reset, and
// a hash table for cells outside it. A search reports each entry whose box
// meets the search box exactly once, in no particular order.
class FaceCellGrid
{
public:
    // At most this many cells are kept flat.
    static constexpr int64_t kMaxFlatCells = int64_t(1) << 20;
    // An entry touching more cells is kept in one list that every search reads.
    static constexpr int64_t kMaxEntryCells = 512;
    // A search over more cells reads every list instead.
    static constexpr int64_t kMaxSearchCells = int64_t(1) << 16;
    // Entries at or above this go into the list every search reads: a list place
    // holds the entry in its low bits and, in its top three, whether the cell is
    // the lowest of the entry's cells along x, y, z.
    static constexpr int64_t kMaxCellEntry = int64_t(1) << 29;

    // Empties the grid and lays the flat array over [lo, hi]: cells of
    // cellSize, doubled until the flat cells fit kMaxFlatCells.
    void Reset(const Math::Point& lo, const Math::Point& hi, float cellSize);
    // Empties the grid; the lists keep their storage for the next Reset.
    void Clear();
    float CellSize() const { return m_cellSize; }

    void Add(int entry, const CellBox& box);
    // Takes the entry out again; the box as it was added with.
    void Remove(int entry, const CellBox& box);

    // Calls f(entry) for every entry whose box (boxes[entry], a CellBox) meets
    // the search box until f returns true; returns whether it did.
    template <typename Boxes, typename F>
    bool AnyMeeting(const CellBox& search, const Boxes& boxes, F f) const;

private:
    struct Cell
    {
        int32_t c[3];
        bool operator==(const Cell& o) const { return c[0] == o.c[0] && c[1] == o.c[1] && c[2] == o.c[2]; }
    };
    struct CellHash
    {
        size_t operator()(const Cell& k) const
        {
            return static_cast<size_t>(static_cast<uint64_t>(static_cast<uint32_t>(k.c[0])) * 73856093u ^
                                       static_cast<uint64_t>(static_cast<uint32_t>(k.c[1])) * 19349663u ^
                                       static_cast<uint64_t>(static_cast<uint32_t>(k.c[2])) * 83492791u);
        }
    };
    struct FreeDeleter
    {
        void operator()(uint32_t* p) const { std::free(p); }
    };

    static constexpr uint32_t kEntryMask = static_cast<uint32_t>(kMaxCellEntry - 1);
    static constexpr int kLowestShift = 29;

    int32_t CellOf(float v) const;
    void CellsOf(const CellBox& box, int32_t lo[3], int32_t hi[3]) const;
    // The list of a cell; null when it has none.
    const std::vector<uint32_t>* List(const int32_t c[3]) const;
    std::vector<uint32_t>& ListForAdd(const int32_t c[3]);
    std::vector<uint32_t>* ListForRemove(const int32_t c[3]);
    // The list place of an entry in cell c of the cells [lo, ...].
    static uint32_t Place(int entry, const int32_t c[3], const int32_t lo[3]);
    // The slot (list index + 1) of a cell of the flat array, null outside it.
    uint32_t* FlatSlot(const int32_t c[3]) const;
    static bool IsLarge(const int32_t lo[3], const int32_t hi[3], int64_t limit = kMaxEntryCells);
    template <typename Visit>
    static void ForCells(const int32_t lo[3], const int32_t hi[3], Visit visit);

    float m_scale = 1.0f;
    float m_cellSize = 1.0f;
    int32_t m_origin[3] = {0, 0, 0};
    int64_t m_size[3] = {0, 0, 0};
    int64_t m_stride[3] = {0, 0, 0};
    // Zeroed lazily by calloc: only the pages of cells in use are touched.
    std::unique_ptr<uint32_t, FreeDeleter> m_slots;
    std::unordered_map<Cell, uint32_t, CellHash> m_outside;
    // The lists of the cells in use; emptied lists keep their storage for the next Reset.
    std::vector<std::vector<uint32_t>> m_lists;
    size_t m_listsInUse = 0;
    std::vector<int32_t> m_large; // the entries kept outside the cells
    size_t m_listed = 0;          // list places in use, m_large's included
};

inline int32_t FaceCellGrid::CellOf(float v) const
{
    constexpr float kLimit = 1.0e9f;
    const float s = v * m_scale;
    if (!(s > -kLimit))
        return -1000000000; // also NaN
    if (s > kLimit)
        return 1000000000;
    return static_cast<int32_t>(std::floor(s));
}

inline uint32_t* FaceCellGrid::FlatSlot(const int32_t c[3]) const
{
    int64_t at = 0;
    for (int a = 0; a < 3; ++a) {
        const int64_t i = static_cast<int64_t>(c[a]) - m_origin[a];
        if (i < 0 || i >= m_size[a])
            return nullptr;
        at += i * m_stride[a];
    }
    return m_slots.get() + at;
}

inline void FaceCellGrid::CellsOf(const CellBox& box, int32_t lo[3], int32_t hi[3]) const
{
    for (int a = 0; a < 3; ++a) {
        lo[a] = CellOf(box.lo[a]);
        hi[a] = CellOf(box.hi[a]);
    }
}

inline uint32_t FaceCellGrid::Place(int entry, const int32_t c[3], const int32_t lo[3])
{
    uint32_t place = static_cast<uint32_t>(entry);
    for (int a = 0; a < 3; ++a) {
        if (c[a] == lo[a])
            place |= uint32_t(1) << (kLowestShift + a);
    }
    return place;
}

inline const std::vector<uint32_t>* FaceCellGrid::List(const int32_t c[3]) const
{
    uint32_t slot = 0;
    if (const uint32_t* flat = FlatSlot(c)) {
        slot = *flat;
    } else if (!m_outside.empty()) {
        const auto found = m_outside.find(Cell{{c[0], c[1], c[2]}});
        if (found != m_outside.end())
            slot = found->second;
    }
    return slot == 0 ? nullptr : &m_lists[slot - 1];
}

template <typename Visit>
void FaceCellGrid::ForCells(const int32_t lo[3], const int32_t hi[3], Visit visit)
{
    int32_t c[3];
    for (c[0] = lo[0]; c[0] <= hi[0]; ++c[0])
        for (c[1] = lo[1]; c[1] <= hi[1]; ++c[1])
            for (c[2] = lo[2]; c[2] <= hi[2]; ++c[2])
                visit(c);
}

template <typename Boxes, typename F>
bool FaceCellGrid::AnyMeeting(const CellBox& search, const Boxes& boxes, F f) const
{
    if (m_listed == 0)
        return false;
    for (int32_t entry : m_large) {
        if (static_cast<const CellBox&>(boxes[static_cast<size_t>(entry)]).Meets(search) && f(entry))
            return true;
    }
    int32_t clo[3];
    int32_t chi[3];
    CellsOf(search, clo, chi);
    if (IsLarge(clo, chi, kMaxSearchCells)) {
        // A search over very many cells reads every list instead, each entry once.
        std::vector<int32_t> met;
        for (size_t i = 0; i < m_listsInUse; ++i) {
            for (uint32_t place : m_lists[i]) {
                const int32_t entry = static_cast<int32_t>(place & kEntryMask);
                if (boxes[static_cast<size_t>(entry)].Meets(search))
                    met.push_back(entry);
            }
        }
        std::sort(met.begin(), met.end());
        met.erase(std::unique(met.begin(), met.end()), met.end());
        for (int32_t entry : met) {
            if (f(entry))
                return true;
        }
        return false;
    }
    // Each entry is reported only in the first cell that it and the search share:
    // along every axis where the cell lies above the search's lowest, it must be
    // the entry's lowest cell, which its list place tells without reading the box.
    const auto scan = [&](const std::vector<uint32_t>& list, const int32_t c[3]) {
        uint32_t needed = 0;
        for (int a = 0; a < 3; ++a) {
            if (c[a] != clo[a])
                needed |= uint32_t(1) << (kLowestShift + a);
        }
        for (uint32_t place : list) {
            if ((place & needed) != needed)
                continue;
            const int32_t entry = static_cast<int32_t>(place & kEntryMask);
            if (boxes[static_cast<size_t>(entry)].Meets(search) && f(entry))
                return true;
        }
        return false;
    };
    bool stopped = false;
    const uint32_t* base = FlatSlot(clo);
    if (base != nullptr && FlatSlot(chi) != nullptr) {
        // All cells flat: step through the array.
        int32_t c[3];
        for (c[0] = clo[0]; c[0] <= chi[0] && !stopped; ++c[0]) {
            const uint32_t* row = base + (c[0] - clo[0]) * m_stride[0];
            for (c[1] = clo[1]; c[1] <= chi[1] && !stopped; ++c[1]) {
                const uint32_t* column = row + (c[1] - clo[1]) * m_stride[1];
                for (c[2] = clo[2]; c[2] <= chi[2] && !stopped; ++c[2]) {
                    const uint32_t slot = column[(c[2] - clo[2]) * m_stride[2]];
                    if (slot != 0)
                        stopped = scan(m_lists[slot - 1], c);
                }
            }
        }
        return stopped;
    }
    ForCells(clo, chi, [&](const int32_t c[3]) {
        if (stopped)
            return;
        if (const std::vector<uint32_t>* list = List(c))
            stopped = scan(*list, c);
    });
    return stopped;
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
