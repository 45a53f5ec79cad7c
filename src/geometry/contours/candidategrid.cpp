// The cell grid over a cut's candidate faces.
#include "geometry/contours/candidategrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Vreo {
namespace Contours {

namespace {

// The cell size is a 48th of the longest side of the box, but at least 0.5: a side of 96 gives
// cells of 2, a side of 10 gives 0.5.
constexpr double kSmallestCell = 0.5;
constexpr double kCellsAcross = 48.0;

// std::floor, without its library call for the usual magnitudes.
double Floor(double x)
{
    // Doubles this large have no fraction worth the shortcut. The negated test also sends NaN
    // here, which must not reach the integer cast.
    if (!(std::fabs(x) < 4.0e15))
        return std::floor(x);
    // The cast drops the fraction towards zero, so -2.5 becomes -2 and needs one less to give -3.
    const auto t = static_cast<double>(static_cast<int64_t>(x));
    return t > x ? t - 1.0 : t;
}

} // namespace

// Files each candidate under the cells of its corners, not under cells its face merely passes
// through. What is filed is the position in the candidate list, not the face index, so the list
// must keep its order while the grid is in use.
CandidateGrid::CandidateGrid(const ContourFaces& faces, const ContourVertices& vertices,
                             const std::vector<int32_t>& candidates)
{
    // The corner vertices once each, in the order they come, and each
    // corner as its vertex's place in that order.
    std::vector<uint32_t> placeOf(vertices.size(), UINT32_MAX);
    std::vector<uint32_t> used, corners(3 * candidates.size());
    bool any = false;
    Math::PointD low, high;
    for (size_t position = 0; position < candidates.size(); ++position) {
        const ContourFace& f = faces[static_cast<size_t>(candidates[position])];
        for (int k = 0; k < 3; ++k) {
            uint32_t& place = placeOf[f.Corner(k)];
            if (place == UINT32_MAX) {
                place = static_cast<uint32_t>(used.size());
                used.push_back(f.Corner(k));
                // A vertex met again leaves the box as it is.
                const Math::PointD& p = vertices[f.Corner(k)].position;
                if (!any) {
                    low = high = p;
                    any = true;
                } else {
                    low = Math::PointD(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
                    high = Math::PointD(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
                }
            }
            corners[3 * position + static_cast<size_t>(k)] = place;
        }
    }
    const double extent = std::max({high.x - low.x, high.y - low.y, high.z - low.z, 0.0});
    m_cell = std::max(kSmallestCell, extent / kCellsAcross);
    if (!(m_cell < 1e6))
        m_cell = 1e6;
    m_origin = low;
    const double size[3] = {high.x - low.x, high.y - low.y, high.z - low.z};
    // The one more gives the upper border a cell of its own: a side of 10 with cells of 0.5 has
    // 21, and the point at 10 falls into number 20. A flat box still has one layer.
    for (int a = 0; a < 3; ++a)
        m_size[a] = std::max<int64_t>(1, static_cast<int64_t>(std::floor(size[a] / m_cell)) + 1);
    const auto cellCount = static_cast<size_t>(m_size[0] * m_size[1] * m_size[2]);
    // -1 means that the cell has no log entries yet.
    m_last.assign(cellCount, -1);
    // The list as it is filed by a counting sort on the cells: a position
    // goes once into each distinct cell of its corners.
    std::vector<std::pair<uint32_t, uint32_t>> filed;
    filed.reserve(3 * candidates.size());
    m_start.assign(cellCount + 1, 0);
    std::vector<uint32_t> cellOfPlace(used.size());
    for (size_t place = 0; place < used.size(); ++place)
        cellOfPlace[place] = static_cast<uint32_t>(CellOf(vertices[used[place]].position));
    for (size_t position = 0; position < candidates.size(); ++position) {
        size_t cells[3];
        for (int k = 0; k < 3; ++k) {
            cells[k] = cellOfPlace[corners[3 * position + static_cast<size_t>(k)]];
            // A corner in a cell already taken is not filed again; its cell is stored before the
            // test, so the later comparisons stay valid.
            if ((k > 0 && cells[k] == cells[0]) || (k > 1 && cells[k] == cells[1]))
                continue;
            filed.emplace_back(static_cast<uint32_t>(cells[k]), static_cast<uint32_t>(position));
            ++m_start[cells[k] + 1];
        }
    }
    // Turns the counts into starts: cells with 2, 0 and 3 entries give 0, 2, 2, 5, and cell k owns
    // the slots from m_start[k] up to m_start[k + 1].
    for (size_t k = 0; k < cellCount; ++k)
        m_start[k + 1] += m_start[k];
    m_base.resize(filed.size());
    // A copy serves as the write positions because the starts are still needed. Entries are placed
    // in filing order, which leaves the positions of each cell ascending, as Mark requires.
    std::vector<uint32_t> next(m_start.begin(), m_start.end() - 1);
    for (const std::pair<uint32_t, uint32_t>& entry : filed)
        m_base[next[entry.first]++] = entry.second;
    m_baseEnd = m_filed = candidates.size();
}

// Filing and querying clamp alike, and clamping keeps the order along each axis. A corner outside
// the grid is therefore still found by a query box that contains it.
inline void CandidateGrid::CellRange(const Math::PointD& p, int64_t (&at)[3]) const
{
    const double d[3] = {p.x - m_origin.x, p.y - m_origin.y, p.z - m_origin.z};
    for (int a = 0; a < 3; ++a) {
        const double cell = Floor(d[a] / m_cell);
        // Beyond the box (and not a number) goes to a border cell.
        if (!(cell >= 0.0))
            at[a] = 0;
        else if (!(cell < static_cast<double>(m_size[a])))
            at[a] = m_size[a] - 1;
        else
            at[a] = static_cast<int64_t>(cell);
    }
}

inline size_t CandidateGrid::CellOf(const Math::PointD& p) const
{
    int64_t at[3];
    CellRange(p, at);
    // x runs fastest, then y, then z: with sizes 4, 3, 2 the cell (1, 2, 1) is number 21. Query
    // computes the same index itself.
    return static_cast<size_t>((at[2] * m_size[1] + at[1]) * m_size[0] + at[0]);
}

// Files the candidates appended since the last call; until then queries do not return them. The
// sorted base cannot grow, so they go into a log in which each entry links to the previous one of
// its cell. Box and cell size stay as they were built.
void CandidateGrid::CatchUp(const ContourFaces& faces, const ContourVertices& vertices,
                            const std::vector<int32_t>& candidates)
{
    for (; m_filed < candidates.size(); ++m_filed) {
        const ContourFace& f = faces[static_cast<size_t>(candidates[m_filed])];
        size_t cells[3];
        for (int k = 0; k < 3; ++k) {
            cells[k] = CellOf(vertices[f.Corner(k)].position);
            if ((k > 0 && cells[k] == cells[0]) || (k > 1 && cells[k] == cells[1]))
                continue;
            m_log.push_back({static_cast<uint32_t>(cells[k]), static_cast<uint32_t>(m_filed), m_last[cells[k]]});
            m_last[cells[k]] = static_cast<int32_t>(m_log.size() - 1);
        }
    }
}

// Forgets the candidates from position size on. Log entries are taken off newest first, each
// handing its cell back to the entry before it.
void CandidateGrid::Truncate(size_t size)
{
    while (!m_log.empty() && m_log.back().position >= size) {
        m_last[m_log.back().cell] = m_log.back().previous;
        m_log.pop_back();
    }
    // The base keeps its slots and is only cut off by this bound. After a cut from 100 to 80, the
    // old entries 80 to 99 are ignored and new candidates with those positions come from the log.
    m_baseEnd = std::min(m_baseEnd, size);
    m_filed = std::min(m_filed, size);
}

void CandidateGrid::Mark(size_t cell, size_t from, size_t& lowest, size_t& highest) const
{
    const uint32_t* const end = m_base.data() + m_start[cell + 1];
    for (const uint32_t* at = m_base.data() + m_start[cell]; at != end && from < m_baseEnd; ++at) {
        const uint32_t position = *at;
        // The slots ascend, so nothing valid follows.
        if (position >= m_baseEnd)
            break;
        if (position < from)
            continue;
        // One bit per position, so a face met through several cells is returned once; position 130
        // is bit 2 of word 2.
        m_seen[position / 64] |= uint64_t{1} << (position % 64);
        lowest = std::min(lowest, static_cast<size_t>(position));
        highest = std::max(highest, static_cast<size_t>(position));
    }
    // Later entries link back to lower positions.
    for (int32_t e = m_last[cell]; e >= 0; e = m_log[static_cast<size_t>(e)].previous) {
        const uint32_t position = m_log[static_cast<size_t>(e)].position;
        if (position < from)
            break;
        m_seen[position / 64] |= uint64_t{1} << (position % 64);
        lowest = std::min(lowest, static_cast<size_t>(position));
        highest = std::max(highest, static_cast<size_t>(position));
    }
}

// Reading the bits from low to high gives ascending positions without a sort. An untouched lowest
// means that nothing was met.
void CandidateGrid::ReadOut(size_t lowest, size_t highest, std::vector<uint32_t>& out) const
{
    if (lowest == SIZE_MAX)
        return;
    for (size_t w = lowest / 64; w <= highest / 64; ++w) {
        uint64_t bits = m_seen[w];
        // Cleared for the next query, which relies on finding no bits set. This scratch is shared
        // by the const queries, so two of them must not run on one grid at once.
        m_seen[w] = 0;
        while (bits != 0) {
            out.push_back(static_cast<uint32_t>(w * 64 + static_cast<size_t>(__builtin_ctzll(bits))));
            // Drops the lowest set bit, the one just read out.
            bits &= bits - 1;
        }
    }
}

// A coarse choice: it returns the positions, not below from, with a corner in any cell the box
// touches, so some lie outside the box itself.
void CandidateGrid::Query(const Math::PointD& low, const Math::PointD& high, std::vector<uint32_t>& out,
                          size_t from) const
{
    out.clear();
    int64_t a[3], b[3];
    CellRange(low, a);
    CellRange(high, b);
    // The positions met are set in a bit per filed position, then read out
    // ascending (and cleared) between the lowest and highest met.
    if (m_seen.size() * 64 < m_filed)
        m_seen.resize((m_filed + 63) / 64, 0);
    size_t lowest = SIZE_MAX, highest = 0;
    for (int64_t z = a[2]; z <= b[2]; ++z) {
        for (int64_t y = a[1]; y <= b[1]; ++y) {
            for (int64_t x = a[0]; x <= b[0]; ++x)
                Mark(static_cast<size_t>((z * m_size[1] + y) * m_size[0] + x), from, lowest, highest);
        }
    }
    ReadOut(lowest, highest, out);
}

// Unlike Query it visits only the cells that hold a point, not the block of cells around them all.
void CandidateGrid::QueryCellsOf(const std::vector<Math::PointD>& points, std::vector<uint32_t>& out) const
{
    out.clear();
    std::vector<size_t>& cells = m_cellScratch;
    cells.clear();
    for (const Math::PointD& p : points)
        cells.push_back(CellOf(p));
    std::sort(cells.begin(), cells.end());
    // Points sharing a cell would otherwise have it marked repeatedly; unique needs the sort
    // before it.
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    if (m_seen.size() * 64 < m_filed)
        m_seen.resize((m_filed + 63) / 64, 0);
    size_t lowest = SIZE_MAX, highest = 0;
    for (const size_t cell : cells)
        Mark(cell, 0, lowest, highest);
    ReadOut(lowest, highest, out);
}

} // namespace Contours
} // namespace Vreo
