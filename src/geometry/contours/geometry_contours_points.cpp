// ToothContour: finding, removing, inserting and walking its points on the
// model surface, with their undo.
#include "geometry/contours/toothcontour.h"

#include "geometry/contours/surfacewalk.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandtoothcontourpoint.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/planed.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Vreo {
namespace Contours {

namespace {

using History::Contours::HistoryCommandToothContourPoint;

// Measured in the view's x and y after both transforms. A point exactly this far from the pointer
// is already out of reach.
constexpr float kPointTolerance = 0.01f;
// Caps the undo records on each side of a point, so RecordNeighbourPoints adds at most 1 + 2 * 10
// = 21 commands.
constexpr uint32_t kMostNeighbours = 10;
constexpr double kSideTolerance = 2.220446049250313e-16; // 2^-52
// Sets where the third point of the cut plane lies, against the face normal. It only tilts the
// plane into the mesh and does not limit how far a walk goes.
constexpr double kBelowDepth = 5.0;

Math::PointD Unit(Math::PointD v)
{
    v.Normalize();
    return v;
}

// The three edges of a face, in the order they are tried.
constexpr int kEdges[3][2] = {{0, 1}, {0, 2}, {1, 2}};

// Indexes the vertices unchecked, so the face must have passed CornersBelow first. Faces reached
// through an EdgeFaceMap have, because the map leaves the others out.
Math::PointD Corner(const Geometry::GeometryObject& object, const Geometry::MeshFace& face, int corner)
{
    return Math::PointD(object.vertices[face.vertices[corner]].position);
}

} // namespace

// The faces of every edge of one mesh, listed at the edge's lower vertex in
// face order, then edge order. Kept for the last mesh walked on this thread
// while the mesh's corner indices (hashed) stay the same.
struct EdgeFaceMap
{
    // The lower vertex is not stored: it follows from the range of entries that the record lies
    // in. The edge number indexes kEdges.
    struct Entry
    {
        uint32_t other;
        uint32_t face;
        int edge;
    };
    // Only compared as part of the cache key, never read through.
    const Geometry::GeometryObject* object = nullptr;
    uint32_t faceCount = 0;
    uint32_t vertexCount = 0;
    uint64_t hash = 0;
    // The entries of vertex v run from first[v] up to, but not including, first[v + 1].
    std::vector<uint32_t> first; // per vertex, and one past the last
    std::vector<Entry> entries;

