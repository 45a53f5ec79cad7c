// The segment and segment area measurements: point lists, values, undo.
#include "geometry/geometry.h"
#include "geometry/history/historycommandmeasurement.h"
#include "geometry/measurements/pointlistmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/segmentarea.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "utils/stringutils.h"

#include <cmath>
#include <memory>
#include <new>

namespace Vreo {
namespace Geometry {

// Adds up the triangles whose three corners lie on the negative side of every plane. Vertices are
// classified first, so a corner shared by several faces is tested against the planes only once.
// Faces that cross the border are left out whole, not cut.
float EnclosedFaceArea(const std::vector<Math::Plane>& planes, const MeshVertex* vertices, uint32_t vertexCount,
                       const MeshFace* faces, uint32_t faceCount)
{
    if (planes.empty() || vertices == nullptr || faces == nullptr)
        return 0.0f;
    struct Coefficients
    {
        double a, b, c, d, limit;
    };
    std::vector<Coefficients> tests;
    tests.reserve(planes.size());
    for (const Math::Plane& plane : planes) {
        // The planes need not be normalised. Instead of dividing each distance by the normal's
        // length, the limit is multiplied by it: a normal of length 2 gets twice the tolerance. A
        // zero normal uses the factor 1.
        const double length = std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c);
        // Signed distance >= -tolerance, without the division.
        const double scale = length != 0.0 ? length : 1.0;
        tests.push_back({plane.a, plane.b, plane.c, plane.d, -Math::Plane::kSideTolerance * scale});
    }
    std::vector<uint8_t> rejected(vertexCount, 0);
    for (uint32_t i = 0; i < vertexCount; ++i) {
        const Math::Point& p = vertices[i].position;
        for (const Coefficients& t : tests) {
            // One plane is enough to reject a vertex, and a vertex lying exactly on a plane is
            // rejected as well.
            if (t.a * p.x + t.b * p.y + t.c * p.z + t.d >= t.limit) {
                rejected[i] = 1;
                break;
            }
        }
    }
    float area = 0.0f;
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        // Must come before the lines below, which use the corner numbers as indices into rejected
        // and vertices.
        if (!face.CornersBelow(vertexCount))
            continue;
        if (rejected[face.vertices[0]] != 0 || rejected[face.vertices[1]] != 0 || rejected[face.vertices[2]] != 0)
            continue;
        const Math::Point& a = vertices[face.vertices[0]].position;
        const Math::Point u = vertices[face.vertices[1]].position - a;
        const Math::Point v = vertices[face.vertices[2]].position - a;
        // Half the length of the cross product is the triangle's area: edges (3, 0, 0) and (0, 4,
        // 0) give 12 and so 6.
        area += u.Cross(v).Length() * 0.5f;
    }
    return area;
}

} // namespace Geometry

