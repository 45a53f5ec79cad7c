// The bound box of a mesh and its tree of cells.
//
// A split visits the cells of a regular grid in x, y, z index order; a
// vertex moves into the first cell that contains it, a face whose three
// corners a cell contains moves into it (and later cells no longer see it), a
// face that a cell touches otherwise is listed there and stays with the
// parent. Rather than scanning the parent's lists once per cell, every vertex
// and face works out the cells it can touch from its coordinates (a few index
// ranges), applies the same tests to those cells in the same order, and the
// resulting (cell, item) pairs are bucketed by cell index.
#include "meshkernels/boundboxtree.h"

#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "math/box.h"
#include "utils/parallelparts.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

constexpr size_t kSplitMinimum = 50; // vertices and faces a cell needs to be split further
constexpr int kMinimumCells = 4;     // per axis
// Per axis, so that a cell index fits in 32 bits; only an extent of tens of
// metres reaches it.
constexpr int kMaximumCells = 1 << 10;
// Face listings per face the first level may make (its cells grow coarser
// until it fits) and the levels below a first-level cell may add per face of
// that cell (a split that would pass it is left out). Faces of a scan need a
// small part of either; huge or repeated faces over many cells would not stop.
constexpr size_t kFirstListings = 8;
constexpr size_t kRefineListings = 64;

int CellCount(float extent, float cellSize)
{
    const float q = extent / cellSize;
    if (!(q >= 0.0f))
        return kMinimumCells;
    if (q >= static_cast<float>(kMaximumCells - 1))
        return kMaximumCells;
    return std::max(kMinimumCells, 1 + static_cast<int>(q));
}

// The cell bounds along one axis, computed as origin + i * size and that
// plus size, and the same widened by 2^-23 as Box::Contains widens them.
struct Axis
{
    std::vector<float> lo;
    std::vector<float> hi;
    std::vector<float> loWide;
    std::vector<float> hiWide;
    float origin = 0.0f;
    float inverseSize = 0.0f;
    int n = 0;

    void Set(float axisOrigin, float size, int count)
    {
        n = count;
        origin = axisOrigin;
        inverseSize = 1.0f / size;
        lo.resize(static_cast<size_t>(n));
        hi.resize(static_cast<size_t>(n));
        loWide.resize(static_cast<size_t>(n));
        hiWide.resize(static_cast<size_t>(n));
        const float e = Math::Point::kEpsilon;
        for (int i = 0; i < n; ++i) {
            const size_t k = static_cast<size_t>(i);
            lo[k] = origin + static_cast<float>(i) * size;
            hi[k] = lo[k] + size;
            loWide[k] = lo[k] - e;
            hiWide[k] = hi[k] + e;
        }
    }
    bool Contains(int i, float v) const
    {
        const size_t k = static_cast<size_t>(i);
        return v >= loWide[k] && v <= hiWide[k];
    }
    // A first guess of the cell of v; the searches below correct it against
    // the bounds, which grow with the index.
    int Guess(float v) const
    {
        const float q = (v - origin) * inverseSize;
        if (!(q > 0.0f))
            return 0;
        if (q >= static_cast<float>(n - 1))
            return n - 1;
        return static_cast<int>(q);
    }
    // The cells whose widened span meets [low, high] run from
    // FirstReaching(low) to LastReaching(high).
    // First cell whose widened upper bound is at least v (n when none).
    int FirstReaching(float v) const
    {
        int i = Guess(v);
        while (i > 0 && hiWide[static_cast<size_t>(i - 1)] >= v)
            --i;
        while (i < n && hiWide[static_cast<size_t>(i)] < v)
            ++i;
        return i;
    }
    // Last cell whose widened lower bound is at most v (-1 when none).
    int LastReaching(float v) const
    {
        int i = Guess(v);
        while (i < n - 1 && loWide[static_cast<size_t>(i + 1)] <= v)
            ++i;
        while (i >= 0 && loWide[static_cast<size_t>(i)] > v)
            --i;
        return i;
    }
    // First cell whose widened span contains v; -1 when none. The cells that
    // contain v are consecutive.
    int FirstContaining(float v) const
    {
        const int i = FirstReaching(v);
        return i < n && Contains(i, v) ? i : -1;
    }
    // Box::MayIntersectTriangle along this axis, on the unwidened bounds.
    bool MayMeet(int i, float a, float b, float c) const
    {
        const size_t k = static_cast<size_t>(i);
        return !(a < lo[k] && b < lo[k] && c < lo[k]) && !(a > hi[k] && b > hi[k] && c > hi[k]);
    }
};

