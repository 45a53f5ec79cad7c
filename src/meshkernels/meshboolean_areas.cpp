// Mesh boolean: face records, outlines, inside segments and the closed areas of every crossed face.
#include "meshkernels/meshboolean.h"

#include "math/lined.h"
#include "utils/largeblock.h"
#include "utils/log.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

using Math::LineD;
using Math::PlaneD;
using Math::PointD;

// Seeds the face records by walking two sorted maps in step, as in a merge. Points are appended as
// found, so they are neither sorted nor unique yet; PrepareFaceRecords does that after adding the
// outline points. Each value is the vertex index that stands for the crossing, whatever the inner
// key is.
void MeshBoolean::CollectInsideVertices()
{
    // The faces of both tables in ascending order (each a face's vertices inside, then the
    // crossings of edges through it), without a look-up for every face.
    auto inside = m_vertexInFace.begin();
    auto through = m_edgeThroughFace.begin();
    const auto collect = [this](int face, const std::map<int, int>& points) {
        // This test comes before the look-up in m_faceRecords, because operator[] would otherwise
        // create an empty record for a removed or unknown face, and later passes take the presence
        // of a record to mean a crossed face.
        if (face < 0 || static_cast<size_t>(face) >= m_faces.size() || m_faces[static_cast<size_t>(face)].removed)
            return;
        BooleanFaceRecord& record = m_faceRecords[face];
        for (const auto& entry : points)
            record.points.push_back(entry.second);
    };
    while (inside != m_vertexInFace.end() || through != m_edgeThroughFace.end()) {
        // With keys 3 and 7 in the first table and 3 and 5 in the second, the walk takes face 3
        // from both in one turn, then 5, then 7. On equal keys the first table leads and both
        // iterators move on, so a face is not visited twice.
        const bool insideFirst = through == m_edgeThroughFace.end() ||
                                 (inside != m_vertexInFace.end() && inside->first <= through->first);
        const int face = insideFirst ? inside->first : through->first;
        if (inside != m_vertexInFace.end() && inside->first == face)
            collect(face, (inside++)->second);
        if (through != m_edgeThroughFace.end() && through->first == face)
            collect(face, (through++)->second);
    }
}

// Lists the points along one face edge: the vertex that stands for s, then the crossing vertices
// from the three edge tables, then the one that stands for t. The points between come in table
// order, not in order along the edge; BuildFaceBoundaryChain sorts them out. The result tells
// whether anything crosses the edge or its ends, so a face with three false answers and no record
// stays whole.
bool MeshBoolean::CollectEdgePoints(int edge, int s, int t, std::vector<int>& list) const
{
    bool crossing = false;
    // A corner that meets a vertex of the other operand is replaced by the vertex that stands for
    // both, so the outlines of both operands name the same index there. With several partners the
    // one with the lowest key is used and the log only notes it. Neighbouring edges look up their
    // shared corner in the same way, so their chains join.
    const auto representative = [&](int v, const char* text) {
        const auto found = m_vertexVertex.find(v);
        if (found == m_vertexVertex.end() || found->second.empty())
            return v;
        if (found->second.size() > 1)
            Log("%s", text);
        crossing = true;
        return found->second.begin()->second;
    };
    list.push_back(representative(s, "More than one vertex vertex crossings"));
    const auto onEdge = m_vertexOnEdge.find(edge);
    if (onEdge != m_vertexOnEdge.end()) {
        for (const auto& entry : onEdge->second) {
            list.push_back(entry.second);
            crossing = true;
        }
    }
    const auto edgeEdge = m_edgeEdge.find(edge);
    if (edgeEdge != m_edgeEdge.end()) {
        for (const auto& entry : edgeEdge->second) {
            list.push_back(entry.second);
            crossing = true;
        }
    }
    const auto faceOfEdge = m_faceOfEdge.find(edge);
    if (faceOfEdge != m_faceOfEdge.end()) {
        for (const auto& entry : faceOfEdge->second) {
            list.push_back(entry.second);
            crossing = true;
        }
    }
    list.push_back(representative(t, "More than one vertex vertex crossings (2)"));
    return crossing;
}

