// Occlusion distances and collisions between two meshes placed in the world.
#include "meshkernels/occlusion.h"

#include "math/box.h"
#include "math/boxseparation.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "meshkernels/meshcollision.h"
#include "meshkernels/occlusiontrial.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <numeric>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

constexpr float kFacing = 0.7f;
constexpr float kTrialFacing = 0.3f;

// The reach of the pairs and the normal cone of a facing vertex.
struct PairRule
{
    float reach;
    float facing;
};
constexpr PairRule kOcclusionRule{kOcclusionReach, kFacing};
constexpr PairRule kTrialRule{kTrialReach, kTrialFacing};

Math::Point WorldOf(const MeshVertex& v)
{
    return Math::Point(v.color.r, v.color.g, v.color.b);
}

// A vertex's world position: from its colour, or from the trial's list of a moved mesh.
Math::Point WorldOf(const ColoredMesh& mesh, int i)
{
    return WorldOf(mesh.vertices[i]);
}

Math::Point WorldOf(const TrialMesh& mesh, int i)
{
    if (mesh.list == nullptr)
        return WorldOf(mesh.vertices[i]);
    const VertexDistance& d = mesh.list[i];
    return Math::Point(d.x, d.y, d.z);
}

void Normalise(Math::Point& p)
{
    const float l = p.Length();
    if (l > 0.0f)
        p = p / l;
}

