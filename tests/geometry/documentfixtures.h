#pragma once

// Helpers of the model document tests: objects and groups placed in a
// document, with the recording observers, log capture and history reset.

#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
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

} // namespace DocumentTest
