#pragma once

// Helpers of the model document tests: objects and groups placed in a
// document, with the recording observers, log capture and history reset.

#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "math/point.h"
#include "recordingfixtures.h"

#include <cstdint>

namespace DocumentTest {

// A mesh object of the code in the document's list (one reference), in the group.
inline Vreo::Geometry::GeometryObject* AddObject(Vreo::Geometry::Geometry& document, int32_t code,
                                                 int32_t groupId = Vreo::Geometry::MoveableState::kNoGroup)
{
    auto* object = new Vreo::Geometry::GeometryObject(&document, false);
    object->SetTypeCode(code);
    object->GetState().groupId = groupId;
    object->AddObserver(&document);
    document.objects.push_back(object);
    return object;
}

// A group with its own id in the group (parent id) of the document.
inline Vreo::Geometry::GeometryGroup* AddGroup(Vreo::Geometry::Geometry& document, int32_t id,
                                               int32_t parentId = Vreo::Geometry::MoveableState::kNoGroup)
{
    Vreo::Geometry::GeometryGroup* group = document.AddGeometryGroup();
    group->SetId(id);
    group->GetState().groupId = parentId;
    return group;
}

// A complete three-point plane through a, b and c, each point on the object
// of the type code, at the end of the document's plane list (not selected).
inline Vreo::Measurements::CustomPlane* AddThreePointPlane(Vreo::Geometry::Geometry& document,
                                                          const Vreo::Math::Point& a, const Vreo::Math::Point& b,
                                                          const Vreo::Math::Point& c, int32_t objectType)
{
    auto* plane = new Vreo::Measurements::CustomPlane();
    plane->data.kind = 2;
    const Vreo::Math::Point points[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        plane->data.points[i].point = points[i];
        plane->data.points[i].objectType = objectType;
        plane->data.pointSet[i] = true;
    }
    document.customPlanes.push_back(plane);
    return plane;
}

} // namespace DocumentTest
