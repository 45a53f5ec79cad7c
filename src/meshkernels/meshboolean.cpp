// Mesh boolean: operands, working mesh, short edges and the exact crossing tests.
#include "meshkernels/meshboolean.h"

#include "math/lined.h"
#include "meshkernels/edgecheck.h"
#include "utils/largeblock.h"
#include "utils/log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

using Math::BoxD;
using Math::LineD;
using Math::PlaneD;
using Math::PointD;

namespace {
constexpr int kConnectionBlockSize = 10000000;

// The edge that a list names for the neighbour w, or -1.
int ListedEdge(const VertexConnections& c, int w)
{
    for (uint32_t i = 0; i + 2 < c.count; i += 3) {
        if (c.entries[i] == w)
            return c.entries[i + 2];
    }
    return -1;
}

// Appends the edge (u, w); false without memory.
bool AppendEdge(Utils::LargeVector<BooleanEdge>& edges, int u, int w)
{
    try {
        BooleanEdge e;
        e.vertices[0] = u;
        e.vertices[1] = w;
        edges.push_back(e);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool OperandClosed(const BooleanOperandMesh& mesh, size_t parts)
{
    if (mesh.faces == nullptr || mesh.faceCount == 0)
        return false;
    for (uint32_t f = 0; f < mesh.faceCount; ++f) {
        if (!mesh.faces[f].CornersBelow(mesh.vertexCount))
            return false;
    }
    std::vector<EdgeCounter> unpaired;
    return FindUnpairedEdges(mesh.faces, mesh.faceCount, unpaired, nullptr, parts) && unpaired.empty();
}
} // namespace

void MeshBoolean::EdgeTable::Reserve(size_t n)
{
    size_t slotCount = 16;
    while (slotCount < n * 2)
        slotCount <<= 1;
    if (slotCount <= keys.size())
        return;
    Utils::LargeVector<uint64_t> oldKeys;
    Utils::LargeVector<int32_t> oldValues;
    oldKeys.swap(keys);
    oldValues.swap(values);
    Utils::ReserveLarge(keys, slotCount);
    Utils::ReserveLarge(values, slotCount);
    keys.assign(slotCount, 0);
    values.assign(slotCount, -1);
    used = 0;
    for (size_t i = 0; i < oldKeys.size(); ++i) {
        if (oldKeys[i] != 0) {
            const int u = static_cast<int>((oldKeys[i] >> 32) - 1);
            const int w = static_cast<int>((oldKeys[i] & 0xffffffffu) - 1);
            Insert(u, w, oldValues[i]);
        }
    }
}

namespace {
inline uint64_t EdgeKey(int u, int w)
{
    const uint32_t lo = static_cast<uint32_t>(std::min(u, w)) + 1u;
    const uint32_t hi = static_cast<uint32_t>(std::max(u, w)) + 1u;
    return (static_cast<uint64_t>(lo) << 32) | hi;
}
inline size_t EdgeHash(uint64_t key, size_t mask)
{
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<size_t>(key) & mask;
}
} // namespace

int MeshBoolean::EdgeTable::Find(int u, int w) const
{
    if (keys.empty())
        return -1;
    const uint64_t key = EdgeKey(u, w);
    const size_t mask = keys.size() - 1;
    for (size_t i = EdgeHash(key, mask);; i = (i + 1) & mask) {
        if (keys[i] == key)
            return values[i];
        if (keys[i] == 0)
            return -1;
    }
}

bool MeshBoolean::EdgeTable::Insert(int u, int w, int edge)
{
    if ((used + 1) * 2 > keys.size()) {
        try {
            Reserve(used + 1 > 8 ? (used + 1) * 2 : 16);
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    const uint64_t key = EdgeKey(u, w);
    const size_t mask = keys.size() - 1;
    for (size_t i = EdgeHash(key, mask);; i = (i + 1) & mask) {
        if (keys[i] == key) {
            values[i] = edge;
            return true;
        }
        if (keys[i] == 0) {
            keys[i] = key;
            values[i] = edge;
            ++used;
            return true;
        }
    }
}

MeshBoolean::MeshBoolean(double tolerance)
    : m_givenTolerance(tolerance), m_tolerance(tolerance), m_connectionPool(kConnectionBlockSize)
{
}

MeshBoolean::~MeshBoolean()
{
    m_tasks.reset();
    m_connections.clear();
    m_connectionPool.Release();
    m_rangePools.clear();
}

void MeshBoolean::SetParameters(const BooleanOperandMesh& a, const BooleanOperandMesh& b, int operation)
{
    m_a = a;
    m_b = b;
    m_inputs[0] = &m_a;
    m_inputs[1] = &m_b;
    m_operation = operation;
    m_hasParameters = a.vertices != nullptr && b.vertices != nullptr && a.faces != nullptr && b.faces != nullptr;
}

int MeshBoolean::FindEdge(int u, int w) const
{
    const int edge = m_edgeTable.Find(u, w);
    if (edge >= 0 || m_firstBuildEdges == 0)
        return edge;
    return FindEdgeInConnections(u, w);
}

// An edge of the first build, from u's list: no face of that build was taken out of
// the lists yet, so every such edge is named there.
int MeshBoolean::FindEdgeInConnections(int u, int w) const
{
    if (u < 0 || static_cast<size_t>(u) >= m_connections.size())
        return -1;
    // Every entry of a pair names the same edge.
    const int edge = ListedEdge(m_connections[static_cast<size_t>(u)], w);
    return edge < m_firstBuildEdges ? edge : -1;
}

bool MeshBoolean::CompleteEdgeTable()
{
    if (m_firstBuildEdges == 0)
        return true;
    try {
        m_edgeTable.Reserve(m_edgeTable.used + static_cast<size_t>(m_firstBuildEdges));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int e = 0; e < m_firstBuildEdges; ++e) {
        const BooleanEdge& edge = m_edges[static_cast<size_t>(e)];
        if (!m_edgeTable.Insert(edge.vertices[0], edge.vertices[1], e))
            return false;
    }
    m_firstBuildEdges = 0;
    return true;
}

PlaneD MeshBoolean::FacePlane(int face) const
{
    const MeshFace& f = m_faces[static_cast<size_t>(face)].face;
    PlaneD plane;
    plane.SetFromPoints(Position(static_cast<int>(f.vertices[0])), Position(static_cast<int>(f.vertices[1])),
                        Position(static_cast<int>(f.vertices[2])));
    return plane;
}

PlaneD MeshBoolean::FacePlaneReversed(int face) const
{
    const MeshFace& f = m_faces[static_cast<size_t>(face)].face;
    PlaneD plane;
    plane.SetFromPoints(Position(static_cast<int>(f.vertices[2])), Position(static_cast<int>(f.vertices[1])),
                        Position(static_cast<int>(f.vertices[0])));
    return plane;
}

double MeshBoolean::DoubledArea(int face) const
{
    const MeshFace& f = m_faces[static_cast<size_t>(face)].face;
    const PointD a = Position(static_cast<int>(f.vertices[0]));
    const PointD b = Position(static_cast<int>(f.vertices[1]));
    const PointD c = Position(static_cast<int>(f.vertices[2]));
    return (b - a).Cross(c - a).Length();
}

// A face whose doubled area is below tolerance squared spans no plane: it is
// no crossing candidate, its pieces are fanned and it takes its class by the flood.
bool MeshBoolean::IsDegenerateFace(int face) const
{
    return DoubledArea(face) < m_tolerance * m_tolerance;
}

double MeshBoolean::ScaledTolerance(double tolerance) const
{
    // Float positions are kKeptFloatSteps steps apart at the largest coordinate
    // before they count as different points.
    double magnitude = 0.0;
    for (const BooleanOperand* operand : {&m_operandA, &m_operandB}) {
        if (operand->vertexCount == 0)
            continue;
        for (double c : {operand->box.min.x, operand->box.min.y, operand->box.min.z, operand->box.max.x,
                         operand->box.max.y, operand->box.max.z})
            magnitude = std::max(magnitude, std::fabs(c));
    }
    if (!(magnitude > 0.0) || !std::isfinite(magnitude))
        return tolerance;
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    // Floats in [2^(e - 1), 2^e) are 2^(e - 24) apart.
    const double step = std::ldexp(1.0, exponent - 24);
    return std::max(tolerance, kKeptFloatSteps * step);
}

bool MeshBoolean::LoadOperands()
{
    const BooleanOperandMesh* inputs[2] = {&m_a, &m_b};
    const size_t vertexTotal = static_cast<size_t>(m_a.vertexCount) + m_b.vertexCount;
    const size_t faceTotal = static_cast<size_t>(m_a.faceCount) + m_b.faceCount;
    m_smallOperands = faceTotal < kOneThreadFaceLimit;
    try {
        // A closed mesh has 1.5 edges a face; the crossings add a few more.
        Utils::ReserveLarge(m_edges, static_cast<size_t>(static_cast<unsigned int>(1.5 * static_cast<double>(faceTotal))) +
                                         faceTotal / 8 + 1024);
        Utils::ReserveLarge(m_vertices, vertexTotal * 2);
        Utils::ReserveLarge(m_connections, vertexTotal * 2);
        Utils::ReserveLarge(m_faces, faceTotal * 2);
        // Newly mapped storage is faulted in by several threads (kept blocks are in memory).
        PopulateSideBySide({Utils::FreshStorage(m_vertices, vertexTotal),
                            Utils::FreshStorage(m_connections, vertexTotal), Utils::FreshStorage(m_faces, faceTotal),
                            Utils::FreshStorage(m_edges, m_edges.capacity())});
        SideBySide({[this, faceTotal] { m_faces.resize(faceTotal); },
                    [this, vertexTotal] {
                        m_vertices.resize(vertexTotal);
                        m_connections.resize(vertexTotal);
                    }});
        // The operands' own edges enter the table only when a short edge is collapsed
        // (CompleteEdgeTable); until then it holds the edges made after the first build.
        m_edgeTable.Reserve(1024);
    } catch (const std::bad_alloc&) {
        Log("GeometryJobBoolean::DoThreadJob memory error 1");
        m_outOfMemory = true;
        m_succeeded = false;
        return false;
    }
    BooleanOperand* operands[2] = {&m_operandA, &m_operandB};
    m_operandA.firstVertex = 0;
    m_operandA.vertexCount = static_cast<int>(m_a.vertexCount);
    m_operandB.firstVertex = static_cast<int>(m_a.vertexCount);
    m_operandB.vertexCount = static_cast<int>(m_b.vertexCount);
    m_operandA.firstFace = 0;
    m_operandA.faceCount = static_cast<int>(m_a.faceCount);
    m_operandB.firstFace = static_cast<int>(m_a.faceCount);
    m_operandB.faceCount = static_cast<int>(m_b.faceCount);
    // The working vertices and faces are filled in parts side by side.
    const size_t vertexParts = PartCount(vertexTotal);
    // boxes[2 * p + o]: operand o's vertices in part p, when it has any.
    std::vector<std::pair<bool, BoxD>> boxes(2 * vertexParts, {false, BoxD(PointD(), PointD(), 0)});
    RunParts(vertexParts, [this, &inputs, &boxes, vertexParts, vertexTotal](size_t p) {
        for (size_t v = vertexTotal * p / vertexParts; v < vertexTotal * (p + 1) / vertexParts; ++v) {
            const int o = v < m_a.vertexCount ? 0 : 1;
            const BooleanOperandMesh& mesh = *inputs[o];
            const PointD position =
                PointD(mesh.vertices[v - (o == 0 ? 0 : m_a.vertexCount)].position).Transform(mesh.transform);
            m_vertices[v].position = position;
            m_connections[v].pool = &m_connectionPool;
            std::pair<bool, BoxD>& box = boxes[2 * p + static_cast<size_t>(o)];
            if (!box.first)
                box.second.SetPoint(position);
            else
                box.second.Include(position);
            box.first = true;
        }
    });
    for (int o = 0; o < 2; ++o) {
        bool first = true;
        for (size_t p = 0; p < vertexParts; ++p) {
            const std::pair<bool, BoxD>& box = boxes[2 * p + static_cast<size_t>(o)];
            if (!box.first)
                continue;
            if (first) {
                operands[o]->box.SetPoint(box.second.min);
                first = false;
            }
            operands[o]->box.Include(box.second.min);
            operands[o]->box.Include(box.second.max);
        }
    }
    // Faces on a corner twice are taken out.
    const size_t faceParts = PartCount(faceTotal);
    std::vector<int> degenerateOfPart(faceParts, 0);
    RunParts(faceParts, [this, &inputs, &degenerateOfPart, faceParts, faceTotal](size_t p) {
        int degenerate = 0;
        for (size_t face = faceTotal * p / faceParts; face < faceTotal * (p + 1) / faceParts; ++face) {
            const int o = face < m_a.faceCount ? 0 : 1;
            BooleanFace& f = m_faces[face];
            f.face = inputs[o]->faces[face - (o == 0 ? 0 : m_a.faceCount)];
            uint32_t* v = f.face.vertices;
            for (int k = 0; k < 3; ++k)
                v[k] += o == 0 ? 0 : m_a.vertexCount;
            f.operand = static_cast<uint8_t>(o);
            f.faceClass = 0;
            f.removed = v[0] == v[1] || v[1] == v[2] || v[0] == v[2] ? 1 : 0;
            degenerate += f.removed;
        }
        degenerateOfPart[p] = degenerate;
    });
    // Volume (faces wound into the solid) and area, for the check of the result: summed in
    // runs of a fixed length, added in order, so the same on any number of threads.
    constexpr uint32_t kRun = uint32_t(1) << 16;
    const uint32_t runsOfA = (m_a.faceCount + kRun - 1) / kRun;
    const uint32_t runs = runsOfA + (m_b.faceCount + kRun - 1) / kRun;
    std::vector<std::pair<double, double>> sums(runs, {0.0, 0.0});
    const auto sumRun = [this, &inputs, &sums, runsOfA](size_t r) {
        const int o = r < runsOfA ? 0 : 1;
        const BooleanOperandMesh& mesh = *inputs[o];
        const uint32_t offset = o == 0 ? 0 : m_a.vertexCount;
        const uint32_t first = static_cast<uint32_t>(r - (o == 0 ? 0 : runsOfA)) * kRun;
        const uint32_t end = std::min(mesh.faceCount, first + kRun);
        double volume = 0.0;
        double area = 0.0;
        for (uint32_t i = first; i < end; ++i) {
            const uint32_t* v = mesh.faces[i].vertices;
            if (v[0] >= mesh.vertexCount || v[1] >= mesh.vertexCount || v[2] >= mesh.vertexCount)
                continue;
            const PointD& a = m_vertices[offset + v[0]].position;
            const PointD& b = m_vertices[offset + v[1]].position;
            const PointD& c = m_vertices[offset + v[2]].position;
            volume -= a.Dot(b.Cross(c));
            area += (b - a).Cross(c - a).Length();
        }
        sums[r] = {volume, area};
    };
    const size_t runParts = std::min<size_t>(runs, PartCount(faceTotal));
    std::atomic<size_t> nextRun(0);
    RunParts(std::max<size_t>(1, runParts), [&sumRun, &nextRun, runs](size_t) {
        for (size_t r = nextRun++; r < runs; r = nextRun++)
            sumRun(r);
    });
    for (int o = 0; o < 2; ++o) {
        double volume = 0.0;
        double area = 0.0;
        for (uint32_t r = o == 0 ? 0 : runsOfA; r < (o == 0 ? runsOfA : runs); ++r) {
            volume += sums[r].first;
            area += sums[r].second;
        }
        m_operandVolumes[o] = volume / 6.0;
        m_operandAreas[o] = area / 2.0;
    }
    m_tolerance = ScaledTolerance(m_givenTolerance);
    for (int o = 0; o < 2; ++o) {
        const BooleanOperand& operand = *operands[o];
        const double margin = 4.0 * m_tolerance;
        AxisBounds& reach = m_operandReach[o];
        if (operand.vertexCount == 0) {
            // Nothing reaches an operand without vertices.
            reach.lo[0] = reach.lo[1] = reach.lo[2] = 1.0;
            reach.hi[0] = reach.hi[1] = reach.hi[2] = -1.0;
            continue;
        }
        reach.lo[0] = operand.box.min.x - margin;
        reach.lo[1] = operand.box.min.y - margin;
        reach.lo[2] = operand.box.min.z - margin;
        reach.hi[0] = operand.box.max.x + margin;
        reach.hi[1] = operand.box.max.y + margin;
        reach.hi[2] = operand.box.max.z + margin;
    }
    m_crossingVertexStart = static_cast<int>(vertexTotal);
    int degenerate = 0;
    for (int count : degenerateOfPart)
        degenerate += count;
    m_degenerateFaces = degenerate;
    if (degenerate != 0)
        Log("Found degenerate faces: %d", degenerate);
    // Each operand's edge check on its own thread (A's on the pool).
    bool closedA = false;
    bool failedA = false;
    const auto checkA = [this, &closedA, &failedA]() {
        try {
            closedA = OperandClosed(m_a, PartCount(m_a.faceCount));
        } catch (const std::bad_alloc&) {
            failedA = true;
        }
    };
    if (ThreadCount() > 1)
        Pool().Run(checkA);
    else
        checkA();
    bool closedB = false;
    bool failedB = false;
    try {
        closedB = OperandClosed(m_b, PartCount(m_b.faceCount));
    } catch (const std::bad_alloc&) {
        failedB = true;
    }
    WaitForPool();
    if (failedA || failedB) {
        Log("GeometryJobBoolean::DoThreadJob memory error 1");
        m_outOfMemory = true;
        m_succeeded = false;
        return false;
    }
    m_operandsClosed[0] = closedA;
    m_operandsClosed[1] = closedB;
    return true;
}

bool MeshBoolean::AddVerticesBelongingToFaceAndEdgesData(int face, int k)
{
    BooleanFace& f = m_faces[static_cast<size_t>(face)];
    const uint32_t first = f.face.vertices[k];
    const uint32_t second = f.face.vertices[(k + 1) % 3];
    if (first >= m_vertices.size()) {
        Log("GeometryJobBoolean::AddVerticesBelongingToFaceAndEdgesData size error 1");
        return false;
    }
    if (second >= m_vertices.size()) {
        Log("GeometryJobBoolean::AddVerticesBelongingToFaceAndEdgesData size error 2");
        return false;
    }
    const int u = static_cast<int>(first);
    const int w = static_cast<int>(second);
    int edge = -1;
    if (m_edgesFromConnections) {
        // Every edge so far was made here, so u's list names it: a short local scan
        // instead of a probe of the large table.
        edge = ListedEdge(m_connections[first], w);
    } else {
        edge = FindEdge(u, w);
    }
    if (edge < 0) {
        if (!AppendEdge(m_edges, u, w)) {
            Log("GeometryJobBoolean::AddVerticesBelongingToFaceAndEdgesData memory error");
            return false;
        }
        edge = static_cast<int>(m_edges.size() - 1);
        // The first build's edges are found in the lists (see FindEdge).
        if (!m_edgesFromConnections && !m_edgeTable.Insert(u, w, edge)) {
            Log("GeometryJobBoolean::AddVerticesBelongingToFaceAndEdgesData memory error");
            return false;
        }
    }
    f.edges[k] = edge;
    const bool firstOk = m_connections[first].AddConnection(w, face, edge);
    const bool secondOk = m_connections[second].AddConnection(u, face, edge);
    return firstOk && secondOk;
}

bool MeshBoolean::PrepareVerticesBelongingToFacesAndEdgesData()
{
    // The lists are built anew, so the edges known so far must be in the table.
    if (!m_edges.empty() && !CompleteEdgeTable()) {
        Log("GeometryJobBoolean::AddVerticesBelongingToFaceAndEdgesData memory error");
        return false;
    }
    // Each corner gets two entries of three (one for each of its two edges in the face);
    // parts count shared corners at once.
    const size_t faceCount = m_faces.size();
    const size_t parts = PartCount(faceCount);
    RunParts(parts, [this, parts, faceCount](size_t p) {
        for (size_t face = faceCount * p / parts; face < faceCount * (p + 1) / parts; ++face) {
            const BooleanFace& f = m_faces[face];
            if (f.removed)
                continue;
            for (uint32_t v : f.face.vertices) {
                if (v < m_connections.size())
                    __atomic_fetch_add(&m_connections[v].count, 6u, __ATOMIC_RELAXED);
            }
        }
    });
    // One slot more than the entries: a list grows when an append would fill its last slot.
    // Ranges of the vertices take their lists' storage side by side, each from a pool of its
    // own (the first range from the job's pool); a list grows from its range's pool later.
    const size_t vertexCount = m_connections.size();
    const size_t ranges = PartCount(vertexCount);
    while (m_rangePools.size() + 1 < ranges)
        m_rangePools.push_back(std::make_unique<Utils::MemoryBlockPool>(m_connectionPool.GetBlockSize()));
    std::vector<uint8_t> failed(ranges, 0);
    RunParts(ranges, [this, &failed, ranges, vertexCount](size_t p) {
        Utils::MemoryBlockPool* pool = p == 0 ? &m_connectionPool : m_rangePools[p - 1].get();
        for (size_t v = vertexCount * p / ranges; v < vertexCount * (p + 1) / ranges; ++v) {
            VertexConnections& c = m_connections[v];
            if (c.count != 0) {
                ++c.count;
                c.pool = pool;
                if (!c.MemoryAlloc()) {
                    failed[p] = 1;
                    return;
                }
            }
            c.count = 0;
        }
    });
    if (std::find(failed.begin(), failed.end(), 1) != failed.end())
        return false;
    BooleanOperand* operands[2] = {&m_operandA, &m_operandB};
    struct ScanGuard
    {
        bool& flag;
        ~ScanGuard() { flag = false; }
    } guard{m_edgesFromConnections};
    m_edgesFromConnections = m_edges.empty();
    if (m_edgesFromConnections && PartCount(m_faces.size()) > 1)
        return BuildFirstEdgesInParts();
    for (int o = 0; o < 2; ++o) {
        BooleanOperand& operand = *operands[o];
        const size_t before = m_edges.size();
        for (int f = operand.firstFace; f < operand.firstFace + operand.faceCount; ++f) {
            if (m_faces[static_cast<size_t>(f)].removed)
                continue;
            for (int k = 0; k < 3; ++k) {
                if (!AddVerticesBelongingToFaceAndEdgesData(f, k))
                    return false;
            }
        }
        if (m_edgesFromConnections)
            m_firstBuildEdges = static_cast<int>(m_edges.size());
        if (o == 0) {
            m_operandA.edgeCount = static_cast<int>(m_edges.size());
            m_operandB.firstEdge = static_cast<int>(m_edges.size());
        } else {
            m_operandB.edgeCount = static_cast<int>(m_edges.size() - before);
        }
    }
    return true;
}

void MeshBoolean::PopulateSideBySide(std::initializer_list<std::pair<const void*, size_t>> ranges) const
{
    const size_t parts = static_cast<size_t>(std::min(ThreadCount(), 8));
    size_t total = 0;
    for (const auto& range : ranges)
        total += range.second;
    if (parts < 2 || total == 0)
        return;
    Utils::RunInParts(parts, [&ranges, parts](size_t p) {
        for (const auto& range : ranges) {
            const size_t from = range.second * p / parts;
            const size_t to = range.second * (p + 1) / parts;
            Utils::PopulateForWriting(static_cast<const char*>(range.first) + from, to - from);
        }
    });
}

void MeshBoolean::SideBySide(std::initializer_list<std::function<void()>> steps) const
{
    if (ThreadCount() < 2) {
        for (const std::function<void()>& step : steps)
            step();
        return;
    }
    Utils::RunInPartsThrowing(steps.size(), [&steps](size_t i) { steps.begin()[i](); });
}

size_t MeshBoolean::PartCount(size_t items) const
{
    // Four a thread: on a busy machine the threads that run take the parts of those that wait.
    // A part kept waiting costs more than a short pass takes on one thread, so the automatic
    // count splits only long passes.
    const size_t from = m_threadCount > 0 ? 4096 : kPartsFrom;
    return ThreadCount() > 1 && items >= from ? 4 * static_cast<size_t>(std::min(ThreadCount(), 8)) : 1;
}

void MeshBoolean::RunParts(size_t parts, const std::function<void(size_t)>& part)
{
    if (parts <= 1)
        part(0);
    else
        Pool().RunInParts(parts, part);
}

int MeshBoolean::ThreadCount() const
{
    if (m_threadCount > 0)
        return m_threadCount;
    // Starting threads costs more than a few thousand faces take on one.
    return m_smallOperands ? 1 : static_cast<int>(Utils::UsableCores());
}

Utils::TaskGroup& MeshBoolean::Pool()
{
    if (!m_tasks)
        m_tasks = std::make_unique<Utils::TaskGroup>();
    return *m_tasks;
}

void MeshBoolean::WaitForPool()
{
    if (m_tasks)
        m_tasks->Wait();
}

namespace {
// Sorts a list's (neighbour, face, slot) entries by their slot.
void SortEntriesBySlot(VertexConnections& c)
{
    int32_t* e = c.entries;
    for (uint32_t i = 3; i + 2 < c.count; i += 3) {
        const int32_t entry[3] = {e[i], e[i + 1], e[i + 2]};
        uint32_t j = i;
        for (; j >= 3 && e[j - 1] > entry[2]; j -= 3) {
            e[j] = e[j - 3];
            e[j + 1] = e[j - 2];
            e[j + 2] = e[j - 1];
        }
        e[j] = entry[0];
        e[j + 1] = entry[1];
        e[j + 2] = entry[2];
    }
}

// Where the list's first entry for the neighbour w is (it is there).
uint32_t FirstEntryOf(const VertexConnections& c, int32_t w)
{
    uint32_t i = 0;
    while (c.entries[i] != w)
        i += 3;
    return i;
}
} // namespace

// The first build as AddVerticesBelongingToFaceAndEdgesData makes it face by face, in parts.
// Slot s = 3f + k is edge k of face f, from its corner k to corner k + 1. One build adds to
// the lists of both ends of every slot in slot order, and an edge is made at the first slot
// between its two vertices. Here the entries go into the lists in any order with their slots,
// each list is sorted by slot, the first slot of every vertex pair makes its edge, numbered
// in slot order, and the slots are then replaced by the edges: the same edges, face edges and
// lists.
bool MeshBoolean::BuildFirstEdgesInParts()
{
    const size_t faceCount = m_faces.size();
    const size_t vertexCount = m_connections.size();
    const size_t parts = PartCount(faceCount);
    const auto inParts = [this, parts](size_t count, auto&& part) {
        RunParts(parts, [&part, parts, count](size_t p) { part(p, count * p / parts, count * (p + 1) / parts); });
    };
    std::atomic<bool> outside(false);
    inParts(faceCount, [this, &outside, vertexCount](size_t, size_t first, size_t end) {
        for (size_t f = first; f < end; ++f) {
            const BooleanFace& face = m_faces[f];
            if (face.removed)
                continue;
            const uint32_t* v = face.face.vertices;
            if (v[0] >= vertexCount || v[1] >= vertexCount || v[2] >= vertexCount) {
                outside = true;
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                const uint32_t u = v[k];
                const uint32_t w = v[(k + 1) % 3];
                const int32_t slot = static_cast<int32_t>(3 * f) + k;
                for (const std::pair<uint32_t, uint32_t>& ends : {std::make_pair(u, w), std::make_pair(w, u)}) {
                    VertexConnections& c = m_connections[ends.first];
                    const uint32_t at = __atomic_fetch_add(&c.count, 3u, __ATOMIC_RELAXED);
                    c.entries[at] = static_cast<int32_t>(ends.second);
                    c.entries[at + 1] = static_cast<int32_t>(f);
                    c.entries[at + 2] = slot;
                }
            }
        }
    });
    if (outside) {
        Log("GeometryJobBoolean::AddVerticesBelongingToFaceAndEdgesData size error 1");
        return false;
    }
    // A slot that makes an edge: the first between its two vertices in the lower one's list.
    Utils::LargeVector<uint8_t> makes;
    Utils::ReserveLarge(makes, 3 * faceCount);
    PopulateSideBySide({Utils::FreshStorage(makes, 3 * faceCount)});
    makes.assign(3 * faceCount, 0);
    inParts(vertexCount, [this, &makes](size_t, size_t first, size_t end) {
        for (size_t v = first; v < end; ++v) {
            VertexConnections& c = m_connections[v];
            SortEntriesBySlot(c);
            for (uint32_t i = 0; i + 2 < c.count; i += 3) {
                if (c.entries[i] > static_cast<int32_t>(v) && FirstEntryOf(c, c.entries[i]) == i)
                    makes[static_cast<size_t>(c.entries[i + 2])] = 1;
            }
        }
    });
    // The edges in slot order; each part's first number from the counts before it.
    std::vector<size_t> counts(parts + 1, 0);
    inParts(faceCount, [&makes, &counts](size_t p, size_t first, size_t end) {
        size_t count = 0;
        for (size_t s = 3 * first; s < 3 * end; ++s)
            count += makes[s];
        counts[p + 1] = count;
    });
    for (size_t p = 0; p < parts; ++p)
        counts[p + 1] += counts[p];
    m_edges.resize(counts[parts]);
    size_t edgesOfA = 0;
    inParts(faceCount, [this, &makes, &counts, &edgesOfA](size_t p, size_t first, size_t end) {
        int32_t edge = static_cast<int32_t>(counts[p]);
        for (size_t f = first; f < end; ++f) {
            if (f == static_cast<size_t>(m_operandB.firstFace))
                edgesOfA = static_cast<size_t>(edge);
            BooleanFace& face = m_faces[f];
            for (int k = 0; k < 3; ++k) {
                if (makes[3 * f + static_cast<size_t>(k)] == 0)
                    continue;
                BooleanEdge& e = m_edges[static_cast<size_t>(edge)];
                e.vertices[0] = static_cast<int>(face.face.vertices[k]);
                e.vertices[1] = static_cast<int>(face.face.vertices[(k + 1) % 3]);
                face.edges[k] = edge++;
            }
        }
    });
    if (static_cast<size_t>(m_operandB.firstFace) >= faceCount)
        edgesOfA = m_edges.size();
    // Every entry's slot to its edge: the edge its vertex pair's first slot made.
    inParts(vertexCount, [this](size_t, size_t first, size_t end) {
        for (size_t v = first; v < end; ++v) {
            VertexConnections& c = m_connections[v];
            for (uint32_t i = 0; i + 2 < c.count; i += 3) {
                const int32_t slot = c.entries[i + 2];
                const size_t f = static_cast<size_t>(slot / 3);
                const int k = slot % 3;
                const uint32_t making = FirstEntryOf(c, c.entries[i]);
                int edge = c.entries[making + 2]; // an edge already, unless this entry made it
                if (making == i) {
                    edge = m_faces[f].edges[k];
                } else if (m_faces[f].face.vertices[k] == v) {
                    // The slot's own face edge (the slot that made the edge has it already).
                    m_faces[f].edges[k] = edge;
                }
                c.entries[i + 2] = edge;
            }
        }
    });
    m_operandA.edgeCount = static_cast<int>(edgesOfA);
    m_operandB.firstEdge = static_cast<int>(edgesOfA);
    m_operandB.edgeCount = static_cast<int>(m_edges.size() - edgesOfA);
    m_firstBuildEdges = static_cast<int>(m_edges.size());
    return true;
}

int MeshBoolean::AddEdge(int first, int second)
{
    if (first == second)
        Log("Something goes wrong in GeometryJobBoolean::AddEdge");
    const int known = FindEdge(first, second);
    if (known >= 0)
        return known;
    BooleanEdge e;
    e.vertices[0] = first;
    e.vertices[1] = second;
    m_edges.push_back(e);
    const int edge = static_cast<int>(m_edges.size() - 1);
    m_edgeTable.Insert(first, second, edge);
    return edge;
}

void MeshBoolean::RemoveFaceConnections(int face)
{
    const MeshFace& f = m_faces[static_cast<size_t>(face)].face;
    for (uint32_t v : f.vertices) {
        if (v >= m_connections.size())
            continue;
        VertexConnections& c = m_connections[v];
        for (uint32_t i = 0; i + 2 < c.count;) {
            if (c.entries[i + 1] == face)
                c.RemoveConnections(i, 3);
            else
                i += 3;
        }
    }
}

bool MeshBoolean::CheckDegenerateEdges()
{
    int removedCount = 0;
    const double limit = 2.0 * m_tolerance;
    bool changed = true;
    while (changed) {
        changed = false;
        // The short edges of this sweep in key order: the lower vertex survives.
        // Found in parts side by side, then sorted.
        const size_t edgeCount = m_edges.size();
        const size_t parts = PartCount(edgeCount);
        std::vector<std::vector<std::pair<uint64_t, int>>> found(parts);
        RunParts(parts, [this, &found, parts, edgeCount, limit](size_t p) {
            for (size_t e = edgeCount * p / parts; e < edgeCount * (p + 1) / parts; ++e) {
                const BooleanEdge& edge = m_edges[e];
                if (edge.shortEdge != 0)
                    continue;
                if (limit > (Position(edge.vertices[0]) - Position(edge.vertices[1])).Length())
                    found[p].emplace_back(EdgeKey(edge.vertices[0], edge.vertices[1]), static_cast<int>(e));
            }
        });
        std::vector<std::pair<uint64_t, int>> shortEdges;
        for (const auto& part : found)
            shortEdges.insert(shortEdges.end(), part.begin(), part.end());
        std::sort(shortEdges.begin(), shortEdges.end());
        // Collapsing takes faces out of the lists, so from here edges are looked up in the table.
        if (!shortEdges.empty() && !CompleteEdgeTable()) {
            Log("GeometryJobBoolean::AddVerticesBelongingToFaceAndEdgesData memory error");
            return false;
        }
        for (const auto& entry : shortEdges) {
            BooleanEdge& edge = m_edges[static_cast<size_t>(entry.second)];
            if (edge.shortEdge != 0)
                continue;
            const int first = std::min(edge.vertices[0], edge.vertices[1]);
            const int second = std::max(edge.vertices[0], edge.vertices[1]);
            edge.shortEdge = 1;
            ++m_collapsedEdges;
            std::vector<int> removedFaces;
            std::vector<int> collected;
            const VertexConnections& fc = m_connections[static_cast<size_t>(first)];
            for (uint32_t i = 0; i + 2 < fc.count; i += 3) {
                const int f = fc.entries[i + 1];
                if (fc.entries[i + 2] == entry.second && !m_faces[static_cast<size_t>(f)].removed) {
                    m_faces[static_cast<size_t>(f)].removed = 1;
                    removedFaces.push_back(f);
                    ++removedCount;
                }
            }
            const VertexConnections& sc = m_connections[static_cast<size_t>(second)];
            for (uint32_t i = 0; i + 2 < sc.count; i += 3) {
                const int f = sc.entries[i + 1];
                if (!m_faces[static_cast<size_t>(f)].removed &&
                    std::find(collected.begin(), collected.end(), f) == collected.end())
                    collected.push_back(f);
            }
            if (!removedFaces.empty() || !collected.empty())
                changed = true;
            for (int f : removedFaces)
                RemoveFaceConnections(f);
            for (int f : collected)
                RemoveFaceConnections(f);
            for (int f : collected) {
                BooleanFace& face = m_faces[static_cast<size_t>(f)];
                for (uint32_t& v : face.face.vertices) {
                    if (static_cast<int>(v) == second)
                        v = static_cast<uint32_t>(first);
                }
                for (int k = 0; k < 3; ++k) {
                    if (!AddVerticesBelongingToFaceAndEdgesData(f, k))
                        return false;
                }
            }
        }
    }
    if (removedCount != 0)
        Log("Found degenerate edges: %d", removedCount);
    return true;
}

namespace {
inline uint64_t PairKey(int first, int second)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(first)) << 32) | static_cast<uint32_t>(second);
}
} // namespace

void MeshBoolean::AddPair(int kind, int first, int second)
{
    m_pairs[kind].insert(PairKey(first, second));
    std::vector<int>& partners = m_firstPartner[kind];
    const size_t index = static_cast<size_t>(first);
    if (index >= partners.size())
        partners.resize(index + 1 + partners.size() / 2, -1);
    int& slot = partners[index];
    if (slot == -1)
        slot = second;
    else if (slot != second)
        slot = -2;
}

bool MeshBoolean::HasPair(int kind, int first, int second) const
{
    const std::vector<int>& partners = m_firstPartner[kind];
    const size_t index = static_cast<size_t>(first);
    if (first < 0 || index >= partners.size() || partners[index] == -1)
        return false;
    if (partners[index] == second)
        return true;
    return partners[index] == -2 && m_pairs[kind].count(PairKey(first, second)) != 0;
}

bool MeshBoolean::HasVertexVertexCrossing(int u, int w) const
{
    return HasPair(0, u, w);
}

bool MeshBoolean::HasVertexOnEdge(int edge, int u) const
{
    return HasPair(1, edge, u);
}

bool MeshBoolean::HasEdgeEdgeCrossing(int e, int f) const
{
    return HasPair(2, e, f);
}

namespace {
inline uint64_t CellKey(int64_t x, int64_t y, int64_t z)
{
    uint64_t h = static_cast<uint64_t>(x) * 0x9e3779b97f4a7c15ULL;
    h ^= static_cast<uint64_t>(y) * 0xc2b2ae3d27d4eb4fULL + (h << 6) + (h >> 2);
    h ^= static_cast<uint64_t>(z) * 0x165667b19e3779f9ULL + (h << 6) + (h >> 2);
    return h;
}
} // namespace

// The cell of the crossing vertex grid (cells twice the tolerance wide, so a vertex
// nearer than the tolerance lies in a neighbouring cell); false when the point has none.
bool MeshBoolean::CrossingCell(const PointD& point, int64_t cell[3]) const
{
    const double size = 2.0 * m_tolerance;
    if (!(size > 0.0))
        return false;
    const double c[3] = {point.x / size, point.y / size, point.z / size};
    for (int a = 0; a < 3; ++a) {
        if (!(std::fabs(c[a]) < 1e15))
            return false;
        cell[a] = static_cast<int64_t>(std::floor(c[a]));
    }
    return true;
}

int MeshBoolean::FindOrAddCrossingVertex(const PointD& point)
{
    // The first crossing vertex nearer than the tolerance: the lowest index among
    // those in the neighbouring cells, or by the scan of all of them.
    int64_t cell[3];
    const bool inGrid = m_crossingCellsUsable && CrossingCell(point, cell);
    if (inGrid) {
        int found = -1;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dz = -1; dz <= 1; ++dz) {
                    const auto entry = m_crossingCells.find(CellKey(cell[0] + dx, cell[1] + dy, cell[2] + dz));
                    if (entry == m_crossingCells.end())
                        continue;
                    for (int v : entry->second) {
                        if ((found < 0 || v < found) && m_vertices[static_cast<size_t>(v)].position.IsNear(point, m_tolerance))
                            found = v;
                    }
                }
            }
        }
        if (found >= 0)
            return found;
    } else {
        for (size_t v = static_cast<size_t>(m_crossingVertexStart); v < m_vertices.size(); ++v) {
            if (m_vertices[v].position.IsNear(point, m_tolerance))
                return static_cast<int>(v);
        }
    }
    BooleanVertex vertex;
    vertex.position = point;
    m_vertices.push_back(vertex);
    m_connections.emplace_back(&m_connectionPool);
    const int index = static_cast<int>(m_vertices.size() - 1);
    // A vertex without a cell turns the grid off: from then on every search scans.
    if (inGrid)
        m_crossingCells[CellKey(cell[0], cell[1], cell[2])].push_back(index);
    else
        m_crossingCellsUsable = false;
    return index;
}

