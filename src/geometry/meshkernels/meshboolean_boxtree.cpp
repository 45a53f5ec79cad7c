// Mesh boolean: box trees of the operands and the parallel search for face pairs that may cross.
#include "geometry/meshkernels/meshboolean.h"

#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

using Math::BoxD;
using Math::PlaneD;
using Math::PointD;

namespace {

// A box with fewer faces than this stays a leaf, except the root, which is split regardless.
constexpr size_t kSplitFaceCount = 50;
// Past the fixed levels, leaves that still hold many faces are halved further
// (fine scans would otherwise test thousands of pairs per leaf), at most this often.
constexpr int kExtraLevels = 12;

// Splits boxes into cells and shares out their faces. It only holds references to the vertex and
// face arrays, so neither may be resized while it works.
struct TreeBuilder
{
    const std::vector<BooleanVertex>& vertices;
    const std::vector<BooleanFace>& faces;
    double tolerance;

    PointD Corner(int face, int k) const
    {
        return vertices[faces[static_cast<size_t>(face)].face.vertices[k]].position;
    }

    // Splits the box into floor(size / cell) + 1 cells per axis (each widened by
    // the tolerance) and hands its faces to them; empty cells are dropped.
    void Split(BoxD& box, double cell) const
    {
        const PointD size = box.max - box.min;
        // A length of 95 with cell 40 gives 3 cells of about 31.7. The + 1 keeps the count at 1
        // for a flat box, so the divisions below never divide by zero.
        const int nx = static_cast<int>(std::floor(size.x / cell)) + 1;
        const int ny = static_cast<int>(std::floor(size.y / cell)) + 1;
        const int nz = static_cast<int>(std::floor(size.z / cell)) + 1;
        const PointD step(size.x / nx, size.y / ny, size.z / nz);
        std::vector<BoxD> cells;
        cells.reserve(static_cast<size_t>(nx) * ny * nz);
        for (int ix = 0; ix < nx; ++ix) {
            for (int iy = 0; iy < ny; ++iy) {
                for (int iz = 0; iz < nz; ++iz) {
                    const PointD lo(box.min.x + step.x * ix, box.min.y + step.y * iy, box.min.z + step.z * iz);
                    // The last cell ends exactly at the box's own maximum, so rounding in the
                    // steps cannot leave a gap there.
                    const PointD hi(ix + 1 == nx ? box.max.x : box.min.x + step.x * (ix + 1),
                                    iy + 1 == ny ? box.max.y : box.min.y + step.y * (iy + 1),
                                    iz + 1 == nz ? box.max.z : box.min.z + step.z * (iz + 1));
                    cells.emplace_back(lo, hi, 0);
                    cells.back().Inflate(tolerance);
                }
            }
        }
        // Narrows the cells to visit on one axis to those the face can reach, with one spare cell
        // on either side. With width 10, origin 0, 4 cells and a small tolerance, a face from 12
        // to 14 gives cells 0 to 2; the box test below drops those it misses. A flat axis has no
        // width to divide by and takes all its cells.
        const auto range = [&](double lo, double hi, double origin, double width, int n, int& first, int& last) {
            if (width <= 0.0) {
                first = 0;
                last = n - 1;
                return;
            }
            first = std::max(0, static_cast<int>(std::floor((lo - origin - 2.0 * tolerance) / width)) - 1);
            last = std::min(n - 1, static_cast<int>(std::floor((hi - origin + 2.0 * tolerance) / width)) + 1);
        };
        for (int face : box.faces) {
            const PointD p = Corner(face, 0);
            const PointD q = Corner(face, 1);
            const PointD r = Corner(face, 2);
            const PointD lo(std::min({p.x, q.x, r.x}), std::min({p.y, q.y, r.y}), std::min({p.z, q.z, r.z}));
            const PointD hi(std::max({p.x, q.x, r.x}), std::max({p.y, q.y, r.y}), std::max({p.z, q.z, r.z}));
            int x0, x1, y0, y1, z0, z1;
            range(lo.x, hi.x, box.min.x, step.x, nx, x0, x1);
            range(lo.y, hi.y, box.min.y, step.y, ny, y0, y1);
            range(lo.z, hi.z, box.min.z, step.z, nz, z0, z1);
            bool moved = false;
            for (int ix = x0; ix <= x1 && !moved; ++ix) {
                for (int iy = y0; iy <= y1 && !moved; ++iy) {
                    for (int iz = z0; iz <= z1 && !moved; ++iz) {
                        // The index follows the order in which the cells were made above: x
                        // outermost, z innermost.
                        BoxD& c = cells[static_cast<size_t>((ix * ny + iy) * nz + iz)];
                        if (hi.x < c.min.x || lo.x > c.max.x || hi.y < c.min.y || lo.y > c.max.y || hi.z < c.min.z ||
                            lo.z > c.max.z)
                            continue;
                        const int inside = static_cast<int>(c.Contains(p)) + static_cast<int>(c.Contains(q)) +
                                           static_cast<int>(c.Contains(r));
                        // A cell that holds the whole face is enough, so the search ends there.
                        // Otherwise the face goes to each cell it may touch. As widened cells
                        // overlap, a face can already sit in an earlier cell when the containing
                        // one is found; such repeats are harmless because candidates are collected
                        // in sets.
                        if (inside == 3) {
                            c.faces.push_back(face);
                            moved = true;
                        } else if (inside > 0 || c.MayIntersectTriangle(p, q, r)) {
                            c.faces.push_back(face);
                        }
                    }
                }
            }
        }
        // Numbering restarts from the parent's tag, so tags can repeat between a box's siblings
        // and its children and do not identify a cell.
        int tag = box.tag + 1;
        for (BoxD& c : cells) {
            if (c.faces.empty())
                continue;
            c.tag = tag++;
            box.cells.push_back(std::move(c));
        }
        // Faces then live in the leaves only. When no cell took a face, the box keeps its list and
        // remains a leaf.
        if (!box.cells.empty()) {
            box.faces.clear();
            box.faces.shrink_to_fit();
        }
    }

