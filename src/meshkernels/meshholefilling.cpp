// Hole filling: order of steps, borders, outlines, corner measures and the clean-up of borders.
#include "meshkernels/meshholefilling.h"

#include "math/pointcubes.h"

#include "utils/log.h"
#include "utils/progress.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <unordered_map>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

using Math::Plane;
using Math::Point;

MeshHoleFilling::MeshHoleFilling() = default;

// The connection lists point into m_pool, so they are emptied here while the pool still exists,
// whatever order the members are then destroyed in.
MeshHoleFilling::~MeshHoleFilling()
{
    m_connections.clear();
}

// Keeps only the pointers. Both arrays must stay valid and unchanged until Run has ended, because
// Run goes back to them for the marked faces and for the first connection tables.
void MeshHoleFilling::SetSource(const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                                uint32_t faceCount)
{
    m_sourceVertices = vertices;
    m_sourceVertexCount = vertexCount;
    m_sourceFaces = faces;
    m_sourceFaceCount = faceCount;
}

// The marks are indices of source faces. Run turns the first two into the points m_c1 and m_c2,
// and uses the third only for the picked plane and the fill direction. If one of them is -1, Run
// stops without filling.
void MeshHoleFilling::SetFaceMarks(int first, int second, int third)
{
    m_faceMarks[0] = first;
    m_faceMarks[1] = second;
    m_faceMarks[2] = third;
}

// Right-hand rule: corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1). Swapping two corners flips the
// result, so the corner order must be the winding of the face.
Point MeshHoleFilling::CalculateFaceNormal(int a, int b, int c) const
{
    Point n = (P(b) - P(a)).Cross(P(c) - P(a));
    n.Normalize();
    return n;
}

// Grows m_vertices and m_connections together, so that one index stays valid in both. The new
// connection list starts with no faces in it.
int MeshHoleFilling::AddVertex(const Point& p)
{
    m_vertices.emplace_back(p);
    if (m_pool)
        m_connections.emplace_back(m_pool.get());
    else
        m_connections.emplace_back();
    return static_cast<int>(m_vertices.size() - 1);
}

// The face is not entered in m_connections, so the edge counts don't see it until the tables are
// built again. The class decides whether Run writes the face out: only class 10 gets into the
// result.
int MeshHoleFilling::AddFace(int a, int b, int c, int faceClass)
{
    BooleanFace f;
    f.face.vertices[0] = static_cast<uint32_t>(a);
    f.face.vertices[1] = static_cast<uint32_t>(b);
    f.face.vertices[2] = static_cast<uint32_t>(c);
    f.face.flags = MeshFace::kSmooth;
    f.face.normal = CalculateFaceNormal(a, b, c);
    f.faceClass = faceClass;
    m_faces.push_back(f);
    return static_cast<int>(m_faces.size() - 1);
}

// Copies the source into the working arrays without changing an index. Face i of m_faces stays
// face i of the source, even when it is marked as removed, and the connection tables built from
// the source faces depend on that.
void MeshHoleFilling::LoadSource()
{
    m_vertices.assign(m_sourceVertexCount, MeshVertexEntry());
    m_faces.assign(m_sourceFaceCount, BooleanFace());
    // Divides source vertices from those appended later: an index at or above this count belongs
    // to an added vertex, which the smoothing step in Run may move freely.
    m_sourceVertexCountKept = m_sourceVertexCount;
    for (uint32_t i = 0; i < m_sourceVertexCount; ++i)
        m_vertices[i].vertex.position = m_sourceVertices[i].position;
    for (uint32_t i = 0; i < m_sourceFaceCount; ++i) {
        BooleanFace& f = m_faces[i];
        f.face = m_sourceFaces[i];
        f.faceClass = 10;
        f.removed = 0;
        if (!f.face.CornersBelow(m_sourceVertexCount)) {
            f.removed = 1; // a corner outside the vertices takes no part
            continue;
        }
        // One normal convention for old and new faces: the right-hand normal.
        f.face.normal = CalculateFaceNormal(static_cast<int>(f.face.vertices[0]), static_cast<int>(f.face.vertices[1]),
                                            static_cast<int>(f.face.vertices[2]));
    }
}

