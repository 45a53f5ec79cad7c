// Geometry: choosing the shown set-up stage and step.
#include "geometry/geometry.h"

#include "geometry/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometry;

// Common path of the stage and step setters. With record set, the history entries are made before
// the settings change, so that they are taken from the earlier state; without it the set stays
// null and no undo step is added here.
void ChangeSetupSteps(Geometry& document, int32_t stage, int32_t step, bool record)
{
    std::unique_ptr<History::HistorySet> set;
    GeometryParameters& parameters = document.parameters;
    if (record) {
        set = std::make_unique<History::HistorySet>();
        document.AddToHistoryParameters(set.get());
        document.RecordParameters(set.get());
        set->Add(new HistoryCommandGeometry(set.get(), &document, document.setup.stepRecord));
        // AddToHistoryParameters adds nothing once occlusionDisplay is false, so the display may
        // be switched off only after that call.
        if (parameters.occlusionDisplay) {
            parameters.occlusionDisplay = false;
            parameters.occlusionMode = 0;
        }
        document.ReplaceGeometryObjects(set.get(), true);
    }
    parameters.automaticOcclusionUpdate = false;
    document.setup.stepRecord.stage = stage;
    document.setup.stepRecord.step = step;
    document.setup.ApplyStepRecord();
    document.UpdateJawObjectsFromTeeth(true, true, set.get(), record);
    // The set is handed over only now because the jaw update above may still record into it.
    if (set != nullptr)
        History::HistoryManager::Instance().AddSet(set.release());
    parameters.toothContacts.Clear();
    document.Repaint();
    document.ObjectsRepaint();
    document.ComponentsChanged();
}

} // namespace

void Geometry::SetSetupStage(int32_t step, bool record)
{
    // One number serves as both stage and step: a call with 4 selects stage 4, step 4.
    ChangeSetupSteps(*this, step, step, record);
}

void Geometry::SetSetupStep(int32_t step, bool record)
{
    ChangeSetupSteps(*this, setup.stepRecord.stage, step, record);
}

int32_t Geometry::GetSetupStage() const
{
    return setup.stepRecord.stage;
}

int32_t Geometry::GetSetupStep() const
{
    return setup.stepRecord.step;
}

} // namespace Geometry
} // namespace Vreo