    // depth counts the fixed levels still to go, extra the further halvings done after them.
    // Starting with cell 10 and depth 3, the levels use 10, 5 and 2.5, and the first extra one
    // 1.25. Extra levels stop once the cell is under 8 tolerances, where the widening would
    // dominate.
    void SplitRecursive(BoxD& box, double cell, int depth, int extra) const
    {
        if (box.faces.size() < kSplitFaceCount)
            return;
        if (depth == 0) {
            if (extra >= kExtraLevels || cell < 8.0 * tolerance)
                return;
            ++extra;
        }
        // Taken before Split, which empties the box's own list.
        const size_t before = box.faces.size();
        Split(box, cell);
        for (BoxD& c : box.cells) {
            if (depth == 0 && c.faces.size() >= before)
                continue; // no gain from splitting this one further
            SplitRecursive(c, cell * 0.5, depth > 0 ? depth - 1 : 0, extra);
        }
    }
};

// Boxes that merely touch count as meeting.
inline bool BoxesMeet(const BoxD& a, const BoxD& b)
{
    return !(a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y ||
             a.max.z < b.min.z || b.max.z < a.min.z);
}

} // namespace

// Builds the operand's tree once; a tree that already has cells is kept, so its box is not widened
// again. Removed faces are left out. The first two levels use cells of 40 and 20, and
// SplitRecursive continues from 10.
void MeshBoolean::BuildBoxTree(BooleanOperand& operand)
{
    BoxD& box = operand.box;
    if (!box.cells.empty())
        return;
    box.Inflate(m_tolerance);
    box.cells.clear();
    box.vertices.clear();
    box.faces.clear();
    for (int f = operand.firstFace; f < operand.firstFace + operand.faceCount; ++f) {
        if (!m_faces[static_cast<size_t>(f)].removed)
            box.faces.push_back(f);
    }
    const TreeBuilder builder{m_vertices, m_faces, m_tolerance};
    builder.Split(box, 40.0);
    for (BoxD& child : box.cells) {
        if (child.faces.size() < kSplitFaceCount)
            continue;
        builder.Split(child, 20.0);
        for (BoxD& grandchild : child.cells)
            builder.SplitRecursive(grandchild, 10.0, 3, 0);
    }
}

// Needs both box trees built. Fills m_candidates and returns only when all jobs are done, so the
// trees, vertices and faces they point to must stay unchanged until then. A maxThreads of 0 or
// less means twice the ideal count, for example 16 threads for 8.
bool MeshBoolean::FindCrossingCandidates(int maxThreads)
{
    m_threadPool->setMaxThreadCount(maxThreads > 0 ? maxThreads : 2 * QThread::idealThreadCount());
    const auto levelThreeCount = [](const BoxD& root) {
        size_t count = 0;
        for (const BoxD& child : root.cells) {
            for (const BoxD& grandchild : child.cells)
                count += grandchild.cells.size();
        }
        return count;
    };
    // The tree with more third-level cells is cut into jobs, as it gives the finer division; the
    // other is searched whole by each job.
    const bool useA = levelThreeCount(m_operandA.box) > levelThreeCount(m_operandB.box);
    const BoxD& chosen = useA ? m_operandA.box : m_operandB.box;
    const BoxD& other = useA ? m_operandB.box : m_operandA.box;
    // Every leaf belongs to one unit: a first-level cell without children is a
    // unit of its own, else each of its children is.
    std::vector<const BoxD*> units;
    for (const BoxD& child : chosen.cells) {
        if (child.cells.empty()) {
            units.push_back(&child);
        } else {
            for (const BoxD& grandchild : child.cells)
                units.push_back(&grandchild);
        }
    }
    for (const BoxD* unit : units) {
        auto* job = new BooleanCrossingCandidatesJob(&m_vertices, &m_faces, unit, &other, &m_lock, m_tolerance,
                                                     &m_candidates);
        // The pool deletes the job after its run, so it must not be touched once started.
        job->setAutoDelete(true);
        m_threadPool->start(job, 0);
    }
    m_threadPool->waitForDone();
    return true;
}

