// The measurements print report: the current model's tooth, segment and arch
// measurements, the results of eight analyses and the measurement list, as
// one plain-text document printed by the toolkit.

#include "app/mainwindow.h"

#include "geometry/geometry.h"
#include "geometry/measurements/anterioanalyse.h"
#include "geometry/measurements/boltonanalyse.h"
#include "geometry/measurements/korkhausanalyse.h"
#include "geometry/measurements/lundstromanalyse.h"
#include "geometry/measurements/measurement.h"
#include "geometry/measurements/parindexanalyse.h"
#include "geometry/measurements/pontanalyse.h"
#include "geometry/measurements/popovithanalyse.h"
#include "geometry/measurements/tonnanalyse.h"
#include "studies/study.h"
#include "utils/fileutils.h"
#include "utils/reporttext.h"

#include <QDateTime>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>

#include <initializer_list>

namespace Vreo {
namespace App {

namespace {

// Entries are tried in their stored order, and the first whose dynamic type is Kind or derives
// from it wins, so a second analysis of the same kind never reaches the report. Null entries fail
// the cast and are passed over. With no match the result is null, and each caller then leaves that
// analysis' lines out altogether. The pointer is borrowed from the model's list.
template <typename Kind>
Kind* FirstAnalyse(Geometry::Geometry& model)
{
    for (Measurements::Analyse* analyse : model.analyses) {
        if (auto* found = dynamic_cast<Kind*>(analyse))
            return found;
    }
    return nullptr;
}

// A value of a report line and whether it was measured.
struct ReportValue
{
    // Not explicit on purpose of use: a bare number inside a braced list converts to a measured
    // value, which the Tonn lines rely on. Elsewhere the flag is given beside the number.
    ReportValue(double v, bool m = true) : value(v), measured(m) {}
    double value;
    bool measured;
};

QString NotMeasured()
{
    // A free function has no tr of its own, so the text is looked up in the MainWindow context,
    // like the report's other texts.
    return MainWindow::tr("not measured");
}

// The format's placeholders %1, %2, ... filled in order: a measured value's
// number, or for one not measured "not measured" in place of the number and
// its unit.
QString Filled(const QString& format, std::initializer_list<ReportValue> values)
{
    // With "Anterio ratio: %1 %" a measured 77.2 gives "Anterio ratio: 77.2 %", while an
    // unmeasured value gives "Anterio ratio: not measured". The number itself is ignored when the
    // flag is false.
    QString line = format;
    int index = 0;
    for (const ReportValue& value : values) {
        const QString placeholder = QLatin1Char('%') + QString::number(++index);
        if (value.measured) {
            // QString::number keeps six significant digits here, so 77.23456 prints as 77.2346.
            // This is a plain text replacement that would also hit the front of "%10", so formats
            // have to stay within %1 to %9.
            line.replace(placeholder, QString::number(value.value));
        } else {
            // The lookahead stops %1 from matching the start of %10. The optional group takes the
            // blank and the next run of characters up to a blank or comma, which is the unit: "S1:
            // %1 mm, S2" becomes "S1: not measured, S2". A translation must therefore keep the
            // unit, or a comma, straight after the placeholder, or another word is swallowed.
            line.replace(
                QRegularExpression(QRegularExpression::escape(placeholder) + QStringLiteral("(?!\\d)(\\s+[^\\s,]+)?")),
                NotMeasured());
        }
    }
    return line + QLatin1Char('\n');
}

// Pairs a printed label with the kind number that GetToothMeasurement takes. The order of the
// table's rows alone decides the order on paper; kind 51, for instance, is printed before kind 50.
struct ReportRow
{
    // Holds the untranslated source text. QT_TRANSLATE_NOOP only marks it for extraction, and the
    // translation is looked up by tr when the report is built, so the table can be constant.
    const char* label;
    int32_t kind;
};

// The segment and arch rows in their printed order.
const ReportRow kSegmentRows[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Segment 15-16"), 32},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment 13-14"), 33},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment 11-12"), 34},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment 21-22"), 35},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment 23-24"), 36},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment 25-26"), 37},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment 35-36"), 38},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment 33-34"), 39},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment 31-32"), 40},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment 41-42"), 41},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment 43-44"), 42},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment 45-46"), 43},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment 13-14-15"), 44},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment 23-24-25"), 45},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment 33-34-35"), 46},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment 43-44-45"), 47},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment S14-15"), 55},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment S12-13"), 57},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment S21-11"), 59},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment S22-23"), 61},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment S24-25"), 63},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment S34-35"), 66},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment S32-33"), 68},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment S41-31"), 70},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment S42-43"), 72},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment S44-45"), 74},
    {QT_TRANSLATE_NOOP("MainWindow", "Measurement 16 TO 26"), 48},
    {QT_TRANSLATE_NOOP("MainWindow", "Measurement 14 TO 24"), 49},
    {QT_TRANSLATE_NOOP("MainWindow", "Measurement 36 TO 46"), 51},
    {QT_TRANSLATE_NOOP("MainWindow", "Measurement 34 TO 44"), 50},
    {QT_TRANSLATE_NOOP("MainWindow", "Measurement Lu"), 53},
    {QT_TRANSLATE_NOOP("MainWindow", "Measurement Lu"), 52},
};