struct Entry
{
    uint32_t cell;
    int item;
};

// The mesh in the compact form the splits read: positions, corner indices
// and the extent of each face (most faces are decided by their extent alone).
struct Corners
{
    uint32_t v[3];
};

struct FaceBounds
{
    float lo[3];
    float hi[3];
    bool defined; // no corner coordinate is NaN
};

struct CompactMesh
{
    const Math::Point* positions;
    const Corners* faces;
    const FaceBounds* bounds;
};

// Working storage shared by all splits of one build.
struct Scratch
{
    Axis axis[3];
    std::vector<Entry> vertexEntries;
    std::vector<Entry> faceEntries;
    std::vector<int> keptVertices;
    std::vector<int> keptFaces;
    std::vector<uint32_t> counts;
    std::vector<Entry> sorted;
};

// The scratch's axes for the cells origin + (i, j, k) * size, n[0] x n[1] x n[2].
void SetAxes(Scratch& scratch, const Math::Point& origin, const Math::Point& size, const int n[3])
{
    scratch.axis[0].Set(origin.x, size.x, n[0]);
    scratch.axis[1].Set(origin.y, size.y, n[1]);
    scratch.axis[2].Set(origin.z, size.z, n[2]);
}

// Orders the entries by cell, keeping the item order within a cell.
void BucketByCell(std::vector<Entry>& entries, uint32_t cellCount, Scratch& scratch)
{
    if (entries.size() < 2)
        return;
    if (cellCount <= std::max<uint64_t>(1u << 16, 2 * static_cast<uint64_t>(entries.size()))) {
        std::vector<uint32_t>& counts = scratch.counts;
        counts.assign(static_cast<size_t>(cellCount) + 1, 0);
        for (const Entry& e : entries)
            ++counts[static_cast<size_t>(e.cell) + 1];
        std::partial_sum(counts.begin(), counts.end(), counts.begin());
        scratch.sorted.resize(entries.size());
        for (const Entry& e : entries)
            scratch.sorted[counts[static_cast<size_t>(e.cell)]++] = e;
        entries.swap(scratch.sorted);
    } else {
        // A sparse grid far larger than the mesh: sort instead of counting.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.cell < b.cell; });
    }
}

// The entries of consecutive parts, ordered by cell as BucketByCell orders
// their concatenation; each part counts and places its own entries.
void ScatterByCell(const std::vector<const std::vector<Entry>*>& parts, uint32_t cellCount, std::vector<Entry>& out,
                   Scratch& scratch)
{
    const size_t count = parts.size();
    if (cellCount > (1u << 16)) {
        out.clear();
        for (const std::vector<Entry>* part : parts)
            out.insert(out.end(), part->begin(), part->end());
        BucketByCell(out, cellCount, scratch);
        return;
    }
    const size_t cells = cellCount;
    std::vector<size_t> offsets(count * cells, 0);
    Utils::RunInParts(count, [&](size_t p) {
        size_t* own = offsets.data() + p * cells;
        for (const Entry& e : *parts[p])
            ++own[e.cell];
    });
    size_t running = 0;
    for (size_t c = 0; c < cells; ++c) {
        for (size_t p = 0; p < count; ++p) {
            const size_t n = offsets[p * cells + c];
            offsets[p * cells + c] = running;
            running += n;
        }
    }
    out.resize(running);
    Utils::RunInParts(count, [&](size_t p) {
        size_t* own = offsets.data() + p * cells;
        for (const Entry& e : *parts[p])
            out[own[e.cell]++] = e;
    });
}

