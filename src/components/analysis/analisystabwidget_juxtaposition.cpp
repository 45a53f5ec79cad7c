// The analysis tab's juxtaposition: a PDF with one page per analysis kind
// that sets the results of every model state of the study side by side.

#include "components/analysis/analisystabwidget.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/measurements/anterioanalyse.h"
#include "geometry/measurements/boltonanalyse.h"
#include "geometry/measurements/korkhausanalyse.h"
#include "geometry/measurements/lundstromanalyse.h"
#include "geometry/measurements/parindexanalyse.h"
#include "geometry/measurements/pontanalyse.h"
#include "geometry/measurements/popovithanalyse.h"
#include "geometry/measurements/tonnanalyse.h"
#include "jobs/fittedtext.h"
#include "studies/study.h"
#include "utils/fileutils.h"
#include "utils/log.h"
#include "utils/reporttext.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QUrl>

#include <utility>
#include <vector>

namespace Vreo {
namespace Components {

namespace {

// Kept as int because QPainter's drawText takes its alignment flags as a plain int.
constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter; // 132

using Rows = std::vector<std::pair<const char*, QString>>;

// A result's number, or the words for one its analysis could not measure.
QString Fixed(double value, bool measured, int decimals = 1)
{
    // The number has a fixed count of decimals, so 12.34 gives "12.3" by default and "12.34" with
    // decimals 2. QString::number ignores the locale and uses a point. When measured is false the
    // value is dropped, so callers may pass a field or a difference that has no meaning yet.
    return measured ? QString::number(value, 'f', decimals) : AnalisysTabWidget::tr("not measured");
}

// The rows of one page for an analysis of its kind (recomputed first); empty for another kind.
struct Table
{
    // Source text, put through tr when the page is drawn rather than when this static table is
    // built, so it follows the language in use at that moment.
    const char* title;
    // Must be one more than the number of rows the function returns. The page grid is drawn from
    // this count before any rows exist, so a result added to a row function without raising it
    // would be printed below the grid.
    int rowCount; // with the header row
    // Does two jobs: it tells whether the analysis is of this table's kind, by returning empty or
    // not, and it gives the label and value pairs. The labels are string literals, so the pointers
    // stay valid after the call.
    Rows (*rows)(Measurements::Analyse* analyse);
};

// The partial results come first, then the entire ones. The maxilla and mandible labels are the
// same in both halves, so the order of the rows is what tells them apart. A single Valid flag
// decides for all 18 rows.
Rows BoltonRows(Measurements::Analyse* analyse)
{
    // dynamic_cast gives null for another kind and also for a null pointer, so both end as an
    // empty list.
    auto* b = dynamic_cast<Measurements::BoltonAnalyse*>(analyse);
    if (b == nullptr)
        return {};
    // Has to run before the list is built, because the getters and the Valid flag are read while
    // the list is filled.
    b->Calculate();
    // The two index deviations are worked out here as index minus expected index, so 78.0 against
    // 77.2 prints 0.8. The jaw deviations come ready from the analysis.
    return {
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Partial index"), Fixed(b->GetPartialIndex(), b->Valid)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Partial exp. index"), Fixed(b->GetPartialIndexExpected(), b->Valid)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Partial deviation"),
         Fixed(b->GetPartialIndex() - b->GetPartialIndexExpected(), b->Valid)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla index"), Fixed(b->GetPartialMaxillaSum(), b->Valid)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla exp. index"), Fixed(b->GetPartialExpectedMaxilla(), b->Valid)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla deviation"), Fixed(b->GetPartialMaxillaDeviation(), b->Valid)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible index"), Fixed(b->GetPartialMandibleSum(), b->Valid)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible exp. index"),
         Fixed(b->GetPartialExpectedMandible(), b->Valid)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible deviation"),
         Fixed(b->GetPartialMandibleDeviation(), b->Valid)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Entire index"), Fixed(b->GetEntireIndex(), b->Valid)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Entire exp. index"), Fixed(b->GetEntireIndexExpected(), b->Valid)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Entire deviation"),
         Fixed(b->GetEntireIndex() - b->GetEntireIndexExpected(), b->Valid)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla index"), Fixed(b->GetEntireMaxillaSum(), b->Valid)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla exp. index"), Fixed(b->GetEntireExpectedMaxilla(), b->Valid)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla deviation"), Fixed(b->GetEntireMaxillaDeviation(), b->Valid)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible index"), Fixed(b->GetEntireMandibleSum(), b->Valid)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible exp. index"),
         Fixed(b->GetEntireExpectedMandible(), b->Valid)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible deviation"),
         Fixed(b->GetEntireMandibleDeviation(), b->Valid)},
    };
}