BooleanCrossingCandidatesJob::BooleanCrossingCandidatesJob(const std::vector<BooleanVertex>* vertices,
                                                           const std::vector<BooleanFace>* faces, const BoxD* box,
                                                           const BoxD* otherRoot, QMutex* lock, double tolerance,
                                                           CandidateTable* candidates)
    : m_vertices(vertices)
    , m_faces(faces)
    , m_box(box)
    , m_otherRoot(otherRoot)
    , m_lock(lock)
    , m_tolerance(tolerance)
    , m_candidates(candidates)
{
}

BooleanCrossingCandidatesJob::~BooleanCrossingCandidatesJob() = default;

// Searches without the lock into the job's own table and locks only to merge, so jobs wait for
// each other just briefly. Pairs found by several jobs collapse in the merge.
void BooleanCrossingCandidatesJob::run()
{
    Search(*m_box, *m_otherRoot);
    QMutexLocker locker(m_lock);
    for (auto& entry : m_localCandidates) {
        auto found = m_candidates->find(entry.first);
        if (found == m_candidates->end())
            m_candidates->emplace(entry.first, std::move(entry.second));
        else
            found->second.insert(entry.second.begin(), entry.second.end());
    }
    m_localCandidates.clear();
}

// Goes down the first tree to a leaf, then down the second, and drops a branch as soon as the
// boxes are apart. Only leaves reach the face loops.
void BooleanCrossingCandidatesJob::Search(const BoxD& first, const BoxD& second)
{
    if (!BoxesMeet(first, second))
        return;
    if (!first.cells.empty()) {
        for (const BoxD& child : first.cells)
            Search(child, second);
        return;
    }
    if (!second.cells.empty()) {
        for (const BoxD& child : second.cells)
            Search(first, child);
        return;
    }
    for (int f : first.faces) {
        // The tree may have been built before the face was removed, so the flag is checked again.
        if ((*m_faces)[static_cast<size_t>(f)].removed)
            continue;
        for (int g : second.faces) {
            if (!(*m_faces)[static_cast<size_t>(g)].removed)
                TestFaces(f, g);
        }
    }
}

// A cheap filter, not an exact test: it keeps a pair unless one face has no area or lies wholly on
// one side of the other's plane. Faces that straddle each other's planes without touching are kept
// too.
void BooleanCrossingCandidatesJob::TestFaces(int f, int g)
{
    const MeshFace& a = (*m_faces)[static_cast<size_t>(f)].face;
    const MeshFace& b = (*m_faces)[static_cast<size_t>(g)].face;
    const PointD pa[3] = {(*m_vertices)[a.vertices[0]].position, (*m_vertices)[a.vertices[1]].position,
                          (*m_vertices)[a.vertices[2]].position};
    const PointD pb[3] = {(*m_vertices)[b.vertices[0]].position, (*m_vertices)[b.vertices[1]].position,
                          (*m_vertices)[b.vertices[2]].position};
    // A face without area spans no plane; it takes its class by the flood.
    const double limit = m_tolerance * m_tolerance;
    // The cross product's length is twice the area, so with a tolerance of 0.01 a face smaller
    // than 0.00005 is skipped.
    if ((pa[1] - pa[0]).Cross(pa[2] - pa[0]).Length() < limit || (pb[1] - pb[0]).Cross(pb[2] - pb[0]).Length() < limit)
        return;
    m_firstPlane.SetFromPoints(pa[0], pa[1], pa[2]);
    m_secondPlane.SetFromPoints(pb[0], pb[1], pb[2]);
    for (int k = 0; k < 3; ++k) {
        m_codes[k] = m_secondPlane.Classify(pa[k], m_tolerance);
        m_codes[3 + k] = m_firstPlane.Classify(pb[k], m_tolerance);
    }
    // Codes 0 and 2 stand for the two sides. 0, 0, 0 rules the pair out, while 0, 0, 2 or 0, 0, 1
    // keeps it.
    const auto oneSide = [](const int* c) { return (c[0] == 0 && c[1] == 0 && c[2] == 0) || (c[0] == 2 && c[1] == 2 && c[2] == 2); };
    if (oneSide(m_codes) || oneSide(m_codes + 3))
        return;
    // Both operands' faces share one index range, so keying by the smaller index gives a pair one
    // entry whichever tree was chosen: faces 120 and 7 are stored as 120 under 7.
    m_localCandidates[std::min(f, g)].insert(std::max(f, g));
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
