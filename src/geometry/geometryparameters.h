#pragma once

#include "geometry/setup/toothcontacts.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "math/point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Arches {
class Arch;
}
namespace Measurements {
class Analyse;
class Measurement;
}
namespace Geometry {

// The parameter record of a model document: the state that one undo command
// snapshots and restores whole. Lengths in millimetres, angles in degrees.
// Copied whole (lists, containers and the name deep, the arch and analysis
// pointers as they are: not owned); the compiler's copy operations do that.
struct GeometryParameters
{
    // Places the whole model; composed into every object's drawing and world matrix.
    Math::Matrix globalMatrix;
    // Superimposition points picked on this model and the matching points on the other one.
    std::vector<Math::GeometryObjectPoint> firstSuperimpositionPoints;
    std::vector<Math::GeometryObjectPoint> secondSuperimpositionPoints;
    // Virtual articulator.
    Math::Point firstCondylePoint{45.0f, 25.0f, 36.0f};    // right condyle
    Math::Point secondCondylePoint{-45.0f, 25.0f, 36.0f};  // left condyle
    Math::Point articulatorReferencePoint{0.0f, -15.0f, 0.0f};
    float rotationAroundCondyles = 0.0f;
    float rotationAroundLeftCondyle = 0.0f;
    float rotationAroundRightCondyle = 0.0f;
    float leftEminenceAngle = 40.0f;
    float rightEminenceAngle = 40.0f;
    float protrusion = 0.0f;
    int32_t condyleMode = 1; // 1 rotation about the left condyle, 2 about the right one
    int32_t articulatorFrame = 0;
    int32_t articulatorMovement = 0;
    // Object manipulation mode: the movement operations act while either is set.
    bool manipulationModes[2] = {false, false};
    // Selection: an object by type code or a group by id.
    int32_t selectedObjectId = -1;
    int32_t selectedGroupId = -1;
    bool objectSelectionMode = true;
    // Limits the superimposition to the part of the first picked point's object.
    bool superimpositionOption = false;
    int32_t segmentationState = 0; // 5: segmented
    bool bracketsOnWires = false;
    // The next switch of brackets on wires first runs the teeth collision check.
    bool collisionCheckPending = false;
    std::wstring modelName;

    // ---- Model parameter record (geometry_display.cpp) ----
    static constexpr int32_t kNoToothSelected = 99999;

    // The jaw of a tooth measurement kind (toothMeasurementKind): kinds 0..75
    // belong to one jaw each, every other value (a negative one taken as
    // unsigned, the special kinds 123..129) to neither.
    static constexpr bool IsMandibleToothMeasurement(uint32_t kind)
    {
        return (kind >= 16 && kind <= 31) || (kind >= 38 && kind <= 43) || kind == 46 || kind == 47 ||
               (kind >= 50 && kind <= 52) || (kind >= 65 && kind <= 75);
    }
    static constexpr bool IsMaxillaToothMeasurement(uint32_t kind)
    {
        return kind <= 64 && !IsMandibleToothMeasurement(kind);
    }