int MeshBoolean::FindOrAddEdgeFaceCrossingVertex(const PointD& point, int edge, const PlaneD& facePlane)
{
    PlaneD flat;
    const bool onFlat = FlatEdgePlane(edge, flat);
    const size_t before = m_vertices.size();
    const int vertex = FindOrAddCrossingVertex(point);
    if (m_vertices.size() != before) {
        if (onFlat)
            m_flatCrossings.emplace(vertex, std::make_pair(flat, facePlane));
        return vertex;
    }
    // A crease's crossing near one of an edge inside a flat part, on the same line of the
    // two planes: the vertex moves there, so that it stays on the crease's faces too.
    const auto found = m_flatCrossings.find(vertex);
    if (onFlat || found == m_flatCrossings.end())
        return vertex;
    const double limit = 1e-3 * m_tolerance;
    if (!(std::fabs(found->second.first.GetSignedDistance(point)) < limit) ||
        !(std::fabs(found->second.second.GetSignedDistance(point)) < limit))
        return vertex;
    m_flatCrossings.erase(found);
    m_vertices[static_cast<size_t>(vertex)].position = point;
    int64_t cell[3];
    if (m_crossingCellsUsable && CrossingCell(point, cell))
        m_crossingCells[CellKey(cell[0], cell[1], cell[2])].push_back(vertex);
    return vertex;
}

