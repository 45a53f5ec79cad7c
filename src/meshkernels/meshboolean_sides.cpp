// Mesh boolean: on which side of the other operand every working face lies.
#include "meshkernels/meshboolean.h"

#include "utils/largeblock.h"
#include "utils/log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <queue>
#include <utility>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

using Math::PlaneD;
using Math::PointD;

namespace {
// Class of a face that lies in an area shared with a face of the other
// operand whose normal points the other way (the operands touch there).
constexpr int kFacingSharedClass = 13;
// Planes whose unit normals meet with a dot product of at least this are parallel.
constexpr double kParallelLimit = 0.999;
} // namespace

void MeshBoolean::PrepareFaceBelongingFlag()
{
    m_crossingEdges.clear();
    // Only the faces cut from crossed faces join vertices of both operands.
    std::vector<int> mixed;
    for (const auto& entry : m_parents) {
        for (uint32_t v : m_faces[static_cast<size_t>(entry.first)].face.vertices)
            mixed.push_back(static_cast<int>(v));
    }
    std::sort(mixed.begin(), mixed.end());
    mixed.erase(std::unique(mixed.begin(), mixed.end()), mixed.end());
    // The edges of both operands' faces, found for ranges of the vertices side by side.
    const size_t parts = PartCount(mixed.size() * kPairWeight);
    std::vector<std::vector<int>> crossingOfPart(parts);
    RunParts(parts, [this, &mixed, &crossingOfPart, parts](size_t p) {
        for (size_t k = mixed.size() * p / parts; k < mixed.size() * (p + 1) / parts; ++k) {
            const VertexConnections& c = m_connections[static_cast<size_t>(mixed[k])];
            for (uint32_t i = 0; i + 2 < c.count; i += 3) {
                const BooleanFace& fi = m_faces[static_cast<size_t>(c.entries[i + 1])];
                if (fi.removed)
                    continue;
                for (uint32_t j = i + 3; j + 2 < c.count; j += 3) {
                    if (c.entries[j + 2] != c.entries[i + 2])
                        continue;
                    const BooleanFace& fj = m_faces[static_cast<size_t>(c.entries[j + 1])];
                    if (!fj.removed && fj.operand != fi.operand)
                        crossingOfPart[p].push_back(c.entries[i + 2]);
                }
            }
        }
    });
    std::vector<int> crossing;
    for (const std::vector<int>& part : crossingOfPart)
        crossing.insert(crossing.end(), part.begin(), part.end());
    std::sort(crossing.begin(), crossing.end());
    m_crossingEdges.insert(crossing.begin(), std::unique(crossing.begin(), crossing.end()));

    ClassifySharedFaces();
    MarkSharedAreaFaces();

    for (int edge : m_crossingEdges) {
        const BooleanEdge& e = m_edges[static_cast<size_t>(edge)];
        const VertexConnections& c = m_connections[static_cast<size_t>(e.vertices[0])];
        std::map<int, std::vector<int>> groups[2];
        for (uint32_t i = 0; i + 2 < c.count; i += 3) {
            if (c.entries[i + 2] != edge)
                continue;
            const int f = c.entries[i + 1];
            const BooleanFace& face = m_faces[static_cast<size_t>(f)];
            if (face.removed)
                continue;
            const auto parent = m_parents.find(f);
            const int p = parent != m_parents.end() ? parent->second : f;
            auto& list = groups[face.operand][p];
            if (std::find(list.begin(), list.end(), f) == list.end())
                list.push_back(f);
        }
        const int groupCount = static_cast<int>(groups[0].size() + groups[1].size());
        if (groupCount < 2 || groups[0].empty() || groups[1].empty()) {
            Log("GeometryJobBoolean::PrepareFaceBelongingFlag ERROR: one edge connected to more than two faces %d",
                groupCount);
            continue;
        }
        const auto valueOf = [&](int face, int otherParent, const PlaneD& otherPlane) {
            if (AreaContainsFace(otherParent, face))
                return 12;
            const MeshFace& f = m_faces[static_cast<size_t>(face)].face;
            int corner = static_cast<int>(f.vertices[0]);
            for (uint32_t v : f.vertices) {
                if (static_cast<int>(v) != e.vertices[0] && static_cast<int>(v) != e.vertices[1])
                    corner = static_cast<int>(v);
            }
            switch (otherPlane.Classify(Position(corner), OnPlaneLimit(m_tolerance))) {
            case 0:
                return 10;
            case 2:
                return 11;
            default:
                return 0;
            }
        };
        for (const auto& ga : groups[0]) {
            for (const auto& gb : groups[1]) {
                const PlaneD planeA = FacePlane(ga.first);
                const PlaneD planeB = FacePlane(gb.first);
                if (!(std::fabs(planeA.normal.Dot(planeB.normal)) < kParallelLimit))
                    continue;
                if (!(static_cast<float>(DoubledArea(ga.first)) > 0.01f) ||
                    !(static_cast<float>(DoubledArea(gb.first)) > 0.01f))
                    continue;
                std::vector<int> valuesA;
                std::vector<int> valuesB;
                for (int j : ga.second)
                    valuesA.push_back(valueOf(j, gb.first, planeB));
                for (int j : gb.second)
                    valuesB.push_back(valueOf(j, ga.first, planeA));
                const auto uniform = [](const std::vector<int>& values) {
                    return std::all_of(values.begin(), values.end(), [&](int v) { return v == values.front(); });
                };
                if (!uniform(valuesA) || !uniform(valuesB)) {
                    Log("Values not ok");
                    continue;
                }
                for (int j : ga.second) {
                    if (m_faces[static_cast<size_t>(j)].faceClass == 0)
                        m_faces[static_cast<size_t>(j)].faceClass = valuesA.front();
                }
                for (int j : gb.second) {
                    if (m_faces[static_cast<size_t>(j)].faceClass == 0)
                        m_faces[static_cast<size_t>(j)].faceClass = valuesB.front();
                }
            }
        }
    }

    // Flood each class to the faces joined to it, never across a crossing edge.
    Utils::ReserveLarge(m_crossingEdgeFlags, m_edges.size());
    m_crossingEdgeFlags.assign(m_edges.size(), 0);
    BuildEdgeFaceLists();
    for (int edge : m_crossingEdges)
        m_crossingEdgeFlags[static_cast<size_t>(edge)] = 1;
    // The faces the floods start from, found side by side. A face a flood reaches is one
    // it leaves no neighbour to reach from, and the first flood gives no class 12 or 13,
    // so both lists are known before it.
    const size_t faceCount = m_faces.size();
    const size_t scanParts = PartCount(faceCount);
    std::vector<std::vector<int>> seedsOfPart(scanParts);
    std::vector<std::vector<int>> sharedOfPart(scanParts);
    RunParts(scanParts, [this, &seedsOfPart, &sharedOfPart, scanParts, faceCount](size_t p) {
        for (size_t f = faceCount * p / scanParts; f < faceCount * (p + 1) / scanParts; ++f) {
            const BooleanFace& face = m_faces[f];
            if (face.removed || face.faceClass == 0)
                continue;
            if (face.faceClass != 12 && face.faceClass != kFacingSharedClass)
                seedsOfPart[p].push_back(static_cast<int>(f));
            else if (!IsDegenerateFace(static_cast<int>(f)))
                sharedOfPart[p].push_back(static_cast<int>(f));
        }
    });
    // Gives cls to the faces joined to start across edges that are no crossing, of its
    // operand, without a class, and let in by joins(face, record); reached(face) is told each.
    std::vector<int> stack;
    const auto flood = [this, &stack](int start, int cls, auto&& joins, auto&& reached) {
        stack.assign(1, start);
        while (!stack.empty()) {
            const int f = stack.back();
            stack.pop_back();
            const BooleanFace& face = m_faces[static_cast<size_t>(f)];
            for (int edge : face.edges) {
                if (m_crossingEdgeFlags[static_cast<size_t>(edge)] != 0)
                    continue;
                for (uint32_t k = m_edgeFaceStart[static_cast<size_t>(edge)]; k < m_edgeFaceStart[static_cast<size_t>(edge) + 1];
                     ++k) {
                    const int g = m_edgeFaceList[k];
                    BooleanFace& neighbour = m_faces[static_cast<size_t>(g)];
                    if (neighbour.removed || neighbour.faceClass != 0 || neighbour.operand != face.operand ||
                        !joins(g, neighbour))
                        continue;
                    neighbour.faceClass = cls;
                    stack.push_back(g);
                    reached(g);
                }
            }
        }
    };
    for (const std::vector<int>& seeds : seedsOfPart) {
        for (const int start : seeds)
            flood(
                start, m_faces[static_cast<size_t>(start)].faceClass, [](int, const BooleanFace&) { return true; },
                [](int) {});
    }

    // A shared area ends at crossing edges: its class goes on to the faces joined to it in
    // its plane (those inside the area that touch no crossing edge, as around a point of
    // one operand's face that lies inside the other's), where the winding number would
    // stand on the other operand's surface. The faces are taken in face order, a face
    // reached beyond the one flooding from in its turn with its own plane.
    std::priority_queue<int, std::vector<int>, std::greater<int>> origins;
    for (const std::vector<int>& shared : sharedOfPart) {
        for (const int f : shared)
            origins.push(f);
    }
    while (!origins.empty()) {
        const int start = origins.top();
        origins.pop();
        const PlaneD plane = FacePlane(start);
        const auto inPlane = [this, &plane](int g, const BooleanFace& neighbour) {
            if (IsDegenerateFace(g))
                return false;
            bool in = FacePlane(g).normal.Dot(plane.normal) >= kParallelLimit;
            for (uint32_t v : neighbour.face.vertices)
                in = in && plane.GetDistance(Position(static_cast<int>(v))) < m_tolerance;
            return in;
        };
        flood(start, m_faces[static_cast<size_t>(start)].faceClass, inPlane, [&origins, start](int g) {
            if (g > start)
                origins.push(g);
        });
    }

    ClassifyUntouchedByWinding();
    Utils::LargeVector<uint32_t>().swap(m_edgeFaceStart);
    Utils::LargeVector<int>().swap(m_edgeFaceList);
}

