// The handles of a motion appliance: their hit test on the screen and the
// drags that change the appliance's values: an arrow's move seats the head
// where the pointer took it, a ring's glues it quickly, the release glues
// fully.
#include "geometry/brackets/motion.h"

#include "geometry/geometry.h"
#include "geometry/history/historycommandmotion.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "history/historymanager.h"
#include "math/plane.h"
#include "platform/kinvale/kinvale.h"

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
// The X arrow's value range and the shortest profile distance of the Y arrow.
constexpr float kLowestPosition = 0.01f;
constexpr float kHighestPosition = 0.99f;
constexpr float kShortestProfile = 1.0f;
// An arrow drag follows the pointer to a two-hundredth of the arrow's
// length (0.05 of its 10): a move steps once by the head's way per unit,
// marches on at most kPaces steps of value 2 or value 3, then narrows the
// step that passed the pointer kNarrowings times.
constexpr float kFollowTolerance = 0.005f;
constexpr int kPaces = 16;
constexpr int kNarrowings = 3;
constexpr float kPositionPace = 0.02f;
constexpr float kProfilePace = 0.25f;
// The half step that measures the head's way per unit of value 2; the
// length of the arrows.
constexpr float kPositionStep = 0.1f;
constexpr float kArrowLength = 10.0f;
// The farthest the release slides the seated head along the arrow to where
// the pointer left it (the glue's turn about the contact moves its centre).
constexpr float kLongestSlide = 1.0f;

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

Math::Point Flat(const Math::Point& p)
{
    return Math::Point(p.x, p.y, 0.0f);
}