float Dot(const Math::Point& a, const Math::Point& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Whether the cells may hold a pair: a's box grown by the reach.
template <typename Mesh>
bool MayReach(const Mesh& a, const Math::Box& cellA, const Mesh& b, const Math::Box& cellB, float reach)
{
    Math::Box grown(cellA.min, cellA.max, 0);
    grown.Inflate(reach);
    return grown.Intersects(a.matrix, cellB, b.matrix);
}

// A sure yes of MayReach for many cells against one placed box, without the
// separation test: when a point lies well inside both a cell's placed box
// and the other placed box, no face plane of either box can have all the
// other's corners beyond it, so MayReach says yes. The point tried is the
// one of the cell nearest the other box's centre (in the cell's own frame).
// Cells it is not sure of go to MayReach.
class ReachProbe
{
public:
    // other (grown by otherGrowth) placed by otherMatrix; the cells placed by
    // cellMatrix and grown by cellGrowth.
    ReachProbe(const Math::Box& other, const Math::Matrix& otherMatrix, float otherGrowth,
               const Math::Matrix& cellMatrix, float cellGrowth)
        : m_cellMatrix(cellMatrix), m_cellGrowth(cellGrowth)
    {
        Math::Box grown(other.min, other.max, 0);
        grown.Inflate(otherGrowth);
        Math::Point corners[8];
        grown.GetCorners(corners);
        double magnitude = 0.0;
        double centre[3] = {0.0, 0.0, 0.0};
        for (Math::Point& corner : corners) {
            corner = corner.Transform(otherMatrix);
            magnitude = std::max({magnitude, std::fabs(double(corner.x)), std::fabs(double(corner.y)),
                                  std::fabs(double(corner.z))});
            centre[0] += corner.x / 8.0;
            centre[1] += corner.y / 8.0;
            centre[2] += corner.z / 8.0;
        }
        Math::Detail::BoxFacePlanes(corners, m_planes);
        m_usable = magnitude < 1.0e6 && Affine(otherMatrix) && Affine(cellMatrix);
        for (int i = 0; i < 6 && m_usable; ++i) {
            m_length[i] = std::sqrt(m_planes[i].a * m_planes[i].a + m_planes[i].b * m_planes[i].b +
                                    m_planes[i].c * m_planes[i].c);
            m_usable = m_length[i] > 0.0 && std::isfinite(m_length[i]);
        }
        // Far above the rounding of the corners (single precision), the planes
        // and the points; the boxes' planes tilt by their corners' rounding
        // over their own extent, so at a point inside both boxes they move by
        // a few roundings.
        m_margin = 1.0e-5 + 1.0e-6 * magnitude;
        // The cell matrix shrinks no direction below sigma (twice its
        // determinant over its squared norm bound the smallest singular value).
        const double* m = cellMatrix.m;
        const double det = m[0] * (m[5] * m[10] - m[6] * m[9]) - m[4] * (m[1] * m[10] - m[2] * m[9]) +
                           m[8] * (m[1] * m[6] - m[2] * m[5]);
        double norm = 0.0;
        for (int k : {0, 1, 2, 4, 5, 6, 8, 9, 10})
            norm += m[k] * m[k];
        const double sigma = norm > 0.0 ? 2.0 * std::fabs(det) / norm : 0.0;
        m_usable = m_usable && std::isfinite(sigma) && sigma > 1.0e-3;
        if (!m_usable)
            return;
        // A point this far inside a cell in its frame is 2 margins inside in the world.
        m_inset = 2.0 * m_margin / sigma;
        // The other box's centre in the cell's frame.
        const double t[3] = {centre[0] - m[12], centre[1] - m[13], centre[2] - m[14]};
        const double inverse[9] = {(m[5] * m[10] - m[6] * m[9]) / det, (m[8] * m[6] - m[4] * m[10]) / det,
                                   (m[4] * m[9] - m[8] * m[5]) / det,  (m[9] * m[2] - m[1] * m[10]) / det,
                                   (m[0] * m[10] - m[8] * m[2]) / det, (m[8] * m[1] - m[0] * m[9]) / det,
                                   (m[1] * m[6] - m[5] * m[2]) / det,  (m[4] * m[2] - m[0] * m[6]) / det,
                                   (m[0] * m[5] - m[4] * m[1]) / det};
        for (int k = 0; k < 3; ++k)
            m_target[k] = inverse[3 * k] * t[0] + inverse[3 * k + 1] * t[1] + inverse[3 * k + 2] * t[2];
    }

    bool Sure(const Math::Box& cell) const
    {
        if (!m_usable)
            return false;
        const double low[3] = {cell.min.x, cell.min.y, cell.min.z};
        const double high[3] = {cell.max.x, cell.max.y, cell.max.z};
        double local[3];
        for (int k = 0; k < 3; ++k) {
            const double from = low[k] - m_cellGrowth + m_inset;
            const double to = high[k] + m_cellGrowth - m_inset;
            if (!(from <= to))
                return false;
            local[k] = std::min(std::max(m_target[k], from), to);
        }
        const Math::Point point = Math::Point(static_cast<float>(local[0]), static_cast<float>(local[1]),
                                              static_cast<float>(local[2]))
                                      .Transform(m_cellMatrix);
        for (int pair = 0; pair < 3; ++pair) {
            const double first = m_planes[2 * pair].Evaluate(point) / m_length[2 * pair];
            const double second = m_planes[2 * pair + 1].Evaluate(point) / m_length[2 * pair + 1];
            // Between the two faces: on opposite sides of them, well off each.
            if (!(std::min(std::fabs(first), std::fabs(second)) > m_margin && (first > 0.0) != (second > 0.0)))
                return false;
        }
        return true;
    }

private:
    static bool Affine(const Math::Matrix& matrix)
    {
        return matrix.m[3] == 0.0 && matrix.m[7] == 0.0 && matrix.m[11] == 0.0 && matrix.m[15] == 1.0;
    }

    Math::Plane m_planes[6];
    double m_length[6] = {0, 0, 0, 0, 0, 0};
    const Math::Matrix& m_cellMatrix;
    double m_cellGrowth;
    double m_margin = 0.0;
    double m_inset = 0.0;
    double m_target[3] = {0.0, 0.0, 0.0};
    bool m_usable = false;
};

// The vertices of one side that may pair with the other side: those of the
// leaf cells holding faces that the descent reaches (a cell is entered when
// its box, placed as the pruning places it, may reach the other cell), with
// their world positions and normalised world normal directions.
struct Side
{
    std::vector<int> index;
    std::vector<Math::Point> position;
    std::vector<Math::Point> direction;
    std::vector<float> best;

    size_t Size() const { return index.size(); }
    void Add(int i, const Math::Point& p, const Math::Point& n)
    {
        index.push_back(i);
        position.push_back(p);
        direction.push_back(n);
    }
};

// Walks the tree of mesh from cell: a cell is entered when reaches(cell);
// visit(i, p, n) is called for the vertices of its leaves with faces, with
// their world position and normalised direction.
template <typename Mesh, typename Reaches, typename Direction, typename Visit>
void VisitLeaves(const Mesh& mesh, const Math::Box& cell, const Reaches& reaches, const Direction& direction,
                 Visit& visit)
{
    if (!reaches(cell))
        return;
    if (!cell.cells.empty()) {
        for (const Math::Box& child : cell.cells)
            VisitLeaves(mesh, child, reaches, direction, visit);
        return;
    }
    if (cell.faces.empty())
        return;
    for (int i : cell.vertices) {
        if (i < 0 || static_cast<uint32_t>(i) >= mesh.vertexCount)
            continue;
        const MeshVertex& v = mesh.vertices[i];
        const Math::Point p = WorldOf(mesh, i);
        Math::Point n = direction(v, p);
        Normalise(n);
        visit(i, p, n);
    }
}

// The vertices of the leaves the walk enters join the side with their direction.
template <typename Mesh, typename Reaches, typename Direction>
void CollectLeaves(const Mesh& mesh, const Math::Box& cell, const Reaches& reaches,
                   const Direction& direction, Side& side)
{
    auto add = [&](int i, const Math::Point& p, const Math::Point& n) { side.Add(i, p, n); };
    VisitLeaves(mesh, cell, reaches, direction, add);
}

// A's vertices take the placed normal (nA of the pair rule), B's the
// reversed one (s).
template <typename Mesh>
void CollectA(const Mesh& a, const Math::Box& cellA, const Mesh& b, const Math::Box& cellB, float reach, Side& side)
{
    CollectLeaves(
        a, cellA, [&](const Math::Box& cell) { return MayReach(a, cell, b, cellB, reach); },
        [&](const MeshVertex& v, const Math::Point& p) { return (v.position + v.normal).Transform(a.matrix) - p; },
        side);
}

template <typename Mesh>
void CollectB(const Mesh& a, const Math::Box& cellA, const Mesh& b, const Math::Box& cellB, float reach, Side& side)
{
    CollectLeaves(
        b, cellB, [&](const Math::Box& cell) { return MayReach(a, cellA, b, cell, reach); },
        [&](const MeshVertex& v, const Math::Point& p) { return p - (v.position + v.normal).Transform(b.matrix); },
        side);
}

// One vertex pair: q runs from A's vertex to B's. Within the reach it counts
// +length when neither direction faces along q (the rule's cone or less),
// -length when both do; the smaller distance is kept on each side. The SSE2
// path does the same in four lanes, so this is unused there.
[[maybe_unused]] inline void Pair(const Math::Point& pa, const Math::Point& na, float& bestA,
                                  const Math::Point& pb, const Math::Point& sb, float& bestB, const PairRule& rule)
{
    Math::Point q = pb - pa;
    const float squared = q.x * q.x + q.y * q.y + q.z * q.z;
    // A cheap bound first; the reach is then tested on the length itself.
    if (!(squared < rule.reach * rule.reach * 1.000001f))
        return;
    const float l = std::sqrt(squared);
    if (!(l < rule.reach))
        return;
    if (l > 0.0f)
        q = q / l;
    const bool facesA = Dot(na, q) > rule.facing;
    const bool facesB = Dot(sb, q) > rule.facing;
    if (facesA != facesB)
        return;
    const float distance = facesA ? -l : l;
    bestA = std::min(bestA, distance);
    bestB = std::min(bestB, distance);
}

// A uniform grid over the points of one side: cells half the reach wide (or
// wider when the points are sparse). A point's partners lie in the rows of
// cells around it that come within the reach, each row cut to the cells the
// reach spans along x. The side is reordered by cell (x fastest), so a row
// is one run.
class Grid
{
public:
    Grid(Side& side, float reach)
    {
        const size_t count = side.Size();
        double low[3] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::max()};
        double high[3] = {-low[0], -low[1], -low[2]};
        for (const Math::Point& p : side.position) {
            const double c[3] = {p.x, p.y, p.z};
            for (int k = 0; k < 3; ++k) {
                low[k] = std::min(low[k], c[k]);
                high[k] = std::max(high[k], c[k]);
            }
        }
        // Wider cells when the grid would be far larger than the points; one
        // spare cell a side keeps every point off the clamped last cell.
        const size_t limit = std::max<size_t>(4096, 4 * count);
        // Cells are culled against a reach a little longer than the pair
        // test's, so no pair within the reach is lost to rounding.
        m_reach = reach * 1.0001;
        m_size = reach * 0.5;
        for (;;) {
            size_t cells = 1;
            for (int k = 0; k < 3; ++k) {
                m_origin[k] = low[k];
                const double n = std::floor((high[k] - low[k]) / m_size) + 2.0;
                m_count[k] = static_cast<int>(std::min(n, 1.0e6));
                cells *= static_cast<size_t>(m_count[k]);
            }
            if (cells <= limit)
                break;
            m_size *= 2.0;
        }
        m_span = static_cast<int>(std::ceil(m_reach / m_size));
        m_inverse = 1.0 / m_size;
        const size_t cells = static_cast<size_t>(m_count[0]) * m_count[1] * m_count[2];
        std::vector<uint32_t> cellOf(count);
        m_start.assign(cells + 1, 0);
        for (size_t k = 0; k < count; ++k) {
            int c[3] = {0, 0, 0};
            Cell(side.position[k], c);
            cellOf[k] = static_cast<uint32_t>(Id(std::max(c[0], 0), std::max(c[1], 0), std::max(c[2], 0)));
            ++m_start[cellOf[k] + 1];
        }
        std::partial_sum(m_start.begin(), m_start.end(), m_start.begin());
        std::vector<uint32_t> slot(m_start.begin(), m_start.end() - 1);
        Side sorted;
        sorted.index.resize(count);
        sorted.position.resize(count);
        sorted.direction.resize(count);
        for (size_t k = 0; k < count; ++k) {
            const uint32_t to = slot[cellOf[k]]++;
            sorted.index[to] = side.index[k];
            sorted.position[to] = side.position[k];
            sorted.direction[to] = side.direction[k];
        }
        sorted.best.assign(count, std::numeric_limits<float>::infinity());
        side = std::move(sorted);
    }

    // Calls visit(first, last) for the runs of points near p.
    template <typename Visit>
    void Near(const Math::Point& p, Visit&& visit) const
    {
        int c[3];
        if (!Cell(p, c))
            return;
        const int span = m_span;
        const double reach2 = m_reach * m_reach;
        const double v[3] = {p.x, p.y, p.z};
        // How far v[axis] lies outside cell i of the axis.
        const auto outside = [&](int axis, int i) {
            const double low = m_origin[axis] + i * m_size;
            return v[axis] < low ? low - v[axis] : std::max(0.0, v[axis] - (low + m_size));
        };
        for (int z = std::max(c[2] - span, 0); z <= std::min(c[2] + span, m_count[2] - 1); ++z) {
            const double dz = outside(2, z);
            for (int y = std::max(c[1] - span, 0); y <= std::min(c[1] + span, m_count[1] - 1); ++y) {
                const double dy = outside(1, y);
                const double rest = reach2 - dy * dy - dz * dz;
                if (rest < 0.0)
                    continue;
                const double along = std::sqrt(rest);
                // The reach's slack covers the rounding of the product.
                const int x0 = std::max({c[0] - span, 0,
                                         static_cast<int>(std::floor((v[0] - along - m_origin[0]) * m_inverse))});
                const int x1 = std::min({c[0] + span, m_count[0] - 1,
                                         static_cast<int>(std::floor((v[0] + along - m_origin[0]) * m_inverse))});
                if (x0 > x1)
                    continue;
                const size_t row = Id(0, y, z);
                const uint32_t first = m_start[row + static_cast<size_t>(x0)];
                const uint32_t last = m_start[row + static_cast<size_t>(x1) + 1];
                if (first < last)
                    visit(first, last);
            }
        }
    }

private:
    size_t Id(int x, int y, int z) const
    {
        return (static_cast<size_t>(z) * m_count[1] + static_cast<size_t>(y)) * m_count[0] + static_cast<size_t>(x);
    }
    // The cell of p, up to the reach's span of cells off the grid on each
    // axis; false when p is farther off (so it has no partner) or not a
    // number. The grid's points lie in cells 0 to count - 2.
    bool Cell(const Math::Point& p, int (&c)[3]) const
    {
        const double v[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            const double f = std::floor((v[k] - m_origin[k]) / m_size);
            if (!(f >= -m_span && f <= m_count[k] - 1 + m_span))
                return false;
            c[k] = static_cast<int>(f);
        }
        return true;
    }

    double m_origin[3] = {0.0, 0.0, 0.0};
    double m_size = kOcclusionReach;
    double m_reach = kOcclusionReach;
    double m_inverse = 1.0 / kOcclusionReach;
    int m_span = 1;
    int m_count[3] = {1, 1, 1};
    std::vector<uint32_t> m_start;
};