// The faces of every edge, in the order its first vertex's list names them, so
// that the floods step from face to face without scanning the lists. Only its first
// vertex names an edge here, so ranges of vertices are counted and filled side by side.
void MeshBoolean::BuildEdgeFaceLists()
{
    const size_t edgeCount = m_edges.size();
    Utils::ReserveLarge(m_edgeFaceStart, edgeCount + 1);
    PopulateSideBySide({Utils::FreshStorage(m_edgeFaceStart, edgeCount + 1)});
    m_edgeFaceStart.assign(edgeCount + 1, 0);
    const auto forEachEdgeFace = [this, edgeCount](size_t first, size_t end, auto&& visit) {
        for (size_t v = first; v < end; ++v) {
            const VertexConnections& c = m_connections[v];
            for (uint32_t i = 0; i + 2 < c.count; i += 3) {
                const int e = c.entries[i + 2];
                if (e >= 0 && static_cast<size_t>(e) < edgeCount &&
                    m_edges[static_cast<size_t>(e)].vertices[0] == static_cast<int>(v))
                    visit(static_cast<size_t>(e), c.entries[i + 1]);
            }
        }
    };
    const size_t vertexCount = m_connections.size();
    const size_t parts = PartCount(vertexCount);
    const auto sideBySide = [this, parts, vertexCount](auto&& part) {
        RunParts(parts, [&part, parts, vertexCount](size_t p) {
            part(vertexCount * p / parts, vertexCount * (p + 1) / parts);
        });
    };
    sideBySide([this, &forEachEdgeFace](size_t first, size_t end) {
        forEachEdgeFace(first, end, [this](size_t e, int) { ++m_edgeFaceStart[e + 1]; });
    });
    for (size_t e = 0; e < edgeCount; ++e)
        m_edgeFaceStart[e + 1] += m_edgeFaceStart[e];
    Utils::ReserveLarge(m_edgeFaceList, m_edgeFaceStart[edgeCount]);
    PopulateSideBySide({Utils::FreshStorage(m_edgeFaceList, m_edgeFaceStart[edgeCount])});
    m_edgeFaceList.resize(m_edgeFaceStart[edgeCount]);
    // Filled through the starts, which then stand one edge on; moved back after.
    sideBySide([this, &forEachEdgeFace](size_t first, size_t end) {
        forEachEdgeFace(first, end, [this](size_t e, int f) { m_edgeFaceList[m_edgeFaceStart[e]++] = f; });
    });
    for (size_t e = edgeCount; e > 0; --e)
        m_edgeFaceStart[e] = m_edgeFaceStart[e - 1];
    m_edgeFaceStart[0] = 0;
}