// Appends one face edge to the outline by walking from the first list entry to the nearest point
// left, again and again. With the start at 0 and the others at 7, 3 and 10 along the edge, the
// walk goes 0, 3, 7, 10. The list is passed by value because it is used up. Call it for the three
// edges in the order of the corners, or the outline will not run round the face.
void MeshBoolean::BuildFaceBoundaryChain(BooleanFaceRecord& record, std::vector<int> list)
{
    if (list.size() < 2) {
        Log("Something go wrong with single edge vertices");
        return;
    }
    int current = list.front();
    list.erase(list.begin());
    while (!list.empty()) {
        size_t best = 0;
        double bestDistance = (Position(list[0]) - Position(current)).Length();
        for (size_t i = 1; i < list.size(); ++i) {
            const double d = (Position(list[i]) - Position(current)).Length();
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        const int next = list[best];
        // A vertex that several tables name is in the list more than once. Its copy lies at
        // distance 0, so it is picked next and dropped here, and no edge from a vertex to itself
        // is made.
        if (next != current) {
            record.boundaryEdges.push_back(AddEdge(current, next));
            if (record.boundary.empty()) {
                record.boundary.push_back(current);
                // The outline is a ring stored without repeating its first vertex: the start is
                // pushed just once, and the last chain, which comes back to that start, adds an
                // edge but no point.
                record.boundary.push_back(next);
            } else if (next != record.boundary.front()) {
                record.boundary.push_back(next);
            }
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(best));
        current = next;
    }
}

// Completes a record for every live face that a crossing touches: outline chain, boundary edges
// and the sorted list of points. The search for such faces runs in parts, but the records and
// edges are made on one thread in face order, since AddEdge changes the shared edge table and the
// edge numbers must not depend on the thread count.
void MeshBoolean::PrepareFaceRecords()
{
    // Edges and vertices that any crossing table names, and faces with a record:
    // a face without any of them has no crossing point and is passed over.
    Utils::LargeVector<uint8_t> named;
    Utils::ReserveLarge(named, m_edges.size() + m_vertices.size() + m_faces.size());
    PopulateSideBySide({Utils::FreshStorage(named, m_edges.size() + m_vertices.size() + m_faces.size())});
    named.assign(m_edges.size() + m_vertices.size() + m_faces.size(), 0);
    // One array holds three blocks of marks: edges, then vertices, then faces, laid out by the
    // sizes at this point. AddEdge below can make m_edges longer, so the marks have to be read
    // before the first chain is built.
    uint8_t* edgeNamed = named.data();
    uint8_t* vertexNamed = edgeNamed + m_edges.size();
    uint8_t* faceNamed = vertexNamed + m_vertices.size();
    for (const auto* table : {&m_vertexOnEdge, &m_edgeEdge, &m_faceOfEdge}) {
        for (const auto& entry : *table) {
            if (entry.first >= 0 && static_cast<size_t>(entry.first) < m_edges.size())
                edgeNamed[entry.first] = 1;
        }
    }
    for (const auto& entry : m_vertexVertex) {
        if (entry.first >= 0 && static_cast<size_t>(entry.first) < m_vertices.size())
            vertexNamed[entry.first] = 1;
    }
    for (const auto& entry : m_faceRecords) {
        if (entry.first >= 0 && static_cast<size_t>(entry.first) < m_faces.size())
            faceNamed[entry.first] = 1;
    }
    // The faces named anywhere, found in ranges side by side and taken in face order.
    const size_t faceCount = m_faces.size();
    const size_t parts = PartCount(faceCount);
    std::vector<std::vector<int>> namedOfPart(parts);
    RunParts(parts, [&](size_t p) {
        // The ranges join without gaps or overlaps: 10 faces in 4 parts start at 0, 2, 5 and 7.
        // Each part writes to its own vector and only reads the marks, so no lock is needed, and
        // joining the vectors in part order gives ascending faces.
        for (size_t f = faceCount * p / parts; f < faceCount * (p + 1) / parts; ++f) {
            const BooleanFace& bf = m_faces[f];
            if (bf.removed)
                continue;
            if (faceNamed[f] || edgeNamed[bf.edges[0]] || edgeNamed[bf.edges[1]] || edgeNamed[bf.edges[2]] ||
                vertexNamed[bf.face.vertices[0]] || vertexNamed[bf.face.vertices[1]] ||
                vertexNamed[bf.face.vertices[2]])
                namedOfPart[p].push_back(static_cast<int>(f));
        }
    });
    std::vector<int> lists[3]; // reused from face to face
    std::vector<int> namedFaces;
    for (const std::vector<int>& part : namedOfPart)
        namedFaces.insert(namedFaces.end(), part.begin(), part.end());
    for (const int face : namedFaces) {
        const size_t f = static_cast<size_t>(face);
        for (auto& list : lists)
            list.clear();
        // A face that already has a record from CollectInsideVertices needs its outline even when
        // nothing crosses its edges, for instance when the other operand only pierces its middle.
        bool crossed = m_faceRecords.count(face) != 0;
        for (int k = 0; k < 3; ++k) {
            const int s = static_cast<int>(m_faces[f].face.vertices[k]);
            const int t = static_cast<int>(m_faces[f].face.vertices[(k + 1) % 3]);
            if (CollectEdgePoints(m_faces[f].edges[k], s, t, lists[k]))
                crossed = true;
        }
        // A mark says only that a table has an entry for the edge or vertex. When that entry holds
        // no crossing, nothing was collected and the face is left without a record.
        if (!crossed)
            continue;
        BooleanFaceRecord& record = m_faceRecords[face];
        for (const auto& list : lists)
            record.points.insert(record.points.end(), list.begin(), list.end());
        for (const auto& list : lists)
            BuildFaceBoundaryChain(record, list);
        // Sorted and unique points are a condition of the later steps: FindInsideSegments searches
        // them by halves, and BuildInsideEdges takes out just one entry for each vertex.
        std::sort(record.points.begin(), record.points.end());
        record.points.erase(std::unique(record.points.begin(), record.points.end()), record.points.end());
    }
}

void MeshBoolean::BuildEdgeFaceSets()
{
    // The faces of an edge are read from its first vertex's connections on
    // demand; only faces known now count.
    m_edgeFaceLimit = m_faces.size();
}

// Finds the faces of an edge in the connection list of its first vertex, whose entries come in
// groups of three with the face second and the edge third. Faces added after BuildEdgeFaceSets
// have an index at or above m_edgeFaceLimit and are passed over. The output is cleared first, then
// sorted with each face once; removed faces are left for the caller to filter.
void MeshBoolean::EdgeFacesOf(int edge, std::vector<int>& faces) const
{
    faces.clear();
    const int v = m_edges[static_cast<size_t>(edge)].vertices[0];
    const VertexConnections& c = m_connections[static_cast<size_t>(v)];
    for (uint32_t i = 0; i + 2 < c.count; i += 3) {
        if (c.entries[i + 2] == edge && static_cast<size_t>(c.entries[i + 1]) < m_edgeFaceLimit)
            faces.push_back(c.entries[i + 1]);
    }
    std::sort(faces.begin(), faces.end());
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
}

// Appends the live faces around a vertex that belong to the other operand than the given one. It
// does not clear the list and may add a face twice; FaceCrossingFaces sorts and thins the list
// once at the end. A vertex beyond the connection lists adds nothing but a log line.
void MeshBoolean::AddParentFacesForVertex(int vertex, std::vector<int>& faces, int operand) const
{
    if (vertex < 0 || static_cast<size_t>(vertex) >= m_connections.size()) {
        Log("Something goes wrong in  GeometryJobBoolean::AddParentFacesForVertex");
        return;
    }
    const VertexConnections& c = m_connections[static_cast<size_t>(vertex)];
    for (uint32_t i = 0; i + 2 < c.count; i += 3) {
        const BooleanFace& f = m_faces[static_cast<size_t>(c.entries[i + 1])];
        if (!f.removed && f.operand != operand)
            faces.push_back(c.entries[i + 1]);
    }
}

// Gathers the faces of the other operand that meet this face in any crossing table: at its
// corners, on its edges, through its edges, through its inside, or with a vertex in it. The output
// is ascending, which FindInsideSegments needs for its searches, and coplanar[i] belongs to
// faces[i]. It only reads members, so several threads can run it, each with its own output
// vectors.
void MeshBoolean::FaceCrossingFaces(int face, std::vector<int>& faces, std::vector<bool>& coplanar) const
{
    faces.clear();
    coplanar.clear();
    const BooleanFace& f = m_faces[static_cast<size_t>(face)];
    const int operand = f.operand;
    std::vector<int> edgeFaces;
    const auto addEdgeFaces = [&](int edge) {
        EdgeFacesOf(edge, edgeFaces);
        for (int g : edgeFaces) {
            const BooleanFace& other = m_faces[static_cast<size_t>(g)];
            if (other.operand != operand && !other.removed)
                faces.push_back(g);
        }
    };
    for (uint32_t corner : f.face.vertices) {
        const auto vv = m_vertexVertex.find(static_cast<int>(corner));
        if (vv != m_vertexVertex.end()) {
            for (const auto& entry : vv->second)
                AddParentFacesForVertex(entry.first, faces, operand);
        }
    }
    for (int edge : f.edges) {
        const auto on = m_vertexOnEdge.find(edge);
        if (on != m_vertexOnEdge.end()) {
            for (const auto& entry : on->second)
                AddParentFacesForVertex(entry.second, faces, operand);
        }
    }
    for (int edge : f.edges) {
        const auto ee = m_edgeEdge.find(edge);
        if (ee != m_edgeEdge.end()) {
            for (const auto& entry : ee->second)
                addEdgeFaces(entry.first);
        }
    }
    for (int edge : f.edges) {
        const auto fe = m_faceOfEdge.find(edge);
        if (fe != m_faceOfEdge.end()) {
            for (const auto& entry : fe->second) {
                if (m_faces[static_cast<size_t>(entry.first)].operand != operand)
                    faces.push_back(entry.first);
            }
        }
    }
    const auto through = m_edgeThroughFace.find(face);
    if (through != m_edgeThroughFace.end()) {
        for (const auto& entry : through->second)
            addEdgeFaces(entry.first);
    }
    const auto inside = m_vertexInFace.find(face);
    if (inside != m_vertexInFace.end()) {
        for (const auto& entry : inside->second)
            AddParentFacesForVertex(entry.second, faces, operand);
    }
    std::sort(faces.begin(), faces.end());
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
    // The face's plane and points are made once for all its partners.
    const CoplanarTest first = MakeCoplanarTest(face);
    std::vector<int> scratch;
    for (int g : faces)
        coplanar.push_back(AreFacesCoplanar(first, g, scratch));
}

namespace {
// PlaneD's normal length, and Classify's "within the tolerance" with that length given.
inline double NormalLengthOf(const PlaneD& plane)
{
    return std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c);
}

inline bool OnPlane(const PlaneD& plane, double length, const PointD& p, double tolerance)
{
    const double value = plane.Evaluate(p);
    const double distance = length != 0.0 ? value / length : value;
    // Exactly the tolerance away still counts as on the plane. Because both comparisons are
    // negated, a distance that is not a number counts as on it too. A normal of length 0 would
    // divide by zero, so the raw value is compared instead.
    return !(distance < -tolerance) && !(distance > tolerance);
}
} // namespace

