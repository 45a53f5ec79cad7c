#pragma once

#include "geometry/contours/contourmesh.h"
#include "math/pointd.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vreo {
namespace Contours {

// The candidate faces of one contour's cut filed by the cells of a box grid
// their corners lie in, as positions in the candidate list. The list only
// grows at its end between catch-ups; a shortened list is told with
// Truncate before it grows again. Corners outside the grid's box go to its
// border cells, so a query still finds them.
// The near faces one search about a segment found, as candidate positions,
// and the list's length then.
struct NearSearch
{
    std::vector<uint32_t> positions;
    size_t filed = 0;
    uint64_t restores = 0;
    bool done = false;
};

class CandidateGrid
{
public:
    CandidateGrid(const ContourFaces& faces, const ContourVertices& vertices, const std::vector<int32_t>& candidates);
    CandidateGrid(const CandidateGrid&) = delete;
    CandidateGrid& operator=(const CandidateGrid&) = delete;

    // Files the positions the list gained since the last catch-up.
    void CatchUp(const ContourFaces& faces, const ContourVertices& vertices, const std::vector<int32_t>& candidates);
    // Forgets the positions from size on.
    void Truncate(size_t size);
    // Every filed position from `from` on with a corner in a cell meeting
    // the box from low to high, ascending, once each.
    void Query(const Math::PointD& low, const Math::PointD& high, std::vector<uint32_t>& out, size_t from = 0) const;
    // Every filed position with a corner in the cell of one of the points,
    // ascending, once each.
    void QueryCellsOf(const std::vector<Math::PointD>& points, std::vector<uint32_t>& out) const;

    // The faces whose part the last near search set (the cut's working mark).
    std::vector<int32_t> marked;
    // The faces the splits marked, in order (each was unmarked before).
    std::vector<int32_t> splitMarks;

    // Scratch of the near searches.
    std::vector<uint32_t> positions, nearPositions;
    // How many times the cut went back to an earlier state (which may free
    // marked faces and shorten the list).
    uint64_t restores = 0;

private:
    size_t CellOf(const Math::PointD& p) const;
    void CellRange(const Math::PointD& p, int64_t (&at)[3]) const;
    // Sets the bit of each position filed in the cell.
    void Mark(size_t cell, size_t from, size_t& lowest, size_t& highest) const;
    // Reads the set bits out ascending and clears them.
    void ReadOut(size_t lowest, size_t highest, std::vector<uint32_t>& out) const;

    Math::PointD m_origin;
    double m_cell = 1.0;
    int64_t m_size[3] = {1, 1, 1};
    // The positions filed at construction, cell by cell (ascending in each):
    // cell k holds m_base[m_start[k]] up to m_base[m_start[k + 1]]. Only
    // those below m_baseEnd are still filed.
    std::vector<uint32_t> m_start;
    std::vector<uint32_t> m_base;
    size_t m_baseEnd = 0;
    // The positions filed later, in filing order, so that Truncate can undo
    // them; each links to the one filed before it in its cell.
    struct Later
    {
        uint32_t cell;
        uint32_t position;
        int32_t previous;
    };
    std::vector<Later> m_log;
    // The last later entry of each cell, -1 none.
    std::vector<int32_t> m_last;
    size_t m_filed = 0;
    // A bit per filed position, clear between queries.
    mutable std::vector<uint64_t> m_seen;
    mutable std::vector<size_t> m_cellScratch;
};

} // namespace Contours
} // namespace Vreo
