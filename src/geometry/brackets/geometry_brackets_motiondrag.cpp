// The handles of a motion appliance: their hit test on the screen and the
// drags that change the appliance's values, each move glued quickly, the
// release glued fully.
#include "geometry/brackets/motion.h"

#include "geometry/geometry.h"
#include "geometry/history/historycommandmotion.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "history/historymanager.h"
#include "math/plane.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Brackets {

namespace {

constexpr float kArrowTolerance = 0.03f;
constexpr float kRingTolerance = 0.02f;
constexpr float kRingRadius = 5.0f;
constexpr float kFineDrag = 20.0f;
constexpr float kDegreesToRadians = 3.1415f / 180.0f;
constexpr float kTiltLimit = 7.0f;

Math::Point Screen(const Math::Point& p, const Math::Matrix& view)
{
    Math::Point s = p.Transform(view);
    s.z = 0.0f;
    return s;
}

// The picked point lies on the screen segment of a to b; depth: the
// segment's view depth there.
bool HitsSegment(const Math::Point& a, const Math::Point& b, const Math::Matrix& view, const Math::Point& picked,
                 float tolerance, float& depth)
{
    const Math::Point s = Screen(a, view);
    const Math::Point e = Screen(b, view);
    const Math::Point c(picked.x, picked.y, 0.0f);
    const float length = (e - s).Length();
    if (length <= 0.0f)
        return false;
    Math::Plane plane;
    plane.SetFromPoints(s, e, s + Math::Point(0.0f, 0.0f, 1.0f));
    if (!(plane.GetDistance(c) < tolerance && (c - s).Length() <= length && (c - e).Length() <= length))
        return false;
    depth = DepthUnderMouse(a.Transform(view), b.Transform(view), c);
    return true;
}

// A ring of 36 chords around centre in the plane of u and v.
bool HitsRing(const Math::Point& centre, const Math::Point& u, const Math::Point& v, float radius,
              const Math::Matrix& view, const Math::Point& picked, float& depth)
{
    const Math::Point du = Unit(u) * radius;
    const Math::Point dv = Unit(v) * radius;
    const auto at = [&](int k) {
        const float a = static_cast<float>(k * 10) * kDegreesToRadians;
        return centre + du * std::cos(a) + dv * std::sin(a);
    };
    for (int k = 0; k < 36; ++k) {
        if (HitsSegment(at(k), at(k + 1), view, picked, kRingTolerance, depth))
            return true;
    }
    return false;
}

// The mouse motion along the screen line of the arrow from centre to tip:
// the length of its projection onto the vertical screen plane through them
// (a twentieth with fine), and the cosine of its direction with the arrow's.
float ArrowMotion(const Math::Point& centre, const Math::Point& tip, const Math::Matrix& view,
                  const Math::Point& press, const Math::Point& current, bool fine, float& along)
{
    const Math::Point a = Screen(centre, view);
    const Math::Point b = Screen(tip, view);
    Math::Plane plane;
    plane.SetFromPoints(a, b, b + Math::Point(0.0f, 0.0f, 1.0f));
    Math::Point pressOnLine = plane.ProjectPoint(press);
    Math::Point currentOnLine = plane.ProjectPoint(current);
    pressOnLine.z = 0.0f;
    currentOnLine.z = 0.0f;
    along = Unit(currentOnLine - pressOnLine).Dot(Unit(b - a));
    const float amount = (currentOnLine - pressOnLine).Length();
    return fine ? amount / kFineDrag : amount;
}

// Start, current and applied angle of a ring; the change of this move.
float StepRing(float ring[3], float angle, bool first)
{
    if (first) {
        ring[0] = ring[1] = angle;
        ring[2] = 0.0f;
        return 0.0f;
    }
    ring[1] = angle < ring[0] ? angle + 360.0f : angle;
    const float increment = (ring[1] - ring[0]) - ring[2];
    ring[2] = ring[1] - ring[0];
    return increment;
}

float ClampedAngle(float a)
{
    return std::fmax(-180.0f, std::fmin(180.0f, BracketSettings::WrapAngle(a)));
}

} // namespace

