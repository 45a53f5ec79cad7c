// Moveable: handle hit tests, drags along arrows and rings, translation,
// rotations and scaling, with their undo recording.
//
// Matrix products are written as in the comments, A * B applying B first to
// a point (Matrix::Multiply post-multiplies). The rotation matrices are those
// of Matrix (exact pi, as glRotate); only the handle geometry and the ring
// angles use the 3.1415 conversion.
#include "scene/moveable.h"

#include "scene/handlegeometry.h"
#include "scene/matrixproducts.h"
#include "scene/recordtarget.h"
#include "math/plane.h"

#include <QGuiApplication>

#include <cmath>
#include <functional>

namespace Vreo {
namespace Geometry {

namespace {

using HandleGeometry::Flat;
using HandleGeometry::kRingRadius;
using HandleGeometry::RingPoint;

// Picking-space tolerances of the segment test.
constexpr float kSegmentTolerance = 0.03f;
constexpr float kSmallRingTolerance = 0.1f;

constexpr float kSmallRingRadius = 3.0f;

// Scale drags: factor 1 + 0.05 per millimetre along the arrow; the axis
// lengths of the result must stay within 0.2..5.
constexpr float kScalePerMillimetre = 0.05f;
constexpr float kMinimumAxisScale = 0.2f;
constexpr float kMaximumAxisScale = 5.0f;

// Matrix::Invert leaves a singular matrix as it is.
Math::Matrix Inverse(const Math::Matrix& m)
{
    Math::Matrix result = m;
    result.Invert();
    return result;
}

// The upper 3 x 3 of the matrix, no translation.
Math::Matrix RotationPart(const Math::Matrix& m)
{
    Math::Matrix result;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            result.m[4 * column + row] = m.m[4 * column + row];
    }
    return result;
}

// Rotation by degrees about the unit vector u, as glRotate.
Math::Matrix RotationAbout(float degrees, const Math::Vector& u)
{
    const double a = static_cast<double>(degrees) * 3.141592653589793 / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double t = 1.0 - c;
    const double x = u.x;
    const double y = u.y;
    const double z = u.z;
    Math::Matrix r;
    r.m[0] = x * x * t + c;
    r.m[1] = y * x * t + z * s;
    r.m[2] = x * z * t - y * s;
    r.m[4] = x * y * t - z * s;
    r.m[5] = y * y * t + c;
    r.m[6] = y * z * t + x * s;
    r.m[8] = x * z * t + y * s;
    r.m[9] = y * z * t - x * s;
    r.m[10] = z * z * t + c;
    return r;
}

// inverse(frame) * inner * frame: inner applied in the frame's coordinates.
Math::Matrix InFrame(const Math::Matrix& frame, const Math::Matrix& inner)
{
    return Product(Product(Inverse(frame), inner), frame);
}

// T(centre) * inner * T(-centre).
Math::Matrix AboutPoint(const Math::Point& centre, const Math::Matrix& inner)
{
    return Product(Product(Translation(centre), inner), Translation(-centre));
}

// The rotation Q of a drag step in the handle frame, about x, y or z.
struct AxisRotation
{
    enum Axis { kNone, kX, kY, kZ } axis = kNone;
    float degrees = 0.0f;

