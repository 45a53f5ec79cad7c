#pragma once

#include <cstdint>

namespace Vreo {
namespace Geometry {

// What the last pick under the cursor found, so that the following drag moves
// the right thing. Plain values of the model document, never recorded for undo.
struct DragTargetState
{
    // Kinds of the drag target.
    enum Kind : int32_t {
        kOtherObject = 0,
        kRayPoint = 1,
        kArticulatorPoint = 2,
        kRegionNote = 3,
        kUpperArch = 4,
        kLowerArch = 5,
        kContourReferencePoint = 6,
        kBracket = 7,
        kCephalometryPoint = 9,
        kSelectedTooth = 10,
        kCephalometryLine = 11,
        kImplant = 13,
        kReferencePoint = 14,
        kUpperArchCurve = 15,
        kLowerArchCurve = 16,
        kImagePlaneHandle = 17,
        kMotion = 18,
    };

    int32_t kind = kOtherObject;
    int32_t part = 0;  // the arm (1 x, 2 y, 3 z) or the component's own answer
    int32_t index = 0; // which point of the list

    // A marked object point being dragged.
    bool markedPointDrag = false;
    int32_t markedPointIndex = 0;
    // A point of the superimposition point pairs being dragged: the flag for
    // either list, the one for the volume side, and the index.
    bool pairPointDrag = false;
    bool volumePointDrag = false;
    int32_t pairPointIndex = 0;
    // The superimposition is on a CT volume: the pairs' partners are volume
    // points (set by the superimposition view).
    bool volumeSuperimposition = false;
};

} // namespace Geometry
} // namespace Vreo
