#pragma once

#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {

// The parameter record of a model document: the state that one undo command
// snapshots and restores whole. Lengths in millimetres, angles in degrees.
// Only the fields that the 3D items read are here so far; the record is
// completed with the model document's parameter setters.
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
    std::wstring modelName;
};

} // namespace Geometry
} // namespace Vreo
