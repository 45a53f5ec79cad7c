// The values, picking steps and undo records of the point measurement kinds
// and of the plane-to-plane angle.
#include "geometry/geometry.h"
#include "geometry/history/historycommandmeasurement.h"
#include "geometry/history/historycommandplanetoplanemeasurement.h"
#include "geometry/measurements/anglemeasurement.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/overjetmeasurement.h"
#include "geometry/measurements/planetoplanemeasurement.h"
#include "geometry/measurements/pointtolinemeasurement.h"
#include "geometry/measurements/pointtoplanemeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/measurements/pointtoptpmeasurement.h"
#include "geometry/measurements/referencepointmeasurement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"
#include "utils/stringutils.h"

#include <QCoreApplication>
#include <QDebug>

#include <cmath>
#include <iomanip>
#include <memory>
#include <new>
#include <sstream>

namespace Vreo {
namespace Measurements {

namespace {

namespace Commands = History::Measurements;

// Computes the values and texts of the point measurements and of the plane-to-plane angle, and
// takes in their picked points. Values are worked out on demand from the stored points and the
// owner's current matrices or planes, so nothing here has to be recalculated when a model moves. A
// typical picking step records the old state, places the point, commits the undo set and then
// notifies, and that order matters because the undo command is built from the data as it stands.
// While points are missing, the point-based distances and angles read 0. The plane kinds keep
// copies of their planes, refreshed from the document while it still lists the custom plane.
constexpr double kPi = 3.141592653589793;
constexpr float kSectionZoom = 0.6f;

// A state command of the subject's kind into the set, or as its own undo step.
template <typename Command, typename Subject>
void RecordInto(History::HistorySet* pSet, Subject* subject)
{
    // The command is built from the subject's current data, so this has to run before the caller
    // changes anything. If the allocation fails, no undo record is made, yet the caller's change
    // still goes ahead.
    auto* command = new (std::nothrow) Command(pSet, Command::kState, subject->GetOwner(), subject, &subject->data);
    if (command == nullptr)
        return;
    if (pSet != nullptr)
        pSet->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

// The set a picking step records into: the caller's, or one of its own that
// Commit hands to the undo history.
class StepSet
{
public:
    // Given a set, the step just borrows it and m_own stays empty. If allocating its own set
    // fails, Get() returns null and RecordInto then adds the command to the undo history directly,
    // so the step can still be undone.
    explicit StepSet(History::HistorySet* given)
        : m_own(given == nullptr ? new (std::nothrow) History::HistorySet() : nullptr)
        , m_set(given != nullptr ? given : m_own.get())
        , m_isOwn(given == nullptr)
    {
    }
    History::HistorySet* Get() const { return m_set; }
    // The caller gave no set: the step notifies in full.
    bool IsOwn() const { return m_isOwn; }
    // Does nothing for a borrowed set, whose owner adds it to the history. Without this call a set
    // made here is deleted together with the step, and its records are lost.
    void Commit()
    {
        if (m_own != nullptr)
            History::HistoryManager::Instance().AddSet(m_own.release());
    }

private:
    // Has to stay declared before m_set, because members are initialized in declaration order and
    // m_set reads m_own.get().
    std::unique_ptr<History::HistorySet> m_own;
    History::HistorySet* m_set;
    // Kept apart from m_own because Commit empties m_own, while the picking methods still ask
    // IsOwn() after the commit.
    bool m_isOwn;
};

// Degrees between two unit directions, 0 to 180.
float AngleOfUnits(double c)
{
    // Rounding can push the dot product of two unit vectors slightly past 1, where a plain acos
    // gives NaN, hence the clamped version. A cosine of 0.5 gives 60 degrees, and -1 gives 180.
    return static_cast<float>(Math::AcosClamped(c) * 180.0 / kPi);
}

// The angle at the vertex between the arms to a and b.
float AngleAt(const Math::Point& a, const Math::Point& vertex, const Math::Point& b)
{
    // Both arms start at the vertex and are scaled to unit length, so their lengths do not affect
    // the angle. With the vertex at the origin, a = (2, 0, 0) and b = (0, 3, 0) give a dot product
    // of 0 and so 90 degrees.
    Math::Point u = a - vertex;
    Math::Point v = b - vertex;
    u.Normalize();
    v.Normalize();
    return AngleOfUnits(static_cast<double>(u.x) * v.x + static_cast<double>(u.y) * v.y +
                        static_cast<double>(u.z) * v.z);
}

// The foot of p on the line through a and b; a itself when they coincide.
Math::Point FootOnLine(const Math::Point& p, const Math::Point& a, const Math::Point& b)
{
    const Math::Point d = b - a;
    // The squared length is enough for the division below and saves a square root. It is summed in
    // double to lose less precision than float would.
    const double length2 = static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y +
                           static_cast<double>(d.z) * d.z;
    // Coinciding points define no line, and dividing by zero would follow. Returning a turns the
    // result into a plain point-to-point distance.
    if (length2 <= 0.0)
        return a;
    const Math::Point w = p - a;
    // t is the position along the line, 0 at a and 1 at b. It is not clamped, so the foot may lie
    // beyond either point. For a = (0, 0, 0), b = (10, 0, 0) and p = (3, 4, 0), t is 30 / 100 =
    // 0.3 and the foot is (3, 0, 0); for p = (15, 4, 0), t is 1.5.
    const double t = (static_cast<double>(w.x) * d.x + static_cast<double>(w.y) * d.y +
                      static_cast<double>(w.z) * d.z) / length2;
    return a + d * static_cast<float>(t);
}

// Rounds away a negative zero of a two-decimal text.
float TextValue(float value)
{
    // A value such as -0.003 would print as "-0.00" with two decimals; it becomes 0 here and
    // prints as "0.00".
    return std::fabs(value) < 0.005f ? 0.0f : value;
}

} // namespace

// ---- Point to point ----

PointToPointMeasurement::PointToPointMeasurement(Geometry::Geometry* owner, int32_t projectionMode)
    : PickedPointsMeasurement(owner, projectionMode)
{
}

PointToPointMeasurement::PointToPointMeasurement(Geometry::Geometry* owner, const std::wstring& name,
                                                 int32_t projectionMode)
    : PickedPointsMeasurement(owner, name, projectionMode)
{
}

PointToPointMeasurement::PointToPointMeasurement(Geometry::Geometry* owner, const std::wstring& name,
                                                 const Math::GeometryObjectPoint& first, int32_t projectionMode)
    : PickedPointsMeasurement(owner, name, first, projectionMode)
{
}

PointToPointMeasurement::~PointToPointMeasurement() = default;

std::wstring PointToPointMeasurement::GetUnit() const
{
    return L"mm";
}

// Gives the two points the value is measured between: world positions, moved onto the projection
// plane when the current mode supplies one. On false the outputs are left untouched, so callers
// must test the result before using them.
bool PointToPointMeasurement::GetMeasuredPoints(Math::Point& first, Math::Point& second) const
{
    if (!HasBothPoints())
        return false;
    Math::Point world[2];
    WorldPoints(world);
    Math::Plane plane;
    if (GetProjectionPlane(GetProjectionMode(), plane)) {
        world[0] = plane.ProjectPoint(world[0]);
        world[1] = plane.ProjectPoint(world[1]);
    }
    first = world[0];
    second = world[1];
    return true;
}

float PointToPointMeasurement::GetValue() const
{
    Math::Point a;
    Math::Point b;
    // The distance is taken after projection, so with a plane active it is the length seen in that
    // plane. Points (0, 0, 0) and (3, 4, 12) are 13 apart in space, but 5 apart once projected
    // onto the plane z = 0.
    return GetMeasuredPoints(a, b) ? (a - b).Length() : 0.0f;
}

// Returns the coordinates as stored, without the object's matrix or the projection that
// GetMeasuredPoints applies. It fails for an index above 1, an unpicked point or a measurement
// without an owner.
bool PointToPointMeasurement::GetRawPoint(unsigned index, Math::Point& point) const
{
    if (index > 1 || !data.picked[index] || GetOwner() == nullptr)
        return false;
    point = data.points[index].point;
    return true;
}

bool PointToPointMeasurement::AddPoint(const Math::GeometryObjectPoint& point)
{
    return AddPoint(point, nullptr);
}

// The first pick fills point 0 and the second fills point 1. A third pick starts over: it replaces
// point 0 and drops point 1, so the value reads 0 until the next pick.
bool PointToPointMeasurement::AddPoint(const Math::GeometryObjectPoint& point, History::HistorySet* pSet)
{
    StepSet step(pSet);
    // Recorded before Place, while the data still holds the old points; recorded later, undo would
    // have the new points to go back to.
    RecordState(step.Get());
    if (!data.picked[0] || HasBothPoints()) {
        Place(0, point);
        data.picked[1] = false;
    } else {
        Place(1, point);
    }
    step.Commit();
    // Both flags are true when the step made its own set. Inside a caller's set they are false,
    // which leaves the full notification to the caller.
    Notify(step.IsOwn(), step.IsOwn());
    return true;
}

// Rebinds both points to other objects and leaves their coordinates and picked flags alone. It
// sends no notification, and it records the old state just when a set is given, so without one the
// change cannot be undone.
void PointToPointMeasurement::SetPointObjects(int32_t firstType, int32_t secondType, History::HistorySet* pSet)
{
    if (pSet != nullptr)
        RecordState(pSet);
    data.points[0].objectType = firstType;
    // A face index refers to the previous object's mesh, so it is reset along with the object
    // type.
    data.points[0].faceIndex = 0;
    data.points[1].objectType = secondType;
    data.points[1].faceIndex = 0;
}

Measurement* PointToPointMeasurement::Clone() const
{
    return CloneAs(new (std::nothrow) PointToPointMeasurement(GetOwner(), GetProjectionMode()));
}

void PointToPointMeasurement::RecordState(History::HistorySet* pSet)
{
    RecordInto<Commands::HistoryCommandPointToPointMeasurement>(pSet, this);
}

// ---- Point to line ----

std::wstring PointToLineMeasurement::GetUnit() const
{
    return L"mm";
}

// Points 0 and 1 span the line and point 2 is the one measured. The caller's array needs room for
// three points; it and the foot are filled just when true is returned.
bool PointToLineMeasurement::Foot(Math::Point world[3], Math::Point& foot) const
{
    if (!HasAllPoints())
        return false;
    WorldPoints(world);
    foot = FootOnLine(world[2], world[0], world[1]);
    return true;
}

float PointToLineMeasurement::GetValue() const
{
    Math::Point world[3];
    Math::Point foot;
    // The line is treated as endless, so this is the perpendicular distance even when the foot
    // falls outside the two picked points.
    return Foot(world, foot) ? (world[2] - foot).Length() : 0.0f;
}

bool PointToLineMeasurement::AddPoint(const Math::GeometryObjectPoint& point)
{
    return AddPoint(point, nullptr);
}

bool PointToLineMeasurement::AddPoint(const Math::GeometryObjectPoint& point, History::HistorySet* pSet)
{
    // Picks go to slots 0, 1 and 2 in turn, and a fourth pick starts again at 0. If points 0 and 2
    // are set but 1 is not, no slot matches and the pick is refused.
    int slot = -1;
    if (!data.picked[0] || HasAllPoints())
        slot = 0;
    else if (!data.picked[1] && !data.picked[2])
        slot = 1;
    else if (data.picked[1] && !data.picked[2])
        slot = 2;
    // Refusing before the StepSet exists keeps an empty undo step out of the history.
    if (slot < 0)
        return false;
    StepSet step(pSet);
    RecordState(step.Get());
    Place(slot, point);
    // A new first point begins a new line, so the flags of the other two are cleared; the next
    // picks then fill them in order.
    if (slot == 0) {
        data.picked[1] = false;
        data.picked[2] = false;
    }
    step.Commit();
    Notify(step.IsOwn(), step.IsOwn());
    return true;
}

Measurement* PointToLineMeasurement::Clone() const
{
    return CloneAs(new (std::nothrow) PointToLineMeasurement(GetOwner(), GetProjectionMode()));
}

void PointToLineMeasurement::RecordState(History::HistorySet* pSet)
{
    RecordInto<Commands::HistoryCommandPointToLineMeasurement>(pSet, this);
}

// ---- Point to the line of a point-to-point tooth measurement ----

std::wstring PointToPTPMeasurement::GetUnit() const
{
    return L"mm";
}

// Finds the perpendicular foot on a line that belongs to another measurement. That line is looked
// up by key on each call instead of being held as a pointer, so edits to it show up here.
bool PointToPTPMeasurement::Foot(Math::Point& world, Math::Point& foot) const
{
    Geometry::Geometry* model = GetOwner();
    if (!data.picked[0] || model == nullptr)
        return false;
    // The cast yields null both when the key finds nothing and when it finds another kind of
    // measurement. Either way the value reads 0, as it also does while the line lacks one of its
    // points.
    const auto* line = dynamic_cast<const PointToPointMeasurement*>(
        model->GetToothMeasurement(static_cast<int32_t>(referenceKey)));
    Math::Point a;
    Math::Point b;
    if (line == nullptr || !line->GetWorldPoint(0, a) || !line->GetWorldPoint(1, b))
        return false;
    world = ToWorld(data.points[0]);
    foot = FootOnLine(world, a, b);
    return true;
}

float PointToPTPMeasurement::GetValue() const
{
    Math::Point world;
    Math::Point foot;
    return Foot(world, foot) ? (world - foot).Length() : 0.0f;
}

// There is a single point, so each pick replaces the last one. With no caller's set to join, the
// record becomes its own undo step and the notification is sent in full.
bool PointToPTPMeasurement::AddPoint(const Math::GeometryObjectPoint& point)
{
    RecordState(nullptr);
    Place(0, point);
    Notify(true, true);
    return true;
}

Measurement* PointToPTPMeasurement::Clone() const
{
    // The copy gets the same reference key, so it measures to the same line as the original.
    return CloneAs(new (std::nothrow) PointToPTPMeasurement(GetOwner(), referenceKey));
}

void PointToPTPMeasurement::RecordState(History::HistorySet* pSet)
{
    RecordInto<Commands::HistoryCommandPointToPTPMeasurement>(pSet, this);
}

// ---- Reference point ----

std::wstring ReferencePointMeasurement::GetUnit() const
{
    return L"mm";
}

// Gives the point in model axes, followed by how far its object's matrix has moved it from its
// stored position. All six outputs are set to 0 first, so an unpicked point reads as zeros.
void ReferencePointMeasurement::GetCoordinates(float& x, float& y, float& z, float& offsetX, float& offsetY,
                                               float& offsetZ) const
{
    x = y = z = offsetX = offsetY = offsetZ = 0.0f;
    if (!data.picked[0])
        return;
    Math::Matrix toModel;
    if (GetOwner() != nullptr) {
        toModel = GetOwner()->GetGlobalMatrix();
        // The inverse of the global matrix brings world positions back into the model's own axes,
        // so the model's overall placement does not show in the numbers.
        toModel.Invert();
    }
    const Math::Point& p = data.points[0].point;
    const Math::Point a = ToWorld(data.points[0]).Transform(toModel);
    const Math::Point b = p.Transform(toModel);
    // Both ends pass through the same matrix before the subtraction, so the offset is expressed in
    // the same axes as the coordinates.
    const Math::Point d = a - b;
    // The axes are renamed and two are flipped: (x, y, z) turns into (-x, z, -y). A point at (1,
    // 2, 3) is reported as X -1, Y 3, Z -2. The offset has to use the same mapping, or the two
    // would not match in the text.
    x = -a.x;
    y = a.z;
    z = -a.y;
    offsetX = -d.x;
    offsetY = d.z;
    offsetZ = -d.y;
}

std::wstring ReferencePointMeasurement::GetValueText() const
{
    float values[6];
    GetCoordinates(values[0], values[1], values[2], values[3], values[4], values[5]);
    const std::wstring offset = QCoreApplication::translate("Measurement", "offset").toStdWString();
    std::wostringstream text;
    text << std::fixed << std::setprecision(2) << data.name;
    const wchar_t* axes[3] = {L"\nX:", L"\nY:", L"\nZ:"};
    // Values 0 to 2 are coordinates and 3 to 5 the matching offsets, so i + 3 pairs each axis with
    // its own offset.
    for (int i = 0; i < 3; ++i)
        text << axes[i] << TextValue(values[i]) << L" (" << offset << L":" << TextValue(values[i + 3]) << L")";
    return text.str();
}

bool ReferencePointMeasurement::AddPoint(const Math::GeometryObjectPoint& point)
{
    return AddPoint(point, nullptr);
}

bool ReferencePointMeasurement::AddPoint(const Math::GeometryObjectPoint& point, History::HistorySet* pSet)
{
    StepSet step(pSet);
    RecordState(step.Get());
    Place(0, point);
    step.Commit();
    Notify(step.IsOwn(), step.IsOwn());
    return true;
}

Measurement* ReferencePointMeasurement::Clone() const
{
    return CloneAs(new (std::nothrow) ReferencePointMeasurement(GetOwner(), GetProjectionMode()));
}

void ReferencePointMeasurement::RecordState(History::HistorySet* pSet)
{
    RecordInto<Commands::HistoryCommandReferencePointMeasurement>(pSet, this);
}

// ---- Angle ----

std::wstring AngleMeasurement::GetUnit() const
{
    return L"deg";
}

// Projects the three points when projection mode 1 supplies a plane and leaves them in space
// otherwise. The value, the signed value and the per-plane values all start from these points, so
// they agree with each other.
void AngleMeasurement::MeasuredPoints(Math::Point world[3]) const
{
    WorldPoints(world);
    Math::Plane plane;
    if (GetProjectionPlane(1, plane)) {
        for (int i = 0; i < 3; ++i)
            world[i] = plane.ProjectPoint(world[i]);
    }
}

float AngleMeasurement::GetValue() const
{
    if (!HasAllPoints())
        return 0.0f;
    Math::Point world[3];
    MeasuredPoints(world);
    // Point 1, the second one picked, is the vertex; points 0 and 2 end the arms.
    return AngleAt(world[0], world[1], world[2]);
}

// Returns the same angle as GetValue and also fills the angles seen in the shown grid planes. An
// output stays 0 when the grid or its plane is hidden, so 0 can mean "not shown" as well as a real
// zero angle.
float AngleMeasurement::GetValues(float& xy, float& yz, float& zx) const
{
    xy = yz = zx = 0.0f;
    if (!HasAllPoints())
        return 0.0f;
    Math::Point world[3];
    MeasuredPoints(world);
    Math::Plane clip;
    if (GetProjectionPlane(1, clip))
        qDebug() << "Plane clip";
    const float angle = AngleAt(world[0], world[1], world[2]);
    const Geometry::Geometry* model = GetOwner();
    if (model == nullptr || !model->IsGridShown())
        return angle;
    // The points are flattened onto the grid plane first and the angle is taken afterwards. Arms
    // (1, 0, 1) and (0, 1, 1) are 60 degrees apart in space but 90 once projected onto XY.
    const auto inPlane = [&world](const Math::Plane& plane) {
        return AngleAt(plane.ProjectPoint(world[0]), plane.ProjectPoint(world[1]), plane.ProjectPoint(world[2]));
    };
    const Geometry::Grid& grid = model->grid;
    if (grid.IsXYShown())
        xy = inPlane(grid.GetXYPlane());
    if (grid.IsYZShown())
        yz = inPlane(grid.GetYZPlane());
    if (grid.IsZXShown())
        zx = inPlane(grid.GetZXPlane());
    return angle;
}

std::wstring AngleMeasurement::GetDescription() const
{
    float xy = 0.0f;
    float yz = 0.0f;
    float zx = 0.0f;
    std::wstring text = ValueText(GetValues(xy, yz, zx), true, data.name);
    const Geometry::Geometry* model = GetOwner();
    if (model == nullptr || !model->IsGridShown())
        return text;
    const Geometry::Grid& grid = model->grid;
    const auto line = [&text](const wchar_t* label, float value) {
        text += L"\n";
        text += label;
        text += Utils::FloatToWString(value, 2) + L" deg.";
    };
    // These conditions mirror those in GetValues, which leaves a hidden plane at 0. If the two
    // differed, the text would list a 0 that was never measured.
    if (grid.IsXYShown())
        line(L" XY: ", xy);
    if (grid.IsYZShown())
        line(L" YZ: ", yz);
    if (grid.IsZXShown())
        line(L" ZX: ", zx);
    return text;
}

// With sign set, the angle turns negative when point 2 lies on the positive side of a plane
// through points 0 and 1 that also contains the X direction. The tolerance decides for points
// close to that plane. Without sign it equals GetValue.
float AngleMeasurement::GetSignedValue(bool sign) const
{
    if (!HasAllPoints())
        return 0.0f;
    Math::Point world[3];
    MeasuredPoints(world);
    const float angle = AngleAt(world[0], world[1], world[2]);
    Math::Plane reference;
    reference.SetFromPoints(world[0], world[1], world[1] + Math::Point(1.0f, 0.0f, 0.0f));
    if (sign && reference.IsOnPositiveSide(world[2], Math::Plane::kSideTolerance))
        return -angle;
    return angle;
}

// Fills the first free slot, so a gap at point 1 is filled before point 2. Once all three are set,
// the next pick becomes a new point 0 and clears the others. It neither records nor notifies; its
// callers do that.
void AngleMeasurement::PlaceNext(const Math::GeometryObjectPoint& point)
{
    if (!data.picked[0]) {
        Place(0, point);
    } else if (!data.picked[1]) {
        Place(1, point);
    } else if (!data.picked[2]) {
        Place(2, point);
    } else {
        Place(0, point);
        data.picked[1] = false;
        data.picked[2] = false;
    }
}

bool AngleMeasurement::AddPoint(const Math::GeometryObjectPoint& point)
{
    RecordState(nullptr);
    PlaceNext(point);
    Notify(true, true);
    return true;
}

// Places the point just as AddPoint does, but adds no undo step of its own.
bool AngleMeasurement::SetNextPoint(const Math::GeometryObjectPoint& point)
{
    PlaceNext(point);
    Notify(true, true);
    return true;
}

Measurement* AngleMeasurement::Clone() const
{
    return CloneAs(new (std::nothrow) AngleMeasurement(GetOwner()));
}

void AngleMeasurement::RecordState(History::HistorySet* pSet)
{
    RecordInto<Commands::HistoryCommandAngleMeasurement>(pSet, this);
}

// ---- Overbite and overjet ----

namespace {

// The distance of point 3 from the plane through point 2 with the normal.
template <typename Kind>
float FrontValue(const Kind& measurement, const Math::Point& normal, Math::Point* foot = nullptr)
{
    Math::Point world[3];
    if (!measurement.HasAllPoints())
        return 0.0f;
    measurement.GetWorldPoint(1, world[1]);
    measurement.GetWorldPoint(2, world[2]);
    // The difference is projected onto the unit normal, so movement across it does not count. With
    // normal (0, 0, 1), points at (0, 0, 2) and (5, 7, 5) are 3 apart.
    const float along = (world[2] - world[1]).Dot(normal);
    if (foot != nullptr)
        *foot = world[2] - normal * along;
    return std::fabs(along);
}

// Point 1 cuts the models through its stored position and turns the view to it.
void CutAt(Geometry::Geometry* model, const Math::Point& p, History::HistorySet* pSet)
{
    if (model == nullptr)
        return;
    // The three points differ in Y and Z alone, so the cutting plane is perpendicular to the X
    // axis and passes through p. The cut and the camera change go into the same set as the pick,
    // so one undo reverts them together.
    model->SectionByPoints(p, p + Math::Point(0.0f, 1.0f, 0.0f), p + Math::Point(0.0f, 0.0f, 1.0f), pSet);
    model->SetViewCamera(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(90.0f, 180.0f, -90.0f), kSectionZoom, pSet);
}

} // namespace

// Defines the members of both front kinds, which differ in measuring direction and undo command.
// Point 0 places the section and does not enter the value, which is the distance between points 1
// and 2 along the normal. After the third pick, further picks keep replacing point 2. Without an
// owner the stored coordinates are used directly, as there are no model matrices to apply.
#define MIROVA_FRONT_MEASUREMENT(Kind, Command, nx, ny, nz)                                                         \
    std::wstring Kind::GetUnit() const { return L"mm"; }                                                           \
    float Kind::GetValue() const                                                                                   \
    {                                                                                                              \
        if (GetOwner() != nullptr)                                                                                 \
            return FrontValue(*this, Math::Point(nx, ny, nz));                                                     \
        if (!HasAllPoints())                                                                                       \
            return 0.0f;                                                                                           \
        return std::fabs((data.points[2].point - data.points[1].point).Dot(Math::Point(nx, ny, nz)));              \
    }                                                                                                              \
    bool Kind::AddPoint(const Math::GeometryObjectPoint& point) { return AddPoint(point, nullptr); }               \
    bool Kind::AddPoint(const Math::GeometryObjectPoint& point, History::HistorySet* pSet)                         \
    {                                                                                                              \
        StepSet step(pSet);                                                                                        \
        RecordState(step.Get());                                                                                   \
        if (!data.picked[0]) {                                                                                     \
            CutAt(GetOwner(), point.point, step.Get());                                                            \
            Place(0, point);                                                                                       \
        } else {                                                                                                   \
            Place(data.picked[1] ? 2 : 1, point);                                                                  \
        }                                                                                                          \
        step.Commit();                                                                                             \
        Notify(step.IsOwn(), step.IsOwn());                                                                        \
        return true;                                                                                               \
    }                                                                                                              \
    Measurement* Kind::Clone() const { return CloneAs(new (std::nothrow) Kind(GetOwner())); }                      \
    void Kind::RecordState(History::HistorySet* pSet) { RecordInto<Commands::Command>(pSet, this); }

// Overbite is measured along Z and overjet along Y. The normals must have unit length, since the
// distance is a bare dot product.
MIROVA_FRONT_MEASUREMENT(OverbiteMeasurement, HistoryCommandOverbiteMeasurement, 0.0f, 0.0f, 1.0f)
MIROVA_FRONT_MEASUREMENT(OverjetMeasurement, HistoryCommandOverjetMeasurement, 0.0f, 1.0f, 0.0f)

#undef MIROVA_FRONT_MEASUREMENT

// ---- Point to plane ----

PointToPlaneMeasurement::PointToPlaneMeasurement(Geometry::Geometry* owner, const std::wstring& name,
                                                 const Math::GeometryObjectPoint& first, CustomPlane* customPlane)
    : PickedPointsMeasurement(owner, name, first, 0), plane(customPlane)
{
    // Copies the plane at once, so a value is available even when the document no longer lists the
    // custom plane.
    if (customPlane != nullptr)
        customPlane->GetPlane(ownPlane);
}

std::wstring PointToPlaneMeasurement::GetUnit() const
{
    return L"mm";
}

// Updates the copy while the document still lists the custom plane, and otherwise keeps the last
// one. The returned reference points at that member, so a later refresh changes what the caller
// sees.
const Math::Plane& PointToPlaneMeasurement::RefreshPlane() const
{
    CustomPlane* custom = plane.Get();
    // The pointer is looked up in the document before it is used, so a plane that is no longer
    // listed is not dereferenced.
    if (GetOwner() != nullptr && GetOwner()->IsCustomPlanePresent(custom))
        custom->GetPlane(ownPlane);
    return ownPlane;
}

float PointToPlaneMeasurement::GetValue() const
{
    Math::Matrix matrix;
    if (GetOwner() != nullptr && data.picked[0])
        matrix = MatrixOf(data.points[0].objectType);
    const Math::Plane& reference = RefreshPlane();
    // A measurement without a plane reads 0.
    if (reference.normal.Length() == 0.0f)
        return 0.0f;
    // The point is moved by its object's current matrix before the distance is taken, so the value
    // follows the object when it moves.
    return static_cast<float>(reference.GetDistance(data.points[0].point.Transform(matrix)));
}

bool PointToPlaneMeasurement::AddPoint(const Math::GeometryObjectPoint& point)
{
    // A picked point is not replaced. Refusing before RecordState avoids an undo step for a pick
    // that changes nothing.
    if (data.picked[0])
        return false;
    RecordState(nullptr);
    Place(0, point);
    Notify(true, true);
    return true;
}

Measurement* PointToPlaneMeasurement::Clone() const
{
    auto* copy = CloneAs(new (std::nothrow) PointToPlaneMeasurement(GetOwner()));
    if (copy != nullptr) {
        // The copy refers to the same custom plane and also takes the last plane values, so it
        // still has a plane to measure from when the document no longer lists the custom one.
        copy->plane = plane.Get();
        copy->ownPlane = ownPlane;
    }
    return copy;
}

void PointToPlaneMeasurement::RecordState(History::HistorySet* pSet)
{
    RecordInto<Commands::HistoryCommandPointToPlaneMeasurement>(pSet, this);
}

// ---- Plane to plane ----

PlaneToPlaneMeasurement::PlaneToPlaneMeasurement(Geometry::Geometry* owner, const std::wstring& name,
                                                 CustomPlane* first, CustomPlane* second)
    : Measurement(owner, kTag)
{
    data.name = name;
    CustomPlane* given[2] = {first, second};
    // Either plane may be null; its copy then stays as constructed.
    for (int i = 0; i < 2; ++i) {
        planes[i] = given[i];
        if (given[i] != nullptr)
            given[i]->GetPlane(planeCopies[i]);
    }
}

std::wstring PlaneToPlaneMeasurement::GetUnit() const
{
    return L"deg";
}

// Updates each copy separately, so when one plane is gone its last position is still compared with
// the current position of the other. Without an owner both copies stay as they are.
void PlaneToPlaneMeasurement::RefreshPlanes() const
{
    if (GetOwner() == nullptr)
        return;
    for (int i = 0; i < 2; ++i) {
        CustomPlane* custom = planes[i].Get();
        if (GetOwner()->IsCustomPlanePresent(custom))
            custom->GetPlane(planeCopies[i]);
    }
}

float PlaneToPlaneMeasurement::GetValue() const
{
    RefreshPlanes();
    const float angle = AngleOfUnits(planeCopies[0].normal.Dot(planeCopies[1].normal));
    // A plane's normal may point either way, so the angle is folded into 0 to 90 degrees: normals
    // 120 degrees apart give 60, and opposite normals give 0.
    return angle > 90.0f ? 180.0f - angle : angle;
}

void PlaneToPlaneMeasurement::SetVisible(bool visible)
{
    // An unchanged value returns early, which keeps empty steps out of the undo history.
    if (data.visible == visible)
        return;
    RecordState(nullptr);
    data.visible = visible;
    Notify(true, true);
}

void PlaneToPlaneMeasurement::SetName(const std::wstring& name)
{
    if (data.name == name)
        return;
    RecordState(nullptr);
    data.name = name;
    Notify(true, false);
}

void PlaneToPlaneMeasurement::SetMissing(History::HistorySet*)
{
    // Repeated calls stop here, so just the first change to unavailable sends a notification.
    if (data.unavailable)
        return;
    data.unavailable = true;
    Notify(true, true);
}

Measurement* PlaneToPlaneMeasurement::Clone() const
{
    auto* copy = new (std::nothrow) PlaneToPlaneMeasurement(GetOwner());
    if (copy == nullptr)
        return nullptr;
    // The data is copied by hand here, followed by both plane references and their last copies.
    copy->data = data;
    for (int i = 0; i < 2; ++i) {
        copy->planes[i] = planes[i].Get();
        copy->planeCopies[i] = planeCopies[i];
    }
    return copy;
}

void PlaneToPlaneMeasurement::RecordState(History::HistorySet* pSet)
{
    using Command = Commands::HistoryCommandPlaneToPlaneMeasurement;
    // This command takes the measurement without a pointer to its data, so RecordInto, which
    // passes one, does not fit. The rest works the same way: into the given set, or as its own
    // undo step.
    auto* command = new (std::nothrow) Command(pSet, Command::kState, GetOwner(), this);
    if (command == nullptr)
        return;
    if (pSet != nullptr)
        pSet->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

} // namespace Measurements
} // namespace Vreo
