// The handle drags of a bracket over its tooth, with their one undo step.
#include "brackets/bracket.h"

#include "geometry/geometry.h"
#include "geometry/history/historycommandbracketsettings.h"
#include "history/historymanager.h"
#include "math/plane.h"

#include <algorithm>

namespace Vreo {
namespace Brackets {

namespace {

constexpr float kFineDrag = 20.0f;
constexpr float kLowestPosition = 0.01f;
constexpr float kHighestPosition = 0.99f;
constexpr float kShortestProfile = 1.0f;

Math::Point Flat(const Math::Point& p)
{
    return Math::Point(p.x, p.y, 0.0f);
}

// N(F): the unit normal of the plane through F3, F1, F0.
Math::Point FrameNormal(const BracketSettings& s)
{
    Math::Plane plane;
    plane.SetFromPoints(s.framePoints[3].point, s.framePoints[1].point, s.framePoints[0].point);
    return Unit(plane.normal);
}

// Start, current and accumulated angle of a ring drag; d the change of this move.
float StepRing(float ring[3], float angle, bool first, bool continuous)
{
    if (first) {
        ring[0] = ring[1] = angle;
        ring[2] = 0.0f;
        return 0.0f;
    }
    ring[1] = angle;
    if (continuous && angle < ring[0])
        ring[1] += 360.0f;
    const float d = (ring[1] - ring[0]) - ring[2];
    ring[2] = ring[1] - ring[0];
    return d;
}

} // namespace

float ComputeDragAngle(const Math::Matrix* view, Math::Point centre, Math::Point dir1, Math::Point dir2,
                       Math::Point mouse)
{
    dir1.Normalize();
    dir2.Normalize();
    Math::Plane plane;
    plane.SetFromPoints(centre, centre + dir1, centre + dir2);
    Math::Matrix back;
    if (view != nullptr)
        back = *view;
    back.Invert();
    const Math::Point nearPoint = Math::Point(mouse.x, mouse.y, -0.75f).Transform(back);
    const Math::Point farPoint = Math::Point(mouse.x, mouse.y, -0.5f).Transform(back);
    const Math::Point g = Unit(plane.IntersectLine(nearPoint, farPoint) - centre);
    const float x = g.Dot(dir1 * -1.0f);
    float angle = x > 1.0f ? 0.0f : (x < -1.0f ? 3.141592653589793f : std::acos(x));
    angle *= 180.0f / 3.1415f;
    if (g.Dot(dir2) < 0.0f)
        angle = 360.0f - angle;
    return angle - 90.0f;
}

float Bracket::GetAngulationRingAngle(const Math::Matrix& view, const Math::Point& mouse) const
{
    const Math::Point& c0 = settings.framePoints[0].point;
    const Math::Point& c1 = settings.framePoints[1].point;
    const Math::Point& c3 = settings.framePoints[3].point;
    return ComputeDragAngle(&view, c1, Unit(c1 - c3) * 5.0f, Unit(c0 - c1) * 5.0f, mouse);
}

void Bracket::MoveOnTooth(Geometry::GeometryObject* tooth, const Math::Matrix& view, const Math::Point& start,
                          const Math::Point& end, bool firstEvent, bool attachment)
{
    if (!settings.used || !HasAllReferencePoints() || settings.accepted)
        return;
    const bool reverse = owner != nullptr && owner->parameters.bracketsOnWires && owner->IsSegmented();
    // The record before the drag, as its one step; an attachment's document records the object.
    const auto record = [&]() {
        if (firstEvent && !attachment)
            History::HistoryManager::Instance().AddCommand(new History::Brackets::HistoryCommandBracketSettings(
                nullptr, History::Brackets::HistoryCommandBracketSettings::kReplaced, tooth, this, &settings));
    };
    const auto notify = [this]() {
        if (owner != nullptr) {
            owner->Modified();
            owner->ObjectsRepaint();
            owner->ComponentsChanged();
        }
    };

    if (pickedHandle == kAngulationRing || pickedHandle == kAxialRing || pickedHandle == kSagittalRing) {
        // Ring drags: the angle of the mouse around the ring's centre.
        const BracketSettings& s = settings;
        const Math::Point n = FrameNormal(s);
        Math::Point centre = s.framePoints[1].point;
        Math::Point dir1;
        Math::Point dir2;
        if (pickedHandle == kAngulationRing) {
            if (firstEvent || attachment) {
                for (int i = 0; i < 4; ++i)
                    frameCopy[i] = s.framePoints[i].point;
            }
            centre = frameCopy[1];
            dir1 = Unit(frameCopy[1] - frameCopy[3]) * 5.0f;
            dir2 = Unit(frameCopy[0] - frameCopy[1]) * 5.0f;
        } else if (pickedHandle == kAxialRing) {
            dir1 = Unit(centre - s.framePoints[3].point) * 5.0f;
            dir2 = n * -5.0f;
        } else {
            dir1 = Unit(centre - s.framePoints[2].point) * 5.0f;
            dir2 = n * 5.0f;
        }
        const float t = ComputeDragAngle(&view, centre, dir1, dir2, end);
        float* ring = pickedHandle == kAngulationRing ? angulationRing
                                                      : (pickedHandle == kAxialRing ? axialRing : sagittalRing);
        // An attachment's angulation ring runs on from the angle its drag began with.
        const bool first = firstEvent && !(pickedHandle == kAngulationRing && attachment);
        if (!first && pickedHandle == kAngulationRing && attachment)
            ring[0] = 0.0f;
        float d = StepRing(ring, t, first, !(pickedHandle == kAngulationRing && attachment));
        if (first) {
            pendingQuick = pickedHandle == kAngulationRing && !settings.afterMode;
            if (pickedHandle == kSagittalRing)
                dragPoint = end;
            record();
        }
        if (reverse)
            d = -d;
        if (pickedHandle == kAngulationRing) {
            settings.SetAngulation(settings.GetAngulation() - d);
        } else if (pickedHandle == kAxialRing) {
            settings.valueAroundAxial = BracketSettings::WrapAngle(settings.valueAroundAxial - d);
            pendingAxial = true;
        } else {
            // The sagittal turn runs against the mouse.
            settings.valueAroundSagittal = BracketSettings::WrapAngle(settings.valueAroundSagittal + d);
            pendingSagittal = true;
        }
        // The full placement on the surface runs when the drag ends.
        if (!attachment || pickedHandle != kAngulationRing)
            pendingPlacement = true;
        notify();
        return;
    }

    // The after-mode arrow moves need the after-mode check of the placement.
    if (settings.afterMode || (pickedHandle != kLongArrow && pickedHandle != kCrossArrow))
        return;

    record();
    const bool shift = owner != nullptr && owner->drag.shiftHeld;
    const Math::Point& a0 = settings.handlePoints[0];
    const Math::Point& tip = settings.handlePoints[pickedHandle == kLongArrow ? 2 : 1];

    // The drag line on the screen through the handle.
    const Math::Point h0 = Flat(a0.Transform(view));
    const Math::Point hk = Flat(tip.Transform(view));
    Math::Plane line;
    line.SetFromPoints(h0, hk, hk + Math::Point(0.0f, 0.0f, 1.0f));
    const Math::Point s = Flat(line.ProjectPoint(start));
    const Math::Point e = Flat(line.ProjectPoint(end));
    const Math::Point delta = s - e;
    float length = delta.Length();
    if (shift)
        length /= kFineDrag;
    if (delta.Length() <= 0.0f || (h0 - hk).Length() <= 0.0f)
        return;
    const float c = Unit(delta).Dot(Unit(h0 - hk));

    if (pickedHandle == kLongArrow) {
        // The drag length in model units along the long arrow.
        Math::Matrix back = view;
        back.Invert();
        const Math::Point v0 = a0.Transform(view);
        const Math::Point along = Unit(settings.handlePoints[2].Transform(view) - v0);
        float distance = ((v0 + along * length).Transform(back) - a0).Length();
        if (reverse)
            distance = -distance;
        float value = settings.param3 - c * distance;
        value = std::min(value, profileLength);
        settings.param3 = std::max(value, kShortestProfile);
        pendingPlacement = true;
    } else {
        length = -length;
        if (reverse)
            length = -length;
        if (IsLingual())
            length = -length;
        settings.param2 = std::min(kHighestPosition, std::max(kLowestPosition, settings.param2 + c * length));
        if (!attachment)
            pendingPlacement = true;
    }
    notify();
}

} // namespace Brackets
} // namespace Vreo