    // The lowest face other than face that holds the edge a-b, with the
    // edge's place in it; -1 none.
    int64_t Next(uint32_t face, uint32_t a, uint32_t b, int& edge) const
    {
        // Sorting the two ends makes a-b and b-a the same edge, since neighbouring faces may name
        // it in either direction.
        const uint32_t low = std::min(a, b), high = std::max(a, b);
        // Turns away a vertex beyond the mesh, and any vertex while the map is still empty, before
        // first[low + 1] is read.
        if (low + 1 >= first.size())
            return -1;
        // The entries stand in face order, so the first match is the lowest face. Where three or
        // more faces share an edge, the choice is therefore repeatable.
        for (uint32_t i = first[low]; i < first[low + 1]; ++i) {
            const Entry& e = entries[i];
            if (e.other == high && e.face != face) {
                edge = e.edge;
                return e.face;
            }
        }
        return -1;
    }
};

namespace {

// Covers corner indices and counts but no positions: the map holds connectivity only, so it stays
// valid when vertices move. The cost is one pass over all faces, which is why a caller with many
// walks should fetch the map once.
uint64_t TopologyHash(const Geometry::GeometryObject& object)
{
    uint64_t h = 1469598103934665603ull ^ (static_cast<uint64_t>(object.faceCount) << 32 | object.vertexCount);
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const uint32_t* v = object.faces[f].vertices;
        h = (h ^ v[0]) * 1099511628211ull;
        h = (h ^ v[1]) * 1099511628211ull;
        h = (h ^ v[2]) * 1099511628211ull;
    }
    return h;
}

// The map of the object's current faces: the last one made on this thread
// while the topology is the same, else a new one (earlier holders keep theirs).
std::shared_ptr<const EdgeFaceMap> EdgeFacesOf(const Geometry::GeometryObject& object)
{
    // One map per thread, so the cache needs no lock.
    thread_local std::shared_ptr<EdgeFaceMap> last;
    const uint64_t hash = TopologyHash(object);
    // The address alone is not enough: the same object may have had its faces changed in place, or
    // another mesh may now live at that address.
    if (last && last->object == &object && last->faceCount == object.faceCount &&
        last->vertexCount == object.vertexCount && last->hash == hash)
        return last;
    // A fresh map is allocated instead of refilling the old one, because a SurfaceWalk or a
    // running drag step may still hold it.
    last = std::make_shared<EdgeFaceMap>();
    EdgeFaceMap& map = *last;
    map.object = &object;
    map.faceCount = object.faceCount;
    map.vertexCount = object.vertexCount;
    map.hash = hash;
    // First pass of a counting sort: count the edges at each lower vertex. The extra last element
    // stays zero here and ends up as the total.
    map.first.assign(static_cast<size_t>(object.vertexCount) + 1, 0);
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const Geometry::MeshFace& face = object.faces[f];
        // The second pass must skip exactly the same faces, or its writes would no longer match
        // the counted ranges.
        if (!face.CornersBelow(object.vertexCount))
            continue;
        for (const auto& e : kEdges)
            ++map.first[std::min(face.vertices[e[0]], face.vertices[e[1]])];
    }
    // Turns counts into start positions. A single triangle on vertices 0, 1, 2 has counts 2, 1, 0
    // and the extra 0, which become 0, 2, 3, 3 with a sum of 3.
    uint32_t sum = 0;
    for (uint32_t& c : map.first) {
        const uint32_t count = c;
        c = sum;
        sum += count;
    }
    map.entries.assign(sum, EdgeFaceMap::Entry{0, 0, 0});
    // Write cursors, one per vertex, kept apart so that the starts in first stay intact.
    std::vector<uint32_t> fill(map.first.begin(), map.first.end() - 1);
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const Geometry::MeshFace& face = object.faces[f];
        if (!face.CornersBelow(object.vertexCount))
            continue;
        for (int e = 0; e < 3; ++e) {
            const uint32_t a = face.vertices[kEdges[e][0]], b = face.vertices[kEdges[e][1]];
            map.entries[fill[std::min(a, b)]++] = EdgeFaceMap::Entry{std::max(a, b), f, e};
        }
    }
    return last;
}

// The surface walk of MovePointOnSurface on the object, with its edge map.
bool WalkOnSurface(const Geometry::GeometryObject& object, const EdgeFaceMap& edgeFaces,
                   Math::GeometryObjectPoint& point, const Math::PointD& target);

} // namespace

// Brings each contour point into view space and tests it against the pointer there. The result is
// the index of the closest point whose face is turned to the viewer, or -1. distance is written
// only when a point is found, while near also reports points that face away.
int32_t ToothContour::NearestPointAt(float x, float y, float depth, const Math::Matrix& view, float& distance,
                                     bool* near) const
{
    int32_t nearest = -1;
    if (near != nullptr)
        *near = false;
    if (owner == nullptr)
        return -1;
    for (size_t i = 0; i < points.size(); ++i) {
        const Math::GeometryObjectPoint& p = points[i];
        bool visible = false;
        // Looked up per point, because the points of one contour may lie on objects of different
        // types.
        const Math::Matrix m = owner->GetGeometryObjectMatrix(p.objectType, visible);
        const Geometry::GeometryObject* object = owner->GetGeometryObjectOfType(p.objectType);
        if (object == nullptr || !visible)
            continue;
        const Math::PointD s = Math::PointD(p.point.Transform(m)).Transform(view);
        const auto d = static_cast<float>(std::hypot(x - s.x, y - s.y));
        // Written as a negated comparison so that a depth that is not a number is rejected too; a
        // point exactly at depth is out as well.
        if (!(s.z < depth) || d >= kPointTolerance)
            continue;
        // Set before the facing test, so FindPointAt can tell "a point is here but turned away"
        // from "nothing here".
        if (near != nullptr)
            *near = true;
        bool facing = false;
        // A point whose face index no longer fits the mesh counts as not facing, so it cannot be
        // picked.
        if (object->vertexCount > 0 && object->faceCount > 0 && p.faceIndex >= 0 &&
            static_cast<uint32_t>(p.faceIndex) < object->faceCount) {
            const Geometry::MeshFace& face = object->faces[static_cast<size_t>(p.faceIndex)];
            if (face.CornersBelow(object->vertexCount)) {
                Math::PointD c[3];
                for (int k = 0; k < 3; ++k)
                    c[k] = Math::PointD(Corner(*object, face, k).Transform(m)).Transform(view);
                // The normal is rebuilt from the transformed corners, not taken from the stored
                // one. Corners (0,0), (1,0), (0,1) in view give z = 1, so counter-clockwise faces
                // pass; a face seen edge-on gives 0 and fails.
                facing = Unit((c[2] - c[1]).Cross(c[0] - c[1])).z > 0.0;
            }
        }
        // Of the points within reach the one nearest to the pointer: the
        // points of a closed contour lie closer together than the reach.
        if (facing && (nearest < 0 || d < distance)) {
            // Equal distances keep the lower index, because a later point must be strictly closer.
            nearest = static_cast<int32_t>(i);
            distance = d;
        }
    }
    return nearest;
}