// The cells of the vertices node.vertices[vb, ve) and of the faces
// node.faces[fb, fe), appended to the entries, or to the kept lists for
// those that stay with the node.
void Classify(const Math::Box& node, size_t vb, size_t ve, size_t fb, size_t fe, const Axis* axis, const int n[3],
              const CompactMesh& mesh, std::vector<Entry>& vertexEntries, std::vector<int>& keptVertices,
              std::vector<Entry>& faceEntries, std::vector<int>& keptFaces)
{
    const uint32_t ny = static_cast<uint32_t>(n[1]);
    const uint32_t nz = static_cast<uint32_t>(n[2]);
    const auto cellId = [ny, nz](int i, int j, int k) {
        return (static_cast<uint32_t>(i) * ny + static_cast<uint32_t>(j)) * nz + static_cast<uint32_t>(k);
    };

    for (size_t at = vb; at < ve; ++at) {
        const int v = node.vertices[at];
        const Math::Point& p = mesh.positions[v];
        const int i = axis[0].FirstContaining(p.x);
        const int j = i < 0 ? -1 : axis[1].FirstContaining(p.y);
        const int k = j < 0 ? -1 : axis[2].FirstContaining(p.z);
        if (k < 0)
            keptVertices.push_back(v);
        else
            vertexEntries.push_back({cellId(i, j, k), v});
    }

    for (size_t at = fb; at < fe; ++at) {
        const int f = node.faces[at];
        const FaceBounds& bounds = mesh.bounds[f];
        int first[3];
        int last[3];
        if (bounds.defined) {
            for (int k = 0; k < 3; ++k) {
                first[k] = axis[k].FirstReaching(bounds.lo[k]);
                last[k] = axis[k].LastReaching(bounds.hi[k]);
            }
            // One candidate cell that holds the whole extent holds all three
            // corners: the face moves there.
            if (first[0] == last[0] && first[1] == last[1] && first[2] == last[2] && first[0] >= 0
                && first[0] < n[0] && first[1] >= 0 && first[1] < n[1] && first[2] >= 0 && first[2] < n[2]
                && axis[0].Contains(first[0], bounds.lo[0]) && axis[0].Contains(first[0], bounds.hi[0])
                && axis[1].Contains(first[1], bounds.lo[1]) && axis[1].Contains(first[1], bounds.hi[1])
                && axis[2].Contains(first[2], bounds.lo[2]) && axis[2].Contains(first[2], bounds.hi[2])) {
                faceEntries.push_back({cellId(first[0], first[1], first[2]), f});
                continue;
            }
        } else {
            for (int k = 0; k < 3; ++k) {
                first[k] = 0;
                last[k] = n[k] - 1;
            }
        }
        const Corners& face = mesh.faces[f];
        const Math::Point& a = mesh.positions[face.v[0]];
        const Math::Point& b = mesh.positions[face.v[1]];
        const Math::Point& c = mesh.positions[face.v[2]];
        bool moved = false;
        for (int i = first[0]; i <= last[0] && !moved; ++i) {
            const bool ax = axis[0].Contains(i, a.x), bx = axis[0].Contains(i, b.x), cx = axis[0].Contains(i, c.x);
            const bool mx = axis[0].MayMeet(i, a.x, b.x, c.x);
            for (int j = first[1]; j <= last[1] && !moved; ++j) {
                const bool ay = ax && axis[1].Contains(j, a.y);
                const bool by = bx && axis[1].Contains(j, b.y);
                const bool cy = cx && axis[1].Contains(j, c.y);
                const bool my = mx && axis[1].MayMeet(j, a.y, b.y, c.y);
                for (int k = first[2]; k <= last[2]; ++k) {
                    const int inside = (ay && axis[2].Contains(k, a.z)) + (by && axis[2].Contains(k, b.z))
                        + (cy && axis[2].Contains(k, c.z));
                    if (inside == 3) {
                        faceEntries.push_back({cellId(i, j, k), f});
                        moved = true;
                        break;
                    }
                    if (inside > 0 || (my && axis[2].MayMeet(k, a.z, b.z, c.z)))
                        faceEntries.push_back({cellId(i, j, k), f});
                }
            }
        }
        if (!moved)
            keptFaces.push_back(f);
    }
}

// The most face listings a split on the axes can make of node.faces[fb, fe):
// each face at most the cells of its candidate ranges, a face with a NaN
// corner every cell.
size_t MostListings(const Math::Box& node, size_t fb, size_t fe, const Axis* axis, const CompactMesh& mesh)
{
    const size_t all = static_cast<size_t>(axis[0].n) * static_cast<size_t>(axis[1].n) * static_cast<size_t>(axis[2].n);
    size_t total = 0;
    for (size_t at = fb; at < fe; ++at) {
        const FaceBounds& bounds = mesh.bounds[node.faces[at]];
        if (!bounds.defined) {
            total += all;
            continue;
        }
        // A face that the first candidate cell holds moves there at once.
        size_t cells = 1;
        bool held = true;
        for (int k = 0; k < 3; ++k) {
            const int first = std::max(0, axis[k].FirstReaching(bounds.lo[k]));
            const int last = std::min(axis[k].n - 1, axis[k].LastReaching(bounds.hi[k]));
            cells *= last < first ? 0 : static_cast<size_t>(last - first + 1);
            held = held && first <= last && axis[k].Contains(first, bounds.lo[k]) &&
                   axis[k].Contains(first, bounds.hi[k]);
        }
        total += held ? 1 : std::max<size_t>(cells, 1);
    }
    return total;
}

