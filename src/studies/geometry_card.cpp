// Geometry: printing the medical card of the study's model (the job lives in meshprocessing).
#include "geometry/geometry.h"

#include "geometry/userprompts.h"
#include "jobs/geometryjobgeneraterusiancard.h"
#include "rusiancard/rusiancarddata.h"
#include "studies/study.h"
#include "utils/log.h"

#include <QCoreApplication>

namespace Vreo {
namespace Geometry {

bool Geometry::GenerateRusianCard(Studies::Study* study)
{
    std::unique_ptr<GeometryJobGenerateRusianCard> job = GeometryJobGenerateRusianCard::Create(this);
    if (job == nullptr)
        return false;
    // Without a study file the card would land in the working folder.
    const std::wstring studyFile = study != nullptr ? study->GetStudyFileName() : std::wstring();
    if (studyFile.size() <= 4) {
        Log("Geometry::GenerateRusianCard: the study has no file");
        return false;
    }
    const std::wstring fileName = studyFile.substr(0, studyFile.size() - 4) + L"_card.pdf";
    job->SetParameters(fileName, rusianCard.get(), study->GetPersonalInformation());
    job->Run(GetProgress(), QCoreApplication::translate("QLabel", "Generating medical card...").toStdWString());
    Repaint();
    ComponentsChanged();
    Modified();
    if (!job->Succeeded()) {
        Log("Geometry::GenerateRusianCard: the card %ls was not written", fileName.c_str());
        GetUserPrompts().ShowError(L"Medical card",
                                   QCoreApplication::translate("QLabel", "The medical card could not be written.")
                                       .toStdWString());
        return false;
    }
    GetUserPrompts().OpenFile(fileName);
    return true;
}

} // namespace Geometry
} // namespace Vreo
