// Geometry: the matrices under which objects and items are shown, and the
// superimposition fit.
#include "geometry/geometry.h"

#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "math/geometryobjecttypes.h"
#include "math/plane.h"

#include <algorithm>

namespace Vreo {
namespace Geometry {

// Shares the full lookup below and drops its visibility answer.
Math::Matrix Geometry::GetGeometryObjectMatrix(int32_t typeCode) const
{
    bool visible = false;
    return GetGeometryObjectMatrix(typeCode, visible);
}

Math::Matrix Geometry::GetGeometryObjectMatrix(int32_t typeCode, bool& visible) const
{
    // Both early returns give a default matrix, so only the flag tells them apart: no type code
    // counts as visible, a code without an object does not.
    if (typeCode == GeometryObjectTypes::NoTypeCode()) {
        visible = true;
        return Math::Matrix();
    }
    const GeometryObject* object = GetGeometryObjectOfType(typeCode);
    if (object == nullptr) {
        visible = false;
        return Math::Matrix();
    }
    visible = object->IsVisible();
    const GeometryObjectIndirectMatrix indirect(const_cast<Geometry*>(this), GeometryObjectIndirectMatrix::kAll);
    // The product is built in the order indirect, global, own transform. Matrix products do not
    // commute, so swapping two of these steps places the object elsewhere.
    Math::Matrix result = indirect.GetMatrixForObject(object);
    result.Multiply(parameters.globalMatrix);
    result.Multiply(object->GetTransform());
    return result;
}

// The same product without the indirect part. GetSuperimpositionMatrix uses it to bring its first
// point list into world positions.
Math::Matrix Geometry::GetGeometryObjectMatrixWithoutIndirect(int32_t typeCode) const
{
    if (typeCode == GeometryObjectTypes::NoTypeCode())
        return Math::Matrix();
    const GeometryObject* object = GetGeometryObjectOfType(typeCode);
    if (object == nullptr)
        return Math::Matrix();
    Math::Matrix result = parameters.globalMatrix;
    result.Multiply(object->GetTransform());
    return result;
}

Math::Matrix Geometry::GetItemMatrix(const Moveable* item) const
{
    // A null item gets a default matrix, without the global matrix.
    if (item == nullptr)
        return Math::Matrix();
    Math::Matrix result = parameters.globalMatrix;
    result.Multiply(item->GetTransform());
    return result;
}

Math::Matrix Geometry::GetBaseObjectMatrix() const
{
    // The first mandible model or gingiva in list order decides, so reordering the objects can
    // change the result when both are present.
    for (const GeometryObject* object : objects) {
        if (object == nullptr)
            continue;
        const int32_t code = object->GetTypeCode();
        if (GeometryObjectTypes::IsMandibleModel(code) || GeometryObjectTypes::IsMandibleGingiva(code))
            return object->GetMatrix();
    }
    return Math::Matrix();
}

namespace {

// (p0 - p1) x (p2 - p1) summed over the consecutive triples.
Math::Point NormalSum(const std::vector<Math::Point>& points)
{
    // Four points give the triples 0-1-2 and 1-2-3. For (1,0,0), (0,0,0), (0,1,0) the term is
    // (1,0,0) x (0,1,0) = (0,0,1). The test adds 2 to i because size() - 2 would wrap round for
    // short lists.
    Math::Point sum;
    for (size_t i = 0; i + 2 < points.size(); ++i)
        sum += (points[i] - points[i + 1]).Cross(points[i + 2] - points[i + 1]);
    return sum;
}

// The frame of segment i: the summed normal and the normal of the plane
// through the segment that contains the summed normal.
Math::Matrix SegmentFrame(const std::vector<Math::Point>& points, size_t i, const Math::Point& normalSum)
{
    Math::Plane plane;
    // The third point lies off the segment's end along the summed normal, so the plane normal is
    // perpendicular to that normal, as the two axes of a frame must be.
    plane.SetFromPoints(points[i], points[i + 1], points[i + 1] + normalSum);
    Math::Matrix frame;
    frame.SetRotationFromAxes(normalSum, plane.normal);
    return frame;
}

} // namespace

Math::Matrix Geometry::GetSuperimpositionMatrix() const
{
    const std::vector<Math::GeometryObjectPoint>& first = parameters.firstSuperimpositionPoints;
    const std::vector<Math::GeometryObjectPoint>& second = parameters.secondSuperimpositionPoints;
    if (first.empty() || second.empty())
        return Math::Matrix();
    // Points are paired by index, and the surplus of the longer list is ignored.
    const size_t n = std::min(first.size(), second.size());

    // This side in world positions; a point whose object is gone keeps its
    // stored position for the frames and is left out of the centre.
    std::vector<Math::Point> p1(n);
    std::vector<Math::Point> p2(n);
    Math::Point c1;
    Math::Point c2;
    size_t counted = 0;
    for (size_t i = 0; i < n; ++i) {
        p1[i] = first[i].point;
        if (GetGeometryObjectOfType(first[i].objectType) != nullptr) {
            p1[i] = first[i].point.Transform(GetGeometryObjectMatrixWithoutIndirect(first[i].objectType));
            c1 += p1[i];
            ++counted;
        }
        p2[i] = second[i].point;
        c2 += p2[i];
    }
    // With no point's object left there is nothing to carry.
    if (counted == 0)
        return Math::Matrix();
    c1 /= static_cast<float>(counted);
    c2 /= static_cast<float>(n);

    Math::Matrix rotation;
    // One or two points define no frame here, so the rotation stays at its default and the result
    // only shifts c1 onto c2. With c1 = (1,0,0) and c2 = (4,2,0) that is a shift by (3,2,0).
    if (n > 2) {
        const Math::Point n1 = NormalSum(p1);
        const Math::Point n2 = NormalSum(p2);
        Math::Matrix mean;
        // The sum has to start from zero, or the default matrix would be averaged in as well.
        for (double& value : mean.m)
            value = 0.0;
        for (size_t i = 0; i + 1 < n; ++i) {
            // Each segment gives one estimate of the rotation: the inverse of its second-side
            // frame times its first-side frame.
            Math::Matrix r = SegmentFrame(p2, i, n2);
            r.Invert();
            r.Multiply(SegmentFrame(p1, i, n1));
            mean += r;
        }
        // n points have n - 1 segments, so four points average three estimates. n > 2 keeps the
        // divisor at 2 or more.
        mean *= 1.0f / static_cast<float>(n - 1);
        Math::Point angles;
        // A mean of rotation matrices is in general no rotation itself. Taking its angles and
        // rebuilding from them in the order Z, Y, X gives a proper rotation again.
        mean.GetEulerAngles(angles);
        rotation.RotateZ(angles.z);
        rotation.RotateY(angles.y);
        rotation.RotateX(angles.x);
    }

    Math::Matrix result;
    // Read from the last step back: the first centre moves to the origin, the rotation turns about
    // it, and the result moves to the second centre.
    result.Translate(c2.x, c2.y, c2.z);
    result.Multiply(rotation);
    result.Translate(-c1.x, -c1.y, -c1.z);
    return result;
}

} // namespace Geometry
} // namespace Vreo