// Empties the table before resizing, so no list survives from an earlier build, then hands the
// current pool to each new list. A failed allocation is reported as false and not thrown.
bool MeshHoleFilling::ResetConnections(size_t count)
{
    try {
        m_connections.clear();
        m_connections.resize(count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (VertexConnections& c : m_connections)
        c.pool = m_pool.get();
    return true;
}

bool MeshHoleFilling::InitConnections()
{
    if (!m_pool)
        m_pool.reset(new Utils::MemoryBlockPool(kConnectionBlockSize));
    return ResetConnections(m_vertices.size());
}

// Builds, for each vertex, a flat list of pairs: neighbour, face. Face 7 with corners 2, 5, 9
// gives vertex 2 the pairs (5, 7) and (9, 7). The first loop over the faces only counts, so that
// each list can be allocated once before it is filled. Faces naming a vertex beyond the table are
// passed over in both loops, which keeps the counts and the entries in step.
bool MeshHoleFilling::BuildConnections(const MeshFace* faces, uint32_t faceCount)
{
    for (VertexConnections& c : m_connections)
        c.count = 0;
    for (uint32_t f = 0; f < faceCount; ++f) {
        if (!faces[f].CornersBelow(m_connections.size()))
            continue;
        // Two for each corner, one for each AddConnection call the corner gets below; a vertex
        // with six faces reaches 12.
        for (uint32_t v : faces[f].vertices)
            m_connections[v].count += 2;
    }
    for (VertexConnections& c : m_connections) {
        if (c.count != 0 && !c.MemoryAlloc())
            return false;
        // The count has served as the size to allocate; from here on it is the fill level, so it
        // must start again at zero.
        c.count = 0;
    }
    bool ok = true;
    for (uint32_t f = 0; f < faceCount; ++f) {
        if (!faces[f].CornersBelow(m_connections.size()))
            continue;
        const int a = static_cast<int>(faces[f].vertices[0]);
        const int b = static_cast<int>(faces[f].vertices[1]);
        const int c = static_cast<int>(faces[f].vertices[2]);
        const int face = static_cast<int>(f);
        // The call stands before "&& ok" so that it is still made after an earlier one has failed;
        // the other way round, one failure would skip all the later entries.
        ok = m_connections[static_cast<size_t>(a)].AddConnection(b, face) && ok;
        ok = m_connections[static_cast<size_t>(a)].AddConnection(c, face) && ok;
        ok = m_connections[static_cast<size_t>(b)].AddConnection(c, face) && ok;
        ok = m_connections[static_cast<size_t>(b)].AddConnection(a, face) && ok;
        ok = m_connections[static_cast<size_t>(c)].AddConnection(a, face) && ok;
        ok = m_connections[static_cast<size_t>(c)].AddConnection(b, face) && ok;
    }
    return ok;
}

// Takes the working faces, with those added since loading. Removed faces go in too, because
// leaving them out would shift the face numbers; readers filter them with Live. The table must
// already have the size of m_vertices, or faces on newer vertices are skipped.
bool MeshHoleFilling::BuildConnections()
{
    std::vector<MeshFace> faces(m_faces.size());
    for (size_t f = 0; f < m_faces.size(); ++f)
        faces[f] = m_faces[f].face;
    return BuildConnections(faces.data(), static_cast<uint32_t>(faces.size()));
}

// Reads only the list of a. Each face enters its edges at both ends, so (a, b) and (b, a) give the
// same count. One live face means a border edge, two an inner edge, and more a place where several
// sheets meet.
int MeshHoleFilling::LiveFacesOnEdge(int a, int b) const
{
    const VertexConnections& c = m_connections[static_cast<size_t>(a)];
    int count = 0;
    for (uint32_t i = 0; i + 1 < c.count; i += 2) {
        if (c.entries[i] == b && Live(c.entries[i + 1]))
            ++count;
    }
    return count;
}

// Collects the edges with exactly one live face, directed as that face winds them. Marking a face
// as removed makes the list out of date, so it has to be collected again after each clean-up.
void MeshHoleFilling::FindSingleEdges(std::vector<HoleBorderEdge>& border)
{
    border.clear();
    for (size_t a = 0; a < m_connections.size(); ++a) {
        const VertexConnections& c = m_connections[a];
        for (uint32_t i = 0; i + 1 < c.count; i += 2) {
            const int b = c.entries[i];
            const int f = c.entries[i + 1];
            if (!Live(f) || LiveFacesOnEdge(static_cast<int>(a), b) != 1)
                continue;
            const uint32_t* v = m_faces[static_cast<size_t>(f)].face.vertices;
            const uint32_t ua = static_cast<uint32_t>(a);
            const uint32_t ub = static_cast<uint32_t>(b);
            // Both ends of an edge list the face, and this test lets through only the end where
            // the edge starts. For face (4, 7, 9) the edge 4 to 7 is taken at vertex 4 and refused
            // at vertex 7.
            if ((v[0] == ua && v[1] == ub) || (v[1] == ua && v[2] == ub) || (v[2] == ua && v[0] == ub))
                border.push_back({static_cast<int32_t>(a), b, f, 0});
        }
    }
    Log("Found single edges %d", static_cast<int>(border.size()));
}

// Links border edges end to start into chains and leaves the border list empty. Edges 1-2, 3-1,
// 2-3 become the chain 1-2, 2-3, 3-1. Nothing checks that a chain comes back to its beginning, so
// an open run of edges is also stored as a shape. Where outlines touch in one vertex, the chain
// goes on into the other outline as long as an unused edge starts there.
void MeshHoleFilling::FindClosedShapes(std::vector<HoleBorderEdge>& border, std::vector<ClosedShape>& shapes)
{
    // Edges by start and by end vertex; each moves once.
    std::unordered_multimap<int, size_t> byStart;
    std::unordered_multimap<int, size_t> byEnd;
    for (size_t i = 0; i < border.size(); ++i) {
        byStart.emplace(border[i].start, i);
        byEnd.emplace(border[i].end, i);
    }
    std::vector<bool> moved(border.size(), false);
    // Searches the whole range for the lowest index, so the outcome does not hang on the order in
    // which the hash map keeps equal keys. It only looks; the caller has to set the moved flag.
    const auto take = [&](std::unordered_multimap<int, size_t>& index, int key) -> long {
        // The first edge in list order that is still there.
        long best = -1;
        auto range = index.equal_range(key);
        for (auto it = range.first; it != range.second; ++it) {
            if (!moved[it->second] && (best < 0 || static_cast<long>(it->second) < best))
                best = static_cast<long>(it->second);
        }
        return best;
    };
    size_t first = 0;
    for (;;) {
        // The flags are never cleared, so this position only moves forward, and finding all the
        // chain beginnings costs one walk over the list.
        while (first < border.size() && moved[first])
            ++first;
        if (first == border.size())
            break;
        ClosedShape chain;
        chain.push_back(border[first]);
        moved[first] = true;
        for (;;) {
            const long next = take(byStart, chain.back().end);
            if (next < 0)
                break;
            moved[static_cast<size_t>(next)] = true;
            chain.push_back(border[static_cast<size_t>(next)]);
        }
        // A ring has used up its edges in the forward walk. This backward walk matters for an open
        // chain whose first edge was picked from its middle.
        for (;;) {
            const long previous = take(byEnd, chain.front().start);
            if (previous < 0)
                break;
            moved[static_cast<size_t>(previous)] = true;
            chain.push_front(border[static_cast<size_t>(previous)]);
        }
        shapes.push_back(std::move(chain));
    }
    border.clear();
    Log("Found %d closed shapes", static_cast<int>(shapes.size()));
}

// True when no area is left to fill: no edges, or two that run there and back, such as 4-7 and
// 7-4. A ring of three edges is not closed in this sense, as it still lacks its face.
bool MeshHoleFilling::IsClosedOutline(const ClosedShape& shape) const
{
    if (shape.empty())
        return true;
    if (shape.size() != 2)
        return false;
    const HoleBorderEdge& a = shape.front();
    const HoleBorderEdge& b = shape.back();
    return a.start == b.end && a.end == b.start;
}

// Marks the whole job as not succeeded but does not stop it; the caller goes on with the next
// outline, and the result is still written.
void MeshHoleFilling::LogOpenOutline(const ClosedShape& shape)
{
    ++m_openOutlines;
    m_succeeded = false;
    Log("Hole outline left open with %d edges", static_cast<int>(shape.size()));
    for (const HoleBorderEdge& e : shape)
        Log("Open edge %d %d", e.start, e.end);
}

// Works only on the outlines with the most edges. With sizes 12, 40 and 40, the limit m is 40 and
// the outline of 12 stays as it is. Pass 1 closes the first of the largest with a surface led by
// the rim vertices r and s; pass 2 fills each of the largest by itself and reports those that stay
// open.
void MeshHoleFilling::FillClosedShapes(std::vector<ClosedShape>& shapes, int pass)
{
    if (shapes.empty())
        return;
    size_t m = 0;
    for (const ClosedShape& s : shapes)
        m = std::max(m, s.size());
    int r = -1;
    int s = -1;
    float dr = 0.0f;
    float ds = 0.0f;
    for (const ClosedShape& shape : shapes) {
        if (shape.size() != m)
            continue;
        for (const HoleBorderEdge& e : shape) {
            const float d1 = (P(e.start) - m_c1).Length();
            const float d2 = (P(e.start) - m_c2).Length();
            // The negative index stands for "none yet", so the first vertex is taken whatever its
            // distance. On equal distances the earlier vertex stays.
            if (r < 0 || d1 < dr) {
                r = e.start;
                dr = d1;
            }
            if (s < 0 || d2 < ds) {
                s = e.start;
                ds = d2;
            }
        }
    }
    if (pass == 2) {
        for (ClosedShape& shape : shapes) {
            if (shape.size() == m && !FillEdgesClosedShape(shape))
                LogOpenOutline(shape);
        }
        return;
    }
    for (ClosedShape& shape : shapes) {
        if (shape.size() == m) {
            CloseRimWithSurface(shape, r, s);
            break;
        }
    }
}

// Unit edge direction crossed with the face normal, which points away from the face into the hole.
// An edge along +x with normal +z gives -y, while the face lies on the +y side. This holds only
// for edges directed as their face winds them, as FindSingleEdges delivers them.
Point MeshHoleFilling::EdgeTangent(const HoleBorderEdge& e) const
{
    Point dir = P(e.end) - P(e.start);
    dir.Normalize();
    return dir.Cross(FaceNormal(e.face));
}

// Averages the tangents around the node to even out a ragged border: the node counts 1, and up to
// 10 edges on each side count less with distance. The walk wraps at the ends of the list, so the
// shape is treated as a ring.
Point MeshHoleFilling::GetInwardTangent(const ClosedShape& shape, ClosedShape::const_iterator node) const
{
    // Stored tangents are used only for the very shape object that m_indexedShape points to; for a
    // copy or another outline they are worked out afresh.
    const bool kept = m_indexedShape == &shape;
    const auto t = [&](const HoleBorderEdge& e) {
        return kept ? e.tangent : EdgeTangent(e); // the front keeps the tangents of its outline
    };
    Point sum = t(*node);
    const int k = static_cast<int>(shape.size());
    if (k >= 2) {
        const int b = k < 20 ? k / 2 : 10;
        const int c = b / 2;
        // For 40 edges b is 10 and c is 5, giving 1, 0.8, 0.6, 0.4, 0.2 and then 0.1 five times.
        // With two or three edges c is 0, and the comparison comes first, so there is no division
        // by zero.
        const auto weight = [&](int i) { return i < c ? static_cast<float>(c - i) / static_cast<float>(c) : 0.1f; };
        auto forward = node;
        for (int i = 0; i < b; ++i) {
            ++forward;
            if (forward == shape.end())
                forward = shape.begin();
            sum += t(*forward) * weight(i);
        }
        auto backward = node;
        for (int i = 0; i < b; ++i) {
            if (backward == shape.begin())
                backward = shape.end();
            --backward;
            sum += t(*backward) * weight(i);
        }
    }
    sum.Normalize();
    return sum;
}

// Measures the corner at the end of n as one falling number, without computing an angle. The end
// of o is projected onto the face plane of n, and x is the cosine between the two edges. On one
// side of the wall through n the value is x, from 1 down to -1; on the other it is -2 - x, from -1
// down to -3. The halves meet at -1 for a straight border. A right angle gives 0 or -2, depending
// on the side.
double MeshHoleFilling::GetAngleValue(const HoleBorderEdge& n, const HoleBorderEdge& o) const
{
    const Point a = P(n.start);
    const Point b = P(n.end);
    const Point c = P(o.end);
    const Point& normal = FaceNormal(n.face);
    Plane onFace;
    onFace.Set(a, normal);
    const Point p = onFace.ProjectPoint(c);
    Point u = a - b;
    Point w = p - b;
    u.Normalize();
    w.Normalize();
    const double x = u.Dot(w);
    Plane wall;
    wall.SetFromPoints(a, b, b + normal);
    if (wall.IsOnPositiveSide(p, Plane::kSideTolerance))
        return -2.0 - x;
    return x;
}

// Peels border faces in rounds, but only where all three corners are near the border as it was on
// entry. The near flags are not renewed as the border moves back, so the peeling can't eat its way
// through the mesh.
void MeshHoleFilling::RemoveBorderFaces(std::vector<HoleBorderEdge>& border, double distance)
{
    // Near: within the distance of a border edge's start, by a grid of cells of that size.
    std::vector<uint8_t> near(m_vertices.size(), 0);
    {
        Math::PointCubes cells(distance);
        for (const HoleBorderEdge& e : border)
            cells.Add(P(e.start), e.start);
        for (size_t v = 0; v < m_vertices.size(); ++v) {
            const Point p = P(static_cast<int>(v));
            cells.VisitNear(p, [&](int32_t start) {
                near[v] = static_cast<double>((P(start) - p).Length()) < distance ? 1 : 0;
                // The visit goes on only while nothing near has been found; one hit is enough.
                return near[v] == 0;
            });
        }
    }
    bool again = true;
    while (again) {
        again = false;
        for (const HoleBorderEdge& e : border) {
            if (!Live(e.face))
                continue;
            const uint32_t* v = m_faces[static_cast<size_t>(e.face)].face.vertices;
            if (!near[v[0]] || !near[v[1]] || !near[v[2]])
                continue;
            m_faces[static_cast<size_t>(e.face)].removed = 1;
            int x = static_cast<int>(v[0]);
            for (int k = 0; k < 3; ++k) {
                if (static_cast<int>(v[k]) != e.start && static_cast<int>(v[k]) != e.end)
                    x = static_cast<int>(v[k]);
            }
            for (int corner : {e.start, e.end}) {
                const VertexConnections& c = m_connections[static_cast<size_t>(corner)];
                for (uint32_t i = 0; i + 1 < c.count; i += 2) {
                    // Another live face on an edge to the third corner x means that removing this
                    // face has laid that edge bare, so one more round is needed with a fresh
                    // border.
                    if (c.entries[i] == x && c.entries[i + 1] != e.face && Live(c.entries[i + 1]))
                        again = true;
                }
            }
        }
        FindSingleEdges(border);
    }
}

// Removes faces that have a border edge shorter than 0.01; short inner edges stay until they
// become border. A removal can expose new short edges at vertices already passed, so the sweep
// repeats until it changes nothing. Faces are only marked and the lists stay untouched, so walking
// them meanwhile is sound.
void MeshHoleFilling::RemoveSmallEdges()
{
    int count = 0;
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = 0; i < m_connections.size(); ++i) {
            const VertexConnections& c = m_connections[i];
            for (uint32_t k = 0; k + 1 < c.count; k += 2) {
                const int j = c.entries[k];
                const int f = c.entries[k + 1];
                if (!Live(f) || LiveFacesOnEdge(static_cast<int>(i), j) != 1)
                    continue;
                if ((P(static_cast<int>(i)) - P(j)).Length() < 0.01f) {
                    m_faces[static_cast<size_t>(f)].removed = 1;
                    ++count;
                    changed = true;
                }
            }
        }
    }
    Log("Removed %d small edges and faces", count);
}