bool MeshBoolean::IsPointInPolygon(const PointD& point, const std::vector<int>& polygon, const PlaneD& plane) const
{
    if (polygon.empty())
        return false;
    const PointD p0 = plane.ProjectPoint(point);
    const PointD n = plane.normal;
    double sum = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const PointD p = plane.ProjectPoint(Position(polygon[i]));
        const PointD q = plane.ProjectPoint(Position(polygon[(i + 1) % polygon.size()]));
        PointD u = p - p0;
        PointD w = q - p0;
        u.Normalize();
        w.Normalize();
        const double dot = u.Dot(w);
        const double angle = dot > 1.0 ? 0.0 : (dot < -1.0 ? M_PI : std::acos(dot));
        PlaneD side;
        side.SetFromPoints(p, q, q + n);
        if (side.IsOnPositiveSide(p0, OnPlaneLimit(m_tolerance)))
            sum += angle;
        else
            sum -= angle;
    }
    return std::fabs(sum - 2.0 * M_PI) < 0.01 || std::fabs(sum + 2.0 * M_PI) < 0.01;
}

namespace {
// Whether p lies outside the box of a and b grown by margin (a quick reject
// before the table lookups; it keeps every pair the exact tests accept).
inline bool OutsideBox(const PointD& p, const PointD& a, const PointD& b, double margin)
{
    return p.x < std::min(a.x, b.x) - margin || p.x > std::max(a.x, b.x) + margin ||
           p.y < std::min(a.y, b.y) - margin || p.y > std::max(a.y, b.y) + margin ||
           p.z < std::min(a.z, b.z) - margin || p.z > std::max(a.z, b.z) + margin;
}

// Whether the boxes of the segments ab and cd are apart by more than margin on some axis.
inline bool BoxesApart(const PointD& a, const PointD& b, const PointD& c, const PointD& d, double margin)
{
    return std::max(a.x, b.x) + margin < std::min(c.x, d.x) || std::max(c.x, d.x) + margin < std::min(a.x, b.x) ||
           std::max(a.y, b.y) + margin < std::min(c.y, d.y) || std::max(c.y, d.y) + margin < std::min(a.y, b.y) ||
           std::max(a.z, b.z) + margin < std::min(c.z, d.z) || std::max(c.z, d.z) + margin < std::min(a.z, b.z);
}
} // namespace

