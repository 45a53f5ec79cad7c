// Where two neighbouring teeth touch: the contact stretch of the contours,
// the gum opened across it and the edge that bridges the joined holes.
#include "geometry/brackets/bracket.h"
#include "geometry/contours/contourmesh.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "math/planed.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Vreo {
namespace Contours {

namespace {

// Works out where a contour touches its left neighbour's, opens the gum along that stretch and
// later closes the joined hole across it. SpotContactZone must run first: it finds the two ends of
// the stretch and sets contactFound, which gates both the marking of faces in OpenContactGap and
// the choice of an edge in SetContactEdge. That edge joins the mesh vertices nearest the two ends.
// CloseContactGap then looks up the border through the edge's first vertex and closes that loop
// with the pair.
constexpr double kContactDistance = 2.0;
constexpr double kGapReach = 0.4;
// Contours that come within kContactDistance of each other over less than
// this (at one place only) are teeth that do not touch: no gap is opened,
// since no bridge across it could part the two holes again.
constexpr double kShortestContact = 1.0;

} // namespace

void ToothContour::SpotContactZone()
{
    // A run never keeps the contact of an earlier one.
    contactFound = false;
    contactNearest = Math::PointD();
    contactStart = Math::PointD();
    contactEnd = Math::PointD();
    if (points.empty() || leftNeighbour == -1 || owner == nullptr)
        return;
    const ToothContour* neighbour = owner->GetContourOfTooth(leftNeighbour);
    if (neighbour == nullptr)
        return;
    const PointList& other = neighbour->points;
    const size_t n = points.size();
    float best = 1000.0f;
    size_t t = 0;
    for (size_t i = 0; i < n; ++i) {
        const Math::PointD p(points[i].point);
        for (const Math::GeometryObjectPoint& q : other) {
            const double d = (p - Math::PointD(q.point)).Length();
            if (d < best) {
                best = static_cast<float>(d);
                t = i;
                contactNearest = p;
            }
        }
    }
    if (n < 2)
        return;
    bool start = false, end = false;
    // Walks half the contour forward from the nearest point. It does not stop at a gap: the last
    // point within reach wins, paired with the last neighbour point within reach, which need not
    // be the closest. With n = 10 and t = 8 it visits 8, 9, 0, 1, 2.
    for (size_t k = 0; k < n / 2; ++k) {
        const Math::PointD p(points[(t + k) % n].point);
        for (const Math::GeometryObjectPoint& q : other) {
            if ((p - Math::PointD(q.point)).Length() < kContactDistance) {
                contactStart = (p + Math::PointD(q.point)) * 0.5;
                start = true;
            }
        }
    }
    for (size_t k = 0; k < n / 2; ++k) {
        // Adding n before taking k off keeps the unsigned index from wrapping below zero: t = 1, n
        // = 10 and k = 3 give 8.
        const Math::PointD p(points[(t + n - k) % n].point);
        for (const Math::GeometryObjectPoint& q : other) {
            if ((p - Math::PointD(q.point)).Length() < kContactDistance) {
                contactEnd = (p + Math::PointD(q.point)) * 0.5;
                end = true;
            }
        }
    }
    contactFound = start && end && (contactStart - contactEnd).Length() >= kShortestContact;
}

void ToothContour::OpenContactGap(ContourFaces& faces, ContourVertices& vertices, const std::vector<int32_t>& list,
                                  int32_t tooth)
{
    if (points.empty() || !contactFound || owner == nullptr)
        return;
    const Brackets::Bracket* bracket = owner->GetToothBracket(tooth);
    if (bracket == nullptr)
        return;
    const Math::PointD axis(bracket->settings.GetAxisDirection());
    const Math::PointD a = contactStart, b = contactEnd;
    Math::PlaneD across;
    across.SetFromPoints(a, a + axis, b);
    const Math::PointD n = across.normal;
    // Both planes hold n and the axis and take their corners in the same order, so their normals
    // point the same way; the side test below relies on this.
    Math::PlaneD pa, pb;
    pa.SetFromPoints(a, a + n, a + axis);
    pb.SetFromPoints(b, b + n, b + axis);
    Math::PointD u = a - b;
    u.Normalize();
    u = u * kGapReach;
    // Moves each plane 0.4 outward past its end, so a stretch of 3 that is square to the axis
    // gives a slab 3.8 wide.
    pa.Set(a + u, pa.normal);
    pb.Set(b - u, pb.normal);
    for (const int32_t index : list) {
        ContourFace& f = faces[static_cast<size_t>(index)];
        if (f.label != 0 || f.marker)
            continue;
        const Math::PointD& c0 = vertices[f.corner0].position;
        const Math::PointD& c1 = vertices[f.corner1].position;
        const Math::PointD& c2 = vertices[f.corner2].position;
        const Math::PointD q = ((c0 + c1) * 0.5 + c2) * 0.5;
        // Being on the positive side of just one plane means q lies between them. The slab has no
        // other bounds, so the distance test keeps out faces far from the contact.
        const bool between =
            pb.IsOnPositiveSide(q, kContourSideTolerance) != pa.IsOnPositiveSide(q, kContourSideTolerance);
        if (between && ((a - q).Length() < kContactDistance || (b - q).Length() < kContactDistance))
            f.marker = true;
    }
}

void ToothContour::SetContactEdge(const ContourFaces& faces, ContourVertices& vertices,
                                  const std::vector<int32_t>& list)
{
    contactEdge.reset();
    if (!contactFound)
        return;
    // Clears the vertices of the listed faces first, so that states left by other work do not hide
    // candidates.
    for (const int32_t index : list) {
        const ContourFace& f = faces[static_cast<size_t>(index)];
        for (int c = 0; c < 3; ++c)
            vertices[f.Corner(c)].state = 0;
    }
    contactEdge = std::make_unique<BorderEdge>();
    double bestStart = 100.0, bestEnd = 100.0;
    for (const int32_t index : list) {
        const ContourFace& f = faces[static_cast<size_t>(index)];
        for (int c = 0; c < 3; ++c) {
            ContourClipRecord& v = vertices[f.Corner(c)];
            // A vertex that has already won can be skipped when another face brings it up again:
            // the best distances only shrink, so it could not win a second time.
            if (v.state != 0)
                continue;
            const double toStart = (v.position - contactStart).Length();
            if (toStart < bestStart) {
                contactEdge->from = static_cast<int32_t>(f.Corner(c));
                bestStart = toStart;
                v.state = 1;
            }
            const double toEnd = (v.position - contactEnd).Length();
            if (toEnd < bestEnd) {
                contactEdge->to = static_cast<int32_t>(f.Corner(c));
                bestEnd = toEnd;
                v.state = 1;
            }
        }
    }
}

// Leaves in out one chain from the border group that touches vertex, or empties it and returns
// false. The chain starts at the group's first edge, not at vertex.
bool ToothContour::FindContactBorder(ContourFaces& faces, ContourVertices& vertices, std::vector<BorderEdge>& out,
                                     int32_t vertex, BorderEdgeTable* table)
{
    out = table != nullptr ? table->Collect(faces, vertices) : CollectBorderEdges(faces, vertices);
    LabelEdgeGroups(out, 1);
    size_t touching = out.size();
    for (size_t e = 0; e < out.size(); ++e) {
        if (out[e].from == vertex || out[e].to == vertex) {
            touching = e;
            break;
        }
    }
    if (touching == out.size()) {
        out.clear();
        return false;
    }
    const int32_t label = out[touching].label;
    std::vector<BorderEdge> rest;
    for (const BorderEdge& edge : out) {
        if (edge.label == label) {
            // From here label tells whether an edge is taken, no longer which group it is in.
            rest.push_back(edge);
            rest.back().label = 0;
        }
    }
    // The chain goes on each time by the first edge of the group, in its
    // order, that is not taken yet and starts where the chain ends: the
    // edges by their start, each start's edges in order, a cursor per start
    // past the ones taken.
    std::vector<std::pair<int32_t, size_t>> starts;
    starts.reserve(rest.size());
    for (size_t k = 0; k < rest.size(); ++k)
        starts.emplace_back(rest[k].from, k);
    // Pairs sort by start vertex, then by place in the group, so edges with one start keep their
    // order. Edges 3-7, 7-4, 7-9, 4-7 sort to places 0, 3, 1, 2 and chain as 3-7, 7-4, 4-7, 7-9.
    std::sort(starts.begin(), starts.end());
    std::vector<size_t> cursor(starts.size());
    for (size_t k = 0; k < starts.size(); ++k)
        cursor[k] = k;
    std::vector<BorderEdge> chain{rest.front()};
    rest.front().label = 1;
    for (;;) {
        const int32_t end = chain.back().to;
        const auto first = std::lower_bound(starts.begin(), starts.end(), std::make_pair(end, size_t{0}));
        if (first == starts.end() || first->first != end)
            break;
        const auto at = static_cast<size_t>(first - starts.begin());
        // The cursor moves only forward, past taken edges, so a vertex the border visits often is
        // not rescanned from its first edge.
        size_t& k = cursor[at];
        while (k < starts.size() && starts[k].first == end && rest[starts[k].second].label != 0)
            ++k;
        if (k == starts.size() || starts[k].first != end)
            break;
        BorderEdge& edge = rest[starts[k].second];
        edge.label = 1;
        chain.push_back(edge);
    }
    out = std::move(chain);
    return true;
}

// Needs the edge from SetContactEdge. The loop is looked up by s alone; when no border edge
// touches s, nothing is closed.
void ToothContour::CloseContactGap(ContourFaces& faces, ContourVertices& vertices, BorderEdgeTable* table)
{
    if (contactEdge == nullptr)
        return;
    const int32_t s = contactEdge->from, e = contactEdge->to;
    std::vector<BorderEdge> loop;
    if (FindContactBorder(faces, vertices, loop, s, table))
        CloseBorderLoop(faces, vertices, loop, s, e);
}

} // namespace Contours
} // namespace Vreo
