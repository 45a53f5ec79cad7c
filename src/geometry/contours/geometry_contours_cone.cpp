// The root cone below a segmented crown and the band that joins them.
#include "geometry/brackets/bracket.h"
#include "geometry/contours/contourmesh.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "math/planed.h"
#include "utils/log.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Contours {

namespace {

// Builds a short root stump below the open margin of a crown mesh and joins the two in the same
// face and vertex lists. MergeToothAndCone drives the work: it reads the crown's border, lets
// GenerateCone append the stump and return its open upper ring, grows a band of layers from the
// crown towards that ring and zips the remaining gap. Rings travel as border edges that hold
// vertex indices, so they stay valid while the vertex list grows.
constexpr int kConeSteps = 36;
constexpr double kLeastConeRadius = 0.2;
constexpr double kLeastRingLength = 1e-6;

const Math::PointD& At(const ContourVertices& vertices, int32_t v)
{
    return vertices[static_cast<size_t>(v)].position;
}

// A closed border comes with its first record repeated at the end.
void DropRepeatedLast(std::vector<BorderEdge>& chain)
{
    // The size test spares a lone edge, which would match itself. Edges 5-6, 6-7, 7-5, 5-6 lose
    // the last, which would otherwise count twice in the centre and the length.
    if (chain.size() > 1 && chain.back().from == chain.front().from && chain.back().to == chain.front().to)
        chain.pop_back();
}

void AppendBandFace(ContourFaces& faces, int32_t a, int32_t b, int32_t c)
{
    ContourFace f;
    f.corner0 = static_cast<uint32_t>(a);
    f.corner1 = static_cast<uint32_t>(b);
    f.corner2 = static_cast<uint32_t>(c);
    f.flags = kNewFace;
    faces.push_back(f);
}

float RingLength(const ContourVertices& vertices, const std::vector<BorderEdge>& chain)
{
    float length = 0.0f;
    for (const BorderEdge& edge : chain)
        length += static_cast<float>((At(vertices, edge.from) - At(vertices, edge.to)).Length());
    return length;
}

} // namespace

// Share of the summed crown widths that becomes the root radius. Widths of 10 and 8 give 18 *
// 0.175 = 3.15 for tooth 4 but 18 * 0.115 = 2.07 for tooth 1.
double ToothContour::ConeRadiusFactor(uint32_t tooth)
{
    switch (tooth) {
    case 4: case 5: case 6: case 12: case 13: case 14: case 20: case 21: case 22: case 28: case 29: case 30:
        return 0.175;
    case 3: case 11: case 19: case 27:
        return 0.1625;
    case 0: case 8:
        return 0.13;
    default:
        return 0.115;
    }
}

