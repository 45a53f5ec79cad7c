// Placing the whole model in the program's frame from the window.

#include "app/mainwindow.h"

#include "geometry/geometry.h"
#include "geometry/modelplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/study.h"

#include <QMessageBox>

#include <memory>

namespace Vreo {
namespace App {

void MainWindow::PlaceModelOnPlaneActionTriggered()
{
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    if (model == nullptr) {
        return;
    }
    if (!Geometry::CanPlaceModel(*model)) {
        QMessageBox::warning(this, tr("Warning"), tr("The model can be placed only before its teeth are segmented."));
        return;
    }
    const Measurements::CustomPlane* plane = Geometry::PlacingPlane(*model);
    Math::Matrix placement;
    if (plane == nullptr || !Geometry::PlacementFromPlane(*model, *plane, placement)) {
        QMessageBox::warning(this, tr("Warning"),
                             tr("Pick the three points of a horizontal plane on the occlusal surface first "
                                "(Planes > Horizontal plane)."));
        return;
    }
    // The jaws and the views framed on them again, one undo step.
    auto set = std::make_unique<History::HistorySet>();
    if (!Geometry::PlaceModel(*model, placement, set.get())) {
        return;
    }
    // The plane's pick ends with the placement it was picked for.
    const int32_t mode = model->parameters.interactionMode;
    if (mode >= 12 && mode <= 14) {
        model->RecordParameters(set.get());
        model->parameters.interactionMode = 0;
    }
    SetPerspectiveView(true, set.get());
    History::HistoryManager::Instance().AddSet(set.release());
    UpdateComponents();
    GeometryRepaint();
}

} // namespace App
} // namespace Vreo
