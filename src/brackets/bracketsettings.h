#pragma once

#include "math/geometryobjectpoint.h"
#include "math/point.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Vreo {
namespace Brackets {

// The placement record of a bracket (also embedded in an attachment object),
// with the fields that the mesh objects and the indirect matrix read.
struct BracketSettings
{
    int32_t libraryId = -1;
    int32_t bracketNumber = 0; // position in the library, a tooth index 0..31
    int32_t torqueIndex = 0;
    // Angulation in degrees: afterModeAngle while afterMode is set, else angle.
    float angle = 0.0f;
    float afterModeAngle = 0.0f;
    bool afterMode = false;
    // Frame found by the last automatic placement: F1 the centre, F3 one unit
    // along the long axis, F0 and F2 one unit either side along the cross axis.
    Math::GeometryObjectPoint framePoints[4];
    // The current frame, same layout; the bracket frame matrix is built from it.
    Math::GeometryObjectPoint placementPoints[4];
    // The second four-point set, from which the derived points are taken.
    Math::GeometryObjectPoint secondFramePoints[4];
    // The three axis points of the record; the first two are stored with the object
    // type code and face index they were picked on.
    Math::Point axisPoints[3];
    int32_t axisPointTags[2][2] = {{0, 0}, {0, 0}};
    // Tooth axis: derived from the reference points (stored with their two tags).
    Math::Point referencePoints[4];
    int32_t referencePointTags[4][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    bool referencePointSet[4] = {false, false, false, false};
    Math::Point toothPoints[4];
    Math::Point derivedPoints[2];
    // The centre of the edit handles on the tooth surface and the two handle
    // tips (A0 to A2): the arrows of a handle drag run through them.
    Math::Point handlePoints[3];
    bool axisComputed = false;
    bool used = false;
    bool fitted = false; // the last placement completed
    bool placed = false; // a placement was started

    // ---- Further stored fields (the laboratory bracket and model file chunks) ----
    int32_t toothIndex = 0;
    bool accepted = false;
    bool showXAxis = true;
    bool showYAxis = true;
    bool showZAxis = true;
    bool showFurther = true;
    bool showAfterMode[2] = {false, false};
    bool derivedPointSet[2] = {false, false};
    bool toothPointSet[4] = {false, false, false, false};
    // The slot the next picked tooth point goes to.
    int32_t toothPointCounter = 0;
    // Lab values 1 to 3 and a fourth that no file stores. Value 1: the
    // mesio-distal position, 0.01..0.99 (0.5 the centre); value 2: a lower
    // limit of the placement; value 3: 1 or above.
    float labValues[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // Degrees, kept within -180..180.
    float rotationAroundAxial = 0.0f;
    float rotationAroundSagittal = 0.0f;
    float offset = 0.0f;
    float shiftValues[2] = {0.0f, 0.0f};
    uint8_t labFlagByte = 0;
    float distanceToPrevious = -1.0f; // -1: not set
    // Where the teeth-on-wires placing put the bracket on its arch's wire
    // (the arch's frame) and the wire's direction there about z (degrees).
    Math::Point wirePosition;
    float wireAngle = 0.0f;
    float labValue4 = 0.0f; // the stored lab value 4
    Math::GeometryObjectPoint labPoint;
    bool axisOrder = false;
    uint32_t labValue5 = 0;
    bool labFlag = false;
    uint32_t labValue6 = 0;
    std::wstring catalogueTexts[2];
    // The object type codes a model file gives the tooth and derived points.
    int32_t toothPointObjects[4] = {0, 0, 0, 0};
    int32_t derivedPointObjects[2] = {0, 0};
    // Set while a model file's tooth points are being taken into the record.
    bool loadedPoints = false;

    // When the two axis points are more than 0.001 apart, axis point 1 moves to 10
    // units from axis point 0 along their direction.
    void GetContourAxisEnds()
    {
        const Math::Point d = axisPoints[1] - axisPoints[0];
        const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (length > 0.001f)
            axisPoints[1] = axisPoints[0] + d * (10.0f / length);
    }

    // An angle wrapped into -180..180 degrees.
    static float WrapAngle(float a)
    {
        double value = a;
        while (value > 180.0)
            value -= 360.0;
        while (value < -180.0)
            value += 360.0;
        return static_cast<float>(value);
    }
    // The angulation wrapped into -180..180 degrees.
    float GetAngulation() const { return WrapAngle(afterMode ? afterModeAngle : angle); }
    // Wrapped and clamped into -180..180; the after-mode angle while in after-mode.
    void SetAngulation(float a)
    {
        const float value = std::fmax(-180.0f, std::fmin(180.0f, WrapAngle(a)));
        (afterMode ? afterModeAngle : angle) = value;
    }
    // Frame point i (0..3); a default entry for a larger i.
    Math::GeometryObjectPoint GetFramePoint(unsigned i) const
    {
        return i < 4 ? framePoints[i] : Math::GeometryObjectPoint();
    }
    // Axis point i (0..2); (0, 0, 0) for a larger i.
    Math::Point GetAxisPoint(unsigned i) const { return i < 3 ? axisPoints[i] : Math::Point(); }
    // When any reference point is (0, 0, 0), all four are cleared and unset.
    void ClearIncompleteReferencePoints()
    {
        const float eps = 1.0f / 8388608.0f; // 2^-23
        bool incomplete = false;
        for (const Math::Point& p : referencePoints) {
            if (std::fabs(p.x) <= eps && std::fabs(p.y) <= eps && std::fabs(p.z) <= eps)
                incomplete = true;
        }
        if (!incomplete)
            return;
        for (int i = 0; i < 4; ++i) {
            referencePoints[i] = Math::Point();
            referencePointSet[i] = false;
        }
    }
    // Derived point 0 is not zero and the axis was computed.
    bool IsAxisReady() const
    {
        const Math::Point& p = derivedPoints[0];
        return axisComputed && (p.x != 0.0f || p.y != 0.0f || p.z != 0.0f);
    }
};

} // namespace Brackets
} // namespace Vreo
