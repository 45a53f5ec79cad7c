// Cephalometry: the construction of the highlighted function drawn over the
// picture. Needs the view's GL context current.
#include "cephalometry/cephalometry.h"

#include "cephalometry/cephalometryowner.h"
#include "opengl/bigimage.h"

#include <QDebug>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Vreo {
namespace Cephalometry {

namespace {

// Slack for the signed distances from Side, so that a point exactly on a border, at distance 0,
// falls on the same side each time.
constexpr double kSideTolerance = 2.220446049250313e-16; // 2^-52
// Every other bit is set, so factor 1 gives alternate pixels on and off and factor 3 gives dashes
// and gaps of three pixels.
constexpr unsigned short kStipple = 0xAAAA;
// Crossed with a direction in the picture plane, this gives a normal within that plane. Only its
// sign matters, because the normals are brought to unit length before distances are taken.
const Math::Point kX10(10.0f, 0.0f, 0.0f);
const Math::Point kMinusX10(-10.0f, 0.0f, 0.0f);

enum class Colour { Main, Construction, Second };

void SetColour(Colour c)
{
    switch (c) {
    case Colour::Main:
        glColor4f(0.0f, 1.0f, 1.0f, 1.0f);
        break;
    case Colour::Construction:
        glColor4f(0.0f, 0.6f, 0.6f, 1.0f);
        break;
    case Colour::Second:
        glColor4f(1.0f, 0.0f, 1.0f, 1.0f);
        break;
    }
}

// One stippled segment: factor 1 for measures, 3 for connectors.
void Stippled(const Math::Point& a, const Math::Point& b, Colour colour, int factor = 1)
{
    // Takes effect only while GL_LINE_STIPPLE is enabled, which DrawHighlighting sees to, and must
    // be set outside glBegin and glEnd.
    glLineStipple(factor, kStipple);
    SetColour(colour);
    glBegin(GL_LINES);
    glVertex3f(a.x, a.y, a.z);
    glVertex3f(b.x, b.y, b.z);
    glEnd();
}

// Writes the length as drawn beside the stored value for a look by eye; nothing is compared or
// returned.
void LogLength(const Math::Point& a, const Math::Point& b, float value)
{
    qDebug() << (a - b).Length() << "-" << value;
}

// Signed distance of p from the plane through o with the normal n (unit
// length taken here); 0 for a zero normal.
double Side(const Math::Point& o, Math::Point n, const Math::Point& p)
{
    n.Normalize();
    return static_cast<double>(n.Dot(p - o));
}

// The foot of p on the plane through o with normal n; p for a zero normal.
Math::Point FootOnPlane(const Math::Point& o, Math::Point n, const Math::Point& p)
{
    n.Normalize();
    return p - n * n.Dot(p - o);
}

// The foot of p on the line ab, clamped to the segment.
Math::Point FootOnSegment(const Math::Point& a, const Math::Point& b, const Math::Point& p)
{
    const Math::Point d = b - a;
    const float dd = d.Dot(d);
    if (dd == 0.0f)
        return a;
    // Fraction along ab. With a at y = 0, b at y = 10 and p at y = 4, s = 40 / 100 = 0.4; p at y =
    // 13 gives 1.3 and is clamped to b. The test for a zero length above keeps this division
    // defined.
    const float s = d.Dot(p - a) / dd;
    if (s <= 0.0f)
        return a;
    if (s >= 1.0f)
        return b;
    return a + d * s;
}

// The fan of a sector around v of radius r: the samples of the circle in
// x = 0 that keep(sample) accepts, between the two border ends.
template <typename Keep>
void Sector(const Math::Point& v, float r, const Math::Point& firstEnd, const Math::Point& lastEnd, Keep keep)
{
    const auto sample = [&](double t) {
        // The angle runs from the z axis towards the y axis.
        return Math::Point(0.0f, v.y + r * static_cast<float>(std::sin(t)), v.z + r * static_cast<float>(std::cos(t)));
    };
    // Back from 6.28 out of the sector, so the run forward starts at its border.
    double t = 6.28;
    // Stops the way back after 63 steps, about one full turn, in case keep accepts the whole
    // circle.
    int guard = 0;
    while (keep(sample(t)) && guard++ < 63)
        t -= 0.1;
    std::vector<Math::Point> kept;
    // One turn forward from a sample outside the sector collects the kept samples as one unbroken
    // run, even across angle 0. For a sector from 5.9 to 6.6 the way back ends at 5.88, and the
    // run keeps 5.98 to 6.58.
    for (double s = 0.0; s <= 6.28; s += 0.1) {
        const Math::Point p = sample(t + s);
        if (keep(p))
            kept.push_back(p);
    }
    // The fan starts at the arm end beside the first sample.
    Math::Point start = firstEnd;
    Math::Point end = lastEnd;
    // Without the exchange the fan would fold over itself when the samples begin at the other arm.
    // With no samples kept, the fan is the single triangle between v and the two ends.
    if (!kept.empty() && (kept.front() - firstEnd).Length() > (kept.front() - lastEnd).Length())
        std::swap(start, end);
    glColor4f(0.0f, 1.0f, 1.0f, 0.5f);
    glBegin(GL_TRIANGLE_FAN);
    glVertex3f(v.x, v.y, v.z);
    glVertex3f(start.x, start.y, start.z);
    for (const Math::Point& p : kept)
        glVertex3f(p.x, p.y, p.z);
    glVertex3f(end.x, end.y, end.z);
    glEnd();
}

} // namespace

// The kind decides how the arguments are read: as point ids for ComputePointPosition or as line
// arguments for GetLineEnds. A case whose line has no ends draws nothing, but it must leave by
// break and not by return, so that the stipple is switched off at the end.
void Cephalometry::DrawHighlighting() const
{
    const int32_t kind = highlightKind;
    const int32_t* args = highlightArgs;
    const auto point = [this](int32_t id) { return ComputePointPosition(id); };
    glEnable(GL_LINE_STIPPLE);
    glDisable(GL_LIGHTING);
    switch (kind) {
    case 1: {
        const Math::Point a = point(args[0]);
        const Math::Point b = point(args[1]);
        Stippled(a, b, Colour::Main);
        LogLength(a, b, highlightValue);
        break;
    }
    case 2:
    case 11: {
        Math::Point a;
        Math::Point b;
        if (!GetLineEnds(args[1], a, b))
            break;
        const Math::Point p = point(args[0]);
        // The normal is perpendicular to the line within the picture plane, so the foot lies on
        // the endless line and may fall outside the segment ab.
        const Math::Point f = FootOnPlane(a, (a - b).Cross(kMinusX10), p);
        Stippled(p, f, Colour::Main);
        LogLength(p, f, highlightValue);
        // Joins the foot to the nearer end when it lies beyond the segment. With a at y = 0, b at
        // y = 10 and the foot at y = 12, the distance is -1 * (12 - 10) = -2, so b is joined to
        // the foot.
        if (Side(b, a - b, f) < -kSideTolerance)
            Stippled(b, f, Colour::Construction);
        else if (Side(a, b - a, f) < -kSideTolerance)
            Stippled(a, f, Colour::Construction);
        break;
    }
    case 3: {
        Math::Point k;
        Math::Point n;
        Math::Point l;
        Math::Point e;
        if (!GetLineEnds(args[0], k, n) || !GetLineEnds(args[1], l, e))
            break;
        // The shortest distance between two segments that do not cross involves at least one end.
        // Each end is therefore measured against both ends of the other segment and its clamped
        // foot there.
        const Math::Point i = FootOnSegment(l, e, k);
        const Math::Point j = FootOnSegment(l, e, n);
        const Math::Point w = FootOnSegment(k, n, l);
        const Math::Point o = FootOnSegment(k, n, e);
        const Math::Point candidates[12][2] = {{k, l}, {k, e}, {k, i}, {n, l}, {n, e}, {n, j},
                                               {l, k}, {l, n}, {l, w}, {e, k}, {e, n}, {e, o}};
        int best = 0;
        float bestLength = 10000000.0f;
        for (int c = 0; c < 12; ++c) {
            const float length = (candidates[c][0] - candidates[c][1]).Length();
            // Zero lengths are passed over because they would draw nothing. The strict comparison
            // lets the earlier candidate win ties, and the four distances between ends appear
            // twice in the table without effect.
            if (length > 0.0f && length < bestLength) {
                bestLength = length;
                best = c;
            }
        }
        Stippled(candidates[best][0], candidates[best][1], Colour::Main);
        LogLength(candidates[best][0], candidates[best][1], highlightValue);
        break;
    }
    case 4:
    case 10: {
        const Math::Point v = point(args[1]);
        const Math::Point p1 = point(args[0]);
        const Math::Point p3 = point(args[2]);
        Stippled(v, p1, Colour::Main);
        Stippled(v, p3, Colour::Main);
        // At most 10 and never longer than the shorter arm: arms of 6 and 14 give a radius of 6.
        const float r = std::min({10.0f, (p1 - v).Length(), (p3 - v).Length()});
        Math::Point d1 = p1 - v;
        Math::Point d3 = p3 - v;
        d1.Normalize();
        d3.Normalize();
        // The arm directions are turned a quarter turn in the picture plane, one each way. With p1
        // along z and p3 along y, the accepted samples are those with y >= 0 and z >= 0, the
        // quarter between the arms.
        const Math::Point n1 = d1.Cross(kX10);
        const Math::Point n3 = -(d3.Cross(kX10));
        // Kind 10 always fills the part between the arms; kind 4 does so only with highlightAngle
        // set and otherwise fills the rest of the circle.
        const bool inner = highlightAngle || kind == 10;
        const auto inside = [&](const Math::Point& s) {
            const bool between = Side(v, n1, s) >= -kSideTolerance && Side(v, n3, s) >= -kSideTolerance;
            return inner ? between : !between;
        };
        glDisable(GL_LINE_STIPPLE);
        Sector(v, r, v + d1 * r, v + d3 * r, inside);
        glEnable(GL_LINE_STIPPLE);
        break;
    }
    case 5: {
        Math::Point j;
        Math::Point l;
        Math::Point s;
        Math::Point e;
        if (!GetLineEnds(args[0], j, l) || !GetLineEnds(args[1], s, e))
            break;
        // Works in y-z and yields a default point for parallel lines, so the result alone does not
        // tell whether there was a crossing.
        const auto crossing = [](const Math::Point& a, const Math::Point& b, const Math::Point& c,
                                 const Math::Point& d) {
            const double den = (static_cast<double>(a.y) - b.y) * (static_cast<double>(c.z) - d.z) -
                               (static_cast<double>(a.z) - b.z) * (static_cast<double>(c.y) - d.y);
            if (den == 0.0)
                return Math::Point();
            const double u = static_cast<double>(a.y) * b.z - static_cast<double>(a.z) * b.y;
            const double w = static_cast<double>(c.y) * d.z - static_cast<double>(c.z) * d.y;
            return Math::Point(0.0f, static_cast<float>((u * (c.y - d.y) - (a.y - b.y) * w) / den),
                               static_cast<float>((u * (c.z - d.z) - (a.z - b.z) * w) / den));
        };
        Math::Point u = l - j;
        Math::Point k = e - s;
        u.Normalize();
        k.Normalize();
        Math::Point c = crossing(j, l, s, e);
        bool moved = false;
        Math::Point sMoved = s;
        Math::Point eMoved = e;
        if (owner != nullptr) {
            const Math::Point* corners = owner->GetXRayPlaneRecord().GetCorners();
            const bool outside = c.z > corners[0].z || c.z < corners[3].z || -c.y < corners[3].x ||
                                 -c.y > corners[0].x;
            if (outside) {
                // Brings the middle of the second segment onto the middle of the first, so that
                // lines which are not parallel cross there. A pure shift keeps the direction and
                // therefore the angle.
                const Math::Point shift = (j + l) * 0.5f - (s + e) * 0.5f;
                sMoved = s + shift;
                eMoved = e + shift;
                c = crossing(j, l, sMoved, eMoved);
                k = eMoved - sMoved;
                k.Normalize();
                moved = true;
            }
        }
        const float r = std::min(std::min((l - j).Length(), 10.0f), std::min((e - s).Length(), 10.0f));
        const Math::Point first = u.Cross(kMinusX10);
        const Math::Point second = k.Cross(kMinusX10);
        const auto keep = [&](const Math::Point& p) {
            if (Side(c, first, p) > kSideTolerance)
                return false;
            // The side of the first line is fixed, and highlightAngle picks the side of the
            // second. The two settings therefore select neighbouring sectors, an angle and its
            // supplement.
            return highlightAngle ? Side(c, second, p) >= -kSideTolerance : Side(c, second, p) <= kSideTolerance;
        };
        glDisable(GL_LINE_STIPPLE);
        Sector(c, r, c + u * r, c + k * (highlightAngle ? r : -r), keep);
        glEnable(GL_LINE_STIPPLE);
        // The shifted copy is drawn as the measured line, and long dashes tie its ends to the real
        // ones.
        if (moved) {
            Stippled(sMoved, eMoved, Colour::Main);
            Stippled(s, sMoved, Colour::Construction, 3);
            Stippled(e, eMoved, Colour::Construction, 3);
        } else {
            // Extends a segment to the crossing only when that lies beyond one of its ends. With j
            // at y = 0, l at y = 10 and c at y = 14, the distance past l is 4, so l is joined to
            // c; a crossing within the segment needs no extension.
            if (Side(l, l - j, c) > kSideTolerance)
                Stippled(l, c, Colour::Main);
            else if (Side(j, j - l, c) > kSideTolerance)
                Stippled(j, c, Colour::Main);
            if (Side(e, e - s, c) > kSideTolerance)
                Stippled(e, c, Colour::Main);
            else if (Side(s, s - e, c) > kSideTolerance)
                Stippled(s, c, Colour::Main);
        }
        break;
    }
    case 6:
    case 9: {
        // Both kinds share one construction but order their arguments differently: kind 6 has two
        // points and then the line, kind 9 the line and then two points.
        const int32_t lineArg = kind == 6 ? args[2] : args[0];
        const Math::Point p = point(kind == 6 ? args[0] : args[1]);
        const Math::Point q = point(kind == 6 ? args[1] : args[2]);
        Math::Point a;
        Math::Point b;
        if (!GetLineEnds(lineArg, a, b))
            break;
        Math::Point normal = (a - b).Cross(kMinusX10);
        normal.Normalize();
        const float dp = normal.Dot(p - a);
        const float dq = normal.Dot(q - a);
        // Both points are moved along the normal to their mean distance, so the drawn segment runs
        // parallel to the line and its length is their separation along it. With dp = 4 and dq =
        // 10, h is 7: p moves by 3 and q by -3.
        const float h = (dp + dq) / 2.0f;
        const Math::Point pp = p - normal * dp + normal * h;
        const Math::Point qq = q - normal * dq + normal * h;
        Stippled(pp, qq, Colour::Main);
        LogLength(pp, qq, highlightValue);
        Stippled(p, pp, Colour::Construction, 3);
        Stippled(q, qq, Colour::Construction, 3);
        // For this analysis and this pair of points, each point is also joined to the one named by
        // its second argument. That end uses the stored position, not a computed one, and an id
        // that finds no point leaves its connector out.
        if (kind == 9 && name == L"SWIP" && args[1] == 33 && args[2] == 32) {
            const CephalometryPoint* p33 = FindPoint(33);
            const CephalometryPoint* p32 = FindPoint(32);
            const CephalometryPoint* from33 = p33 != nullptr ? FindPoint(p33->arg2) : nullptr;
            const CephalometryPoint* from32 = p32 != nullptr ? FindPoint(p32->arg2) : nullptr;
            if (from33 != nullptr)
                Stippled(from33->position, p, Colour::Construction, 3);
            if (from32 != nullptr)
                Stippled(from32->position, q, Colour::Construction, 3);
        }
        break;
    }
    case 8:
    // Two segments from four point ids. The kinds differ only in the colour of the second, and
    // only the first is logged.
    case 12: {
        const Math::Point a = point(args[0]);
        const Math::Point b = point(args[1]);
        const Math::Point c = point(args[2]);
        const Math::Point d = point(args[3]);
        Stippled(a, b, Colour::Main);
        Stippled(c, d, kind == 8 ? Colour::Second : Colour::Construction);
        LogLength(a, b, highlightValue);
        break;
    }
    // A kind without a case, such as 7, draws nothing.
    default:
        break;
    }
    glDisable(GL_LINE_STIPPLE);
}

} // namespace Cephalometry
} // namespace Vreo