    Math::Matrix ToMatrix() const
    {
        Math::Matrix q;
        switch (axis) {
        case kX:
            q.RotateX(degrees);
            break;
        case kY:
            q.RotateY(degrees);
            break;
        case kZ:
            q.RotateZ(degrees);
            break;
        case kNone:
            break;
        }
        return q;
    }
    // A zero turn leaves the matrices exactly as they are.
    bool Turns() const { return axis != kNone && degrees != 0.0f; }
};

// Runs the function on every Moveable that the item's walk reaches.
void ForEachMoveable(Moveable& item, const std::function<void(Moveable&)>& function)
{
    item.ForEach([&function](Item3D* reached) {
        if (auto* moveable = dynamic_cast<Moveable*>(reached))
            function(*moveable);
    });
}

void MoveCentres(MoveableState& state, const Math::Vector& v)
{
    state.rotationCentres[0] += v;
    state.rotationCentres[1] += v;
}

void TransformCentres(MoveableState& state, const Math::Matrix& m)
{
    state.rotationCentres[0] = state.rotationCentres[0].Transform(m);
    state.rotationCentres[1] = state.rotationCentres[1].Transform(m);
}

// The pick point K is near the segment P..Q: within lineTolerance of the
// vertical plane through both and nearer than endLimit to each end (endLimit
// <= 0: the segment's length; inclusive: that comparison accepts equality).
bool HitsSegment(const Math::Point& from, const Math::Point& to, const Math::Matrix& screen,
                 const Math::Point& pick, float lineTolerance, float endLimit, bool inclusive)
{
    const Math::Point p = Flat(from, screen);
    const Math::Point q = Flat(to, screen);
    const Math::Point k(pick.x, pick.y, 0.0f);

    Math::Plane plane;
    plane.SetFromPoints(p, q, q + Math::Point(0.0f, 0.0f, 1.0f));
    const float lineDistance = static_cast<float>(plane.GetDistance(k));
    if (!(lineDistance < lineTolerance))
        return false;

    const float limit = endLimit > 0.0f ? endLimit : (q - p).Length();
    const float toP = (k - p).Length();
    const float toQ = (k - q).Length();
    if (inclusive)
        return toP <= limit && toQ <= limit;
    return toP < limit && toQ < limit;
}

struct RingTest
{
    Math::Vector a; // unit vector times the radius
    Math::Vector b;
    int step = 10;         // degrees between segment starts
    float tolerance = kSegmentTolerance;
    float endLimit = 0.0f; // <= 0: the segment's length
    bool inclusive = false;
};

// The ring of the radius in the plane of the axes a and b, other settings as default.
RingTest Ring(const Math::Vector& a, const Math::Vector& b, float radius = kRingRadius)
{
    RingTest ring;
    ring.a = Unit(a) * radius;
    ring.b = Unit(b) * radius;
    return ring;
}

// The start angle of the first ring segment (10 degrees long) that the pick
// point hits, or -1.
int HitRing(const Math::Point& centre, const RingTest& ring, const Math::Matrix& screen, const Math::Point& pick)
{
    for (int t = 0; t < 360; t += ring.step) {
        const Math::Point from = RingPoint(centre, ring.a, ring.b, t);
        const Math::Point to = RingPoint(centre, ring.a, ring.b, t + 10);
        if (HitsSegment(from, to, screen, pick, ring.tolerance, ring.endLimit, ring.inclusive))
            return t;
    }
    return -1;
}

bool ControlAndShiftHeld()
{
    const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
    return keys.testFlag(Qt::ControlModifier) && keys.testFlag(Qt::ShiftModifier);
}

// Where the ray through the pick point meets the plane through centre with
// the normal; false when the screen matrix cannot be inverted.
bool PickOnPlane(const Math::Matrix& screen, const Math::Point& pick, const Math::Point& centre,
                 const Math::Vector& normal, Math::Point& crossing)
{
    Math::Matrix back = screen;
    if (!back.Invert())
        return false;
    const Math::Point nearPoint = Math::Point(pick.x, pick.y, -0.75f).Transform(back);
    const Math::Point farPoint = Math::Point(pick.x, pick.y, -0.5f).Transform(back);
    Math::Plane plane;
    plane.Set(centre, normal);
    crossing = plane.IntersectLine(nearPoint, farPoint);
    return true;
}

// The angle of the direction from centre to the crossing, from d towards e.
float AngleInPlane(const Math::Point& centre, const Math::Point& crossing, const Math::Vector& d,
                   const Math::Vector& e)
{
    const Math::Vector u = Unit(crossing - centre);
    const double angle = HandleGeometry::Degrees(Math::AcosClamped(u.Dot(Unit(d))));
    return static_cast<float>(u.Dot(e) < 0.0f ? 360.0 - angle : angle);
}

bool IsRing(uint32_t handle)
{
    return handle == DragState::kSagittalRing || handle == DragState::kCoronalRing
        || handle == DragState::kAxialRing;
}

// The scale factors of Scale's increments s for the handle.
Math::Vector ScaleFactors(const Math::Vector& s, uint32_t handle)
{
    switch (DragState::FirstArrow(handle)) {
    case DragState::kSagittalArrow:
        return Math::Vector(1.0f + s.x, 1.0f, 1.0f);
    case DragState::kCoronalArrow:
        return Math::Vector(1.0f, 1.0f + s.y, 1.0f);
    case DragState::kAxialArrow:
        return Math::Vector(1.0f, 1.0f, 1.0f - s.z);
    default:
        return Math::Vector(1.0f + s.x, 1.0f + s.y, 1.0f - s.z);
    }
}

bool FactorsPositive(const Math::Vector& s)
{
    return 1.0f + s.x > 0.0f && 1.0f + s.y > 0.0f && 1.0f - s.z > 0.0f;
}

// inverse(frame) * T(o) * S(factors) * T(-o) * frame.
Math::Matrix ScaleAbout(const Math::Matrix& frame, const Math::Point& o, const Math::Vector& factors)
{
    Math::Matrix s;
    s.Scale(factors.x, factors.y, factors.z);
    return InFrame(frame, AboutPoint(o, s));
}

bool AxisScalesInRange(const Math::Matrix& m)
{
    float sx = 0.0f;
    float sy = 0.0f;
    float sz = 0.0f;
    m.GetScales(sx, sy, sz);
    for (float v : {sx, sy, sz}) {
        if (!(v >= kMinimumAxisScale && v <= kMaximumAxisScale))
            return false;
    }
    return true;
}

// scale <- ScaleAbout(rotation part of frame, o, factors) * scale, unless an
// axis scale of the result leaves the allowed range.
void ScaleWithinRange(MoveableState& state, const Math::Matrix& frame, const Math::Point& o,
                      const Math::Vector& factors)
{
    const Math::Matrix candidate = Product(ScaleAbout(RotationPart(frame), o, factors), state.scaleMatrix);
    if (AxisScalesInRange(candidate))
        state.scaleMatrix = candidate;
}

// The local centre through the local and scale matrices.
Math::Point ScaledLocalCentre(const Moveable& item)
{
    const MoveableState& state = item.GetMoveableState();
    return item.GetLocalCentre().Transform(Product(state.localMatrix, state.scaleMatrix));
}

// One arrow drag step of an item that the primary's walk reaches: the first
// step picks the item's handle and records it. False when the primary's
// handle is no arrow; else u is the step along the primary's arrow, and the
// item's drag distance and the arrow's total have it added.
bool ArrowDragStep(const Moveable& primary, Moveable& item, const Math::Matrix& screen, const Math::Point& pick,
                   const Math::Vector& dragVector, bool first, RecordTarget& records, Math::Vector& u)
{
    // The primary is reached first, so its handle is known for the members.
    if (first) {
        item.drag.pickedHandle = item.HitTestHandles(screen, pick, false);
        item.RecordHistory(records.Get());
        item.drag.dragging = true;
    }
    const uint32_t arrow = DragState::FirstArrow(primary.drag.pickedHandle);
    if (arrow == 0)
        return false;

    const Math::Vector axis = primary.GetHandleAxis(arrow);
    const float d = primary.GetDistanceAlongAxis(axis, dragVector);
    // The totals count every step, the first one included, so that they
    // stay the sum of the drag distances shown.
    item.drag.dragDistance = first ? d : item.drag.dragDistance + d;
    *item.GetMoveableState().GetArrowDistance(arrow) += d;
    u = Unit(axis) * d;
    return true;
}

} // namespace

// ---- Hit tests ----

uint32_t Moveable::HitTestHandles(const Math::Matrix& screen, const Math::Point& pick, bool rings)
{
    return HitTestHandlesWithKeys(screen, pick, rings, ControlAndShiftHeld());
}

uint32_t Moveable::HitTestHandlesWithKeys(const Math::Matrix& screen, const Math::Point& pick, bool rings,
                                          bool controlAndShift)
{
    const Math::Point c = GetHandleCentre();

    if (controlAndShift) {
        RingTest small = Ring(axes.sagittal, axes.coronal, kSmallRingRadius);
        small.tolerance = kSmallRingTolerance;
        small.endLimit = kSmallRingTolerance;
        return HitRing(c, small, screen, pick) >= 0 ? static_cast<uint32_t>(DragState::kAxialRing) : 0u;
    }

    const auto hitsArrow = [&](const Math::Vector& axis) {
        return HitsSegment(c, c + axis, screen, pick, kSegmentTolerance, 0.0f, false);
    };

    if (hitsArrow(axes.sagittal))
        return DragState::kSagittalArrow;
    if (rings) {
        // Every whole degree, ends inclusive; the segment found is kept.
        RingTest sagittalRing = Ring(axes.axial, axes.coronal);
        sagittalRing.step = 1;
        sagittalRing.inclusive = true;
        const int t = HitRing(c, sagittalRing, screen, pick);
        if (t >= 0) {
            GetMoveableState().pickedRingAngle = t;
            return DragState::kSagittalRing;
        }
    }
    if (hitsArrow(axes.coronal))
        return DragState::kCoronalArrow;
    if (rings && HitRing(c, Ring(axes.axial, axes.sagittal), screen, pick) >= 0)
        return DragState::kCoronalRing;
    if (hitsArrow(axes.axial))
        return DragState::kAxialArrow;
    if (rings && HitRing(c, Ring(axes.sagittal, axes.coronal), screen, pick) >= 0)
        return DragState::kAxialRing;
    return 0;
}

uint32_t Moveable::HitTestAxisHandles(const Math::Matrix& screen, const Math::Point& pick, bool ring)
{
    const Math::Point c = GetHandleCentre();
    if (HitsSegment(c, c + axes.sagittal, screen, pick, kSegmentTolerance, 0.0f, false))
        return DragState::kSagittalArrow;
    if (ring && HitRing(c, Ring(axes.axial, axes.sagittal), screen, pick) >= 0)
        return DragState::kCoronalRing;
    if (HitsSegment(c, c + axes.axial, screen, pick, kSegmentTolerance, 0.0f, false))
        return DragState::kAxialArrow;
    return 0;
}

// ---- Helpers ----

Math::Point Moveable::GetHandleCentre() const
{
    const Math::Point c = GetMoveableState().GetCurrentRotationCentre();
    return FollowsMandible() ? c.Transform(GetMandibleMatrix()) : c;
}

Math::Vector Moveable::GetHandleAxis(uint32_t handle) const
{
    switch (handle) {
    case DragState::kSagittalArrow:
        return axes.sagittal;
    case DragState::kCoronalArrow:
        return axes.coronal;
    case DragState::kAxialArrow:
        return axes.axial;
    default:
        return Math::Vector();
    }
}

float Moveable::GetDistanceAlongAxis(const Math::Vector& axis, const Math::Vector& vector) const
{
    return Unit(axis).Dot(vector);
}

float Moveable::GetRingAngle(const Math::Matrix& screen, const Math::Point& pick) const
{
    const MoveableState& state = GetMoveableState();
    Math::Vector n;
    Math::Vector d;
    Math::Vector e;
    switch (drag.pickedHandle) {
    case DragState::kSagittalRing:
        n = state.sagittalAxis;
        d = state.coronalAxis;
        e = state.axialAxis;
        break;
    case DragState::kCoronalRing:
        n = state.coronalAxis;
        d = state.axialAxis;
        e = -state.sagittalAxis;
        break;
    case DragState::kAxialRing:
        n = state.axialAxis;
        d = state.coronalAxis;
        e = state.sagittalAxis;
        break;
    default:
        return 0.0f;
    }
    // The ring's plane passes through the rotation centre itself.
    const Math::Point c = state.GetCurrentRotationCentre();
    Math::Point crossing;
    // A screen matrix that cannot be inverted keeps the angle where it is,
    // so the drag does not jump.
    if (!PickOnPlane(screen, pick, c, n, crossing))
        return drag.currentAngle;
    return AngleInPlane(c, crossing, d, e);
}

float Moveable::GetFrameRingAngle(const Math::Matrix& frame, const Math::Point& pick, const Math::Vector& e,
                                  const Math::Vector& f) const
{
    const Math::Point c = GetMoveableState().GetCurrentRotationCentre();
    const Math::Vector normal = Unit(e.Cross(f)) * 10.0f;
    Math::Point crossing;
    if (!PickOnPlane(frame, pick, c, normal, crossing))
        return drag.currentAngle;
    return AngleInPlane(c, crossing, f, e);
}

Math::Matrix Moveable::GetMandibleMatrix() const
{
    return Math::Matrix();
}

Math::Matrix Moveable::GetMandibleRotation() const
{
    return Math::Matrix();
}

// ---- Drags along arrows ----

void Moveable::DragAlongHandle(const Math::Matrix& screen, const Math::Point& pick, const Math::Vector& dragVector,
                               bool first, History::HistorySet* pSet, bool local)
{
    if (IsLocked())
        return;

    RecordTarget records(pSet);
    const Math::Matrix mandible = FollowsMandible() ? GetMandibleMatrix() : Math::Matrix();

    ForEachMoveable(*this, [&](Moveable& item) {
        Math::Vector u;
        if (!ArrowDragStep(*this, item, screen, pick, dragVector, first, records, u))
            return;
        MoveableState& state = item.GetMoveableState();
        if (local) {
            const Math::Matrix parent = item.GetParentTransform();
            MoveCentres(state, u);
            state.localMatrix = Product(InFrame(parent, Translation(u)), state.localMatrix);
            return;
        }
        item.OnDragTranslate(u);
        const Math::Matrix x = InFrame(mandible, Translation(u));
        TransformCentres(state, x);
        state.movementMatrix = Product(x, state.movementMatrix);
    });

    records.Commit();
    NotifyModified();
}

void Moveable::MoveAlongHandle(const Math::Matrix& screen, const Math::Point& pick, const Math::Vector& dragVector,
                               bool first, History::HistorySet* pSet)
{
    if (IsLocked())
        return;

    RecordTarget records(pSet);

    ForEachMoveable(*this, [&](Moveable& item) {
        Math::Vector u;
        if (!ArrowDragStep(*this, item, screen, pick, dragVector, first, records, u))
            return;
        MoveableState& state = item.GetMoveableState();
        item.OnDragTranslate(u);
        state.movementMatrix = Product(Translation(u), state.movementMatrix);
    });

    records.Commit();
    NotifyModified();
}

// ---- Direct moves ----

void Moveable::Translate(const Math::Vector& vector, bool record, History::HistorySet* pSet, bool local)
{
    if (IsLocked())
        return;

    RecordTarget records(pSet);
    if (local) {
        if (record)
            RecordHistory(records.Get());
        MoveableState& state = GetMoveableState();
        MoveCentres(state, vector);
        state.localMatrix = Product(InFrame(GetParentTransform(), Translation(vector)), state.localMatrix);
    } else {
        const Math::Matrix t = Translation(vector);
        ForEachMoveable(*this, [&](Moveable& item) {
            if (record)
                item.RecordHistory(records.Get());
            MoveableState& state = item.GetMoveableState();
            MoveCentres(state, vector);
            state.movementMatrix = Product(t, state.movementMatrix);
        });
    }
    records.Commit();

    if (pSet == nullptr) {
        NotifyComponentsChanged();
        NotifyObjectsRepaint();
    }
    NotifyModified();
}

void Moveable::RotateByAngles(const Math::Point& angles, bool record, History::HistorySet* pSet, bool local)
{
    if (IsLocked())
        return;

    const auto rotationAbout = [&angles](const Math::Point& c) {
        Math::Matrix r;
        r.RotateX(angles.x);
        r.RotateY(angles.y);
        r.RotateZ(angles.z);
        return AboutPoint(c, r);
    };

    RecordTarget records(pSet);
    if (local) {
        if (record)
            RecordHistory(records.Get());
        MoveableState& state = GetMoveableState();
        state.localMatrix = Product(rotationAbout(ScaledLocalCentre(*this)), state.localMatrix);
    } else {
        const Math::Matrix r = rotationAbout(GetMoveableState().GetCurrentRotationCentre());
        ForEachMoveable(*this, [&](Moveable& item) {
            if (record)
                item.RecordHistory(records.Get());
            MoveableState& state = item.GetMoveableState();
            TransformCentres(state, r);
            state.movementMatrix = Product(r, state.movementMatrix);
        });
    }
    records.Commit();

    if (pSet == nullptr) {
        NotifyObjectsRepaint();
        NotifyComponentsChanged();
    }
    NotifyModified();
}

// ---- Rotation drags ----

namespace {

// The ring angle bookkeeping of a later drag step: the increment since the
// last step. A new angle below the start angle is taken one turn further.
float RingIncrement(DragState& drag, float g)
{
    if (drag.startAngle > g)
        g += 360.0f;
    drag.currentAngle = g;
    const float r = (g - drag.startAngle) - drag.appliedAngle;
    drag.appliedAngle = g - drag.startAngle;
    return r;
}

// The start of a ring drag at the angle g.
void StartRingDrag(DragState& drag, float g)
{
    drag.startAngle = g;
    drag.currentAngle = g;
    drag.appliedAngle = 0.0f;
    drag.rotating = true;
}

// The turn of an arrow rotation step for the handle's first arrow: about x
// by -x for the sagittal arrow, about y by -y for the coronal, about z by z
// for the axial; no axis for a handle without an arrow.
AxisRotation ArrowRotation(uint32_t handle, const Math::Point& arrowAngles)
{
    AxisRotation q;
    switch (DragState::FirstArrow(handle)) {
    case DragState::kSagittalArrow:
        q.axis = AxisRotation::kX;
        q.degrees = -arrowAngles.x;
        break;
    case DragState::kCoronalArrow:
        q.axis = AxisRotation::kY;
        q.degrees = -arrowAngles.y;
        break;
    case DragState::kAxialArrow:
        q.axis = AxisRotation::kZ;
        q.degrees = arrowAngles.z;
        break;
    default:
        break;
    }
    return q;
}

// First step of a ring or arrow rotation drag: the hit test (rings on) and
// the start angles; a miss leaves the drag state as it was, but for the handle.
void BeginRotation(Moveable& item, const Math::Matrix& screen, const Math::Point& pick,
                   const Math::Point& arrowAngles)
{
    DragState& drag = item.drag;
    drag.pickedHandle = item.HitTestHandles(screen, pick, true);
    if (IsRing(drag.pickedHandle)) {
        MoveableState& state = item.GetMoveableState();
        state.sagittalAxis = item.axes.sagittal;
        state.axialAxis = item.axes.axial;
        state.coronalAxis = item.axes.coronal;
        StartRingDrag(drag, item.GetRingAngle(screen, pick));
        return;
    }
    const AxisRotation q = ArrowRotation(drag.pickedHandle, arrowAngles);
    if (q.axis == AxisRotation::kNone)
        return;
    drag.currentAngle = q.degrees;
    drag.startAngle = 0.0f;
    drag.rotating = true;
}

void ContinueArrowRotation(DragState& drag, const Math::Point& arrowAngles)
{
    const AxisRotation q = ArrowRotation(drag.pickedHandle, arrowAngles);
    if (q.axis != AxisRotation::kNone)
        drag.currentAngle += q.degrees;
}

// The drag bookkeeping of a ring or arrow rotation step, after the first
// step's records: the ring angle increment, 0 for the first step and arrows.
float RotationDragStep(Moveable& item, const Math::Matrix& screen, const Math::Point& pick,
                       const Math::Point& arrowAngles, bool first)
{
    if (first) {
        BeginRotation(item, screen, pick, arrowAngles);
        return 0.0f;
    }
    if (IsRing(item.drag.pickedHandle))
        return RingIncrement(item.drag, item.GetRingAngle(screen, pick));
    ContinueArrowRotation(item.drag, arrowAngles);
    return 0.0f;
}

// The step's rotation Q in the handle frame. ringSigns: the sign of the
// ring angle for rings 8, 16 and 32.
AxisRotation StepRotation(uint32_t handle, float r, const Math::Point& arrowAngles, const float ringSigns[3])
{
    AxisRotation q;
    switch (handle) {
    case DragState::kSagittalRing:
        q.axis = AxisRotation::kX;
        q.degrees = ringSigns[0] * r;
        return q;
    case DragState::kCoronalRing:
        q.axis = AxisRotation::kY;
        q.degrees = ringSigns[1] * r;
        return q;
    case DragState::kAxialRing:
        q.axis = AxisRotation::kZ;
        q.degrees = ringSigns[2] * r;
        return q;
    default:
        return ArrowRotation(handle, arrowAngles);
    }
}

// The handle frame: the coronal axis becomes y and the axial axis z.
Math::Matrix HandleFrame(const Moveable& item)
{
    Math::Matrix f;
    f.SetRotationFromAxes(item.axes.coronal, item.axes.axial);
    return f;
}

// The picked ring's handle axis, made unit length; zero for no ring.
Math::Vector RingAxis(const Moveable& item, uint32_t handle)
{
    switch (handle) {
    case DragState::kSagittalRing:
        return Unit(item.axes.sagittal);
    case DragState::kCoronalRing:
        return Unit(item.axes.coronal);
    case DragState::kAxialRing:
        return Unit(item.axes.axial);
    default:
        return Math::Vector();
    }
}

// T(p) * inverse(Rp) * Rot(degrees, u) * Rp * T(-p): a turn about the ring's
// axis u of the parent's frame through the pivot p, by r for the sagittal
// ring and by -r for the others.
Math::Matrix ParentFrameRingTurn(const Moveable& item, const Math::Point& p, uint32_t handle, float r)
{
    const float degrees = handle == DragState::kSagittalRing ? r : -r;
    const Math::Matrix rp = RotationPart(item.GetParentTransform());
    return AboutPoint(p, InFrame(rp, RotationAbout(degrees, RingAxis(item, handle))));
}

void RecordAll(Moveable& item, RecordTarget& records)
{
    ForEachMoveable(item, [&records](Moveable& reached) { reached.RecordHistory(records.Get()); });
}

// Turns the item and every member by R: the rotation centres and the movement matrix.
void TurnAll(Moveable& item, const Math::Matrix& r)
{
    ForEachMoveable(item, [&r](Moveable& reached) {
        MoveableState& state = reached.GetMoveableState();
        TransformCentres(state, r);
        state.movementMatrix = Product(r, state.movementMatrix);
    });
}

// TurnAll by T(C) * inverse(frame) * Q * frame * T(-C), C the rotation
// centre, when Q turns at all.
void TurnAllInFrame(Moveable& item, const Math::Matrix& frame, const AxisRotation& q)
{
    if (q.Turns())
        TurnAll(item, AboutPoint(item.GetMoveableState().GetCurrentRotationCentre(), InFrame(frame, q.ToMatrix())));
}

} // namespace

float Moveable::DragRotate(const Math::Matrix& screen, const Math::Point& pick, const Math::Point&,
                           const Math::Point& arrowAngles, bool first, History::HistorySet* pSet, bool local)
{
    if (IsLocked())
        return 0.0f;

    // The first step records before the drag set-up writes the captured axes
    // and the picked ring angle into the state, so undo restores it exactly.
    RecordTarget records(pSet);
    if (first) {
        if (local)
            RecordHistory(records.Get());
        else
            RecordAll(*this, records);
    }
    const float r = RotationDragStep(*this, screen, pick, arrowAngles, first);

    static const float kRingSigns[3] = {1.0f, -1.0f, -1.0f};
    const AxisRotation q = StepRotation(drag.pickedHandle, r, arrowAngles, kRingSigns);

    if (local) {
        if (q.Turns()) {
            MoveableState& state = GetMoveableState();
            Math::Matrix turn;
            if (IsRing(drag.pickedHandle)) {
                const Math::Point p = GetLocalCentre().Transform(state.localMatrix);
                turn = ParentFrameRingTurn(*this, p, drag.pickedHandle, r);
            } else {
                // An arrow turns about the origin of the local frame.
                turn = q.ToMatrix();
            }
            state.localMatrix = Product(turn, state.localMatrix);
        }
    } else {
        Math::Matrix f = HandleFrame(*this);
        if (FollowsMandible())
            f = Product(f, GetMandibleRotation());
        TurnAllInFrame(*this, f, q);
    }

    records.Commit();
    NotifyModified();
    return r;
}

float Moveable::DragRotateAboutCentre(const Math::Matrix& screen, const Math::Point& pick, const Math::Point&,
                                      const Math::Point& arrowAngles, bool first, History::HistorySet* pSet)
{
    if (IsLocked())
        return 0.0f;

    RecordTarget records(pSet);
    if (first)
        RecordAll(*this, records);
    const float r = RotationDragStep(*this, screen, pick, arrowAngles, first);

    static const float kRingSigns[3] = {1.0f, 1.0f, 1.0f};
    const AxisRotation q = StepRotation(drag.pickedHandle, r, arrowAngles, kRingSigns);
    TurnAllInFrame(*this, HandleFrame(*this), q);
    records.Commit();
    NotifyModified();
    return r;
}

void Moveable::RotateAroundAxis(float angle, History::HistorySet* pSet, bool local)
{
    // The wheel turns locked items too.
    static const float kRingSigns[3] = {1.0f, -1.0f, -1.0f};
    const uint32_t handle = IsRing(drag.pickedHandle) ? drag.pickedHandle : 0;
    const AxisRotation q = StepRotation(handle, angle, Math::Point(), kRingSigns);

    RecordTarget records(pSet);
    if (local) {
        RecordHistory(records.Get());
        if (q.Turns()) {
            MoveableState& state = GetMoveableState();
            state.localMatrix = Product(ParentFrameRingTurn(*this, ScaledLocalCentre(*this), handle, angle),
                                        state.localMatrix);
        }
    } else {
        RecordAll(*this, records);
        TurnAllInFrame(*this, HandleFrame(*this), q);
    }
    records.Commit();

    NotifyModified();
    NotifyObjectsRepaint();
    NotifyComponentsChanged();
}

namespace {

// The frame axes of a frame matrix: y and x of its inverse's image of the
// unit axes, y made orthogonal to x.
void FrameAxes(const Math::Matrix& frame, Math::Vector& y, Math::Vector& x)
{
    const Math::Matrix back = Inverse(frame);
    const Math::Point o = Math::Point(0.0f, 0.0f, 0.0f).Transform(back);
    y = Unit(Math::Point(0.0f, 1.0f, 0.0f).Transform(back) - o);
    x = Unit(Math::Point(1.0f, 0.0f, 0.0f).Transform(back) - o);
    y = Unit(x.Cross(y).Cross(x));
}

// T(C) * inverse(F) * Rx(-degrees) * F * T(-C) with F built from y and x.
Math::Matrix FrameAxisTurn(const Math::Point& c, const Math::Vector& y, const Math::Vector& x, float degrees)
{
    Math::Matrix f;
    f.SetRotationFromAxes(y, x);
    Math::Matrix q;
    q.RotateX(-degrees);
    return AboutPoint(c, InFrame(f, q));
}

// Sets the movement matrix of the item and every member to R * movement
// (the rotation centres stay), recording each when asked.
void TurnMatricesOnly(Moveable& item, const Math::Matrix& r, bool turns, bool record, RecordTarget& records)
{
    ForEachMoveable(item, [&](Moveable& reached) {
        if (record)
            reached.RecordHistory(records.Get());
        if (turns)
            reached.GetMoveableState().movementMatrix = Product(r, reached.GetMoveableState().movementMatrix);
    });
}

} // namespace

void Moveable::RotateAroundFrameAxis(const Math::Matrix& frame, float angle, bool record, History::HistorySet* pSet)
{
    if (IsLocked())
        return;

    Math::Vector y;
    Math::Vector x;
    FrameAxes(frame, y, x);
    const Math::Matrix r = FrameAxisTurn(GetMoveableState().GetCurrentRotationCentre(), y, x, angle);
    RecordTarget records(pSet);
    TurnMatricesOnly(*this, r, angle != 0.0f, record, records);
    records.Commit();
    NotifyModified();
}

void Moveable::DragRotateAroundFrameAxis(const Math::Matrix& frame, const Math::Point&, const Math::Point& pick,
                                         bool first, History::HistorySet* pSet)
{
    if (IsLocked())
        return;

    Math::Vector y;
    Math::Vector x;
    FrameAxes(frame, y, x);
    const float g = GetFrameRingAngle(frame, pick, y, x);
    float r = 0.0f;
    if (first)
        StartRingDrag(drag, g);
    else
        r = RingIncrement(drag, g);

    const Math::Matrix turn = FrameAxisTurn(GetMoveableState().GetCurrentRotationCentre(), y, x, r);
    RecordTarget records(pSet);
    TurnMatricesOnly(*this, turn, r != 0.0f, first, records);
    records.Commit();
    NotifyModified();
}

// ---- Scaling ----

void Moveable::Scale(const Math::Matrix&, const Math::Point&, const Math::Vector& dragVector, bool record,
                     History::HistorySet* pSet, bool local)
{
    if (IsLocked())
        return;

    const uint32_t handle = drag.pickedHandle;
    const uint32_t arrow = DragState::FirstArrow(handle);
    Math::Vector s(1.0f, 1.0f, -1.0f);
    if (arrow != 0) {
        // The pivot only places the plane; the distance is the component of
        // the drag along the arrow.
        const float x = GetDistanceAlongAxis(GetHandleAxis(arrow), dragVector) * kScalePerMillimetre;
        s = Math::Vector(x, x, -x);
    }
    if (!FactorsPositive(s))
        return;

    if (local) {
        AddAttachmentScale(s, handle);
    } else {
        const Math::Vector factors = ScaleFactors(s, handle);
        const Math::Point c = GetMoveableState().GetCurrentRotationCentre();
        RecordTarget records(pSet);
        ForEachMoveable(*this, [&](Moveable& item) {
            if (record)
                item.RecordHistory(records.Get());
            MoveableState& state = item.GetMoveableState();
            ScaleWithinRange(state, state.movementMatrix, c, factors);
        });
        records.Commit();
    }
    NotifyModified();
}

void Moveable::AddAttachmentScale(const Math::Vector& s, uint32_t handle)
{
    if (!FactorsPositive(s))
        return;
    ScaleWithinRange(GetMoveableState(), GetParentTransform(), ScaledLocalCentre(*this), ScaleFactors(s, handle));
}

} // namespace Geometry
} // namespace Vreo