int32_t Motion::HitTestHandles(const Math::Matrix& view, const Math::Point& picked, float& depth)
{
    if (!settings.used || !HasAllReferencePoints())
        return 0;
    pickedHandle = 0;
    if (surface.profile.empty())
        return 0;
    const BracketSettings& s = settings;
    const Math::Point* h = s.handlePoints;
    const Math::Point f0 = s.framePoints[0].point;
    const Math::Point f1 = s.framePoints[1].point;
    const Math::Point f2 = s.framePoints[2].point;
    const Math::Point f3 = s.framePoints[3].point;
    Math::Plane headPlane;
    headPlane.SetFromPoints(f3, f1, f0);
    const Math::Point n = Unit(headPlane.normal);

    // The depth is the handle's where it is drawn under the point.
    int32_t found = 0;
    if (s.showYAxis && HitsSegment(h[0] * 2.0f - h[2], h[2], view, picked, kArrowTolerance, depth))
        found = kYArrow;
    else if (s.showXAxis && HitsSegment(h[0] * 2.0f - h[1], h[1], view, picked, kArrowTolerance, depth))
        found = kXArrow;
    else if (s.showZAxis && HitsRing(f1, f3 - f1, f0 - f1, kRingRadius, view, picked, depth))
        found = kAngulationRing;
    else if (s.showSagittalRing && HitsRing(f1, f2 - f1, n, kRingRadius, view, picked, depth))
        found = kSagittalRing;
    else if (s.showAxialRing && HitsRing(f1, f3 - f1, n, kRingRadius, view, picked, depth))
        found = kAxialRing;
    else if (s.showExtraHandle && HitsRing(f1, f3 - f1, f0 - f1, static_cast<float>(s.bracketNr), view, picked, depth))
        found = kArmRing;
    if (found != 0 && found != kXArrow && found != kYArrow)
        handleHitPoint = Math::Point(picked.x, picked.y, 0.0f);
    pickedHandle = found;
    return found;
}