namespace Measurements {

namespace {

namespace Commands = History::Measurements;

// With a set the command joins the caller's undo step; without one it becomes a step of its own.
// Callers must run this before they change the data, as the command is given the data as it
// stands. If memory runs out the command is dropped and the caller's change still goes ahead.
template <typename Command, typename Subject>
void RecordInto(History::HistorySet* pSet, Subject* subject)
{
    auto* command = new (std::nothrow) Command(pSet, Command::kState, subject->GetOwner(), subject, &subject->data);
    if (command == nullptr)
        return;
    if (pSet != nullptr)
        pSet->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

} // namespace

// The list starts with one point that already counts as picked.
PointListMeasurement::PointListMeasurement(Geometry::Geometry* owner, int32_t tag, const std::wstring& name,
                                           const Math::GeometryObjectPoint& first, int32_t projectionMode)
    : Measurement(owner, tag, projectionMode)
{
    data.name = name;
    data.points.push_back({first, true});
}

std::wstring PointListMeasurement::GetValueText() const
{
    return ValueText(GetValue(), false, data.name);
}

void PointListMeasurement::SetVisible(bool visible)
{
    if (data.visible == visible)
        return;
    // Recorded before the assignment, so that undo gets the old state. The other setters keep the
    // same order.
    RecordState(nullptr);
    data.visible = visible;
    Notify(true, true);
}

void PointListMeasurement::SetName(const std::wstring& name)
{
    if (data.name == name)
        return;
    RecordState(nullptr);
    data.name = name;
    Notify(true, false);
}

void PointListMeasurement::SetMissing(History::HistorySet* pSet)
{
    if (data.unavailable)
        return;
    RecordState(pSet);
    data.points.clear();
    Notify(true, true);
}

// Writes to point only when it returns true. An index out of range, an entry not yet picked or a
// missing owner gives false.
bool PointListMeasurement::GetWorldPoint(unsigned index, Math::Point& point) const
{
    if (index >= data.points.size() || !data.points[index].picked || GetOwner() == nullptr)
        return false;
    point = ToWorld(data.points[index].point);
    return true;
}

// Without the argument the result is the projected points, if there is a projection plane. With
// it, the result is the unprojected points and the projected ones go to the argument.
std::vector<Math::Point> PointListMeasurement::WorldPoints(std::vector<Math::Point>* projected) const
{
    std::vector<Math::Point> world;
    world.reserve(data.points.size());
    // Entries that are not picked keep their stored coordinates instead of being left out, so
    // indices match those of data.points.
    for (const ListedPoint& entry : data.points)
        world.push_back(entry.picked && GetOwner() != nullptr ? ToWorld(entry.point) : entry.point.point);
    Math::Plane plane;
    // Without a projection plane the caller's vector is not written, so the caller must not expect
    // it to be filled.
    if (!GetProjectionPlane(GetProjectionMode(), plane))
        return world;
    std::vector<Math::Point> onPlane;
    onPlane.reserve(world.size());
    for (const Math::Point& p : world)
        onPlane.push_back(plane.ProjectPoint(p));
    if (projected != nullptr) {
        *projected = onPlane;
        return world;
    }
    return onPlane;
}

int32_t PointListMeasurement::Pick(float x, float y, const Math::Matrix& view, bool record)
{
    if (!data.visible)
        return -1;
    // The first match in list order wins when points lie on top of each other.
    for (size_t i = 0; i < data.points.size(); ++i) {
        if (!data.points[i].picked || !IsNear(ToWorld(data.points[i].point), x, y, view))
            continue;
        if (record)
            RecordState(nullptr);
        return static_cast<int32_t>(i);
    }
    return -1;
}

// SetPoint records nothing itself, so with record false the move leaves no undo step.
void PointListMeasurement::MovePoint(unsigned index, const Math::GeometryObjectPoint& point, bool record)
{
    if (index >= data.points.size())
        return;
    if (record)
        RecordState(nullptr);
    SetPoint(index, point);
}

void PointListMeasurement::SetPoint(unsigned index, const Math::GeometryObjectPoint& point)
{
    if (index >= data.points.size())
        return;
    // The replaced entry becomes picked, and a hidden measurement is shown again by the next line.
    data.points[index] = {point, true};
    data.visible = true;
    Notify(true, true);
}

bool PointListMeasurement::AddPoint(const Math::GeometryObjectPoint& point)
{
    return AddPoint(point, nullptr);
}

// Without a set it creates one and submits it as a single undo step. With the caller's set, the
// caller has to submit it, and Notify gets false for both flags.
bool PointListMeasurement::AddPoint(const Math::GeometryObjectPoint& point, History::HistorySet* pSet)
{
    std::unique_ptr<History::HistorySet> own(pSet == nullptr ? new (std::nothrow) History::HistorySet() : nullptr);
    // If no set could be allocated this passes null, and RecordInto then sends the command
    // straight to the history.
    RecordState(pSet != nullptr ? pSet : own.get());
    data.points.push_back({point, true});
    data.visible = true;
    data.unavailable = true;
    // Ownership of the set goes to the history manager here, so own must not be used afterwards.
    if (own != nullptr)
        History::HistoryManager::Instance().AddSet(own.release());
    Notify(pSet == nullptr, pSet == nullptr);
    return true;
}

void PointListMeasurement::ClearPoints(History::HistorySet* pSet)
{
    RecordState(pSet);
    data.points.clear();
    Notify(true, true);
}

// A null set means no undo record here, unlike in ClearPoints, where it makes a separate step.
// There is no notification either, so that is left to the caller.
void PointListMeasurement::RetargetJaws(int32_t mandibleCode, int32_t maxillaCode, History::HistorySet* pSet)
{
    if (pSet != nullptr)
        RecordState(pSet);
    for (ListedPoint& entry : data.points)
        Rebind(entry.point, mandibleCode, maxillaCode);
}

void PointListMeasurement::SetAddingPointsDisabled(bool disabled)
{
    if (data.finished == disabled)
        return;
    data.finished = disabled;
    // A saved flag: the study is modified, with no undo step.
    if (GetOwner() != nullptr)
        GetOwner()->Modified();
}

// ---- Segment ----

std::wstring SegmentMeasurement::GetUnit() const
{
    return L"mm";
}

// Adds the distances between neighbouring points; the last one is not joined to the first. (0, 0,
// 0), (3, 0, 0) and (3, 4, 0) give 3 + 4 = 7. With a projection plane the projected points are
// measured.
float SegmentMeasurement::GetValue() const
{
    if (data.points.size() < 2)
        return 0.0f;
    const std::vector<Math::Point> world = WorldPoints();
    float length = 0.0f;
    for (size_t i = 0; i + 1 < world.size(); ++i)
        length += (world[i] - world[i + 1]).Length();
    return length;
}

Measurement* SegmentMeasurement::Clone() const
{
    // The constructor requires a first point. The empty one passed here disappears when data is
    // copied over the whole record.
    auto* copy = new (std::nothrow) SegmentMeasurement(GetOwner(), data.name, Math::GeometryObjectPoint(),
                                                       GetProjectionMode());
    if (copy != nullptr)
        copy->data = data;
    return copy;
}

void SegmentMeasurement::RecordState(History::HistorySet* pSet)
{
    RecordInto<Commands::HistoryCommandSegmentMeasurement>(pSet, this);
}

// ---- Segment area ----

std::wstring SegmentAreaMeasurement::GetUnit() const
{
    return L"mm^2";
}

// Makes one plane per point, each through three consecutive points and wrapping round at the end.
// Four points give the triples 0-1-2, 1-2-3, 2-3-0 and 3-0-1. Fewer than three points give no
// planes, for which EnclosedFaceArea returns 0.
std::vector<Math::Plane> SegmentAreaMeasurement::PolygonPlanes(const std::vector<Math::Point>& points)
{
    std::vector<Math::Plane> planes;
    const size_t n = points.size();
    if (n < 3)
        return planes;
    planes.resize(n);
    // Written as k + 2 < n to stay clear of unsigned subtraction; the two triples that wrap round
    // follow separately.
    for (size_t k = 0; k + 2 < n; ++k)
        planes[k].SetFromPoints(points[k], points[k + 1], points[k + 2]);
    planes[n - 2].SetFromPoints(points[n - 2], points[n - 1], points[0]);
    planes[n - 1].SetFromPoints(points[n - 1], points[0], points[1]);
    return planes;
}

// Works on the stored object coordinates without ToWorld or the projection mode, because the mesh
// vertices are in the same local system.
float SegmentAreaMeasurement::GetValue() const
{
    const size_t n = data.points.size();
    const Geometry::Geometry* model = GetOwner();
    if (n < 3 || model == nullptr)
        return 0.0f;
    // The planes are in the local coordinates of the points' object: every
    // point must lie on that one object.
    const int32_t type = data.points[0].point.objectType;
    std::vector<Math::Point> local;
    local.reserve(n);
    for (const ListedPoint& entry : data.points) {
        // A single point on another object makes the whole area 0.
        if (entry.point.objectType != type)
            return 0.0f;
        local.push_back(entry.point.point);
    }
    const Geometry::GeometryObject* object = model->GetGeometryObjectOfType(type);
    if (object == nullptr)
        return 0.0f;
    return Geometry::EnclosedFaceArea(PolygonPlanes(local), object->vertices.get(), object->vertexCount,
                                      object->faces.get(), object->faceCount);
}

Measurement* SegmentAreaMeasurement::Clone() const
{
    // As in the segment's Clone, the point given to the constructor is replaced by the copied
    // data.
    auto* copy = new (std::nothrow) SegmentAreaMeasurement(GetOwner(), data.name, Math::GeometryObjectPoint(),
                                                           GetProjectionMode());
    if (copy != nullptr)
        copy->data = data;
    return copy;
}

void SegmentAreaMeasurement::RecordState(History::HistorySet* pSet)
{
    RecordInto<Commands::HistoryCommandSegmentAreaMeasurement>(pSet, this);
}

} // namespace Measurements
} // namespace Vreo