bool Finite(const Math::Point& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Drops the points that can have no partner (NaN or infinite positions).
void KeepFinite(Side& side)
{
    size_t kept = 0;
    for (size_t k = 0; k < side.Size(); ++k) {
        if (!Finite(side.position[k]))
            continue;
        side.index[kept] = side.index[k];
        side.position[kept] = side.position[k];
        side.direction[kept] = side.direction[k];
        ++kept;
    }
    side.index.resize(kept);
    side.position.resize(kept);
    side.direction.resize(kept);
}

// The gridded side's points in one array per coordinate, for the four-wide
// pair loop, with three points at infinity after the last: a run's last
// group of four may read past its end, and points past it pair as they
// would in their own run (the smaller distance is kept, so twice is once).
struct Columns
{
    static constexpr size_t kPad = 3;
    explicit Columns(const Side& side)
    {
        const size_t n = side.Size();
        const float far = std::numeric_limits<float>::infinity();
        for (std::vector<float>* column : {&x, &y, &z})
            column->assign(n + kPad, far);
        for (std::vector<float>* column : {&dx, &dy, &dz})
            column->assign(n + kPad, 0.0f);
        best.assign(side.best.begin(), side.best.end());
        best.resize(n + kPad, far);
        for (size_t k = 0; k < n; ++k) {
            x[k] = side.position[k].x;
            y[k] = side.position[k].y;
            z[k] = side.position[k].z;
            dx[k] = side.direction[k].x;
            dy[k] = side.direction[k].y;
            dz[k] = side.direction[k].z;
        }
    }
    std::vector<float> x, y, z, dx, dy, dz;
    std::vector<float> best;
};

#if defined(__SSE2__)
// Pair of the queried point p (direction d, best so far *best) with the
// gridded points first..last - 1, four at a time: the same operations as
// Pair in the same order, so the distances are the same floats.
template <bool kGridA>
void PairRun(Columns& g, Math::Point*, Math::Point*, float*, uint32_t first, uint32_t last, const Math::Point& p,
             const Math::Point& d, float& best, const PairRule& rule)
{
    float* gb = g.best.data();
    const __m128 px = _mm_set1_ps(p.x), py = _mm_set1_ps(p.y), pz = _mm_set1_ps(p.z);
    const __m128 dxq = _mm_set1_ps(d.x), dyq = _mm_set1_ps(d.y), dzq = _mm_set1_ps(d.z);
    const __m128 reach = _mm_set1_ps(rule.reach);
    const __m128 facing = _mm_set1_ps(rule.facing);
    const __m128 zero = _mm_setzero_ps();
    const __m128 sign = _mm_set1_ps(-0.0f);
    const __m128 none = _mm_set1_ps(std::numeric_limits<float>::infinity());
    __m128 runBest = _mm_set1_ps(best);
    uint32_t k = first;
    for (; k < last; k += 4) {
        const __m128 x = _mm_loadu_ps(&g.x[k]), y = _mm_loadu_ps(&g.y[k]), z = _mm_loadu_ps(&g.z[k]);
        // q runs from A's point to B's.
        const __m128 qx = kGridA ? _mm_sub_ps(px, x) : _mm_sub_ps(x, px);
        const __m128 qy = kGridA ? _mm_sub_ps(py, y) : _mm_sub_ps(y, py);
        const __m128 qz = kGridA ? _mm_sub_ps(pz, z) : _mm_sub_ps(z, pz);
        const __m128 squared = _mm_add_ps(_mm_add_ps(_mm_mul_ps(qx, qx), _mm_mul_ps(qy, qy)), _mm_mul_ps(qz, qz));
        const __m128 l = _mm_sqrt_ps(squared);
        const __m128 in = _mm_cmplt_ps(l, reach);
        if (_mm_movemask_ps(in) == 0)
            continue;
        // q / l where l > 0, q itself (zero) otherwise.
        const __m128 positive = _mm_cmpgt_ps(l, zero);
        const __m128 ux = _mm_or_ps(_mm_and_ps(positive, _mm_div_ps(qx, l)), _mm_andnot_ps(positive, qx));
        const __m128 uy = _mm_or_ps(_mm_and_ps(positive, _mm_div_ps(qy, l)), _mm_andnot_ps(positive, qy));
        const __m128 uz = _mm_or_ps(_mm_and_ps(positive, _mm_div_ps(qz, l)), _mm_andnot_ps(positive, qz));
        const __m128 gdx = _mm_loadu_ps(&g.dx[k]), gdy = _mm_loadu_ps(&g.dy[k]), gdz = _mm_loadu_ps(&g.dz[k]);
        const __m128 ax = kGridA ? gdx : dxq, ay = kGridA ? gdy : dyq, az = kGridA ? gdz : dzq;
        const __m128 bx = kGridA ? dxq : gdx, by = kGridA ? dyq : gdy, bz = kGridA ? dzq : gdz;
        const __m128 dotA = _mm_add_ps(_mm_add_ps(_mm_mul_ps(ax, ux), _mm_mul_ps(ay, uy)), _mm_mul_ps(az, uz));
        const __m128 dotB = _mm_add_ps(_mm_add_ps(_mm_mul_ps(bx, ux), _mm_mul_ps(by, uy)), _mm_mul_ps(bz, uz));
        const __m128 facesA = _mm_cmpgt_ps(dotA, facing);
        const __m128 facesB = _mm_cmpgt_ps(dotB, facing);
        // Both or neither facing: -l or l; else no pair.
        const __m128 same = _mm_andnot_ps(_mm_xor_ps(facesA, facesB), in);
        const __m128 distance = _mm_xor_ps(l, _mm_and_ps(facesA, sign));
        const __m128 candidate = _mm_or_ps(_mm_and_ps(same, distance), _mm_andnot_ps(same, none));
        // min(best, distance) keeps best unless distance is below it.
        _mm_storeu_ps(&gb[k], _mm_min_ps(candidate, _mm_loadu_ps(&gb[k])));
        runBest = _mm_min_ps(candidate, runBest);
    }
    float lanes[4];
    _mm_storeu_ps(lanes, runBest);
    for (float lane : lanes)
        best = std::min(best, lane);
}
#else
template <bool kGridA>
void PairRun(Columns&, Math::Point* gp, Math::Point* gd, float* gb, uint32_t first, uint32_t last,
             const Math::Point& p, const Math::Point& d, float& best, const PairRule& rule)
{
    for (uint32_t k = first; k < last; ++k) {
        if (kGridA)
            Pair(gp[k], gd[k], gb[k], p, d, best, rule);
        else
            Pair(p, d, best, gp[k], gd[k], gb[k], rule);
    }
}
#endif

// The pairs of one queried point with the fixed side, kept by their squared
// lengths: the longest facing pair (both normals within the cone) and the
// shortest pair facing on neither side. Since the rounded square root keeps
// the order, the point's distance is then -length of the first if there is
// one (it is below every other), else +length of the second: the smallest
// of Pair's distances, without a square root per pair. Pairs that cannot
// change it (no longer than a facing pair found) need not be looked at.
struct Nearest
{
    float facing = -1.0f;
    float apart = std::numeric_limits<float>::infinity();

    float Distance() const
    {
        if (facing >= 0.0f)
            return -std::sqrt(facing);
        return std::sqrt(apart);
    }
};

// The smallest squared length whose rounded square root reaches the reach:
// l < reach exactly when l * l (as rounded) is below it.
float SquaredReach(float reach)
{
    float s = reach * reach;
    while (s > 0.0f && std::sqrt(s) >= reach)
        s = std::nextafter(s, 0.0f);
    while (std::sqrt(s) < reach)
        s = std::nextafter(s, std::numeric_limits<float>::infinity());
    return s;
}

#if defined(__SSE2__)
// The facing test q / l . n > cone decided on (q . n)^2 against l^2 x (cone
// -+ kConeMargin)^2 for a positive q . n, without a square root or a
// division; the margin is far above the rounding of either form, and a lane
// within it (or with a tiny l) takes the division as Pair does.
constexpr float kConeMargin = 1.0e-5f;
constexpr float kShortestDecided = 1.0e-30f; // squared

// The pairs of the queried point p (direction d) with the fixed side's
// points first..last - 1 (x: the column that leaves out unreached points),
// four at a time, into near. The same pairs and facing as PairRun.
template <bool kGridA>
void PairFixedRun(const float* gx, const Columns& g, uint32_t first, uint32_t last, const Math::Point& p,
                  const Math::Point& d, Nearest& near, const PairRule& rule, float squaredReach)
{
    const __m128 px = _mm_set1_ps(p.x), py = _mm_set1_ps(p.y), pz = _mm_set1_ps(p.z);
    const __m128 dxq = _mm_set1_ps(d.x), dyq = _mm_set1_ps(d.y), dzq = _mm_set1_ps(d.z);
    const __m128 reach2 = _mm_set1_ps(squaredReach);
    const __m128 facing = _mm_set1_ps(rule.facing);
    const __m128 above = _mm_set1_ps((rule.facing + kConeMargin) * (rule.facing + kConeMargin));
    const __m128 below = _mm_set1_ps((rule.facing - kConeMargin) * (rule.facing - kConeMargin));
    const __m128 shortest = _mm_set1_ps(kShortestDecided);
    const __m128 zero = _mm_setzero_ps();
    const __m128 none = _mm_set1_ps(std::numeric_limits<float>::infinity());
    const __m128 noFacing = _mm_set1_ps(-1.0f);
    __m128 longestFacing = _mm_set1_ps(near.facing);
    __m128 shortestApart = _mm_set1_ps(near.apart);
    for (uint32_t k = first; k < last; k += 4) {
        const __m128 x = _mm_loadu_ps(gx + k), y = _mm_loadu_ps(&g.y[k]), z = _mm_loadu_ps(&g.z[k]);
        const __m128 qx = kGridA ? _mm_sub_ps(px, x) : _mm_sub_ps(x, px);
        const __m128 qy = kGridA ? _mm_sub_ps(py, y) : _mm_sub_ps(y, py);
        const __m128 qz = kGridA ? _mm_sub_ps(pz, z) : _mm_sub_ps(z, pz);
        const __m128 squared = _mm_add_ps(_mm_add_ps(_mm_mul_ps(qx, qx), _mm_mul_ps(qy, qy)), _mm_mul_ps(qz, qz));
        // Once a lane holds a facing pair, the point's distance is facing and
        // only a longer facing pair can change it: shorter lanes are left out.
        const __m128 in = _mm_and_ps(_mm_cmplt_ps(squared, reach2), _mm_cmpgt_ps(squared, longestFacing));
        const int inMask = _mm_movemask_ps(in);
        if (inMask == 0)
            continue;
        const __m128 gdx = _mm_loadu_ps(&g.dx[k]), gdy = _mm_loadu_ps(&g.dy[k]), gdz = _mm_loadu_ps(&g.dz[k]);
        const __m128 ax = kGridA ? gdx : dxq, ay = kGridA ? gdy : dyq, az = kGridA ? gdz : dzq;
        const __m128 bx = kGridA ? dxq : gdx, by = kGridA ? dyq : gdy, bz = kGridA ? dzq : gdz;
        const __m128 rawA = _mm_add_ps(_mm_add_ps(_mm_mul_ps(ax, qx), _mm_mul_ps(ay, qy)), _mm_mul_ps(az, qz));
        const __m128 rawB = _mm_add_ps(_mm_add_ps(_mm_mul_ps(bx, qx), _mm_mul_ps(by, qy)), _mm_mul_ps(bz, qz));
        const __m128 high = _mm_mul_ps(squared, above);
        const __m128 low = _mm_mul_ps(squared, below);
        const __m128 rawA2 = _mm_mul_ps(rawA, rawA);
        const __m128 rawB2 = _mm_mul_ps(rawB, rawB);
        __m128 facesA = _mm_and_ps(_mm_cmpgt_ps(rawA, zero), _mm_cmpgt_ps(rawA2, high));
        __m128 facesB = _mm_and_ps(_mm_cmpgt_ps(rawB, zero), _mm_cmpgt_ps(rawB2, high));
        const __m128 notA = _mm_or_ps(_mm_cmplt_ps(rawA, zero), _mm_cmplt_ps(rawA2, low));
        const __m128 notB = _mm_or_ps(_mm_cmplt_ps(rawB, zero), _mm_cmplt_ps(rawB2, low));
        const __m128 decided = _mm_and_ps(_mm_and_ps(_mm_or_ps(facesA, notA), _mm_or_ps(facesB, notB)),
                                          _mm_cmpge_ps(squared, shortest));
        if ((_mm_movemask_ps(decided) & inMask) != inMask) {
            // As PairRun: q / l where l > 0, q itself (zero) otherwise.
            const __m128 l = _mm_sqrt_ps(squared);
            const __m128 positive = _mm_cmpgt_ps(l, zero);
            const __m128 ux = _mm_or_ps(_mm_and_ps(positive, _mm_div_ps(qx, l)), _mm_andnot_ps(positive, qx));
            const __m128 uy = _mm_or_ps(_mm_and_ps(positive, _mm_div_ps(qy, l)), _mm_andnot_ps(positive, qy));
            const __m128 uz = _mm_or_ps(_mm_and_ps(positive, _mm_div_ps(qz, l)), _mm_andnot_ps(positive, qz));
            const __m128 dotA = _mm_add_ps(_mm_add_ps(_mm_mul_ps(ax, ux), _mm_mul_ps(ay, uy)), _mm_mul_ps(az, uz));
            const __m128 dotB = _mm_add_ps(_mm_add_ps(_mm_mul_ps(bx, ux), _mm_mul_ps(by, uy)), _mm_mul_ps(bz, uz));
            facesA = _mm_cmpgt_ps(dotA, facing);
            facesB = _mm_cmpgt_ps(dotB, facing);
        }
        const __m128 both = _mm_and_ps(in, _mm_and_ps(facesA, facesB));
        const __m128 neither = _mm_andnot_ps(_mm_or_ps(facesA, facesB), in);
        longestFacing =
            _mm_max_ps(longestFacing, _mm_or_ps(_mm_and_ps(both, squared), _mm_andnot_ps(both, noFacing)));
        shortestApart =
            _mm_min_ps(shortestApart, _mm_or_ps(_mm_and_ps(neither, squared), _mm_andnot_ps(neither, none)));
    }
    float lanes[4];
    _mm_storeu_ps(lanes, longestFacing);
    for (float lane : lanes)
        near.facing = std::max(near.facing, lane);
    _mm_storeu_ps(lanes, shortestApart);
    for (float lane : lanes)
        near.apart = std::min(near.apart, lane);
}
#else
template <bool kGridA>
void PairFixedRun(const float* gx, const Columns& g, uint32_t first, uint32_t last, const Math::Point& p,
                  const Math::Point& d, Nearest& near, const PairRule& rule, float squaredReach)
{
    for (uint32_t k = first; k < last; ++k) {
        const Math::Point o(gx[k], g.y[k], g.z[k]);
        const Math::Point n(g.dx[k], g.dy[k], g.dz[k]);
        // q runs from A's point to B's.
        const Math::Point q = kGridA ? p - o : o - p;
        const float squared = q.x * q.x + q.y * q.y + q.z * q.z;
        if (!(squared < squaredReach))
            continue;
        const float l = std::sqrt(squared);
        const Math::Point u = l > 0.0f ? q / l : q;
        const bool facesA = Dot(kGridA ? n : d, u) > rule.facing;
        const bool facesB = Dot(kGridA ? d : n, u) > rule.facing;
        if (facesA && facesB)
            near.facing = std::max(near.facing, squared);
        else if (!facesA && !facesB)
            near.apart = std::min(near.apart, squared);
    }
}
#endif

// Every pair of the two sides within the reach: the points of one side in
// the grid, the other side's looked up.
template <bool kGridA>
void PairThroughGrid(Side& gridded, Side& queried, const PairRule& rule)
{
    const Grid grid(gridded, rule.reach);
    Columns columns(gridded);
    queried.best.assign(queried.Size(), std::numeric_limits<float>::infinity());
    Math::Point* gp = gridded.position.data();
    Math::Point* gd = gridded.direction.data();
    float* gb = gridded.best.data();
    for (size_t k = 0; k < queried.Size(); ++k) {
        const Math::Point p = queried.position[k];
        const Math::Point d = queried.direction[k];
        float best = queried.best[k];
        grid.Near(p, [&](uint32_t first, uint32_t last) {
            PairRun<kGridA>(columns, gp, gd, gb, first, last, p, d, best, rule);
        });
        queried.best[k] = best;
    }
#if defined(__SSE2__)
    std::copy(columns.best.begin(), columns.best.begin() + static_cast<std::ptrdiff_t>(gridded.Size()),
              gridded.best.begin());
#endif
}

// The smaller side goes into the grid.
void PairSides(Side& sideA, Side& sideB, const PairRule& rule)
{
    if (sideA.Size() < sideB.Size())
        PairThroughGrid<true>(sideA, sideB, rule);
    else
        PairThroughGrid<false>(sideB, sideA, rule);
}

// The leaves with faces below cell, in the order the descent visits them.
void LeavesWithFaces(const Math::Box& cell, std::vector<const Math::Box*>& leaves)
{
    if (!cell.cells.empty()) {
        for (const Math::Box& child : cell.cells)
            LeavesWithFaces(child, leaves);
        return;
    }
    if (!cell.faces.empty())
        leaves.push_back(&cell);
}

// Marks the leaves with faces that the descent enters (every cell on the way
// passes reaches), in the numbering of LeavesWithFaces.
template <typename Reaches>
void MarkReached(const Math::Box& cell, const Reaches& reaches, const std::vector<const Math::Box*>& leaves,
                 size_t& next, std::vector<char>& reached, size_t& count)
{
    if (!reaches(cell))
        return;
    if (!cell.cells.empty()) {
        for (const Math::Box& child : cell.cells)
            MarkReached(child, reaches, leaves, next, reached, count);
        return;
    }
    if (cell.faces.empty())
        return;
    // The entered leaves come in the order of the full list.
    while (next < leaves.size() && leaves[next] != &cell)
        ++next;
    if (next < leaves.size()) {
        reached[next] = 1;
        ++count;
    }
}

} // namespace