void Motion::Drag(Geometry::GeometryObject* tooth, const Math::Matrix& view, const Math::Point& pressPoint,
                  const Math::Point& currentPoint, bool first)
{
    if (!settings.used || !HasAllReferencePoints() || settings.accepted)
        return;
    BracketSettings& s = settings;
    const bool reversed = owner != nullptr && owner->parameters.bracketsOnWires && owner->IsSegmented();
    const bool shift = owner != nullptr && owner->drag.shiftHeld;
    const Math::Point* h = s.handlePoints;
    Math::Point f[4];
    for (int k = 0; k < 4; ++k)
        f[k] = s.framePoints[k].point;
    Math::Plane headPlane;
    headPlane.SetFromPoints(f[3], f[1], f[0]);
    const Math::Point n = Unit(headPlane.normal);
    const auto modified = [this]() {
        if (owner != nullptr)
            owner->Modified();
    };
    const auto components = [this]() {
        if (owner != nullptr)
            owner->ComponentsChanged();
    };
    // The state before the drag, as its one step.
    const bool handle = pickedHandle == kXArrow || pickedHandle == kYArrow || pickedHandle == kAngulationRing ||
                        pickedHandle == kAxialRing || pickedHandle == kSagittalRing || pickedHandle == kArmRing;
    if (first && handle && owner != nullptr && owner->GetMotionOfTooth(s.toothIndex) == this)
        History::HistoryManager::Instance().AddCommand(
            new History::Geometry::HistoryCommandMotion(nullptr, owner, s.toothIndex));

    switch (pickedHandle) {
    case kXArrow: {
        float along = 0.0f;
        float amount = ArrowMotion(h[0], h[1], view, pressPoint, currentPoint, shift, along);
        // Which way the position fraction runs on this tooth.
        const Math::Point r0(s.referenceEntries[0].point.x, s.referenceEntries[0].point.y, 0.0f);
        const Math::Point r1(s.referenceEntries[1].point.x, s.referenceEntries[1].point.y, 0.0f);
        const Math::Point d = (r1 - r0) * s.param2;
        Math::Point normal = d * -1.0f;
        if (normal.x > 0.0f)
            normal = normal * -1.0f;
        Math::Plane side;
        side.Set(r0 + d, normal);
        if (side.IsOnPositiveSide(s.referenceEntries[0].point, Math::Plane::kSideTolerance))
            amount = -amount;
        if (reversed)
            amount = -amount;
        modified();
        keepArmAngle = true;
        s.param2 = std::min(0.99f, std::max(0.01f, s.param2 + along * amount));
        break;
    }
    case kYArrow: {
        float along = 0.0f;
        const float screenAmount = ArrowMotion(h[0], h[2], view, pressPoint, currentPoint, shift, along);
        // The screen amount in model units along the arrow.
        Math::Matrix back = view;
        back.Invert();
        // (From the handle centre at its own depth: the screen point at depth 0
        // lies off the arrow.)
        const Math::Point centre = h[0].Transform(view);
        const Math::Point tip = h[2].Transform(view);
        const Math::Point moved = centre + Unit(tip - centre) * screenAmount;
        float amount = (moved.Transform(back) - h[0]).Length();
        if (reversed)
            amount = -amount;
        const float value = std::max(1.0f, std::min(profileLength, s.param3 - along * amount));
        modified();
        keepArmAngle = true;
        s.param3 = value;
        break;
    }
    case kAngulationRing: {
        Math::Matrix t;
        if (owner != nullptr && owner->parameters.bracketsOnWires && tooth != nullptr) {
            const Geometry::GeometryObjectIndirectMatrix indirect(owner, Geometry::GeometryObjectIndirectMatrix::kAll);
            t = indirect.GetMatrixForObject(tooth);
            t.Multiply(tooth->GetTransform());
            t.Multiply(owner->parameters.globalMatrix);
        }
        if (first) {
            for (int k = 0; k < 4; ++k)
                dragStartPoints[k] = f[k].Transform(t);
        }
        Math::Matrix back = t;
        back.Invert();
        Math::Matrix screen = view;
        screen.Multiply(back);
        const Math::Point* st = dragStartPoints;
        const float angle =
            ComputeDragAngle(&screen, st[1], Unit(st[1] - st[3]), Unit(st[0] - st[1]), currentPoint);
        float increment = StepRing(ringAngles, angle, first);
        if (first)
            dragging = true;
        modified();
        if (reversed)
            increment = -increment;
        s.SetAngulation(s.GetAngulation() - increment);
        components();
        break;
    }
    case kAxialRing:
    case kSagittalRing: {
        const bool axial = pickedHandle == kAxialRing;
        const float angle = axial ? ComputeDragAngle(&view, f[1], Unit(f[1] - f[3]), n * -1.0f, currentPoint)
                                  : ComputeDragAngle(&view, f[1], Unit(f[1] - f[2]), n, currentPoint);
        float increment = StepRing(axial ? axialAngles : sagittalAngles, angle, first);
        if (first) {
            dragging = false;
            if (!axial)
                handleHitPoint = currentPoint;
        }
        modified();
        if (axial) {
            if (reversed)
                increment = -increment;
            s.valueAroundAxial = ClampedAngle(s.valueAroundAxial - increment);
            axialDragged = true;
        } else {
            s.valueAroundSagittal =
                ClampedAngle(reversed ? s.valueAroundSagittal - increment : s.valueAroundSagittal + increment);
            sagittalDragged = true;
        }
        if (owner != nullptr) {
            owner->Repaint();
            owner->ComponentsChanged();
            owner->ComponentsChanged();
        }
        break;
    }
    case kArmRing: {
        if (first) {
            for (int k = 0; k < 4; ++k)
                dragStartPoints[k] = f[k];
        }
        const Math::Point* st = dragStartPoints;
        const float angle = ComputeDragAngle(&view, st[1], Unit(st[1] - st[3]), Unit(st[0] - st[1]), currentPoint);
        float d = StepRing(ringAngles, angle, first);
        if (first)
            dragging = true;
        modified();
        if (360.0f - d < 20.0f)
            d -= 360.0f;
        else if (d + 360.0f < 20.0f)
            d += 360.0f;
        armTilt += d;
        if (armTilt > kTiltLimit) {
            s.SetAngulation(s.GetAngulation() - (armTilt - kTiltLimit));
            armTilt = kTiltLimit;
        } else if (armTilt < -kTiltLimit) {
            s.SetAngulation(s.GetAngulation() - (armTilt + kTiltLimit));
            armTilt = -kTiltLimit;
        }
        components();
        break;
    }
    default:
        return;
    }
    GlueBracket(tooth, true, true);
    gluePending = true;
}

void Motion::FinishDrag(Geometry::GeometryObject* tooth)
{
    if (!settings.used || !HasAllReferencePoints()) {
        keepArmAngle = false;
        return;
    }
    dragging = false;
    if (gluePending) {
        gluePending = false;
        GlueBracket(tooth, false, true);
    }
    keepArmAngle = false;
}

} // namespace Brackets
} // namespace Vreo
