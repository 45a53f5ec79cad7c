// The lateral cephalogram conclusion of a study's picture as a PDF file.
#include "studies/conclusionpdf.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryconclusion.h"
#include "geometry/geometry.h"
#include "geometry/userprompts.h"
#include "images/internalimage.h"
#include "rusiancard/rusiancarddata.h"
#include "studies/study.h"
#include "utils/log.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <memory>

namespace Vreo {
namespace Studies {

using Cephalometry::BuildConclusionRows;
using Cephalometry::ConclusionPatientLine;
using Cephalometry::ConclusionRow;
using Cephalometry::PaintConclusion;

// Checks that the picture has a large enough analysis and the study a file name, computes the
// rows, tries the output file, paints the PDF and opens it. Each early return leaves the model's
// card as it was, since the new values stay in a copy until the end. A picture without an analysis
// ends the call silently; the other refusals show a message.
void WriteConclusionPdf(Study& study, Images::InternalImage& picture)
{
    const Geometry::UserPrompts& prompts = Geometry::GetUserPrompts();
    const std::wstring title = QCoreApplication::translate("Vreo::Cephalometry", "Cephalometry").toStdWString();
    Cephalometry::Cephalometry* analysis = picture.cephalometry.get();
    if (analysis == nullptr)
        return;
    if (analysis->functions.size() < static_cast<size_t>(Cephalometry::kConclusionFunctions)) {
        // What the user is to do, not what the layout counts.
        prompts.ShowError(title, QCoreApplication::translate(
                                     "Vreo::Cephalometry",
                                     "The conclusion is written for the Russian analysis of a lateral cephalogram. "
                                     "Analyse this picture with a Russian analysis definition of at least %1 "
                                     "functions, one of the definitions in the cephalometry folder %2, "
                                     "then make the report again.")
                                     .arg(Cephalometry::kConclusionFunctions)
                                     .arg(QDir::toNativeSeparators(QString::fromStdWString(
                                         ApplicationSettings::Settings::GetCephalometryFolder())))
                                     .toStdWString());
        return;
    }
    const std::wstring& studyFile = study.GetStudyFileName();
    // The last four characters are cut off below as the extension, so the name has to be longer
    // than that: "case1.abc" becomes "case1_cephalometry.pdf".
    if (studyFile.size() <= 4) {
        prompts.ShowError(title, QCoreApplication::translate("Vreo::Cephalometry",
                                                             "The study has no file name to write the conclusion beside")
                                     .toStdWString());
        return;
    }
    const QString fileName =
        QString::fromStdWString(studyFile.substr(0, studyFile.size() - 4)) + QStringLiteral("_cephalometry.pdf");

    Geometry::Geometry* model = study.GetCurrentGeometry();
    // Owns the default card used when there is no model or the model has no card. It is declared
    // at this level because card points to it until the end of the function.
    std::unique_ptr<RusianCard::RusianCardData> spare;
    RusianCard::RusianCardData* card = model != nullptr ? model->rusianCard.get() : nullptr;
    if (card == nullptr) {
        spare = std::make_unique<RusianCard::RusianCardData>();
        card = spare.get();
    }
    // The difference of the calendar years, or 0 without a valid birth date.
    const int age = card->BirthDate.isValid() ? QDate::currentDate().year() - card->BirthDate.year() : 0;
    // BuildConclusionRows gets this copy to fill in, while the patient line is still made from the
    // card itself.
    RusianCard::RusianCardData updated = *card;
    const std::vector<ConclusionRow> rows = BuildConclusionRows(*analysis, picture.IsCalibrated(), age, &updated);

    {
        // Opening the file here first yields the system's reason for a failure, which errorString
        // puts into the message. WriteOnly creates the file or empties an existing one. The block
        // ends before the printer is set up, so the probe is closed by the time the PDF is
        // written.
        QFile probe(fileName);
        if (!probe.open(QIODevice::WriteOnly)) {
            Log("Can not write %ls", fileName.toStdWString().c_str());
            prompts.ShowError(title, QCoreApplication::translate("Vreo::Cephalometry", "Can not write the file %1: %2")
                                         .arg(fileName, probe.errorString())
                                         .toStdWString());
            return;
        }
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Replaces the resolution that the HighResolution mode chose; it has to be set before painting
    // begins.
    printer.setResolution(600);
    printer.setOutputFileName(fileName);
    if (!PaintConclusion(printer, ConclusionPatientLine(*card, age), rows)) {
        Log("Can not write %ls", fileName.toStdWString().c_str());
        prompts.ShowError(title, QCoreApplication::translate("Vreo::Cephalometry", "Can not write the file %1")
                                     .arg(fileName)
                                     .toStdWString());
        return;
    }
    prompts.OpenFile(fileName.toStdWString());
    // Reached only after the PDF has been painted. A spare card belongs to no model, so its new
    // values are dropped with it.
    if (!spare)
        *card = updated;
}

} // namespace Studies
} // namespace Vreo
