// The launchers of the appliance library-to-all jobs and of the
// brackets XML.
#include "meshprocessing/geometrybracketservices.h"

#include "geometry/geometry.h"

#include "geometry/objects/geometryobject.h"
#include "geometry/userprompts.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "meshprocessing/geometryjobonselectedlibrary.h"
#include "meshprocessing/geometryjobsavebracketsxml.h"

#include <QCoreApplication>

#include <memory>
#include <string>

namespace Vreo {
namespace Geometry {

namespace {

std::wstring Caption(const char* text)
{
    return QCoreApplication::translate("QLabel", text).toStdWString();
}

} // namespace

bool ApplySelectedBracketSetToAllTeeth(Geometry& model, int32_t libraryId, bool upper, bool lower,
                                       bool resetPosition, History::HistorySet* set)
{
    {
        GeometryJobOnSelectedLibraryToAllBrackets job(&model);
        job.SetParameters(libraryId, upper, lower, resetPosition, set);
        job.Run(model.GetProgress(), Caption(QT_TRANSLATE_NOOP("QLabel", "Creating brackets set...")));
    }
    model.Repaint();
    model.ComponentsChanged();
    model.Modified();
    return true;
}

void RunSemiAutomaticSetup(Geometry& model, int32_t upperLibrary, int32_t lowerLibrary)
{
    model.RecordParameters(nullptr);
    model.parameters.manualSegmentation = false;
    auto own = std::make_unique<History::HistorySet>();
    History::HistorySet* set = own.get();
    model.Recontour(set, false);
    std::wstring failed;
    // A finished segmentation hands the set to the history.
    if (model.FinishSegmentation(failed, set))
        own.release();
    // Step 8 (contour tool) starts the set-up anew: default matrix sets,
    // contour order, axis tooth.
    model.SetCurrentSegmentationStep(8, set);
    model.InitNeighbourTeethPairs(set);
    model.ValidateObjects();
    ApplySelectedBracketSetToAllTeeth(model, upperLibrary, true, false, true, set);
    ApplySelectedBracketSetToAllTeeth(model, lowerLibrary, false, true, true, set);
    if (model.IsSegmented())
        model.CalculateToothContacts();
    model.SetProgressWithText(model.GetProgress(),
                              QCoreApplication::translate("Geometry", "Checking collisions between teeth").toStdWString());
    model.RefreshTeethCollisions(true, true, set);
    model.ShowBracketsOnWires(true, set);
    if (model.IsSegmented())
        model.CalculateToothContacts();
    for (GeometryObject* object : model.objects) {
        if (object == nullptr)
            continue;
        const int32_t code = object->GetTypeCode();
        if (GeometryObjectTypes::IsMaxillaGingiva(code) || GeometryObjectTypes::IsMandibleGingiva(code))
            object->SetVisible(false, set);
    }
    model.CalculateBeginEndShape();
    if (own)
        History::HistoryManager::Instance().AddSet(own.release());
    History::HistoryManager::Instance().Clear();
    model.Modified();
    model.ObjectsRepaint();
    model.ComponentsChanged();
}

bool ApplySelectedMotionSetToAllTeeth(Geometry& model, int32_t libraryId, bool upper, bool lower,
                                      bool resetPosition, History::HistorySet* set)
{
    GeometryJobOnSelectedLibraryToAllMotion job(&model);
    job.SetParameters(libraryId, upper, lower, resetPosition, set);
    job.Run(model.GetProgress(), Caption(QT_TRANSLATE_NOOP("QLabel", "Creating motion set...")));
    model.Repaint();
    model.ComponentsChanged();
    model.Modified();
    const std::wstring errors = job.GetErrorText();
    if (!errors.empty())
        GetUserPrompts().ShowError(L"Error", errors);
    return true;
}

bool SaveBracketsXml(Geometry& model, const std::wstring& fileName)
{
    GeometryJobSaveBracketsXml job(&model);
    job.SetFileName(fileName);
    job.Run(model.GetProgress(), Caption(QT_TRANSLATE_NOOP("QLabel", "Generating XML...")));
    if (!job.Succeeded()) {
        GetUserPrompts().ShowError(L"Error", QCoreApplication::translate("Geometry", "The file %1 could not be written.")
                                                 .arg(QString::fromStdWString(fileName))
                                                 .toStdWString());
        return false;
    }
    return true;
}

} // namespace Geometry
} // namespace Vreo
