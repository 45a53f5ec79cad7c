// The per-tooth appliance record: its rules, the tooth axis and the tooth numbering.
#include "geometry/brackets/bracketsettings.h"

#include "math/plane.h"
#include "utils/log.h"

#include <algorithm>
#include <utility>

namespace Vreo {
namespace Brackets {

namespace {

// Distance of the second axis end from the first.
constexpr float kAxisLength = 15.0f;
// Applied to each coordinate on its own, not to the length of the vector.
constexpr float kZeroTolerance = 1.0f / 8388608.0f; // 2^-23
constexpr double kSideTolerance = 2.220446049250313e-16;

// Zero stands for "not picked" in the reference points, so a landmark lying exactly at the origin
// counts as missing too.
bool IsZero(const Math::Point& p)
{
    return std::fabs(p.x) <= kZeroTolerance && std::fabs(p.y) <= kZeroTolerance && std::fabs(p.z) <= kZeroTolerance;
}

// D1 moved onto the line from D0 so that it lies kAxisLength from D0.
Math::Point AxisEnd(const Math::Point& d0, const Math::Point& d1)
{
    Math::Point towards = d0 - d1;
    towards.Normalize();
    return d0 - towards * kAxisLength;
}

// False, logged, for a value that is not finite.
bool Finite(float value, const char* what)
{
    if (std::isfinite(value))
        return true;
    Log("BracketSettings::%s refused a value that is not finite", what);
    return false;
}

// Callers pass finite values only. WrapAngle already returns -180..180 for those, so the clamp
// just guarantees the range.
float ClampAngle(float a)
{
    return std::fmax(-180.0f, std::fmin(180.0f, BracketSettings::WrapAngle(a)));
}

} // namespace

// Closes the gaps between the FDI quadrants so that one subtraction of 11 gives 0..31. Code 21
// becomes 19 and then index 8; code 287 (lower 31) becomes 283, then 27, then index 16; code 304
// (lower 48) becomes 298, then 42, then index 31. Codes outside the four quadrants are not
// rejected: 19 gives 8, just as 21 does.
int32_t ToothIndexOfCode(int32_t code)
{
    int32_t c = code;
    if (c >= 21 && c <= 28)
        c -= 2;
    else if (c >= 287 && c <= 294)
        c -= 4;
    else if (c >= 297 && c <= 304)
        c -= 6;
    if (c >= 256)
        c -= 256;
    return c - 11;
}

// Inverse of ToothIndexOfCode for 0..31. Index 24 gives quadrant 4 and FDI 41, and as a lower
// tooth the code 297. The index is not checked.
int32_t ToothCodeOfIndex(int32_t index)
{
    const int32_t quadrant = index / 8 + 1;
    const int32_t fdi = 10 * quadrant + index % 8 + 1;
    return quadrant <= 2 ? fdi : 256 + fdi;
}

void BracketSettings::SetOffset(float value)
{
    if (Finite(value, "SetOffset"))
        offset = value;
}

void BracketSettings::SetShiftX(float value)
{
    if (Finite(value, "SetShiftX"))
        shiftX = value;
}

void BracketSettings::SetShiftY(float value)
{
    if (Finite(value, "SetShiftY"))
        shiftY = value;
}

void BracketSettings::SetDistanceToPrevious(float value)
{
    if (Finite(value, "SetDistanceToPrevious"))
        distanceToPrevious = value;
}

void BracketSettings::SetWireValue(float value)
{
    if (Finite(value, "SetWireValue"))
        wireValue = value;
}

float BracketSettings::WrapAngle(float a)
{
    if (!std::isfinite(a))
        return a;
    // One step for any size: the remainder lies in -180..180 (an odd multiple of 180 keeps its sign).
    double value = std::remainder(static_cast<double>(a), 360.0);
    // std::remainder rounds a tie to the even quotient, so 540 / 360 = 1.5 rounds to 2 and yields
    // -180. The sign of the input is put back here, giving 180 for 540 and -180 for -540.
    if (value == -180.0 && a > 0.0f)
        value = 180.0;
    else if (value == 180.0 && a < 0.0f)
        value = -180.0;
    return static_cast<float>(value);
}

void BracketSettings::SetAngulation(float a)
{
    if (!Finite(a, "SetAngulation"))
        return;
    (afterMode ? afterModeAngle : angle) = ClampAngle(a);
}

// The mode decides whether the after-mode angle is kept. Call SetAfterMode(false) first to carry
// it over, because while after-mode is on it is dropped without being added. The sum is stored
// unwrapped: 170 + 20 stays 190 in the field and GetAngulation reads it as -170.
void BracketSettings::FoldAfterModeAngle()
{
    if (!afterMode)
        angle += afterModeAngle;
    afterModeAngle = 0.0f;
}

void BracketSettings::SetValueAroundAxial(float a)
{
    if (Finite(a, "SetValueAroundAxial"))
        valueAroundAxial = ClampAngle(a);
}

void BracketSettings::SetValueAroundSagittal(float a)
{
    if (Finite(a, "SetValueAroundSagittal"))
        valueAroundSagittal = ClampAngle(a);
}

void BracketSettings::SetParam2(float f)
{
    // The field starts at 0, which is outside this range, and stays there until the first accepted
    // value.
    if (Finite(f, "SetParam2"))
        param2 = std::min(0.99f, std::max(0.01f, f));
}

void BracketSettings::SetParam3(float v)
{
    if (Finite(v, "SetParam3"))
        param3 = std::max(1.0f, v);
}

Math::Point BracketSettings::GetReferencePoint(int i) const
{
    return i >= 0 && i < 4 ? referenceEntries[i].point : Math::Point();
}

Math::GeometryObjectPoint BracketSettings::GetReferenceEntry(int i) const
{
    return i >= 0 && i < 4 ? referenceEntries[i] : Math::GeometryObjectPoint();
}

void BracketSettings::SetReferenceEntry(const Math::GeometryObjectPoint& entry, int i)
{
    // Entries 2 and 3 belong to the axis construction, which copies them from the tooth points, so
    // they are ignored here.
    if (i != 0 && i != 1)
        return;
    referenceEntries[i] = entry;
    referenceSet[i] = true;
}

// Keeps the points themselves. HasAllReferencePoints turns false, which is enough for placement
// and the bracket order to skip the record.
void BracketSettings::ClearReferenceFlags()
{
    for (bool& set : referenceSet)
        set = false;
}

void BracketSettings::ClearIncompleteReferencePoints()
{
    // The search runs over all four entries before anything is cleared, so a zero in the last one
    // still clears the first.
    bool incomplete = false;
    for (const Math::GeometryObjectPoint& entry : referenceEntries)
        incomplete = incomplete || IsZero(entry.point);
    if (!incomplete)
        return;
    for (int i = 0; i < 4; ++i) {
        referenceEntries[i].point = Math::Point();
        referenceSet[i] = false;
    }
}

// The flags move with their entries, so a half-picked pair stays correctly marked after the swap.
void BracketSettings::SwapFirstReferencePoints()
{
    std::swap(referenceEntries[0], referenceEntries[1]);
    std::swap(referenceSet[0], referenceSet[1]);
}

// Plain mean of the four points without a look at the flags. Points that are still zero pull it
// towards the origin, so check HasAllReferencePoints first.
Math::Point BracketSettings::GetReferenceCenter() const
{
    return (referenceEntries[0].point + referenceEntries[1].point + referenceEntries[2].point +
            referenceEntries[3].point) *
           0.25f;
}

// Works on a copy, so the stored order does not change. Only indices 0 and 1 can come back
// exchanged; 2 and 3 merely define the plane.
Math::Point BracketSettings::GetJawReferencePoint(int i, bool upper) const
{
    if (i < 0 || i > 3)
        return Math::Point();
    Math::Point r[4];
    for (int k = 0; k < 4; ++k)
        r[k] = referenceEntries[k].point;
    Math::Plane plane;
    plane.SetFromPoints(r[2], r[3], r[3] + Math::Point(0.0f, 0.0f, 1.0f));
    const double d0 = plane.GetSignedDistance(r[0]);
    const double d1 = plane.GetSignedDistance(r[1]);
    // The small tolerance counts a point lying on the plane as positive, even when rounding leaves
    // it a hair below zero.
    const bool positive0 = d0 >= -kSideTolerance;
    const bool positive1 = d1 >= -kSideTolerance;
    if (positive0 != positive1) {
        // Upper teeth keep point 1 on the positive side, lower teeth on the negative one.
        if (positive1 != upper)
            std::swap(r[0], r[1]);
    } else if (d0 > d1) {
        // One side: point 0 nearer to the plane on the positive side, farther on the negative one.
        std::swap(r[0], r[1]);
    }
    return r[i];
}

Math::Point BracketSettings::GetDerivedPoint(int i) const
{
    return i == 0 || i == 1 ? derivedPoints[i].point : Math::Point();
}

// An index above 1 writes point 1, whereas GetDerivedPoint answers such an index with the zero
// point. Only the coordinates change, not the rest of the entry.
void BracketSettings::SetDerivedPoint(int i, const Math::Point& p)
{
    if (i < 0)
        return;
    derivedPoints[i > 1 ? 1 : i].point = p;
}

Math::Point BracketSettings::GetToothPoint(int i) const
{
    return i >= 0 && i < 4 ? toothPoints[i].point : Math::Point();
}

Math::GeometryObjectPoint BracketSettings::GetToothPointEntry(int i) const
{
    return i >= 0 && i < 4 ? toothPoints[i] : Math::GeometryObjectPoint();
}

void BracketSettings::SetToothPoint(const Math::GeometryObjectPoint& entry, int i)
{
    if (i < 0 || i > 3)
        return;
    toothPoints[i] = entry;
    toothPointSet[i] = true;
}

// The flag alone is not enough: a first derived point exactly at the origin also counts as no
// axis.
bool BracketSettings::IsAxisReady() const
{
    const auto nonZero = [](const Math::Point& p) { return p.x != 0.0f || p.y != 0.0f || p.z != 0.0f; };
    return axisReady && nonZero(derivedPoints[0].point);
}

// The axis starts midway between tooth points 0 and 2 and runs 15 towards point 1. Points (0,0,0),
// (4,6,0) and (8,0,0) give the ends (4,0,0) and (4,15,0). When a point is missing only the flags
// drop and the old coordinates remain, so ask IsAxisReady before using them.
bool BracketSettings::ComputeAxisFromThreePoints()
{
    if (!toothPointSet[0] || !toothPointSet[1] || !toothPointSet[2]) {
        axisReady = frontAxisFlags[0] = frontAxisFlags[1] = false;
        return false;
    }
    const Math::Point d0 = (toothPoints[0].point + toothPoints[2].point) * 0.5f;
    const Math::Point d1 = AxisEnd(d0, toothPoints[1].point);
    derivedPoints[0].point = axisPoints[0].point = d0;
    derivedPoints[1].point = axisPoints[1].point = d1;
    // The outer landmarks become reference points 2 and 3. Together with the two width points they
    // make HasAllReferencePoints true.
    referenceEntries[2] = toothPoints[0];
    referenceEntries[3] = toothPoints[2];
    referenceSet[2] = referenceSet[3] = true;
    axisReady = frontAxisFlags[0] = frontAxisFlags[1] = true;
    return true;
}

// Same construction with the outer pair 0 and 3 as the start and the middle of the inner pair 1
// and 2 as the direction. The front axis flags are left as they were.
bool BracketSettings::ComputeAxisFromFourPoints()
{
    if (!toothPointSet[0] || !toothPointSet[1] || !toothPointSet[2] || !toothPointSet[3]) {
        axisReady = false;
        return false;
    }
    const Math::Point d0 = (toothPoints[0].point + toothPoints[3].point) * 0.5f;
    const Math::Point d1 = AxisEnd(d0, (toothPoints[1].point + toothPoints[2].point) * 0.5f);
    derivedPoints[0].point = axisPoints[0].point = d0;
    derivedPoints[1].point = axisPoints[1].point = d1;
    referenceEntries[2] = toothPoints[0];
    referenceEntries[3] = toothPoints[3];
    referenceSet[2] = referenceSet[3] = true;
    axisReady = true;
    return true;
}

bool BracketSettings::ComputeAxisFromLabPoints()
{
    // The lab points have no flags of their own; the four reference flags decide here, so those
    // must be set beforehand.
    if (!HasAllReferencePoints()) {
        axisReady = false;
        return false;
    }
    // Both ends are true midpoints, so this axis keeps its measured length instead of the fixed
    // 15.
    derivedPoints[0].point = axisPoints[0].point = (labPoints[0].point + labPoints[1].point) * 0.5f;
    derivedPoints[1].point = axisPoints[1].point = (labPoints[2].point + labPoints[3].point) * 0.5f;
    axisReady = true;
    return true;
}

Math::Point BracketSettings::GetAxisPoint(int i) const
{
    if (i < 0)
        return Math::Point();
    return axisPoints[i > 1 ? 1 : i].point;
}

void BracketSettings::SetAxisPoint(int i, const Math::Point& p)
{
    if (i < 0)
        return;
    axisPoints[i > 1 ? 1 : i].point = p;
}

// Not normalized: the length is the distance between the axis points, for example 15 after the
// three-point construction and 22 after GetContourAxisEnds.
Math::Point BracketSettings::GetAxisDirection() const
{
    return axisReversed ? axisPoints[0].point - axisPoints[1].point : axisPoints[1].point - axisPoints[0].point;
}

// Changes the stored axis points and leaves the derived points alone. Each call starts from the
// current point 0, so a repeated call shifts the axis: ends at 0 and -15 become 12 and -10, and a
// second call makes them 24 and 2.
void BracketSettings::GetContourAxisEnds()
{
    const Math::Point p0 = axisPoints[0].point;
    Math::Point d = p0 - axisPoints[1].point;
    // Nearly coinciding ends give no usable direction, so the axis stays unchanged.
    if (d.Length() <= 0.001f)
        return;
    d.Normalize();
    axisPoints[1].point = p0 - d * 10.0f;
    axisPoints[0].point = p0 + d * 12.0f;
}

Math::Point BracketSettings::GetHandlePoint(int i) const
{
    return i >= 0 && i < 3 ? handlePoints[i] : Math::Point();
}

void BracketSettings::SetHandlePoint(int i, const Math::Point& p)
{
    if (i >= 0 && i < 3)
        handlePoints[i] = p;
}

Math::GeometryObjectPoint BracketSettings::GetPlacementPoint(int i) const
{
    return i >= 0 && i < 4 ? placementPoints[i] : Math::GeometryObjectPoint();
}

void BracketSettings::SetPlacementPoint(int i, const Math::GeometryObjectPoint& entry)
{
    if (i >= 0 && i < 4)
        placementPoints[i] = entry;
}

Math::GeometryObjectPoint BracketSettings::GetFramePoint(int i) const
{
    return i >= 0 && i < 4 ? framePoints[i] : Math::GeometryObjectPoint();
}

void BracketSettings::SetFramePoint(int i, const Math::GeometryObjectPoint& entry)
{
    if (i >= 0 && i < 4)
        framePoints[i] = entry;
}

} // namespace Brackets
} // namespace Vreo
