// The plane-to-plane measurement and the move of the selected custom plane.

#include "geometry/measurements/planemeasurements.h"

#include "geometry/geometry.h"
#include "geometry/history/historycommandcustomplane.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/history/historycommandplanetoplanemeasurement.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/planetoplanemeasurement.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <QCoreApplication>

#include <memory>
#include <new>

namespace Vreo {
namespace Geometry {

using Measurements::CustomPlane;

// The plane runs through the three points the model gives for the custom plane. If it gives none,
// the default-constructed plane is returned.
Math::Plane GetCustomPlaneWorldPlane(const Geometry& model, const CustomPlane& plane)
{
    Math::Plane result;
    Math::Point points[3];
    if (model.GetCustomPlanePoints(plane, points))
        result.SetFromPoints(points[0], points[1], points[2]);
    return result;
}

bool CreatePlaneToPlaneMeasurement(Geometry& model, uint32_t first, uint32_t second)
{
    const size_t count = model.customPlanes.size();
    // Rejected before the list is read, since both values index it directly below.
    if (count < 2 || first >= count || second >= count)
        return false;
    // The nothrow form yields null instead of an exception, so a failed allocation ends before any
    // history is written.
    auto* measurement = new (std::nothrow) Measurements::PlaneToPlaneMeasurement(
        &model, QCoreApplication::translate("Measurement", "Plane to plane").toStdWString(),
        model.customPlanes[first], model.customPlanes[second]);
    if (measurement == nullptr)
        return false;

    // Recorded before the measurement enters the list: the snapshot keeps the old selection.
    auto set = std::make_unique<History::HistorySet>();
    set->Add(new History::Measurements::HistoryCommandPlaneToPlaneMeasurement(
        set.get(), History::Measurements::HistoryCommandPlaneToPlaneMeasurement::kAdded, &model, measurement));
    set->Add(new History::Geometry::HistoryCommandGeometry(
        set.get(), History::Geometry::HistoryCommandGeometry::kParameters, &model, &model.parameters));
    // The history manager takes over the set, hence the release.
    History::HistoryManager::Instance().AddSet(set.release());

    model.measurements.push_back(measurement);
    // Selects the new measurement: after three existing ones its index is 3.
    model.parameters.selectedMeasurement = static_cast<int32_t>(model.measurements.size()) - 1;
    model.Repaint();
    model.Modified();
    model.ComponentsChanged();
    return true;
}

// Puts the geometry objects back and resets the section planes under one shared history set.
void ResetSection(Geometry& model)
{
    auto set = std::make_unique<History::HistorySet>();
    model.ReplaceGeometryObjects(set.get(), true);
    model.ResetSectionPlanes(set.get(), true);
    History::HistoryManager::Instance().AddSet(set.release());
    model.Repaint();
    model.ComponentsChanged();
}

void Geometry::MoveSelectedPlane(float distance)
{
    // Does nothing without a selected plane, because the getter returns null for an index outside
    // the list.
    if (CustomPlane* plane = GetSelectedCustomPlane())
        plane->MovePlane(distance);
}

} // namespace Geometry
} // namespace Vreo