void MeshBoolean::FindVertexEdgeCrossing(int edge, int v)
{
    const int s = m_edges[static_cast<size_t>(edge)].vertices[0];
    const int t = m_edges[static_cast<size_t>(edge)].vertices[1];
    const PointD pv = Position(v);
    const PointD ps = Position(s);
    const PointD pt = Position(t);
    // The tests below accept a point within the tolerance of an end, or within it of
    // the line between the ends: inside the box grown by the tolerance.
    if (OutsideBox(pv, ps, pt, m_tolerance))
        return;
    if (v == s || v == t || HasVertexVertexCrossing(v, s) || HasVertexVertexCrossing(v, t) || HasVertexOnEdge(edge, v))
        return;
    if (pv.IsNear(ps, m_tolerance)) {
        m_vertexVertex[s][v] = s;
        m_vertexVertex[v][s] = s;
        AddPair(0, s, v);
        AddPair(0, v, s);
        return;
    }
    if (pv.IsNear(pt, m_tolerance)) {
        m_vertexVertex[t][v] = t;
        m_vertexVertex[v][t] = t;
        AddPair(0, t, v);
        AddPair(0, v, t);
        return;
    }
    LineD line;
    line.Set(ps, pt);
    if (!(line.GetDistance(pv) < m_tolerance))
        return;
    // Beyond an end the point is nearer the end than the edge, and farther than the
    // tolerance from it (else it met the end above): not on the edge.
    PointD direction = pt - ps;
    direction.Normalize();
    PlaneD beyondS;
    beyondS.Set(ps, direction);
    PlaneD beyondT;
    beyondT.Set(pt, -direction);
    if (!beyondS.IsOnPositiveSide(pv, 0.0) || !beyondT.IsOnPositiveSide(pv, 0.0))
        return;
    m_vertexOnEdge[edge][v] = v;
    AddPair(1, edge, v);
}