// Picks a point and, when record is set, stores the state before a drag. MoveGeometryObjectPoint
// writes no history of its own, so this has to run before the first move for the drag to be
// undoable.
int32_t ToothContour::FindPointAt(float x, float y, float depth, const Math::Matrix& view, uint32_t neighbours,
                                  bool record)
{
    if (owner == nullptr || points.empty())
        return -1;
    bool near = false;
    float distance = 0.0f;
    const int32_t found = NearestPointAt(x, y, depth, view, distance, &near);
    // Nothing within reach leaves the owner and the history untouched. A point that faces away
    // goes on, so the objects are still replaced although the result is -1.
    if (!near)
        return -1;
    // Held by a unique_ptr so that the early return below frees a set that stayed empty; otherwise
    // release passes it to the history manager.
    auto set = std::make_unique<History::HistorySet>();
    owner->ReplaceGeometryObjects(set.get(), true);
    if (found >= 0 && record) {
        RecordNeighbourPoints(found, neighbours, set.get());
        owner->SelectAxisTooth(owner->dragTargets.pickedContourTooth, set.get());
    }
    if (set->IsEmpty())
        return found;
    History::HistoryManager::Instance().AddSet(set.release());
    if (found >= 0) {
        owner->ObjectsRepaint();
        owner->ComponentsChanged();
    } else {
        owner->Repaint();
        owner->ObjectsRepaint();
    }
    return found;
}

// The point is stored before it is recorded, because RecordAppendedPoint reads it back by its
// index.
void ToothContour::AppendPoint(const Math::GeometryObjectPoint& point, bool record, History::HistorySet* set)
{
    points.push_back(point);
    if (record)
        RecordAppendedPoint(static_cast<int32_t>(points.size()) - 1, set);
    if (owner != nullptr) {
        owner->Modified();
        owner->ComponentsChanged();
        owner->Repaint();
    }
}

// With a set, the command joins it and the whole set goes to the history manager here, so the
// caller must not add that set again. Without one, the command becomes a history step by itself.
void ToothContour::RecordAppendedPoint(int32_t index, History::HistorySet* set)
{
    if (index < 0 || static_cast<size_t>(index) >= points.size())
        return;
    const Math::GeometryObjectPoint& point = points[static_cast<size_t>(index)];
    if (set != nullptr) {
        set->Add(new HistoryCommandToothContourPoint(set, HistoryCommandToothContourPoint::kAdded, owner, toothIndex,
                                                     index, point));
        History::HistoryManager::Instance().AddSet(set);
    } else {
        History::HistoryManager::Instance().AddCommand(new HistoryCommandToothContourPoint(
            nullptr, HistoryCommandToothContourPoint::kAdded, owner, toothIndex, index, point));
    }
    if (owner != nullptr)
        owner->Repaint();
}

