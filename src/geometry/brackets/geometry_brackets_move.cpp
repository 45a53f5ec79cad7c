// The handle drags of a bracket over its tooth, with their one undo step.
#include "geometry/brackets/bracket.h"

#include "geometry/geometry.h"
#include "geometry/history/historycommandbracketsettings.h"
#include "history/historymanager.h"
#include "math/plane.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
    if (settings.afterMode || (pickedHandle != kLongArrow && pickedHandle != kCrossArrow) || tooth == nullptr)
        return;

    // The arrows move the bracket with the pointer: its centre goes along
    // the arrow held on the screen as far as the pointer does, the cross
    // arrow's straight across the tooth, the long arrow's along the surface
    // profile. Worked out on the screen, so neither the tooth's side, its
    // lingual bracket nor its place on the wires turns the way round.
    const bool longArrow = pickedHandle == kLongArrow;
    const bool axis = settings.IsAxisReady();
    const auto refit = [&]() {
        if (axis)
            PositionOnSurface(tooth, true);
        else
            PositionOnSurfaceWithoutAxis(tooth, true, false);
    };
    const auto screen = [&view](const Math::Point& p) { return Flat(p.Transform(view)); };
    ArrowDrag& d = arrowDrag;
    if (firstEvent) {
        d = ArrowDrag();
        const Math::Point centre = screen(settings.handlePoints[0]);
        const Math::Point line = Unit(screen(settings.handlePoints[longArrow ? 2 : 1]) - centre);
        // Without a profile, or seen end on, there is nothing to follow.
        if (surface.profile.empty() || !(line.Length() > 0.5f))
            return;
        record();
        d.press = Flat(start);
        d.centre = centre;
        d.line = line;
        if (longArrow) {
            d.value = settings.param3;
            d.offset = settings.handlePoints[0] - ProfilePointAt(settings.param3);
        } else {
            // The centre's way for a step of value 2 (it moves in a straight line).
            d.value = settings.param2;
            const float step = d.value > 0.5f ? -0.1f : 0.1f;
            settings.param2 = d.value + step;
            refit();
            d.perUnit = (screen(settings.handlePoints[0]) - centre).Dot(line) / step;
            settings.param2 = d.value;
            refit();
            if (!(std::fabs(d.perUnit) > 0.0f))
                return;
        }
        d.active = true;
    }
    if (!d.active)
        return;
    float moved = (Flat(end) - Flat(start)).Dot(d.line);
    if (owner != nullptr && owner->drag.shiftHeld)
        moved /= kFineDrag;
    d.along += moved;

    if (longArrow) {
        settings.param3 = std::max(kShortestProfile, std::min(profileLength, ArcLengthUnder(view, d.along)));
    } else {
        settings.param2 = std::min(kHighestPosition, std::max(kLowestPosition, d.value + d.along / d.perUnit));
    }
    // Drawn where it goes while the drag lasts; fitted fully at the release.
    if (!attachment) {
        Place(tooth, true);
        pendingPlacement = true;
    }
    notify();
}

Math::Point Bracket::ProfilePointAt(float arcLength)
{
    std::vector<float> arc;
    std::vector<Math::Point> points;
    Fit().WalkFromEdge(arc, points);
    if (points.empty())
        return settings.handlePoints[0];
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        if (arcLength <= arc[k + 1] || k + 2 == points.size()) {
            const float span = arc[k + 1] - arc[k];
            const float t = span > 0.0f ? std::max(0.0f, std::min(1.0f, (arcLength - arc[k]) / span)) : 0.0f;
            return points[k] + (points[k + 1] - points[k]) * t;
        }
    }
    return points.front();
}

float Bracket::ArcLengthUnder(const Math::Matrix& view, float along)
{
    const ArrowDrag& d = arrowDrag;
    std::vector<float> arc;
    std::vector<Math::Point> points;
    Fit().WalkFromEdge(arc, points);
    if (points.empty())
        return settings.param3;
    // Each profile point's way from the start along the arrow's line.
    std::vector<float> way(points.size());
    for (size_t k = 0; k < points.size(); ++k)
        way[k] = (Flat((points[k] + d.offset).Transform(view)) - d.centre).Dot(d.line);
    // Of the places on the profile that lie that far along, the nearest to
    // where the bracket is; beyond the profile's reach its nearest end.
    float best = settings.param3;
    float bestGap = -1.0f;
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        const float g0 = way[k] - along;
        const float g1 = way[k + 1] - along;
        if (g0 * g1 > 0.0f || g0 == g1)
            continue;
        const float u = arc[k] + (arc[k + 1] - arc[k]) * (g0 / (g0 - g1));
        const float gap = std::fabs(u - settings.param3);
        if (bestGap < 0.0f || gap < bestGap) {
            best = u;
            bestGap = gap;
        }
    }
    if (bestGap >= 0.0f)
        return best;
    size_t nearest = 0;
    for (size_t k = 1; k < points.size(); ++k) {
        if (std::fabs(way[k] - along) < std::fabs(way[nearest] - along))
            nearest = k;
    }
    return arc[nearest];
}

} // namespace Brackets
} // namespace Vreo
