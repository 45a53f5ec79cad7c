// The plane-to-plane measurement and the move of the selected custom plane.

#include "geometry/planemeasurements.h"

#include "geometry/geometry.h"
#include "geometry/historycommandcustomplane.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandplanetoplanemeasurement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/customplane.h"
#include "measurements/planetoplanemeasurement.h"

#include <QCoreApplication>

#include <memory>
#include <new>

namespace Vreo {
namespace Geometry {

namespace {

using Measurements::CustomPlane;
using Measurements::CustomPlaneData;

// The rotation of the global matrix, without its translation and scale.
Math::Matrix GlobalRotation(const Math::Matrix& global)
{
    // The rotation is rebuilt from the three angles, applied in the order z, y, x; the order has
    // to match the one GetEulerAngles assumes.
    Math::Point angles;
    global.GetEulerAngles(angles);
    Math::Matrix rotation;
    rotation.RotateZ(angles.z);
    rotation.RotateY(angles.y);
    rotation.RotateX(angles.x);
    return rotation;
}

} // namespace

// If the model cannot supply the three points, the default-constructed plane comes back and
// nothing else signals the failure.
Math::Plane GetCustomPlaneWorldPlane(const Geometry& model, const CustomPlane& plane)
{
    Math::Plane result;
    Math::Point points[3];
    if (model.GetCustomPlanePoints(plane, points))
        result.SetFromPoints(points[0], points[1], points[2]);
    return result;
}

// Both indices are checked before anything is allocated or recorded, so a false result leaves the
// model and the history as they were.
bool CreatePlaneToPlaneMeasurement(Geometry& model, uint32_t first, uint32_t second)
{
    const size_t count = model.customPlanes.size();
    if (count < 2 || first >= count || second >= count)
        return false;
    auto* measurement = new (std::nothrow) Measurements::PlaneToPlaneMeasurement(&model);
    if (measurement == nullptr)
        return false;
    measurement->name = QCoreApplication::translate("Measurement", "Plane to plane").toStdWString();
    measurement->planes[0] = model.customPlanes[first];
    measurement->planes[1] = model.customPlanes[second];
    // Besides the plane pointers the measurement gets the world planes as they stand now. A null
    // entry in the plane list is tolerated and leaves its copy at the default.
    for (int k = 0; k < 2; ++k) {
        if (measurement->planes[k] != nullptr)
            measurement->planeCopies[k] = GetCustomPlaneWorldPlane(model, *measurement->planes[k]);
    }

    // Recorded before the measurement enters the list: the snapshot keeps the old selection.
    auto set = std::make_unique<History::HistorySet>();
    set->Add(new History::Measurements::HistoryCommandPlaneToPlaneMeasurement(
        set.get(), History::Measurements::HistoryCommandPlaneToPlaneMeasurement::kAdded, &model, measurement));
    set->Add(new History::Geometry::HistoryCommandGeometry(
        set.get(), History::Geometry::HistoryCommandGeometry::kParameters, &model, &model.parameters));
    // Up to here the unique_ptr owns the set; release hands it to the history manager.
    History::HistoryManager::Instance().AddSet(set.release());

    model.measurements.push_back(measurement);
    // The new measurement is the last entry, so with three measurements present the list grows to
    // four and index 3 is selected.
    model.parameters.selectedMeasurement = static_cast<int32_t>(model.measurements.size()) - 1;
    model.Repaint();
    model.Modified();
    model.ComponentsChanged();
    return true;
}

// The points are stored in the local co-ordinates of the objects they lie on. They are therefore
// taken to world space, shifted there by one common vector and taken back.
void Geometry::MoveSelectedPlane(float distance)
{
    CustomPlane* plane = GetSelectedCustomPlane();
    if (plane == nullptr || !plane->IsComplete())
        return;
    CustomPlaneData& data = plane->data;
    // Kind 2 is defined by three points; the other kinds use only the first point and take their
    // direction from an axis.
    const int used = data.kind == 2 ? 3 : 1;
    Math::Point world[3];
    for (int i = 0; i < used; ++i)
        world[i] = data.points[i].point.Transform(GetGeometryObjectMatrix(data.points[i].objectType));

    // This must come before the loop that writes the points, so that the old positions are still
    // in place when the state is recorded.
    History::HistoryManager::Instance().AddCommand(new History::Measurements::HistoryCommandCustomPlane(
        nullptr, History::Measurements::HistoryCommandCustomPlane::kState, this, plane));

    Math::Point shift;
    if (data.kind == 2) {
        Math::Plane through;
        through.SetFromPoints(world[0], world[1], world[2]);
        // All three points move by the same vector along the normal, so the plane keeps its
        // orientation. The order of the points decides which side a positive distance leads to.
        shift = through.normal * distance;
    } else {
        // A sagittal plane stands across the rotated x axis, a frontal one across y;
        // a positive distance moves it against that axis.
        const Math::Point axis = data.kind == 0 ? Math::Point(1.0f, 0.0f, 0.0f) : Math::Point(0.0f, 1.0f, 0.0f);
        Math::Point direction = axis.Transform(GlobalRotation(GetGlobalMatrix()));
        // At unit length, the size of distance is the length of the move. With kind 0, no global
        // rotation and a distance of 2 the shift is (-2, 0, 0).
        direction.Normalize();
        shift = direction * -distance;
    }
    for (int i = 0; i < used; ++i) {
        // The matrix is fetched for each point, because the points of one plane may lie on
        // different objects. A point whose matrix cannot be inverted keeps its local position.
        Math::Matrix toLocal = GetGeometryObjectMatrix(data.points[i].objectType);
        if (!toLocal.Invert())
            continue;
        data.points[i].point = (world[i] + shift).Transform(toLocal);
    }
    Modified();
    ComponentsChanged();
    ObjectsRepaint();
}

} // namespace Geometry
} // namespace Vreo