// One Measured flag covers the 8 rows. The upper and lower deviations are computed here as
// measured minus expected sum, so a negative number means the incisors are narrower than expected.
Rows TonnRows(Measurements::Analyse* analyse)
{
    auto* t = dynamic_cast<Measurements::TonnAnalyse*>(analyse);
    if (t == nullptr)
        return {};
    t->Calculate();
    return {
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Measured index"), Fixed(t->MeasuredIndex, t->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Expected index"), Fixed(t->ExpectedIndex, t->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Upper measured"), Fixed(t->UpperIncisorsSum, t->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Upper expected"), Fixed(t->ExpectedUpperSum, t->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Upper deviation"),
         Fixed(t->UpperIncisorsSum - t->ExpectedUpperSum, t->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Lower measured"), Fixed(t->LowerIncisorsSum, t->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Lower expected"), Fixed(t->ExpectedLowerSum, t->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Lower deviation"),
         Fixed(t->LowerIncisorsSum - t->ExpectedLowerSum, t->Measured)},
    };
}

// 14 rows for the maxilla, then the same 14 for the mandible. The ratio opens both halves with the
// same value and has its own flag, so it can be printed while the rest says "not measured", or the
// other way round.
Rows AnterioRows(Measurements::Analyse* analyse)
{
    auto* a = dynamic_cast<Measurements::AnterioAnalyse*>(analyse);
    if (a == nullptr)
        return {};
    a->Calculate();
    return {
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Anterio ratio"), Fixed(a->Ratio, a->RatioMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla space PC"), Fixed(a->MaxillaSpacePC, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla space I"), Fixed(a->MaxillaSpaceI, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla space CP"), Fixed(a->MaxillaSpaceCP, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla space Total"), Fixed(a->MaxillaSpaceTotal, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla teeth width PC"), Fixed(a->MaxillaWidthPC, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla teeth width I"), Fixed(a->MaxillaWidthI, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla teeth width CP"), Fixed(a->MaxillaWidthCP, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla teeth width Total"),
         Fixed(a->MaxillaWidthI + a->MaxillaWidthPC + a->MaxillaWidthCP, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla leeway PC"), Fixed(a->MaxillaLeewayPC, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla leeway I"), Fixed(a->MaxillaLeewayI, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla leeway CP"), Fixed(a->MaxillaLeewayCP, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla leeway Total"), Fixed(a->MaxillaLeewayTotal, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Build up / Striping"), Fixed(a->MaxillaBuildUp, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Anterio ratio"), Fixed(a->Ratio, a->RatioMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible space PC"), Fixed(a->MandibleSpacePC, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible space I"), Fixed(a->MandibleSpaceI, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible space CP"), Fixed(a->MandibleSpaceCP, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible space Total"), Fixed(a->MandibleSpaceTotal, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible teeth width PC"), Fixed(a->MandibleWidthPC, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible teeth width I"), Fixed(a->MandibleWidthI, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible teeth width CP"), Fixed(a->MandibleWidthCP, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible teeth width Total"),
         Fixed(a->MandibleWidthI + a->MandibleWidthPC + a->MandibleWidthCP, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible leeway PC"), Fixed(a->MandibleLeewayPC, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible leeway I"), Fixed(a->MandibleLeewayI, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible leeway CP"), Fixed(a->MandibleLeewayCP, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible leeway Total"), Fixed(a->MandibleLeewayTotal, a->Measured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Build up / Striping"), Fixed(a->MandibleBuildUp, a->Measured)},
    };
}

// Printed with two decimals, unlike the other kinds. Each segment has its own flag, with array
// index 0 to 5 standing for S1 to S6, so one missing segment does not blank the others. The sums
// of three and the arch discrepancies are guarded by flags of their own.
Rows LundstromRows(Measurements::Analyse* analyse)
{
    auto* l = dynamic_cast<Measurements::LundstromAnalyse*>(analyse);
    if (l == nullptr)
        return {};
    l->Calculate();
    return {
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla S1"), Fixed(l->MaxillaS1, l->MaxillaSMeasured[0], 2)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla S2"), Fixed(l->MaxillaS2, l->MaxillaSMeasured[1], 2)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla S3"), Fixed(l->MaxillaS3, l->MaxillaSMeasured[2], 2)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla SUM 123"),
         Fixed(l->MaxillaS1 + l->MaxillaS2 + l->MaxillaS3, l->IsMaxillaSum123Measured(), 2)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla S4"), Fixed(l->MaxillaS4, l->MaxillaSMeasured[3], 2)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla S5"), Fixed(l->MaxillaS5, l->MaxillaSMeasured[4], 2)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla S6"), Fixed(l->MaxillaS6, l->MaxillaSMeasured[5], 2)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla SUM 456"),
         Fixed(l->MaxillaS4 + l->MaxillaS5 + l->MaxillaS6, l->IsMaxillaSum456Measured(), 2)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla discrepancy"),
         Fixed(l->MaxillaArchDiscrepancy, l->MaxillaArchDiscrepancyMeasured, 2)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible S1"), Fixed(l->MandibleS1, l->MandibleSMeasured[0], 2)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible S2"), Fixed(l->MandibleS2, l->MandibleSMeasured[1], 2)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible S3"), Fixed(l->MandibleS3, l->MandibleSMeasured[2], 2)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible SUM 123"),
         Fixed(l->MandibleS1 + l->MandibleS2 + l->MandibleS3, l->IsMandibleSum123Measured(), 2)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible S4"), Fixed(l->MandibleS4, l->MandibleSMeasured[3], 2)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible S5"), Fixed(l->MandibleS5, l->MandibleSMeasured[4], 2)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible S6"), Fixed(l->MandibleS6, l->MandibleSMeasured[5], 2)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible SUM 456"),
         Fixed(l->MandibleS4 + l->MandibleS5 + l->MandibleS6, l->IsMandibleSum456Measured(), 2)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible discrepancy"),
         Fixed(l->MandibleArchDiscrepancy, l->MandibleArchDiscrepancyMeasured, 2)},
    };
}

