// The sides of a crown that face its neighbours: the border chains along the
// contacts, the plane between two neighbours, and the side filling that grows
// new surface out of a side chain towards that plane.
#include "geometry/contours/contourmesh.h"
#include "geometry/contours/toothcontour.h"

#include "geometry/contours/objectworkingmesh.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "math/geometryobjecttypes.h"
#include "math/lined.h"
#include "utils/log.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Contours {

namespace {

// Cuts the border stretch nearest a contact out of each crown, lays a plane midway between two
// facing stretches, and closes strongly bent sides by adding triangles row by row. The left chain
// of one contour and the right chain of its left neighbour must both exist before
// CreateSidePlanes, and the planes must exist before FillToothSide. Filling works on a copy of the
// chain, the front: every pass computes frames for it, fills its sharp corners, then lays a row of
// new points and makes their outline the next front. New vertices and faces go to the end of the
// caller's arrays, and the new face indices also go to a list.
constexpr double kTolerance = kContourSideTolerance;
constexpr double kShortContact = 0.2;
constexpr size_t kLeftChainMinimum = 10;
constexpr double kPlaneLineDistance = 1.5;
constexpr double kBentSide = 0.8;
constexpr int kSideIterations = 10;
constexpr float kCornerCosine = -0.64278760968653936f; // cos 130 degrees
// These lengths sort the gap across a filled corner: above 0.4 it gets a fan of several points,
// above 0.3 a single point, and otherwise one triangle with no new vertex.
constexpr float kFanStep = 0.4f;
constexpr float kOnePointGap = 0.3f;
// If either of two successive front edges is shorter than this, GrowSideRow takes both in one step
// and gives them one new row point, which keeps short edges from multiplying from row to row.
constexpr float kShortFrontEdge = 0.18f;
constexpr double kSmallTriangle = 0.003;
constexpr float kRowSegment = 0.4f;

Math::PointD ObjectPosition(const Geometry::GeometryObject& object, int32_t v)
{
    return Math::PointD(object.vertices[static_cast<size_t>(v)].position);
}

// The result refers into the array, so it must not be held across AppendVertex, whose push_back
// can move the storage.
const Math::PointD& At(const ContourVertices& vertices, int32_t v)
{
    return vertices[static_cast<size_t>(v)].position;
}

Math::PointD Unit(Math::PointD p)
{
    p.Normalize();
    return p;
}

double EdgeLength(const ContourVertices& vertices, const BorderEdge& e)
{
    return (At(vertices, e.to) - At(vertices, e.from)).Length();
}

// The position is copied into the record before the array grows, so a reference to an existing
// vertex may be passed in.
int32_t AppendVertex(ContourVertices& vertices, const Math::PointD& position)
{
    ContourClipRecord record;
    record.position = position;
    vertices.push_back(record);
    return static_cast<int32_t>(vertices.size() - 1);
}

// The list receives the index of the face just appended, so the caller can later tell the filled
// faces from the rest.
void AppendListedFace(ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& list, int32_t a,
                      int32_t b, int32_t c)
{
    AppendContourFace(faces, vertices, static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c),
                      true);
    list.push_back(static_cast<int32_t>(faces.size() - 1));
}

BorderEdge Edge(int32_t from, int32_t to, int32_t label = 0)
{
    BorderEdge e;
    e.from = from;
    e.to = to;
    e.label = label;
    return e;
}