// Splits node into the n[0] x n[1] x n[2] cells of the scratch's axes (SetAxes);
// the vertices and faces are placed in up to `parts` parts at once.
void Split(Math::Box& node, const int n[3], const CompactMesh& mesh, int& tag, Scratch& scratch, size_t parts = 1)
{
    const Axis* axis = scratch.axis;
    const uint32_t ny = static_cast<uint32_t>(n[1]);
    const uint32_t nz = static_cast<uint32_t>(n[2]);

    scratch.vertexEntries.clear();
    scratch.keptVertices.clear();
    scratch.faceEntries.clear();
    scratch.keptFaces.clear();
    const size_t vertexCount = node.vertices.size();
    const size_t faceCount = node.faces.size();
    if (parts <= 1) {
        Classify(node, 0, vertexCount, 0, faceCount, axis, n, mesh, scratch.vertexEntries, scratch.keptVertices,
                 scratch.faceEntries, scratch.keptFaces);
        const uint32_t cellCount = static_cast<uint32_t>(n[0]) * ny * nz;
        BucketByCell(scratch.vertexEntries, cellCount, scratch);
        BucketByCell(scratch.faceEntries, cellCount, scratch);
    } else {
        // Consecutive ranges, joined in order: the lists come out as one pass makes them.
        struct Part
        {
            std::vector<Entry> vertexEntries;
            std::vector<int> keptVertices;
            std::vector<Entry> faceEntries;
            std::vector<int> keptFaces;
        };
        std::vector<Part> results(parts);
        Utils::RunInParts(parts, [&](size_t p) {
            Part& r = results[p];
            r.vertexEntries.reserve(vertexCount / parts + 1);
            r.faceEntries.reserve(faceCount / parts + faceCount / parts / 8 + 1);
            Classify(node, vertexCount * p / parts, vertexCount * (p + 1) / parts, faceCount * p / parts,
                     faceCount * (p + 1) / parts, axis, n, mesh, r.vertexEntries, r.keptVertices, r.faceEntries,
                     r.keptFaces);
        });
        for (const Part& r : results) {
            scratch.keptVertices.insert(scratch.keptVertices.end(), r.keptVertices.begin(), r.keptVertices.end());
            scratch.keptFaces.insert(scratch.keptFaces.end(), r.keptFaces.begin(), r.keptFaces.end());
        }
        std::vector<const std::vector<Entry>*> vertexParts;
        std::vector<const std::vector<Entry>*> faceParts;
        for (const Part& r : results) {
            vertexParts.push_back(&r.vertexEntries);
            faceParts.push_back(&r.faceEntries);
        }
        const uint32_t cellCount = static_cast<uint32_t>(n[0]) * ny * nz;
        ScatterByCell(vertexParts, cellCount, scratch.vertexEntries, scratch);
        ScatterByCell(faceParts, cellCount, scratch.faceEntries, scratch);
    }

    // Kept cells in visiting order (ascending id), each tagged in turn.
    node.cells.clear();
    const std::vector<Entry>& ve = scratch.vertexEntries;
    const std::vector<Entry>& fe = scratch.faceEntries;
    size_t vi = 0;
    size_t fi = 0;
    while (vi < ve.size() || fi < fe.size()) {
        const uint32_t id = vi == ve.size() ? fe[fi].cell
            : fi == fe.size()               ? ve[vi].cell
                                            : std::min(ve[vi].cell, fe[fi].cell);
        const int i = static_cast<int>(id / (ny * nz));
        const int j = static_cast<int>(id / nz % ny);
        const int k = static_cast<int>(id % nz);
        const size_t si = static_cast<size_t>(i), sj = static_cast<size_t>(j), sk = static_cast<size_t>(k);
        node.cells.emplace_back(Math::Point(axis[0].lo[si], axis[1].lo[sj], axis[2].lo[sk]),
                                Math::Point(axis[0].hi[si], axis[1].hi[sj], axis[2].hi[sk]), ++tag);
        Math::Box& cell = node.cells.back();
        size_t end = vi;
        while (end < ve.size() && ve[end].cell == id)
            ++end;
        cell.vertices.reserve(end - vi);
        for (; vi < end; ++vi)
            cell.vertices.push_back(ve[vi].item);
        end = fi;
        while (end < fe.size() && fe[end].cell == id)
            ++end;
        cell.faces.reserve(end - fi);
        for (; fi < end; ++fi)
            cell.faces.push_back(fe[fi].item);
    }
    node.vertices.assign(scratch.keptVertices.begin(), scratch.keptVertices.end());
    node.faces.assign(scratch.keptFaces.begin(), scratch.keptFaces.end());
}

