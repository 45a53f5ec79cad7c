#pragma once

#include <cstdint>

namespace Vreo {
namespace Geometry {

// Display state of a model document that its 3D items read: which jaws are
// shown, whether the superimposition applies, and the shown tabs that change
// how objects are drawn. Plain document members, never recorded for undo.
struct GeometryDisplayFlags
{
    bool showMaxilla = true;
    bool showMandible = true;
    // The secondary (superimposition) objects follow the jaw flags by their own ranges.
    bool secondaryModels = false;
    // The superimposition matrix applies to the superimposed objects.
    bool superimpositionActive = false;
    // This document is the combined model of the superimposition view.
    bool superimpositionModel = false;
    bool archesShown = false;
    int32_t bracketsShown = 0; // a small value, not only 0 and 1
    // "Show arches in global scope" and the arch width display flags:
    // maxilla 3-3, maxilla 6-6, mandible 3-3, mandible 6-6.
    bool archesGlobal = false;
    bool archWidthShown[4] = {false, false, false, false};

    // ---- Tabs, render options and tools (geometry_display.cpp) ----
    // Which right-hand tab is shown: the painters draw only what belongs to it.
    bool measurementsShown[2] = {false, false};
    bool analysesShown = false;
    bool segmentationShown = false;
    bool notesShown = false;
    bool cephalometryShown = false;
    bool virtualArticulatorShown = false;
    bool motionShown = false;
    bool renderOptions[2] = {true, true};
    bool renderFlag = false;
    // Read once from the settings when the document is built.
    bool gridShown = ShowGridAtStartup();
    // The brackets tab is picking a tooth's reference points.
    bool toothMeasuring = false;
    // The measurements tab's "Show brackets": the teeth's brackets are drawn while measuring.
    bool measurementBracketsShown = false;
    // 1 brackets and motion appliance placement, 3 contours and picture
    // calibration, 6 another tab, 7 motion tab.
    int32_t activeTool = 0;
    bool paintFlag = true;
    bool captionFlag = false;
    // The painter rebuilds the X-ray picture textures (side and front) and
    // the picture-plane textures while set, then clears them.
    bool xRayTextureDirty = false;
    // The X-ray index whose picture the side plane holds (-1 none): an index set
    // by a file reader or a copy rebuilds the plane as well.
    int32_t xRayTextureIndex = -1;
    // The same for the front plane and the front X-ray index.
    int32_t frontXRayTextureIndex = -1;
    bool pictureTextureDirty = true;
    // The same for the picture plane of the segmentation tab.
    bool segmentationPictureDirty = false;
    // The compared cephalometry is drawn while the cephalometry tab's compare
    // page is shown, with its points, lines and soft-tissue contours as chosen.
    bool compareShown = false;
    bool compareShowPoints = true;
    bool compareShowLines = true;
    bool compareShowSoftTissue = true;

    // The "ShowGridAtStartup" setting.
    static bool ShowGridAtStartup();
};

} // namespace Geometry
} // namespace Vreo