// Faces that lie inside a face of the other operand, in its plane: 12 when
// both face the same way, else 13. The faces looked at are the pieces of cut
// faces (against the coplanar faces their parent met) and the faces along a
// crossing edge (against the parents of the other operand's faces there).
void MeshBoolean::MarkSharedAreaFaces()
{
    std::map<int, std::set<int>> tests;
    for (const auto& entry : m_parents) {
        const auto partners = m_coplanarPartners.find(entry.second);
        if (partners != m_coplanarPartners.end())
            tests[entry.first].insert(partners->second.begin(), partners->second.end());
        // What a cut shared face was cut into lies in its twin.
        const int twin = SharedTwin(entry.second);
        if (twin >= 0)
            tests[entry.first].insert(twin);
    }
    for (int edge : m_crossingEdges) {
        const BooleanEdge& e = m_edges[static_cast<size_t>(edge)];
        const VertexConnections& c = m_connections[static_cast<size_t>(e.vertices[0])];
        std::vector<int> around;
        for (uint32_t i = 0; i + 2 < c.count; i += 3) {
            if (c.entries[i + 2] == edge && !m_faces[static_cast<size_t>(c.entries[i + 1])].removed)
                around.push_back(c.entries[i + 1]);
        }
        for (int f : around) {
            for (int g : around) {
                if (m_faces[static_cast<size_t>(f)].operand == m_faces[static_cast<size_t>(g)].operand)
                    continue;
                const auto parent = m_parents.find(g);
                tests[f].insert(parent != m_parents.end() ? parent->second : g);
            }
        }
    }
    // Each face's tests read positions and set its own class only: side by side.
    std::vector<const std::pair<const int, std::set<int>>*> entries;
    entries.reserve(tests.size());
    for (const auto& entry : tests)
        entries.push_back(&entry);
    const size_t parts = PartCount(entries.size() * kPairWeight);
    RunParts(parts, [this, &entries, parts](size_t p) {
        for (size_t i = entries.size() * p / parts; i < entries.size() * (p + 1) / parts; ++i)
            MarkSharedAreaFace(entries[i]->first, entries[i]->second);
    });
}

