// Geometry: lookups of records. The lookups of
// objects and groups and the group walks join here with the mesh objects.
#include "geometry/geometry.h"

#include "geometry/geometryobjecttypes.h"

namespace Vreo {
namespace Geometry {

Notes::RegionNote* Geometry::GetRegion(uint8_t key) const
{
    const auto found = regions.find(key);
    return found == regions.end() ? nullptr : const_cast<Notes::RegionNote*>(&found->second);
}

Brackets::Bracket* Geometry::GetBracketOfType(int32_t typeCode) const
{
    if (!GeometryObjectTypes::IsTooth(typeCode))
        return nullptr;
    const auto found = brackets.find(GetToothNumberIndex(typeCode));
    return found == brackets.end() ? nullptr : const_cast<Brackets::Bracket*>(&found->second);
}

void Geometry::GetCurrentObjectId(bool& isObject, int32_t& id) const
{
    isObject = parameters.objectSelectionMode;
    id = isObject ? parameters.selectedObjectId : parameters.selectedGroupId;
}

bool Geometry::GetManipulationActive() const
{
    return parameters.manipulationModes[0] || parameters.manipulationModes[1];
}

bool Geometry::IsSegmented() const
{
    return parameters.segmentationState == 5;
}

} // namespace Geometry
} // namespace Vreo
