#pragma once

#include <cstdint>

namespace Vreo {
namespace Contours {
class ToothContour;
}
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

    // What PickMeasurementElement found: 1 measurement, 2 custom plane,
    // 3 tooth measurement, 4 symmetry, 5 guide line, 6 macro item, 7 contour
    // point; 0 none.
    int32_t elementKind = 0;
    int32_t elementList = 0;  // the measurement, plane or guide line
    int32_t elementKey = 0;   // the tooth measurement key
    int32_t elementIndex = 0; // the point of it
    // The contour point under the cursor (index -1: none).
    Contours::ToothContour* pickedContour = nullptr; // not owned
    int32_t pickedContourPoint = -1;
    int32_t pickedContourTooth = 0;
    bool pickedContourFlag = false;
    // The companion of the current contour tooth, kept with it.
    int32_t contourCompanion = 0;
    // How many contour points on each side follow a dragged one (0 to 10).
    uint32_t contourNeighbours = 1;

    // The custom plane handle drag: the handle (a point, n the centroid,
    // n + 1 the normal, n + 2 a ring), the ring (8, 16, 32; 0 none), its
    // angles and the rotation applied so far.
    bool planeDrag = false;
    int32_t planeHandle = 0;
    int32_t planeRing = 0;
    float planeAngle = 0.0f;
    float planeStartAngle = 0.0f;
    float planeRotation = 0.0f;
    bool planeRotating = false;

    // Switches of the tabs that gate the picks. The segmentation tab's arch
    // curve flags and wire flag, the study's wire flag, the wire-brackets mode
    // and the cephalometry tab's hide flag.
    bool archCurveFlags[3] = {false, false, false};
    bool segmentationWire = false;
    bool studyWire = false;
    bool wireBracketsMode = false;
    bool cephalometryHidden = false;
};

} // namespace Geometry
} // namespace Vreo
