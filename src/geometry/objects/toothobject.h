#pragma once

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "math/geometryobjecttypes.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {

// The first tooth object of the document with the tooth index, or null.
inline GeometryObject* ToothObjectOfIndex(const Geometry& document, int32_t tooth)
{
    for (GeometryObject* object : document.objects) {
        if (object != nullptr && GeometryObjectTypes::IsTooth(object->GetTypeCode()) &&
            Geometry::GetToothNumberIndex(object->GetTypeCode()) == tooth)
            return object;
    }
    return nullptr;
}

} // namespace Geometry
} // namespace Vreo