bool MeshBoolean::EdgeEdgeMayCross(int e, int f) const
{
    if (e == f)
        return false;
    const int e0 = m_edges[static_cast<size_t>(e)].vertices[0];
    const int e1 = m_edges[static_cast<size_t>(e)].vertices[1];
    const int f0 = m_edges[static_cast<size_t>(f)].vertices[0];
    const int f1 = m_edges[static_cast<size_t>(f)].vertices[1];
    if (e0 == f0 || e0 == f1 || e1 == f0 || e1 == f1)
        return false;
    if (BoxesApart(Position(e0), Position(e1), Position(f0), Position(f1), 2.0 * m_tolerance))
        return false;
    PointD onFirst;
    PointD onSecond;
    return NearestPointsOfEdges(e0, e1, f0, f1, onFirst, onSecond);
}

bool MeshBoolean::NearestPointsOfEdges(int e0, int e1, int f0, int f1, PointD& onFirst, PointD& onSecond) const
{
    // The nearest points of the two lines, from the cross product of their directions (also
    // steady for edges that cross at a hair's angle); parallel edges meet only at points
    // within the tolerance of the other edge (see FindVertexEdgeCrossing).
    const PointD u = Position(e1) - Position(e0);
    const PointD v = Position(f1) - Position(f0);
    const PointD n = u.Cross(v);
    const double nn = n.Dot(n);
    if (!(nn > 1e-24 * u.Dot(u) * v.Dot(v)))
        return false;
    const PointD w = Position(f0) - Position(e0);
    const double s = w.Cross(v).Dot(n) / nn;
    const double t = w.Cross(u).Dot(n) / nn;
    if (s < 0.0 || s > 1.0 || t < 0.0 || t > 1.0)
        return false;
    onFirst = Position(e0) + u * s;
    onSecond = Position(f0) + v * t;
    return (onFirst - onSecond).Length() < m_tolerance;
}