// The shorter arc of the border between the records nearest the two
// contact ends (ties: the one from the end's record to the start's).
std::vector<BorderEdge> ContactArc(const Geometry::GeometryObject& object, const Math::PointD& start,
                                   const Math::PointD& end)
{
    std::vector<BorderEdge> border;
    if (!FindBorderChain(object, border))
        return {};
    const size_t n = border.size();
    // Only edges whose midpoint lies closer than 100 to a contact end are candidates; if either
    // end finds none, its index stays n and the result is empty.
    double bestStart = 100.0, bestEnd = 100.0;
    size_t s = n, e = n;
    for (size_t k = 0; k < n; ++k) {
        border[k].label = 0;
        const Math::PointD mid = (ObjectPosition(object, border[k].from) + ObjectPosition(object, border[k].to)) * 0.5;
        if ((mid - start).Length() < bestStart) {
            bestStart = (mid - start).Length();
            s = k;
        }
        if ((mid - end).Length() < bestEnd) {
            bestEnd = (mid - end).Length();
            e = k;
        }
    }
    if (s == n || e == n)
        return {};
    // Walks the closed border from one edge up to, but not including, the other, wrapping at n,
    // and marks the edges with the label. When both ends pick the same edge, both lengths are 0
    // and the chain comes out empty.
    const auto arc = [&](size_t from, size_t to, int32_t label) {
        double length = 0.0;
        for (size_t k = from; k != to; k = (k + 1) % n) {
            length += (ObjectPosition(object, border[k].to) - ObjectPosition(object, border[k].from)).Length();
            border[k].label = label;
        }
        return length;
    };
    const double forward = arc(s, e, 1);
    const double backward = arc(e, s, 2);
    // Border direction is kept whichever arc wins. With a forward length of 6 and a backward
    // length of 20 the chain runs from s to e; with 20 and 6 it runs from e to s, so its front is
    // not necessarily at the contact start.
    const size_t first = backward > forward ? s : e;
    const size_t last = backward > forward ? e : s;
    std::vector<BorderEdge> out;
    for (size_t k = first; k != last; k = (k + 1) % n)
        out.push_back(border[k]);
    return out;
}

// The start vertex of the chain record lowest (upper jaw) or highest in z.
Math::PointD ExtremeStart(const Geometry::GeometryObject& object, const std::vector<BorderEdge>& chain)
{
    const bool upper = Geometry::GeometryObjectTypes::IsMaxilla(object.GetTypeCode());
    Math::PointD best = ObjectPosition(object, chain.front().from);
    for (const BorderEdge& e : chain) {
        const Math::PointD p = ObjectPosition(object, e.from);
        if (upper ? p.z < best.z : p.z > best.z)
            best = p;
    }
    return best;
}

} // namespace

// ---- Side chains and side planes ----

void ToothContour::FindLeftSideChain(const Geometry::GeometryObject& object)
{
    // Without a left neighbour, or with contact ends less than 0.2 apart, the method returns early
    // and a chain from an earlier call stays as it was; only a chain that is found but too short
    // clears it.
    if (leftNeighbour == -1 || (contactStart - contactEnd).Length() < kShortContact)
        return;
    std::vector<BorderEdge> chain = ContactArc(object, contactStart, contactEnd);
    if (chain.size() >= kLeftChainMinimum)
        leftSideChain = std::move(chain);
    else
        leftSideChain.clear();
}

void ToothContour::FindRightSideChain(const Geometry::GeometryObject& object)
{
    if (rightNeighbour == -1 || owner == nullptr)
        return;
    // A contact is read from the contour that has it on its left, so the right side uses the
    // contact ends of the right neighbour. Those must be set before this call.
    const ToothContour* neighbour = owner->GetContourOfTooth(rightNeighbour);
    if (neighbour == nullptr ||
        (neighbour->contactStart - neighbour->contactEnd).Length() < kShortContact)
        return;
    // No minimum length is applied here, unlike on the left; IsSideToFill later turns down chains
    // under ten edges on both sides.
    rightSideChain = ContactArc(object, neighbour->contactStart, neighbour->contactEnd);
}

