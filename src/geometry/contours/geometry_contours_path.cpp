// ToothContour: the region around a contour, the per-object search data and
// the cheapest path between two contour points over the mesh vertices.
#include "geometry/contours/toothcontour.h"

#include "geometry/contours/geometryobjecthelperdata.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "math/plane.h"
#include "utils/log.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <queue>

namespace Vreo {
namespace Contours {

namespace {

constexpr float kReachable = 99999.0f; // a cost at or above this is never settled
constexpr double kSideTolerance = 2.220446049250313e-16; // 2^-52
// How far behind the plane through the segment vertices may still lie and be used by the path.
constexpr float kSegmentPlaneShift = 1.5f;
// Beyond this distance from every corner of its face a point is linked by
// the corners on the way to its neighbours, not by the nearest one (a coarse
// mesh's faces are a millimetre or two across, the nearest corner may lie
// behind the point or over the crown).
constexpr double kCornerReach = 0.5;

Math::PointD PositionOf(const Geometry::GeometryObject& object, int32_t vertex)
{
    return Math::PointD(object.vertices[static_cast<size_t>(vertex)].position);
}

// Heap entry of the search: the cheaper first, of equal costs the lower index.
struct OpenEntry
{
    // The cost at the time of the push. The vertex's record may have become cheaper since, and
    // Search compares the two to spot outdated entries.
    float distance;
    int32_t vertex;
};
struct SettlesLater
{
    bool operator()(const OpenEntry& a, const OpenEntry& b) const
    {
        // std::priority_queue hands out the greatest element first, so the order is turned round:
        // true means that a comes out after b.
        return a.distance > b.distance || (a.distance == b.distance && a.vertex > b.vertex);
    }
};

// Checks what Search relies on: a mesh, one neighbour list for each vertex, and the concavity
// values it reads as weights. ShowConcavity comes last, so it is called only when the rest holds.
bool HasSearchMesh(const GeometryObjectHelperData& data)
{
    Geometry::GeometryObject* object = data.object;
    return object != nullptr && object->faceCount > 0 && object->vertexCount > 0 && object->vertices &&
           object->faces && data.connections.size() == object->vertexCount && object->ShowConcavity();
}

// The search proper on prepared records: settles vertices by cost (lowest
// index first on ties) until the target is settled; the path after start
// up to the target is appended.
bool Search(ToothContour::PointList& path, GeometryObjectHelperData& data, int32_t start, int32_t target,
            int32_t objectType)
{
    const Geometry::GeometryObject& object = *data.object;
    const auto n = static_cast<int32_t>(object.vertexCount);
    // Equal ends count as a failure and add nothing to the path; LinkPoints deals with that case
    // before it searches.
    if (start < 0 || start >= n || target < 0 || target >= n ||
        data.vertexData.size() != static_cast<size_t>(n) || start == target)
        return false;
    const double* weights = object.GetConcavity();
    std::vector<ShortestPathVertexData>& records = data.vertexData;
    std::priority_queue<OpenEntry, std::vector<OpenEntry>, SettlesLater> open;

    // Offers each allowed neighbour of x the way through x. Vertices that are not allowed are
    // skipped here and nowhere else, so the start may lie outside the region while the target must
    // be inside.
    const auto relax = [&](int32_t x) {
        const Math::PointD at = PositionOf(object, x);
        const Geometry::VertexConnections& list = data.connections[static_cast<size_t>(x)];
        const double base = records[static_cast<size_t>(x)].distance;
        for (uint32_t k = 0; k < list.count; ++k) {
            const int32_t w = list.entries[k];
            ShortestPathVertexData& r = records[static_cast<size_t>(w)];
            if (r.allowed == 0)
                continue;
            // A step costs its length times the weight of the vertex it leads to: from a cost of
            // 3, an edge of length 2 to a vertex of weight 0.5 gives 4.
            const double candidate = base + (at - PositionOf(object, w)).Length() * weights[w];
            if (static_cast<double>(r.distance) > candidate) {
                r.previous = x;
                r.distance = static_cast<float>(candidate);
                // An older, dearer entry of the same vertex stays in the heap, as the queue cannot
                // change it; it is dropped when it comes up.
                open.push({r.distance, w});
            }
        }
    };

    records[static_cast<size_t>(start)].visited = 1;
    records[static_cast<size_t>(start)].distance = 0.0f;
    relax(start);
    bool reached = false;
    while (!open.empty()) {
        const OpenEntry top = open.top();
        open.pop();
        ShortestPathVertexData& r = records[static_cast<size_t>(top.vertex)];
        // Skips settled vertices and entries that a cheaper way has outdated.
        if (r.visited != 0 || r.distance != top.distance)
            continue;
        // The cheapest entry is already out of reach, so all others are as well. Written as a
        // negation so that a cost that is not a number stops the search too.
        if (!(r.distance < kReachable))
            break;
        if (top.vertex == target) {
            reached = true;
            r.visited = 1;
            break;
        }
        relax(top.vertex);
        r.visited = 1;
    }
    if (!reached)
        return false;

    std::vector<int32_t> chain;
    // Follows the predecessors back from the target. The start itself is left out, the target is
    // included.
    for (int32_t v = target; v != start; v = records[static_cast<size_t>(v)].previous) {
        // A predecessor below zero or a chain longer than the vertex count means that the records
        // do not lead to the start; this ends the walk before anything is added to the path.
        if (v < 0 || chain.size() > static_cast<size_t>(n))
            return false;
        chain.push_back(v);
    }
    // The chain was gathered from the target backwards, so it is added in reverse.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Math::GeometryObjectPoint p;
        p.point = object.vertices[static_cast<size_t>(*it)].position;
        p.objectType = objectType;
        // The point sits on a vertex and its face is not looked up; the index does not tell where
        // it lies.
        p.faceIndex = 0;
        path.push_back(p);
    }
    return true;
}

// The corner of the point's face that scores least (corner 0 first, a later
// one only when strictly less); -1 when the face is not one of the object's.
template <typename Score>
int32_t BestCorner(const Geometry::GeometryObject& object, const Math::GeometryObjectPoint& point, Score score)
{
    if (point.faceIndex < 0 || static_cast<uint32_t>(point.faceIndex) >= object.faceCount)
        return -1;
    const Geometry::MeshFace& face = object.faces[static_cast<size_t>(point.faceIndex)];
    // Corner indices beyond the vertices would read outside the array, so such a face counts as
    // not found.
    if (!face.CornersBelow(object.vertexCount))
        return -1;
    int32_t best = static_cast<int32_t>(face.vertices[0]);
    double least = score(PositionOf(object, best));
    for (int k = 1; k < 3; ++k) {
        const auto v = static_cast<int32_t>(face.vertices[k]);
        const double s = score(PositionOf(object, v));
        if (s < least) {
            least = s;
            best = v;
        }
    }
    return best;
}

// Whether the point lies farther than kCornerReach from every corner of its face.
bool OffItsCorners(const Geometry::GeometryObject& object, const Math::GeometryObjectPoint& point)
{
    const Math::PointD p(point.point);
    const int32_t nearest = BestCorner(object, point, [&p](const Math::PointD& c) { return (c - p).Length(); });
    // A point without a valid face gives false here, and EndCorner then returns -1 for it.
    return nearest >= 0 && (PositionOf(object, nearest) - p).Length() > kCornerReach;
}

// Where the search from or to the point starts: the corner of its face
// nearest to it; on a coarse mesh, where that corner lies far off the point
// (and may lie behind it), the corner on the way between the two points.
int32_t EndCorner(const Geometry::GeometryObject& object, const Math::GeometryObjectPoint& point,
                  const Math::PointD& from, const Math::PointD& to)
{
    // The score is the length of the detour from one point to the other by way of the corner. With
    // the points at 0 and 4 on a line, a corner at 1 scores 4 and one at -1 scores 6, so the
    // corner lying ahead wins even if the other is as near.
    if (OffItsCorners(object, point))
        return BestCorner(object, point,
                          [&from, &to](const Math::PointD& c) { return (c - from).Length() + (to - c).Length(); });
    const Math::PointD p(point.point);
    return BestCorner(object, point, [&p](const Math::PointD& c) { return (c - p).Length(); });
}

} // namespace

// ---- GeometryObjectHelperData ----

GeometryObjectHelperData::GeometryObjectHelperData(Geometry::GeometryObject* object_) : object(object_)
{
    // Leaves the connections empty, which HasSearchMesh later turns down for an object that has
    // vertices to search.
    if (object == nullptr || !object->vertices)
        return;
    connections.resize(object->vertexCount);
    // The lists refer to this object's own pool, which must be set before they are filled and has
    // to live as long as they do.
    for (Geometry::VertexConnections& list : connections)
        list.pool = &pool;
    object->BuildVertexNeighbourLists(connections.data());
}

// Resets all records and allows only the corners of the region's faces. Has to run before the two
// Exclude methods, which only take vertices away, and again before a further search in a region,
// since a search leaves its costs and visited marks in the records.
bool GeometryObjectHelperData::ClearShortestPathVertexDat(const std::vector<int32_t>& region)
{
    if (object == nullptr)
        return false;
    try {
        vertexData.assign(object->vertexCount, ShortestPathVertexData());
    } catch (const std::bad_alloc&) {
        // A failed allocation is turned into a size mismatch, so the check below reports it as
        // well.
        vertexData.clear();
    }
    if (vertexData.size() != object->vertexCount) {
        Log("GeometryObjectHelperData::ClearShortestPathVertexDat memory error");
        return false;
    }
    for (const int32_t f : region) {
        if (f < 0 || static_cast<uint32_t>(f) >= object->faceCount)
            continue;
        const Geometry::MeshFace& face = object->faces[static_cast<size_t>(f)];
        for (const uint32_t v : face.vertices) {
            if (v < vertexData.size())
                vertexData[v].allowed = 1;
        }
    }
    return true;
}

// Bars the vertices behind the plane through p, q and a1, after moving it back against its normal.
// The side that is kept follows from the order of the points: swapping p and q turns the normal
// round and bars the other side.
void GeometryObjectHelperData::ExcludeBeyondSegmentPlane(const Math::Point& /*a0*/, const Math::Point& a1,
                                                         const Math::Point& p, const Math::Point& q)
{
    if (object == nullptr || vertexData.size() != object->vertexCount)
        return;
    Math::Plane through;
    through.SetFromPoints(p, q, a1);
    const Math::Point n = through.normal;
    Math::Plane shifted;
    shifted.Set(p - n * kSegmentPlaneShift, n);
    for (size_t v = 0; v < vertexData.size(); ++v) {
        if (vertexData[v].allowed != 0 && !shifted.IsOnPositiveSide(object->vertices[v].position, kSideTolerance))
            vertexData[v].allowed = 0;
    }
}

// Bars the vertices inside an ellipse around the middle of the crown, so that a path has to go
// round it. The ellipse is measured by the distances x and y from two planes, along and across;
// nothing limits it along the line where they meet.
void GeometryObjectHelperData::ExcludeCrownCore(const Math::Point& a0, const Math::Point& a1, const Math::Point& r0,
                                                const Math::Point& r1, const Math::Point& r2, const Math::Point& r3)
{
    if (object == nullptr || vertexData.size() != object->vertexCount)
        return;
    const Math::Point d = a0 - a1;
    Math::Plane across;
    across.SetFromPoints(r2, a1, r3);
    const Math::Point normal = across.normal;
    const Math::Point m = (r0 + r1) * 0.5f;
    Math::Plane along;
    along.SetFromPoints(m, m + normal, m + d);
    // One unit is taken off each half axis, so the ellipse stays inside the reference points. With
    // r2 and r3 at 5 and 4 from the plane, a is 3.
    const double a = std::min(along.GetDistance(r2), along.GetDistance(r3)) - 1.0;
    // Must come before the squaring, which would turn a negative half axis into a positive one.
    if (a < 0.0)
        return;
    const double b = (r0 - r1).Length() / 2.0 - 1.0;
    const double a2 = a * a;
    const double b2 = b * b;
    for (size_t v = 0; v < vertexData.size(); ++v) {
        if (vertexData[v].allowed == 0)
            continue;
        const Math::Point& position = object->vertices[v].position;
        const double x = along.GetDistance(position);
        const double y = across.GetDistance(position);
        // Both conditions say x²/a² + y²/b² < 1, solved once for x and once for y. With a = 3 and
        // b = 4 a vertex at x = 1, y = 2 is barred, as 9 - 4 * 9 / 16 = 6.75 is above 1; one at x
        // = 3, y = 1 stays, as 8.44 is below 9.
        if (a2 - y * y * a2 / b2 > x * x && y * y < b2 - x * x * b2 / a2)
            vertexData[v].allowed = 0;
    }
}

// ---- ToothContour ----

Geometry::GeometryObject* ToothContour::FirstPointObject(const PointList& list) const
{
    // The whole list is taken to lie on the object of its first point.
    if (owner == nullptr || list.empty())
        return nullptr;
    return owner->GetGeometryObjectOfType(list.front().objectType);
}

Math::PointD ToothContour::GetCentroid(const PointList& list)
{
    Math::PointD sum;
    if (list.empty())
        return sum;
    // The plain mean of the points: a stretch where they lie close together pulls the centre
    // towards it.
    for (const Math::GeometryObjectPoint& p : list)
        sum += Math::PointD(p.point);
    return sum * (1.0 / static_cast<float>(list.size()));
}

void ToothContour::CollectRegionFaces(std::vector<int32_t>& region, bool debug)
{
    const PointList own = points;
    CollectRegionFacesAround(region, own, debug);
}

// Gathers the faces whose three corners all lie within twice the contour's radius around its
// centroid; a farthest point at distance 4 gives a reach of 8. A list of one point has a reach of
// 0 and yields no faces.
void ToothContour::CollectRegionFacesAround(std::vector<int32_t>& region, const PointList& list, bool debug)
{
    if (list.empty() || owner == nullptr)
        return;
    // Comes after the first check, so with an empty list or no owner the region keeps what it
    // held.
    region.clear();
    const Math::PointD centre = GetCentroid(list);
    double radius = 0.0;
    for (const Math::GeometryObjectPoint& p : list)
        radius = std::max(radius, (Math::PointD(p.point) - centre).Length());
    const double reach = 2.0 * radius;
    const Geometry::GeometryObject* object = FirstPointObject(list);
    if (object == nullptr || !object->vertices || !object->faces)
        return;
    // Worked out once for each vertex, as neighbouring faces share their corners.
    std::vector<uint8_t> inside(object->vertexCount, 0);
    for (uint32_t v = 0; v < object->vertexCount; ++v)
        inside[v] = reach > (Math::PointD(object->vertices[v].position) - centre).Length() ? 1 : 0;
    for (uint32_t f = 0; f < object->faceCount; ++f) {
        const Geometry::MeshFace& face = object->faces[f];
        if (!face.CornersBelow(object->vertexCount))
            continue;
        if (inside[face.vertices[0]] == 0 || inside[face.vertices[1]] == 0 || inside[face.vertices[2]] == 0)
            continue;
        region.push_back(static_cast<int32_t>(f));
        if (debug) {
            // Three entries per face, added to what debugSegments already holds.
            for (const uint32_t v : face.vertices)
                debugSegments.push_back(Math::PointD(object->vertices[v].position));
        }
    }
}

// Searches among the vertices currently allowed, so the records must have been reset since the
// last search. The added points take the object type of the contour's first point.
bool ToothContour::FindPath(PointList& path, GeometryObjectHelperData& data, int32_t start, int32_t target)
{
    if (!HasSearchMesh(data))
        return false;
    const int32_t type = points.empty() ? 0 : points.front().objectType;
    return Search(path, data, start, target, type);
}

// The fallback without a region: it resets the records itself and allows every vertex. Afterwards
// the region and the exclusions are gone from the data, so they have to be set up again before the
// next search that needs them.
bool ToothContour::FindPathOnAllModel(PointList& path, const std::vector<int32_t>& /*region*/,
                                      GeometryObjectHelperData& data, int32_t start, int32_t target)
{
    Log("ToothContour::FindPathOnAllModel starts");
    if (!HasSearchMesh(data))
        return false;
    try {
        data.vertexData.assign(data.object->vertexCount, ShortestPathVertexData());
    } catch (const std::bad_alloc&) {
        data.vertexData.clear();
        return false;
    }
    for (ShortestPathVertexData& r : data.vertexData)
        r.allowed = 1;
    const int32_t type = points.empty() ? 0 : points.front().objectType;
    return Search(path, data, start, target, type);
}

// Adds the path between two neighbouring contour points to the list: first the starting corner
// where the point lies far from its corners, then the vertices up to and including the target
// corner. Neither of the two points themselves is added.
void ToothContour::LinkPoints(const std::vector<int32_t>& region, PointList& path, GeometryObjectHelperData& data,
                              const Math::GeometryObjectPoint& from, const Math::GeometryObjectPoint& to)
{
    const Geometry::GeometryObject* object = FirstPointObject(points);
    const Math::PointD a(from.point);
    const Math::PointD b(to.point);
    // Both calls get the two points in the same order, since the detour score is the same in
    // either direction.
    const int32_t start = object != nullptr ? EndCorner(*object, from, a, b) : -1;
    const int32_t target = object != nullptr ? EndCorner(*object, to, a, b) : -1;
    // Off its corners the point's face is crossed along its edge from the
    // corner the way in reached to the one the way out leaves from.
    if (start >= 0 && OffItsCorners(*object, from)) {
        Math::GeometryObjectPoint corner;
        corner.objectType = points.empty() ? from.objectType : points.front().objectType;
        corner.faceIndex = 0;
        corner.point = object->vertices[static_cast<size_t>(start)].position;
        path.push_back(corner);
    }
    // Two points on the same corner: nothing to link.
    if (start >= 0 && start == target)
        return;
    // A failed search adds nothing to the path, so the second attempt over the whole mesh goes on
    // from a clean end. When both fail this is only logged, and the caller gets no other sign of
    // it.
    if (start < 0 || target < 0 || (!FindPath(path, data, start, target) &&
                                    !FindPathOnAllModel(path, region, data, start, target)))
        Log("ToothContour::LinkPoints no path between two points of %ls", name.c_str());
}

} // namespace Contours
} // namespace Vreo