// Puts the point at its new place and drags the neighbours on both sides along the surface by a
// share that falls off evenly with their distance in the ring.
void ToothContour::MoveGeometryObjectPoint(int32_t index, uint32_t neighbours, const Math::GeometryObjectPoint& point)
{
    const auto n = static_cast<int32_t>(points.size());
    if (index < 0 || index >= n)
        return;
    // Old place minus new place, so it must be taken before the point is overwritten. It points
    // backwards, which is why the offset is subtracted from each neighbour below.
    const Math::PointD d = Math::PointD(points[static_cast<size_t>(index)].point) - Math::PointD(point.point);
    const double length = d.Length();
    const Math::PointD direction = Unit(d);
    points[static_cast<size_t>(index)] = point;
    // Compared in 64 bits so that a very large neighbours value cannot turn negative.
    const int32_t k = static_cast<int32_t>(std::min<int64_t>(neighbours, n - 1));
    const double w = 1.0 / (k + 1);
    const Geometry::GeometryObject* walked = nullptr;
    std::shared_ptr<const EdgeFaceMap> edgeFaces;
    for (int32_t i = 1; i <= k; ++i) {
        // With k = 3, w is 0.25 and the neighbours at steps 1, 2 and 3 follow by 0.75, 0.5 and
        // 0.25 of the move.
        const Math::PointD offset = direction * ((1.0 - i * w) * length);
        // One correction by n is enough for either side, because i is at most n - 1.
        int32_t before = index - i;
        if (before < 0)
            before += n;
        int32_t after = index + i;
        if (after >= n)
            after -= n;
        for (const int32_t j : {before, after}) {
            Math::GeometryObjectPoint& p = points[static_cast<size_t>(j)];
            // One edge map for the whole drag step, not one per point.
            const Geometry::GeometryObject* object =
                owner != nullptr ? owner->GetGeometryObjectOfType(p.objectType) : nullptr;
            // A neighbour without a mesh or with a face index outside it stays where it is; the
            // others still move.
            if (object == nullptr || p.faceIndex < 0 || static_cast<uint32_t>(p.faceIndex) >= object->faceCount)
                continue;
            // Fetching the map hashes every face, so it is repeated only when the object changes
            // from one point to the next.
            if (object != walked) {
                walked = object;
                edgeFaces = EdgeFacesOf(*object);
            }
            // The result may be ignored: a failed walk leaves the point unchanged.
            WalkOnSurface(*object, *edgeFaces, p, Math::PointD(p.point) - offset);
        }
    }
    if (owner != nullptr) {
        owner->Modified();
        owner->Repaint();
        owner->ComponentsChanged();
    }
}

// Empties the contour. With a set, the created flag and every point are recorded first; without
// one, nothing is kept for undo.
void ToothContour::ResetPoints(History::HistorySet* set)
{
    if (set != nullptr) {
        if (owner != nullptr)
            owner->ReplaceGeometryObjects(set, true);
        set->Add(new HistoryCommandToothContourPoint(set, owner, toothIndex, HistoryCommandToothContourPoint::kState,
                                                     created ? 1 : 0));
        // Recorded from the last point to the first, so each index is the point's true place if
        // they are removed one by one: 2, 1, 0 for three points.
        for (size_t i = points.size(); i-- > 0;) {
            set->Add(new HistoryCommandToothContourPoint(set, HistoryCommandToothContourPoint::kRemoved, owner,
                                                         toothIndex, static_cast<int32_t>(i), points[i]));
        }
    }
    created = false;
    points.clear();
}

// Only adds to the given set and leaves handing it to the history manager to the caller. It has to
// run while the points still hold the values to be restored.
void ToothContour::RecordNeighbourPoints(int32_t index, uint32_t count, History::HistorySet* set)
{
    const auto n = static_cast<int32_t>(points.size());
    if (set == nullptr || index < 0 || index >= n)
        return;
    const auto add = [this, set](int32_t i) {
        set->Add(new HistoryCommandToothContourPoint(set, HistoryCommandToothContourPoint::kPoint, owner, toothIndex,
                                                     i, points[static_cast<size_t>(i)]));
    };
    add(index);
    for (int32_t k = 0; k < static_cast<int32_t>(std::min(count, kMostNeighbours)); ++k) {
        int32_t before = index - 1 - k;
        if (before < 0)
            before += n;
        int32_t after = index + 1 + k;
        if (after >= n)
            after -= n;
        // On a small ring one wrap may not suffice, so the indices are clamped. With 5 points,
        // index 0 and k = 9, before is -10 + 5 = -5 and after is 10 - 5 = 5; both become 0.
        add(std::max(before, 0));
        add(after >= n ? 0 : after);
    }
    if (owner != nullptr)
        owner->Repaint();
}