// A face's points: its record's points and outline, or its corners; sorted, each once.
void MeshBoolean::SortedFacePoints(int face, std::vector<int>& points) const
{
    points.clear();
    const auto record = m_faceRecords.find(face);
    if (record != m_faceRecords.end()) {
        points = record->second.points;
        points.insert(points.end(), record->second.boundary.begin(), record->second.boundary.end());
    } else {
        for (uint32_t v : m_faces[static_cast<size_t>(face)].face.vertices)
            points.push_back(static_cast<int>(v));
    }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
}

// While BuildInsideEdges runs no record's points or outline change: each record's
// sorted points are made once and kept (read by several threads).
const std::vector<int>& MeshBoolean::KeptSortedFacePoints(int face, std::vector<int>& scratch) const
{
    // The reference returned points either into m_sortedPoints or at the caller's scratch, so it
    // is good only until that scratch is used again, and each thread needs a scratch of its own.
    // Under the flag the map is only searched, not added to, which is what allows several readers
    // at once.
    if (!m_keepSortedPoints) {
        SortedFacePoints(face, scratch);
        return scratch;
    }
    const auto found = m_sortedPoints.find(face);
    if (found != m_sortedPoints.end())
        return found->second;
    SortedFacePoints(face, scratch);
    return scratch;
}

// Holds what a comparison needs of the first face, so that FaceCrossingFaces computes the plane,
// the length of its normal and the sorted points once and not for every partner.
MeshBoolean::CoplanarTest MeshBoolean::MakeCoplanarTest(int face) const
{
    CoplanarTest test;
    test.face = face;
    test.plane = FacePlane(face);
    test.length = NormalLengthOf(test.plane);
    SortedFacePoints(face, test.points);
    return test;
}

bool MeshBoolean::AreFacesCoplanar(int f, int g) const
{
    std::vector<int> scratch;
    return AreFacesCoplanar(MakeCoplanarTest(f), g, scratch);
}

bool MeshBoolean::AreFacesCoplanar(const CoplanarTest& first, int g, std::vector<int>& scratch) const
{
    // In one plane within the tolerance, or sharing three points (cheapest test first).
    const auto inOnePlane = [&]() {
        for (uint32_t v : m_faces[static_cast<size_t>(g)].face.vertices) {
            if (!OnPlane(first.plane, first.length, Position(static_cast<int>(v)), m_tolerance))
                return false;
        }
        const PlaneD pg = FacePlane(g);
        const double length = NormalLengthOf(pg);
        for (uint32_t v : m_faces[static_cast<size_t>(first.face)].face.vertices) {
            if (!OnPlane(pg, length, Position(static_cast<int>(v)), m_tolerance))
                return false;
        }
        return true;
    };
    if (inOnePlane())
        return true;
    // The points the two faces have in common, each counted once.
    const std::vector<int>& fp = first.points;
    const std::vector<int>& gp = KeptSortedFacePoints(g, scratch);
    int shared = 0;
    // Both lists ascend, so one walk counts the matches: for {2, 5, 9, 11} and {5, 9, 11} it skips
    // 2 and then counts 5, 9 and 11. It stops at three, since more would not change the answer.
    for (size_t i = 0, j = 0; i < fp.size() && j < gp.size() && shared < 3;) {
        if (fp[i] < gp[j]) {
            ++i;
        } else if (gp[j] < fp[i]) {
            ++j;
        } else {
            ++shared;
            ++i;
            ++j;
        }
    }
    return shared >= 3;
}

// Tells whether the outline of a crossed face has a piece between exactly these two vertices, in
// either direction. Pieces are what BuildFaceBoundaryChain made, so once an edge u to w is split
// at m, u-m and m-w are found but u-w is not. A face without a record gives false.
bool MeshBoolean::FaceRecordHasBoundaryEdge(int face, int u, int w) const
{
    const auto record = m_faceRecords.find(face);
    if (record == m_faceRecords.end())
        return false;
    for (int edge : record->second.boundaryEdges) {
        const BooleanEdge& e = m_edges[static_cast<size_t>(edge)];
        if ((e.vertices[0] == u && e.vertices[1] == w) || (e.vertices[0] == w && e.vertices[1] == u))
            return true;
    }
    return false;
}

