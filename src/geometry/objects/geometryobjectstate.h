#pragma once

#include "geometry/brackets/bracket.h"
#include "math/geometryobjectpoint.h"
#include "math/moveablestate.h"
#include "math/point.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {

// The state of a mesh object that undo captures and swaps, duplication copies
// and the study file stores. Copy-constructible and assignable as a whole.
struct GeometryObjectState : MoveableState
{
    // Unlike other items, an object does not follow the indirect matrix by default.
    GeometryObjectState() { followsIndirectMatrix = false; }

    // The visible flag as the model document saved it before showing only some objects.
    bool savedVisible = true;
    std::wstring name;
    // Path points and radius of a nerve tube.
    std::vector<Math::Point> nervePath;
    float nerveRadius = 1.5f;
    // Membership of the before- and after-treatment objects of the surgical-guide report.
    bool beforeTreatment = true;
    bool afterTreatment = false;
    // A pivot point was read from the study into the first rotation centre.
    bool pivotPointSet = false;
    // The object follows its reference object (an attachment following its tooth).
    bool referenceCopy = false;
    bool phantom = false;
    // Painted again behind the other objects so that it shows through them.
    bool specialPoint = false;
    // Merged into a tooth-with-attachments object.
    bool merged = false;
    // Made by cutting a tooth together with its attachments.
    bool cutWithAttachments = false;
    // Non-zero for an attachment: 1 classic, 2 recessed, 3 other.
    int32_t attachmentKind = 0;
    // Placement record of an attachment object.
    Brackets::Bracket attachmentRecord;
    // At most three points picked on the surface; the fourth pick starts a new list.
    std::vector<Math::GeometryObjectPoint> surfacePoints;
    // Displacement per control type code (tooth), applied through the vertex influence weights.
    std::map<int32_t, Math::Point> vertexMap;
};

} // namespace Geometry
} // namespace Vreo