void MeshBoolean::FindEdgeEdgeCrossing(int e, int f)
{
    if (e == f)
        return;
    const int e0 = m_edges[static_cast<size_t>(e)].vertices[0];
    const int e1 = m_edges[static_cast<size_t>(e)].vertices[1];
    const int f0 = m_edges[static_cast<size_t>(f)].vertices[0];
    const int f1 = m_edges[static_cast<size_t>(f)].vertices[1];
    if (e0 == f0 || e0 == f1 || e1 == f0 || e1 == f1)
        return;
    // A crossing joins a point of each segment nearer than the tolerance.
    if (BoxesApart(Position(e0), Position(e1), Position(f0), Position(f1), 2.0 * m_tolerance))
        return;
    if (HasVertexVertexCrossing(e0, f0) || HasVertexVertexCrossing(e0, f1) || HasVertexVertexCrossing(e1, f0) ||
        HasVertexVertexCrossing(e1, f1))
        return;
    if (HasVertexOnEdge(e, f0) || HasVertexOnEdge(e, f1) || HasVertexOnEdge(f, e0) || HasVertexOnEdge(f, e1))
        return;
    if (HasEdgeEdgeCrossing(e, f))
        return;
    PointD onFirst;
    PointD onSecond;
    if (!NearestPointsOfEdges(e0, e1, f0, f1, onFirst, onSecond))
        return;
    PointD point = (onFirst + onSecond) * 0.5;
    // Between two flat faces the point goes into their plane, which then keeps its volume.
    PlaneD flat;
    const bool eFlat = FlatEdgePlane(e, flat);
    PlaneD other;
    const bool fFlat = FlatEdgePlane(f, other);
    if (eFlat != fFlat)
        point = (eFlat ? flat : other).ProjectPoint(point);
    // Into the axis planes of the faces on the two edges.
    m_snapFaces.clear();
    AppendEdgeFaces(e, m_snapFaces);
    AppendEdgeFaces(f, m_snapFaces);
    const AxisSnap snap = AxisPlanesOf(m_snapFaces);
    const int vertex = FindOrAddCrossingVertex(SnappedPoint(point, snap));
    SnapCrossingVertex(vertex, snap);
    m_edgeEdge[e][f] = vertex;
    m_edgeEdge[f][e] = vertex;
    AddPair(2, e, f);
    AddPair(2, f, e);
}

void MeshBoolean::FindVertexFaceCrossing(int face, const PlaneD& plane, int v)
{
    const BooleanFace& f = m_faces[static_cast<size_t>(face)];
    for (uint32_t corner : f.face.vertices) {
        if (static_cast<int>(corner) == v)
            return;
    }
    if (plane.Classify(Position(v), OnPlaneLimit(m_tolerance)) != 1)
        return;
    for (uint32_t corner : f.face.vertices) {
        if (HasVertexVertexCrossing(v, static_cast<int>(corner)))
            return;
    }
    for (int edge : f.edges) {
        if (HasVertexOnEdge(edge, v))
            return;
    }
    const auto known = m_vertexInFace.find(face);
    if (known != m_vertexInFace.end() && known->second.count(v) != 0)
        return;
    const std::vector<int> corners = {static_cast<int>(f.face.vertices[0]), static_cast<int>(f.face.vertices[1]),
                                      static_cast<int>(f.face.vertices[2])};
    if (IsPointInPolygon(Position(v), corners, plane))
        m_vertexInFace[face][v] = v;
}

