#pragma once

#include <cstdint>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Geometry {

// The kinds of DragStep.
enum DragKind : int32_t {
    kPlanePointDrag = 1,
    kCondyleDrag = 2,
    kRegionNoteDrag = 3,
    kUpperArchDrag = 4,
    kLowerArchDrag = 5,
    kToothAxisPointDrag = 6,
    kBracketDrag = 7,
    kPolygonPointDrag = 8,
    kCephalometryPointDrag = 9,
    kObjectDrag = 10,
    kCephalometryHelpDrag = 11,
    kImplantDrag = 13,
    kDerivedPointDrag = 14,
    kUpperArchCurveDrag = 15,
    kLowerArchCurveDrag = 16,
    kPicturePlaneDrag = 17,
    kMotionDrag = 18,
};

// The mouse drag of the model document, from the press that sets the kind to
// EndDrag. Distances in millimetres.
struct GeometryDragState
{
    int32_t kind = 0; // a DragKind, 0 while no drag runs
    int32_t index = 0; // the point, the arch's picked value, or the object's type code
    int32_t axis = 0;  // 1, 2 or 4: X, Y or Z of the model
    // The cephalometric drags: the soft-tissue contour or help line, and the
    // point of it (a help line's first end 0, second end 1).
    int32_t line = 0;
    int32_t element = 0;
    int32_t submode = 0; // 0 none, 1 translation, 2 rotation; kept to the release
    float distance = 0.0f;
    bool distanceShown = false;
    bool contactsDirty = false;
    // Set by the first step of a selection handle drag, cleared at its release.
    bool selectionMoved = false;
    // The three manipulation permissions of the tabs with transform
    // controls; the translate, scale and wheel steps need one of them.
    bool manipulationPermissions[3] = {true, true, true};
    // The modifier keys of the current move; the view sets them on every move.
    bool shiftHeld = false;
    bool controlHeld = false;
    // The items recorded at the press: the first move of the drag adds its
    // own commands and makes it one undo step; a press without a move drops it.
    // Owned.
    History::HistorySet* pressSet = nullptr;

    // What MoveGeometryObjectPoint moves: 1 measurement point, 2 custom plane
    // point, 3 tooth measurement point, 4 symmetry point, 5 guide line point,
    // 6 PAR record point, 7 contour point, 9 polygon point, 10 brush
    // selection; 0 none.
    int32_t pointTarget = 0;
    int32_t pointList = 0;  // the measurement, plane or guide line
    int32_t pointKey = 0;   // the tooth measurement key
    int32_t pointIndex = 0; // the point of it
    // The grabbed measurement is recorded in the pending set of this press.
    bool pointRecorded = false;
    // The grabbed entry of the object points.
    bool objectPointDrag = false;
    int32_t objectPointIndex = 0;
    // The press that grabbed a superimposition point recorded the undo step
    // of its drag: the moves add none.
    bool pairPressRecorded = false;
    // The point drags and strokes of one press gather their undo here; the
    // release makes it one step. Owned.
    History::HistorySet* pendingSet = nullptr;
    // An attachment drag has moved since its press (its undo step is recorded).
    bool attachmentMoved = false;
};

} // namespace Geometry
} // namespace Vreo