// Finds the segments along which other faces cut each crossed face, in three stages: sorted points
// for all records, then the segments in parallel, then the edges one after another. Last, it thins
// the points, so that record.points ends up with just those vertices that neither a segment nor
// the outline reaches.
void MeshBoolean::BuildInsideEdges()
{
    std::vector<std::pair<const int, BooleanFaceRecord>*> records;
    records.reserve(m_faceRecords.size());
    // Walking the map gives ascending faces, and pointers to its entries stay good because no
    // record is added or taken out while this method runs.
    for (auto& entry : m_faceRecords) {
        if (!m_faces[static_cast<size_t>(entry.first)].removed)
            records.push_back(&entry);
    }
    // Every record's sorted points, made once side by side; the other faces' are their corners.
    m_sortedPoints.clear();
    m_sortedPoints.reserve(m_faceRecords.size());
    std::vector<std::pair<int, std::vector<int>*>> kept;
    kept.reserve(m_faceRecords.size());
    for (const auto& entry : m_faceRecords)
        kept.emplace_back(entry.first, &m_sortedPoints[entry.first]);
    const size_t keptParts = PartCount(kept.size() * kPairWeight);
    RunParts(keptParts, [this, &kept, keptParts](size_t p) {
        for (size_t i = kept.size() * p / keptParts; i < kept.size() * (p + 1) / keptParts; ++i)
            SortedFacePoints(kept[i].first, *kept[i].second);
    });
    m_keepSortedPoints = true;
    // The segments of each face are found side by side from what no segment changes; they
    // are then made in face order, so the edges get the numbers of one walk.
    struct Found
    {
        std::vector<int> partners;
        std::vector<std::pair<int, int>> segments;
    };
    // One slot for each record: a part writes only the slots of its own range, and the loop after
    // it reads them in record order.
    std::vector<Found> found(records.size());
    const size_t parts = PartCount(records.size() * kPairWeight);
    RunParts(parts, [this, &records, &found, parts](size_t p) {
        std::vector<int> crossing;
        std::vector<bool> coplanar;
        std::vector<const BooleanFaceRecord*> crossingRecords;
        for (size_t r = records.size() * p / parts; r < records.size() * (p + 1) / parts; ++r)
            FindInsideSegments(records[r]->first, records[r]->second, crossing, coplanar, crossingRecords,
                               found[r].partners, found[r].segments);
    });
    // From here on the points change, so sorted copies kept any longer would be out of date. Later
    // coplanarity tests build their lists afresh.
    m_keepSortedPoints = false;
    m_sortedPoints.clear();
    for (size_t r = 0; r < records.size(); ++r) {
        if (!found[r].partners.empty())
            m_coplanarPartners[records[r]->first] = std::move(found[r].partners);
        BooleanFaceRecord& record = records[r]->second;
        for (const std::pair<int, int>& segment : found[r].segments)
            record.insideEdges.push_back(AddEdge(segment.first, segment.second));
        std::sort(record.insideEdges.begin(), record.insideEdges.end());
        record.insideEdges.erase(std::unique(record.insideEdges.begin(), record.insideEdges.end()),
                                 record.insideEdges.end());
    }
    // The points that a segment or the outline joins are taken out of each record.
    std::vector<BooleanFaceRecord*> all;
    all.reserve(m_faceRecords.size());
    for (auto& entry : m_faceRecords)
        all.push_back(&entry.second);
    const size_t allParts = PartCount(all.size() * kPairWeight);
    // This has to wait until all segments are known, because FindInsideSegments looks for a point
    // in the records of the neighbouring faces as well. Each part changes only its own records and
    // reads m_edges, which no longer grows here.
    RunParts(allParts, [this, &all, allParts](size_t p) {
        for (size_t i = all.size() * p / allParts; i < all.size() * (p + 1) / allParts; ++i) {
            BooleanFaceRecord& record = *all[i];
            const auto removePoint = [&](int v) {
                const auto at = std::find(record.points.begin(), record.points.end(), v);
                if (at != record.points.end())
                    record.points.erase(at);
            };
            for (int edge : record.insideEdges) {
                removePoint(m_edges[static_cast<size_t>(edge)].vertices[0]);
                removePoint(m_edges[static_cast<size_t>(edge)].vertices[1]);
            }
            for (int edge : record.boundaryEdges) {
                removePoint(m_edges[static_cast<size_t>(edge)].vertices[0]);
                removePoint(m_edges[static_cast<size_t>(edge)].vertices[1]);
            }
        }
    });
}

// Decides which pairs of a face's points are joined by a cut. Two points can be joined when they
// both belong to the same crossing face; whether they are depends on how that face lies. The work
// grows with the square of the number of points. Edges are not made here, only vertex pairs, so
// this can run on several threads.
void MeshBoolean::FindInsideSegments(int face, const BooleanFaceRecord& record, std::vector<int>& crossing,
                                     std::vector<bool>& coplanar,
                                     std::vector<const BooleanFaceRecord*>& crossingRecords, std::vector<int>& partners,
                                     std::vector<std::pair<int, int>>& segments) const
{
    FaceCrossingFaces(face, crossing, coplanar);
    for (size_t i = 0; i < crossing.size(); ++i) {
        if (coplanar[i])
            partners.push_back(crossing[i]);
    }
    // Each crossing face's record, looked up once.
    crossingRecords.clear();
    for (int g : crossing) {
        const auto gr = m_faceRecords.find(g);
        crossingRecords.push_back(gr != m_faceRecords.end() ? &gr->second : nullptr);
    }
    // belongs[i] lists the crossing faces that have point i, in ascending order because crossing
    // is sorted. The pair loop below relies on that order for its binary search.
    std::vector<std::vector<int>> belongs(record.points.size());
    for (size_t i = 0; i < record.points.size(); ++i) {
        const int m = record.points[i];
        for (size_t k = 0; k < crossing.size(); ++k) {
            const int g = crossing[k];
            const BooleanFace& other = m_faces[static_cast<size_t>(g)];
            if (other.removed)
                continue;
            const BooleanFaceRecord* gr = crossingRecords[k];
            bool in = false;
            if (gr != nullptr) {
                in = std::binary_search(gr->points.begin(), gr->points.end(), m);
            } else {
                in = static_cast<int>(other.face.vertices[0]) == m || static_cast<int>(other.face.vertices[1]) == m ||
                     static_cast<int>(other.face.vertices[2]) == m;
            }
            if (in)
                belongs[i].push_back(g);
        }
    }
    for (size_t i = 0; i < record.points.size(); ++i) {
        for (size_t j = i + 1; j < record.points.size(); ++j) {
            const int n = record.points[i];
            const int o = record.points[j];
            if (n == o)
                continue;
            for (int w : belongs[i]) {
                if (!std::binary_search(belongs[j].begin(), belongs[j].end(), w))
                    continue;
                const size_t index =
                    static_cast<size_t>(std::lower_bound(crossing.begin(), crossing.end(), w) - crossing.begin());
                bool pass;
                // A face in the same plane overlaps in an area, so two common points are joined
                // only along a piece of its outline. A face in another plane meets this one in a
                // line, so the stretch between two common points is the cut itself, unless it
                // already is a piece of this face's own outline.
                if (coplanar[index])
                    pass = FaceRecordHasBoundaryEdge(w, n, o);
                else
                    pass = !FaceRecordHasBoundaryEdge(face, n, o);
                if (pass) {
                    segments.emplace_back(n, o);
                    // One crossing face is enough; going on would give the same pair again for
                    // each further face that has both points.
                    break;
                }
            }
        }
    }
}

