// Cephalometry: the values of the functions and their units.
#include "cephalometry/cephalometry.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Cephalometry {

namespace {

// Computes the value of an analysis function from the positions of its points and lines, and names
// its unit. GetFunctionValue picks the calculation by kind; the methods it calls fetch positions
// through ComputePointPosition and GetLineEnds, calculate in double with Vec and narrow the result
// to float. A line that cannot be resolved gives 0, which a caller cannot tell from a measured 0.
// GetFunctionUnit switches on the same kind numbers, so a new kind has to be added to both
// switches.
constexpr double kDegrees = 180.0 / 3.141592653589793;
// An absolute limit, not scaled to the line lengths: below it the lines in GetLineToLineDistance
// count as parallel, and a numerator counts as 0.
constexpr double kSmall = 1e-7;
constexpr double kSideTolerance = 2.220446049250313e-16; // 2^-52

struct Vec
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    Vec() = default;
    Vec(double px, double py, double pz) : x(px), y(py), z(pz) {}
    explicit Vec(const Math::Point& p) : x(p.x), y(p.y), z(p.z) {}

    Vec operator+(const Vec& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec operator-(const Vec& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec operator*(double f) const { return {x * f, y * f, z * f}; }
    double Dot(const Vec& o) const { return x * o.x + y * o.y + z * o.z; }
    Vec Cross(const Vec& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double Length() const { return std::sqrt(Dot(*this)); }
    Vec Unit() const
    {
        const double l = Length();
        // A vector of no length is returned as it is, which avoids a division by zero. AngleAt
        // then sees a dot product of 0 and gives 90 degrees when a point coincides with the
        // vertex.
        return l != 0.0 ? Vec(x / l, y / l, z / l) : *this;
    }
};

// The foot of the perpendicular from x on the line ab; x for a line of no length.
Vec Foot(const Vec& a, const Vec& b, const Vec& x)
{
    const Vec d = b - a;
    const double dd = d.Dot(d);
    if (dd == 0.0)
        return x;
    // The factor is not limited to 0..1, so the foot may lie beyond a or b. For a = (0,0,0), b =
    // (0,2,0), x = (0,5,1) it is 10 / 4 = 2.5 and the foot is (0,5,0).
    return a + d * ((x - a).Dot(d) / dd);
}

// The angle at the vertex v between the directions to a and c, 0 to 180.
double AngleAt(const Vec& a, const Vec& v, const Vec& c)
{
    const double dot = (a - v).Unit().Dot((c - v).Unit());
    // Rounding can push the dot product slightly past 1 or -1, where acos would return NaN, hence
    // the limits.
    return std::acos(std::max(-1.0, std::min(1.0, dot))) * kDegrees;
}

// The signed distance of p from the plane through a, b and b + (1,0,0); 0
// when a and b lie on one line along x.
double SideOfLine(const Vec& a, const Vec& b, const Vec& p)
{
    // The normal has no x part, so differences in x do not count. With b - a = (0,1,0) it is
    // (0,0,1), and a point 2 above a in z gives +2; swapping a and b flips the sign.
    const Vec n = Vec(1.0, 0.0, 0.0).Cross(b - a);
    const double length = n.Length();
    return length != 0.0 ? n.Dot(p - a) / length : 0.0;
}

} // namespace

float Cephalometry::GetPointsDistance(int32_t p1, int32_t p2) const
{
    return static_cast<float>((Vec(ComputePointPosition(p1)) - Vec(ComputePointPosition(p2))).Length());
}

float Cephalometry::GetPointLineDistance(int32_t point, int32_t line, bool signedValue) const
{
    Math::Point a;
    Math::Point b;
    if (!GetLineEnds(line, a, b))
        return 0.0f;
    const double distance = SideOfLine(Vec(a), Vec(b), Vec(ComputePointPosition(point)));
    return static_cast<float>(signedValue ? distance : std::fabs(distance));
}

// The shortest distance between the two lines taken as segments from end to end, not as endless
// lines. The closest points are a1 + u * sc and a2 + v * tc, with sc and tc kept within 0..1. Two
// pieces of one line, y from 0 to 1 and y from 3 to 4, are therefore 2 apart, not 0.
float Cephalometry::GetLineToLineDistance(int32_t line1, int32_t line2) const
{
    Math::Point a1;
    Math::Point b1;
    Math::Point a2;
    Math::Point b2;
    if (!GetLineEnds(line1, a1, b1) || !GetLineEnds(line2, a2, b2))
        return 0.0f;
    const Vec u = Vec(b1) - Vec(a1);
    const Vec v = Vec(b2) - Vec(a2);
    const Vec w = Vec(a1) - Vec(a2);
    const double a = u.Dot(u);
    const double b = u.Dot(v);
    const double c = v.Dot(v);
    const double d = u.Dot(w);
    const double e = v.Dot(w);
    // Becomes 0 for parallel directions or a line of no length, where the general solution would
    // divide by it.
    const double D = a * c - b * b;
    double sN;
    double sD = D;
    double tN;
    double tD = D;
    // Parallel lines have no single closest pair, so the start of the first line is taken and the
    // second parameter is e / c.
    if (D < kSmall) {
        sN = 0.0;
        sD = 1.0;
        tN = e;
        tD = c;
    } else {
        sN = b * e - c * d;
        tN = a * e - b * d;
        // The first parameter is held to its segment first; the second is then solved again for
        // the end chosen, with c as its divisor.
        if (sN < 0.0) {
            sN = 0.0;
            tN = e;
            tD = c;
        } else if (sN > sD) {
            sN = sD;
            tN = e + b;
            tD = c;
        }
    }
    // If the second parameter leaves its segment, it is set to that end and the first is solved
    // again and limited. In the example above tN is -3, so tN becomes 0, and as -d = 3 exceeds a =
    // 1 the first parameter becomes 1.
    if (tN < 0.0) {
        tN = 0.0;
        if (-d < 0.0) {
            sN = 0.0;
        } else if (-d > a) {
            sN = sD;
        } else {
            sN = -d;
            sD = a;
        }
    } else if (tN > tD) {
        tN = tD;
        if (-d + b < 0.0) {
            sN = 0.0;
        } else if (-d + b > a) {
            sN = sD;
        } else {
            sN = -d + b;
            sD = a;
        }
    }
    const double sc = std::fabs(sN) < kSmall || sD == 0.0 ? 0.0 : sN / sD;
    const double tc = std::fabs(tN) < kSmall || tD == 0.0 ? 0.0 : tN / tD;
    return static_cast<float>((w + u * sc - v * tc).Length());
}

float Cephalometry::GetPointsAngle(int32_t p1, int32_t vertex, int32_t p3, bool angle) const
{
    const Vec a(ComputePointPosition(p1));
    const Vec v(ComputePointPosition(vertex));
    const Vec c(ComputePointPosition(p3));
    const double theta = AngleAt(a, v, c);
    // With all three points on one line the flag works the other way round: an angle of 0 gives
    // 360 when it is set and 0 when it is not, while 180 stays 180 either way.
    const bool collinear = (a - v).Cross(c - v).Length() == 0.0;
    const bool inner = collinear ? !angle : angle;
    return static_cast<float>(inner ? theta : 360.0 - theta);
}

float Cephalometry::GetLinesAngle(int32_t line1, int32_t line2, bool angle) const
{
    Math::Point a1;
    Math::Point b1;
    Math::Point a2;
    Math::Point b2;
    if (!GetLineEnds(line1, a1, b1) || !GetLineEnds(line2, a2, b2))
        return 0.0f;
    // Both directions run from the second end to the first, so swapping the ends of one line turns
    // theta into 180 - theta, for example 120 into 60.
    const double dot = (Vec(a1) - Vec(b1)).Unit().Dot((Vec(a2) - Vec(b2)).Unit());
    // Rounding may leave the dot product just outside [-1, 1].
    const double theta = std::acos(std::max(-1.0, std::min(1.0, dot))) * kDegrees;
    return static_cast<float>(angle ? theta : 180.0 - theta);
}

namespace {

// The ends of a line as kinds 6 and 9 use them: resolved only for a
// construction other than 0 and with an owner.
bool ProjectionLine(const Cephalometry& c, int32_t index, Vec& a, Vec& b)
{
    const CephalometryLine* line = c.GetLine(index);
    if (line == nullptr)
        return false;
    Math::Point pa = c.ComputePointPosition(line->p1);
    Math::Point pb = c.ComputePointPosition(line->p2);
    if (line->parallel != 0 && c.owner != nullptr)
        c.ResolveLineEnds(line->parallel, pa, pb);
    a = Vec(pa);
    b = Vec(pb);
    return true;
}

} // namespace

// Measures along the line between the feet of the two points, which may lie beyond its ends. For a
// line of no length Foot returns the points themselves, so this becomes their plain distance.
float Cephalometry::GetProjectionsDistance(int32_t p1, int32_t p2, int32_t line) const
{
    Vec a;
    Vec b;
    if (!ProjectionLine(*this, line, a, b))
        return 0.0f;
    const Vec p = Foot(a, b, Vec(ComputePointPosition(p1)));
    const Vec q = Foot(a, b, Vec(ComputePointPosition(p2)));
    return static_cast<float>((p - q).Length());
}

float Cephalometry::GetSignedProjectionsDistance(int32_t line, int32_t p1, int32_t p2, int32_t reference) const
{
    Vec a;
    Vec b;
    if (!ProjectionLine(*this, line, a, b))
        return 0.0f;
    const Vec p(ComputePointPosition(p1));
    const Vec q(ComputePointPosition(p2));
    const Vec r(ComputePointPosition(reference));
    const double g = (Foot(a, b, p) - Foot(a, b, q)).Length();
    // The sign comes from the full distances to the reference, not from the feet: feet 3 apart
    // give +3 when p2 is farther from it than p1, and -3 when it is nearer or equally far.
    return static_cast<float>((q - r).Length() > (p - r).Length() ? g : -g);
}

float Cephalometry::GetFunctionValue(int32_t kind, int32_t arg1, int32_t arg2, int32_t arg3, int32_t arg4,
                                     bool angle, bool signedValue) const
{
    // signedValue affects kind 2 alone; kind 11 is the same measurement with the sign kept. Kind 9
    // takes its line first, while kind 6 takes it last.
    switch (kind) {
    case 1:
        return GetPointsDistance(arg1, arg2);
    case 2:
        return GetPointLineDistance(arg1, arg2, signedValue);
    case 3:
        return GetLineToLineDistance(arg1, arg2);
    case 4:
        return GetPointsAngle(arg1, arg2, arg3, angle);
    case 5:
        return GetLinesAngle(arg1, arg2, angle);
    case 6:
        return GetProjectionsDistance(arg1, arg2, arg3);
    case 8: {
        // A ratio in percent: 60 over 80 gives 75. The test keeps coinciding points from causing a
        // division by zero.
        const float divisor = GetPointsDistance(arg3, arg4);
        if (divisor == 0.0f)
            return 0.0f;
        return 100.0f * GetPointsDistance(arg1, arg2) / divisor;
    }
    case 9:
        return GetSignedProjectionsDistance(arg1, arg2, arg3, arg4);
    case 10: {
        const Vec a(ComputePointPosition(arg1));
        const Vec v(ComputePointPosition(arg2));
        const Vec c(ComputePointPosition(arg3));
        double theta = AngleAt(a, v, c);
        // The angle turns negative when the third point lies on the positive side of the line or
        // on it; the tolerance keeps rounding from deciding the case on the line. Clearing the
        // flag then flips the sign.
        if (SideOfLine(a, v, c) >= -kSideTolerance)
            theta = -theta;
        return static_cast<float>(angle ? theta : -theta);
    }
    case 11:
        return GetPointLineDistance(arg1, arg2, true);
    case 12:
        return GetPointsDistance(arg1, arg2) - GetPointsDistance(arg3, arg4);
    default:
        return 0.0f;
    }
}

std::wstring Cephalometry::GetFunctionUnit(int32_t kind)
{
    switch (kind) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 9:
    case 12:
        return L"mm";
    case 4:
    case 5:
    case 10:
        return L"deg";
    case 7:
        return L"";
    case 8:
        return L"%";
    default:
        return L"none";
    }
}

} // namespace Cephalometry
} // namespace Vreo