void ToothContour::CreateSidePlanes(const Geometry::GeometryObject& neighbourObject,
                                    const Geometry::GeometryObject& ownObject, bool display)
{
    if (leftNeighbour == -1 || owner == nullptr)
        return;
    ToothContour* neighbour = owner->GetContourOfTooth(leftNeighbour);
    if (neighbour == nullptr || neighbourObject.vertexCount == 0 || ownObject.vertexCount == 0 ||
        leftSideChain.empty() || neighbour->rightSideChain.empty())
        return;
    // Facing chains run in opposite directions, as both follow their own border. The front of one
    // is therefore paired with the back of the other, and p1 and p3 are midpoints across the gap
    // at its two ends.
    const std::vector<BorderEdge>& theirs = neighbour->rightSideChain;
    const Math::PointD p1 =
        (ObjectPosition(ownObject, leftSideChain.front().from) + ObjectPosition(neighbourObject, theirs.back().to)) *
        0.5;
    // The third point lies midway between the most extreme chain points in z. It gives the plane
    // its tilt, since p1 and p3 alone fix only a line.
    const Math::PointD p2 = (ExtremeStart(ownObject, leftSideChain) + ExtremeStart(neighbourObject, theirs)) * 0.5;
    const Math::PointD p3 =
        (ObjectPosition(ownObject, leftSideChain.back().to) + ObjectPosition(neighbourObject, theirs.front().from)) *
        0.5;
    // Both planes are dropped first, so the neighbour does not keep an outdated one when the
    // distance test below fails.
    leftSidePlane.reset();
    neighbour->rightSidePlane.reset();
    leftSidePlane = std::make_unique<Math::PlaneD>();
    leftSidePlane->SetFromPoints(p1, p2, p3);
    Math::LineD line;
    line.Set(p1, p3);
    // The neighbour gets its own copy only if p2 is far enough from the line p1-p3: at 2.0 it
    // does, at 1.0 its right plane stays null and FillToothSide returns false for that side if it
    // needs filling. Being a copy, it outlives a reset of the left plane.
    if (line.GetDistance(p2) > kPlaneLineDistance)
        neighbour->rightSidePlane = std::make_unique<Math::PlaneD>(*leftSidePlane);
    if (display) {
        debugSegments.push_back(p1);
        debugSegments.push_back(p2);
        debugSegments.push_back(p3);
    }
}