// Removes a border face that is folded against a neighbour across one of its two other edges. The
// limit 0.707 is the cosine of about 45 degrees: a fold of 30 degrees gives 0.866 and stays, one
// of 90 gives 0 and goes. Without a live neighbour there is nothing to compare, and the face
// stays.
void MeshHoleFilling::RemoveSharpFaces()
{
    int count = 0;
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = 0; i < m_connections.size(); ++i) {
            const VertexConnections& ci = m_connections[i];
            for (uint32_t k = 0; k + 1 < ci.count; k += 2) {
                const int j = ci.entries[k];
                const int f = ci.entries[k + 1];
                if (!Live(f) || LiveFacesOnEdge(static_cast<int>(i), j) != 1)
                    continue;
                const uint32_t* v = m_faces[static_cast<size_t>(f)].face.vertices;
                int x = static_cast<int>(v[0]);
                for (int q = 0; q < 3; ++q) {
                    if (static_cast<int>(v[q]) != static_cast<int>(i) && static_cast<int>(v[q]) != j)
                        x = static_cast<int>(v[q]);
                }
                const Point& nf = FaceNormal(f);
                bool first = false;
                for (uint32_t q = 0; q + 1 < ci.count; q += 2) {
                    const int g = ci.entries[q + 1];
                    if (ci.entries[q] == x && g != f && Live(g)) {
                        first = nf.Dot(FaceNormal(g)) < 0.707f;
                        break;
                    }
                }
                bool remove = first;
                const VertexConnections& cj = m_connections[static_cast<size_t>(j)];
                for (uint32_t q = 0; q + 1 < cj.count; q += 2) {
                    const int h = cj.entries[q + 1];
                    if (cj.entries[q] == x && h != f && Live(h)) {
                        // The result from the edge at i is carried along, so a flat neighbour at j
                        // does not cancel a sharp one found there.
                        remove = nf.Dot(FaceNormal(h)) < 0.707f || first;
                        break;
                    }
                }
                if (remove) {
                    m_faces[static_cast<size_t>(f)].removed = 1;
                    ++count;
                    changed = true;
                }
            }
        }
    }
    Log("Removed %d sharp faces", count);
}