// WidthMeasured is indexed 0 maxilla anterior, 1 maxilla posterior, 2 mandible anterior, 3
// mandible posterior. Measured widths and deviations follow that flag, while expected widths
// follow IncisorsMeasured, so an expected width can appear beside a measured one that is missing.
// Both jaws share the same two expected widths.
Rows PontRows(Measurements::Analyse* analyse)
{
    auto* p = dynamic_cast<Measurements::PontAnalyse*>(analyse);
    if (p == nullptr)
        return {};
    p->Calculate();
    return {
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Upper incisors sum"), Fixed(p->UpperIncisorsSum, p->IncisorsMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla ant. measured"),
         Fixed(p->MaxillaAnteriorMeasured, p->WidthMeasured[0])},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla ant. expected"),
         Fixed(p->ExpectedAnteriorWidth, p->IncisorsMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla ant. deviation"),
         Fixed(p->MaxillaAnteriorDeviation, p->WidthMeasured[0])},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla post. measured"),
         Fixed(p->MaxillaPosteriorMeasured, p->WidthMeasured[1])},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla post. expected"),
         Fixed(p->ExpectedPosteriorWidth, p->IncisorsMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla post. deviation"),
         Fixed(p->MaxillaPosteriorDeviation, p->WidthMeasured[1])},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible ant. measured"),
         Fixed(p->MandibleAnteriorMeasured, p->WidthMeasured[2])},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible ant. expected"),
         Fixed(p->ExpectedAnteriorWidth, p->IncisorsMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible ant. deviation"),
         Fixed(p->MandibleAnteriorDeviation, p->WidthMeasured[2])},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible post. measured"),
         Fixed(p->MandiblePosteriorMeasured, p->WidthMeasured[3])},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible post. expected"),
         Fixed(p->ExpectedPosteriorWidth, p->IncisorsMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible post. deviation"),
         Fixed(p->MandiblePosteriorDeviation, p->WidthMeasured[3])},
    };
}