bool WorthSplitting(const Math::Box& cell)
{
    return cell.vertices.size() >= kSplitMinimum && cell.faces.size() >= kSplitMinimum;
}

// Splits the cell into cells of about cellSize (at least 4 a side), without
// widening, when its face listings fit in the budget (which they then use up).
bool SplitCell(Math::Box& cell, float cellSize, const CompactMesh& mesh, int& tag, Scratch& scratch, size_t& budget)
{
    const Math::Point extent = cell.max - cell.min;
    const int n[3] = {CellCount(extent.x, cellSize), CellCount(extent.y, cellSize), CellCount(extent.z, cellSize)};
    const Math::Point size(extent.x / static_cast<float>(n[0]), extent.y / static_cast<float>(n[1]),
                           extent.z / static_cast<float>(n[2]));
    SetAxes(scratch, cell.min, size, n);
    const Axis* axis = scratch.axis;
    // Each face is listed at most once a cell.
    const size_t all = static_cast<size_t>(n[0]) * static_cast<size_t>(n[1]) * static_cast<size_t>(n[2]);
    if (cell.faces.size() > budget / all && MostListings(cell, 0, cell.faces.size(), axis, mesh) > budget)
        return false;
    Split(cell, n, mesh, tag, scratch);
    for (const Math::Box& child : cell.cells)
        budget -= child.faces.size();
    return true;
}

void Refine(Math::Box& cell, float cellSize, int depth, const CompactMesh& mesh, int& tag, Scratch& scratch,
            size_t& budget)
{
    if (depth == 0 || !WorthSplitting(cell) || !SplitCell(cell, cellSize, mesh, tag, scratch, budget))
        return;
    for (Math::Box& child : cell.cells)
        Refine(child, cellSize * 0.5f, depth - 1, mesh, tag, scratch, budget);
}

// Adds offset to the tags of the cell and of every cell below it.
void MoveTags(Math::Box& cell, int offset)
{
    cell.tag += offset;
    for (Math::Box& child : cell.cells)
        MoveTags(child, offset);
}

} // namespace