struct TrialFixedSide::Data
{
    const MeshVertex* vertices = nullptr;
    const Math::Box* root = nullptr;
    Math::Matrix matrix;
    bool first = true;
    std::vector<const Math::Box*> leaves;
    // The gridded points: their leaf, and their coordinates as columns.
    std::vector<uint32_t> leafOf;
    std::unique_ptr<Grid> grid;
    std::unique_ptr<Columns> columns;
    float squaredReach = SquaredReach(kTrialReach);
};

TrialFixedSide::TrialFixedSide(const TrialMesh& mesh, const Math::Box& root, bool first) : m_data(new Data)
{
    Data& d = *m_data;
    d.vertices = mesh.vertices;
    d.root = &root;
    d.matrix = mesh.matrix;
    d.first = first;
    LeavesWithFaces(root, d.leaves);
    // Each point's number in the collection order travels through the
    // filtering and the grid's reordering in its index.
    Side side;
    std::vector<uint32_t> leafOfCollected;
    const auto always = [](const Math::Box&) { return true; };
    for (size_t leaf = 0; leaf < d.leaves.size() && mesh.vertices != nullptr; ++leaf) {
        const size_t before = side.Size();
        if (first)
            CollectLeaves(
                mesh, *d.leaves[leaf], always,
                [&](const MeshVertex& v, const Math::Point& p) {
                    return (v.position + v.normal).Transform(mesh.matrix) - p;
                },
                side);
        else
            CollectLeaves(
                mesh, *d.leaves[leaf], always,
                [&](const MeshVertex& v, const Math::Point& p) {
                    return p - (v.position + v.normal).Transform(mesh.matrix);
                },
                side);
        leafOfCollected.resize(side.Size(), static_cast<uint32_t>(leaf));
        for (size_t k = before; k < side.Size(); ++k)
            side.index[k] = static_cast<int>(k);
    }
    KeepFinite(side);
    d.grid.reset(new Grid(side, kTrialReach));
    d.leafOf.resize(side.Size());
    for (size_t k = 0; k < side.Size(); ++k)
        d.leafOf[k] = leafOfCollected[static_cast<size_t>(side.index[k])];
    d.columns.reset(new Columns(side));
}