void MeshBoolean::FindEdgeFaceCrossing(int face, const PlaneD& plane, int edge)
{
    const BooleanFace& f = m_faces[static_cast<size_t>(face)];
    for (int own : f.edges) {
        if (own == edge)
            return;
    }
    const int e0 = m_edges[static_cast<size_t>(edge)].vertices[0];
    const int e1 = m_edges[static_cast<size_t>(edge)].vertices[1];
    FindVertexFaceCrossing(face, plane, e0);
    FindVertexFaceCrossing(face, plane, e1);
    for (int own : f.edges) {
        if (HasEdgeEdgeCrossing(edge, own))
            return;
    }
    for (uint32_t corner : f.face.vertices) {
        if (HasVertexOnEdge(edge, static_cast<int>(corner)))
            return;
    }
    const int c0 = plane.Classify(Position(e0), OnPlaneLimit(m_tolerance));
    const int c1 = plane.Classify(Position(e1), OnPlaneLimit(m_tolerance));
    if (!((c0 == 0 && c1 == 2) || (c0 == 2 && c1 == 0)))
        return;
    const PointD point = plane.IntersectLine(Position(e0), Position(e1));
    const std::vector<int> corners = {static_cast<int>(f.face.vertices[0]), static_cast<int>(f.face.vertices[1]),
                                      static_cast<int>(f.face.vertices[2])};
    if (!IsPointInPolygon(point, corners, plane))
        return;
    // Into the axis planes of the face and the edge's faces.
    m_snapFaces.assign(1, face);
    AppendEdgeFaces(edge, m_snapFaces);
    const AxisSnap snap = AxisPlanesOf(m_snapFaces);
    const int vertex = FindOrAddEdgeFaceCrossingVertex(SnappedPoint(point, snap), edge, plane);
    SnapCrossingVertex(vertex, snap);
    m_edgeThroughFace[face][edge] = vertex;
    m_faceOfEdge[edge][face] = vertex;
}

// The plane of an edge whose two faces lie in one plane (within the tolerance), or false.
bool MeshBoolean::FlatEdgePlane(int edge, PlaneD& plane) const
{
    const BooleanEdge& e = m_edges[static_cast<size_t>(edge)];
    const VertexConnections& c = m_connections[static_cast<size_t>(e.vertices[0])];
    int faces[2] = {-1, -1};
    int n = 0;
    for (uint32_t i = 0; i + 2 < c.count; i += 3) {
        if (c.entries[i + 2] != edge || m_faces[static_cast<size_t>(c.entries[i + 1])].removed)
            continue;
        if (n == 2)
            return false;
        faces[n++] = c.entries[i + 1];
    }
    if (n != 2 || IsDegenerateFace(faces[0]) || IsDegenerateFace(faces[1]))
        return false;
    plane = FacePlane(faces[0]);
    for (uint32_t v : m_faces[static_cast<size_t>(faces[1])].face.vertices) {
        if (!(plane.GetDistance(Position(static_cast<int>(v))) < 1e-3 * m_tolerance))
            return false;
    }
    return true;
}

// The faces of an edge appended to faces.
void MeshBoolean::AppendEdgeFaces(int edge, std::vector<int>& faces) const
{
    const BooleanEdge& e = m_edges[static_cast<size_t>(edge)];
    const VertexConnections& c = m_connections[static_cast<size_t>(e.vertices[0])];
    for (uint32_t i = 0; i + 2 < c.count; i += 3) {
        if (c.entries[i + 2] == edge && !m_faces[static_cast<size_t>(c.entries[i + 1])].removed)
            faces.push_back(c.entries[i + 1]);
    }
}

// The axis planes of faces that lie in one (their corners bit-equal in that coordinate), for
// a crossing on them: none on an axis where they disagree (two planes within the tolerance of
// each other, or a face nearly in such a plane but not exactly, whose corner moved onto a
// face of the other operand).
MeshBoolean::AxisSnap MeshBoolean::AxisPlanesOf(const std::vector<int>& faces) const
{
    AxisSnap snap;
    uint8_t conflict = 0;
    for (int face : faces) {
        const MeshFace& f = m_faces[static_cast<size_t>(face)].face;
        const PointD a = Position(static_cast<int>(f.vertices[0]));
        const PointD b = Position(static_cast<int>(f.vertices[1]));
        const PointD c = Position(static_cast<int>(f.vertices[2]));
        const double pa[3] = {a.x, a.y, a.z};
        const double pb[3] = {b.x, b.y, b.z};
        const double pc[3] = {c.x, c.y, c.z};
        const PointD normal = (b - a).Cross(c - a);
        const double n[3] = {std::fabs(normal.x), std::fabs(normal.y), std::fabs(normal.z)};
        const double length = normal.Length();
        for (int k = 0; k < 3; ++k) {
            const uint8_t bit = static_cast<uint8_t>(1u << k);
            if (pa[k] != pb[k] || pa[k] != pc[k]) {
                if (n[k] > (1.0 - 1e-6) * length)
                    conflict |= bit;
                continue;
            }
            if ((snap.mask & bit) != 0 && snap.value[k] != pa[k]) {
                conflict |= bit;
                snap.other[k] = pa[k];
                continue;
            }
            snap.mask |= bit;
            snap.value[k] = pa[k];
            snap.other[k] = pa[k];
        }
    }
    snap.planes = snap.mask;
    snap.mask &= static_cast<uint8_t>(~conflict);
    return snap;
}

// The point in the axis planes it lies within the tolerance of, so that their faces keep
// their plane where it cuts them.
PointD MeshBoolean::SnappedPoint(const PointD& point, const AxisSnap& snap) const
{
    double p[3] = {point.x, point.y, point.z};
    for (int k = 0; k < 3; ++k) {
        if ((snap.mask & (1u << k)) != 0 && std::fabs(p[k] - snap.value[k]) < m_tolerance)
            p[k] = snap.value[k];
    }
    return PointD(p[0], p[1], p[2]);
}

// A crossing vertex that a later crossing joined moves into that one's axis planes too, on
// the axes where no crossing put it into one yet.
void MeshBoolean::SnapCrossingVertex(int vertex, const AxisSnap& snap)
{
    if (snap.planes == 0 || vertex < m_crossingVertexStart)
        return;
    const size_t index = static_cast<size_t>(vertex - m_crossingVertexStart);
    if (index >= m_crossingSnaps.size())
        m_crossingSnaps.resize(index + 1 + m_crossingSnaps.size() / 2);
    AxisSnap& kept = m_crossingSnaps[index];
    PointD& position = m_vertices[static_cast<size_t>(vertex)].position;
    double p[3] = {position.x, position.y, position.z};
    bool moved = false;
    for (int k = 0; k < 3; ++k) {
        const uint8_t bit = static_cast<uint8_t>(1u << k);
        if ((snap.mask & bit) == 0 || (kept.mask & bit) != 0 || !(std::fabs(p[k] - snap.value[k]) < m_tolerance))
            continue;
        kept.mask |= bit;
        kept.value[k] = snap.value[k];
        moved = moved || p[k] != snap.value[k];
        p[k] = snap.value[k];
    }
    // Between two planes of the faces the crossing stays where it is, in a plane when it lies
    // exactly in one (put there as a crossing beside a flat part).
    for (int k = 0; k < 3; ++k) {
        const uint8_t bit = static_cast<uint8_t>(1u << k);
        if ((snap.planes & bit) != 0 && (kept.mask & bit) == 0 && (p[k] == snap.value[k] || p[k] == snap.other[k])) {
            kept.mask |= bit;
            kept.value[k] = p[k];
        }
    }
    if (!moved)
        return;
    position = PointD(p[0], p[1], p[2]);
    int64_t cell[3];
    if (m_crossingCellsUsable && CrossingCell(position, cell))
        m_crossingCells[CellKey(cell[0], cell[1], cell[2])].push_back(vertex);
}

