// The pages of the analysis tab: built once, labelled on each language change
// and filled from their analysis on every refresh.
#include "components/analysis/analisystabwidget.h"

#include "components/analysis/parindexbuccalocclusionwidget.h"
#include "components/analysis/parindexcenterlinewidget.h"
#include "components/analysis/parindexoverbitewidget.h"
#include "components/analysis/parindexoverjetwidget.h"
#include "components/analysis/parindexsegmentsumwidget.h"
#include "components/pictures/viewpicturewidget.h"
#include "components/widgets/componentresources.h"
#include "components/widgets/fittedtext.h"
#include "components/widgets/labelwidget.h"
#include "components/widgets/measurementedit.h"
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
#include "rusiancard/rusiancarddata.h"
#include "studies/study.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace Vreo {
namespace Components {

namespace {

// Shared by the grid separators, the line above the PAR sum and the line between the two Bolton
// parts, so the pages draw their rules in one colour.
const char* const kSeparatorStyle = "background-color: rgb(64, 64, 64);";

// Label font of the pages. The size is in pixels, not points, so it does not follow the screen's
// font resolution, and the fixed column layouts of the pages count on labels of this size.
QFont PageFont(bool bold)
{
    QFont font;
    font.setPixelSize(10);
    // 75 is the value of QFont::Bold on the 0 to 99 weight scale. Without bold the weight stays
    // that of the application's default font.
    if (bold)
        font.setWeight(75);
    return font;
}

// The widths a result field was made with, kept for when its text changes.
const char* const kBaseMinimumWidth = "baseMinimumWidth";
// Both constants are names of Qt dynamic properties stored on the field itself, so no separate
// table of widths has to be kept in step with the fields.
const char* const kBaseMaximumWidth = "baseMaximumWidth";

// Records the field's current limits as its base, so it has to run after the limits are set and
// again whenever they are changed by hand, as CreateBoltonPage does. ShowResult works from these
// two properties; on a field that never came through here they read as 0, and the field would then
// be sized by its text alone.
void KeepBaseWidths(QLineEdit* field)
{
    field->setProperty(kBaseMinimumWidth, field->minimumWidth());
    field->setProperty(kBaseMaximumWidth, field->maximumWidth());
}

// The field's text, the field as wide as the text needs and at least as
// wide as it was made. The words of a result not measured are written
// smaller than a number, so that a row of them fits the page.
void ShowResult(QLineEdit* field, const QString& text, bool measured)
{
    // Starts from the application's default font on each call instead of the field's present one,
    // so the small size used for an unmeasured result does not stick once the result has been
    // measured.
    QFont font;
    if (!measured)
        font.setPixelSize(9);
    field->setFont(font);
    field->setText(text);
    // Setting the text puts the cursor at its end; moving it to 0 makes the field show the start
    // of a text that is wider than its visible part.
    field->setCursorPosition(0);
    // Asked for after the new font is in place, because the same words need different widths at
    // the two sizes.
    const int need = LineEditWidthFor(field, text);
    // Both limits are worked out from the stored base and not from the present limits, so a field
    // that grew can shrink again. With a base maximum of 50, a text needing 64 sets the maximum to
    // 64, and a later text needing 30 brings it back to 50.
    field->setMinimumWidth(std::max(field->property(kBaseMinimumWidth).toInt(), need));
    field->setMaximumWidth(std::max(field->property(kBaseMaximumWidth).toInt(), need));
}

// A result of a page and whether its analysis could measure it.
struct Result
{
    // The constructor lets the update methods write each entry as a short {value, flag} pair
    // inside the initializer list given to Fill.
    Result(double v, bool m) : value(v), measured(m) {}
    double value;
    bool measured;
};

// The fields in order: each measured result's number, "not measured" for
// the others; a field is made as wide as its text needs.
void Fill(const std::vector<QLineEdit*>& fields, std::initializer_list<Result> results, int decimals = 1)
{
    // The default locale decides the decimal separator. It is created anew on each call, so a
    // changed default locale shows at the next refresh.
    const QLocale locale;
    // Values and fields are matched by position alone. The list given by an update method must
    // therefore follow the order in which the page's create method added its fields; a field
    // inserted in one place only shifts every result after it.
    size_t i = 0;
    for (const Result& result : results) {
        // Results beyond the last field are dropped, which also covers a page whose fields have
        // not been created. Fields beyond the last result keep their old text.
        if (i < fields.size())
            ShowResult(fields[i],
                       result.measured
                           ? locale.toString(static_cast<double>(static_cast<float>(result.value)), 'f', decimals)
                           : AnalisysTabWidget::tr("not measured"),
                       result.measured);
        ++i;
    }
}

// A score of a report: "-" for a negative value.
QString ScoreText(int32_t value)
{
    // Zero is a real score and is shown as "0"; only values below zero become a dash.
    return value < 0 ? QStringLiteral("-") : QString::number(value);
}

} // namespace

// ---- Page pieces ----

QWidget* AnalisysTabWidget::NewPage(QGridLayout*& grid, bool sideMargins, int spacing)
{
    // Builds the frame the analysis pages share: a page with a vertical box, and in it a holder
    // widget carrying the grid. The grid comes back through the reference parameter, and its
    // parentWidget() is the holder, which the Add helpers use as the parent of the widgets they
    // create.
    auto* page = new QWidget(m_pages);
    auto* box = new QVBoxLayout(page);
    // True replaces the layout's own margins with 5 pixels left and right and none above and
    // below. False does not mean no margins: the box then keeps the margins of the current style.
    if (sideMargins)
        box->setContentsMargins(5, 0, 5, 0);
    auto* holder = new QWidget(page);
    grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    // A negative spacing, passed as -1, leaves the grid with the spacing of the current style.
    if (spacing >= 0) {
        grid->setHorizontalSpacing(spacing);
        grid->setVerticalSpacing(spacing);
    }
    box->addWidget(holder, 0);
    // The empty widget has a stretch of 5000 against 0 for the holder, so it takes the spare
    // height and the grid stays packed at the top of the page.
    box->addWidget(new QWidget(page), 5000);
    // The stacked widget takes the page over as its child, so pages are not deleted by hand.
    m_pages->addWidget(page);
    return page;
}

// Creates a label without a text and records it together with its untranslated source strings;
// SetPageTexts writes the words later. A null text makes an empty label, which the pages use to
// fill a blank row. The label is returned so that a caller can still adjust it.
QLabel* AnalisysTabWidget::AddPageLabel(std::vector<PageLabel>& labels, QGridLayout* grid, int row, int column,
                                        const char* text, const char* suffix, int columnSpan, bool bold)
{
    auto* label = new QLabel(grid->parentWidget());
    label->setWordWrap(true);
    label->setFont(PageFont(bold));
    grid->addWidget(label, row, column, 1, columnSpan);
    // Only the pointers to the strings are stored, so text and suffix must outlive the page. The
    // callers pass string literals, which do; a temporary buffer would be gone by the next
    // language change.
    labels.push_back({label, text, suffix});
    return label;
}

// Writes all labels of a page from their stored source strings, so it can be called again after
// every language change. The strings are looked up in this class's translation context, which is
// why the literals are marked with QT_TRANSLATE_NOOP under that same context name.
void AnalisysTabWidget::SetPageTexts(const std::vector<PageLabel>& labels)
{
    // Text and suffix are translated separately and then joined, so a unit such as " [mm]" needs
    // one translation for all labels. Its leading space belongs to the source string and has to be
    // kept in translations.
    for (const PageLabel& l : labels)
        l.label->setText(l.text == nullptr ? QString() : tr(l.text) + (l.suffix != nullptr ? tr(l.suffix) : QString()));
}

// Adds a read-only result field that reacts to the mouse: entering it calls the given slot, which
// highlights the measurements behind the number, and leaving it calls the shared HoverLeaveInSlot.
// The field is appended to the page's list, and its place there decides which result Fill writes
// into it.
MeasurementEdit* AnalisysTabWidget::AddSumField(std::vector<QLineEdit*>& fields, QGridLayout* grid, int row,
                                                int column, void (AnalisysTabWidget::*slot)(MeasurementEdit*))
{
    // kNoTooth is passed because the field shows a computed result and not the measurement of a
    // single tooth.
    auto* field = new MeasurementEdit(QString(), MeasurementEdit::kNoTooth, grid->parentWidget());
    field->setReadOnly(true);
    field->setMaximumWidth(m_resultFieldWidth);
    // Comes after setMaximumWidth, so that the narrow maximum is what ShowResult returns to after
    // a long text.
    KeepBaseWidths(field);
    grid->addWidget(field, row, column);
    connect(field, &MeasurementEdit::HoverEnter, this, slot);
    connect(field, &MeasurementEdit::HoverLeave, this, &AnalisysTabWidget::HoverLeaveInSlot);
    fields.push_back(field);
    return field;
}

// The same as AddSumField for results without a highlight: a plain line edit with no hover
// connections. It goes into the same list, so both kinds of field share one numbering for Fill.
QLineEdit* AnalisysTabWidget::AddResultField(std::vector<QLineEdit*>& fields, QGridLayout* grid, int row, int column)
{
    auto* field = new QLineEdit(grid->parentWidget());
    field->setReadOnly(true);
    field->setMaximumWidth(m_resultFieldWidth);
    KeepBaseWidths(field);
    grid->addWidget(field, row, column);
    fields.push_back(field);
    return field;
}

// Draws a horizontal rule across the given number of columns, starting at column 0. The widget is
// returned so that a caller can change its limits, as the Lundstrom page does.
QWidget* AnalisysTabWidget::AddSeparator(QGridLayout* grid, int row, int columns)
{
    auto* line = new QWidget(grid->parentWidget());
    line->setStyleSheet(kSeparatorStyle);
    line->setMinimumSize(1, 1);
    // The height is held at one pixel by equal minimum and maximum, while the width may grow with
    // the grid.
    line->setMaximumSize(10000, 1);
    grid->addWidget(line, row, 0, 1, columns);
    return line;
}

// Puts an invisible gap into a row of its own. The height is fixed, since minimum and maximum are
// equal, but the width is only a minimum, so the gap never stops the columns from growing.
void AnalisysTabWidget::AddSpacer(QGridLayout* grid, int row, int width, int height, int columns)
{
    auto* spacer = new QWidget(grid->parentWidget());
    spacer->setMinimumSize(width, height);
    spacer->setMaximumHeight(height);
    grid->addWidget(spacer, row, 0, 1, columns);
}

// ---- Popovich ----

void AnalisysTabWidget::CreatePopovithPage()
{
    // Creates 13 fields: the incisor sum, then for each jaw the right side and the left side, each
    // as measured, expected and deviation. UpdatePopovithPage passes its results in this same
    // order.
    QGridLayout* g = nullptr;
    m_popovithPage = NewPage(g, false, 2);
    auto& l = m_popovithLabels;
    auto& f = m_popovithFields;
    AddPageLabel(l, g, 0, 0, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Lower incisors sum"),
                 QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", " [mm]"), 2);
    AddSumField(f, g, 0, 2, &AnalisysTabWidget::PopovithLowerIncisorsSum);
    // A label without text, so that the row between the sum and the first jaw is not empty.
    AddPageLabel(l, g, 2, 0, nullptr);
    for (int jaw = 0; jaw < 2; ++jaw) {
        // Each jaw takes three rows: headers, right side, left side. The upper jaw fills rows 3 to
        // 5 and the lower jaw rows 9 to 11, which leaves 6 to 8 for the rule and its gaps.
        const int r = jaw == 0 ? 3 : 9;
        AddPageLabel(l, g, r, 0,
                     jaw == 0 ? QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Maxilla")
                              : QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Mandible"),
                     QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", " [mm]"), 1, true);
        AddPageLabel(l, g, r, 1, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Measured"));
        AddPageLabel(l, g, r, 2, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Expected"));
        AddPageLabel(l, g, r, 3, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Deviation"));
        // Wrapping is switched off again for the side names, so they stay on one line and the
        // first column is kept wide enough for them.
        AddPageLabel(l, g, r + 1, 0, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Right side"))
            ->setWordWrap(false);
        AddPageLabel(l, g, r + 2, 0, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Left side"))
            ->setWordWrap(false);
        AddSumField(f, g, r + 1, 1,
                    jaw == 0 ? &AnalisysTabWidget::PopovithMaxillaRightMeasured
                             : &AnalisysTabWidget::PopovithMandibleRightMeasured);
        AddResultField(f, g, r + 1, 2);
        AddResultField(f, g, r + 1, 3);
        AddSumField(f, g, r + 2, 1,
                    jaw == 0 ? &AnalisysTabWidget::PopovithMaxillaLeftMeasured
                             : &AnalisysTabWidget::PopovithMandibleLeftMeasured);
        AddResultField(f, g, r + 2, 2);
        AddResultField(f, g, r + 2, 3);
        // The divider is added once, while the upper jaw is being built. Its row numbers are fixed
        // and do not follow r, so they must be changed by hand if the jaws move.
        if (jaw == 0) {
            AddSpacer(g, 6, 1, 5, 1);
            AddSeparator(g, 7, 4);
            AddSpacer(g, 8, 1, 5, 1);
        }
    }
}

void AnalisysTabWidget::RetranslatePopovithPage()
{
    SetPageTexts(m_popovithLabels);
}

// Recalculates the analysis and writes its results to the page. Nothing happens unless the
// analysis now selected is of this page's kind, so it can be called while another analysis is
// current.
void AnalisysTabWidget::UpdatePopovithPage()
{
    auto* a = CurrentOfKind<Measurements::PopovithAnalyse>();
    if (a == nullptr)
        return;
    m_chart->show();
    // Must come before the flags and values are read, since they are taken from the analysis
    // object and would otherwise be those of an earlier calculation.
    a->Calculate();
    const bool sum = a->IncisorsMeasured;
    // Points into the analysis. The four entries are used below as upper right, upper left, lower
    // right and lower left.
    const bool* side = a->SideMeasured;
    // The expected lengths hang on the incisor sum alone and so carry its flag, while a measured
    // length and its deviation carry the flag of their side. With the incisors measured and one
    // side missing, that side shows its expected length between two "not measured" fields. Both
    // sides of a jaw share one expected length.
    Fill(m_popovithFields, {{a->LowerIncisorsSum, sum},
                            {a->MaxillaRightMeasured, side[0]},
                            {a->ExpectedMaxillaLength, sum},
                            {a->MaxillaRightDeviation, side[0]},
                            {a->MaxillaLeftMeasured, side[1]},
                            {a->ExpectedMaxillaLength, sum},
                            {a->MaxillaLeftDeviation, side[1]},
                            {a->MandibleRightMeasured, side[2]},
                            {a->ExpectedMandibleLength, sum},
                            {a->MandibleRightDeviation, side[2]},
                            {a->MandibleLeftMeasured, side[3]},
                            {a->ExpectedMandibleLength, sum},
                            {a->MandibleLeftDeviation, side[3]}});
}

// ---- Anterio ----

void AnalisysTabWidget::CreateAnterioPage()
{
    // Creates 27 fields: the ratio, then 13 for each jaw. Within a jaw these are three spaces and
    // their total, three tooth widths and their total, four leeway values and the build up.
    // UpdateAnterioPage lists its results in the same order.
    QGridLayout* g = nullptr;
    m_anterioPage = NewPage(g, true, 2);
    auto& l = m_anterioLabels;
    auto& f = m_anterioFields;
    AddPageLabel(l, g, 0, 0, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Anterio ratio [%]"), nullptr, 2);
    AddResultField(f, g, 0, 2);
    using Slot = void (AnalisysTabWidget::*)(MeasurementEdit*);
    // Both tables are indexed by jaw, upper first, and then by column in the order P-C, I, C-P.
    // They must agree with the column headers below, or a field would highlight the measurements
    // of its neighbour.
    const Slot spaces[2][3] = {{&AnalisysTabWidget::AnterioMaxillaSpacePCHoverEnterInSlot,
                                &AnalisysTabWidget::AnterioMaxillaSpaceIHoverEnterInSlot,
                                &AnalisysTabWidget::AnterioMaxillaSpaceCPHoverEnterInSlot},
                               {&AnalisysTabWidget::AnterioMandibleSpacePCHoverEnterInSlot,
                                &AnalisysTabWidget::AnterioMandibleSpaceIHoverEnterInSlot,
                                &AnalisysTabWidget::AnterioMandibleSpaceCPHoverEnterInSlot}};
    const Slot widths[2][3] = {{&AnalisysTabWidget::AnterioMaxillaWidthPCHoverEnterInSlot,
                                &AnalisysTabWidget::AnterioMaxillaWidthIHoverEnterInSlot,
                                &AnalisysTabWidget::AnterioMaxillaWidthCPHoverEnterInSlot},
                               {&AnalisysTabWidget::AnterioMandibleWidthPCHoverEnterInSlot,
                                &AnalisysTabWidget::AnterioMandibleWidthIHoverEnterInSlot,
                                &AnalisysTabWidget::AnterioMandibleWidthCPHoverEnterInSlot}};
    // Each row's name above its fields, which then have the page's width.
    for (int jaw = 0; jaw < 2; ++jaw) {
        // A jaw uses eight rows, from r to r + 7. The upper jaw fills rows 1 to 8 and the lower
        // one starts directly after it at row 9.
        const int r = jaw == 0 ? 1 : 9;
        AddPageLabel(l, g, r, 1, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "P-C"),
                     QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", " [mm]"));
        AddPageLabel(l, g, r, 2, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "I"),
                     QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", " [mm]"));
        AddPageLabel(l, g, r, 3, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "C-P"),
                     QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", " [mm]"));
        AddPageLabel(l, g, r, 4, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Total"),
                     QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", " [mm]"));
        AddPageLabel(l, g, r + 1, 0,
                     jaw == 0 ? QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Maxilla space")
                              : QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Mandible space"),
                     nullptr, 5);
        // The loop counts from 0 for the slot table, while the fields start in grid column 1,
        // hence c + 1. Column 4 holds the total, which has no highlight.
        for (int c = 0; c < 3; ++c)
            AddSumField(f, g, r + 2, c + 1, spaces[jaw][c]);
        AddResultField(f, g, r + 2, 4);
        AddPageLabel(l, g, r + 3, 0, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Teeth width"), nullptr,
                     5);
        for (int c = 0; c < 3; ++c)
            AddSumField(f, g, r + 4, c + 1, widths[jaw][c]);
        AddResultField(f, g, r + 4, 4);
        AddPageLabel(l, g, r + 5, 0,
                     jaw == 0 ? QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Maxilla leeway")
                              : QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Mandible leeway"),
                     nullptr, 5);
        // Leeway has no hover slots at all, so its three parts and its total are plain result
        // fields.
        for (int c = 0; c < 4; ++c)
            AddResultField(f, g, r + 6, c + 1);
        AddPageLabel(l, g, r + 7, 0,
                     QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Build up (+) / Stripping (-)"), nullptr,
                     4);
        AddResultField(f, g, r + 7, 4);
    }
}

void AnalisysTabWidget::RetranslateAnterioPage()
{
    SetPageTexts(m_anterioLabels);
}

void AnalisysTabWidget::UpdateAnterioPage()
{
    auto* a = CurrentOfKind<Measurements::AnterioAnalyse>();
    if (a == nullptr)
        return;
    m_chart->show();
    a->Calculate();
    // One flag covers all results except the ratio, which has its own. A single unmeasured part
    // therefore marks both jaws as not measured, while the ratio can still show a number.
    const bool m = a->Measured;
    // The two tooth width totals are added up here, whereas the totals for space and leeway are
    // read from the analysis. After the ratio the list runs through the whole upper jaw and then
    // the whole lower jaw.
    Fill(m_anterioFields, {{a->Ratio, a->RatioMeasured},
                           {a->MaxillaSpacePC, m},
                           {a->MaxillaSpaceI, m},
                           {a->MaxillaSpaceCP, m},
                           {a->MaxillaSpaceTotal, m},
                           {a->MaxillaWidthPC, m},
                           {a->MaxillaWidthI, m},
                           {a->MaxillaWidthCP, m},
                           {a->MaxillaWidthPC + a->MaxillaWidthI + a->MaxillaWidthCP, m},
                           {a->MaxillaLeewayPC, m},
                           {a->MaxillaLeewayI, m},
                           {a->MaxillaLeewayCP, m},
                           {a->MaxillaLeewayTotal, m},
                           {a->MaxillaBuildUp, m},
                           {a->MandibleSpacePC, m},
                           {a->MandibleSpaceI, m},
                           {a->MandibleSpaceCP, m},
                           {a->MandibleSpaceTotal, m},
                           {a->MandibleWidthPC, m},
                           {a->MandibleWidthI, m},
                           {a->MandibleWidthCP, m},
                           {a->MandibleWidthPC + a->MandibleWidthI + a->MandibleWidthCP, m},
                           {a->MandibleLeewayPC, m},
                           {a->MandibleLeewayI, m},
                           {a->MandibleLeewayCP, m},
                           {a->MandibleLeewayTotal, m},
                           {a->MandibleBuildUp, m}});
}

// ---- Tonn ----

void AnalisysTabWidget::CreateTonnPage()
{
    QGridLayout* g = nullptr;
    // Here the grid keeps the style's own spacing and the page the style's margins, unlike the
    // tighter pages that pass a spacing of 2.
    m_tonnPage = NewPage(g, false, -1);
    auto& l = m_tonnLabels;
    auto& f = m_tonnFields;
    AddPageLabel(l, g, 0, 0, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Measured index [%]"), nullptr,
                 2);
    AddResultField(f, g, 0, 2);
    AddPageLabel(l, g, 1, 0, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Expected index [%]"), nullptr,
                 2);
    AddResultField(f, g, 1, 2);
    // A local spacer in place of AddSpacer: 10 pixels high, over all four columns and limited in
    // width. The grid pointer is captured by value, which is enough because the lambda is used
    // only inside this method.
    auto spacer = [g](int row) {
        auto* w = new QWidget(g->parentWidget());
        w->setMinimumSize(1, 10);
        w->setMaximumSize(1000, 10);
        g->addWidget(w, row, 0, 1, 4);
    };
    spacer(2);
    AddPageLabel(l, g, 3, 1, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Measured"),
                 QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", " [mm]"));
    AddPageLabel(l, g, 3, 2, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Expected"),
                 QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", " [mm]"));
    AddPageLabel(l, g, 3, 3, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Deviation"),
                 QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", " [mm]"));
    AddPageLabel(l, g, 4, 0, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Upper incisors sum"));
    // Fields are added row by row after the two index fields: measured, expected and deviation for
    // the upper incisors, then the same for the lower ones. UpdateTonnPage relies on this order.
    AddSumField(f, g, 4, 1, &AnalisysTabWidget::TonnMaxillaMeasuredHoverEnterInSlot);
    AddResultField(f, g, 4, 2);
    AddResultField(f, g, 4, 3);
    AddPageLabel(l, g, 5, 0, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Lower incisors sum"));
    AddSumField(f, g, 5, 1, &AnalisysTabWidget::TonnMandibleMeasuredHoverEnterInSlot);
    AddResultField(f, g, 5, 2);
    AddResultField(f, g, 5, 3);
    spacer(6);
    AddPageLabel(l, g, 7, 0, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Excess (+)"), nullptr, 3);
    AddPageLabel(l, g, 8, 0, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Lack (-)"), nullptr, 3);
}

void AnalisysTabWidget::RetranslateTonnPage()
{
    SetPageTexts(m_tonnLabels);
}

void AnalisysTabWidget::UpdateTonnPage()
{
    auto* a = CurrentOfKind<Measurements::TonnAnalyse>();
    if (a == nullptr)
        return;
    m_chart->show();
    a->Calculate();
    // The difference is taken as measured minus expected, to agree with the legend at the foot of
    // the page. A sum of 32.0 against an expected 31.2 gives 0.8, an excess; 30.0 against 31.2
    // gives -1.2, a lack.
    const float upperDeviation = a->UpperIncisorsSum - a->ExpectedUpperSum;
    const float lowerDeviation = a->LowerIncisorsSum - a->ExpectedLowerSum;
    const bool m = a->Measured;
    Fill(m_tonnFields, {{a->MeasuredIndex, m},
                        {a->ExpectedIndex, m},
                        {a->UpperIncisorsSum, m},
                        {a->ExpectedUpperSum, m},
                        {upperDeviation, m},
                        {a->LowerIncisorsSum, m},
                        {a->ExpectedLowerSum, m},
                        {lowerDeviation, m}});
}

// ---- Lundstrom ----

void AnalisysTabWidget::CreateLundstromPage()
{
    QGridLayout* g = nullptr;
    m_lundstromPage = NewPage(g, true, 2);
    // Overrides only the vertical half of the spacing set by NewPage; the horizontal spacing stays
    // at 2.
    g->setVerticalSpacing(3);
    auto& l = m_lundstromLabels;
    auto& f = m_lundstromFields;
    using Slot = void (AnalisysTabWidget::*)(MeasurementEdit*);
    // Indexed by jaw and then by segment number minus one. The grid below breaks the six segments
    // into two rows of three, so the entry for a field is 3 * half + c: half 1 and column 0 give
    // index 3, which is S4.
    const Slot hoverSlots[2][6] = {
        {&AnalisysTabWidget::LundstromMaxillaS1HoverEnterInSlot, &AnalisysTabWidget::LundstromMaxillaS2HoverEnterInSlot,
         &AnalisysTabWidget::LundstromMaxillaS3HoverEnterInSlot, &AnalisysTabWidget::LundstromMaxillaS4HoverEnterInSlot,
         &AnalisysTabWidget::LundstromMaxillaS5HoverEnterInSlot, &AnalisysTabWidget::LundstromMaxillaS6HoverEnterInSlot},
        {&AnalisysTabWidget::LundstromMandibleS1HoverEnterInSlot,
         &AnalisysTabWidget::LundstromMandibleS2HoverEnterInSlot,
         &AnalisysTabWidget::LundstromMandibleS3HoverEnterInSlot,
         &AnalisysTabWidget::LundstromMandibleS4HoverEnterInSlot,
         &AnalisysTabWidget::LundstromMandibleS5HoverEnterInSlot,
         &AnalisysTabWidget::LundstromMandibleS6HoverEnterInSlot}};
    // The names are marked for translation here because a marker has to hold a literal;
    // AddPageLabel is later given only the pointer taken from this table.
    const char* const names[6] = {QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "S1"),
                                  QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "S2"),
                                  QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "S3"),
                                  QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "S4"),
                                  QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "S5"),
                                  QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "S6")};
    for (int jaw = 0; jaw < 2; ++jaw) {
        // A jaw takes six rows: its title, two pairs of a label row and a field row, and the arch
        // discrepancy. The upper jaw ends at row 5 and the lower one starts at 9, with the rule
        // and its two fillers in rows 6 to 8.
        const int r = jaw == 0 ? 0 : 9;
        AddPageLabel(l, g, r, 0,
                     jaw == 0 ? QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Maxilla discrepancy")
                              : QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Mandible discrepancy"),
                     QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", " [mm]"), 4, true);
        for (int half = 0; half < 2; ++half) {
            for (int c = 0; c < 3; ++c) {
                AddPageLabel(l, g, r + 1 + 2 * half, c, names[3 * half + c]);
                AddSumField(f, g, r + 2 + 2 * half, c, hoverSlots[jaw][3 * half + c]);
            }
            AddPageLabel(l, g, r + 1 + 2 * half, 3, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Sum"));
            // The sum is added right after its three segments, so a jaw's fields run S1 to S3,
            // sum, S4 to S6, sum, and the arch discrepancy last. That makes nine for a jaw and 18
            // for the page, in the order UpdateLundstromPage fills them.
            AddResultField(f, g, r + 2 + 2 * half, 3);
        }
        AddPageLabel(l, g, r + 5, 0, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Arch discrepancy"),
                     nullptr, 3);
        AddResultField(f, g, r + 5, 3);
    }
    g->addWidget(new QWidget(g->parentWidget()), 6, 0);
    auto* line = AddSeparator(g, 7, 4);
    line->setMaximumSize(1000, 1);
    g->addWidget(new QWidget(g->parentWidget()), 8, 0);
}

void AnalisysTabWidget::RetranslateLundstromPage()
{
    SetPageTexts(m_lundstromLabels);
}

void AnalisysTabWidget::UpdateLundstromPage()
{
    auto* a = CurrentOfKind<Measurements::LundstromAnalyse>();
    if (a == nullptr)
        return;
    m_chart->show();
    a->Calculate();
    // Each array holds one flag for each segment, with S1 at index 0. Sums and arch discrepancies
    // have flags of their own, so one missing segment does not blank the segments that were
    // measured.
    const bool* up = a->MaxillaSMeasured;
    const bool* low = a->MandibleSMeasured;
    // The closing argument asks for two decimals, where the other pages use Fill's default of one.
    Fill(m_lundstromFields,
         {{a->MaxillaS1, up[0]},
          {a->MaxillaS2, up[1]},
          {a->MaxillaS3, up[2]},
          {a->GetMaxillaSum123(), a->IsMaxillaSum123Measured()},
          {a->MaxillaS4, up[3]},
          {a->MaxillaS5, up[4]},
          {a->MaxillaS6, up[5]},
          {a->GetMaxillaSum456(), a->IsMaxillaSum456Measured()},
          {a->MaxillaArchDiscrepancy, a->MaxillaArchDiscrepancyMeasured},
          {a->MandibleS1, low[0]},
          {a->MandibleS2, low[1]},
          {a->MandibleS3, low[2]},
          {a->GetMandibleSum123(), a->IsMandibleSum123Measured()},
          {a->MandibleS4, low[3]},
          {a->MandibleS5, low[4]},
          {a->MandibleS6, low[5]},
          {a->GetMandibleSum456(), a->IsMandibleSum456Measured()},
          {a->MandibleArchDiscrepancy, a->MandibleArchDiscrepancyMeasured}},
         2);
}

// ---- Pont ----

void AnalisysTabWidget::CreatePontPage()
{
    // Creates 13 fields: the incisor sum, then for each jaw the anterior and the posterior width,
    // each as measured, expected and deviation. The order is shared with UpdatePontPage.
    QGridLayout* g = nullptr;
    m_pontPage = NewPage(g, false, 2);
    auto& l = m_pontLabels;
    auto& f = m_pontFields;
    AddPageLabel(l, g, 0, 0, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Upper incisors sum"),
                 QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", " [mm]"), 2);
    AddSumField(f, g, 0, 2, &AnalisysTabWidget::PontUperIncisorsSimHoverEnterInSlot);
    AddPageLabel(l, g, 1, 0, nullptr);
    for (int jaw = 0; jaw < 2; ++jaw) {
        // Three rows for each jaw, 2 to 4 and 8 to 10. The rows 5 to 7 between them receive the
        // rule and its gaps after the loop.
        const int r = jaw == 0 ? 2 : 8;
        AddPageLabel(l, g, r, 0,
                     jaw == 0 ? QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Maxilla")
                              : QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Mandible"),
                     QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", " [mm]"), 1, true);
        AddPageLabel(l, g, r, 1, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Measured"));
        AddPageLabel(l, g, r, 2, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Expected"));
        AddPageLabel(l, g, r, 3, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Deviation"));
        AddPageLabel(l, g, r + 1, 0, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Anterior width"));
        AddSumField(f, g, r + 1, 1,
                    jaw == 0 ? &AnalisysTabWidget::PontMaxillaAnterioMeasuredHoverEnterInSlot
                             : &AnalisysTabWidget::PontMandibleAnterioMeasuredHoverEnterInSlot);
        AddResultField(f, g, r + 1, 2);
        AddResultField(f, g, r + 1, 3);
        AddPageLabel(l, g, r + 2, 0, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Posterior width"));
        AddSumField(f, g, r + 2, 1,
                    jaw == 0 ? &AnalisysTabWidget::PontMaxillaPosteriorMeasuredHoverEnterInSlot
                             : &AnalisysTabWidget::PontMandiblePosteriorMeasuredHoverEnterInSlot);
        AddResultField(f, g, r + 2, 2);
        AddResultField(f, g, r + 2, 3);
    }
    AddSpacer(g, 5, 1, 5, 1);
    AddSeparator(g, 6, 4);
    AddSpacer(g, 7, 1, 5, 1);
}

void AnalisysTabWidget::RetranslatePontPage()
{
    SetPageTexts(m_pontLabels);
}

void AnalisysTabWidget::UpdatePontPage()
{
    auto* a = CurrentOfKind<Measurements::PontAnalyse>();
    if (a == nullptr)
        return;
    m_chart->show();
    a->Calculate();
    const bool sum = a->IncisorsMeasured;
    // The four flags are used as upper anterior, upper posterior, lower anterior and lower
    // posterior.
    const bool* width = a->WidthMeasured;
    // Both jaws are compared with the same two expected widths, so each of these appears twice in
    // the list. They need only the incisor sum, while a measured width and its deviation depend on
    // the flag of that width.
    Fill(m_pontFields, {{a->UpperIncisorsSum, sum},
                        {a->MaxillaAnteriorMeasured, width[0]},
                        {a->ExpectedAnteriorWidth, sum},
                        {a->MaxillaAnteriorDeviation, width[0]},
                        {a->MaxillaPosteriorMeasured, width[1]},
                        {a->ExpectedPosteriorWidth, sum},
                        {a->MaxillaPosteriorDeviation, width[1]},
                        {a->MandibleAnteriorMeasured, width[2]},
                        {a->ExpectedAnteriorWidth, sum},
                        {a->MandibleAnteriorDeviation, width[2]},
                        {a->MandiblePosteriorMeasured, width[3]},
                        {a->ExpectedPosteriorWidth, sum},
                        {a->MandiblePosteriorDeviation, width[3]}});
}

// ---- Teeth heights, symmetry, PAR ----

void AnalisysTabWidget::CreateTeethHeightsPage()
{
    QGridLayout* g = nullptr;
    m_teethHeightsPage = NewPage(g, false, -1);
}

void AnalisysTabWidget::CreatePARIndexPage()
{
    // Builds eleven clickable score rows and a sum, using LabelWidget in place of page labels and
    // result fields. The texts are therefore not handled by SetPageTexts: RetranslatePARIndexPage
    // writes the names and UpdatePARIndexPage the scores, both by index into m_parNames and
    // m_parScores.
    QGridLayout* g = nullptr;
    m_parIndexPage = NewPage(g, true, -1);
    g->setContentsMargins(0, 0, 10, 0);
    using Slot = void (AnalisysTabWidget::*)();
    // Index 0 belongs to the slot for row 1: the page counts its rows from 0, while the slots and
    // PARIndexRowClicked count from 1.
    const Slot rowSlots[11] = {
        &AnalisysTabWidget::PARIndex1ClickedSlot,  &AnalisysTabWidget::PARIndex2ClickedSlot,
        &AnalisysTabWidget::PARIndex3ClickedSlot,  &AnalisysTabWidget::PARIndex4ClickedSlot,
        &AnalisysTabWidget::PARIndex5ClickedSlot,  &AnalisysTabWidget::PARIndex6ClickedSlot,
        &AnalisysTabWidget::PARIndex7ClickedSlot,  &AnalisysTabWidget::PARIndex8ClickedSlot,
        &AnalisysTabWidget::PARIndex9ClickedSlot,  &AnalisysTabWidget::PARIndex10ClickedSlot,
        &AnalisysTabWidget::PARIndex11ClickedSlot};
    for (int row = 0; row < 12; ++row) {
        auto* name = new LabelWidget();
        auto* score = new LabelWidget();
        score->SetAlignRight(true);
        score->SetText("0");
        // The sum moves from grid row 11 to 12, which frees row 11 for the short line above it.
        // Only its place in the grid shifts; in the two label lists the sum keeps index 11.
        const int gridRow = row < 11 ? row : 12;
        g->addWidget(name, gridRow, 0);
        g->addWidget(score, gridRow, 1);
        if (row < 11) {
            // Name and score lead to the same slot, so the row reacts wherever it is clicked. The
            // sum has no window to open and is made unclickable instead.
            connect(name, &LabelWidget::Clicked, this, rowSlots[row]);
            connect(score, &LabelWidget::Clicked, this, rowSlots[row]);
        } else {
            name->SetClickable(false);
            score->SetClickable(false);
        }
        m_parNames.push_back(name);
        m_parScores.push_back(score);
    }
    auto* line = new QWidget(g->parentWidget());
    line->setStyleSheet(kSeparatorStyle);
    line->setFixedSize(30, 1);
    g->addWidget(line, 11, 1);
    CreatePARIndexWindows();
}

// Replaces the five detail windows with new ones. The members must be null or point to live
// windows when this is called, so they need to be null before the first call. The old windows are
// deleted at once and not later from the event loop, so this must not be called from within a
// signal sent by one of them.
void AnalisysTabWidget::CreatePARIndexWindows()
{
    QWidget* const old[5] = {m_parSegmentWindow, m_parBuccalWindow, m_parOverjetWindow, m_parOverbiteWindow,
                             m_parCenterlineWindow};
    for (QWidget* window : old) {
        if (window != nullptr) {
            // Closed before it is deleted, so an open window leaves the screen first; choices in
            // it that were not applied are lost.
            window->close();
            delete window;
        }
    }
    m_parSegmentWindow = new PARIndexSegmentSumWidget(this);
    m_parBuccalWindow = new PARIndexBuccalOcclusionWidget(this);
    m_parOverjetWindow = new PARIndexOverjetWidget(this);
    m_parOverbiteWindow = new PARIndexOverbiteWidget(this);
    m_parCenterlineWindow = new PARIndexCenterlineWidget(this);
    // Deleting a window drops its connections, so they are made again for each new set. The
    // segment window is left out because it only lists scores and has no choices to apply. One
    // buccal window serves both sides, and m_parBuccalRight tells its slot which side is meant.
    connect(m_parBuccalWindow, &PARIndexChoiceWidget::applyChanges, this,
            &AnalisysTabWidget::PARIndexBuccalOcclusionWidgetApplyChangesSlot);
    connect(m_parCenterlineWindow, &PARIndexChoiceWidget::applyChanges, this,
            &AnalisysTabWidget::PARIndexCenterlineWidgetApplyChangesSlot);
    connect(m_parOverjetWindow, &PARIndexChoiceWidget::applyChanges, this,
            &AnalisysTabWidget::PARIndexOverjetWidgetApplyChangesSlot);
    connect(m_parOverbiteWindow, &PARIndexChoiceWidget::applyChanges, this,
            &AnalisysTabWidget::PARIndexOverbiteWidgetApplyChangesSlot);
}

// Gives the apply slots the selected analysis, or null when another kind is selected by then. Each
// of them has to check for that, since a detail window can still be open after the selection has
// changed.
Measurements::PARIndexAnalyse* AnalisysTabWidget::CurrentPARIndex() const
{
    return CurrentOfKind<Measurements::PARIndexAnalyse>();
}

void AnalisysTabWidget::RetranslatePARIndexPage()
{
    // In row order with the sum last, matching the labels built by CreatePARIndexPage. The loop
    // below runs over the labels, so this table must have an entry for each of them.
    static const char* const names[12]
        = {QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Upper right segment"),
           QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Upper anterior segment"),
           QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Upper left segment"),
           QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Lower right segment"),
           QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Lower anterior segment"),
           QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Lower left segment"),
           QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Right buccal occlusion"),
           QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Overjet"),
           QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Overbite"),
           QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Centerline"),
           QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Left buccal occlusion"),
           QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Sum")};
    for (size_t i = 0; i < m_parNames.size(); ++i)
        m_parNames[i]->SetText(tr(names[i]));
    // The detail windows are not relabelled but built anew, so a language change closes any that
    // is open.
    CreatePARIndexWindows();
}

void AnalisysTabWidget::UpdatePARIndexPage()
{
    // The geometry is fetched before the analysis is checked, because the open windows below need
    // it whatever analysis is selected. Without a study or a geometry the page keeps its last
    // scores.
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    if (model == nullptr)
        return;
    // Only the overjet and overbite windows hold a geometry. A visible one is given the current
    // model here; a hidden one receives it when PARIndexRowClicked opens it.
    if (m_parOverjetWindow->isVisible())
        m_parOverjetWindow->SetGeometry(model);
    if (m_parOverbiteWindow->isVisible())
        m_parOverbiteWindow->SetGeometry(model);
    auto* a = CurrentOfKind<Measurements::PARIndexAnalyse>();
    if (a == nullptr)
        return;
    m_chart->show();
    a->Calculate();
    // The analysis' rows, then the sum of the rows measured.
    constexpr int kRows = Measurements::PARIndexAnalyse::kRowCount;
    // One entry more than the analysis has rows, for the sum at index kRows. That index meets the
    // page's sum label only as long as kRowCount is 11, the number of clickable rows. All flags
    // start as false.
    int32_t scores[kRows + 1] = {};
    bool measured[kRows + 1] = {};
    a->GetRows(scores, measured);
    // The call does two things: it writes the total through its argument and returns whether there
    // is a total to show.
    measured[kRows] = a->GetMeasuredTotal(scores[kRows]);
    // Bounded by the labels as well as by the arrays. An unmeasured row shows words, while a row
    // flagged as measured with a negative score shows the dash from ScoreText.
    for (size_t i = 0; i < m_parScores.size() && i <= static_cast<size_t>(kRows); ++i)
        m_parScores[i]->SetText(measured[i] ? ScoreText(scores[i]) : tr("not measured"));
}

// Opens the detail window of a row and fills it with the values the analysis holds. Rows count
// from 1: 1 to 6 are the tooth segments, 7 the right buccal side, 8 overjet, 9 overbite, 10
// centerline and 11 the left buccal side. Callers must stay within 1 to 11, because row numbers
// without a case of their own end up as an index into six-entry tables. Calculate is not called
// here, so the scores are those of the last calculation.
void AnalisysTabWidget::PARIndexRowClicked(int row)
{
    auto* a = CurrentOfKind<Measurements::PARIndexAnalyse>();
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    if (a == nullptr || model == nullptr)
        return;
    QWidget* const windows[5] = {m_parSegmentWindow, m_parBuccalWindow, m_parOverjetWindow, m_parOverbiteWindow,
                                 m_parCenterlineWindow};
    // Rows 7 and 11 have no test of their own and fall through to the buccal window at the end of
    // the chain.
    QWidget* shown = row <= 6    ? static_cast<QWidget*>(m_parSegmentWindow)
                     : row == 8  ? static_cast<QWidget*>(m_parOverjetWindow)
                     : row == 9  ? static_cast<QWidget*>(m_parOverbiteWindow)
                     : row == 10 ? static_cast<QWidget*>(m_parCenterlineWindow)
                                 : static_cast<QWidget*>(m_parBuccalWindow);
    // Places the window at the upper right inside the main window, 20 pixels from its edge. With
    // the main window at x 100 and 1200 wide, a window 300 wide goes to 100 + 1200 - 300 - 20 =
    // 980. Without a main window it stays where it was.
    if (QWidget* window = GetMainWindow())
        shown->move(window->x() + window->width() - shown->width() - 20, window->y() + 50);
    // All five are hidden first, so at most one detail window is visible and none keeps showing
    // values of the row clicked before.
    for (QWidget* window : windows)
        window->hide();
    // The model is told the row before any window is shown, so it already knows which part is
    // being measured when the window appears.
    model->SetMeasuringSegment(row);
    m_analysisCombo->setFocus();
    // The positions in values used here are 0 to 2 for the right buccal side, 3 to 5 for overjet,
    // 6 to 8 for overbite, 9 for the centerline and 10 to 12 for the left buccal side.
    const Measurements::PARIndexRecord& r = a->record;
    switch (row) {
    case 7:
    case 11: {
        // Remembered for PARIndexBuccalOcclusionWidgetApplyChangesSlot, which gets no side from
        // the shared window. It must be set each time the window is opened, or the choices would
        // be written to the other side.
        m_parBuccalRight = row == 7;
        // The three buccal values lie together in the order antero-posterior, vertical,
        // transverse. For row 11 they are read from 10, 11 and 12.
        const int first = row == 7 ? 0 : 10;
        m_parBuccalWindow->SetAnteroPosterior(r.values[first]);
        m_parBuccalWindow->SetVertical(r.values[first + 1]);
        m_parBuccalWindow->SetTransverse(r.values[first + 2]);
        m_parBuccalWindow->show();
        return;
    }
    case 8:
        m_parOverjetWindow->SetFromMeasurement(r.values[3]);
        m_parOverjetWindow->SetAntCrossBites(r.values[4]);
        m_parOverjetWindow->SetMeasuredScore(r.values[5]);
        m_parOverjetWindow->SetGeometry(model);
        m_parOverjetWindow->show();
        return;
    case 9:
        m_parOverbiteWindow->SetChoices(r.values[6], r.values[7]);
        m_parOverbiteWindow->SetMeasuredScore(r.values[8]);
        m_parOverbiteWindow->SetGeometry(model);
        m_parOverbiteWindow->show();
        return;
    case 10:
        m_parCenterlineWindow->SetValue(r.values[9]);
        m_parCenterlineWindow->show();
        return;
    default:
        // Rows 1 to 6 leave the switch here and go on to the segment window; the other cases have
        // already returned.
        break;
    }
    struct Segment
    {
        // Identifies the segment's score: subtracting kFirstSegmentKey turns the key into an index
        // into SegmentScores.
        int key;
        const char* name;
    };
    // Indexed by row - 1 and built once, on the first click that gets this far. Only source
    // strings are stored, so the names still follow the language. The keys do not rise with the
    // rows in the lower jaw: row 4 uses 73 to 75, row 5 uses 68 to 72 and row 6 uses 65 to 67. The
    // six groups together cover the 22 keys from 54 to 75.
    static const std::vector<Segment> groups[6] = {
        {{54, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (15-16)")},
         {55, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (14-15)")},
         {56, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (13-14)")}},
        {{57, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (12-13)")},
         {58, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (11-12)")},
         {59, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (21-11)")},
         {60, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (21-22)")},
         {61, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (22-23)")}},
        {{62, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (23-24)")},
         {63, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (24-25)")},
         {64, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (25-26)")}},
        {{73, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (43-44)")},
         {74, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (44-45)")},
         {75, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (45-46)")}},
        {{68, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (32-33)")},
         {69, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (31-32)")},
         {70, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (41-31)")},
         {71, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (41-42)")},
         {72, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (42-43)")}},
        {{65, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (35-36)")},
         {66, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (34-35)")},
         {67, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment (33-34)")}},
    };
    // Must keep the order of groups, since both are read with row - 1.
    const int32_t sums[6] = {a->UpperRightSum, a->UpperAnteriorSum, a->UpperLeftSum,
                             a->LowerRightSum, a->LowerAnteriorSum, a->LowerLeftSum};
    // The window is reused for six rows, so the lines of the previous one have to go before new
    // ones are added.
    m_parSegmentWindow->Clear();
    for (const Segment& s : groups[row - 1])
        m_parSegmentWindow->AddRow(tr(s.name), ScoreText(a->SegmentScores[s.key - Measurements::PARIndexAnalyse::kFirstSegmentKey]));
    m_parSegmentWindow->AddRow(tr("Sum"), ScoreText(sums[row - 1]));
    m_parSegmentWindow->show();
}

// The slots take no argument, so each one fixes a row number for PARIndexRowClicked. They are
// connected by position through the table in CreatePARIndexPage.
void AnalisysTabWidget::PARIndex1ClickedSlot() { PARIndexRowClicked(1); }
void AnalisysTabWidget::PARIndex2ClickedSlot() { PARIndexRowClicked(2); }
void AnalisysTabWidget::PARIndex3ClickedSlot() { PARIndexRowClicked(3); }
void AnalisysTabWidget::PARIndex4ClickedSlot() { PARIndexRowClicked(4); }
void AnalisysTabWidget::PARIndex5ClickedSlot() { PARIndexRowClicked(5); }
void AnalisysTabWidget::PARIndex6ClickedSlot() { PARIndexRowClicked(6); }
void AnalisysTabWidget::PARIndex7ClickedSlot() { PARIndexRowClicked(7); }
void AnalisysTabWidget::PARIndex8ClickedSlot() { PARIndexRowClicked(8); }
void AnalisysTabWidget::PARIndex9ClickedSlot() { PARIndexRowClicked(9); }
void AnalisysTabWidget::PARIndex10ClickedSlot() { PARIndexRowClicked(10); }
void AnalisysTabWidget::PARIndex11ClickedSlot() { PARIndexRowClicked(11); }

// Writes the three choices to the side the window was opened for. If the PAR analysis is no longer
// selected the choices are dropped. No label is set here; the scores on the page are written by
// UpdatePARIndexPage.
void AnalisysTabWidget::PARIndexBuccalOcclusionWidgetApplyChangesSlot()
{
    Measurements::PARIndexAnalyse* a = CurrentPARIndex();
    if (a == nullptr)
        return;
    const int32_t values[3] = {m_parBuccalWindow->GetAnteroPosterior(), m_parBuccalWindow->GetVertical(),
                               m_parBuccalWindow->GetTransverse()};
    if (m_parBuccalRight)
        a->SetRightBuccalOcclusion(values[0], values[1], values[2]);
    else
        a->SetLeftBuccalOcclusion(values[0], values[1], values[2]);
}

// Takes back the single value that PARIndexRowClicked put into the window for row 10. Nothing is
// written when another kind of analysis is selected.
void AnalisysTabWidget::PARIndexCenterlineWidgetApplyChangesSlot()
{
    if (Measurements::PARIndexAnalyse* a = CurrentPARIndex())
        a->SetCenterline(m_parCenterlineWindow->GetValue());
}

// Hands over the three values in the order in which row 8 loads them from the record: the choice
// from the measurement, the anterior cross bites and the measured score. A new value in the window
// needs a change at both ends.
void AnalisysTabWidget::PARIndexOverjetWidgetApplyChangesSlot()
{
    if (Measurements::PARIndexAnalyse* a = CurrentPARIndex())
        a->SetOverjet(m_parOverjetWindow->GetFromMeasurement(), m_parOverjetWindow->GetAntCrossBites(),
                      m_parOverjetWindow->GetMeasuredScore());
}

// The counterpart of row 9. The two choices that SetChoices loaded together are read back one by
// one, open bite first, followed by the measured score.
void AnalisysTabWidget::PARIndexOverbiteWidgetApplyChangesSlot()
{
    if (Measurements::PARIndexAnalyse* a = CurrentPARIndex())
        a->SetOverbite(m_parOverbiteWindow->GetOpenBiteChoice(), m_parOverbiteWindow->GetOverbite(),
                       m_parOverbiteWindow->GetMeasuredScore());
}

// ---- Korkhaus ----

void AnalisysTabWidget::CreateKorkhausPage()
{
    // Creates seven fields: the incisor sum, then measured, expected and deviation for the upper
    // and the lower jaw. UpdateKorkhausPage fills them in that order.
    QGridLayout* g = nullptr;
    m_korkhausPage = NewPage(g, true, 2);
    auto& l = m_korkhausLabels;
    auto& f = m_korkhausFields;
    AddPageLabel(l, g, 0, 0, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Upper incisors sum"),
                 QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", " [mm]"), 2);
    AddSumField(f, g, 0, 2, &AnalisysTabWidget::KorkhausUperIncisorsSimHoverEnterInSlot);
    AddPageLabel(l, g, 1, 0, nullptr);
    for (int jaw = 0; jaw < 2; ++jaw) {
        // Two rows for each jaw, headers above values: 2 and 3 for the upper jaw, 7 and 8 for the
        // lower one. The rule sits in row 5 with an empty widget on either side.
        const int r = jaw == 0 ? 2 : 7;
        AddPageLabel(l, g, r, 1, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Measured"));
        AddPageLabel(l, g, r, 2, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Expected"));
        AddPageLabel(l, g, r, 3, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Deviation"));
        AddPageLabel(l, g, r + 1, 0,
                     jaw == 0 ? QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Maxilla")
                              : QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Mandible"),
                     QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", " [mm]"), 1, true);
        AddSumField(f, g, r + 1, 1,
                    jaw == 0 ? &AnalisysTabWidget::KorkhausMaxillaMeasuredHoverEnterInSlot
                             : &AnalisysTabWidget::KorkhausMandibleMeasuredHoverEnterInSlot);
        AddResultField(f, g, r + 1, 2);
        AddResultField(f, g, r + 1, 3);
    }
    g->addWidget(new QWidget(g->parentWidget()), 4, 0);
    AddSeparator(g, 5, 4);
    g->addWidget(new QWidget(g->parentWidget()), 6, 0);
}

void AnalisysTabWidget::RetranslateKorkhausPage()
{
    SetPageTexts(m_korkhausLabels);
}

void AnalisysTabWidget::UpdateKorkhausPage()
{
    auto* a = CurrentOfKind<Measurements::KorkhausAnalyse>();
    if (a == nullptr)
        return;
    m_chart->show();
    a->Calculate();
    const bool sum = a->IncisorsMeasured;
    // As on the Pont page, an expected value needs only the incisors, while a measured value and
    // its deviation need the jaw's own measurement.
    Fill(m_korkhausFields, {{a->UpperIncisorsSum, sum},
                            {a->MaxillaMeasured, a->MaxillaLuMeasured},
                            {a->MaxillaExpected, sum},
                            {a->MaxillaDeviation, a->MaxillaLuMeasured},
                            {a->MandibleMeasured, a->MandibleLuMeasured},
                            {a->MandibleExpected, sum},
                            {a->MandibleDeviation, a->MandibleLuMeasured}});
}

// ---- Bolton ----

void AnalisysTabWidget::CreateBoltonPage()
{
    // The same frame as NewPage gives without side margins and with the style's spacing, written
    // out here because the holder is also needed as the parent of the rule and of the verdict box.
    auto* page = new QWidget(m_pages);
    auto* box = new QVBoxLayout(page);
    auto* holder = new QWidget(page);
    auto* g = new QGridLayout(holder);
    g->setContentsMargins(0, 0, 0, 0);
    box->addWidget(holder, 0);
    box->addWidget(new QWidget(page), 5000);
    m_pages->addWidget(page);
    m_boltonPage = page;

    auto& l = m_boltonLabels;
    auto& f = m_boltonFields;
    using Slot = void (AnalisysTabWidget::*)(MeasurementEdit*);
    // Indexed by part, partial before entire, and by block in the order index, maxilla, mandible.
    // Only the first field of a block gets a highlight.
    const Slot hoverSlots[2][3] = {{&AnalisysTabWidget::BoltonPartialIndexHoverEnterInSlot,
                               &AnalisysTabWidget::BoltonPartialMaxillaIndexHoverEnterInSlot,
                               &AnalisysTabWidget::BoltonPartialMandibleIndexHoverEnterInSlot},
                              {&AnalisysTabWidget::BoltonEntireIndexHoverEnterInSlot,
                               &AnalisysTabWidget::BoltonEntireMaxillaIndexHoverEnterInSlot,
                               &AnalisysTabWidget::BoltonEntireMandibleIndexHoverEnterInSlot}};
    for (int part = 0; part < 2; ++part) {
        // Three blocks of two rows make six rows for each part: 0 to 5 and 7 to 12. Row 6 takes
        // the line and row 13 the verdict.
        const int r = part == 0 ? 0 : 7;
        // This array is gone after the loop pass, but the labels keep the pointers inside it, and
        // those refer to string literals that last.
        const char* headers[3][3]
            = {{part == 0 ? QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Partial index")
                          : QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Entire index"),
                QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Exp. index"),
                QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Deviation")},
               {QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Maxilla"),
                QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Exp. mandible"),
                QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Deviation")},
               {QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Mandible"),
                QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Exp. maxilla"),
                QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Deviation")}};
        for (int block = 0; block < 3; ++block) {
            for (int c = 0; c < 3; ++c)
                AddPageLabel(l, g, r + 2 * block, c, headers[block][c],
                             block == 0 ? QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", " [%]")
                                        : QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", " [mm]"),
                             1, block == 0 && c == 0);
            // A block's headers are in row r + 2 * block and its fields one row below. In the
            // second part, the mandible block has its fields in row 7 + 4 + 1 = 12.
            MeasurementEdit* sum = AddSumField(f, g, r + 2 * block + 1, 0, hoverSlots[part][block]);
            // Lifts the narrow limit set by AddSumField, so the three columns of this page can
            // share its full width.
            sum->setMaximumWidth(QWIDGETSIZE_MAX);
            sum->setMinimumSize(35, 20);
            // The helper had already stored the narrow limit. Without storing the widths again,
            // the first ShowResult would put that old maximum back.
            KeepBaseWidths(sum);
            for (int c = 1; c < 3; ++c) {
                QLineEdit* field = AddResultField(f, g, r + 2 * block + 1, c);
                field->setMaximumWidth(QWIDGETSIZE_MAX);
                field->setMinimumSize(35, 20);
                KeepBaseWidths(field);
            }
        }
    }
    auto* line = new QWidget(holder);
    line->setStyleSheet(kSeparatorStyle);
    line->setFixedSize(175, 1);
    g->addWidget(line, 6, 0, 1, 3, Qt::AlignCenter);
    // A text box and not a label, as the verdict is several lines of rich text. UpdateBoltonPage
    // rewrites it as a whole, so it is not among the page's labels.
    m_boltonVerdict = new QTextEdit(holder);
    m_boltonVerdict->setReadOnly(true);
    g->addWidget(m_boltonVerdict, 13, 0, 1, 3);
}

void AnalisysTabWidget::RetranslateBoltonPage()
{
    SetPageTexts(m_boltonLabels);
}

void AnalisysTabWidget::UpdateBoltonPage()
{
    auto* a = CurrentOfKind<Measurements::BoltonAnalyse>();
    if (a == nullptr)
        return;
    m_chart->show();
    a->Calculate();
    // Both indices need all 24 widths.
    const bool v = a->Valid;
    // Follows the field order part, block, column. In the maxilla block the deviation is that of
    // the mandible, because the block derives an expected mandible from the upper teeth; the
    // mandible block does the reverse.
    Fill(m_boltonFields, {{a->GetPartialIndex(), v},
                          {a->GetPartialIndexExpected(), v},
                          {a->GetPartialIndexDeviation(), v},
                          {a->GetPartialMaxillaSum(), v},
                          {a->GetPartialExpectedMandible(), v},
                          {a->GetPartialMandibleDeviation(), v},
                          {a->GetPartialMandibleSum(), v},
                          {a->GetPartialExpectedMaxilla(), v},
                          {a->GetPartialMaxillaDeviation(), v},
                          {a->GetEntireIndex(), v},
                          {a->GetEntireIndexExpected(), v},
                          {a->GetEntireIndexDeviation(), v},
                          {a->GetEntireMaxillaSum(), v},
                          {a->GetEntireExpectedMandible(), v},
                          {a->GetEntireMandibleDeviation(), v},
                          {a->GetEntireMandibleSum(), v},
                          {a->GetEntireExpectedMaxilla(), v},
                          {a->GetEntireMaxillaDeviation(), v}});
    const QLocale locale;
    // Picks one of two sentences and adds the size of the deviation in bold. The words already say
    // too small or too big, so the sign is removed: -1.5 is shown as 1.5 mm. No object is
    // captured, as tr is a static method.
    const auto verdict = [&locale](bool small, const char* smallText, const char* bigText, float deviation) {
        return tr(small ? smallText : bigText) + " <b>"
               + locale.toString(static_cast<double>(std::fabs(deviation)), 'f', 1) + " mm</b>";
    };
    // A jaw counts as too small when the width expected from the opposite teeth is greater than
    // its own sum. The other three verdicts use the same comparison. All four are built even
    // without valid widths and are then left out of the text below.
    const QString partialUpper = verdict(
        a->GetPartialExpectedMaxilla() > a->GetPartialMaxillaSum(),
        QT_TRANSLATE_NOOP(
            "Vreo::Components::AnalisysTabWidget",
            "The sum of the <b>upper jaw is too small</b> relative to the width of the teeth on the lower jaw of"),
        QT_TRANSLATE_NOOP(
            "Vreo::Components::AnalisysTabWidget",
            "The sum of the <b>upper jaw is too big</b> relative to the width of the teeth on the lower jaw of"),
        a->GetPartialMaxillaDeviation());
    const QString partialLower = verdict(
        a->GetPartialExpectedMandible() > a->GetPartialMandibleSum(),
        QT_TRANSLATE_NOOP(
            "Vreo::Components::AnalisysTabWidget",
            "The sum of the <b>lower jaw is too small</b> relative to the width of the teeth on the upper jaw of"),
        QT_TRANSLATE_NOOP(
            "Vreo::Components::AnalisysTabWidget",
            "The sum of the <b>lower jaw is too big</b> relative to the width of the teeth on the upper jaw of"),
        a->GetPartialMandibleDeviation());
    const QString entireUpper
        = verdict(a->GetEntireExpectedMaxilla() > a->GetEntireMaxillaSum(),
                  QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget",
                                    "The sum of the <b>upper jaw is too small</b> relative to the total "
                                    "width of the teeth on the lower jaw of"),
                  QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget",
                                    "The sum of the <b>upper jaw is too big</b> relative to the total "
                                    "width of the teeth on the lower jaw of"),
                  a->GetEntireMaxillaDeviation());
    const QString entireLower
        = verdict(a->GetEntireExpectedMandible() > a->GetEntireMandibleSum(),
                  QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget",
                                    "The sum of the <b>lower jaw is too small</b> relative to the total "
                                    "width of the teeth on the upper jaw of"),
                  QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget",
                                    "The sum of the <b>lower jaw is too big</b> relative to the total "
                                    "width of the teeth on the upper jaw of"),
                  a->GetEntireMandibleDeviation());
    // Without the widths of both jaws there are no sums to compare.
    const QString unmeasured = tr("No verdict: the widths of the teeth from first molar to first molar of both "
                                  "jaws are not all measured.");
    // Set as HTML because the sentences carry bold tags and line breaks, also in their
    // translations. Both parts hang on the same flag, so they show their verdicts together or the
    // notice together.
    m_boltonVerdict->setHtml(
        tr("Partial analysis:") + "<br/>" + (v ? partialUpper + "<br/><br/>" + partialLower : unmeasured) +
        "<br/><br/>" + tr("Entire analysis:") + "<br/>" + (v ? entireUpper + "<br/><br/>" + entireLower : unmeasured));
}

// ---- Russian ----

void AnalisysTabWidget::CreateRusianPage()
{
    // This page has its own layout, with a picture beside the fields, and does not use NewPage.
    // Its fields are also outside the Fill mechanism: they stand for single measurements, have a
    // fixed width and are filled by UpdateRusianPage.
    m_rusianPage = new QWidget(m_pages);
    auto* container = new QWidget(m_rusianPage);
    auto* row = new QHBoxLayout(container);
    row->setContentsMargins(0, 0, 0, 0);
    // Has to come before the picture is loaded, since a path starting with ":/" is found only
    // among Qt resources that are already registered.
    InitComponentResources();
    m_rusianPicture = new ViewPictureWidget(container, false, false);
    const QImage picture(":/resources/rusianmeasuretoanalyse.png");
    // As wide as the picture with its frame and the spacing of the (hidden)
    // side panel, so that the fields beside it fit the dock.
    m_rusianPicture->setFixedWidth(picture.width() + 10);
    m_rusianPicture->setMinimumHeight(380);
    m_rusianPicture->SetImage(picture);
    row->addWidget(m_rusianPicture);
    auto* grid = new QGridLayout();
    row->addLayout(grid);
    // Grid rows for the ten fields. Rows 5 and 6 are skipped, so the fields form two groups of
    // five.
    const int rows[10] = {0, 1, 2, 3, 4, 7, 8, 9, 10, 11};
    for (int i = 0; i < 10; ++i) {
        grid->addWidget(new QLabel(QString::number(i + 1), container), rows[i], 0);
        // Three numberings meet here. For i = 0 the label in front reads 1, the text given to the
        // field is 2 and its measurement number is 109; the last field has 10, 11 and 118. The
        // measurement number is the one UpdateRusianPage reads back with GetNumber.
        auto* field = new MeasurementEdit(QString::number(i + 2), 109 + i, container);
        field->setFixedWidth(m_resultFieldWidth);
        field->setReadOnly(true);
        grid->addWidget(field, rows[i], 1, 1, 2);
        // Unlike the result fields of the other pages, these react to focus and double click,
        // through the general measurement slots of the tab.
        connect(field, &MeasurementEdit::FocusIn, this, &AnalisysTabWidget::MeasurementFocusInSlot);
        connect(field, &MeasurementEdit::DoubleClick, this, &AnalisysTabWidget::MeasurementDoubleClickSlot);
        // Each field goes into two lists: m_measurementEdits with the tab's measurement edits, and
        // m_rusianFields, whose order gives the position in the card.
        m_measurementEdits.push_back(field);
        m_rusianFields.push_back(field);
    }
    auto* box = new QVBoxLayout(m_rusianPage);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(container, 0);
    box->addWidget(new QWidget(m_rusianPage), 5000);
    m_pages->addWidget(m_rusianPage);
}

// Reads the measurements straight from the current geometry, so unlike the other updates it needs
// no selected analysis and does not show the chart. It also has a side effect: refreshing the page
// copies the measured values into the patient card.
void AnalisysTabWidget::UpdateRusianPage()
{
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    if (model == nullptr)
        return;
    const QLocale locale;
    for (size_t i = 0; i < m_rusianFields.size(); ++i) {
        MeasurementEdit* field = m_rusianFields[i];
        const Measurements::Measurement* measurement = model->GetToothMeasurement(field->GetNumber());
        // A measurement that does not exist and one that was begun but not completed are treated
        // alike: the field is emptied.
        if (measurement != nullptr && measurement->IsComplete()) {
            const float value = measurement->GetValue();
            if (model->rusianCard != nullptr)
                model->rusianCard->ArchSizes[i + 1] = value;
            field->setText(locale.toString(static_cast<double>(value), 'f', 1));
        } else {
            field->setText(QString());
        }
        // An empty field gets an explanation as its tooltip. The tooltip is cleared once there is
        // a value, or the old words would stay on a measured field.
        field->setToolTip(field->text().isEmpty() ? tr("not measured") : QString());
    }
}

// ---- Hover slots: the chart keys behind each result ----

#define MIROVA_HOVER_SLOT(Name, ...)                                                                            \
    void AnalisysTabWidget::Name(MeasurementEdit* field) { Highlight(field, {__VA_ARGS__}); }

// The tooth keys run in blocks: 0 to 5 and 8 to 13 in the upper jaw, 16 to 21 and 24 to 29 in the
// lower, each counted outwards from the middle incisor. The partial index takes the first three of
// each block, 12 teeth, and the entire index all six, 24 teeth. Keys from 32 on are distances and
// segments. Lower segments run backwards, with S1 at 43 and S6 at 38. A list should name what the
// analysis uses for that result, as nothing here compares the two.
MIROVA_HOVER_SLOT(BoltonPartialIndexHoverEnterInSlot, 0, 1, 2, 8, 9, 10, 16, 17, 18, 24, 25, 26)
MIROVA_HOVER_SLOT(BoltonPartialMaxillaIndexHoverEnterInSlot, 0, 1, 2, 8, 9, 10)
MIROVA_HOVER_SLOT(BoltonPartialMandibleIndexHoverEnterInSlot, 16, 17, 18, 24, 25, 26)
MIROVA_HOVER_SLOT(BoltonEntireIndexHoverEnterInSlot, 0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21,
                  24, 25, 26, 27, 28, 29)
MIROVA_HOVER_SLOT(BoltonEntireMaxillaIndexHoverEnterInSlot, 0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13)
MIROVA_HOVER_SLOT(BoltonEntireMandibleIndexHoverEnterInSlot, 16, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28, 29)
MIROVA_HOVER_SLOT(TonnMaxillaMeasuredHoverEnterInSlot, 0, 1, 8, 9)
MIROVA_HOVER_SLOT(TonnMandibleMeasuredHoverEnterInSlot, 16, 17, 24, 25)
MIROVA_HOVER_SLOT(AnterioMaxillaSpacePCHoverEnterInSlot, 44)
MIROVA_HOVER_SLOT(AnterioMaxillaSpaceIHoverEnterInSlot, 34, 35)
MIROVA_HOVER_SLOT(AnterioMaxillaSpaceCPHoverEnterInSlot, 45)
MIROVA_HOVER_SLOT(AnterioMandibleSpacePCHoverEnterInSlot, 47)
MIROVA_HOVER_SLOT(AnterioMandibleSpaceIHoverEnterInSlot, 40, 41)
MIROVA_HOVER_SLOT(AnterioMandibleSpaceCPHoverEnterInSlot, 46)
MIROVA_HOVER_SLOT(AnterioMaxillaWidthPCHoverEnterInSlot, 2, 3, 4)
MIROVA_HOVER_SLOT(AnterioMaxillaWidthIHoverEnterInSlot, 0, 1, 8, 9)
MIROVA_HOVER_SLOT(AnterioMaxillaWidthCPHoverEnterInSlot, 10, 11, 12)
MIROVA_HOVER_SLOT(AnterioMandibleWidthPCHoverEnterInSlot, 26, 27, 28)
MIROVA_HOVER_SLOT(AnterioMandibleWidthIHoverEnterInSlot, 16, 17, 24, 25)
MIROVA_HOVER_SLOT(AnterioMandibleWidthCPHoverEnterInSlot, 18, 19, 20)
MIROVA_HOVER_SLOT(LundstromMaxillaS1HoverEnterInSlot, 32, 5, 4)
MIROVA_HOVER_SLOT(LundstromMaxillaS2HoverEnterInSlot, 33, 3, 2)
MIROVA_HOVER_SLOT(LundstromMaxillaS3HoverEnterInSlot, 34, 1, 0)
MIROVA_HOVER_SLOT(LundstromMaxillaS4HoverEnterInSlot, 35, 8, 9)
MIROVA_HOVER_SLOT(LundstromMaxillaS5HoverEnterInSlot, 36, 10, 11)
MIROVA_HOVER_SLOT(LundstromMaxillaS6HoverEnterInSlot, 37, 12, 13)
MIROVA_HOVER_SLOT(LundstromMandibleS1HoverEnterInSlot, 43, 28, 29)
MIROVA_HOVER_SLOT(LundstromMandibleS2HoverEnterInSlot, 42, 26, 27)
MIROVA_HOVER_SLOT(LundstromMandibleS3HoverEnterInSlot, 41, 24, 25)
MIROVA_HOVER_SLOT(LundstromMandibleS4HoverEnterInSlot, 40, 17, 16)
MIROVA_HOVER_SLOT(LundstromMandibleS5HoverEnterInSlot, 39, 19, 18)
MIROVA_HOVER_SLOT(LundstromMandibleS6HoverEnterInSlot, 38, 21, 20)
MIROVA_HOVER_SLOT(PontUperIncisorsSimHoverEnterInSlot, 0, 1, 8, 9)
MIROVA_HOVER_SLOT(PontMaxillaAnterioMeasuredHoverEnterInSlot, 49)
MIROVA_HOVER_SLOT(PontMandibleAnterioMeasuredHoverEnterInSlot, 50)
MIROVA_HOVER_SLOT(PontMaxillaPosteriorMeasuredHoverEnterInSlot, 48)
MIROVA_HOVER_SLOT(PontMandiblePosteriorMeasuredHoverEnterInSlot, 51)
MIROVA_HOVER_SLOT(PopovithMaxillaRightMeasured, 44)
MIROVA_HOVER_SLOT(PopovithMandibleRightMeasured, 47)
MIROVA_HOVER_SLOT(PopovithMaxillaLeftMeasured, 45)
MIROVA_HOVER_SLOT(PopovithMandibleLeftMeasured, 46)
MIROVA_HOVER_SLOT(PopovithLowerIncisorsSum, 16, 17, 24, 25)
MIROVA_HOVER_SLOT(KorkhausUperIncisorsSimHoverEnterInSlot, 0, 1, 8, 9)
MIROVA_HOVER_SLOT(KorkhausMaxillaMeasuredHoverEnterInSlot, 53)
MIROVA_HOVER_SLOT(KorkhausMandibleMeasuredHoverEnterInSlot, 52)

#undef MIROVA_HOVER_SLOT

} // namespace Components
} // namespace Vreo