// Sorts the segments of a face for the tracing in PrepareFaceAreas. Those with an end on the
// outline go to insideAdjacency, entered both ways, and the others stay in insideEdges. Such a
// remaining segment may still hang on the outline through others; PullInsideEdgesFromVertex
// fetches those later.
void MeshBoolean::ConnectBoundaryInsideEdges(int face)
{
    if (m_faces[static_cast<size_t>(face)].removed)
        return;
    const auto found = m_faceRecords.find(face);
    if (found == m_faceRecords.end())
        return;
    BooleanFaceRecord& record = found->second;
    std::vector<int> kept;
    for (int edge : record.insideEdges) {
        // A segment taken from a coplanar partner's outline can run along this face's own outline,
        // as FindInsideSegments does not rule that out. It cuts nothing and is dropped; kept, it
        // would add a way back along the outline to the tracing.
        if (std::find(record.boundaryEdges.begin(), record.boundaryEdges.end(), edge) != record.boundaryEdges.end())
            continue;
        const int u = m_edges[static_cast<size_t>(edge)].vertices[0];
        const int w = m_edges[static_cast<size_t>(edge)].vertices[1];
        const bool uOn = std::find(record.boundary.begin(), record.boundary.end(), u) != record.boundary.end();
        const bool wOn = std::find(record.boundary.begin(), record.boundary.end(), w) != record.boundary.end();
        if (uOn || wOn) {
            record.insideAdjacency[u].insert(w);
            record.insideAdjacency[w].insert(u);
            continue;
        }
        kept.push_back(edge);
    }
    record.insideEdges.swap(kept);
}

// Follows the segments that hang together with a vertex and moves them from insideEdges to
// areaAdjacency, in both directions. Moving an edge erases it from the list, so the search ends
// even on a closed ring. What it leaves behind does not reach the outline through this vertex.
void MeshBoolean::PullInsideEdgesFromVertex(BooleanFaceRecord& record, int vertex)
{
    std::vector<int> stack = {vertex};
    while (!stack.empty()) {
        const int v = stack.back();
        stack.pop_back();
        for (size_t i = 0; i < record.insideEdges.size();) {
            const BooleanEdge& e = m_edges[static_cast<size_t>(record.insideEdges[i])];
            if (e.vertices[0] == v || e.vertices[1] == v) {
                const int other = e.vertices[0] == v ? e.vertices[1] : e.vertices[0];
                record.areaAdjacency[v].insert(other);
                record.areaAdjacency[other].insert(v);
                // The index stays where it is after an erase, because the next edge has moved into
                // this place.
                record.insideEdges.erase(record.insideEdges.begin() + static_cast<std::ptrdiff_t>(i));
                stack.push_back(other);
            } else {
                ++i;
            }
        }
    }
}

// Ranks directions at b by the angle from b-a to b-c, without computing an angle. Seen from the
// tip of the plane's normal and turning clockwise, the value falls steadily: 1 at 0 degrees, 0 at
// 90, -1 at 180, -2 at 270 and towards -3 just before a full turn. So the greatest value is the
// nearest turn. It works on projections, as the points may lie slightly off the plane.
double MeshBoolean::CornerMeasure(int a, int b, int c, const PlaneD& plane) const
{
    const PointD pa = plane.ProjectPoint(Position(a));
    const PointD pb = plane.ProjectPoint(Position(b));
    const PointD pc = plane.ProjectPoint(Position(c));
    PointD u = pa - pb;
    PointD w = pc - pb;
    u.Normalize();
    w.Normalize();
    const double d = u.Dot(w);
    return u.Cross(plane.normal).Dot(w) >= 0.0 ? d : -2.0 - d;
}

// Chooses how the tracing goes on from current: the neighbour with the greatest CornerMeasure, so
// the tightest area on one side is followed. The directed edge taken is erased, and a vertex
// without edges left is dropped from the map, which is how PrepareFaceAreas knows it is done.
// False means there is no way on.
bool MeshBoolean::PrepareFaceGetNextAreaEdge(BooleanFaceRecord& record, int previous, int current, const PlaneD& plane,
                                             int& next) const
{
    auto found = record.areaAdjacency.find(current);
    if (found == record.areaAdjacency.end() || found->second.empty())
        return false;
    int chosen = -1;
    double best = 0.0;
    for (int n : found->second) {
        // The way back measures 1, the greatest value there is, so it would win each time. It is
        // kept for the case where no other neighbour is left.
        if (n == previous)
            continue;
        const double measure = CornerMeasure(previous, current, n, plane);
        // Measures can all be negative, so the first candidate is accepted through chosen and not
        // by comparing it with the starting value of best.
        if (chosen < 0 || measure > best) {
            best = measure;
            chosen = n;
        }
    }
    if (chosen < 0) {
        if (found->second.count(previous) == 0)
            return false;
        // At a dead end the walk turns round, so that a segment hanging free inside an area is
        // passed on both sides.
        chosen = previous;
    }
    found->second.erase(chosen);
    if (found->second.empty())
        record.areaAdjacency.erase(found);
    next = chosen;
    return true;
}

