/*
 * Does box arithmetic in double precision and hands the triangle and box-to-box tests to the
 * templates shared with Box, so a change there alters both types.
 */
#include "math/boxd.h"

#include "math/boxseparation.h"
#include "math/matrix.h"
#include "math/planed.h"

#include <algorithm>

namespace Vreo {
namespace Math {

void BoxD::Include(const PointD& p)
{
    min.x = std::min(min.x, p.x);
    min.y = std::min(min.y, p.y);
    min.z = std::min(min.z, p.z);
    max.x = std::max(max.x, p.x);
    max.y = std::max(max.y, p.y);
    max.z = std::max(max.z, p.z);
}

void BoxD::Inflate(double margin)
{
    const PointD m(margin, margin, margin);
    min -= m;
    max += m;
}

void BoxD::GetCorners(PointD corners[8]) const
{
    // kBoxFacePlaneCorners indexes this array: its first plane takes corners 0, 1 and 2, the min.z
    // face, so the order is fixed.
    corners[0] = PointD(min.x, min.y, min.z);
    corners[1] = PointD(max.x, min.y, min.z);
    corners[2] = PointD(max.x, max.y, min.z);
    corners[3] = PointD(min.x, max.y, min.z);
    corners[4] = PointD(min.x, min.y, max.z);
    corners[5] = PointD(max.x, min.y, max.z);
    corners[6] = PointD(max.x, max.y, max.z);
    corners[7] = PointD(min.x, max.y, max.z);
}

bool BoxD::Contains(const PointD& p) const
{
    const double e = 2.220446049250313e-16; // 2^-52
    // A bound of 10 absorbs e in rounding, which leaves a plain inclusive comparison there.
    return p.x >= min.x - e && p.x <= max.x + e && p.y >= min.y - e && p.y <= max.y + e && p.z >= min.z - e
        && p.z <= max.z + e;
}

bool BoxD::MayIntersectTriangle(const PointD& p, const PointD& q, const PointD& r) const
{
    return Detail::MayIntersectTriangle(min, max, p, q, r);
}

bool BoxD::Intersects(const Matrix& matrix, const BoxD& other, const Matrix& otherMatrix) const
{
    // PlaneD is named explicitly because the plane type cannot be deduced from the arguments.
    return Detail::Intersects<PlaneD>(*this, matrix, other, otherMatrix);
}

} // namespace Math
} // namespace Vreo
