/*
 * Keeps an axis-aligned box as its two extreme corners and answers coarse overlap questions about
 * it. Growing and scaling change min and max alone and leave cells, vertices and faces as they
 * were. The triangle and box-to-box tests run in templates shared with BoxD.
 */
#include "math/box.h"

#include "math/boxseparation.h"
#include "math/matrix.h"
#include "math/plane.h"

#include <algorithm>

namespace Vreo {
namespace Math {

void Box::Include(const Point& p)
{
    min.x = std::min(min.x, p.x);
    min.y = std::min(min.y, p.y);
    min.z = std::min(min.z, p.z);
    max.x = std::max(max.x, p.x);
    max.y = std::max(max.y, p.y);
    max.z = std::max(max.z, p.z);
}

void Box::Union(const Box& other)
{
    // The other box's two extreme corners bound all eight, so including both is enough.
    Include(other.min);
    Include(other.max);
}

void Box::Inflate(float margin)
{
    const Point m(margin, margin, margin);
    min -= m;
    max += m;
}

void Box::Scale(float factor)
{
    // Scales about the origin, so an off-centre box also moves; a negative factor would leave min
    // above max.
    min *= factor;
    max *= factor;
}

void Box::GetCorners(Point& c0, Point& c1, Point& c2, Point& c3, Point& c4, Point& c5, Point& c6, Point& c7) const
{
    // The separation test picks its face planes by these indices, so the order must stay.
    c0 = Point(min.x, min.y, min.z);
    c1 = Point(max.x, min.y, min.z);
    c2 = Point(max.x, max.y, min.z);
    c3 = Point(min.x, max.y, min.z);
    c4 = Point(min.x, min.y, max.z);
    c5 = Point(max.x, min.y, max.z);
    c6 = Point(max.x, max.y, max.z);
    c7 = Point(min.x, max.y, max.z);
}

void Box::GetCorners(Point corners[8]) const
{
    GetCorners(corners[0], corners[1], corners[2], corners[3], corners[4], corners[5], corners[6], corners[7]);
}

bool Box::Contains(const Point& p) const
{
    const float e = Point::kEpsilon;
    return p.x >= min.x - e && p.x <= max.x + e && p.y >= min.y - e && p.y <= max.y + e && p.z >= min.z - e
        && p.z <= max.z + e;
}

bool Box::MayIntersectTriangle(const Point& p, const Point& q, const Point& r) const
{
    return Detail::MayIntersectTriangle(min, max, p, q, r);
}

bool Box::Intersects(const Matrix& matrix, const Box& other, const Matrix& otherMatrix) const
{
    return Detail::Intersects<Plane>(*this, matrix, other, otherMatrix);
}

} // namespace Math
} // namespace Vreo