// The middle of the head mesh's box in head coordinates.
Math::Point HeadBoxCentre(int lib, int len, int type, int right, int upper)
{
    const int n = Platform::Kinvale::GetNumberOfVerticesForHead(lib, len, type, right, upper);
    if (n <= 0)
        return Math::Point();
    Math::Point low(1e30f, 1e30f, 1e30f);
    Math::Point high(-1e30f, -1e30f, -1e30f);
    for (int i = 0; i < n; ++i) {
        Math::Point p;
        Platform::Kinvale::GetVerticeForHeadAtIndex(lib, len, type, right, upper, i, &p.x, &p.y, &p.z);
        low = Math::Point(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = Math::Point(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
    return (low + high) * 0.5f;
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
    case kXArrow:
    case kYArrow: {
        // The head goes along the arrow held as far as the pointer does,
        // worked out on the screen (so neither the tooth's side nor its
        // place on the wires turns the way round), seated fully at each
        // move: the quick glue's head stands off the seated one, which the
        // release would then jump to.
        ArrowDrag& d = arrowDrag;
        if (first && !StartArrowDrag(tooth, view))
            return;
        if (!d.active)
            return;
        float moved = (Flat(currentPoint) - Flat(pressPoint)).Dot(d.line);
        if (shift)
            moved /= kFineDrag;
        d.along += moved;
        modified();
        keepArmAngle = true;
        FollowPointer(tooth);
        SlideHeadToPointer();
        gluePending = true;
        return;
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
        // An arrow's last move left the head seated where the pointer is.
        if (!arrowDrag.active || (pickedHandle != kXArrow && pickedHandle != kYArrow))
            GlueBracket(tooth, false, true);
    }
    arrowDrag.active = false;
    keepArmAngle = false;
}

Math::Point Motion::GetHeadCentre() const
{
    return HeadBoxCentre(Lib(), Len(), motionType, rightSide, upperJaw).Transform(GetHeadMatrix());
}

bool Motion::StartArrowDrag(Geometry::GeometryObject* tooth, const Math::Matrix& view)
{
    ArrowDrag& d = arrowDrag;
    d = ArrowDrag();
    const bool xArrow = pickedHandle == kXArrow;
    const Math::Point* h = settings.handlePoints;
    const Math::Point a = Flat(h[0].Transform(view));
    const Math::Point b = Flat(h[xArrow ? 1 : 2].Transform(view));
    if (!((b - a).Length() > 0.0f))
        return false; // seen end on: nothing to follow
    d.view = view;
    d.line = Unit(b - a);
    d.tolerance = (b - a).Length() * kFollowTolerance;
    d.centre = HeadBoxCentre(Lib(), Len(), motionType, rightSide, upperJaw);
    d.start = Flat(d.centre.Transform(GetHeadMatrix()).Transform(view));
    // The head's way per unit of the value: the long arrow's centre goes a
    // millimetre of the profile per unit, against the arrow's tip; the
    // cross arrow's is measured over a tenth of the tooth either side (the
    // glue's contact on a scan's facets makes a small step's way jitter).
    const float value = xArrow ? settings.param2 : settings.param3;
    if (xArrow) {
        const float low = std::max(kLowestPosition, value - kPositionStep);
        const float high = std::min(kHighestPosition, value + kPositionStep);
        const float from = GlueAt(tooth, low, false);
        d.perUnit = high > low ? (GlueAt(tooth, high, false) - from) / (high - low) : 0.0f;
    } else {
        d.perUnit = -(b - a).Length() / kArrowLength;
    }
    GlueAt(tooth, value, false);
    if (!(std::fabs(d.perUnit) > 0.0f))
        return false;
    d.active = true;
    return true;
}

void Motion::SlideHeadToPointer()
{
    const ArrowDrag& d = arrowDrag;
    const float gap = d.along - HeadWay();
    if (std::fabs(gap) <= d.tolerance)
        return;
    const Math::Point* h = settings.handlePoints;
    const Math::Point direction = Unit(h[pickedHandle == kXArrow ? 1 : 2] - h[0]);
    const Math::Point c = d.centre.Transform(GetHeadMatrix());
    const float perMillimetre = (Flat((c + direction).Transform(d.view)) - Flat(c.Transform(d.view))).Dot(d.line);
    if (!(std::fabs(perMillimetre) > 0.0f))
        return;
    const float distance = std::max(-kLongestSlide, std::min(kLongestSlide, gap / perMillimetre));
    const Math::Point t = direction * distance;
    for (int k = 0; k < 4; ++k) {
        settings.placementPoints[k].point = settings.placementPoints[k].point + t;
        settings.framePoints[k].point = settings.framePoints[k].point + t;
    }
}

float Motion::HeadWay() const
{
    const ArrowDrag& d = arrowDrag;
    return (Flat(d.centre.Transform(GetHeadMatrix()).Transform(d.view)) - d.start).Dot(d.line);
}

float Motion::GlueAt(Geometry::GeometryObject* tooth, float value, bool full)
{
    if (pickedHandle == kXArrow)
        settings.param2 = std::min(kHighestPosition, std::max(kLowestPosition, value));
    else
        settings.param3 = std::max(kShortestProfile, std::min(profileLength, value));
    GlueBracket(tooth, !full, true);
    return HeadWay();
}

void Motion::FollowPointer(Geometry::GeometryObject* tooth)
{
    const ArrowDrag& d = arrowDrag;
    const auto value = [this]() { return pickedHandle == kXArrow ? settings.param2 : settings.param3; };
    const auto gap = [&d](float way) { return way - d.along; };
    float bestWay = GlueAt(tooth, value(), true);
    float best = value();
    const auto keep = [&](float way) {
        if (std::fabs(gap(way)) < std::fabs(gap(bestWay))) {
            best = value();
            bestWay = way;
        }
    };
    const auto done = [&]() { return std::fabs(gap(bestWay)) <= d.tolerance; };
    // Between two values whose heads lie either side of the pointer: narrowed.
    const auto narrow = [&](float low, float lowWay, float high, float highWay) {
        for (int j = 0; j < kNarrowings && !done(); ++j) {
            const float t = std::max(0.1f, std::min(0.9f, gap(lowWay) / (gap(lowWay) - gap(highWay))));
            const float middle = GlueAt(tooth, low + (high - low) * t, true);
            keep(middle);
            if ((gap(middle) > 0.0f) == (gap(lowWay) > 0.0f)) {
                low = value();
                lowWay = middle;
            } else {
                high = value();
                highWay = middle;
            }
        }
    };
    const auto crossed = [&gap](float a, float b) { return (gap(a) > 0.0f) != (gap(b) > 0.0f); };
    if (!done()) {
        // A step by the head's way per unit first; then, as the glue's
        // contact on the facets and the profile's turns towards the viewer
        // make that way no smooth function of the value, small steps the way
        // the pointer went until the head passes it.
        const float pace = (pickedHandle == kXArrow ? kPositionPace : kProfilePace) *
                           (gap(bestWay) / d.perUnit > 0.0f ? -1.0f : 1.0f);
        const float reach = std::fabs(pace) * static_cast<float>(kPaces);
        float lastValue = best;
        float lastWay = bestWay;
        const float step = std::max(-reach, std::min(reach, -gap(bestWay) / d.perUnit));
        float way = GlueAt(tooth, best + step, true);
        keep(way);
        if (crossed(way, lastWay)) {
            narrow(lastValue, lastWay, value(), way);
        } else if (value() != lastValue) {
            const float from = value();
            lastValue = value();
            lastWay = way;
            for (int k = 1; k <= kPaces && !done(); ++k) {
                way = GlueAt(tooth, from + pace * static_cast<float>(k), true);
                if (value() == lastValue)
                    break; // the end of the value's range
                keep(way);
                if (crossed(way, lastWay)) {
                    narrow(lastValue, lastWay, value(), way);
                    break;
                }
                lastValue = value();
                lastWay = way;
            }
        }
    }
    if (value() != best)
        GlueAt(tooth, best, true);
}

} // namespace Brackets
} // namespace Vreo