// The cone list serves twice: as scratch for the crown's border, then refilled with the 36 edges
// of the upper ring, left open for the band. Radius and axis are checked before the first vertex
// is pushed, so a refusal adds no part of a root.
bool ToothContour::GenerateCone(ContourFaces& faces, ContourVertices& vertices, std::vector<BorderEdge>& cone,
                                const Brackets::Bracket& bracket, uint32_t tooth)
{
    // points[0] sets the turn of the rings further down, so an empty contour must stop here even
    // if reference points could give the widths.
    if (points.empty()) {
        Log("ToothContour::GenerateCone the contour of %ls has no points", name.c_str());
        cone.clear();
        return false;
    }
    if (!FindShapeBorder(faces, vertices, cone, false) || cone.empty())
        return false;
    DropRepeatedLast(cone);
    Math::PointD c;
    for (const BorderEdge& edge : cone)
        c += At(vertices, edge.from);
    c = c * (1.0 / static_cast<double>(static_cast<float>(cone.size())));

    const Brackets::BracketSettings& settings = bracket.settings;
    Math::PointD w1, w2;
    if (settings.HasAllReferencePoints()) {
        w1 = Math::PointD(settings.GetReferencePoint(0)) - Math::PointD(settings.GetReferencePoint(1));
        w2 = Math::PointD(settings.GetReferencePoint(2)) - Math::PointD(settings.GetReferencePoint(3));
    } else if (points.size() > 1) {
        // The widest crossing of the contour by a plane through the centre
        // towards one of its points, and the crossing across it.
        const auto widths = [this, &w1, &w2](const Math::PointD& centre) {
            Math::PointD x1, x2;
            // A plane that crosses the contour once gives no width (the
            // other end would be a point left from an earlier plane).
            const auto scan = [this, &x1, &x2](const Math::PlaneD& q) {
                // Only segments between consecutive points are tested, none from the last back to
                // the first. The first crossing goes to x1 and later ones overwrite x2, so four
                // crossings give the width from the first to the fourth.
                int crossings = 0;
                for (size_t j = 0; j + 1 < points.size(); ++j) {
                    const Math::PointD a(points[j].point), b(points[j + 1].point);
                    if (q.IsOnPositiveSide(a, kContourSideTolerance) == q.IsOnPositiveSide(b, kContourSideTolerance))
                        continue;
                    (crossings == 0 ? x1 : x2) = q.IntersectLine(a, b);
                    ++crossings;
                }
                return crossings >= 2;
            };
            float best = 0.0f;
            for (const Math::GeometryObjectPoint& p : points) {
                Math::PlaneD q;
                q.Set(centre, Math::PointD(p.point) - centre);
                if (!scan(q))
                    continue;
                const Math::PointD v = x1 - x2;
                if (static_cast<float>(v.Length()) > best) {
                    best = static_cast<float>(v.Length());
                    w1 = v;
                }
            }
            Math::PlaneD q;
            q.Set(centre, w1);
            w2 = scan(q) ? x1 - x2 : Math::PointD();
        };
        widths(c);
        // A crown scanned on its own ends at its margin, below the contour:
        // planes through the margin's centre may miss the contour, whose own
        // centre then gives the widths.
        if (!((w1.Length() + w2.Length()) * ConeRadiusFactor(tooth) >= kLeastConeRadius)) {
            Math::PointD middle;
            for (const Math::GeometryObjectPoint& p : points)
                middle += Math::PointD(p.point);
            // w1 is written only when a plane crosses at least twice, so a second try without such
            // a plane would keep the first try's width.
            w1 = w2 = Math::PointD();
            widths(middle * (1.0 / static_cast<double>(points.size())));
        }
    }
    const double radius = (w2.Length() + w1.Length()) * ConeRadiusFactor(tooth);
    Math::PointD u(settings.GetAxisDirection());
    // A ring of no size, or no axis to put it on, makes no root.
    if (!(radius >= kLeastConeRadius) || !(u.Length() > kLeastRingLength)) {
        Log("ToothContour::GenerateCone no cone for %ls (radius %f)", name.c_str(), radius);
        cone.clear();
        return false;
    }
    Math::PlaneD e;
    e.Set(c, u);
    float depth = 0.0f;
    // Measures how far the border dips below its centre's plane, so that the upper ring clears the
    // lowest border vertex. With a cone size of 3 and a dip of 1.5, o lies 4.5 below c.
    for (const BorderEdge& edge : cone) {
        const Math::PointD& p = At(vertices, edge.from);
        if (!e.IsOnPositiveSide(p, kContourSideTolerance))
            depth = std::max(depth, static_cast<float>((p - e.ProjectPoint(p)).Length()));
    }
    u.Normalize();
    const float size = static_cast<float>(owner != nullptr ? owner->GetConeSize() : 0) + depth;
    const Math::PointD o(static_cast<float>(c.x - u.x * size), static_cast<float>(c.y - u.y * size),
                         static_cast<float>(c.z - u.z * size));
    e.Set(o, u);
    // The first contour point, projected into the ring's plane, gives a direction square to the
    // axis; ring vertex 0 faces that point.
    Math::PointD across = e.ProjectPoint(Math::PointD(points[0].point)) - o;
    across.Normalize();
    Math::PointD side = across.Cross(u);
    side.Normalize();
    cone.clear();

    const float r = static_cast<float>(radius);
    int32_t rings[2][kConeSteps];
    for (int ring = 0; ring < 2; ++ring) {
        const Math::PointD centre = ring == 0 ? o - u : o;
        for (int k = 0; k < kConeSteps; ++k) {
            // The 10 degrees per step close the circle only with 36 steps, so change both
            // together. Vertex 9, at 90 degrees, lies along side.
            const auto angle = static_cast<float>(k * 10 * 3.141592653589793 / 180.0);
            const double cs = static_cast<float>(std::cos(angle));
            const double sn = static_cast<float>(std::sin(angle));
            ContourClipRecord v;
            v.position = centre + across * (double(r) * cs) + side * (double(r) * sn);
            vertices.push_back(v);
            rings[ring][k] = static_cast<int32_t>(vertices.size() - 1);
        }
    }
    const int32_t* ringA = rings[0];
    const int32_t* ringB = rings[1];
    ContourClipRecord cap;
    cap.position = o - u;
    vertices.push_back(cap);
    const auto capVertex = static_cast<uint32_t>(vertices.size() - 1);
    for (int k = 0; k < kConeSteps; ++k) {
        // Runs the lower ring's edge from k + 1 to k, against the direction the wall faces use,
        // which keeps the winding even.
        AppendContourFace(faces, vertices, capVertex, static_cast<uint32_t>(ringA[(k + 1) % kConeSteps]),
                          static_cast<uint32_t>(ringA[k]), true);
        faces.back().flags = kMadeFace;
    }
    for (int k = 0; k < kConeSteps; ++k) {
        const auto next = static_cast<uint32_t>((k + 1) % kConeSteps);
        AppendContourFace(faces, vertices, static_cast<uint32_t>(ringB[k]), static_cast<uint32_t>(ringA[k]),
                          static_cast<uint32_t>(ringB[next]), true);
        AppendContourFace(faces, vertices, static_cast<uint32_t>(ringB[next]), static_cast<uint32_t>(ringA[k]),
                          static_cast<uint32_t>(ringA[next]), true);
    }
    for (int k = 0; k < kConeSteps; ++k)
        cone.push_back(BorderEdge{ringB[k], ringB[(k + 1) % kConeSteps], 0, 0});
    return true;
}