// "Tooth 11" .. "Tooth 48" in width order (kind 0 .. 31).
const char* const kToothLabels[32] = {
    QT_TRANSLATE_NOOP("MainWindow", "Tooth 11"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 12"),
    QT_TRANSLATE_NOOP("MainWindow", "Tooth 13"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 14"),
    QT_TRANSLATE_NOOP("MainWindow", "Tooth 15"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 16"),
    QT_TRANSLATE_NOOP("MainWindow", "Tooth 17"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 18"),
    QT_TRANSLATE_NOOP("MainWindow", "Tooth 21"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 22"),
    QT_TRANSLATE_NOOP("MainWindow", "Tooth 23"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 24"),
    QT_TRANSLATE_NOOP("MainWindow", "Tooth 25"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 26"),
    QT_TRANSLATE_NOOP("MainWindow", "Tooth 27"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 28"),
    QT_TRANSLATE_NOOP("MainWindow", "Tooth 31"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 32"),
    QT_TRANSLATE_NOOP("MainWindow", "Tooth 33"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 34"),
    QT_TRANSLATE_NOOP("MainWindow", "Tooth 35"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 36"),
    QT_TRANSLATE_NOOP("MainWindow", "Tooth 37"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 38"),
    QT_TRANSLATE_NOOP("MainWindow", "Tooth 41"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 42"),
    QT_TRANSLATE_NOOP("MainWindow", "Tooth 43"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 44"),
    QT_TRANSLATE_NOOP("MainWindow", "Tooth 45"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 46"),
    QT_TRANSLATE_NOOP("MainWindow", "Tooth 47"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 48"),
};

// Heights follow the same tooth order as widths, shifted by this number: "Tooth 11" has width kind
// 0 and height kind 76, "Tooth 48" has 31 and 107. The segment and arch kinds in the table end at
// 74, so the ranges do not overlap.
constexpr int32_t kFirstHeightKind = 76;

} // namespace

void MainWindow::PrintMeasurementsActionTriggered()
{
    // Without a study there is no model to report, so the preview is not opened at all.
    if (m_study == nullptr)
        return;
    // The last argument gives the preview the main window's own window flags, less the help
    // button.
    RunPrintPreview(tr("Model measurements"), &MainWindow::paintRequestedPrintMeasurements, true);
}

// Gives a finished line, or an empty string when the measurement is absent or incomplete. The
// caller can append the result unchecked, and such a tooth or segment simply has no row, unlike
// the analysis lines, which say "not measured".
QString MainWindow::ToothMeasurementReportLine(Geometry::Geometry* model, int32_t kind, const QString& label) const
{
    if (model == nullptr)
        return QString();
    Measurements::Measurement* measurement = model->GetToothMeasurement(kind);
    if (measurement == nullptr || !measurement->IsComplete())
        return QString();
    return label + QStringLiteral(": ") + QString::fromStdWString(measurement->GetValueText()) + QLatin1Char('\n');
}

// Needs a study, since the file name is read from m_study without a check; the paint handler tests
// that first. Although the method is const, it runs Calculate on the model's analyses, so building
// the text can change them.
QString MainWindow::MeasurementsReportText(Geometry::Geometry& model) const
{
    // The clock is read once and split afterwards, so date and time belong to the same instant
    // even when the report is built around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    QString text = QString::fromStdWString(Utils::FileUtils::GetFileName(m_study->GetStudyFileName())) + QLatin1Char('\n');
    // Zero padding keeps the fields at a fixed width whatever the locale: five past nine prints as
    // 09:05:00.
    text += QString::asprintf("%04d.%02d.%02d", date.year(), date.month(), date.day()) + QLatin1Char('\t') +
            QString::asprintf("%02d:%02d:%02d", time.hour(), time.minute(), time.second()) + QStringLiteral("\n\n");
    text += tr("Mesio-distal teeth widths:") + QStringLiteral("\n\n");
    // The loop counter serves both as the kind and as the index into the labels, so the label
    // array has to stay in kind order: kind 8 is "Tooth 21".
    for (int32_t kind = 0; kind < 32; ++kind)
        text += ToothMeasurementReportLine(&model, kind, tr(kToothLabels[kind]));
    text += QLatin1Char('\n') + tr("Mesio-distal teeth heights:") + QStringLiteral("\n\n");
    // The label index stays at 0 to 31 while the kind is shifted, so "Tooth 21" is index 8 but
    // height kind 84.
    for (int32_t kind = 0; kind < 32; ++kind)
        text += ToothMeasurementReportLine(&model, kind + kFirstHeightKind, tr(kToothLabels[kind]));
    text += QStringLiteral("\n\n");
    for (const ReportRow& row : kSegmentRows)
        text += ToothMeasurementReportLine(&model, row.kind, tr(row.label));
    text += QStringLiteral("\n\n");

    if (auto* bolton = FirstAnalyse<Measurements::BoltonAnalyse>(model)) {
        // Calculate comes before any result or flag is read, and each analysis block below keeps
        // that order.
        bolton->Calculate();
        // Both indices need all 24 widths.
        const bool valid = bolton->Valid;
        // A single flag covers all six Bolton figures. When it is false both lines are still
        // printed, with every number and its percent sign replaced.
        text += Filled(tr("Bolton entire index: %1 %, expected: %2 %, deviation: %3 %"),
                       {{bolton->GetEntireIndex(), valid},
                        {bolton->GetEntireIndexExpected(), valid},
                        {bolton->GetEntireIndexDeviation(), valid}});
        text += Filled(tr("Bolton partial index: %1 %, expected: %2 %, deviation: %3 %"),
                       {{bolton->GetPartialIndex(), valid},
                        {bolton->GetPartialIndexExpected(), valid},
                        {bolton->GetPartialIndexDeviation(), valid}});
    }
    if (auto* lundstrom = FirstAnalyse<Measurements::LundstromAnalyse>(model)) {
        lundstrom->Calculate();
        const auto& l = *lundstrom;
        // Each sum carries its own flag, with S1 to S6 at indices 0 to 5, so one line can mix
        // numbers and "not measured". The discrepancy has a separate flag because it is a result
        // of its own.
        text += Filled(tr("Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, "
                          "discrepancy: %7 mm"),
                       {{l.MaxillaS1, l.MaxillaSMeasured[0]},
                        {l.MaxillaS2, l.MaxillaSMeasured[1]},
                        {l.MaxillaS3, l.MaxillaSMeasured[2]},
                        {l.MaxillaS4, l.MaxillaSMeasured[3]},
                        {l.MaxillaS5, l.MaxillaSMeasured[4]},
                        {l.MaxillaS6, l.MaxillaSMeasured[5]},
                        {l.MaxillaArchDiscrepancy, l.MaxillaArchDiscrepancyMeasured}});
        text += Filled(tr("Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, "
                          "discrepancy: %7 mm"),
                       {{l.MandibleS1, l.MandibleSMeasured[0]},
                        {l.MandibleS2, l.MandibleSMeasured[1]},
                        {l.MandibleS3, l.MandibleSMeasured[2]},
                        {l.MandibleS4, l.MandibleSMeasured[3]},
                        {l.MandibleS5, l.MandibleSMeasured[4]},
                        {l.MandibleS6, l.MandibleSMeasured[5]},
                        {l.MandibleArchDiscrepancy, l.MandibleArchDiscrepancyMeasured}});
    }
    if (auto* tonn = FirstAnalyse<Measurements::TonnAnalyse>(model)) {
        tonn->Calculate();
        const auto& t = *tonn;
        // One flag decides for the whole analysis: either three lines of numbers or the single
        // sentence below.
        if (t.Measured) {
            text += Filled(tr("Tonn: %1 %, expected: %2 %"), {t.MeasuredIndex, t.ExpectedIndex});
            // The deviation is worked out here as measured less expected, so it is positive when
            // the incisors are wider than expected: 31.5 against 30 gives 1.5. The mandible line
            // uses the same sign.
            text += Filled(tr("Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm"),
                           {t.UpperIncisorsSum, t.ExpectedUpperSum, t.UpperIncisorsSum - t.ExpectedUpperSum});
            text += Filled(tr("Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm"),
                           {t.LowerIncisorsSum, t.ExpectedLowerSum, t.LowerIncisorsSum - t.ExpectedLowerSum});
        } else {
            text += tr("Tonn: the widths of the eight incisors are not all measured") + QLatin1Char('\n');
        }
    }
    if (auto* korkhaus = FirstAnalyse<Measurements::KorkhausAnalyse>(model)) {
        korkhaus->Calculate();
        const auto& k = *korkhaus;
        // Both expected values depend on the incisors flag, while the deviations below depend on
        // each jaw's own flag. An expected value can therefore appear above a deviation that is
        // "not measured".
        text += Filled(tr("Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm"),
                       {{k.MaxillaExpected, k.IncisorsMeasured}, {k.MandibleExpected, k.IncisorsMeasured}});
        text += Filled(tr("Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm"),
                       {{k.MaxillaDeviation, k.MaxillaLuMeasured}, {k.MandibleDeviation, k.MandibleLuMeasured}});
    }
    if (auto* popovich = FirstAnalyse<Measurements::PopovithAnalyse>(model)) {
        popovich->Calculate();
        const auto& p = *popovich;
        // Sides in the analysis' order: maxilla right, left, mandible right, left.
        const bool* side = p.SideMeasured;
        // The line prints left before right, but the flags are stored right first, hence side[1]
        // ahead of side[0]. One side's flag covers both its measured length and its deviation.
        text += Filled(tr("Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, "
                          "right side measured: %4 mm, right side deviation: %5 mm"),
                       {{p.ExpectedMaxillaLength, p.IncisorsMeasured},
                        {p.MaxillaLeftMeasured, side[1]},
                        {p.MaxillaLeftDeviation, side[1]},
                        {p.MaxillaRightMeasured, side[0]},
                        {p.MaxillaRightDeviation, side[0]}});
        // The mandible's flags follow the maxilla's: index 3 is the left side and index 2 the
        // right.
        text += Filled(tr("Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, "
                          "right side measured: %4 mm, right side deviation: %5 mm"),
                       {{p.ExpectedMandibleLength, p.IncisorsMeasured},
                        {p.MandibleLeftMeasured, side[3]},
                        {p.MandibleLeftDeviation, side[3]},
                        {p.MandibleRightMeasured, side[2]},
                        {p.MandibleRightDeviation, side[2]}});
    }
    if (auto* pont = FirstAnalyse<Measurements::PontAnalyse>(model)) {
        pont->Calculate();
        const auto& p = *pont;
        const bool sum = p.IncisorsMeasured;
        // The two expected widths share the flag of the incisors sum, so the three values are
        // either all printed or all "not measured".
        text += Filled(tr("Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: "
                          "%3 mm"),
                       {{p.UpperIncisorsSum, sum}, {p.ExpectedAnteriorWidth, sum}, {p.ExpectedPosteriorWidth, sum}});
        // WidthMeasured runs maxilla anterior, maxilla posterior, mandible anterior, mandible
        // posterior, so this line takes indices 0 and 1 and the next one 2 and 3.
        text += Filled(
            tr("Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm"),
            {{p.MaxillaAnteriorDeviation, p.WidthMeasured[0]}, {p.MaxillaPosteriorDeviation, p.WidthMeasured[1]}});
        text += Filled(
            tr("Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm"),
            {{p.MandibleAnteriorDeviation, p.WidthMeasured[2]}, {p.MandiblePosteriorDeviation, p.WidthMeasured[3]}});
    }
    if (auto* anterio = FirstAnalyse<Measurements::AnterioAnalyse>(model)) {
        anterio->Calculate();
        text += Filled(tr("Anterio ratio: %1 %"), {{anterio->Ratio, anterio->RatioMeasured}});
    }
    if (auto* par = FirstAnalyse<Measurements::PARIndexAnalyse>(model)) {
        par->Calculate();
        // The labels are matched to the rows of GetRows by position only, so a change of row order
        // must be made in both. The compiler rejects more labels than kRowCount, but fewer would
        // leave null entries without an error.
        static const char* const labels[Measurements::PARIndexAnalyse::kRowCount] = {
            QT_TR_NOOP("PARIndex upper right segment:"),
            QT_TR_NOOP("PARIndex upper anterior segment:"),
            QT_TR_NOOP("PARIndex upper left segment:"),
            QT_TR_NOOP("PARIndex lower right segment:"),
            QT_TR_NOOP("PARIndex lower anterior segment:"),
            QT_TR_NOOP("PARIndex lower left segment:"),
            QT_TR_NOOP("PARIndex right buccal occlusion:"),
            QT_TR_NOOP("PARIndex overjet:"),
            QT_TR_NOOP("PARIndex overbite:"),
            QT_TR_NOOP("PARIndex centerline:"),
            QT_TR_NOOP("PARIndex left buccal occlusion:"),
        };
        int32_t scores[Measurements::PARIndexAnalyse::kRowCount];
        bool measured[Measurements::PARIndexAnalyse::kRowCount];
        // Both arrays are uninitialised until this call, which has to fill every row because the
        // loop reads each flag.
        par->GetRows(scores, measured);
        // The labels end at the colon, so the unmeasured branch adds its own blank; the number
        // branch leaves any gap to IntToReportText.
        for (int row = 0; row < Measurements::PARIndexAnalyse::kRowCount; ++row)
            text += tr(labels[row]) +
                    (measured[row] ? Utils::IntToReportText(scores[row]) : QLatin1Char(' ') + NotMeasured()) +
                    QLatin1Char('\n');
        int32_t sum = 0;
        // The returned flag, not the value of sum, tells whether there is a total, so a real total
        // of 0 is still printed as a number.
        const bool any = par->GetMeasuredTotal(sum);
        text += tr("PARIndex sum:") + (any ? Utils::IntToReportText(sum) : QLatin1Char(' ') + tr("nothing measured"))
                + QLatin1Char('\n');
    }
    text += QStringLiteral("\n\n");
    // The measurement list is printed in stored order without labels. Completeness is not tested
    // here, only null entries are skipped.
    for (const Measurements::Measurement* measurement : model.measurements) {
        if (measurement != nullptr)
            text += QString::fromStdWString(measurement->GetValueText()) + QLatin1Char('\n');
    }
    return text;
}

// The preview calls this for each paint request, so the text, its time stamp and the analyses are
// worked out afresh every time.
void MainWindow::paintRequestedPrintMeasurements(QPrinter* printer)
{
    if (printer == nullptr || m_study == nullptr)
        return;
    Geometry::Geometry* model = m_study->GetCurrentGeometry();
    if (model == nullptr)
        return;
    QTextDocument document;
    // Plain text keeps the tabs and line breaks and prints characters such as "<" literally, which
    // matters for file names and measurement texts.
    document.setPlainText(MeasurementsReportText(*model));
    // No page size is set on the document, so print lays the text out for the printer's page and
    // breaks it into as many pages as needed.
    document.print(printer);
}

} // namespace App
} // namespace Vreo