void ResetBoundBox(Math::Box& root, const MeshVertex* vertices, uint32_t vertexCount)
{
    if (vertexCount == 0 || vertices == nullptr) {
        root = Math::Box(Math::Point(), Math::Point(), 0);
        return;
    }
    // Box::Include, inline.
    Math::Point low = vertices[0].position;
    Math::Point high = low;
    for (uint32_t v = 0; v < vertexCount; ++v) {
        const Math::Point& p = vertices[v].position;
        low = Math::Point(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = Math::Point(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
    root.min = low;
    root.max = high;
}

void BuildBoundBoxCells(Math::Box& root, const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                        uint32_t faceCount)
{
    root.cells.clear();
    root.vertices.clear();
    root.faces.clear();
    if (vertices == nullptr)
        vertexCount = 0;
    if (faces == nullptr)
        faceCount = 0;

    // Faces that name a missing vertex cannot be placed; they stay with the root.
    root.vertices.resize(vertexCount);
    std::iota(root.vertices.begin(), root.vertices.end(), 0);
    std::vector<int> unplaced;
    root.faces.reserve(faceCount);
    for (uint32_t f = 0; f < faceCount; ++f) {
        const uint32_t* c = faces[f].vertices;
        if (c[0] < vertexCount && c[1] < vertexCount && c[2] < vertexCount)
            root.faces.push_back(static_cast<int>(f));
        else
            unplaced.push_back(static_cast<int>(f));
    }

    // First level: cells of about 40 over the box widened by 0.001 a side.
    const Math::Point widen(0.001f, 0.001f, 0.001f);
    const Math::Point s = root.max - root.min + Math::Point(0.002f, 0.002f, 0.002f);
    int n[3] = {CellCount(s.x, 40.0f), CellCount(s.y, 40.0f), CellCount(s.z, 40.0f)};
    // Each level reads every corner again: a compact copy keeps that in cache.
    // It is filled in parts (the arrays are left uninitialised until then).
    const size_t parts = Utils::PartsFor(static_cast<size_t>(faceCount), 100000, 8, 8);
    std::unique_ptr<Math::Point[]> positions(new Math::Point[vertexCount]);
    std::unique_ptr<Corners[]> corners(new Corners[faceCount]);
    std::unique_ptr<FaceBounds[]> bounds(new FaceBounds[faceCount]);
    Utils::RunInParts(parts, [&](size_t p) {
        for (size_t v = vertexCount * p / parts, end = vertexCount * (p + 1) / parts; v < end; ++v)
            positions[v] = vertices[v].position;
    });
    const size_t placed = root.faces.size();
    Utils::RunInParts(parts, [&](size_t p) {
        for (size_t at = placed * p / parts, end = placed * (p + 1) / parts; at < end; ++at) {
            const size_t f = static_cast<size_t>(root.faces[at]);
            const uint32_t* v = faces[f].vertices;
            corners[f] = {{v[0], v[1], v[2]}};
            const Math::Point& a = vertices[v[0]].position;
            const Math::Point& b = vertices[v[1]].position;
            const Math::Point& c = vertices[v[2]].position;
            FaceBounds& e = bounds[f];
            e.lo[0] = std::min(a.x, std::min(b.x, c.x));
            e.lo[1] = std::min(a.y, std::min(b.y, c.y));
            e.lo[2] = std::min(a.z, std::min(b.z, c.z));
            e.hi[0] = std::max(a.x, std::max(b.x, c.x));
            e.hi[1] = std::max(a.y, std::max(b.y, c.y));
            e.hi[2] = std::max(a.z, std::max(b.z, c.z));
            e.defined = !(std::isnan(a.x) || std::isnan(a.y) || std::isnan(a.z) || std::isnan(b.x)
                          || std::isnan(b.y) || std::isnan(b.z) || std::isnan(c.x) || std::isnan(c.y)
                          || std::isnan(c.z));
        }
    });
    const CompactMesh mesh{positions.get(), corners.get(), bounds.get()};

    Scratch scratch;
    const Math::Point origin = root.min - widen;
    Math::Point size;
    const size_t firstBudget = kFirstListings * placed;
    for (;;) {
        size =
            Math::Point(s.x / static_cast<float>(n[0]), s.y / static_cast<float>(n[1]), s.z / static_cast<float>(n[2]));
        SetAxes(scratch, origin, size, n);
        if (n[0] == kMinimumCells && n[1] == kMinimumCells && n[2] == kMinimumCells)
            break;
        std::vector<size_t> listings(parts, 0);
        Utils::RunInParts(parts, [&](size_t p) {
            listings[p] = MostListings(root, placed * p / parts, placed * (p + 1) / parts, scratch.axis, mesh);
        });
        if (std::accumulate(listings.begin(), listings.end(), size_t{0}) <= firstBudget)
            break;
        for (int& count : n)
            count = std::max(kMinimumCells, (count + 1) / 2);
    }
    int tag = root.tag;
    Split(root, n, mesh, tag, scratch, parts);

    // Cells with enough in them: 20, then 10, 5 and 2.5. Each first-level
    // cell is refined on its own, its tags counted from 0, and the tags are
    // then moved on to follow the cells before it.
    const size_t cellCount = root.cells.size();
    std::vector<int> used(cellCount, 0);
    std::atomic<size_t> next{0};
    Utils::RunInParts(std::min(parts, cellCount), [&](size_t) {
        Scratch local;
        for (size_t c = next++; c < cellCount; c = next++) {
            Math::Box& cell = root.cells[c];
            if (!WorthSplitting(cell))
                continue;
            int own = 0;
            size_t budget = kRefineListings * cell.faces.size();
            if (!SplitCell(cell, 20.0f, mesh, own, local, budget))
                continue;
            for (Math::Box& child : cell.cells)
                Refine(child, 10.0f, 3, mesh, own, local, budget);
            used[c] = own;
        }
    });
    for (size_t c = 0; c < cellCount; ++c) {
        if (used[c] == 0)
            continue;
        for (Math::Box& child : root.cells[c].cells)
            MoveTags(child, tag);
        tag += used[c];
    }

    if (!unplaced.empty()) {
        root.faces.insert(root.faces.end(), unplaced.begin(), unplaced.end());
        std::sort(root.faces.begin(), root.faces.end());
    }
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