// Strings the remaining segments into closed loops, each without repeating its first vertex. Edges
// have no direction here, so the loops come out wound either way, and the merging step turns them
// as needed. The list is used up as it goes. A chain that does not close returns false.
bool MeshBoolean::ConnectInsideEdgesIntoLists(std::vector<int>& insideEdges, std::vector<std::vector<int>>& loops) const
{
    while (!insideEdges.empty()) {
        const BooleanEdge& first = m_edges[static_cast<size_t>(insideEdges.front())];
        insideEdges.erase(insideEdges.begin());
        std::vector<int> loop = {first.vertices[0], first.vertices[1]};
        while (true) {
            const int last = loop.back();
            size_t i = 0;
            for (; i < insideEdges.size(); ++i) {
                const BooleanEdge& e = m_edges[static_cast<size_t>(insideEdges[i])];
                if (e.vertices[0] == last || e.vertices[1] == last)
                    break;
            }
            if (i == insideEdges.size()) {
                Log("ERROR: Can not find next inside vertex [vertex %d]", last);
                return false;
            }
            const BooleanEdge& e = m_edges[static_cast<size_t>(insideEdges[i])];
            const int other = e.vertices[0] == last ? e.vertices[1] : e.vertices[0];
            insideEdges.erase(insideEdges.begin() + static_cast<std::ptrdiff_t>(i));
            if (other == loop.front()) {
                loops.push_back(loop);
                break;
            }
            loop.push_back(other);
        }
    }
    return true;
}

// Adds up the cross products of a fan around the mean of the vertices and compares the sum with
// the direction. Seen from the tip of that direction, the clockwise triangle (0,0), (0,1), (1,0)
// gives true with a sum of 2/3 along it. The callers here only compare two results for the same
// direction, so which winding counts as true does not matter to them.
bool MeshBoolean::IsPolygonOrientedAlong(const std::vector<int>& polygon, const PointD& direction) const
{
    if (polygon.empty())
        return true;
    PointD centre;
    for (int v : polygon)
        centre += Position(v);
    centre *= 1.0 / static_cast<double>(polygon.size());
    PointD sum;
    for (size_t i = 0; i + 1 < polygon.size(); ++i) {
        const PointD p = Position(polygon[i]);
        const PointD q = Position(polygon[i + 1]);
        sum += (p - q).Cross(centre - q);
    }
    PointD d = direction;
    sum.Normalize();
    d.Normalize();
    return sum.Dot(d) > 0.0;
}

// Tells whether the bridge from p to q would meet a piece of the chain. The callers pass p and q
// already projected, and the chain is projected here, so all lines lie in one plane.
bool MeshBoolean::SegmentCrossesChain(const PointD& p, const PointD& q, int pv, int qv, const std::vector<int>& chain,
                                      const PlaneD& plane) const
{
    LineD segment;
    segment.Set(p, q);
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        const int a = chain[i];
        const int b = chain[i + 1];
        // Pieces that start or end at one of the bridge's own vertices touch it there by nature
        // and would rule out every bridge.
        if (a == pv || a == qv || b == pv || b == qv)
            continue;
        LineD other;
        other.Set(plane.ProjectPoint(Position(a)), plane.ProjectPoint(Position(b)));
        PointD x;
        PointD y;
        double s = 0.0;
        double t = 0.0;
        // The nearest points of the two lines must lie between the ends of both. The ends count,
        // so a bridge that only touches a vertex of the chain is refused as well.
        if (segment.GetClosestPoints(other, x, y, s, t) && s >= 0.0 && s <= 1.0 && t >= 0.0 && t <= 1.0)
            return true;
    }
    return false;
}

// Joins a hole to its area by a bridge that is walked there and back, so one closed outline
// describes both. The loop has to be wound against the area. The first pair of vertices that can
// see each other is used, not the shortest bridge; when there is none, the area is unchanged and
// the result is false.
bool MeshBoolean::BridgeLoopIntoArea(std::vector<int>& area, const std::vector<int>& loop, const PlaneD& plane) const
{
    const size_t n = area.size();
    for (size_t i = 0; i < n; ++i) {
        const int p = area[i];
        const int a = area[(i + n - 1) % n];
        const int s = area[(i + 1) % n];
        const double limit = CornerMeasure(a, p, s, plane);
        const PointD pp = plane.ProjectPoint(Position(p));
        for (size_t j = 0; j < loop.size(); ++j) {
            const int b = loop[j];
            // The measure of the corner's own next vertex is the limit: a target that measures
            // less lies past that side, outside the corner, and the bridge would leave the area
            // there.
            if (CornerMeasure(a, p, b, plane) < limit)
                continue;
            const PointD pb = plane.ProjectPoint(Position(b));
            if (SegmentCrossesChain(pp, pb, p, b, area, plane) || SegmentCrossesChain(pp, pb, p, b, loop, plane))
                continue;
            // Area 1, 2, 3 and loop 7, 8, 9, bridged from 1 to 8, give 1, 8, 9, 7, 8, 1, 2, 3.
            // Both ends of the bridge are in the result twice, which later steps must allow for.
            std::vector<int> inserted;
            for (size_t k = j; k < loop.size(); ++k)
                inserted.push_back(loop[k]);
            for (size_t k = 0; k < j; ++k)
                inserted.push_back(loop[k]);
            inserted.push_back(b);
            inserted.push_back(p);
            area.insert(area.begin() + static_cast<std::ptrdiff_t>(i + 1), inserted.begin(), inserted.end());
            return true;
        }
    }
    return false;
}

// The same bridge for a single point: area 1, 2, 3 and vertex 9 joined at 1 give 1, 9, 1, 2, 3.
// The point then is a corner of the outline, so the triangles can use it.
bool MeshBoolean::ConnectVertexToArea(std::vector<int>& area, int v, const PlaneD& plane) const
{
    const size_t n = area.size();
    const PointD pv = plane.ProjectPoint(Position(v));
    for (size_t i = 0; i < n; ++i) {
        const int p = area[i];
        const int a = area[(i + n - 1) % n];
        const int s = area[(i + 1) % n];
        if (CornerMeasure(a, p, v, plane) < CornerMeasure(a, p, s, plane))
            continue;
        if (SegmentCrossesChain(plane.ProjectPoint(Position(p)), pv, p, v, area, plane))
            continue;
        const int inserted[2] = {v, p};
        area.insert(area.begin() + static_cast<std::ptrdiff_t>(i + 1), inserted, inserted + 2);
        return true;
    }
    return false;
}