// SideMeasured is indexed 0 maxilla right, 1 maxilla left, 2 mandible right, 3 mandible left. The
// expected length is one per jaw, so it is repeated for the right and left side and depends on the
// incisors alone.
Rows PopovichRows(Measurements::Analyse* analyse)
{
    auto* p = dynamic_cast<Measurements::PopovithAnalyse*>(analyse);
    if (p == nullptr)
        return {};
    p->Calculate();
    return {
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Lover incisors sum"), Fixed(p->LowerIncisorsSum, p->IncisorsMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla right measured"),
         Fixed(p->MaxillaRightMeasured, p->SideMeasured[0])},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla right expected"),
         Fixed(p->ExpectedMaxillaLength, p->IncisorsMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla right deviation"),
         Fixed(p->MaxillaRightDeviation, p->SideMeasured[0])},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla left measured"),
         Fixed(p->MaxillaLeftMeasured, p->SideMeasured[1])},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla left expected"),
         Fixed(p->ExpectedMaxillaLength, p->IncisorsMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla left deviation"),
         Fixed(p->MaxillaLeftDeviation, p->SideMeasured[1])},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible right measured"),
         Fixed(p->MandibleRightMeasured, p->SideMeasured[2])},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible right expected"),
         Fixed(p->ExpectedMandibleLength, p->IncisorsMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible right deviation"),
         Fixed(p->MandibleRightDeviation, p->SideMeasured[2])},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible left measured"),
         Fixed(p->MandibleLeftMeasured, p->SideMeasured[3])},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible left expected"),
         Fixed(p->ExpectedMandibleLength, p->IncisorsMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible left deviation"),
         Fixed(p->MandibleLeftDeviation, p->SideMeasured[3])},
    };
}

// Three flags are in play: the incisors flag guards the sum and both expected values, and each
// jaw's own flag guards its measured value and deviation.
Rows KorkhausRows(Measurements::Analyse* analyse)
{
    auto* k = dynamic_cast<Measurements::KorkhausAnalyse*>(analyse);
    if (k == nullptr)
        return {};
    k->Calculate();
    return {
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Upper incisors sum"), Fixed(k->UpperIncisorsSum, k->IncisorsMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla measured"), Fixed(k->MaxillaMeasured, k->MaxillaLuMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla expected"), Fixed(k->MaxillaExpected, k->IncisorsMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla deviation"), Fixed(k->MaxillaDeviation, k->MaxillaLuMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible measured"),
         Fixed(k->MandibleMeasured, k->MandibleLuMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible expected"), Fixed(k->MandibleExpected, k->IncisorsMeasured)},
        {QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible deviation"),
         Fixed(k->MandibleDeviation, k->MandibleLuMeasured)},
    };
}

// This kind prints its total alone, without the component scores.
Rows PARIndexRows(Measurements::Analyse* analyse)
{
    auto* p = dynamic_cast<Measurements::PARIndexAnalyse*>(analyse);
    if (p == nullptr)
        return {};
    p->Calculate();
    // Filled by GetMeasuredTotal, and used only when that call returns true. The start value of 0
    // is therefore never printed as if it were a score.
    int32_t sum = 0;
    const bool measured = p->GetMeasuredTotal(sum);
    return {{QT_TRANSLATE_NOOP("AnalisysTabWidget", "Sum"),
             measured ? Utils::IntToReportText(sum) : AnalisysTabWidget::tr("not measured")}};
}

// The order here is the order of the PDF pages. An analysis kind without an entry gets no page. To
// add one, write a row function that returns empty for other kinds and set the row count to its
// rows plus the header.
const Table kTables[] = {
    {QT_TRANSLATE_NOOP("AnalisysTabWidget", "BOLTON"), 19, &BoltonRows},
    {QT_TRANSLATE_NOOP("AnalisysTabWidget", "TONN"), 9, &TonnRows},
    {QT_TRANSLATE_NOOP("AnalisysTabWidget", "ANTERIO"), 29, &AnterioRows},
    {QT_TRANSLATE_NOOP("AnalisysTabWidget", "LUNDSTROM"), 19, &LundstromRows},
    {QT_TRANSLATE_NOOP("AnalisysTabWidget", "PONT"), 14, &PontRows},
    {QT_TRANSLATE_NOOP("AnalisysTabWidget", "POPOVICH"), 14, &PopovichRows},
    {QT_TRANSLATE_NOOP("AnalisysTabWidget", "KORKHAUS"), 8, &KorkhausRows},
    {QT_TRANSLATE_NOOP("AnalisysTabWidget", "PAR INDEX"), 2, &PARIndexRows},
};

} // namespace