void ToothContour::RemovePoint(int32_t index)
{
    if (index >= 0 && static_cast<size_t>(index) < points.size()) {
        // The command is built before the erase, while index still names the point being removed.
        History::HistoryManager::Instance().AddCommand(new HistoryCommandToothContourPoint(
            nullptr, HistoryCommandToothContourPoint::kRemoved, owner, toothIndex, index,
            points[static_cast<size_t>(index)]));
        if (owner != nullptr)
            owner->Repaint();
        points.erase(points.begin() + index);
    }
    if (owner != nullptr) {
        owner->Modified();
        owner->Repaint();
        owner->ComponentsChanged();
    }
}

// Adds a point in the longer of the two segments that meet at index, by walking a copy of that
// point halfway to the neighbour. When the walk fails the contour keeps its points and the result
// is false.
bool ToothContour::InsertPoint(int32_t index)
{
    const auto n = static_cast<int32_t>(points.size());
    bool inserted = false;
    // A single point has no neighbour to go halfway to.
    if (n >= 2 && index >= 0 && index < n) {
        const int32_t previous = index == 0 ? n - 1 : index - 1;
        const int32_t next = index == n - 1 ? 0 : index + 1;
        // These three refer into points, so they must not be used after the insert below, which
        // can move the storage.
        const Math::Point& a = points[static_cast<size_t>(index)].point;
        const Math::Point& p = points[static_cast<size_t>(previous)].point;
        const Math::Point& q = points[static_cast<size_t>(next)].point;
        // Equal lengths go towards the next point. That is also the case with two points, where
        // both neighbours are the same.
        const bool towardsPrevious = (a - p).Length() > (q - a).Length();
        const Math::Point& other = towardsPrevious ? p : q;
        // Inserting at index puts the new point before it, inserting at next puts it behind. For
        // the last point next is 0, and the front of the list lies between last and first in a
        // closed ring.
        const int32_t at = towardsPrevious ? index : next;
        Math::GeometryObjectPoint copy = points[static_cast<size_t>(index)];
        // The middle of the straight chord, which may lie off the surface; the walk uses it for
        // direction and distance only.
        const Math::PointD target = (Math::PointD(a) + Math::PointD(other)) * 0.5;
        if (MovePointOnSurface(copy, target)) {
            points.insert(points.begin() + at, copy);
            History::HistoryManager::Instance().AddCommand(new HistoryCommandToothContourPoint(
                nullptr, HistoryCommandToothContourPoint::kAdded, owner, toothIndex, at, copy));
            inserted = true;
            if (owner != nullptr)
                owner->Repaint();
        }
    }
    if (owner != nullptr) {
        owner->Modified();
        owner->Repaint();
        owner->ComponentsChanged();
    }
    return inserted;
}

// Fetches the edge map once for all later moves. It is not checked again, so the faces must not
// change while the walk is in use.
SurfaceWalk::SurfaceWalk(const Geometry::GeometryObject& object) : m_object(object), m_edgeFaces(EdgeFacesOf(object))
{
}

SurfaceWalk::~SurfaceWalk() = default;

bool SurfaceWalk::Move(Math::GeometryObjectPoint& point, const Math::PointD& target) const
{
    if (point.faceIndex < 0 || static_cast<uint32_t>(point.faceIndex) >= m_object.faceCount)
        return false;
    return WalkOnSurface(m_object, *m_edgeFaces, point, target);
}

// Without an owner or object there is no surface to follow: the point stays as it is and the
// result is true. A face index outside the mesh gives false.
bool ToothContour::MovePointOnSurface(Math::GeometryObjectPoint& point, const Math::PointD& target) const
{
    const Geometry::GeometryObject* object = owner != nullptr ? owner->GetGeometryObjectOfType(point.objectType)
                                                              : nullptr;
    if (object == nullptr)
        return true;
    if (point.faceIndex < 0 || static_cast<uint32_t>(point.faceIndex) >= object->faceCount)
        return false;
    return WalkOnSurface(*object, *EdgeFacesOf(*object), point, target);
}