TrialFixedSide::~TrialFixedSide() = default;

bool TrialFixedSide::Matches(const TrialMesh& mesh, const Math::Box& root, bool first) const
{
    const Data& d = *m_data;
    return d.first == first && d.root == &root && d.vertices == mesh.vertices && mesh.list == nullptr &&
           std::equal(std::begin(d.matrix.m), std::end(d.matrix.m), std::begin(mesh.matrix.m),
                      [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; });
}

namespace {

void StoreBest(MeshVertex* vertices, const Side& side)
{
    for (size_t k = 0; k < side.Size(); ++k) {
        float& alpha = vertices[side.index[k]].color.a;
        if (side.best[k] < alpha)
            alpha = side.best[k];
    }
}

void StoreBest(VertexDistance* list, const Side& side)
{
    for (size_t k = 0; k < side.Size(); ++k) {
        float& distance = list[side.index[k]].distance;
        if (side.best[k] < distance)
            distance = side.best[k];
    }
}

bool WorldCorners(const ColoredMesh& mesh, int face, Math::Point (&corners)[3])
{
    if (face < 0 || static_cast<uint32_t>(face) >= mesh.faceCount)
        return false;
    const MeshFace& f = mesh.faces[face];
    if (!f.CornersBelow(mesh.vertexCount))
        return false;
    for (int k = 0; k < 3; ++k)
        corners[k] = WorldOf(mesh.vertices[f.vertices[k]]);
    return true;
}

} // namespace

