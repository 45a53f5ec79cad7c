#pragma once

#include "math/geometryobjectpoint.h"
#include "math/point.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Vreo {
namespace Brackets {

// Tooth numbering of the appliances: eight positions per quadrant (central
// incisor first), quadrants 1, 2, 3, 4; 0..7 are teeth 11..18, 24..31 teeth 41..48.
// A tooth code is the FDI number, plus 256 for a lower tooth.
int32_t ToothIndexOfCode(int32_t code);
int32_t ToothCodeOfIndex(int32_t index);

// One appliance on one tooth: the library appliance, the tooth's landmarks
// and axis, the position parameters and angles, and the frames it was placed
// in. The first part of every bracket, motion appliance and attachment
// bracket; copied by value. Lengths in millimetres, angles in degrees.
struct BracketSettings
{
    int32_t libraryId = -1;
    int32_t toothIndex = 0;
    // The appliance's number in its library: a bracket's tooth position, a motion appliance's length.
    int32_t bracketNr = 0;
    int32_t torkIndex = 0;
    bool accepted = false;
    bool afterMode = false;
    // Handle display flags (not stored; the study reader derives them).
    bool showXAxis = true;
    bool showYAxis = true;
    bool showZAxis = true;
    bool showExtraHandle = true;
    bool showSagittalRing = false;
    bool showAxialRing = false;
    // 0 and 1: the width points of the tooth measurements; 2 and 3 copied from
    // the tooth points by the axis construction.
    Math::GeometryObjectPoint referenceEntries[4];
    // The two ends of the tooth axis.
    Math::GeometryObjectPoint derivedPoints[2];
    // The tooth's axis landmarks as picked (three for front teeth, four for posterior ones).
    Math::GeometryObjectPoint toothPoints[4];
    bool axisReady = false;
    bool frontAxisFlags[2] = {false, false};
    bool toothPointSet[4] = {false, false, false, false};
    bool referenceSet[4] = {false, false, false, false};
    // Mesio-distal fraction between the width points, 0.01..0.99 (0.5 the centre).
    float param2 = 0.0f;
    // Vertical fraction between reference points 2 and 3.
    float param1 = 0.0f;
    // Arc length along the surface profile from its edge point; 1 or more.
    float param3 = 0.0f;
    // The same arc length as the motion placement last wrote it (not stored).
    float secondArcLength = 0.0f;
    float angle = 0.0f;
    float afterModeAngle = 0.0f;
    float valueAroundAxial = 0.0f;
    float valueAroundSagittal = 0.0f;
    float offset = 0.0f;
    float shiftX = 0.0f;
    float shiftY = 0.0f;
    bool used = false;
    bool fitted = false; // the last placement completed
    bool placed = false; // a placement was started
    uint8_t spareFlag = 0;
    float distanceToPrevious = -1.0f; // -1: not set
    // Where the teeth-on-wires placing put the appliance on its arch's wire
    // (the arch's frame) and the wire's direction there about z (degrees).
    float wireValue = 0.0f;
    Math::GeometryObjectPoint wirePoint;
    // Centre of the edit handles on the tooth surface and the two handle tips.
    Math::Point handlePoints[3];
    // Two points along the tooth axis.
    Math::GeometryObjectPoint axisPoints[2];
    bool axisReversed = false;
    // The current frame: P1 the centre, P3 along the long axis, P0 and P2
    // either side along the cross axis.
    Math::GeometryObjectPoint placementPoints[4];
    // The frame stored by the last normal-mode placement, same layout.
    Math::GeometryObjectPoint framePoints[4];
    // Four axis landmarks delivered with a model file's bracket data.
    Math::GeometryObjectPoint labPoints[4];
    int32_t labInteger = 0;
    bool labFlag = false;
    uint32_t labWord = 0;
    std::wstring text1;
    std::wstring text2;
    // Set while a model file's tooth points are being taken into the record.
    bool loadedPoints = false;

    // ---- Plain accessors ----
    int32_t GetLibraryId() const { return libraryId; }
    // Stores the id; the program-wide last-used bracket library is the bracket's (Bracket::SetLibraryId).
    void SetLibraryId(int32_t id) { libraryId = id; }
    int32_t GetToothIndex() const { return toothIndex; }
    void SetToothIndex(int32_t index) { toothIndex = index; }
    int32_t GetBracketNr() const { return bracketNr; }
    void SetBracketNr(int32_t nr) { bracketNr = nr; }
    int32_t GetTorkIndex() const { return torkIndex; }
    void SetTorkIndex(int32_t index) { torkIndex = index; }
    bool IsAccepted() const { return accepted; }
    void SetAccepted(bool value) { accepted = value; }
    bool IsAfterMode() const { return afterMode; }
    void SetAfterMode(bool value) { afterMode = value; }
    bool GetShowXAxis() const { return showXAxis; }
    void SetShowXAxis(bool value) { showXAxis = value; }
    bool GetShowYAxis() const { return showYAxis; }
    void SetShowYAxis(bool value) { showYAxis = value; }
    bool GetShowZAxis() const { return showZAxis; }
    void SetShowZAxis(bool value) { showZAxis = value; }
    bool GetShowExtraHandle() const { return showExtraHandle; }
    void SetShowExtraHandle(bool value) { showExtraHandle = value; }
    bool GetShowSagittalRing() const { return showSagittalRing; }
    void SetShowSagittalRing(bool value) { showSagittalRing = value; }
    bool GetShowAxialRing() const { return showAxialRing; }
    void SetShowAxialRing(bool value) { showAxialRing = value; }
    float GetValueAroundAxial() const { return valueAroundAxial; }
    float GetValueAroundSagittal() const { return valueAroundSagittal; }
    float GetOffset() const { return offset; }
    float GetShiftX() const { return shiftX; }
    float GetShiftY() const { return shiftY; }
    bool IsUsed() const { return used; }
    void SetUsed(bool value) { used = value; }
    void SetFitted(bool value) { fitted = value; }
    bool IsUsedAndFitted() const { return used && fitted; }
    void MarkPlaced() { placed = true; }
    bool IsPlaced() const { return placed; }
    void SetWirePoint(const Math::Point& p) { wirePoint.point = p; }
    // Finite values only (a non-finite one is refused and logged).
    void SetOffset(float value);
    void SetShiftX(float value);
    void SetShiftY(float value);
    void SetDistanceToPrevious(float value);
    void SetWireValue(float value);

