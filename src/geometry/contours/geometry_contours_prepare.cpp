// Preparing a tooth contour for the jaw clipping: its neighbours in the
// arch, its winding about the tooth axis, the working face under each point
// and the faces the cut may touch.
#include "geometry/contours/toothcontour.h"

#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandtoothcontourpoint.h"
#include "history/historyset.h"
#include "math/planed.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vreo {
namespace Contours {

namespace {

using History::Contours::HistoryCommandToothContourPoint;

constexpr double kPointFaceReach = 3.0; // a point's face has a corner this near
constexpr double kNearContours = 5.0;

// The faces with a corner in each cell of a 1 mm grid over the vertices;
// only the cells within reach of the given points are filled.
class CornerGrid
{
public:
    static constexpr double kCell = 1.0;
    static constexpr int64_t kSpan = 3; // cells each way that can hold a corner within reach

    // The cells within reach of the points filled, their lists empty.
    explicit CornerGrid(const std::vector<Math::PointD>& points)
    {
        // The filled cells lie in a box of cells: a corner outside it needs
        // no look-up.
        int64_t* low = m_boxLow;
        int64_t* high = m_boxHigh;
        for (const Math::PointD& p : points) {
            const Index centre = Cell(p);
            const int64_t at[3] = {centre.x, centre.y, centre.z};
            for (int a = 0; a < 3; ++a) {
                const bool first = &p == &points.front();
                low[a] = first ? at[a] - kSpan : std::min(low[a], at[a] - kSpan);
                high[a] = first ? at[a] + kSpan : std::max(high[a], at[a] + kSpan);
            }
        }
        // A box of usual size is indexed directly, a larger one by a map.
        m_dense = !points.empty();
        int64_t volume = 1;
        for (int a = 0; a < 3; ++a) {
            m_low[a] = low[a];
            m_size[a] = high[a] - low[a] + 1;
            if (m_size[a] <= 0 || m_size[a] > kDenseSide)
                m_dense = false;
            else
                volume *= m_size[a];
        }
        if (m_dense && volume > kDenseCells)
            m_dense = false;
        if (m_dense)
            m_slot.assign(static_cast<size_t>(volume), -1);
        for (const Math::PointD& p : points) {
            const Index centre = Cell(p);
            for (int64_t dx = -kSpan; dx <= kSpan; ++dx) {
                for (int64_t dy = -kSpan; dy <= kSpan; ++dy) {
                    for (int64_t dz = -kSpan; dz <= kSpan; ++dz)
                        Fill({centre.x + dx, centre.y + dy, centre.z + dz});
                }
            }
        }
    }
    // Each face listed in the cells of its corners.
    CornerGrid(const ContourFaces& faces, const ContourVertices& vertices, const std::vector<Math::PointD>& points)
        : CornerGrid(points)
    {
        std::vector<int32_t> cellOf(vertices.size(), -1);
        for (size_t v = 0; v < vertices.size(); ++v)
            cellOf[v] = SlotOf(vertices[v].position);
        for (size_t j = 0; j < faces.size(); ++j)
            TakeFace(faces[j], static_cast<int32_t>(j), cellOf);
        Seal();
    }
    // The list of the filled cell holding p, or -1. The box of cells is
    // tested on the coordinates first: the floor of q lies in [low, high]
    // when low <= q < high + 1.
    int32_t SlotOf(const Math::PointD& p) const
    {
        const double q[3] = {p.x / kCell, p.y / kCell, p.z / kCell};
        for (int a = 0; a < 3; ++a) {
            if (!(q[a] >= static_cast<double>(m_boxLow[a]) && q[a] < static_cast<double>(m_boxHigh[a] + 1)))
                return -1;
        }
        return Slot(Cell(p));
    }
    // The face listed in the cells of its corners, given each vertex's list.
    void TakeFace(const ContourFace& f, int32_t index, const std::vector<int32_t>& cellOf)
    {
        for (int c = 0; c < 3; ++c) {
            const uint32_t v = f.Corner(c);
            if (v < cellOf.size() && cellOf[v] >= 0)
                Add(cellOf[v], index);
        }
    }
    void Add(int32_t slot, int32_t face) { m_taken.emplace_back(slot, face); }
    // The faces taken, cell by cell in the order they came; before any
    // look-up.
    void Seal()
    {
        m_start.assign(static_cast<size_t>(m_slotCount) + 1, 0);
        for (const auto& entry : m_taken)
            ++m_start[static_cast<size_t>(entry.first) + 1];
        for (size_t c = 0; c < static_cast<size_t>(m_slotCount); ++c)
            m_start[c + 1] += m_start[c];
        m_faces.resize(m_taken.size());
        std::vector<uint32_t> next(m_start.begin(), m_start.end() - 1);
        for (const auto& entry : m_taken)
            m_faces[next[static_cast<size_t>(entry.first)]++] = entry.second;
        m_taken.clear();
        m_taken.shrink_to_fit();
    }
    // Every cell about p that can hold a point nearer to p than limit()
    // (read before each cell), near ones first but not strictly by distance:
    // visit gets the faces listed in each (a face may come several times).
    template <typename Limit, typename Visit> void ForCellsNear(const Math::PointD& p, Limit limit, Visit visit) const
    {
        const Index centre = Cell(p);
        const double at[3] = {p.x, p.y, p.z};
        const int64_t index[3] = {centre.x, centre.y, centre.z};
        for (const Offset& offset : Offsets()) {
            const double reach = limit();
            const double reachSquare = reach * reach;
            // The offsets come by their least square gap: none further on
            // can be nearer.
            if (!(offset.least < reachSquare))
                break;
            double square = 0.0;
            for (int a = 0; a < 3; ++a) {
                const double from = static_cast<double>(index[a] + offset.d[a]) * kCell;
                const double gap = at[a] < from ? from - at[a] : (at[a] > from + kCell ? at[a] - from - kCell : 0.0);
                square += gap * gap;
            }
            if (!(square < reachSquare))
                continue;
            const int32_t slot = Slot({centre.x + offset.d[0], centre.y + offset.d[1], centre.z + offset.d[2]});
            if (slot < 0)
                continue;
            for (uint32_t i = m_start[static_cast<size_t>(slot)]; i < m_start[static_cast<size_t>(slot) + 1]; ++i)
                visit(m_faces[i]);
        }
    }

private:
    struct Index
    {
        int64_t x, y, z;
    };
    // A cell kSpan or less away in each direction, with the least square
    // distance from a point of the centre cell to it.
    struct Offset
    {
        int64_t d[3];
        double least;
    };
    // Ordered by the least square distance, then by the square length of
    // the offset.
    static const std::vector<Offset>& Offsets()
    {
        static const std::vector<Offset> offsets = [] {
            std::vector<std::pair<int64_t, Offset>> all;
            for (int64_t dx = -kSpan; dx <= kSpan; ++dx) {
                for (int64_t dy = -kSpan; dy <= kSpan; ++dy) {
                    for (int64_t dz = -kSpan; dz <= kSpan; ++dz) {
                        const int64_t d[3] = {dx, dy, dz};
                        int64_t least = 0, square = 0;
                        for (int a = 0; a < 3; ++a) {
                            const int64_t gap = std::max<int64_t>(std::abs(d[a]) - 1, 0);
                            least += gap * gap;
                            square += d[a] * d[a];
                        }
                        all.push_back({least * 1000 + square, {{dx, dy, dz}, static_cast<double>(least) * kCell * kCell}});
                    }
                }
            }
            std::stable_sort(all.begin(), all.end(),
                             [](const auto& x, const auto& y) { return x.first < y.first; });
            std::vector<Offset> sorted;
            for (const auto& entry : all)
                sorted.push_back(entry.second);
            return sorted;
        }();
        return offsets;
    }
    // std::floor, without its library call for the usual magnitudes.
    static int64_t Floor(double x)
    {
        if (!(std::fabs(x) < 4.0e15))
            return static_cast<int64_t>(std::floor(x));
        const auto t = static_cast<int64_t>(x);
        return static_cast<double>(t) > x ? t - 1 : t;
    }
    static Index Cell(const Math::PointD& p)
    {
        return {Floor(p.x / kCell), Floor(p.y / kCell), Floor(p.z / kCell)};
    }
    static uint64_t Key(const Index& i)
    {
        const auto part = [](int64_t v) { return static_cast<uint64_t>(v + (1 << 20)) & 0x1fffff; };
        return part(i.x) | part(i.y) << 21 | part(i.z) << 42;
    }
    // Within kDenseSide cells each way the keys of the cells differ.
    static constexpr int64_t kDenseSide = int64_t(1) << 20;
    static constexpr int64_t kDenseCells = int64_t(1) << 22;
    // The list of a filled cell, or -1.
    int32_t Slot(const Index& i) const
    {
        if (!m_dense) {
            const auto found = m_cells.find(Key(i));
            return found != m_cells.end() ? found->second : -1;
        }
        const int64_t at[3] = {i.x - m_low[0], i.y - m_low[1], i.z - m_low[2]};
        for (int a = 0; a < 3; ++a) {
            if (at[a] < 0 || at[a] >= m_size[a])
                return -1;
        }
        return m_slot[static_cast<size_t>((at[0] * m_size[1] + at[1]) * m_size[2] + at[2])];
    }
    void Fill(const Index& i)
    {
        const int32_t next = m_slotCount;
        if (m_dense) {
            const int64_t at[3] = {i.x - m_low[0], i.y - m_low[1], i.z - m_low[2]};
            int32_t& slot = m_slot[static_cast<size_t>((at[0] * m_size[1] + at[1]) * m_size[2] + at[2])];
            if (slot >= 0)
                return;
            slot = next;
        } else if (!m_cells.emplace(Key(i), next).second) {
            return;
        }
        ++m_slotCount;
    }
    bool m_dense = false;
    int64_t m_boxLow[3] = {0, 0, 0};
    int64_t m_boxHigh[3] = {-1, -1, -1};
    int64_t m_low[3] = {0, 0, 0};
    int64_t m_size[3] = {0, 0, 0};
    std::vector<int32_t> m_slot;
    std::unordered_map<uint64_t, int32_t> m_cells;
    int32_t m_slotCount = 0;
    std::vector<std::pair<int32_t, int32_t>> m_taken;
    std::vector<uint32_t> m_start;
    std::vector<int32_t> m_faces;
};

// The point lies in the prism of the face along its stored normal.
bool OverFace(const ContourFace& f, const ContourVertices& vertices, const Math::PointD& p)
{
    const Math::PointD n(f.normal);
    const Math::PointD& c0 = vertices[f.corner0].position;
    const Math::PointD& c1 = vertices[f.corner1].position;
    const Math::PointD& c2 = vertices[f.corner2].position;
    Math::PlaneD side;
    side.SetFromPoints(c0, c1, c1 + n);
    if (!side.IsOnPositiveSide(p, kContourSideTolerance))
        return false;
    side.SetFromPoints(c1, c2, c2 + n);
    if (!side.IsOnPositiveSide(p, kContourSideTolerance))
        return false;
    side.SetFromPoints(c2, c0, c0 + n);
    return side.IsOnPositiveSide(p, kContourSideTolerance);
}

// Axis point 1 - axis point 0, reversed by the axis order flag.
Math::PointD AxisDirection(const Brackets::Bracket& bracket)
{
    const Brackets::BracketSettings& s = bracket.settings;
    const Math::PointD d = Math::PointD(s.axisPoints[1].point) - Math::PointD(s.axisPoints[0].point);
    return s.axisReversed ? -d : d;
}

// Each point given the face the grid finds under it; points over no face
// go, and so does one point of each segment too short to cut (drop(i)
// removes point i).
template <typename Drop>
void TakePointFaces(ToothContour::PointList& points, const CornerGrid& grid, const ContourFaces& faces,
                    const ContourVertices& vertices, Drop drop)
{
    for (size_t i = 0; i < points.size();) {
        const Math::PointD p(points[i].point);
        // Of the faces whose prism holds the point, the one with the nearest
        // corner (within 3); the earlier face of equal ones. That is the
        // least of the faces met, whatever their order: the cells that can
        // hold a corner as near as the best are read (a small margin for
        // the rounding of the distances), the face's corner cell among them.
        double best = 1000.0;
        int32_t found = -1;
        const auto limit = [&best]() { return std::min(best, kPointFaceReach) + 1e-7; };
        grid.ForCellsNear(p, limit, [&](int32_t index) {
            const ContourFace& f = faces[static_cast<size_t>(index)];
            double nearest = 1000.0;
            for (int c = 0; c < 3; ++c) {
                const double d = (p - vertices[f.Corner(c)].position).Length();
                if (d < nearest && d < kPointFaceReach)
                    nearest = d;
            }
            if (!(nearest < best || (nearest == best && index < found)))
                return;
            if (index == found || !OverFace(f, vertices, p))
                return;
            best = nearest;
            found = index;
        });
        if (found >= 0) {
            points[i].faceIndex = found;
            ++i;
            continue;
        }
        drop(i);
    }
    // A segment too short to cut is merged with a neighbour: of its two
    // points the one goes whose loss leaves the straighter joint between the
    // segments before and after it (the end on a tie). A ring keeps three.
    const auto straightness = [](const Math::PointD& a, const Math::PointD& b, const Math::PointD& c) {
        Math::PointD u = b - a, v = c - b;
        u.Normalize();
        v.Normalize();
        return u.Dot(v);
    };
    for (size_t k = 0; points.size() > 3 && k < points.size();) {
        const size_t n = points.size();
        const auto at = [&points, n](size_t i) { return Math::PointD(points[i % n].point); };
        const Math::PointD before = at(k + n - 1), start = at(k), end = at(k + 1), after = at(k + 2);
        if ((end - start).Length() >= kShortestCutSegment) {
            ++k;
            continue;
        }
        const bool dropEnd = straightness(before, start, after) >= straightness(before, end, after);
        const size_t gone = dropEnd ? (k + 1) % n : k;
        drop(gone);
        // The segment before the dropped point now runs on to its successor.
        k = gone > 0 ? std::min(gone - 1, k) : 0;
    }
}

// The faces whose corners all lie within the radius of the centre, found
// in one pass over the vertices and one over the faces. Every vertex's
// state becomes 0, or 1 inside the radius on a face without marker.
class RegionGather
{
public:
    RegionGather(const Math::PointD& centre, double radius, size_t vertexCount)
        : m_centre(centre), m_radius(radius), m_bound(radius * 1.001 * (radius * 1.001)), m_inside(vertexCount, 0)
    {
    }
    // Measured once (its square first: far beyond the radius needs no
    // root).
    void TakeVertex(size_t k, ContourClipRecord& v)
    {
        if (v.state != 0)
            v.state = 0;
        const Math::PointD d = v.position - m_centre;
        const double square = d.x * d.x + d.y * d.y + d.z * d.z;
        if (!(square >= m_bound))
            m_inside[k] = d.Length() < m_radius ? 1 : 0;
    }
    // A face without marker is taken when its corners are all inside (it
    // holds them itself); a marked one only when other faces hold its
    // corners, so it is decided once all are seen, in its place in the list.
    void TakeFace(size_t j, const ContourFace& f, ContourVertices& vertices, std::vector<int32_t>& list)
    {
        const uint8_t in[3] = {m_inside[f.corner0], m_inside[f.corner1], m_inside[f.corner2]};
        if ((in[0] | in[1] | in[2]) == 0)
            return;
        if (f.marker) {
            if (in[0] != 0 && in[1] != 0 && in[2] != 0)
                m_marked.push_back(static_cast<int32_t>(j));
            return;
        }
        for (int c = 0; c < 3; ++c) {
            if (in[c] != 0)
                vertices[f.Corner(c)].state = 1;
        }
        if (in[0] != 0 && in[1] != 0 && in[2] != 0)
            list.push_back(static_cast<int32_t>(j));
    }
    bool Inside(size_t k) const { return m_inside[k] != 0; }
    // The marked faces whose corners other listed faces hold (state 1),
    // merged into the ascending list.
    void Finish(const ContourFaces& faces, const ContourVertices& vertices, std::vector<int32_t>& list) const
    {
        if (m_marked.empty())
            return;
        std::vector<int32_t> taken;
        for (const int32_t j : m_marked) {
            const ContourFace& f = faces[static_cast<size_t>(j)];
            if (vertices[f.corner0].state == 1 && vertices[f.corner1].state == 1 && vertices[f.corner2].state == 1)
                taken.push_back(j);
        }
        std::vector<int32_t> merged(list.size() + taken.size());
        std::merge(list.begin(), list.end(), taken.begin(), taken.end(), merged.begin());
        list = std::move(merged);
    }

private:
    Math::PointD m_centre;
    double m_radius;
    double m_bound;
    std::vector<uint8_t> m_inside;
    std::vector<int32_t> m_marked;
};

// About the bracket's reference points, twice their reach, when it has them.
bool BracketRegion(const Brackets::Bracket* bracket, Math::PointD& centre, double& radius)
{
    if (bracket == nullptr || !bracket->HasAllReferencePoints())
        return false;
    Math::Point sum;
    for (int i = 0; i < 4; ++i)
        sum += bracket->GetReferencePoint(i);
    centre = Math::PointD(sum * 0.25f);
    radius = 0.0;
    for (int i = 0; i < 4; ++i)
        radius = std::max(radius, (Math::PointD(bracket->GetReferencePoint(i)) - centre).Length());
    radius *= 2.0;
    return true;
}

} // namespace

bool ToothContour::AreContoursNear(int32_t a, int32_t b) const
{
    if (owner == nullptr)
        return false;
    const ToothContour* first = owner->GetContourOfTooth(a);
    const ToothContour* second = owner->GetContourOfTooth(b);
    if (first == nullptr || second == nullptr || second->points.empty())
        return false;
    for (size_t i = 0; i < first->points.size(); i += 3) {
        const Math::PointD p(first->points[i].point);
        for (size_t j = 0; j < second->points.size(); j += 3) {
            if ((p - Math::PointD(second->points[j].point)).Length() < kNearContours)
                return true;
        }
    }
    return false;
}

void ToothContour::SetupNeighbours(int32_t tooth)
{
    if (owner == nullptr || tooth < 0 || tooth > 31)
        return;
    const auto exists = [this](int32_t k) { return owner->GetContourOfTooth(k) != nullptr; };
    const auto present = [this](int32_t k) {
        const ToothContour* c = owner->GetContourOfTooth(k);
        return c != nullptr && !c->points.empty();
    };
    // k when present; the tooth beyond it when the bridge is allowed and
    // near; -1 otherwise; the field unchanged when k has no contour.
    const auto rule = [&](int32_t& field, int32_t k, int32_t beyond, bool bridge) {
        if (!exists(k))
            return;
        if (present(k))
            field = k;
        else if (bridge && AreContoursNear(tooth, beyond))
            field = beyond;
        else
            field = -1;
    };
    const int32_t a = tooth;
    if (a == 0) {
        rule(leftNeighbour, 1, 2, true);
        rule(rightNeighbour, 8, -1, false);
    } else if (a <= 6) {
        rule(leftNeighbour, a + 1, a + 2, a != 6);
        rule(rightNeighbour, a - 1, a - 2, a != 1);
    } else if (a == 7) {
        leftNeighbour = -1;
        rightNeighbour = present(6) ? 6 : (AreContoursNear(7, 5) ? 5 : -1);
    } else if (a == 8) {
        rule(leftNeighbour, 0, -1, false);
        rule(rightNeighbour, 9, 10, true);
    } else if (a <= 14) {
        rule(leftNeighbour, a - 1, a - 2, a != 9);
        rule(rightNeighbour, a + 1, a + 2, a != 14);
    } else if (a == 15) {
        leftNeighbour = exists(14) ? 14 : (AreContoursNear(15, 13) ? 13 : -1);
        rightNeighbour = -1;
    } else if (a == 16) {
        rule(leftNeighbour, 24, -1, false);
        rule(rightNeighbour, 17, 18, true);
    } else if (a <= 22) {
        rule(leftNeighbour, a - 1, a - 2, a != 17);
        rule(rightNeighbour, a + 1, a + 2, a != 22);
    } else if (a == 23) {
        rule(leftNeighbour, 22, 21, true);
        rightNeighbour = -1;
    } else if (a == 24) {
        rule(leftNeighbour, 25, 26, true);
        rule(rightNeighbour, 16, -1, false);
    } else if (a <= 30) {
        rule(leftNeighbour, a + 1, a + 2, a != 30);
        rule(rightNeighbour, a - 1, a - 2, a != 25);
    } else {
        leftNeighbour = -1;
        rule(rightNeighbour, 30, 29, true);
    }
}

void ToothContour::OrientContour(int32_t tooth, History::HistorySet* set)
{
    if (points.empty() || owner == nullptr)
        return;
    const size_t n = points.size();
    const auto edge = [this, n](size_t i) {
        return Math::PointD(points[i % n].point) - Math::PointD(points[(i + 1) % n].point);
    };
    Math::PointD winding;
    for (size_t i = 0; i < n; ++i)
        winding += edge(i).Cross(edge(i + 1));
    const Brackets::Bracket* bracket = owner->GetToothBracket(tooth);
    if (bracket == nullptr)
        return;
    Math::PointD axis = AxisDirection(*bracket);
    axis.Normalize();
    if (!(winding.Dot(axis) > 0.0) || n < 2)
        return;
    std::vector<bool> swapped(n, false);
    for (size_t i = 1; i < n; ++i) {
        const size_t j = n - i;
        if (swapped[i])
            continue;
        if (set != nullptr) {
            set->Add(new HistoryCommandToothContourPoint(set, HistoryCommandToothContourPoint::kPoint, owner,
                                                         toothIndex, static_cast<int32_t>(i), points[i]));
            set->Add(new HistoryCommandToothContourPoint(set, HistoryCommandToothContourPoint::kPoint, owner,
                                                         toothIndex, static_cast<int32_t>(j), points[j]));
        }
        std::swap(points[i], points[j]);
        swapped[i] = swapped[j] = true;
    }
}

void ToothContour::UpdatePointFaces(const ContourFaces& faces, const ContourVertices& vertices,
                                    History::HistorySet* set)
{
    if (points.empty())
        return;
    std::vector<Math::PointD> at;
    for (const auto& point : points)
        at.emplace_back(point.point);
    const CornerGrid grid(faces, vertices, at);
    TakePointFaces(points, grid, faces, vertices, [this, set](size_t i) { DropPoint(i, set); });
}

bool ToothContour::OnCutCrown(const ContourFaces& faces, size_t i) const
{
    const int32_t face = points[i].faceIndex;
    return face >= 0 && static_cast<size_t>(face) < faces.size() && faces[static_cast<size_t>(face)].label != 0;
}

bool ToothContour::OnCutCrowns(const ContourFaces& faces) const
{
    for (size_t i = 0; i < points.size(); ++i) {
        if (OnCutCrown(faces, i))
            return true;
    }
    return false;
}

bool ToothContour::LeaveCutCrowns(const ContourFaces& faces, History::HistorySet* set)
{
    bool changed = false;
    for (size_t i = 0; i < points.size() && points.size() > 3;) {
        if (!OnCutCrown(faces, i)) {
            ++i;
            continue;
        }
        DropPoint(i, set);
        changed = true;
    }
    return changed;
}

void ToothContour::UpdatePointFacesAndGatherRegion(const ContourFaces& faces, ContourVertices& vertices,
                                                   History::HistorySet* set, std::vector<int32_t>& list,
                                                   const Brackets::Bracket* bracket)
{
    Math::PointD centre;
    double radius = 0.0;
    // Without the bracket's region the gathering waits for the points.
    if (points.empty() || owner == nullptr || !BracketRegion(bracket, centre, radius)) {
        UpdatePointFaces(faces, vertices, set);
        GatherRegionFaces(faces, vertices, list, bracket);
        return;
    }
    std::vector<Math::PointD> at;
    for (const auto& point : points)
        at.emplace_back(point.point);
    CornerGrid grid(at);
    RegionGather region(centre, radius, vertices.size());
    list.clear();
    // Per vertex its cell's list + 1 (0 for none) with the inside bit: most
    // faces have neither and are passed over at once.
    constexpr uint32_t kInside = 0x80000000u;
    std::vector<uint32_t> tag(vertices.size(), 0);
    for (size_t k = 0; k < vertices.size(); ++k) {
        region.TakeVertex(k, vertices[k]);
        const int32_t slot = grid.SlotOf(vertices[k].position);
        tag[k] = static_cast<uint32_t>(slot + 1) | (region.Inside(k) ? kInside : 0u);
    }
    for (size_t j = 0; j < faces.size(); ++j) {
        const ContourFace& f = faces[j];
        uint32_t at3[3];
        for (int c = 0; c < 3; ++c) {
            const uint32_t v = f.Corner(c);
            at3[c] = v < tag.size() ? tag[v] : 0u;
        }
        const uint32_t any = at3[0] | at3[1] | at3[2];
        if (any == 0)
            continue;
        if ((any & ~kInside) != 0) {
            for (int c = 0; c < 3; ++c) {
                if ((at3[c] & ~kInside) != 0)
                    grid.Add(static_cast<int32_t>((at3[c] & ~kInside) - 1), static_cast<int32_t>(j));
            }
        }
        if ((any & kInside) != 0)
            region.TakeFace(j, f, vertices, list);
    }
    region.Finish(faces, vertices, list);
    grid.Seal();
    TakePointFaces(points, grid, faces, vertices, [this, set](size_t i) { DropPoint(i, set); });
}

void ToothContour::DropPoint(size_t i, History::HistorySet* set)
{
    if (set != nullptr) {
        set->Add(new HistoryCommandToothContourPoint(set, HistoryCommandToothContourPoint::kRemoved, owner, toothIndex,
                                                     static_cast<int32_t>(i), points[i]));
    }
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
}

void ToothContour::RegionSphere(const Brackets::Bracket* bracket, Math::PointD& centre, double& radius) const
{
    if (BracketRegion(bracket, centre, radius))
        return;
    centre = GetCentroid(points);
    radius = 0.0;
    for (const Math::GeometryObjectPoint& p : points)
        radius = std::max(radius, (Math::PointD(p.point) - centre).Length());
    radius *= 3.0;
}

void ToothContour::GatherRegionFaces(const ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& list,
                                     const Brackets::Bracket* bracket) const
{
    if (owner == nullptr)
        return;
    list.clear();
    Math::PointD centre;
    double radius = 0.0;
    RegionSphere(bracket, centre, radius);
    RegionGather region(centre, radius, vertices.size());
    for (size_t k = 0; k < vertices.size(); ++k)
        region.TakeVertex(k, vertices[k]);
    for (size_t j = 0; j < faces.size(); ++j)
        region.TakeFace(j, faces[j], vertices, list);
    region.Finish(faces, vertices, list);
}

} // namespace Contours
} // namespace Vreo