// For nc crown and ne cone edges the band takes 8 * nc faces in four layers and the zipper nc + ne
// more: 50 and 36 give 400 + 86.
bool ToothContour::MergeToothAndCone(ContourFaces& faces, ContourVertices& vertices, const Brackets::Bracket& bracket,
                                     uint32_t tooth)
{
    const Math::PointD a(bracket.settings.GetAxisDirection());
    std::vector<BorderEdge> crown;
    // Read before GenerateCone appends its own ring, which is an open border too.
    if (!FindShapeBorder(faces, vertices, crown, false))
        return false;
    DropRepeatedLast(crown);
    std::vector<BorderEdge> cone;
    if (!GenerateCone(faces, vertices, cone, bracket, tooth))
        return false;
    const auto nc = static_cast<int>(crown.size());
    const auto ne = static_cast<int>(cone.size());
    if (nc < 2 || ne < 2) {
        Log("ToothContour::MergeToothAndCone found cone and crown edges size is to small (%d, %d)", nc, ne);
        return false;
    }
    // Looks through the edge on each call, so after the layers are built it gives the last layer's
    // positions. The reference may dangle after the next push_back.
    const auto crownAt = [&](int k) -> const Math::PointD& { return At(vertices, crown[static_cast<size_t>(k)].from); };
    const auto coneAt = [&](int k) -> const Math::PointD& { return At(vertices, cone[static_cast<size_t>(k)].from); };

    Math::PlaneD p;
    p.Set(crownAt(0), a);
    int j0 = 0;
    double nearest = 100000.0;
    for (int i = 0; i < ne; ++i) {
        // Slides the cone vertex along the axis into the plane of crown vertex 0, so the height
        // between the rings does not sway the match.
        const Math::PointD q = p.IntersectLine(coneAt(i), coneAt(i) + a);
        const double d = (q - crownAt(0)).Length();
        if (d < nearest) {
            nearest = d;
            j0 = i;
        }
    }
    const float le = RingLength(vertices, cone);
    const float lc = RingLength(vertices, crown);
    if (!(le > kLeastRingLength) || !(lc > kLeastRingLength)) {
        Log("ToothContour::MergeToothAndCone rings without length (%f, %f)", double(lc), double(le));
        return false;
    }
    // Converts cone length to crown length. A crown ring of 30 and a cone ring of 15 give 2, so a
    // crown vertex 6 along its ring is matched with the point 3 along the cone.
    const double rho = double(lc) / double(le);

    // Each crown vertex gets its point on the cone ring at the same share of
    // the ring's length.
    std::vector<Math::PointD> shift(static_cast<size_t>(nc));
    shift[0] = coneAt(j0) - crownAt(0);
    double s = (At(vertices, crown[0].to) - crownAt(0)).Length();
    int j = j0;
    double walked = 0.0;
    for (int k = 1; k < nc; ++k) {
        int previous = j == 0 ? ne - 1 : j - 1;
        double length = (coneAt(j) - coneAt(previous)).Length();
        double lo = rho * walked, hi = rho * (walked + length);
        // s is the crown length up to vertex k. The cone is walked backward until its segment,
        // scaled by rho, holds s. Rounding may put s just outside a segment, so the step limit
        // ends the search and the clamp on t keeps the target on the segment.
        for (int steps = 0; !(lo <= s && s <= hi) && steps < 2 * ne; ++steps) {
            walked += length;
            j = previous;
            previous = j == 0 ? ne - 1 : j - 1;
            length = (coneAt(j) - coneAt(previous)).Length();
            lo = rho * walked;
            hi = rho * (walked + length);
        }
        const double t = hi > lo ? std::min(1.0, std::max(0.0, (s - lo) / (hi - lo))) : 0.0;
        const Math::PointD target = coneAt(j) + (coneAt(previous) - coneAt(j)) * t;
        shift[static_cast<size_t>(k)] = target - crownAt(k);
        s += (At(vertices, crown[static_cast<size_t>(k)].to) - crownAt(k)).Length();
    }

    // state and normal are scratch from here: 0 marks a vertex off the ring, -1 a ring vertex
    // without a copy, another value the index of its copy, and normal holds the shift. Only edge
    // starts are marked, so the ring must be closed for edge ends to be marked too.
    for (ContourClipRecord& v : vertices)
        v.state = 0;
    for (int k = 0; k < nc; ++k) {
        ContourClipRecord& v = vertices[static_cast<size_t>(crown[static_cast<size_t>(k)].from)];
        v.state = -1;
        v.normal = shift[static_cast<size_t>(k)];
    }
    // Copies a vertex once, so the two edges that meet there share the copy, itself marked -1 for
    // the next pass. No reference is held across push_back, which may move the vertices.
    const auto copy = [&vertices](int32_t index) {
        if (vertices[static_cast<size_t>(index)].state == -1) {
            ContourClipRecord r;
            r.state = -1;
            r.normal = vertices[static_cast<size_t>(index)].normal;
            r.position = vertices[static_cast<size_t>(index)].position + r.normal * 0.2;
            vertices.push_back(r);
            vertices[static_cast<size_t>(index)].state = static_cast<int32_t>(vertices.size() - 1);
        }
        return vertices[static_cast<size_t>(index)].state;
    };
    // Four passes of a fifth of the shift carry the ring 0.8 of the way; the zipper spans the
    // rest.
    for (int pass = 0; pass < 4; ++pass) {
        for (BorderEdge& edge : crown) {
            const int32_t from = edge.from, to = edge.to;
            const int32_t a2 = copy(from);
            const int32_t b2 = copy(to);
            AppendBandFace(faces, b2, from, to);
            AppendBandFace(faces, from, b2, a2);
            edge.from = a2;
            edge.to = b2;
        }
    }

    // The zipper: both rings walked by their shares of length, the crown
    // forward, the cone backward.
    j = 0;
    nearest = 0.0;
    // Searched again, since crown vertex 0 now lies on the last layer.
    for (int i = 0; i < ne; ++i) {
        const double d = (coneAt(i) - crownAt(0)).Length();
        if (i == 0 || d < nearest) {
            nearest = d;
            j = i;
        }
    }
    const double lengthCone = RingLength(vertices, cone);
    const double lengthCrown = RingLength(vertices, crown);
    int i = 0, l = 0, m = 0;
    double c = 0.0, e = 0.0;
    while (l + m < nc + ne) {
        const int i2 = i + 1 == nc ? 0 : i + 1;
        const int j2 = j == 0 ? ne - 1 : j - 1;
        const double x = (crownAt(i) - crownAt(i2)).Length();
        const double y = (coneAt(j) - coneAt(j2)).Length();
        // The side whose next step ends at the smaller share of its ring moves: with the crown at
        // 0.10 and the cone at 0.08 the cone moves, and a tie moves the crown. The l and m tests
        // stop a side after one full round, whatever rounding does to the shares.
        if (m < ne && ((x + c) / lengthCrown > (y + e) / lengthCone || l == nc)) {
            AppendBandFace(faces, cone[static_cast<size_t>(j)].from, crown[static_cast<size_t>(i)].from,
                           cone[static_cast<size_t>(j2)].from);
            e += y;
            j = j2;
            ++m;
        } else {
            AppendBandFace(faces, cone[static_cast<size_t>(j)].from, crown[static_cast<size_t>(i)].from,
                           crown[static_cast<size_t>(i2)].from);
            c += x;
            i = i2;
            ++l;
        }
    }
    return true;
}

} // namespace Contours
} // namespace Vreo