void ToothContour::CollectSideChainFaces(ContourFaces& faces, const ContourVertices& vertices,
                                         std::vector<int32_t>& list, int side) const
{
    if (side != 0 && side != 1)
        return;
    const std::vector<BorderEdge> chain = side == 0 ? leftSideChain : rightSideChain;
    if (chain.empty())
        return;
    ConnectionTableScope scope(vertices.size());
    BuildVertexConnections(faces, scope.table, true);
    for (const BorderEdge& e : chain) {
        for (const int32_t v : {e.from, e.to}) {
            if (v < 0 || static_cast<size_t>(v) >= scope.table.size())
                continue;
            const Geometry::VertexConnections& entry = scope.table[static_cast<size_t>(v)];
            // Entries are read in pairs, and the second value of each pair is the face index. A
            // face touching several chain vertices is collected more than once.
            for (uint32_t p = 0; p + 1 < entry.count; p += 2)
                list.push_back(entry.entries[p + 1]);
        }
    }
    // Sorting and removing duplicates covers the whole list, including what the caller had already
    // put in it, so earlier order is lost.
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

void ToothContour::ClearClipData()
{
    // Swapping with an empty vector gives the memory back, which clear() would not promise.
    std::vector<ContourClipPlane>().swap(clipPlanes);
    leftSideChain.clear();
    rightSideChain.clear();
    contactEdge.reset();
    leftSidePlane.reset();
    rightSidePlane.reset();
}

// ---- Side filling ----

bool ToothContour::IsSideToFill(const ContourVertices& vertices, const Math::PointD& reference, int side) const
{
    // Decides whether the chain bends enough to need new surface. The reference is projected onto
    // the plane that stands across the chord at its first end, so the test plane holds the chord
    // and leans towards the reference. A single chain vertex more than 0.8 from that plane is
    // enough.
    if (side != 0 && side != 1)
        return false;
    const std::vector<BorderEdge>& chain = side == 0 ? leftSideChain : rightSideChain;
    if (chain.size() < kLeftChainMinimum)
        return false;
    const Math::PointD a = At(vertices, chain.front().from);
    const Math::PointD b = At(vertices, chain.back().to);
    Math::PlaneD across;
    across.Set(a, b - a);
    Math::PlaneD through;
    through.SetFromPoints(a, across.ProjectPoint(reference), b);
    for (size_t k = 1; k < chain.size(); ++k) {
        if (through.GetDistance(At(vertices, chain[k].from)) > kBentSide)
            return true;
    }
    return false;
}

Math::PointD ToothContour::RelaxFillPoint(const Math::PlaneD& side, const Math::PlaneD& chord,
                                          const Math::PlaneD& apex, const Math::PointD& q, const Math::PointD& d,
                                          float w)
{
    Math::PointD step = Unit(d) * (-0.05 * static_cast<double>(w)) + (side.ProjectPoint(q) - q) * 0.2 +
                        (apex.ProjectPoint(q) - q) * 0.2 + (chord.ProjectPoint(q) - q) * 0.025;
    const double length = step.Length();
    if (length > 0.3)
        step *= 0.3 / length;
    return q + step;
}

// The test plane contains the edge and the frame normal, so it stands upright on the surface along
// the edge. Its positive side is the one the row must not grow into, and swapping the edge's ends
// would swap the sides.
bool ToothContour::IsBehindEdge(const ContourVertices& vertices, const BorderEdge& e, const Math::PlaneD& frame,
                                const Math::PointD& p)
{
    Math::PlaneD g;
    g.SetFromPoints(At(vertices, e.from), At(vertices, e.to), At(vertices, e.from) + frame.normal);
    return g.IsOnPositiveSide(p, kTolerance);
}

bool ToothContour::IsPastSideLimit(const Math::PointD& p, const Math::PlaneD& chord, const Math::PointD& reference)
{
    Math::PlaneD limit;
    // The projected reference lies in the chord plane, so the limit is that plane shifted back by
    // its normal. Points up to 0.05 beyond it are still accepted.
    limit.Set(chord.ProjectPoint(reference) - chord.normal, chord.normal);
    return !limit.IsOnPositiveSide(p, kTolerance) && limit.GetDistance(p) > 0.05;
}

// Checks that the new row point b is on the positive side of the upright plane through the edge
// start and the previous row point a. If it is not, the row has turned back over itself and the
// point is rejected.
bool ToothContour::IsRowFolded(const ContourVertices& vertices, const Math::PointD& a, const Math::PointD& b,
                               const BorderEdge& e, const Math::PlaneD& frame)
{
    Math::PlaneD g;
    g.SetFromPoints(At(vertices, e.from), a, At(vertices, e.from) + frame.normal);
    return !g.IsOnPositiveSide(b, kTolerance);
}

bool ToothContour::FillToothSide(ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& list,
                                 Math::PointD reference, int side)
{
    // A side that needs no filling counts as success; false is returned for a missing plane or
    // failed border frames. After a frame failure in a later pass, faces from earlier passes
    // remain in the arrays.
    if (!IsSideToFill(vertices, reference, side))
        return true;
    const Math::PlaneD* stored = side == 0 ? leftSidePlane.get() : rightSidePlane.get();
    if (stored == nullptr)
        return false;
    std::vector<BorderEdge> front = side == 0 ? leftSideChain : rightSideChain;
    const Math::PlaneD sidePlane = *stored;
    const Math::PointD a = At(vertices, front.front().from);
    const Math::PointD b = At(vertices, front.back().to);
    Math::PlaneD chord;
    // The chord plane contains both chain ends and the side plane's normal. The normal is reversed
    // for the right side, where the plane is a copy of the neighbour's left one, as the sign
    // decides which way IsPastSideLimit looks.
    chord.SetFromPoints(a, b, side == 0 ? b + sidePlane.normal : b - sidePlane.normal);
    Math::PointD farthest;
    double best = 0.0;
    for (const BorderEdge& e : front) {
        const double d = chord.GetDistance(At(vertices, e.from));
        if (d > best) {
            best = d;
            farthest = At(vertices, e.from);
        }
    }
    const Math::PointD middle = (a + b) * 0.5;
    Math::PlaneD apex;
    // This plane runs through the chord's middle, the chain vertex farthest from the chord plane
    // and the middle's projection on the side plane. RelaxFillPoint draws new points towards it,
    // which narrows the rows to the centre of the side.
    apex.SetFromPoints(middle, farthest, sidePlane.ProjectPoint(middle));
    std::vector<Math::PointD> directions;
    std::vector<Math::PlaneD> frames;
    bool done = false;
    for (int i = 0; i < kSideIterations && !done; ++i) {
        // Frames and directions are matched to the front by index, and the previous pass replaced
        // the front, so they have to be computed again before each pass.
        if (!ComputeBorderFrames(faces, vertices, front, directions, frames, false))
            return false;
        // The outward push fades with the passes: w is 1, 1, 1/2, 1/3 and so on down to 1/9. The
        // first pass is handled apart to avoid dividing by zero.
        const float w = i == 0 ? 1.0f : 1.0f / static_cast<float>(i);
        FillSideCorners(faces, vertices, list, front, directions, frames, sidePlane, chord, apex, kCornerCosine, w);
        done = GrowSideRow(faces, vertices, list, front, directions, frames, sidePlane, chord, apex, reference, w);
    }
    return true;
}

bool ToothContour::FillSideCorners(ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& list,
                                   std::vector<BorderEdge>& front, std::vector<Math::PointD>& directions,
                                   std::vector<Math::PlaneD>& frames, const Math::PlaneD& sidePlane,
                                   const Math::PlaneD& chord, const Math::PlaneD& apex, float limit, float w)
{
    // Label 0 marks edges present at the start of this call and 1 those made by a fill. Labels
    // left by ContactArc are 1 or 2 and would otherwise switch off relaxing below.
    for (BorderEdge& e : front)
        e.label = 0;
    // Each fill restarts the search; a front that keeps offering corners
    // stops after four fills per edge it started with.
    const size_t most = 4 * front.size();
    size_t fills = 0;
    for (bool filled = true; filled;) {
        filled = false;
        for (size_t k = 0; k + 1 < front.size(); ++k) {
            const BorderEdge e = front[k];
            const BorderEdge f = front[k + 1];
            const int32_t prev = e.from, corner = e.to, next = f.to;
            Math::PointD towardsPrev = At(vertices, prev) - At(vertices, corner);
            Math::PointD towardsNext = At(vertices, next) - At(vertices, f.from);
            if (towardsPrev.Length() == 0.0 || towardsNext.Length() == 0.0)
                continue;
            towardsPrev.Normalize();
            towardsNext.Normalize();
            // A corner is filled when its opening is at most 130 degrees: 120 degrees has cosine
            // -0.5 and passes, 150 degrees has -0.87 and is left for the row.
            if (towardsPrev.Dot(towardsNext) < static_cast<double>(limit))
                continue;
            Math::PlaneD g;
            g.SetFromPoints(At(vertices, prev), At(vertices, corner), At(vertices, prev) + frames[k].normal);
            // With the next vertex on the positive side of the edge's upright plane, the sense
            // IsBehindEdge uses, the corner bends the other way and a triangle across it would be
            // wrong.
            if (g.IsOnPositiveSide(At(vertices, next), kTolerance))
                continue;
            if (fills == most) {
                Log("ToothContour::FillSideCorners stopped after %d fills", static_cast<int>(fills));
                return true;
            }
            ++fills;
            filled = true;

            const Math::PointD frameSum = frames[k].normal + frames[k + 1].normal;
            std::vector<BorderEdge> made;
            std::vector<Math::PlaneD> madeFrames;
            std::vector<Math::PointD> madeDirections;
            // The new edge (from, to) of the face appended last.
            const auto addEdge = [&](int32_t from, int32_t to) {
                const ContourFace& last = faces.back();
                Math::PlaneD h;
                h.SetFromPoints(At(vertices, static_cast<int32_t>(last.corner0)),
                                At(vertices, static_cast<int32_t>(last.corner1)),
                                At(vertices, static_cast<int32_t>(last.corner2)));
                Math::PlaneD frame;
                frame.Set(At(vertices, from), frameSum + h.normal);
                Math::PlaneD across;
                across.SetFromPoints(At(vertices, from), At(vertices, to), At(vertices, from) + Unit(frame.normal));
                made.push_back(Edge(from, to, 1));
                madeFrames.push_back(frame);
                madeDirections.push_back(across.normal);
            };
            // Points are relaxed only between two edges that were there at the start; next to
            // freshly filled edges they stay on the straight gap, so repeated fills do not push
            // them out again.
            const bool relax = e.label == 0 && f.label == 0;
            const Math::PointD gap = At(vertices, next) - At(vertices, prev);
            const double length = gap.Length();
            if (length > static_cast<double>(kFanStep)) {
                // A gap of 1.0 gives floor(1.0 / 0.4) = 2 points and a step of one third, hence
                // three triangles around the corner and three new front edges.
                const auto count = static_cast<int>(std::floor(length / static_cast<double>(kFanStep)));
                const auto factor = static_cast<double>(1.0f / static_cast<float>(count + 1));
                const Math::PointD step = gap * factor;
                int32_t t = prev;
                for (int j = 1; j <= count; ++j) {
                    // Each point starts from the one before it, so a relaxed shift carries over
                    // into the points that follow, and the closing edge to next takes up the
                    // difference.
                    Math::PointD u = At(vertices, t) + step;
                    if (relax)
                        u = RelaxFillPoint(sidePlane, chord, apex, u, directions[k], w);
                    const int32_t v = AppendVertex(vertices, u);
                    AppendListedFace(faces, vertices, list, t, corner, v);
                    addEdge(t, v);
                    t = v;
                }
                AppendListedFace(faces, vertices, list, t, corner, next);
                addEdge(t, next);
            } else if (length > static_cast<double>(kOnePointGap)) {
                Math::PointD u = (At(vertices, prev) + At(vertices, next)) * 0.5;
                if (relax) {
                    const Math::PointD moved = RelaxFillPoint(sidePlane, chord, apex, At(vertices, corner),
                                                              Unit(directions[k] + directions[k + 1]), w);
                    // The relaxed corner replaces the plain midpoint only if it does not fall
                    // behind the first edge.
                    if (!IsBehindEdge(vertices, e, frames[k], moved))
                        u = moved;
                }
                const int32_t v = AppendVertex(vertices, u);
                AppendListedFace(faces, vertices, list, prev, corner, v);
                addEdge(prev, v);
                AppendListedFace(faces, vertices, list, corner, next, v);
                addEdge(v, next);
            } else {
                AppendListedFace(faces, vertices, list, prev, corner, next);
                // One edge takes the place of two: slot k is overwritten and slot k + 1 erased in
                // all three arrays, so the front shrinks by one.
                front[k] = Edge(prev, next, 1);
                directions[k] = Unit(directions[k] + directions[k + 1]);
                frames[k].Set(At(vertices, prev), frameSum);
                front.erase(front.begin() + static_cast<std::ptrdiff_t>(k + 1));
                frames.erase(frames.begin() + static_cast<std::ptrdiff_t>(k + 1));
                directions.erase(directions.begin() + static_cast<std::ptrdiff_t>(k + 1));
                break;
            }
            const auto at = static_cast<std::ptrdiff_t>(k);
            // The two old edges are replaced by the made ones at the same position in all three
            // arrays. The scan then has to stop, because the loop's copies no longer match the
            // front, and it starts again from the first edge.
            front.erase(front.begin() + at, front.begin() + at + 2);
            front.insert(front.begin() + at, made.begin(), made.end());
            frames.erase(frames.begin() + at, frames.begin() + at + 2);
            frames.insert(frames.begin() + at, madeFrames.begin(), madeFrames.end());
            directions.erase(directions.begin() + at, directions.begin() + at + 2);
            directions.insert(directions.begin() + at, madeDirections.begin(), madeDirections.end());
            break;
        }
    }
    return true;
}

// Splits the new row edge a-b into equal parts and joins each to the apex. A span of 1.0 with
// length 0.4 gets two points, three front edges and three triangles, all wound the same way.
void ToothContour::SubdivideRowSegment(ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& list,
                                       std::vector<BorderEdge>& newFront, int32_t a, int32_t b, int32_t apex,
                                       float length)
{
    const Math::PointD span = At(vertices, b) - At(vertices, a);
    const auto count = static_cast<int>(std::floor(span.Length() / static_cast<double>(length)));
    const Math::PointD step = span * static_cast<double>(1.0f / static_cast<float>(count + 1));
    int32_t p = a;
    for (int j = 0; j < count; ++j) {
        const int32_t v = AppendVertex(vertices, At(vertices, p) + step);
        newFront.push_back(Edge(p, v));
        AppendListedFace(faces, vertices, list, p, apex, v);
        p = v;
    }
    newFront.push_back(Edge(p, b));
    AppendListedFace(faces, vertices, list, p, apex, b);
}

bool ToothContour::GrowSideRow(ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& list,
                               std::vector<BorderEdge>& front, const std::vector<Math::PointD>& directions,
                               const std::vector<Math::PlaneD>& frames, const Math::PlaneD& sidePlane,
                               const Math::PlaneD& chord, const Math::PlaneD& apex, const Math::PointD& reference,
                               float w)
{
    // The last row left at least six edges, but corner filling may have merged some since; below
    // five there is too little front to build on.
    if (front.size() < 5) {
        front.clear();
        return false;
    }
    const size_t n = front.size();
    std::vector<int32_t> row;
    std::vector<BorderEdge> newFront;
    size_t stoppedCount = 0;
    // State 1 marks a row point that was refused. It stays in the vertex array, but the cases
    // below use it in no face and no front edge.
    const auto stopped = [&vertices](int32_t v) { return vertices[static_cast<size_t>(v)].state == 1; };
    const auto stop = [&](int32_t v) {
        vertices[static_cast<size_t>(v)].state = 1;
        ++stoppedCount;
    };
    const auto area = [&vertices](int32_t a, int32_t b, int32_t c) {
        return GetTriangleArea(vertices, static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c));
    };
    const auto face = [&](int32_t a, int32_t b, int32_t c) { AppendListedFace(faces, vertices, list, a, b, c); };
    const auto closeSegment = [&](int32_t a, int32_t b, int32_t towards, bool backwards) {
        if ((At(vertices, b) - At(vertices, a)).Length() > static_cast<double>(kRowSegment)) {
            SubdivideRowSegment(faces, vertices, list, newFront, a, b, towards, kRowSegment);
            return;
        }
        // Both corner orders give the same winding and differ only in the corner that comes first.
        newFront.push_back(Edge(a, b));
        if (backwards)
            face(towards, b, a);
        else
            face(a, towards, b);
    };
    for (size_t h = 0; h < n;) {
        const bool last = h + 1 == n;
        const bool isShort = !last && (EdgeLength(vertices, front[h]) < static_cast<double>(kShortFrontEdge) ||
                                       EdgeLength(vertices, front[h + 1]) < static_cast<double>(kShortFrontEdge));
        // The row needs a point for the front's first vertex as well; every later step adds just
        // the point for the end of its edge or pair.
        if (h == 0) {
            const Math::PointD p =
                RelaxFillPoint(sidePlane, chord, apex, At(vertices, front[0].from), directions[0], w);
            const int32_t v = AppendVertex(vertices, p);
            row.push_back(v);
            if (IsBehindEdge(vertices, front[0], frames[0], p) || IsPastSideLimit(p, chord, reference))
                stop(v);
        }
        const BorderEdge e0 = front[h];
        if (!isShort) {
            // Direction k is used for the start vertex of edge k, so the end of this edge takes
            // the next edge's direction; the last edge has no successor and uses its own.
            const Math::PointD d = Unit(last ? directions[h] : directions[h + 1]);
            const Math::PointD p = RelaxFillPoint(sidePlane, chord, apex, At(vertices, e0.to), d, w);
            const int32_t before = row.back();
            const int32_t v = AppendVertex(vertices, p);
            row.push_back(v);
            // Beyond the position tests, a point is refused if its triangle, or the one with the
            // previous row point, has an area under 0.003, as such slivers would spoil the normals
            // of the next pass.
            if (IsBehindEdge(vertices, e0, frames[h], p) || IsPastSideLimit(p, chord, reference) ||
                IsRowFolded(vertices, At(vertices, before), p, e0, frames[h]) || area(e0.from, e0.to, v) < kSmallTriangle ||
                area(e0.from, e0.to, before) < kSmallTriangle)
                stop(v);
            const int32_t a = before, b = v, s = e0.from, e = e0.to;
            if (stopped(a) && stopped(b)) {
                // Where neither row point is usable the old edge stays in the front, but not
                // before the new front has begun nor at its last edge, so blocked ends are trimmed
                // away.
                if (!newFront.empty() && !last)
                    newFront.push_back(e0);
            } else if (!stopped(a)) {
                if (stopped(b)) {
                    face(a, s, e);
                    // Only a survived: one triangle closes the edge and the front steps back down
                    // from a to the old border.
                    if (!last)
                        newFront.push_back(Edge(a, e));
                } else if ((At(vertices, e) - At(vertices, a)).Length() > (At(vertices, s) - At(vertices, b)).Length()) {
                    closeSegment(a, b, s, true);
                    face(s, e, b);
                } else {
                    closeSegment(a, b, e, false);
                    face(s, e, a);
                }
            } else {
                // Only b survived: the front climbs from the old border up to b, except at the
                // first edge, where the new front simply starts at b.
                face(s, e, b);
                if (h != 0)
                    newFront.push_back(Edge(s, b));
            }
            h += 1;
            continue;
        }
        const BorderEdge e1 = front[h + 1];
        const bool lastPair = h + 2 == n;
        const Math::PointD d = Unit(lastPair ? directions[h + 1] : directions[h + 2]);
        const Math::PointD p = RelaxFillPoint(sidePlane, chord, apex, At(vertices, e1.to), d, w);
        const int32_t before = row.back();
        const int32_t v = AppendVertex(vertices, p);
        row.push_back(v);
        // One point serves two edges here, so it must not lie behind either of them, and the area
        // tests use the triangle over the outer ends of the pair.
        if (IsBehindEdge(vertices, e0, frames[h], p) || IsBehindEdge(vertices, e1, frames[h + 1], p) ||
            IsPastSideLimit(p, chord, reference) || IsRowFolded(vertices, At(vertices, before), p, e0, frames[h]) ||
            area(e0.from, e1.to, v) < kSmallTriangle || area(e0.from, e1.to, before) < kSmallTriangle)
            stop(v);
        const int32_t a = before, b = v;
        if (stopped(a) && stopped(b)) {
            if (!newFront.empty() && !lastPair) {
                newFront.push_back(e0);
                newFront.push_back(e1);
            }
        } else if (stopped(a)) {
            face(b, e1.from, e1.to);
            face(b, e0.from, e0.to);
            if (h != 0)
                newFront.push_back(Edge(e0.from, b));
        } else if (!stopped(b)) {
            // Three triangles meet at the vertex shared by the two edges: one to a, one to b and
            // the middle one over a-b, which closeSegment splits if it is longer than 0.4.
            face(e0.from, e0.to, a);
            closeSegment(a, b, e0.to, false);
            face(e1.from, e1.to, b);
        } else {
            face(a, e0.from, e0.to);
            face(a, e1.from, e1.to);
            if (!lastPair)
                newFront.push_back(Edge(a, e1.to));
        }
        h += 2;
    }
    front = std::move(newFront);
    // Growth ends when the refused points reach half of n + 1, for example 6 with 11 edges, or
    // when fewer than six edges remain. Pairs lay fewer than n + 1 points, so a row with many
    // short edges needs a larger share refused.
    return 2 * stoppedCount >= n + 1 || front.size() < 6;
}

} // namespace Contours
} // namespace Vreo