// Cuts loops that lie free inside the face out of the areas around them. Each loop is used twice:
// wound against its area as a hole bridged into it, and wound like the area as a new area of its
// own. On failure, areas merged before stay changed.
bool MeshBoolean::MergeFaceAreasAndInsideAreas(BooleanFaceRecord& record, std::vector<std::vector<int>>& loops,
                                               const PlaneD& plane)
{
    if (record.areas.empty())
        return false;
    const bool reference = IsPolygonOrientedAlong(record.areas.front(), plane.normal);
    // With one area and one loop there is nothing to search, so no point test is needed. The loop
    // is turned against the area for the bridge and then back for its own area.
    if (record.areas.size() == 1 && loops.size() == 1) {
        std::vector<int> loop = loops.front();
        if (IsPolygonOrientedAlong(loop, plane.normal) == reference)
            std::reverse(loop.begin(), loop.end());
        if (!BridgeLoopIntoArea(record.areas.front(), loop, plane)) {
            Log("Error can not merge areas");
            return false;
        }
        std::reverse(loop.begin(), loop.end());
        record.areas.push_back(loop);
        return true;
    }
    for (auto& loop : loops) {
        if (IsPolygonOrientedAlong(loop, plane.normal) != reference)
            std::reverse(loop.begin(), loop.end());
    }
    size_t passed = 0;
    size_t i = 0;
    while (!loops.empty()) {
        if (i >= loops.size())
            i = 0;
        bool nested = false;
        // An outer loop has to go before those inside it, since an inner one must become a hole of
        // that loop and not of the face. One vertex is tested for the whole loop.
        for (size_t j = 0; j < loops.size(); ++j) {
            if (j != i && IsPointInPolygon(Position(loops[i].front()), loops[j], plane)) {
                nested = true;
                break;
            }
        }
        if (nested) {
            ++passed;
            // The count is not reset when a loop is merged. It stops a search in which each loop
            // seems to lie in another, as no loop would then ever be taken.
            if (passed > 2 * loops.size()) {
                Log("Error MergeFaceAreasAndInsideAreas degenerate (?)");
                return false;
            }
            ++i;
            continue;
        }
        std::vector<int> loop = loops[i];
        size_t target = 0;
        for (; target < record.areas.size(); ++target) {
            if (IsPointInPolygon(Position(loop.front()), record.areas[target], plane))
                break;
        }
        if (target == record.areas.size()) {
            Log("Error can not find merge area");
            return false;
        }
        std::reverse(loop.begin(), loop.end());
        if (!BridgeLoopIntoArea(record.areas[target], loop, plane)) {
            Log("Error can not merge areas");
            return false;
        }
        std::reverse(loop.begin(), loop.end());
        // Put at the front, because areas are searched from the start: a loop that lies within
        // this one finds it before the larger area around both.
        record.areas.insert(record.areas.begin(), loop);
        loops.erase(loops.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return true;
}

// Handles what BuildInsideEdges left in record.points, vertices inside the face that no segment
// reaches. They are joined one by one, so a later vertex sees the bridges of those before it and
// does not cross them.
bool MeshBoolean::MergeFaceAreasAndInsideVertices(int face, BooleanFaceRecord& record, const PlaneD& plane)
{
    for (int v : record.points) {
        size_t target = 0;
        for (; target < record.areas.size(); ++target) {
            if (IsPointInPolygon(Position(v), record.areas[target], plane))
                break;
        }
        if (target == record.areas.size()) {
            Log("Error. Can not find vertices parent area");
            Log("GeometryJobBoolean::PrepareFaceAreas MergeFaceAreasAndInsideVertices error for face %d", face);
            return false;
        }
        if (!ConnectVertexToArea(record.areas[target], v, plane)) {
            Log("Error during merging vertices");
            Log("GeometryJobBoolean::PrepareFaceAreas MergeFaceAreasAndInsideVertices error for face %d", face);
            return false;
        }
    }
    return true;
}

void MeshBoolean::MergeTouchingHoles(int face, std::vector<std::vector<int>>& areas, const PlaneD& plane) const
{
    const MeshFace& corners = m_faces[static_cast<size_t>(face)].face;
    const PointD c0 = Position(static_cast<int>(corners.vertices[0]));
    PointD normal = (Position(static_cast<int>(corners.vertices[1])) - c0)
                        .Cross(Position(static_cast<int>(corners.vertices[2])) - c0);
    normal.Normalize();
    const double limit = m_tolerance * m_tolerance;
    // Twice each area's size, negative for one wound against the face.
    std::vector<double> sizes;
    for (const std::vector<int>& area : areas)
        sizes.push_back(Winding(area).Dot(normal));
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t h = 0; h < areas.size() && !merged; ++h) {
            const std::vector<int>& hole = areas[h];
            const double holeArea = -sizes[h];
            // Passes over areas wound like the face and slivers up to the limit, whose sign says
            // little. Written as a negation, the test also skips a size that is not a number.
            if (!(holeArea > limit))
                continue;
            // The smallest area around the hole that it touches.
            size_t best = areas.size();
            double bestArea = 0.0;
            size_t bestAt = 0;
            size_t holeAt = 0;
            for (size_t a = 0; a < areas.size(); ++a) {
                const std::vector<int>& area = areas[a];
                const double size = sizes[a];
                // The area must be larger than the hole by more than the limit and smaller than
                // the best one so far, so a hole in nested areas goes to the innermost one that
                // fits.
                if (a == h || !(size > holeArea + limit) || (best < areas.size() && !(size < bestArea)))
                    continue;
                size_t at = area.size();
                size_t from = 0;
                bool encloses = false;
                // Looks for two things at once: the first vertex the hole shares with the area,
                // and any other vertex of it that lies inside. A shared point alone is not enough,
                // as a neighbour outside touches in the same way.
                for (size_t k = 0; k < hole.size(); ++k) {
                    const auto found = std::find(area.begin(), area.end(), hole[k]);
                    if (found == area.end()) {
                        encloses = encloses || IsPointInPolygon(Position(hole[k]), area, plane);
                    } else if (at == area.size()) {
                        at = static_cast<size_t>(found - area.begin());
                        from = k;
                    }
                }
                if (at == area.size() || !encloses)
                    continue;
                best = a;
                bestArea = size;
                bestAt = at;
                holeAt = from;
            }
            if (best == areas.size())
                continue;
            // After the shared point the hole, all round and back to that point.
            std::vector<int> splice;
            for (size_t k = 1; k <= hole.size(); ++k)
                splice.push_back(hole[(holeAt + k) % hole.size()]);
            std::vector<int>& area = areas[best];
            area.insert(area.begin() + static_cast<long>(bestAt) + 1, splice.begin(), splice.end());
            sizes[best] -= holeArea;
            areas.erase(areas.begin() + static_cast<long>(h));
            sizes.erase(sizes.begin() + static_cast<long>(h));
            // The erase shifts the indices, so the search starts over. Each round takes one area
            // away, so it ends. The size was reduced above to what the area still covers, which
            // the next comparison uses.
            merged = true;
        }
    }
}