void MeshBoolean::MarkSharedAreaFace(int f, const std::set<int>& others)
{
    BooleanFace& face = m_faces[static_cast<size_t>(f)];
    if (face.removed || face.faceClass != 0 || IsDegenerateFace(f))
        return;
    const PointD a = Position(static_cast<int>(face.face.vertices[0]));
    const PointD b = Position(static_cast<int>(face.face.vertices[1]));
    const PointD c = Position(static_cast<int>(face.face.vertices[2]));
    const PointD centre = (a + b + c) * (1.0 / 3.0);
    PointD normal = (b - a).Cross(c - a);
    normal.Normalize();
    // A piece lies in its parent's plane: the parent's normal is the steadier one.
    const auto parent = m_parents.find(f);
    const PointD parentNormal = FacePlane(parent != m_parents.end() ? parent->second : f).normal;
    for (int g : others) {
        if (IsDegenerateFace(g))
            continue;
        const PlaneD plane = FacePlane(g);
        if (plane.GetDistance(a) > m_tolerance || plane.GetDistance(b) > m_tolerance ||
            plane.GetDistance(c) > m_tolerance)
            continue;
        const MeshFace& other = m_faces[static_cast<size_t>(g)].face;
        const PointD corners[3] = {Position(static_cast<int>(other.vertices[0])),
                                   Position(static_cast<int>(other.vertices[1])),
                                   Position(static_cast<int>(other.vertices[2]))};
        PointD otherNormal = (corners[1] - corners[0]).Cross(corners[2] - corners[0]);
        otherNormal.Normalize();
        // The centre may lie on the face's border where its operand goes on in its
        // plane: a piece can cover several faces of the other operand, and lies in their
        // plane wherever its centre does; then the face beyond that border has it. Beyond
        // the outline of that operand in the plane a thin piece just outside is no shared area.
        if (!CentreInFlatFace(centre, g, true))
            continue;
        // A thin piece near a crossing lies within the tolerance of a plane that meets
        // its own at an angle: that is no shared area.
        if (!(std::fabs(parentNormal.Dot(otherNormal)) >= kParallelLimit))
            continue;
        face.faceClass = normal.Dot(otherNormal) > 0.0 ? 12 : kFacingSharedClass;
        break;
    }
}