// Asks for a file name, checks that the file can be written, then draws one page per entry of
// kTables with one column per model state, and opens the result. It works on the whole study, not
// just the current model, and recalculates the analyses it prints.
void AnalisysTabWidget::CreateJuxtapositionClicked()
{
    if (m_study == nullptr)
        return;
    // Later the divisor for the column width and the column positions.
    const std::size_t count = m_study->GetGeometryCount();
    // Without a model state there is no column to size.
    if (count == 0)
        return;
    ApplicationSettings::Settings& settings = *ApplicationSettings::Settings::GetInstance();
    // Proposes the study's file name with its extension changed to .pdf, in the open path. The two
    // strings are joined as they are, so the path has to bring its own closing separator.
    const std::wstring proposed =
        settings.GetOpenPath().toStdWString() +
        Utils::FileUtils::ChangeFileExtension(Utils::FileUtils::GetFileName(m_study->GetStudyFileName()), L".pdf");
    // Returns an empty string when the user cancels.
    QString fileName = QFileDialog::getSaveFileName(this, tr("Save analyse PDF as"), QString::fromStdWString(proposed),
                                                    tr("PDF files (*.pdf)"));
    settings.SetWorkingDirectory(QString::fromStdWString(Utils::FileUtils::GetDirectory(fileName.toStdWString())));
    if (fileName.isEmpty())
        return;
    // The check ignores case, so "Case.PDF" stays as it is while "case" becomes "case.pdf".
    if (!fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".pdf");

    // Page size, orientation and resolution must be set before width() and height() are read
    // below, since the layout is computed in the units they produce.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setResolution(600);
    printer.setOutputFileName(fileName);
    // The printer would only warn about a file it cannot open: try it first.
    bool writable = false;
    {
        // Opening with WriteOnly creates the file, or empties an existing one. The block closes
        // the probe again before painter.begin opens the same file for the PDF.
        QFile probe(fileName);
        writable = probe.open(QIODevice::WriteOnly);
    }
    QPainter painter;
    // The order matters: when the probe failed, begin is not called at all.
    if (!writable || !painter.begin(&printer)) {
        // The temporary from toUtf8 lives until the end of this statement, so the pointer is valid
        // for the whole call.
        Log("The analysis PDF \"%s\" could not be written", fileName.toUtf8().constData());
        QMessageBox::warning(this, tr("Error"), tr("Cannot write file %1").arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    // The page is laid out on a grid of 50 rows by 16 columns. Across, one column is left margin,
    // 4 hold the labels, 10 are shared by the model states and one is right margin. The tallest
    // table starts at row 6 and has 29 rows, so it ends at row 35 and fits.
    const int h = printer.height() / 50;
    const int w = printer.width() / 16;
    QFont titleFont;
    titleFont.setPointSize(20);
    // On Qt 5's weight scale 75 is bold and 50 is normal.
    titleFont.setWeight(75);
    QFont bodyFont;
    bodyFont.setPointSize(12);
    bodyFont.setWeight(50);
    // The 10 result columns are split evenly. With w = 300 and two model states each gets 1500
    // units; with one state it gets all 3000.
    const int columnWidth = int(float(w) * 10.0f / float(count));
    const int margin = h / 8;

    // painter.begin has already opened the first page, so a new page is started only ahead of the
    // later tables. This leaves no blank page at either end.
    bool first = true;
    for (const Table& table : kTables) {
        if (!first)
            printer.newPage();
        first = false;
        // Set again for each table because the previous page ended with the body font.
        painter.setFont(titleFont);
        painter.drawText(QRect(2 * w, 3 * h, 12 * w, 2 * h), kCentred, tr(table.title));
        painter.setFont(bodyFont);
        // The grid is drawn whether or not a model has this analysis, so a kind that no model has
        // still gives a page with an empty table.
        painter.drawRect(QRect(w, 6 * h, 4 * w, table.rowCount * h));
        for (int k = 0; k < table.rowCount; ++k)
            painter.drawRect(QRect(w, (6 + k) * h, 14 * w, h));
        for (std::size_t i = 0; i < count; ++i) {
            // Computed from i each time instead of adding up columnWidth, so the rounding does not
            // build up from column to column. With w = 300 and two states, x is 1500 and then
            // 3000, and the last column ends at 4500, which is 15 * w.
            const int x = int((float(i) * 10.0f / float(count) + 5.0f) * float(w));
            painter.drawRect(QRect(x, 6 * h, columnWidth, table.rowCount * h));
            // A null state keeps its empty column, so the states after it stay in their places.
            Geometry::Geometry* model = m_study->GetGeometry(uint32_t(i));
            if (model == nullptr)
                continue;
            // The analyses of a model are tried one by one, and an empty result means another
            // kind. Each match draws into the same column, so the layout counts on one analysis of
            // a kind per model.
            for (Measurements::Analyse* analyse : model->analyses) {
                const Rows rows = table.rows(analyse);
                if (rows.empty())
                    continue;
                // setFont copies the font, so changing bodyFont has no effect on the painter until
                // it is set again.
                bodyFont.setWeight(75);
                painter.setFont(bodyFont);
                // The model states are lettered by position: index 0 is A, index 2 is C. The
                // letter appears only if the state has this analysis.
                painter.drawText(QRect(x, 6 * h, columnWidth, h), kCentred, QString(QChar('A' + int(i))));
                bodyFont.setWeight(50);
                // The labels in one font, small enough for the longest to stay in its column.
                const QRect label = QRect(w, 0, 4 * w, h).adjusted(margin, 0, -margin, 0);
                // Carried through the loop: each label is fitted starting from the font the
                // previous one left. The font is put on the painter first because FittedFont is
                // not given one as an argument.
                QFont labelFont = bodyFont;
                for (const auto& row : rows) {
                    painter.setFont(labelFont);
                    labelFont = FittedFont(painter, label, kCentred, tr(row.first));
                }
                // Starts at 1 because row 0 of the grid holds the letter. With h = 140 the first
                // result is at y = 7 * 140 = 980.
                for (std::size_t k = 1; k <= rows.size(); ++k) {
                    const int y = (6 + int(k)) * h;
                    painter.setFont(labelFont);
                    // The labels are drawn again for each model that has the analysis, at the same
                    // place. That way they appear even when the first model lacks it.
                    painter.drawText(label.translated(0, y), kCentred, tr(rows[k - 1].first));
                    painter.setFont(bodyFont);
                    // Each value is fitted separately, so a long "not measured" in a narrow column
                    // does not change the size of the numbers around it.
                    DrawFittedText(painter, QRect(x, y, columnWidth, h).adjusted(margin, 0, -margin, 0), kCentred,
                                   rows[k - 1].second);
                }
            }
        }
    }
    // Finishes the PDF. It must come before the file is opened, since otherwise the painter would
    // end only when the function returns.
    painter.end();
    const QUrl url = QUrl::fromLocalFile(fileName);
    // A handler given through SetShellOpen takes the place of the desktop's one, which lets a
    // caller receive the URL without starting a viewer.
    if (m_shellOpen)
        m_shellOpen(url);
    else
        QDesktopServices::openUrl(url);
}

} // namespace Components
} // namespace Vreo