// Cuts a crossed face into closed areas. The outline and the segments joined to it are traced
// first, then touching holes, free loops and single points are merged in. It expects that
// ConnectBoundaryInsideEdges has split the segments. False leaves the record partly used up.
bool MeshBoolean::PrepareFaceAreas(int face)
{
    const auto found = m_faceRecords.find(face);
    if (found == m_faceRecords.end()) {
        Log(" GeometryJobBoolean::PrepareFaceAreas face not found error");
        return false;
    }
    BooleanFaceRecord& record = found->second;
    if (record.boundary.empty()) {
        Log("GeometryJobBoolean::PrepareFaceArea 0 size %d %d %d", face, static_cast<int>(record.boundary.size()),
            static_cast<int>(record.boundaryEdges.size()));
        return false;
    }
    if (IsDegenerateFace(face)) {
        // No plane to trace in: the outline alone is the area (fanned later).
        record.areas.assign(1, std::vector<int>(record.boundary.begin(), record.boundary.end()));
        record.insideEdges.clear();
        record.insideAdjacency.clear();
        record.points.clear();
        return true;
    }
    for (auto it = record.boundary.begin(); it != record.boundary.end(); ++it) {
        auto next = std::next(it);
        if (next == record.boundary.end())
            next = record.boundary.begin();
        // The outline is entered in one direction and the inside segments in both, so the outer
        // side is not traced but a segment borders an area on either side. Outline 1, 2, 3, 4 with
        // segment 2-4 has six directed edges, which make the areas 1, 2, 4 and 2, 3, 4.
        record.areaAdjacency[*it].insert(*next);
    }
    const auto onBoundary = [&](int v) {
        return std::find(record.boundary.begin(), record.boundary.end(), v) != record.boundary.end();
    };
    for (const auto& entry : record.insideAdjacency) {
        for (int w : entry.second) {
            const int u = entry.first;
            record.areaAdjacency[u].insert(w);
            record.areaAdjacency[w].insert(u);
            // An end inside the face can be the start of a longer chain, whose further segments
            // still wait in insideEdges. Ends on the outline need no such search, as segments that
            // reach the outline are already in insideAdjacency.
            if (!onBoundary(u))
                PullInsideEdgesFromVertex(record, u);
            if (!onBoundary(w))
                PullInsideEdgesFromVertex(record, w);
        }
    }
    const PlaneD plane = FacePlaneReversed(face);
    // Every directed edge is walked once, so the tracing ends.
    size_t budget = 4;
    for (const auto& entry : record.areaAdjacency)
        budget += entry.second.size() + 2;
    while (!record.areaAdjacency.empty()) {
        auto first = record.areaAdjacency.begin();
        // Starting at the lowest vertex and its lowest neighbour keeps the order of the areas the
        // same from run to run. The edge is erased at once, as if the walk had taken it.
        const int u = first->first;
        const int w = *first->second.begin();
        first->second.erase(first->second.begin());
        if (first->second.empty())
            record.areaAdjacency.erase(first);
        std::vector<int> list = {u, w};
        while (true) {
            if (budget-- == 0) {
                Log("GeometryJobBoolean::PrepareFaceAreas PrepareFaceGetNextAreaEdge error");
                return false;
            }
            int next = -1;
            if (!PrepareFaceGetNextAreaEdge(record, list[list.size() - 2], list.back(), plane, next)) {
                Log("GeometryJobBoolean::PrepareFaceAreas PrepareFaceGetNextAreaEdge error");
                return false;
            }
            if (next == list.front()) {
                record.areas.push_back(list);
                break;
            }
            // The walk has come back to a vertex other than its start, so the part from there on
            // is a closed area. With 1, 5, 6, 7 and next 5, the area 5, 6, 7 is split off, and the
            // walk goes on from 5 as if it had just come from 1.
            const auto again = std::find(list.begin() + 1, list.end(), next);
            if (again != list.end()) {
                record.areas.emplace_back(again, list.end());
                list.erase(again + 1, list.end());
                if (list.size() < 2) {
                    Log("GeometryJobBoolean::PrepareFaceAreas PrepareFaceGetNextAreaEdge something goes wrong during "
                        "copying of area");
                    return false;
                }
                continue;
            }
            list.push_back(next);
        }
    }
    // Has to come before the free loops: their merging takes the winding of the first area as that
    // of all and has a short way for a single area, and a touching hole still in the list would
    // upset both.
    MergeTouchingHoles(face, record.areas, plane);
    if (!record.insideEdges.empty()) {
        std::vector<std::vector<int>> loops;
        if (!ConnectInsideEdgesIntoLists(record.insideEdges, loops)) {
            Log("GeometryJobBoolean::PrepareFaceAreas ConnectInsideEdgesIntoLists error 1");
            return false;
        }
        if (!MergeFaceAreasAndInsideAreas(record, loops, plane)) {
            Log("GeometryJobBoolean::PrepareFaceAreas ConnectInsideEdgesIntoLists error 2");
            return false;
        }
    }
    // Single points come last, when the free loops have become areas, so that a point inside such
    // a loop is joined to that loop's area.
    return MergeFaceAreasAndInsideVertices(face, record, plane);
}

// Compares vertex indices, not positions: true when one area in the record of f has all three
// corners of g among its vertices. It works only after the areas were made, and a face f without a
// record gives false.
bool MeshBoolean::AreaContainsFace(int f, int g) const
{
    const auto record = m_faceRecords.find(f);
    if (record == m_faceRecords.end())
        return false;
    const MeshFace& face = m_faces[static_cast<size_t>(g)].face;
    for (const auto& area : record->second.areas) {
        bool all = true;
        for (uint32_t v : face.vertices) {
            if (std::find(area.begin(), area.end(), static_cast<int>(v)) == area.end()) {
                all = false;
                break;
            }
        }
        if (all)
            return true;
    }
    return false;
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