int MeshBoolean::FaceInPlaneAcross(int face, int k) const
{
    const BooleanFace& f = m_faces[static_cast<size_t>(face)];
    const int edge = f.edges[k];
    const BooleanEdge& e = m_edges[static_cast<size_t>(edge)];
    const VertexConnections& c = m_connections[static_cast<size_t>(e.vertices[0])];
    const int operandFaces = m_operandA.faceCount + m_operandB.faceCount;
    PlaneD plane;
    bool planeMade = false;
    for (uint32_t i = 0; i + 2 < c.count; i += 3) {
        const int g = c.entries[i + 1];
        if (c.entries[i + 2] != edge || g == face || g >= operandFaces ||
            m_faces[static_cast<size_t>(g)].operand != f.operand || IsDegenerateFace(g))
            continue;
        if (!planeMade) {
            plane = FacePlane(face);
            planeMade = true;
        }
        const MeshFace& other = m_faces[static_cast<size_t>(g)].face;
        bool flat = true;
        for (uint32_t v : other.vertices)
            flat = flat && plane.GetDistance(Position(static_cast<int>(v))) <= m_tolerance;
        if (flat && plane.normal.Dot(FacePlane(g).normal) >= kParallelLimit)
            return g;
    }
    return -1;
}

bool MeshBoolean::CentreInFlatFace(const PointD& centre, int face, bool lookBeyond) const
{
    const MeshFace& f = m_faces[static_cast<size_t>(face)].face;
    const PointD corners[3] = {Position(static_cast<int>(f.vertices[0])), Position(static_cast<int>(f.vertices[1])),
                               Position(static_cast<int>(f.vertices[2]))};
    PointD normal = (corners[1] - corners[0]).Cross(corners[2] - corners[0]);
    normal.Normalize();
    // Rounding of a centre on an edge.
    const double onEdge = 1e-3 * m_tolerance;
    int beyond[3];
    int beyondCount = 0;
    for (int k = 0; k < 3; ++k) {
        PointD along = corners[(k + 1) % 3] - corners[k];
        along.Normalize();
        const double inside = along.Cross(centre - corners[k]).Dot(normal);
        if (inside >= -onEdge)
            continue;
        const int next = inside >= -m_tolerance ? FaceInPlaneAcross(face, k) : -1;
        if (next < 0)
            return false;
        beyond[beyondCount++] = next;
    }
    if (!lookBeyond)
        return true;
    for (int i = 0; i < beyondCount; ++i) {
        if (!CentreInFlatFace(centre, beyond[i], false))
            return false;
    }
    return true;
}

