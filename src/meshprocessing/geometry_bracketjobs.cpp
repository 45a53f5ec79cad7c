// The launchers of the appliance library-to-all jobs and of the
// brackets XML.
#include "meshprocessing/geometrybracketservices.h"

#include "geometry/geometry.h"

#include "geometry/userprompts.h"
#include "meshprocessing/geometryjobonselectedlibrary.h"
#include "meshprocessing/geometryjobsavebracketsxml.h"

#include <QCoreApplication>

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
        job.Run(model.GetProgress(), Caption("Creating brackets set..."));
    }
    model.Repaint();
    model.ComponentsChanged();
    model.Modified();
    return true;
}

bool ApplySelectedMotionSetToAllTeeth(Geometry& model, int32_t libraryId, bool upper, bool lower,
                                      bool resetPosition, History::HistorySet* set)
{
    GeometryJobOnSelectedLibraryToAllMotion job(&model);
    job.SetParameters(libraryId, upper, lower, resetPosition, set);
    job.Run(model.GetProgress(), Caption("Creating motion set..."));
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
    job.Run(model.GetProgress(), Caption("Generating XML..."));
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
