#pragma once

#include <cstdint>

namespace Vreo {
namespace Geometry {

// Bytes of the model document that the interaction modes and the views'
// presses set; not part of the parameter snapshot.
struct GeometryInteractionState
{
    // Set by the condyle-point tool; cleared by every mode change but to 35.
    // While set a click on a tooth does not select it.
    bool articulatorDisplay = false;
    // The view's answer of HitTestSelectionHandles at the last press.
    bool ringGrabbed = false;
    // Plane picking is on: IsPlaneIncomplete answers with it.
    bool planePicking = true;
    // The handle of the ray tool is grabbed, and the handle mask of the
    // document's own drags (ring bits 8, 16, 32, arrow bits 1, 2, 4).
    bool rayHandleGrabbed = false;
    int32_t pickedHandleMask = 0;
    // The last point AddSuperimpositionPoint took went to the first list.
    bool lastSuperimpositionPointFirst = false;
};

} // namespace Geometry
} // namespace Vreo