// A vertex of one operand within the tolerance of a face of the other, over its inside
// and clear of its edges, is moved onto the face's plane: the face then keeps its plane
// where its pieces meet the vertex, and its operand keeps its volume.
void MeshBoolean::MoveVerticesOntoNearFaces()
{
    // Only the faces and vertices of the candidate pairs are looked at, so both are kept
    // by index rather than in arrays over the whole mesh (which cost more to clear than
    // the pairs take to test).
    std::unordered_set<int> moved;
    // Each face's plane, made once (and again after a corner moved).
    std::unordered_map<int, PlaneD> planes;
    const auto planeOf = [&](int face) -> const PlaneD& {
        const auto made = planes.find(face);
        if (made != planes.end())
            return made->second;
        return planes.emplace(face, FacePlane(face)).first->second;
    };
    const auto tryMove = [&](int face, int v) {
        const size_t index = static_cast<size_t>(v);
        if (index >= m_vertices.size())
            return;
        if (moved.count(v) != 0)
            return;
        // The cheap tests first: most pairs meet at a shared or near corner.
        const MeshFace& f = m_faces[static_cast<size_t>(face)].face;
        const PointD p = Position(v);
        for (uint32_t corner : f.vertices) {
            if (static_cast<int>(corner) == v || Position(static_cast<int>(corner)).IsNear(p, m_tolerance))
                return;
        }
        const PlaneD plane = planeOf(face);
        const double distance = plane.GetSignedDistance(p);
        if (!(std::fabs(distance) < m_tolerance) || distance == 0.0 || IsDegenerateFace(face))
            return;
        const PointD q = p - plane.normal * distance;
        for (int k = 0; k < 3; ++k) {
            const PointD a = Position(static_cast<int>(f.vertices[k]));
            const PointD b = Position(static_cast<int>(f.vertices[(k + 1) % 3]));
            const PointD c = Position(static_cast<int>(f.vertices[(k + 2) % 3]));
            LineD side;
            side.Set(a, b);
            // Inside: on c's side of every edge, and farther than the tolerance from it;
            // or near an edge where the face beyond lies in the same plane, on either side.
            PointD inward = (b - a).Cross(plane.normal);
            if (inward.Dot(c - a) < 0.0)
                inward = -inward;
            const bool inside = inward.Dot(q - a) > 0.0;
            if (inside && side.GetDistance(q) > m_tolerance)
                continue;
            if (!inside && !(side.GetDistance(q) < m_tolerance))
                return;
            PlaneD flat;
            if (!FlatEdgePlane(m_faces[static_cast<size_t>(face)].edges[k], flat) ||
                !(std::fabs(flat.normal.Dot(plane.normal)) > 1.0 - 1e-9))
                return;
        }
        m_vertices[index].position = q;
        moved.insert(v);
        m_movedOntoFaces.push_back(v);
        const VertexConnections& c = m_connections[index];
        for (uint32_t i = 0; i + 2 < c.count; i += 3)
            planes.erase(c.entries[i + 1]);
    };
    for (const auto& entry : m_candidates) {
        const int fa = entry.first;
        for (int fb : entry.second) {
            for (int m = 0; m < 3; ++m) {
                tryMove(fa, static_cast<int>(m_faces[static_cast<size_t>(fb)].face.vertices[m]));
                tryMove(fb, static_cast<int>(m_faces[static_cast<size_t>(fa)].face.vertices[m]));
            }
        }
    }
}

void MeshBoolean::FindCrossingsPass1()
{
    MoveVerticesOntoNearFaces();
    for (const auto& entry : m_candidates) {
        const int fa = entry.first;
        for (int fb : entry.second) {
            const BooleanFace& a = m_faces[static_cast<size_t>(fa)];
            const BooleanFace& b = m_faces[static_cast<size_t>(fb)];
            for (int k = 0; k < 3; ++k) {
                for (int m = 0; m < 3; ++m) {
                    FindVertexEdgeCrossing(a.edges[k], static_cast<int>(b.face.vertices[m]));
                    FindVertexEdgeCrossing(b.edges[k], static_cast<int>(a.face.vertices[m]));
                }
            }
        }
    }
}

void MeshBoolean::FindCrossingsPass2()
{
    // As the third pass (see there): bit 3k + m of a pair for edge k of its face of A
    // against edge m of its face of B.
    const std::vector<std::pair<int, int>> pairs = CandidatePairs();
    std::vector<uint16_t> live(pairs.size(), 0);
    const size_t parts = PartCount(pairs.size() * kPairWeight);
    RunParts(parts, [this, &pairs, &live, parts](size_t p) {
        for (size_t i = pairs.size() * p / parts; i < pairs.size() * (p + 1) / parts; ++i) {
            const BooleanFace& a = m_faces[static_cast<size_t>(pairs[i].first)];
            const BooleanFace& b = m_faces[static_cast<size_t>(pairs[i].second)];
            uint16_t bits = 0;
            for (int k = 0; k < 3; ++k) {
                for (int m = 0; m < 3; ++m) {
                    if (EdgeEdgeMayCross(a.edges[k], b.edges[m]))
                        bits |= static_cast<uint16_t>(1u << (3 * k + m));
                }
            }
            live[i] = bits;
        }
    });
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (live[i] == 0)
            continue;
        const BooleanFace& a = m_faces[static_cast<size_t>(pairs[i].first)];
        const BooleanFace& b = m_faces[static_cast<size_t>(pairs[i].second)];
        for (int k = 0; k < 3; ++k) {
            for (int m = 0; m < 3; ++m) {
                if ((live[i] & (1u << (3 * k + m))) != 0)
                    FindEdgeEdgeCrossing(a.edges[k], b.edges[m]);
            }
        }
    }
}

std::vector<std::pair<int, int>> MeshBoolean::CandidatePairs() const
{
    std::vector<std::pair<int, int>> pairs;
    for (const auto& entry : m_candidates) {
        for (int fb : entry.second)
            pairs.emplace_back(entry.first, fb);
    }
    return pairs;
}

bool MeshBoolean::EdgeFaceMayCross(int face, const PlaneD& plane, int edge) const
{
    const BooleanFace& f = m_faces[static_cast<size_t>(face)];
    for (int own : f.edges) {
        if (own == edge)
            return false;
    }
    const int e0 = m_edges[static_cast<size_t>(edge)].vertices[0];
    const int e1 = m_edges[static_cast<size_t>(edge)].vertices[1];
    const int c0 = plane.Classify(Position(e0), OnPlaneLimit(m_tolerance));
    const int c1 = plane.Classify(Position(e1), OnPlaneLimit(m_tolerance));
    // An end in the plane: the tests of that end decide.
    if (c0 == 1 || c1 == 1)
        return true;
    if (!((c0 == 0 && c1 == 2) || (c0 == 2 && c1 == 0)))
        return false;
    const std::vector<int> corners = {static_cast<int>(f.face.vertices[0]), static_cast<int>(f.face.vertices[1]),
                                      static_cast<int>(f.face.vertices[2])};
    return IsPointInPolygon(plane.IntersectLine(Position(e0), Position(e1)), corners, plane);
}

void MeshBoolean::FindCrossingsPass3()
{
    // The tests read the operands' positions, which this pass never moves (it moves only
    // crossing vertices), so the pairs are first sorted out side by side: bit 2k of a pair
    // for its face of A against edge k of its face of B, bit 2k + 1 the other way. The
    // tests that may find anything then run in the order of the table.
    const std::vector<std::pair<int, int>> pairs = CandidatePairs();
    std::vector<uint8_t> live(pairs.size(), 0);
    const size_t parts = PartCount(pairs.size() * kPairWeight);
    RunParts(parts, [this, &pairs, &live, parts](size_t p) {
        for (size_t i = pairs.size() * p / parts; i < pairs.size() * (p + 1) / parts; ++i) {
            const int fa = pairs[i].first;
            const int fb = pairs[i].second;
            const PlaneD planeA = FacePlane(fa);
            const PlaneD planeB = FacePlane(fb);
            uint8_t bits = 0;
            for (int k = 0; k < 3; ++k) {
                if (EdgeFaceMayCross(fa, planeA, m_faces[static_cast<size_t>(fb)].edges[k]))
                    bits |= static_cast<uint8_t>(1u << (2 * k));
                if (EdgeFaceMayCross(fb, planeB, m_faces[static_cast<size_t>(fa)].edges[k]))
                    bits |= static_cast<uint8_t>(1u << (2 * k + 1));
            }
            live[i] = bits;
        }
    });
    size_t i = 0;
    for (const auto& entry : m_candidates) {
        const int fa = entry.first;
        m_firstPlane = FacePlane(fa);
        for (int fb : entry.second) {
            m_secondPlane = FacePlane(fb);
            const uint8_t bits = live[i++];
            if (bits == 0)
                continue;
            const BooleanFace& a = m_faces[static_cast<size_t>(fa)];
            const BooleanFace& b = m_faces[static_cast<size_t>(fb)];
            for (int k = 0; k < 3; ++k) {
                if ((bits & (1u << (2 * k))) != 0)
                    FindEdgeFaceCrossing(fa, m_firstPlane, b.edges[k]);
                if ((bits & (1u << (2 * k + 1))) != 0)
                    FindEdgeFaceCrossing(fb, m_secondPlane, a.edges[k]);
            }
        }
    }
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