namespace {

// Cuts the mesh with a plane through the start, the target and a point below the surface, then
// follows the cut line from face to face. It stops once the path is as long as the straight
// distance to the target, so on a curved surface the end need not be the target itself.
bool WalkOnSurface(const Geometry::GeometryObject& objectRef, const EdgeFaceMap& edgeFaces,
                   Math::GeometryObjectPoint& point, const Math::PointD& target)
{
    const Geometry::GeometryObject* object = &objectRef;
    if (point.faceIndex < 0 || static_cast<uint32_t>(point.faceIndex) >= object->faceCount)
        return false;
    const Math::PointD s(point.point);
    uint32_t face = static_cast<uint32_t>(point.faceIndex);
    const Math::PointD below = s - Math::PointD(object->faces[face].normal) * kBelowDepth;
    const auto length = static_cast<float>((s - target).Length());
    // B holds the point, the target and the point below; C's positive side lies ahead.
    Math::PlaneD cut;
    cut.SetFromPoints(s, target, below);
    Math::PlaneD ahead;
    // Contains the start and the normal of the cut plane, so it stands across the walking
    // direction and separates what lies ahead from what lies behind.
    ahead.SetFromPoints(s, below, s + cut.normal);
    // With start and target in one place there is no direction to walk, and the point is left
    // alone.
    if (length == 0.0f)
        return false;
    const auto crosses = [&cut](const Math::PointD& a, const Math::PointD& b) {
        return cut.IsOnPositiveSide(a, kSideTolerance) != cut.IsOnPositiveSide(b, kSideTolerance);
    };

    // The exit edge of the first face: crossed by B ahead of the point; the last one found.
    const Geometry::MeshFace* current = &object->faces[face];
    // The start face comes from the caller's point, so its corners are checked here; the later
    // faces come from the map, which has only checked ones.
    if (!current->CornersBelow(object->vertexCount))
        return false;
    int exitEdge = -1;
    Math::PointD exit;
    for (int e = 0; e < 3; ++e) {
        const Math::PointD a = Corner(*object, *current, kEdges[e][0]);
        const Math::PointD b = Corner(*object, *current, kEdges[e][1]);
        if (!crosses(a, b))
            continue;
        const Math::PointD crossing = cut.IntersectLine(a, b);
        if (ahead.IsOnPositiveSide(crossing, kSideTolerance)) {
            exitEdge = e;
            exit = crossing;
        }
    }
    if (exitEdge < 0)
        return false;
    double travelled = (exit - s).Length();
    Math::PointD end;
    // The goal lies inside the start face. With the exit 5 away and a length of 3, the end is set
    // back 2 from the exit towards the start.
    if (travelled > length) {
        end = exit - Unit(exit - s) * (travelled - length);
    } else {
        // Across the neighbouring faces along the section. A section through
        // a vertex lying in the plane can circle it for ever: a walk that
        // crosses more faces than the mesh has gives up.
        uint64_t steps = 0;
        for (;;) {
            if (++steps > object->faceCount)
                return false;
            const uint32_t va = current->vertices[kEdges[exitEdge][0]];
            const uint32_t vb = current->vertices[kEdges[exitEdge][1]];
            int entered = -1;
            // Passing the current face excludes it from the search. At an open border no other
            // face holds the edge and the walk fails.
            const int64_t found = edgeFaces.Next(face, va, vb, entered);
            if (found < 0)
                return false;
            const auto next = static_cast<uint32_t>(found);
            const Geometry::MeshFace& g = object->faces[next];
            int leave = -1;
            // The edge just entered has its ends on different sides of the plane, so the third
            // corner agrees with one of them and exactly one other edge is crossed. Skipping the
            // entered edge keeps the walk from turning back.
            for (int e = 0; e < 3; ++e) {
                if (e != entered &&
                    crosses(Corner(*object, g, kEdges[e][0]), Corner(*object, g, kEdges[e][1])))
                    leave = e;
            }
            if (leave < 0)
                return false;
            const Math::PointD crossing =
                cut.IntersectLine(Corner(*object, g, kEdges[leave][0]), Corner(*object, g, kEdges[leave][1]));
            travelled += (crossing - exit).Length();
            // Updated before the length test, so that on leaving the loop face is the one that
            // holds the end point.
            face = next;
            current = &g;
            if (travelled > length) {
                // Steps back from the far edge by the excess: 4 travelled on entry plus 3 across
                // this face is 7, so for a length of 6 the end lies 1 before the crossing.
                end = crossing - Unit(crossing - exit) * (travelled - length);
                break;
            }
            exit = crossing;
            exitEdge = leave;
        }
    }
    // The point is written only here, after success, with face and position together. Callers rely
    // on a failed walk changing neither.
    point.faceIndex = static_cast<int32_t>(face);
    point.point = Math::Point(end);
    return true;
}

} // namespace

} // namespace Contours
} // namespace Vreo