double MeshBoolean::WindingNumber(const PointD& point, int operand) const
{
    const BooleanOperandMesh& mesh = operand == 0 ? m_a : m_b;
    const uint32_t offset = static_cast<uint32_t>(operand == 0 ? m_operandA.firstVertex : m_operandB.firstVertex);
    // Summed in runs of a fixed length, added in order: the same sum on any number of threads.
    constexpr size_t kRun = size_t(1) << 14;
    const size_t runs = (static_cast<size_t>(mesh.faceCount) + kRun - 1) / kRun;
    std::vector<double> sums(runs, 0.0);
    const auto sumRun = [this, &mesh, offset, &point, &sums](size_t r) {
        const uint32_t end = static_cast<uint32_t>(std::min(static_cast<size_t>(mesh.faceCount), (r + 1) * kRun));
        double sum = 0.0;
        for (uint32_t f = static_cast<uint32_t>(r * kRun); f < end; ++f) {
            const MeshFace& face = mesh.faces[f];
            const PointD a = m_vertices[face.vertices[0] + offset].position - point;
            const PointD b = m_vertices[face.vertices[1] + offset].position - point;
            const PointD c = m_vertices[face.vertices[2] + offset].position - point;
            const double la = a.Length();
            const double lb = b.Length();
            const double lc = c.Length();
            const double numerator = a.Dot(b.Cross(c));
            const double denominator = la * lb * lc + a.Dot(b) * lc + a.Dot(c) * lb + b.Dot(c) * la;
            sum += 2.0 * std::atan2(numerator, denominator);
        }
        sums[r] = sum;
    };
    const size_t parts = PartCount(mesh.faceCount) > 1 ? std::min(runs, static_cast<size_t>(ThreadCount())) : 1;
    if (parts < 2) {
        for (size_t r = 0; r < runs; ++r)
            sumRun(r);
    } else {
        // On the program's pool directly: this runs inside tasks of the job's own group.
        std::atomic<size_t> next(0);
        Utils::RunInParts(parts, [&sumRun, &next, runs](size_t) {
            for (size_t r = next++; r < runs; r = next++)
                sumRun(r);
        });
    }
    double sum = 0.0;
    for (double part : sums)
        sum += part;
    return sum / (4.0 * M_PI);
}

namespace {

// Components of faces joined side by side: each entry names a smaller face of its component
// or itself (a root), so every component ends with its smallest face as its root whatever
// order the joins come in; -1 for a face in no component.
class FaceComponents
{
public:
    explicit FaceComponents(size_t faces) : m_parent(new std::atomic<int>[faces]) {}

    void Set(size_t face, int parent) { m_parent[face].store(parent, std::memory_order_relaxed); }
    int Get(size_t face) const { return m_parent[face].load(std::memory_order_relaxed); }

    int Root(int face)
    {
        int parent = Get(static_cast<size_t>(face));
        while (parent != face) {
            // Halving the path: any ancestor is a valid parent.
            const int grand = Get(static_cast<size_t>(parent));
            if (grand != parent)
                Set(static_cast<size_t>(face), grand);
            face = parent;
            parent = grand;
        }
        return face;
    }

    void Join(int f, int g)
    {
        for (;;) {
            f = Root(f);
            g = Root(g);
            if (f == g)
                return;
            if (f < g)
                std::swap(f, g);
            // The larger root goes under the smaller; lost to another join, the roots are found again.
            int expected = f;
            if (m_parent[static_cast<size_t>(f)].compare_exchange_strong(expected, g))
                return;
        }
    }

private:
    std::unique_ptr<std::atomic<int>[]> m_parent;
};

} // namespace

