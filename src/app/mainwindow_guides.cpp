// The drill and surgical guide report commands: their forms, then the preview.
#include "app/mainwindow.h"

#include "components/drillguidedialog.h"
#include "components/surgicalguidedialog.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/study.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

namespace Vreo {
namespace App {

namespace {

bool Contains(const std::vector<uint32_t>& ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), static_cast<uint32_t>(id)) != ids.end();
}

} // namespace

void MainWindow::PrintDrillGuideActionTriggered()
{
    if (m_study == nullptr)
        return;
    Geometry::Geometry* model = m_study->GetCurrentGeometry();
    if (model == nullptr)
        return;
    auto form = std::make_unique<Components::DrillGuideDialog>(this);
    form->FillImplantList(*model);
    if (form->exec() != QDialog::Accepted)
        return;
    form->GetSelectedImplants(DrillGuideImplantIndices);
    DrillGuidePatientName = form->GetPatientName();
    DrillGuidePatientInfo = form->GetPatientInfo();
    form.reset();
    QCoreApplication::processEvents();
    m_study->GeometryObjectsRepaint();
    QCoreApplication::processEvents();
    RunPrintPreview(tr("Drill guide report"), &MainWindow::paintRequestedPrintDrillGuide, false);
}

void MainWindow::PrintSurgicalGuideActionTriggered()
{
    if (m_study == nullptr)
        return;
    Geometry::Geometry* model = m_study->GetCurrentGeometry();
    if (model != nullptr) {
        auto form = std::make_unique<Components::SurgicalGuideDialog>(this);
        form->FillObjectLists(*model);
        if (form->exec() == QDialog::Accepted) {
            form->GetLowerJawObjectIds(SurgicalGuideLowerJawIds);
            form->GetBeforeTreatmentObjectIds(SurgicalGuideBeforeTreatmentIds);
            form->GetAfterTreatmentObjectIds(SurgicalGuideAfterTreatmentIds);
            SurgicalGuidePatientName = form->GetPatientName();
            SurgicalGuideJournalNumber = form->GetJournalNumber();
            SurgicalGuidePlanMaxilla = form->IsMaxillaChecked();
            SurgicalGuidePlanMandible = form->IsMandibleChecked();
            SurgicalGuidePlanBoth = form->IsBothJawsChecked();
            // Group rows name groups and object rows objects: a group and an
            // object with the same number are told apart.
            std::vector<uint32_t> lowerGroups, lowerObjects, beforeGroups, beforeObjects, afterGroups, afterObjects;
            form->GetLowerJawObjectIds(lowerGroups, lowerObjects);
            form->GetBeforeTreatmentObjectIds(beforeGroups, beforeObjects);
            form->GetAfterTreatmentObjectIds(afterGroups, afterObjects);
            auto set = std::make_unique<History::HistorySet>();
            for (Geometry::GeometryGroup* group : model->groups) {
                if (group == nullptr)
                    continue;
                group->SetFollowsIndirectMatrix(Contains(lowerGroups, group->GetId()), set.get());
                group->SetBeforeTreatment(Contains(beforeGroups, group->GetId()), set.get());
                group->SetAfterTreatment(Contains(afterGroups, group->GetId()), set.get());
            }
            for (Geometry::GeometryObject* object : model->objects) {
                if (object == nullptr)
                    continue;
                const int32_t id = object->GetTypeCode();
                const bool listed = !object->IsInGroup();
                object->SetFollowsIndirectMatrix(listed && Contains(lowerObjects, id), set.get());
                object->SetBeforeTreatment(listed && Contains(beforeObjects, id), set.get());
                object->SetAfterTreatment(listed && Contains(afterObjects, id), set.get());
            }
            History::HistoryManager::Instance().AddSet(set.release());
            form.reset();
            RunPrintPreview(tr("Surgical guide report"), &MainWindow::paintRequestedPrintSurgicalGuide, false);
        }
    }
    m_study->UpdateComponents();
    m_study->GeometryObjectsRepaint();
}

} // namespace App
} // namespace Vreo
