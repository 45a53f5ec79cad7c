#pragma once

// Box tests shared by Box and BoxD.

#include <cmath>

namespace Vreo {
namespace Math {
namespace Detail {

// Corners of the six face planes; planes 2k and 2k + 1 are opposite faces
// whose normals point the same way.
constexpr int kBoxFacePlaneCorners[6][3] = {{0, 1, 2}, {4, 5, 6}, {0, 3, 4}, {1, 2, 5}, {0, 1, 4}, {3, 2, 7}};

// The six face planes of a box from its (transformed) corners.
template <typename PlaneT, typename PointT>
void BoxFacePlanes(const PointT (&corners)[8], PlaneT (&planes)[6])
{
    for (int i = 0; i < 6; ++i) {
        const int* k = kBoxFacePlaneCorners[i];
        planes[i].SetFromPoints(corners[k[0]], corners[k[1]], corners[k[2]]);
    }
}

// True when all eight `otherCorners` lie beyond one face of the box with the
// (transformed) `corners`: for a pair of opposite faces, a corner on the
// positive side of both planes (beyond 2^-52) is beyond the one face, a corner
// on the negative side of both beyond the other. A face pair of a flat box
// has no plane (zero normal) and cannot separate, so it is skipped.
// The planes are those of BoxFacePlanes.
template <typename PlaneT, typename PointT>
bool FacePlanesSeparate(const PlaneT (&planes)[6], const PointT (&otherCorners)[8])
{
    const double kTolerance = 2.220446049250313e-16; // 2^-52
    const auto isDegenerate = [](const PlaneT& plane) { return plane.a == 0.0 && plane.b == 0.0 && plane.c == 0.0; };
    for (int pair = 0; pair < 3; ++pair) {
        const PlaneT& first = planes[2 * pair];
        const PlaneT& second = planes[2 * pair + 1];
        if (isDegenerate(first) || isDegenerate(second))
            continue;
        int beyondFirst = 0;
        int beyondSecond = 0;
        // GetSignedDistance, with each plane's normal length taken once.
        const double length1 = std::sqrt(first.a * first.a + first.b * first.b + first.c * first.c);
        const double length2 = std::sqrt(second.a * second.a + second.b * second.b + second.c * second.c);
        for (const PointT& corner : otherCorners) {
            // A corner on a face plane is not beyond that face, whichever way
            // the normals point, so boxes that share a face intersect.
            const double value1 = first.Evaluate(corner);
            const double value2 = second.Evaluate(corner);
            const double distance1 = length1 != 0.0 ? value1 / length1 : value1;
            const double distance2 = length2 != 0.0 ? value2 / length2 : value2;
            if (distance1 > kTolerance && distance2 > kTolerance)
                ++beyondFirst;
            else if (distance1 < -kTolerance && distance2 < -kTolerance)
                ++beyondSecond;
        }
        if (beyondFirst == 8 || beyondSecond == 8)
            return true;
    }
    return false;
}

template <typename PlaneT, typename PointT>
bool FacePlanesSeparate(const PointT (&corners)[8], const PointT (&otherCorners)[8])
{
    PlaneT planes[6];
    BoxFacePlanes(corners, planes);
    return FacePlanesSeparate(planes, otherCorners);
}

// False when the three points lie strictly beyond one side of the box on one
// axis (tested x-low, x-high, y-low, y-high, z-low, z-high).
template <typename PointT>
bool MayIntersectTriangle(const PointT& min, const PointT& max, const PointT& p, const PointT& q, const PointT& r)
{
    if (p.x < min.x && q.x < min.x && r.x < min.x)
        return false;
    if (p.x > max.x && q.x > max.x && r.x > max.x)
        return false;
    if (p.y < min.y && q.y < min.y && r.y < min.y)
        return false;
    if (p.y > max.y && q.y > max.y && r.y > max.y)
        return false;
    if (p.z < min.z && q.z < min.z && r.z < min.z)
        return false;
    if (p.z > max.z && q.z > max.z && r.z > max.z)
        return false;
    return true;
}

// Separation test of two boxes under their matrices: only the six face
// directions of each box are tried.
template <typename PlaneT, typename BoxT, typename MatrixT>
bool Intersects(const BoxT& box, const MatrixT& matrix, const BoxT& other, const MatrixT& otherMatrix)
{
    decltype(box.min) corners[8];
    decltype(box.min) otherCorners[8];
    box.GetCorners(corners);
    other.GetCorners(otherCorners);
    for (int i = 0; i < 8; ++i) {
        corners[i] = corners[i].Transform(matrix);
        otherCorners[i] = otherCorners[i].Transform(otherMatrix);
    }
    return !FacePlanesSeparate<PlaneT>(corners, otherCorners) && !FacePlanesSeparate<PlaneT>(otherCorners, corners);
}

} // namespace Detail
} // namespace Math
} // namespace Vreo
