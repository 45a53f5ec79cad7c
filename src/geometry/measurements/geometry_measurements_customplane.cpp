// Custom planes: world positions, editing with undo, the projection marks and
// the weak references, with the model document.
#include "geometry/measurements/customplane.h"

#include "geometry/geometry.h"
#include "geometry/history/historycommandcustomplane.h"
#include "geometry/measurements/planereference.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"

#include <memory>
#include <new>

namespace Vreo {
namespace Measurements {

namespace {

using History::Measurements::HistoryCommandCustomPlane;

constexpr float kPickTolerance = 0.01f;

} // namespace

// Has to run before the change it covers, as the editing methods here do, so that the command can
// capture the old state. The command goes into the given set or, without one, straight to the
// history manager. If the allocation fails, the edit still goes ahead but without an undo step.
void CustomPlane::RecordState(History::HistorySet* pSet)
{
    auto* command = new (std::nothrow) HistoryCommandCustomPlane(pSet, HistoryCommandCustomPlane::kState, data.owner, this);
    if (command == nullptr)
        return;
    if (pSet != nullptr)
        pSet->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

void CustomPlane::Notify(bool components, bool objects) const
{
    if (data.owner == nullptr)
        return;
    data.owner->Modified();
    if (components)
        data.owner->ComponentsChanged();
    if (objects)
        data.owner->ObjectsRepaint();
}

// Rebuilds the model's orientation from its Euler angles, so no translation reaches the direction
// vectors transformed with it. The order Z, Y, X matters, since rotations do not commute.
Math::Matrix CustomPlane::Rotation() const
{
    Math::Matrix rotation;
    if (data.owner == nullptr)
        return rotation;
    Math::Point angles;
    data.owner->GetGlobalMatrix().GetEulerAngles(angles);
    rotation.RotateZ(angles.z);
    rotation.RotateY(angles.y);
    rotation.RotateX(angles.x);
    return rotation;
}

// One matrix lookup serves all three points when they are set and share an object. Unset points
// are still transformed but never shown. Without an owner, a default matrix applies and visibility
// depends on pointSet alone.
void CustomPlane::WorldPoints(Math::Point world[3], bool shown[3]) const
{
    const bool same = data.pointSet[0] && data.pointSet[1] && data.pointSet[2] &&
                      data.points[1].objectType == data.points[0].objectType &&
                      data.points[2].objectType == data.points[0].objectType;
    Math::Matrix shared;
    bool sharedShown = true;
    if (same && data.owner != nullptr)
        shared = data.owner->GetGeometryObjectMatrix(data.points[0].objectType, sharedShown);
    for (int i = 0; i < 3; ++i) {
        bool visible = true;
        Math::Matrix matrix = shared;
        if (!same && data.owner != nullptr)
            matrix = data.owner->GetGeometryObjectMatrix(data.points[i].objectType, visible);
        else if (same)
            visible = sharedShown;
        world[i] = data.points[i].point.Transform(matrix);
        shown[i] = data.pointSet[i] && visible;
    }
}

// Kind 2 has three stored points. Kinds 0 and 1 store just the first, and points 1 and 2 are built
// one unit away from it along the model's axes.
bool CustomPlane::GetWorldPoint(unsigned index, Math::Point& point) const
{
    if (index > 2)
        return false;
    Math::Point world[3];
    bool shown[3];
    WorldPoints(world, shown);
    if (data.kind == 2) {
        if (!data.pointSet[index])
            return false;
        point = world[index];
        return true;
    }
    if ((data.kind != 0 && data.kind != 1) || !data.pointSet[0])
        return false;
    const Math::Matrix rotation = Rotation();
    // Kind 0 spans the y and z axes, kind 1 the x and z axes. Without rotation, a kind 0 plane
    // through (5, 2, 1) gets (5, 3, 1) and (5, 2, 2), so all three points share x = 5.
    const Math::Point spans[3] = {Math::Point(), data.kind == 0 ? Math::Point(0.0f, 1.0f, 0.0f) : Math::Point(1.0f, 0.0f, 0.0f),
                                  Math::Point(0.0f, 0.0f, 1.0f)};
    point = index == 0 ? world[0] : world[0] + spans[index].Transform(rotation);
    return true;
}

// Resets the argument first, so an incomplete plane yields a default one and not the caller's old
// contents. The returned reference is the argument itself.
Math::Plane& CustomPlane::GetPlane(Math::Plane& plane) const
{
    plane = Math::Plane();
    if (!IsComplete())
        return plane;
    Math::Point points[3];
    for (unsigned i = 0; i < 3; ++i)
        GetWorldPoint(i, points[i]);
    plane.SetFromPoints(points[0], points[1], points[2]);
    return plane;
}

Math::Plane CustomPlane::GetPlane() const
{
    Math::Plane plane;
    return GetPlane(plane);
}

// An unchanged value returns before RecordState, which keeps empty steps out of the undo history.
// SetName does the same.
void CustomPlane::SetVisible(bool visible)
{
    if (data.visible == visible)
        return;
    RecordState(nullptr);
    data.visible = visible;
    Notify(true, true);
}

void CustomPlane::SetName(const std::wstring& name)
{
    if (data.name == name)
        return;
    RecordState(nullptr);
    data.name = name;
    Notify(true, false);
}

// The lowest matching index wins. Only stored points can be hit, not the ones GetWorldPoint
// derives for kinds 0 and 1. With record set, the state is saved at the hit, before any following
// move.
int32_t CustomPlane::Pick(float x, float y, const Math::Matrix& view, bool record)
{
    if (!data.visible)
        return -1;
    Math::Point world[3];
    bool shown[3];
    WorldPoints(world, shown);
    for (int i = 0; i < 3; ++i) {
        if (!shown[i])
            continue;
        Math::Point screen = world[i].Transform(view);
        screen.z = 0.0f;
        if ((screen - Math::Point(x, y, 0.0f)).Length() >= kPickTolerance)
            continue;
        if (record)
            RecordState(nullptr);
        return i;
    }
    return -1;
}

// With record false no undo state is saved, so the caller must have saved one if the move is to be
// undoable.
void CustomPlane::MovePoint(int32_t index, const Math::GeometryObjectPoint& point, bool record)
{
    if (index < 0 || index > 2)
        return;
    if (record)
        RecordState(nullptr);
    SetPoint(index, point);
}

// Records no history itself, and makes a hidden plane visible again.
void CustomPlane::SetPoint(int32_t index, const Math::GeometryObjectPoint& point)
{
    if (index < 0 || index > 2)
        return;
    data.points[index] = point;
    data.pointSet[index] = true;
    data.visible = true;
    Notify(true, true);
}

// Fills the first free slot; kinds other than 2 have only slot 0. Once full it returns false and
// leaves history and data alone.
bool CustomPlane::AddPoint(const Math::GeometryObjectPoint& point, History::HistorySet* pSet)
{
    int slot = -1;
    if (!data.pointSet[0])
        slot = 0;
    else if (data.kind == 2 && !data.pointSet[1])
        slot = 1;
    else if (data.kind == 2 && !data.pointSet[2])
        slot = 2;
    if (slot < 0)
        return false;
    RecordState(pSet);
    data.points[slot] = point;
    data.pointSet[slot] = true;
    data.visible = true;
    Notify(true, true);
    return true;
}

// Kind 2 moves along its normal, kinds 0 and 1 against their rotated axis: an unrotated kind 0
// plane with distance 2 shifts by (-2, 0, 0).
void CustomPlane::MovePlane(float distance)
{
    if (!IsComplete() || (data.kind != 0 && data.kind != 1 && data.kind != 2))
        return;
    RecordState(nullptr);
    const int used = data.kind == 2 ? 3 : 1;
    Math::Point shift;
    // The shift is fixed before the loop because GetPlane reads the very points that the loop
    // changes.
    if (data.kind == 2) {
        shift = GetPlane().normal * distance;
    } else {
        Math::Point axis = (data.kind == 0 ? Math::Point(1.0f, 0.0f, 0.0f) : Math::Point(0.0f, 1.0f, 0.0f)).Transform(Rotation());
        axis.Normalize();
        shift = axis * -distance;
    }
    // Points are stored in the space of their own object, so each goes to world space, is shifted
    // and returns through the inverse. The world position must be taken before Invert overwrites
    // the matrix.
    for (int i = 0; i < used; ++i) {
        Math::Matrix matrix = data.owner != nullptr ? data.owner->GetGeometryObjectMatrix(data.points[i].objectType)
                                                    : Math::Matrix();
        const Math::Point world = data.points[i].point.Transform(matrix);
        matrix.Invert();
        data.points[i].point = (world + shift).Transform(matrix);
    }
    Notify(true, true);
}

// The mark must be a valid index into data.projection. With a caller's set, the change joins that
// set and the caller does the notifying. Without one, a set of its own is created, handed to the
// history manager and followed by a notification.
void CustomPlane::SetProjectionMark(int mark, bool on, History::HistorySet* pSet)
{
    if (data.projection[mark] == on)
        return;
    std::unique_ptr<History::HistorySet> own(pSet == nullptr ? new (std::nothrow) History::HistorySet() : nullptr);
    RecordState(pSet != nullptr ? pSet : own.get());
    data.projection[mark] = on;
    if (own != nullptr)
        History::HistoryManager::Instance().AddSet(own.release());
    Notify(pSet == nullptr, pSet == nullptr);
}

// History is recorded only into a given set and no notification is sent, so refreshing is up to
// the caller.
void CustomPlane::RebindJawObjects(int32_t mandibleCode, int32_t maxillaCode, History::HistorySet* pSet)
{
    if (pSet != nullptr)
        RecordState(pSet);
    for (Math::GeometryObjectPoint& point : data.points) {
        if (Geometry::GeometryObjectTypes::IsMaxilla(point.objectType))
            point.objectType = maxillaCode;
        else if (Geometry::GeometryObjectTypes::IsMandible(point.objectType))
            point.objectType = mandibleCode;
        point.faceIndex = 0;
    }
}

// The token holds this object's address, and weak references watch the token. They expire when the
// plane is destroyed.
CustomPlane::CustomPlane() : m_token(std::make_shared<CustomPlane*>(this))
{
}

CustomPlane::CustomPlane(Geometry::Geometry* model, const std::wstring& name, const Math::GeometryObjectPoint& first,
                         int32_t kind)
    : CustomPlane()
{
    data.name = name;
    data.points[0] = first;
    data.pointSet[0] = true;
    data.owner = model;
    data.kind = kind;
}

CustomPlane::~CustomPlane() = default;

// The copy gets its own token, so references to the original do not switch to it or outlive the
// original through it.
CustomPlane::CustomPlane(const CustomPlane& other) : data(other.data), m_token(std::make_shared<CustomPlane*>(this))
{
}

// Only the data is taken over. Keeping the token leaves existing references pointing at this
// object, now with its new contents.
CustomPlane& CustomPlane::operator=(const CustomPlane& other)
{
    data = other.data;
    return *this;
}

bool CustomPlane::IsComplete() const
{
    if (data.kind == 2)
        return data.pointSet[0] && data.pointSet[1] && data.pointSet[2];
    return (data.kind == 0 || data.kind == 1) && data.pointSet[0];
}

PlaneReference& PlaneReference::operator=(CustomPlane* plane)
{
    m_plane = plane != nullptr ? plane->GetToken() : std::weak_ptr<CustomPlane*>();
    return *this;
}

// The result is null once the plane is gone. The raw pointer does not keep the plane alive, so
// fetch it anew instead of storing it.
CustomPlane* PlaneReference::Get() const
{
    const std::shared_ptr<CustomPlane*> plane = m_plane.lock();
    return plane != nullptr ? *plane : nullptr;
}

} // namespace Measurements
} // namespace Vreo