OcclusionColorTable BuildOcclusionColorTable(bool contactOnly)
{
    static const float full[8][3] = {
        {0.0f, 0.0f, 1.0f},           {0.0f, 0.0f, 0.0f},      {0.9137255f, 0.2666667f, 0.0352941f},
        {0.9686275f, 0.6392157f, 0.0f}, {1.0f, 0.9176471f, 0.0f}, {1.0f, 1.0f, 0.2862745f},
        {1.0f, 1.0f, 0.6980392f},     {1.0f, 1.0f, 1.0f},
    };
    static const float contact[8][3] = {
        {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f},
        {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f},
    };
    const float(*control)[3] = contactOnly ? contact : full;
    OcclusionColorTable table;
    for (int i = 0; i < 256; ++i) {
        const int s = i / 37;
        const double f = i / 37.0 - s;
        const double q = std::trunc(f * 5.0) * 0.2;
        float* channels[3] = {table.red, table.green, table.blue};
        for (int c = 0; c < 3; ++c)
            channels[c][i] = static_cast<float>(control[s][c] + (control[s + 1][c] - control[s][c]) * q);
    }
    return table;
}

int OcclusionBand(float distance)
{
    if (distance < 0.0f)
        return 0;
    // Compared with the float bounds, so 0.2 and 1.4 fall into their upper band.
    static const float bounds[7] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f};
    int band = 1;
    for (float bound : bounds) {
        if (distance < bound)
            return band;
        ++band;
    }
    return 8;
}

