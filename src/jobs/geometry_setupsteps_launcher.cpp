// Geometry: the set-up steps job's launcher.
#include "geometry/geometry.h"

#include "geometry/history/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "jobs/geometryjobcalculatesetupsteps.h"

#include <QCoreApplication>

#include <memory>

namespace Vreo {
namespace Geometry {

// Computes the steps from the two per-step limits in parameters. A failed job returns before the
// history and the stored steps are touched.
bool Geometry::CalculateSetupSteps()
{
    GeometryJobCalculateSetupSteps job(this);
    job.SetParameters(parameters.maxDistancePerStep, parameters.maxRotationPerStep);
    job.Run(GetProgress(), QCoreApplication::translate("Geometry", "Calculating setup steps...").toStdWString());
    if (!job.Succeeded())
        return false;
    auto set = std::make_unique<History::HistorySet>();
    // Must come before setupSteps is overwritten: recorded afterwards, the set would see the new
    // steps and undo could not restore the old ones.
    RecordParameters(set.get());
    History::HistoryManager::Instance().AddSet(set.release());
    parameters.setupSteps = job.GetSteps();
    Modified();
    Repaint();
    ComponentsChanged();
    return true;
}

} // namespace Geometry
} // namespace Vreo