// Moves each flagged vertex to the mean of the corners of its faces. Inside a ring of six faces
// the vertex itself counts 6 times and each of its six neighbours twice, 18 in all, so it keeps a
// third of its own place.
void MeshHoleFilling::SmoothVertices(int iterations)
{
    std::vector<Point> sums(m_vertices.size());
    std::vector<int> counts(m_vertices.size(), 0);
    for (int iteration = 0; iteration < iterations; ++iteration) {
        for (const BooleanFace& f : m_faces) {
            if (!f.face.CornersBelow(m_vertices.size()))
                continue;
            const Point sum = P(static_cast<int>(f.face.vertices[0])) + P(static_cast<int>(f.face.vertices[1])) +
                              P(static_cast<int>(f.face.vertices[2]));
            for (uint32_t v : f.face.vertices) {
                sums[v] += sum;
                counts[v] += 3;
            }
        }
        // Positions change only after all the sums are complete, so the order of the vertices has
        // no influence. The sums are cleared for the fixed vertices too, since these also collect
        // them.
        for (size_t v = 0; v < m_vertices.size(); ++v) {
            if (m_vertices[v].used && counts[v] > 0)
                m_vertices[v].vertex.position = sums[v] / static_cast<float>(counts[v]);
            sums[v] = Point();
            counts[v] = 0;
        }
    }
}