Math::Color OcclusionColor(const OcclusionColorTable& table, float distance)
{
    if (distance >= 1.2f)
        return Math::Color(1.0f, 1.0f, 1.0f, distance);
    if (distance < -0.2f)
        return Math::Color(0.0f, 0.0f, 1.0f, distance);
    int entry = static_cast<int>((distance + 0.2) * 182.14285714285717);
    entry = entry < 0 ? 0 : (entry > 255 ? 255 : entry);
    return Math::Color(table.red[entry], table.green[entry], table.blue[entry], distance);
}

void CalculateOcclusionDistances(const ColoredMesh& a, const Math::Box& cellA, bool updateA, const ColoredMesh& b,
                                 const Math::Box& cellB, bool updateB)
{
    if (!updateA && !updateB)
        return;
    if (a.vertices == nullptr || b.vertices == nullptr || !MayReach(a, cellA, b, cellB, kOcclusionReach))
        return;
    Side sideA;
    CollectA(a, cellA, b, cellB, kOcclusionReach, sideA);
    KeepFinite(sideA);
    if (sideA.Size() == 0)
        return;
    Side sideB;
    CollectB(a, cellA, b, cellB, kOcclusionReach, sideB);
    KeepFinite(sideB);
    if (sideB.Size() == 0)
        return;
    PairSides(sideA, sideB, kOcclusionRule);
    if (updateA)
        StoreBest(a.vertices, sideA);
    if (updateB)
        StoreBest(b.vertices, sideB);
}