    // Slab above and below the plane through the first three picked points.
    float upperSlabHeight = 4.0f;
    float lowerSlabHeight = 4.0f;
    // The current picking: plane points (three at most for ray points).
    std::vector<Math::Point> pickedPoints;
    // The points of the custom plane being placed and its normal, read by
    // the plane handle pick; no tool adds points, so the list stays empty.
    std::vector<Math::Point> customPlanePoints;
    Math::Point customPlaneNormal{0.0f, 0.0f, 1.0f};
    // Surface points collected in pick mode 26, and three values kept with them.
    std::vector<Math::Point> polygonPoints;
    float polygonValues[3] = {10.0f, 1.0f, 2.0f};
    ToothContacts toothContacts;
    // Emptied together with pickedPoints.
    std::vector<Math::Point> secondPickedPoints;
    Math::Point lastRayPoint;
    int32_t selectedMotionTooth = kNoToothSelected; // tooth index
    std::vector<Math::Point> thirdPickedPoints;
    // Side (lateral) X-ray picture: index in the study's picture list, -1 none;
    // position Y, position Z and rotation.
    int32_t sideXRayIndex = -1;
    float sideXRayPlacement[3] = {0.0f, 0.0f, 0.0f};
    // The picture plane of the segmentation tab.
    struct PicturePlane
    {
        int32_t pictureIndex = -1;
        float position[3] = {0.0f, 0.0f, 0.0f};
        float angle = 0.0f;
        float scale = 1.0f;
        int32_t opacity = 100; // 0..100
        bool tilt = false;     // drawn tilted
    };
    PicturePlane segmentationPicturePlane;
    // While on, the side X-ray plane takes the picture plane's second angle.
    bool toothAxisEditing = false;
    int32_t frontXRayIndex = -1;
    float frontXRayPlacement[4] = {0.0f, 0.0f, 0.0f, 0.0f}; // position x, y, z, rotation
    // The four X-ray image planes: a value kept with them, the picture on each
    // (-1 none) and their distance from the model centre.
    float imagePlaneValue = 1.0f;
    int32_t imagePlanePictures[4] = {-1, -1, -1, -1};
    // The placement of each image plane.
    Math::Matrix imagePlaneMatrices[4];
    float imagePlaneDistance = 60.0f;
    // An object id written by the operations that add objects; -1 none.
    int32_t furtherObjectId = -1;
    int32_t selectedMeasurement = 0;
    int32_t selectedCustomPlane = 0;
    // Picking rejects points outside the slab above and below the picked plane.
    bool occlusalSlabFilter = false;
    // Option bytes of the segmentation tab.
    bool collisionHighlight = false;    // detect collisions
    bool calculatePenetration = false;
    bool attachmentKindDisabled[3] = {false, false, false}; // kinds 1 classic, 2 recessed, 3 other
    // 1 or 2 restricts picking to one half of the model; 0 none.
    int32_t pickSide = 0;
    bool occlusionDisplay = false;
    int32_t occlusionMode = 0; // 1 occlusion distances, 2 collisions
    int32_t overbiteOverjetPicking = 0;
    // The overbite or overjet measurement still taking points; null none.
    Measurements::Measurement* threePointMeasurement = nullptr; // not owned
    int32_t interactionMode = 0;
    int32_t toothMeasurementKind = 0; // a tooth measurement key
    Measurements::Analyse* currentAnalysis = nullptr; // not owned
    Arches::Arch* currentArch = nullptr;              // not owned
    bool regionNoteAdded = false;
    uint8_t currentRegionKey = 0; // the note whose region mode 21 paints
    // The articulator axis points that modes 3 and 4 set (model co-ordinates).
    Math::Point articulatorAxisA;
    Math::Point articulatorAxisB;
    int32_t contourTooth = kNoToothSelected;       // tooth index
    int32_t axisTooth = kNoToothSelected;          // tooth index
    int32_t currentToothObject = kNoToothSelected;
    int32_t selectedImplant = 0;
    // Display switches of the painting; one of them is the print option.
    bool displayBytes[8] = {true, false, false, false, false, false, false, true};
    bool spareDisplayOption = true;
    float drillGuideValues[2] = {0.0f, 0.0f};
    bool wireOption = true; // first placement on the wires pending
    int32_t segmentationStep = 0; // 1..8 while the segmentation runs
    // Set-up step values (1000: the final set-up).
    std::vector<int32_t> setupSteps;
    float maxDistancePerStep = 1.0f; // mm
    float maxRotationPerStep = 1.4f; // degrees
    int32_t cephalometryValues[3] = {100, 0, 100};
    // Only the occlusion contacts are coloured; read by the occlusion computation.
    bool occlusionContactsOnly = false;
    bool manualSegmentation = false; // the segmentation method: false semi-automatic
    int32_t coneSize = 3;            // 0..10
    // Set-up stage and bracket display switches, the show-arches option of the
    // segmentation tab and its display byte.
    bool setupDisplayBytes[2] = {false, false};
    bool showArchesOption = false;
    // Set-up options of the segmentation tab: tooth positions from the
    // measurements (else the long axis), movement kept near the jaw's path,
    // the 3D arch curves shown and shown in global scope.
    bool toothPositionFromMeasurements = false;
    bool movementRestriction = false;
    bool showCurves = false;
    bool showCurvesInGlobalScope = false;
    // The set-up stage shown again when the segmentation tab is shown.
    int32_t setupStageOnShow = 0;
    bool segmentationTabShown = false;
    bool basesHidden = false;
    int32_t hiddenSide = 0; // 0 none, 1 left, 2 right
    // A section plane of the model and whether its kept side is inverted.
    struct SectionPlane
    {
        Math::Plane plane;
        bool inverted = false;
    };
    std::vector<SectionPlane> sectionPlanes;
    // Type codes of the temporary items removed when the brackets or motion tab opens.
    std::vector<int32_t> temporaryItems;
    uint32_t reserved = 0; // not used
    Math::Point sparePoint;
    bool jawObjectsFromTeeth = true;
    bool teethDistancesDisplay[2] = {false, false};

    // ---- Interaction modes (geometry_interaction.cpp) ----
    // Points marked on objects by the press handling; emptied by every mode change.
    std::vector<Math::GeometryObjectPoint> objectPoints;
    // The object whose points mode 27 marks; -1 none.
    int32_t nerveObjectCode = -1;

    // ---- Occlusion jobs (geometry_occlusion.cpp) ----
    // Recompute the occlusion after moves.
    bool automaticOcclusionUpdate = false;
};

} // namespace Geometry
} // namespace Vreo