// Faces that no crossing classified (components apart from every crossing,
// or whose edge values did not agree) are inside or outside a closed other
// operand by its winding number. Under operation 2 the faces of A keep no class.
void MeshBoolean::ClassifyUntouchedByWinding()
{
    bool wanted[2];
    for (int o = 0; o < 2; ++o)
        wanted[o] = m_operandsClosed[1 - o] && !(o == 0 && m_operation == 2);
    if (!wanted[0] && !wanted[1])
        return;
    // The open faces (kept, without a class, of an operand classified here) are joined
    // across every edge that is no crossing to the open faces of their operand there.
    // Ranges of faces are joined side by side; each component comes out with its smallest
    // face as its root, and the components in the order of their roots, which is the order
    // one scan over all faces meets them in.
    const size_t faceCount = m_faces.size();
    const size_t parts = PartCount(faceCount);
    const auto sideBySide = [this, parts, faceCount](auto&& part) {
        RunParts(parts,
                 [&part, parts, faceCount](size_t p) { part(faceCount * p / parts, faceCount * (p + 1) / parts); });
    };
    FaceComponents components(faceCount);
    sideBySide([this, &components, &wanted](size_t first, size_t end) {
        for (size_t f = first; f < end; ++f) {
            const BooleanFace& face = m_faces[f];
            const bool open = !face.removed && face.faceClass == 0 && wanted[face.operand];
            components.Set(f, open ? static_cast<int>(f) : -1);
        }
    });
    sideBySide([this, &components](size_t first, size_t end) {
        for (size_t f = first; f < end; ++f) {
            if (components.Get(f) < 0)
                continue;
            const uint8_t operand = m_faces[f].operand;
            for (int edge : m_faces[f].edges) {
                if (m_crossingEdgeFlags[static_cast<size_t>(edge)] != 0)
                    continue;
                for (uint32_t k = m_edgeFaceStart[static_cast<size_t>(edge)];
                     k < m_edgeFaceStart[static_cast<size_t>(edge) + 1]; ++k) {
                    const int g = m_edgeFaceList[k];
                    if (g != static_cast<int>(f) && components.Get(static_cast<size_t>(g)) >= 0 &&
                        m_faces[static_cast<size_t>(g)].operand == operand)
                        components.Join(static_cast<int>(f), g);
                }
            }
        }
    });
    // Every face to its root; the roots of each range in order.
    std::vector<std::vector<int>> rootsOfPart(parts);
    RunParts(parts, [&components, &rootsOfPart, parts, faceCount](size_t p) {
        for (size_t f = faceCount * p / parts; f < faceCount * (p + 1) / parts; ++f) {
            if (components.Get(f) < 0)
                continue;
            const int root = components.Root(static_cast<int>(f));
            components.Set(f, root);
            if (root == static_cast<int>(f))
                rootsOfPart[p].push_back(root);
        }
    });
    std::vector<int> roots;
    for (const std::vector<int>& part : rootsOfPart)
        roots.insert(roots.end(), part.begin(), part.end());
    if (roots.empty())
        return;
    // Every face to its component's number.
    sideBySide([&components, &roots](size_t first, size_t end) {
        for (size_t f = first; f < end; ++f) {
            const int root = components.Get(f);
            if (root >= 0)
                components.Set(f, static_cast<int>(std::lower_bound(roots.begin(), roots.end(), root) - roots.begin()));
        }
    });
    // The faces a component is tried at: its first faces with area, in face order.
    constexpr size_t kMostTried = 16;
    std::vector<std::vector<int>> tried(roots.size());
    size_t full = 0;
    for (size_t f = 0; f < faceCount && full < roots.size(); ++f) {
        const int c = components.Get(f);
        if (c < 0 || tried[static_cast<size_t>(c)].size() >= kMostTried || IsDegenerateFace(static_cast<int>(f)))
            continue;
        tried[static_cast<size_t>(c)].push_back(static_cast<int>(f));
        if (tried[static_cast<size_t>(c)].size() == kMostTried)
            ++full;
    }
    // The winding numbers spread over the threads themselves (see WindingNumber).
    std::vector<int> classes(roots.size(), 0);
    for (size_t c = 0; c < roots.size(); ++c) {
        const int operand = m_faces[static_cast<size_t>(roots[c])].operand;
        // A centre on the other surface says nothing, so the next faces are tried.
        double clearest = 0.5;
        for (int f : tried[c]) {
            const MeshFace& face = m_faces[static_cast<size_t>(f)].face;
            const PointD centre = (Position(static_cast<int>(face.vertices[0])) + Position(static_cast<int>(face.vertices[1])) +
                                   Position(static_cast<int>(face.vertices[2]))) *
                                  (1.0 / 3.0);
            const double w = std::fabs(WindingNumber(centre, 1 - operand));
            if (std::fabs(w - 0.5) > std::fabs(clearest - 0.5))
                clearest = w;
            if (std::fabs(w - 0.5) > 0.25)
                break;
        }
        classes[c] = clearest > 0.5 ? 10 : 11;
    }
    sideBySide([this, &components, &classes](size_t first, size_t end) {
        for (size_t f = first; f < end; ++f) {
            const int c = components.Get(f);
            if (c >= 0)
                m_faces[f].faceClass = classes[static_cast<size_t>(c)];
        }
    });
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
