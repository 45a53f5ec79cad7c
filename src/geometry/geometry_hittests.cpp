// Geometry: point and handle hit tests under the cursor.
#include "geometry/geometry.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "geometry/arches/archcurve.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/implants/implant.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"

#include <cmath>
#include <limits>

namespace Vreo {
namespace Geometry {

namespace {

// Hit tolerances are compared with positions already carried through a view matrix, so they are in
// the view's units, not in pixels or model units.
constexpr float kPointTolerance = 0.01f;
constexpr float kSegmentTolerance = 0.03f;
constexpr float kRingRadius = 5.0f;
// Ring hits are tested on straight chords. onRing advances ten degrees a step, so 36 steps make
// the full turn; a change here needs a matching change of the step angle there.
constexpr int kRingSegments = 36;
// The short value of pi leaves the last ring step about 0.0002 radians before the full circle, a
// gap of roughly 0.001 at radius 5.
constexpr float kDegrees = 3.1415f / 180.0f;
// Measured on the picture plane, between points IntersectXRayPlane delivers and the stored
// cephalometric points, so it does not compare with the view tolerances above.
constexpr float kPictureTolerance = 1.0f;
constexpr int32_t kSoftTissueMode = 33;

// One pointer serves every Geometry in the program. While it is null, HandleModifierKeys takes
// both keys as released.
Geometry::ModifierKeysFunction g_modifierKeys = nullptr;

// Where the ray meets the plane through the point with the normal; the ray's
// origin when it runs along the plane.
Math::Point RayOnPlane(const Math::Point& origin, const Math::Point& direction, const Math::Point& point,
                       const Math::Point& normal)
{
    // Neither vector needs unit length, because their scales cancel out in the quotient. With
    // origin (0,0,10), direction (0,0,-2), point (0,0,4) and normal (0,0,1), across is -2 and the
    // quotient -6 / -2 = 3, which lands on z = 4. A negative quotient is accepted too, so the
    // result can lie behind the origin.
    const float across = normal.Dot(direction);
    if (across == 0.0f)
        return origin;
    return origin + direction * (normal.Dot(point - origin) / across);
}

// The bits of a handle answer in their order of precedence.
uint32_t FirstHandleBit(uint32_t answer, bool dependentCopy)
{
    // An answer of 24 holds bits 8 and 16 and gives 8. For a dependent copy bit 8 is passed over
    // and the same answer gives 16, since only 1, 16 and 4 are open to such a copy.
    const uint32_t order[] = {1, 8, 2, 16, 4, 32};
    for (uint32_t bit : order) {
        const bool copyBit = bit == 8 || bit == 2 || bit == 32;
        if ((answer & bit) != 0 && !(dependentCopy && copyBit))
            return bit;
    }
    // Also reached when bits are set but all of them are closed to a dependent copy, as with 34 (2
    // and 32).
    return 0;
}

// 1 for bits 1 or 8, 2 for 2 or 16, 4 for 4 or 32.
uint32_t ReducedHandle(uint32_t answer)
{
    // The lower pair wins when several are set: 40 (8 and 32) gives 1, and 18 (2 and 16) gives 2.
    if ((answer & (1u | 8u)) != 0)
        return 1;
    if ((answer & (2u | 16u)) != 0)
        return 2;
    if ((answer & (4u | 32u)) != 0)
        return 4;
    return 0;
}

// Depth plays no part, so points lying behind one another in the view count as being in the same
// place.
float Distance2D(float ax, float ay, float bx, float by)
{
    return std::hypot(ax - bx, ay - by);
}

bool PointHit(const Math::Point& screen, float x, float y)
{
    return Distance2D(screen.x, screen.y, x, y) < kPointTolerance;
}

// Within the tolerance of the segment's line and nearer to each end than the segment is long.
bool SegmentHit(const Math::Point& a, const Math::Point& b, float x, float y)
{
    const float length = Distance2D(a.x, a.y, b.x, b.y);
    // A segment seen end on shrinks to a point in the view. It has no line to measure from and the
    // division below would be by zero, so it cannot be hit.
    if (length <= 0.0f) {
        return false;
    }
    // The cross product over the length is the distance to the endless line. For a = (0,0), b =
    // (4,0) and the cursor at (2, 0.02) it is 0.08 / 4 = 0.02, a hit. The two end distances then
    // cut off the line beyond the ends; an end itself misses, because it is a full length away
    // from the other one.
    const float lineDistance = std::fabs((b.x - a.x) * (a.y - y) - (a.x - x) * (b.y - a.y)) / length;
    return lineDistance < kSegmentTolerance && Distance2D(a.x, a.y, x, y) < length &&
           Distance2D(b.x, b.y, x, y) < length;
}

} // namespace

// Answers 1, 2 or 3 for the arm running from the point towards negative x, y or z, and 0 for none.
// The arms are added before the transform, so they turn and scale with the matrix. Where arms
// overlap in the view, the first one in that order wins.
int Geometry::HitTestPointHandle(const Math::Matrix& m, const Math::Point& point, float x, float y, float length)
{
    const Math::Point start = point.Transform(m);
    const Math::Point arms[3] = {Math::Point(-length, 0, 0), Math::Point(0, -length, 0), Math::Point(0, 0, -length)};
    for (int i = 0; i < 3; ++i) {
        if (SegmentHit(start, (point + arms[i]).Transform(m), x, y)) {
            return i + 1;
        }
    }
    return 0;
}

// The ray points sit at the depth of the view ray that picked them: the ray's
// start is the cursor under the view matrix. A hit answers 8, 16 or 32 for the
// first, second or third point; grab takes it for DragRayPoint.
bool Geometry::HitRayPoint(const Math::Matrix& view, const Math::Point& start, const Math::Vector& /*direction*/,
                           bool grab)
{
    const Math::Point cursor = start.Transform(view);
    for (size_t i = 0; i < parameters.pickedPoints.size(); ++i) {
        if (!PointHit(parameters.pickedPoints[i].Transform(view), cursor.x, cursor.y))
            continue;
        interaction.pickedHandleMask = int32_t(8u << i);
        if (grab)
            interaction.rayHandleGrabbed = true;
        return true;
    }
    // A miss leaves pickedHandleMask and rayHandleGrabbed as they were, so callers have to go by
    // the answer before they read either.
    return false;
}

// Gives the index of the first match in list order, not of the nearest, or -1. Both ends of the
// type range are included.
int Geometry::HitObjectPointList(const std::vector<Math::GeometryObjectPoint>& points, float x, float y,
                                 const Math::Matrix& viewMatrix, int32_t lowest, int32_t highest) const
{
    for (size_t i = 0; i < points.size(); ++i) {
        const Math::GeometryObjectPoint& p = points[i];
        if (p.objectType < lowest || p.objectType > highest) {
            continue;
        }
        // Multiply changes the matrix in place, so each entry starts again from a fresh copy of
        // the view.
        Math::Matrix m = viewMatrix;
        m.Multiply(GetGeometryObjectMatrix(p.objectType));
        if (PointHit(p.point.Transform(m), x, y)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The two arrays run in parallel and must both hold count entries. The answer is the first hit in
// array order, or -1.
int32_t Geometry::PickPlacedPoint(const Math::GeometryObjectPoint* points, const bool* placed, size_t count, float x,
                                  float y, const Math::Matrix& view) const
{
    for (size_t i = 0; i < count; ++i) {
        if (!placed[i])
            continue;
        // The matrix lookup reports through this flag whether the owner is shown; points of an
        // owner that is not shown cannot be hit.
        bool shown = false;
        const Math::Matrix m = GetGeometryObjectMatrix(points[i].objectType, shown);
        if (shown && PointHit(points[i].point.Transform(m).Transform(view), x, y))
            return static_cast<int32_t>(i);
    }
    return -1;
}

// The pick methods call this on commit before they set up their drag, so the parameters are
// recorded as they stood before anything moves. The unique_ptr owns the set until release hands it
// to the history manager.
void Geometry::RecordPickedPointDrag()
{
    auto set = std::make_unique<History::HistorySet>();
    RecordParameters(set.get());
    History::HistoryManager::Instance().AddSet(set.release());
}

bool Geometry::PickMarkedPoint(float x, float y, const Math::Matrix& viewMatrix, int32_t lowest, int32_t highest,
                               bool commit)
{
    // Cleared even for a plain test without commit, so a hover test made during a drag would end
    // that drag's flag.
    dragTargets.markedPointDrag = false;
    const int hit = HitObjectPointList(parameters.objectPoints, x, y, viewMatrix, lowest, highest);
    if (hit < 0) {
        return false;
    }
    if (commit) {
        RecordPickedPointDrag();
        dragTargets.markedPointIndex = hit;
        dragTargets.markedPointDrag = true;
        // MoveObjectPoint moves the grabbed entry until EndObjectPointDrag.
        drag.objectPointDrag = true;
        drag.objectPointIndex = hit;
        ComponentsChanged();
    }
    return true;
}

// Tries the first list of point pairs and, for a comparison model, the second. With commit the hit
// becomes the drag target; without it only the drag flags are reset.
bool Geometry::PickPairPoint(float x, float y, const Math::Matrix& viewMatrix, int32_t lowest, int32_t highest,
                             bool commit)
{
    dragTargets.pairPointDrag = false;
    dragTargets.volumePointDrag = false;
    drag.pairPressRecorded = false;
    const int hit = HitObjectPointList(parameters.firstSuperimpositionPoints, x, y, viewMatrix, lowest, highest);
    if (hit >= 0) {
        if (commit) {
            RecordPickedPointDrag();
            // Raised only once the history entry exists. Both pair picks reset it at the start, so
            // it speaks for the latest press alone.
            drag.pairPressRecorded = true;
            dragTargets.pairPointIndex = hit;
            dragTargets.pairPointDrag = true;
            ComponentsChanged();
        }
        return true;
    }
    // The volume side only for a range over the secondary jaw.
    if (IsComparisonModel() && lowest <= GeometryObjectTypes::MaxillaSecondaryFirstCode2() &&
        highest >= GeometryObjectTypes::SecondaryEndCode()) {
        // The range has to span the secondary types completely to get here; one that covers just
        // part of them ends with the first list.
        return PickVolumePoint(x, y, viewMatrix, commit);
    }
    return false;
}

bool Geometry::PickVolumePoint(float x, float y, const Math::Matrix& viewMatrix, bool commit)
{
    dragTargets.pairPointDrag = false;
    dragTargets.volumePointDrag = false;
    drag.pairPressRecorded = false;
    const std::vector<Math::GeometryObjectPoint>& points = parameters.secondSuperimpositionPoints;
    for (size_t i = 0; i < points.size(); ++i) {
        // Volume points are in the view's frame already.
        if (!PointHit(points[i].point.Transform(viewMatrix), x, y)) {
            continue;
        }
        if (commit) {
            RecordPickedPointDrag();
            drag.pairPressRecorded = true;
            // pairPointIndex serves both lists. volumePointDrag tells which one it counts in: set
            // for secondSuperimpositionPoints, clear for firstSuperimpositionPoints.
            dragTargets.pairPointIndex = static_cast<int32_t>(i);
            dragTargets.pairPointDrag = true;
            dragTargets.volumePointDrag = true;
            ComponentsChanged();
        }
        return true;
    }
    return false;
}

// With n points the handle numbers are 0 to n-1 for the points, n for the centroid, n+1 for the
// normal's tip and n+2 for a ring. Three points thus give 0-2, 3, 4 and 5. Rings are tested before
// the tip and win where they overlap.
bool Geometry::PickPlaneHandle(const Math::Matrix& viewMatrix, const Math::Point& rayOrigin,
                               const Math::Point& rayDirection, bool commit)
{
    // planeRing is written with or without commit, while the other drag targets change only with
    // it.
    dragTargets.planeRing = 0;
    const std::vector<Math::Point>& points = parameters.customPlanePoints;
    const Math::Point& normal = parameters.customPlaneNormal;
    const auto n = static_cast<int32_t>(points.size());
    Math::Matrix modelView = viewMatrix;
    modelView.Multiply(GetGlobalMatrix());
    const auto miss = [this, commit]() {
        if (commit)
            dragTargets.planeDrag = false;
        return false;
    };
    // Has to come before points.front() and the division by n, which both need at least one point.
    if (n == 0)
        return miss();
    const auto hit = [this, commit](int32_t handle) {
        if (commit) {
            RecordPickedPointDrag();
            dragTargets.planeDrag = true;
            dragTargets.planeHandle = handle;
        }
        return true;
    };
    // The ray meets the plane in the frame of the plane points, before the global matrix. The
    // meeting point then takes the same modelView as the handles, so both can be compared.
    const Math::Point cursor = RayOnPlane(rayOrigin, rayDirection, points.front(), normal).Transform(modelView);

    Math::Point centroid;
    for (const Math::Point& p : points)
        centroid += p;
    centroid = centroid * (1.0f / static_cast<float>(n));
    std::vector<Math::Point> handles = points;
    // For a single point the centroid would be that same point under a second number.
    if (n >= 2)
        handles.push_back(centroid);
    for (size_t i = 0; i < handles.size(); ++i) {
        if (PointHit(handles[i].Transform(modelView), cursor.x, cursor.y))
            return hit(static_cast<int32_t>(i));
    }
    if (n < 2)
        return miss();

    // The rings in the planes x, y and z = const about the centroid.
    const int32_t rings[3] = {8, 16, 32};
    const auto onRing = [&centroid](int ring, int step) {
        // Step 9 is 90 degrees, so u is about 0 and v about 5, and ring 0 puts the point 5 above
        // the centroid in z.
        const float a = static_cast<float>(step * 10) * kDegrees;
        const float u = kRingRadius * std::cos(a);
        const float v = kRingRadius * std::sin(a);
        const Math::Point offsets[3] = {Math::Point(0, u, v), Math::Point(u, 0, v), Math::Point(u, v, 0)};
        return centroid + offsets[ring];
    };
    for (int ring = 0; ring < 3; ++ring) {
        for (int step = 0; step < kRingSegments; ++step) {
            if (!SegmentHit(onRing(ring, step).Transform(modelView), onRing(ring, step + 1).Transform(modelView),
                            cursor.x, cursor.y))
                continue;
            dragTargets.planeRing = rings[ring];
            if (commit) {
                const float angle = GetRingAngle(modelView, cursor, centroid, rings[ring]);
                // Start and current angle begin equal, so the rotation grows from zero wherever on
                // the ring the press lands.
                dragTargets.planeAngle = dragTargets.planeStartAngle = angle;
                dragTargets.planeRotation = 0.0f;
                dragTargets.planeRotating = true;
            }
            // The three rings share this number; planeRing holds which of them was hit.
            return hit(n + 2);
        }
    }

    // The normal's tip, against the ray's point on the plane through it.
    const Math::Point tip = centroid + normal;
    // The tip lies off the plane used for the first cursor point. In a slanted view that point
    // would be shifted against the tip, so the ray is met again at the tip's own height.
    const Math::Point atTip = RayOnPlane(rayOrigin, rayDirection, tip, normal).Transform(modelView);
    if (PointHit(tip.Transform(modelView), atTip.x, atTip.y))
        return hit(n + 1);
    return miss();
}

uint32_t Geometry::HitTestSelectionHandles(const Math::Matrix& viewMatrix, float x, float y, int32_t handleMode,
                                           bool movableOnly)
{
    if ((handleMode & 7) == 0 || IsMovementLocked() || parameters.pickedPoints.size() >= 3 ||
        !IsSelectionMovable() || IsArchesShown() || GetBracketsShown() != 0)
        return 0;
    const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::kAll);
    const Math::Point pick(x, y, 0.0f);
    // The right-hand factor acts first: the global matrix, then the item's own placement, then the
    // view.
    const auto handleMatrix = [&](const Moveable* item) {
        Math::Matrix m = viewMatrix;
        m.Multiply(indirect.GetMatrixForItem(item));
        m.Multiply(parameters.globalMatrix);
        return m;
    };
    if (parameters.objectSelectionMode) {
        GeometryObject* object = GetSelectedGeometryObject();
        if (object == nullptr || !object->IsVisible() || (movableOnly && object->IsLocked()))
            return 0;
        // A dependent copy is tested by its axis handles, and FirstHandleBit drops the bits that
        // are closed to it.
        const bool dependent = object->IsReferenceCopy() && !object->IsCopyIndependent();
        const Math::Matrix m = handleMatrix(object);
        const uint32_t answer =
            dependent ? object->HitTestAxisHandles(m, pick, true) : object->HitTestHandles(m, pick, true);
        return FirstHandleBit(answer, dependent);
    }
    GeometryGroup* group = GetGeometryGroup(parameters.selectedGroupId);
    // A group's answer is folded to 1, 2 or 4. Values of 8 and above therefore come from the
    // object branch only.
    return group != nullptr ? ReducedHandle(group->HitTestHandles(handleMatrix(group), pick, true)) : 0;
}

int Geometry::HitTestImplantHandles(const Math::Matrix& viewMatrix, float x, float y, int32_t handleMode)
{
    const bool displayed = parameters.displayBytes[0] || parameters.displayBytes[1] || parameters.displayBytes[2] ||
                           parameters.displayBytes[3];
    if (!ApplicationSettings::Settings::GetInstance()->MoveAndRotateImplantsIn3DView || IsImplantsLocked() ||
        !displayed)
        return 0;
    const int32_t index = parameters.selectedImplant;
    // A stale index or an empty slot counts as no selected implant.
    if (index < 0 || static_cast<size_t>(index) >= implants.size() || implants[static_cast<size_t>(index)] == nullptr)
        return 0;
    Implants::Implant* implant = implants[static_cast<size_t>(index)];
    if (!implant->IsVisible())
        return 0;
    Math::Matrix m = viewMatrix;
    m.Multiply(parameters.globalMatrix);
    return static_cast<int>(ReducedHandle(implant->HitTestHandles(m, Math::Point(x, y, 0.0f), handleMode != 0)));
}

int Geometry::PickCephalometryElement(const CephalometryPick& pick)
{
    if (parameters.interactionMode != kSoftTissueMode)
        return 0;
    Cephalometry::Cephalometry* cephalometry = GetCurrentXRayImage();
    Math::Point onPicture;
    if (cephalometry == nullptr || !IntersectXRayPlane(pick.x, pick.y, pick.view, onPicture, true))
        return 0;
    int32_t element = -1;
    int32_t index = -1;
    if (cephalometry->FindNearestContourPoint(onPicture, kPictureTolerance, element, index))
        return pick.line * 8;
    if (pick.line != 0)
        return cephalometry->FindNearestHelpLineEnd(onPicture, kPictureTolerance, element, index) ? 8 : 0;
    for (const Cephalometry::CephalometryPoint& point : cephalometry->points) {
        if (point.placed && point.showIt && (point.position - onPicture).Length() < kPictureTolerance)
            return 1;
    }
    return 0;
}

bool Geometry::CheckPointPairAfterPick()
{
    // In a comparison the point went to the side of the model it lies on.
    CheckSuperimpositionPair(!IsComparisonModel() || LastSuperimpositionPointWentFirst());
    return true;
}

// The check always runs with false here, whereas the pick on the model works out its argument. The
// true answer says nothing about the outcome of the check.
bool Geometry::CheckPointPairAfterVolumePick()
{
    CheckSuperimpositionPair(false);
    return true;
}

// Contact labels are tried first, then the teeth of a complete Fiorelli arch, then the arch
// curves. The returned reference is out itself; a default element means nothing was picked.
Geometry::ArchElement& Geometry::PickArchElement(ArchElement& out, float x, float y, const Math::Matrix& viewMatrix)
{
    out = ArchElement();
    if (!IsTeethDistancesDisplayOn())
        return out;
    const Math::Point cursor(x, y, 0.0f);
    Math::Matrix modelView = viewMatrix;
    modelView.Multiply(GetGlobalMatrix());
    // A contact whose label the view leaves out, a surface far before it, is not picked either.
    const auto hidden = [this, &viewMatrix, &modelView](const ToothContact& contact) {
        // The contact is projected into the view and the surface under that spot is picked, over
        // the full range of type codes so that any object can hide a label.
        const Math::Point at = Math::Point(contact.x, contact.y, contact.z).Transform(modelView);
        Math::GeometryObjectPoint hit;
        if (!PickObjectPointInRange(at.x, at.y, viewMatrix, hit, 0u, std::numeric_limits<uint32_t>::max()))
            return false;
        const GeometryObject* object = GetGeometryObjectOfType(hit.objectType);
        if (object == nullptr)
            return false;
        const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::kAll);
        Math::Matrix placed = indirect.GetMatrixForObject(object);
        placed.Multiply(parameters.globalMatrix);
        Math::Matrix seen = viewMatrix;
        seen.Multiply(placed);
        // Smaller z is nearer here: a surface at or behind the contact cannot hide it.
        if (hit.point.Transform(seen).z >= at.z)
            return false;
        // Both points are compared without the view matrix, so zooming does not change the depth
        // at which a label counts as hidden.
        const Math::Point surface = hit.point.Transform(placed);
        const Math::Point point = Math::Point(contact.x, contact.y, contact.z).Transform(parameters.globalMatrix);
        return (surface - point).Length() > ToothContacts::kHidingDepth;
    };
    const int32_t label = parameters.toothContacts.PickLabel(*this, x, y, modelView, hidden);
    if (label >= 0) {
        out.index = label;
        out.kind = 1;
        return out;
    }
    if (IsFiorelliArchComplete()) {
        // The Fiorelli arch picks teeth by their markers: kind 3, a type code.
        const int32_t tooth = fiorelliArch.FindToothAt(x, y, viewMatrix);
        if (tooth != GeometryObjectTypes::NoTypeCode()) {
            out.index = tooth;
            out.kind = 3;
        }
        // A complete Fiorelli arch ends the search even when no tooth is under the cursor; the
        // curves below are then not tried.
        return out;
    }
    int32_t point = -1;
    // The lower curve goes first and the upper one is tested only after a miss. The element keeps
    // the point's index, not which curve it belongs to.
    for (const Arches::ArchCurve* curve : {lowerArchCurve.get(), upperArchCurve.get()}) {
        if (point < 0 && curve != nullptr)
            point = curve->HitTest(cursor, modelView);
    }
    if (point >= 0) {
        out.index = point;
        out.kind = 2;
    }
    return out;
}

void Geometry::SetModifierKeysFunction(ModifierKeysFunction function)
{
    g_modifierKeys = function;
}

// With neither key down mode 0 is switched on; with both down mode 1 replaces it. One key alone
// changes neither flag, but the view is repainted all the same.
void Geometry::HandleModifierKeys()
{
    bool control = false;
    bool shift = false;
    if (g_modifierKeys != nullptr)
        g_modifierKeys(control, shift);
    if (!control && !shift)
        parameters.manipulationModes[0] = true;
    if (control && shift) {
        parameters.manipulationModes[1] = true;
        parameters.manipulationModes[0] = false;
    }
    Repaint();
}

} // namespace Geometry
} // namespace Vreo