    // ---- Accessors with rules (bracketsettings.cpp) ----

    // An angle wrapped into -180..180 degrees (180 and -180 stay); a
    // non-finite one stays as it is.
    static float WrapAngle(float a);
    // The angulation of the current mode, wrapped.
    float GetAngulation() const { return WrapAngle(afterMode ? afterModeAngle : angle); }
    // Wrapped and clamped into -180..180, into the after-mode angle while in after-mode.
    void SetAngulation(float a);
    // Outside after-mode the after-mode angle is added to the angle; it becomes 0.
    void FoldAfterModeAngle();
    void SetValueAroundAxial(float a);
    void SetValueAroundSagittal(float a);
    // Clamped into 0.01..0.99 / to 1 or more.
    void SetParam2(float f);
    void SetParam3(float v);

    Math::Point GetReferencePoint(int i) const;
    Math::GeometryObjectPoint GetReferenceEntry(int i) const;
    // Only entries 0 and 1 (the width points) are set this way.
    void SetReferenceEntry(const Math::GeometryObjectPoint& entry, int i);
    bool HasAllReferencePoints() const
    {
        return referenceSet[0] && referenceSet[1] && referenceSet[2] && referenceSet[3];
    }
    void ClearReferenceFlags();
    // When any reference point is the zero point, all four become zero and unset (tags stay).
    void ClearIncompleteReferencePoints();
    void SwapFirstReferencePoints();
    Math::Point GetReferenceCenter() const;
    // Reference point i with points 0 and 1 ordered for the jaw across the
    // plane through points 2 and 3 that holds the Z direction.
    Math::Point GetJawReferencePoint(int i, bool upper) const;

    Math::Point GetDerivedPoint(int i) const;
    void SetDerivedPoint(int i, const Math::Point& p);
    Math::Point GetToothPoint(int i) const;
    Math::GeometryObjectPoint GetToothPointEntry(int i) const;
    void SetToothPoint(const Math::GeometryObjectPoint& entry, int i);
    // A front tooth is measured by three tooth points, the others by four.
    static int ToothPointsNeeded(bool frontTooth) { return frontTooth ? 3 : 4; }
    int ToothPointsPicked(bool frontTooth) const
    {
        int picked = 0;
        for (int i = 0; i < ToothPointsNeeded(frontTooth); ++i)
            picked += toothPointSet[i] ? 1 : 0;
        return picked;
    }
    bool HasToothPoints(bool frontTooth) const
    {
        return ToothPointsPicked(frontTooth) == ToothPointsNeeded(frontTooth);
    }
    // Both derived points are not zero and the axis flag is set.
    bool IsAxisReady() const;
    // The tooth axis from tooth points 0, 1, 2 (front teeth), all four
    // (posterior teeth) or the lab points; false when points are missing.
    bool ComputeAxisFromThreePoints();
    bool ComputeAxisFromFourPoints();
    bool ComputeAxisFromLabPoints();
    // Axis point 0 or 1 (an index above 1 means 1, a negative one gives the zero point / is ignored).
    Math::Point GetAxisPoint(int i) const;
    void SetAxisPoint(int i, const Math::Point& p);
    void SetAxisEntries(const Math::GeometryObjectPoint& e0, const Math::GeometryObjectPoint& e1)
    {
        axisPoints[0] = e0;
        axisPoints[1] = e1;
    }
    Math::Point GetAxisDirection() const;
    // Extends the axis: point 1 10 behind point 0, point 0 12 ahead, when they are apart.
    void GetContourAxisEnds();
    Math::Point GetHandlePoint(int i) const;
    void SetHandlePoint(int i, const Math::Point& p);
    Math::GeometryObjectPoint GetPlacementPoint(int i) const;
    void SetPlacementPoint(int i, const Math::GeometryObjectPoint& entry);
    Math::GeometryObjectPoint GetFramePoint(int i) const;
    void SetFramePoint(int i, const Math::GeometryObjectPoint& entry);
};

} // namespace Brackets
} // namespace Vreo