void TrialDistances(const TrialMesh& a, const Math::Box& cellA, const TrialMesh& b, const Math::Box& cellB)
{
    if (a.list == nullptr && b.list == nullptr)
        return;
    if (a.vertices == nullptr || b.vertices == nullptr || !MayReach(a, cellA, b, cellB, kTrialReach))
        return;
    Side sideA;
    CollectA(a, cellA, b, cellB, kTrialReach, sideA);
    KeepFinite(sideA);
    if (sideA.Size() == 0)
        return;
    Side sideB;
    CollectB(a, cellA, b, cellB, kTrialReach, sideB);
    KeepFinite(sideB);
    if (sideB.Size() == 0)
        return;
    PairSides(sideA, sideB, kTrialRule);
    if (a.list != nullptr)
        StoreBest(a.list, sideA);
    if (b.list != nullptr)
        StoreBest(b.list, sideB);
}

void TrialDistances(const TrialMesh& a, const Math::Box& cellA, const TrialMesh& b, const Math::Box& cellB,
                    const TrialFixedSide* fixed)
{
    const bool fixedA = a.list == nullptr;
    if (fixed == nullptr || (a.list == nullptr) == (b.list == nullptr) ||
        !fixed->Matches(fixedA ? a : b, fixedA ? cellA : cellB, fixedA)) {
        TrialDistances(a, cellA, b, cellB);
        return;
    }
    if (a.vertices == nullptr || b.vertices == nullptr || !MayReach(a, cellA, b, cellB, kTrialReach))
        return;
    // The moved side's cells against the fixed root, the fixed side's cells
    // against the moved root: a's boxes grown by the reach, as MayReach.
    const ReachProbe movedProbe = fixedA ? ReachProbe(cellA, a.matrix, kTrialReach, b.matrix, 0.0f)
                                         : ReachProbe(cellB, b.matrix, 0.0f, a.matrix, kTrialReach);
    const ReachProbe fixedProbe = fixedA ? ReachProbe(cellB, b.matrix, 0.0f, a.matrix, kTrialReach)
                                         : ReachProbe(cellA, a.matrix, kTrialReach, b.matrix, 0.0f);

    // The fixed side's points are those of the leaves the descent enters;
    // the others are moved to infinity in a copy of the x column.
    const TrialFixedSide::Data& f = fixed->Get();
    std::vector<char> reached(f.leaves.size(), 0);
    size_t next = 0;
    size_t count = 0;
    if (fixedA)
        MarkReached(
            cellA,
            [&](const Math::Box& cell) { return fixedProbe.Sure(cell) || MayReach(a, cell, b, cellB, kTrialReach); },
            f.leaves, next, reached, count);
    else
        MarkReached(
            cellB,
            [&](const Math::Box& cell) { return fixedProbe.Sure(cell) || MayReach(a, cellA, b, cell, kTrialReach); },
            f.leaves, next, reached, count);
    if (count == 0)
        return;
    const float* x = f.columns->x.data();
    std::vector<float> someX;
    if (count < f.leaves.size()) {
        someX = f.columns->x;
        for (size_t k = 0; k < f.leafOf.size(); ++k) {
            if (!reached[f.leafOf[k]])
                someX[k] = std::numeric_limits<float>::infinity();
        }
        x = someX.data();
    }

    // Each vertex of the moved leaves the descent enters is paired as it is
    // reached and keeps the smaller distance in its list (a position that is
    // not finite lies in no cell, so it finds no partner).
    const Columns& columns = *f.columns;
    VertexDistance* list = fixedA ? b.list : a.list;
    auto pairVertex = [&](int i, const Math::Point& p, const Math::Point& d) {
        Nearest near;
        f.grid->Near(p, [&](uint32_t first, uint32_t last) {
            if (fixedA)
                PairFixedRun<true>(x, columns, first, last, p, d, near, kTrialRule, f.squaredReach);
            else
                PairFixedRun<false>(x, columns, first, last, p, d, near, kTrialRule, f.squaredReach);
        });
        const float best = near.Distance();
        float& distance = list[i].distance;
        if (best < distance)
            distance = best;
    };
    if (fixedA)
        VisitLeaves(
            b, cellB,
            [&](const Math::Box& cell) {
                return movedProbe.Sure(cell) || MayReach(a, cellA, b, cell, kTrialReach);
            },
            [&](const MeshVertex& v, const Math::Point& p) { return p - (v.position + v.normal).Transform(b.matrix); },
            pairVertex);
    else
        VisitLeaves(
            a, cellA,
            [&](const Math::Box& cell) {
                return movedProbe.Sure(cell) || MayReach(a, cell, b, cellB, kTrialReach);
            },
            [&](const MeshVertex& v, const Math::Point& p) { return (v.position + v.normal).Transform(a.matrix) - p; },
            pairVertex);
}

void MarkCollidingTriangles(const ColoredMesh& a, const Math::Box& cellA, const Math::Matrix& boxMatrixA,
                            const ColoredMesh& b, const Math::Box& cellB, const Math::Matrix& boxMatrixB,
                            std::unordered_set<uint64_t>& seen, int32_t& triangles)
{
    if (a.vertices == nullptr || b.vertices == nullptr || a.faces == nullptr || b.faces == nullptr)
        return;
    if (!cellA.Intersects(boxMatrixA, cellB, boxMatrixB))
        return;
    if (!cellA.cells.empty()) {
        for (const Math::Box& child : cellA.cells)
            MarkCollidingTriangles(a, child, boxMatrixA, b, cellB, boxMatrixB, seen, triangles);
        return;
    }
    if (!cellB.cells.empty()) {
        for (const Math::Box& child : cellB.cells)
            MarkCollidingTriangles(a, cellA, boxMatrixA, b, child, boxMatrixB, seen, triangles);
        return;
    }
    for (int fa : cellA.faces) {
        Math::Point ca[3];
        if (!WorldCorners(a, fa, ca))
            continue;
        for (int fb : cellB.faces) {
            Math::Point cb[3];
            if (!WorldCorners(b, fb, cb) || !TrianglesIntersect(ca, cb))
                continue;
            // A face listed in several cells is one face.
            const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(fa)) << 32) | static_cast<uint32_t>(fb);
            if (!seen.insert(key).second)
                continue;
            triangles += 2;
            for (int k = 0; k < 3; ++k) {
                a.vertices[a.faces[fa].vertices[k]].color.a = 0.0f;
                b.vertices[b.faces[fb].vertices[k]].color.a = 0.0f;
            }
        }
    }
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