// Trims the border, closes the largest outline with a surface, builds the tables again, fills what
// is still open and smooths the seam. The order matters: each clean-up reads the connection
// tables, and each outline search needs a border collected after the last removal.
void MeshHoleFilling::Run(Utils::Progress* progress)
{
    if (m_sourceVertices == nullptr || m_sourceFaces == nullptr)
        return;
    Utils::ProgressValueGuard guard(progress, 1);
    if (progress != nullptr) {
        progress->Init(0, 1);
        progress->SetValue(0);
    }
    m_resultVertices.clear();
    m_resultFaces.clear();
    m_pool.reset(new Utils::MemoryBlockPool(kConnectionBlockSize));
    try {
        LoadSource();
        if (!ResetConnections(m_sourceVertexCount))
            throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
        Log("GeometryJobFillHoles::DoThreadJob memory error 1");
        m_succeeded = false;
        return;
    }
    // A mark of -1 means not set and ends the run quietly, before the range check below would log
    // it as an error.
    for (int mark : m_faceMarks) {
        if (mark == -1)
            return;
    }
    for (int mark : m_faceMarks) {
        if (mark < 0 || static_cast<uint32_t>(mark) >= m_sourceFaceCount ||
            !m_sourceFaces[mark].CornersBelow(m_sourceVertexCount)) {
            Log("GeometryJobFillHoles::DoThreadJob face mark %d outside the %d faces of the object", mark,
                static_cast<int>(m_sourceFaceCount));
            return;
        }
    }
    Point centroids[3];
    for (int k = 0; k < 3; ++k) {
        const MeshFace& f = m_sourceFaces[m_faceMarks[k]];
        centroids[k] = (P(static_cast<int>(f.vertices[0])) + P(static_cast<int>(f.vertices[1])) +
                        P(static_cast<int>(f.vertices[2]))) *
                       0.33333334f;
    }
    m_c1 = centroids[0];
    m_c2 = centroids[1];
    m_pickedPlane.SetFromPoints(centroids[0], centroids[1], centroids[2]);
    // Points from the third mark towards the middle between the first two. Centroids (0,0,0),
    // (4,0,0) and (2,3,0) give (0,-3,0), normalized to (0,-1,0).
    m_fillDirection = (centroids[0] + centroids[1]) * 0.5f - centroids[2];
    m_fillDirection.Normalize();

    std::vector<HoleBorderEdge> border;
    std::vector<HoleBorderEdge> rim;
    try {
        BuildConnections(m_sourceFaces, m_sourceFaceCount);
        FindSingleEdges(border);
        RemoveBorderFaces(border, 0.5);
        BuildConnections(m_sourceFaces, m_sourceFaceCount);
        FindSingleEdges(border);
        RemoveSmallEdges();
        RemoveSharpFaces();
        FindSingleEdges(border);
        // FindClosedShapes empties its input, so the rim is copied first; the smoothing flags need
        // its start vertices at the end.
        rim = border;
        std::vector<ClosedShape> shapes;
        FindClosedShapes(border, shapes);
        FillClosedShapes(shapes, 1);
        shapes.clear();

        // Pass 1 can have added vertices and faces, so the table is sized anew and then built from
        // the working faces, no longer from the source.
        if (!ResetConnections(m_vertices.size())) {
            Log("GeometryJobFillHoles::DoThreadJob memory error 2");
            m_succeeded = false;
            return;
        }
        BuildConnections();
        RemoveSmallEdges();
        RemoveSharpFaces();
        FindSingleEdges(border);
        FindClosedShapes(border, shapes);
        FillClosedShapes(shapes, 2);
    } catch (const std::bad_alloc&) {
        Log("GeometryJobFillHoles::DoThreadJob memory error 2");
        m_succeeded = false;
        return;
    }

    // Smoothing flags: source vertices near the rim and every added vertex.
    {
        Math::PointCubes cells(1.0);
        for (const HoleBorderEdge& e : rim)
            cells.Add(P(e.start), e.start);
        for (size_t v = 0; v < m_vertices.size(); ++v) {
            // From here on the field says whether smoothing may move the vertex, whatever it held
            // before.
            m_vertices[v].used = 0;
            if (v >= m_sourceVertexCountKept) {
                m_vertices[v].used = 1;
                continue;
            }
            const Point p = P(static_cast<int>(v));
            cells.VisitNear(p, [&](int32_t start) {
                m_vertices[v].used = (P(start) - p).Length() < 1.0f ? 1 : 0;
                return m_vertices[v].used == 0;
            });
        }
    }
    SmoothVertices(20);

    // Vertices that no face uses any more are written as well; dropping them would shift the
    // indices stored in the faces.
    for (const MeshVertexEntry& v : m_vertices) {
        MeshVertex out;
        out.position = v.vertex.position;
        m_resultVertices.push_back(out);
    }
    for (const BooleanFace& f : m_faces) {
        if (f.removed || f.faceClass != 10)
            continue;
        MeshFace out = f.face;
        // Smoothing has moved corners since the normals were set, so they are computed again from
        // the final positions.
        out.normal = CalculateFaceNormal(static_cast<int>(f.face.vertices[0]), static_cast<int>(f.face.vertices[1]),
                                         static_cast<int>(f.face.vertices[2]));
        m_resultFaces.push_back(out);
    }
    if (m_resultFaces.empty())
        m_resultVertices.clear();
    Log("Missed %d points", m_missedPoints);
    // The lists go before the pool they point into.
    m_connections.clear();
    m_pool.reset();
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
