// The analysis tab: its frame, the analysis combo, the refresh and the tooth chart.
#include "components/analysis/analisystabwidget.h"

#include "applicationsettings/settings.h"
#include "components/dialogs/tipdialog.h"
#include "components/widgets/measurementedit.h"
#include "components/widgets/statelabel.h"
#include "geometry/geometry.h"
#include "geometry/measurements/anterioanalyse.h"
#include "geometry/measurements/boltonanalyse.h"
#include "geometry/measurements/korkhausanalyse.h"
#include "geometry/measurements/lundstromanalyse.h"
#include "geometry/measurements/measurement.h"
#include "geometry/measurements/parindexanalyse.h"
#include "geometry/measurements/pontanalyse.h"
#include "geometry/measurements/popovithanalyse.h"
#include "geometry/measurements/rusiananalyse.h"
#include "geometry/measurements/symetryanalyse.h"
#include "geometry/measurements/teethheightsanalyse.h"
#include "geometry/measurements/tonnanalyse.h"
#include "history/historyset.h"
#include "studies/study.h"

#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <algorithm>

namespace Vreo {
namespace Components {

namespace {

// The interaction mode in which a tooth measurement is being picked; toothMeasurementKind then
// holds the key of the field concerned.
constexpr int kToothMeasurementMode = 15;
const char* const kLineStyle = "background-color: rgb(64, 64, 64);background-image: none;";
const char* const kMeasuredStyle = "border-width: 2px;border-color: rgb(64, 64, 255);";
// Joins the red fill and the blue border in one sheet, because setting a style sheet on a field
// replaces the one before and the two marks could not be laid over each other.
const char* const kMeasuredMissingStyle = "background:none;background-color: rgb(192, 0, 0);border-width: 2px;"
                                          "border-color: rgb(64, 64, 255);background-image: none;";
const char* const kMissingStyle = "background:none;background-color: rgb(192, 0, 0);background-image: none;";

// The place of one chart field: x and y are its top left corner in the chart, and the name is kept
// untranslated until RetranslateChart passes it to tr.
struct ChartPlace
{
    // Becomes the number of the field and is also the key under which the model is asked for the
    // measurement.
    int key;
    const char* name;
    int x;
    int y;
};

// The upper right and upper left tooth places 1 to 8; the lower jaw mirrors them at y = 286 - y.
const int kUpperRight[8][2] = {{90, 0}, {60, 10}, {40, 30}, {20, 50}, {10, 70}, {3, 90}, {3, 110}, {3, 130}};
// Mirrors the right side: x is 210 less the x there, as in 210 - 40 = 170, because a field 30 wide
// sits in a chart 240 wide.
const int kUpperLeft[8][2] = {{120, 0}, {150, 10}, {170, 30}, {190, 50}, {200, 70}, {207, 90}, {207, 110}, {207, 130}};

// Indexed by key: eight teeth for each quadrant, so key 21 is 2 * 8 + 5, the sixth tooth of the
// third quadrant, "Tooth 36". The macro only marks the text for translation, and its context has
// to match the class whose tr is used later.
const char* const kToothNames[32] = {
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 11"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 12"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 13"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 14"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 15"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 16"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 17"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 18"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 21"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 22"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 23"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 24"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 25"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 26"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 27"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 28"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 31"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 32"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 33"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 34"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 35"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 36"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 37"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 38"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 41"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 42"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 43"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 44"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 45"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 46"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 47"),
    QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Tooth 48"),
};

// Has to be searched by key, since the last entries run backwards from 75 to 65. Some entries
// share a place, such as 33 and 44 at (50, 70), which works as long as an analysis uses only one
// of them.
const ChartPlace kSegmentPlaces[] = {
    {32, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment S1 (15-16)"), 43, 110},
    {33, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment S2 (13-14)"), 50, 70},
    {34, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment S3 (11-12)"), 80, 30},
    {35, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment S4 (21-22)"), 130, 30},
    {36, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment S5 (23-24)"), 160, 70},
    {37, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment S6 (25-26)"), 167, 110},
    {38, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment S6 (35-36)"), 167, 176},
    {39, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment S5 (33-34)"), 160, 216},
    {40, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment S4 (31-32)"), 130, 256},
    {41, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment S3 (41-42)"), 80, 256},
    {42, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment S2 (43-44)"), 50, 216},
    {43, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment S1 (45-46)"), 43, 176},
    {44, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 13-14-15"), 50, 70},
    {45, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 23-24-25"), 160, 70},
    {46, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 33-34-35"), 160, 216},
    {47, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 43-44-45"), 50, 216},
    {48, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "16-26"), 105, 80},
    {49, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "14-24"), 105, 50},
    {50, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "34-44"), 105, 236},
    {51, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "36-46"), 105, 206},
    {52, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Lu (mandible)"), 105, 256},
    {53, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Lu (maxilla)"), 105, 30},
    {54, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 15-16"), 31, 110},
    {55, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 14-15"), 31, 90},
    {56, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 13-14"), 38, 70},
    {57, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 12-13"), 53, 50},
    {58, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 11-12"), 75, 30},
    {59, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 21-11"), 105, 20},
    {60, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 21-22"), 135, 30},
    {61, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 22-23"), 157, 50},
    {62, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 23-24"), 172, 70},
    {63, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 24-25"), 179, 90},
    {64, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 25-26"), 179, 110},
    {75, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 45-46"), 31, 176},
    {74, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 44-45"), 31, 196},
    {73, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 43-44"), 38, 216},
    {72, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 42-43"), 53, 236},
    {71, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 41-42"), 75, 256},
    {70, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 41-31"), 105, 266},
    {69, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 31-32"), 135, 256},
    {68, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 32-33"), 157, 236},
    {67, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 33-34"), 172, 216},
    {66, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 34-35"), 179, 196},
    {65, QT_TRANSLATE_NOOP("Vreo::Components::AnalisysTabWidget", "Segment 35-36"), 179, 176},
};

// The chart name of a key; null for a key without a chart field.
const char* ChartName(int key)
{
    if (key >= 0 && key < 32)
        return kToothNames[key];
    // A second group of fields for the same 32 teeth: key 97 gives 97 - 76 = 21, again "Tooth 36".
    if (key >= 76 && key < 108)
        return kToothNames[key - 76];
    for (const ChartPlace& place : kSegmentPlaces) {
        if (place.key == key)
            return place.name;
    }
    return nullptr;
}

// The first tooth group in focus order: 18 down to 11, 21 up to 28, 38 down to 31, 41 up to 48.
std::vector<int> ToothFocusOrder(int offset)
{
    // The offset is 0 for the first group of tooth keys and 76 for the second. On the chart the
    // order runs clockwise: along the upper jaw from left to right, then back along the lower jaw.
    std::vector<int> order;
    for (int k = 7; k >= 0; --k)
        order.push_back(k + offset);
    for (int k = 8; k <= 15; ++k)
        order.push_back(k + offset);
    for (int k = 23; k >= 16; --k)
        order.push_back(k + offset);
    for (int k = 24; k <= 31; ++k)
        order.push_back(k + offset);
    return order;
}

} // namespace

// Builds the frame and the chart first, then the pages that go into it. Retranslate comes last
// because it sets the texts of the pages and ends with a full Update, so the widgets have to exist
// by then.
AnalisysTabWidget::AnalisysTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags)
{
    setObjectName("Analysis");
    setMinimumSize(150, 100);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 5, 5);
    m_juxtaposition = new QPushButton(content);
    connect(m_juxtaposition, &QPushButton::clicked, this, &AnalisysTabWidget::CreateJuxtapositionClicked);
    layout->addWidget(m_juxtaposition);
    m_analysisCombo = new QComboBox(content);
    m_analysisCombo->setMaxVisibleItems(15);
    layout->addWidget(m_analysisCombo);
    m_pages = new QStackedWidget(content);
    m_pages->setMinimumHeight(250);
    // The large stretch gives the pages nearly all spare height, while the chart below keeps its
    // fixed size.
    layout->addWidget(m_pages, 5000);
    CreateChart();
    // CreateChart makes the chart a child of the tab; here it moves into the scrolled content.
    m_chart->setParent(content);
    layout->addWidget(m_chart, 0, Qt::AlignHCenter | Qt::AlignVCenter);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(scroll);

    // The slot also hears index changes made by the code itself; these are held back with
    // m_updating in Update and with blocked signals in Retranslate.
    connect(m_analysisCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AnalisysTabWidget::AnalysisIndexChangedSlot);

    CreatePopovithPage();
    CreateAnterioPage();
    CreateTonnPage();
    CreateLundstromPage();
    CreatePontPage();
    CreateTeethHeightsPage();
    CreateKorkhausPage();
    CreateBoltonPage();
    CreateSymetryPage();
    CreatePARIndexPage();
    CreateRusianPage();

    // Fields start hidden because several share a place. Update shows the ones in use, but only
    // once there is a current analysis.
    for (MeasurementEdit* field : m_measurementEdits)
        field->hide();
    m_tip = new TipDialog(this);
    Retranslate();
}

AnalisysTabWidget::~AnalisysTabWidget() = default;

// Asks the study on every call and keeps no pointer, so a change of the study's current geometry
// counts from the next call on. The result is null without a study, and callers have to check it.
Geometry::Geometry* AnalisysTabWidget::CurrentModel() const
{
    return m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
}

Measurements::Analyse* AnalisysTabWidget::CurrentAnalysis() const
{
    const Geometry::Geometry* model = CurrentModel();
    return model != nullptr ? model->parameters.currentAnalysis : nullptr;
}

// Searches the fields one by one and returns the first with this number, or null when there is
// none.
MeasurementEdit* AnalisysTabWidget::GetMeasurementEdit(int key) const
{
    for (MeasurementEdit* field : m_measurementEdits) {
        if (field->GetNumber() == key)
            return field;
    }
    return nullptr;
}

// Reads the layout setting on each call, so a change of layout shows at the next highlight.
QString AnalisysTabWidget::HighlightStyle()
{
    return ApplicationSettings::Settings::GetInstance()->Layout == 0
               ? "background:none;background-color: rgb(204, 51, 130);background-image: none;"
               : "background:none;background-color: rgb(255, 125, 12);background-image: none;";
}

// ---- Chart ----

void AnalisysTabWidget::FitChartFont(QLineEdit* field)
{
    // The room a line edit leaves its text: the style's contents rectangle
    // less the edit's own margin of 2 pixels on each side.
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QMargins margins = field->textMargins();
    // The 4 is the 2 pixels on both sides: a contents rectangle of 26 without text margins leaves
    // 26 - 4 = 22 for the digits.
    const int room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() -
                     margins.left() - margins.right() - 4;
    // The widest width shown, two digits and one decimal.
    const QString widest = QLocale().toString(88.8, 'f', 1);
    QFont font = field->font();
    // A font set in pixels reports a point size of -1, which would end the loop below before its
    // first step. QFontInfo gives the size in points that is really used.
    if (font.pointSizeF() <= 0.0)
        font.setPointSizeF(QFontInfo(font).pointSizeF());
    // Goes down by half a point until the text fits or the size is no longer above 5, so the text
    // may still be too wide at the end. The test comes before the step: 5.5 ends at 5.0, and 5.2
    // at 4.7.
    while (QFontMetrics(font).horizontalAdvance(widest) > room && font.pointSizeF() > 5.0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    field->setFont(font);
}

// Makes a field and enters it in m_measurementEdits, the list that the lookup, the refresh and the
// highlighting go through. The chart widget must exist already, as it becomes the parent.
QWidget* AnalisysTabWidget::CreateChartField(int key, int x, int y)
{
    auto* field = new MeasurementEdit(QString(), key, m_chart);
    field->setGeometry(x, y, 30, 20);
    // Needs the geometry set just before, because the room for the text is measured from the
    // field's rectangle.
    FitChartFont(field);
    // Values are not typed in: focus starts the picking, and UpdateFields writes the result.
    field->setReadOnly(true);
    connect(field, &MeasurementEdit::FocusIn, this, &AnalisysTabWidget::MeasurementFocusInSlot);
    // Keys 32 to 53 get no double click, so the missing mark cannot be set through their fields.
    if (key < 32 || key >= 54)
        connect(field, &MeasurementEdit::DoubleClick, this, &AnalisysTabWidget::MeasurementDoubleClickSlot);
    m_measurementEdits.push_back(field);
    return field;
}

void AnalisysTabWidget::CreateChart()
{
    m_chart = new QWidget(this);
    m_chart->setFixedSize(240, 306);
    m_chartCaption = new QLabel(m_chart);
    m_chartCaption->setGeometry(0, 133, 240, 20);
    m_chartCaption->setAlignment(Qt::AlignCenter);
    m_chartCaption->setStyleSheet("font: bold");
    m_measuredName = new QLabel(m_chart);
    m_measuredName->setGeometry(0, 155, 240, 20);
    m_measuredName->setAlignment(Qt::AlignCenter);
    m_measuredName->setStyleSheet("font: bold;");
    SetLabelState(m_measuredName, LabelState::Current);
    // The lines cross at the middle of the chart, 306 / 2 = 153 and 240 / 2 = 120. The upright one
    // is split between 133 and 173 to leave room for the two labels.
    for (const QRect& r : {QRect(30, 153, 180, 1), QRect(120, 40, 1, 93), QRect(120, 173, 1, 93)}) {
        auto* line = new QWidget(m_chart);
        line->setGeometry(r);
        line->setStyleSheet(kLineStyle);
    }
    // Puts two fields at each tooth place, one with the keys 0 to 31 and one with 76 to 107.
    for (int offset : {0, 76}) {
        for (int place = 0; place < 8; ++place) {
            const int* right = kUpperRight[place];
            const int* left = kUpperLeft[place];
            CreateChartField(offset + place, right[0], right[1]);
            CreateChartField(offset + 8 + place, left[0], left[1]);
            // 286 is the chart height of 306 less the field height of 20. For place 5 this gives
            // key 21 at (207, 286 - 90 = 196), the mirror image of key 13 above it.
            CreateChartField(offset + 16 + place, left[0], 286 - left[1]);
            CreateChartField(offset + 24 + place, right[0], 286 - right[1]);
        }
    }
    for (const ChartPlace& place : kSegmentPlaces)
        CreateChartField(place.key, place.x, place.y);

    // The focus order takes in each key from 0 to 107 once: 32 teeth, 22 segments and spans, the
    // 32 teeth of the second group, then the 22 keys from 54 on. A new chart field has to be added
    // here as well to get its place in the order.
    std::vector<int> order = ToothFocusOrder(0);
    for (int k = 32; k <= 47; ++k)
        order.push_back(k);
    order.insert(order.end(), {49, 48, 50, 51, 53, 52});
    const std::vector<int> heights = ToothFocusOrder(76);
    order.insert(order.end(), heights.begin(), heights.end());
    for (int k = 54; k <= 75; ++k)
        order.push_back(k);
    // Qt puts the second widget right after the first in the focus chain, so the pairs have to be
    // linked from the front, each starting with the field just placed.
    for (size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(GetMeasurementEdit(order[i]), GetMeasurementEdit(order[i + 1]));
}

void AnalisysTabWidget::RetranslateChart()
{
    m_chartCaption->setText(tr("current measurement"));
    for (MeasurementEdit* field : m_measurementEdits) {
        // A field whose key has no chart name keeps the name it has. tr looks the text up in this
        // class's context, the one given in the tables.
        if (const char* name = ChartName(field->GetNumber()))
            field->SetName(tr(name));
    }
}

// Brings the fields in line with the model: for each one the visibility, text, tool tip and marks
// are worked out anew, so it can be called after any change. The names must have been set by
// RetranslateChart, since the label below the caption is taken from them.
void AnalisysTabWidget::UpdateFields(Geometry::Geometry& model)
{
    const Measurements::Analyse* analysis = model.parameters.currentAnalysis;
    const QLocale locale;
    // The name label follows the measurement being picked, also when the
    // analysis shows no field for it, and is empty while none is picked.
    QString measured;
    for (MeasurementEdit* field : m_measurementEdits) {
        const int key = field->GetNumber();
        if (model.parameters.interactionMode == kToothMeasurementMode && model.parameters.toothMeasurementKind == key)
            measured = field->GetName();
        // Without an analysis every field is hidden. A hidden field keeps its old text and style
        // until it is shown again.
        if (analysis == nullptr || !analysis->UsesToothMeasurement(key)) {
            field->hide();
            continue;
        }
        field->show();
        // May be null; the field is then shown empty with the tool tip "not measured" and without
        // the missing mark.
        const Measurements::Measurement* measurement = model.GetToothMeasurement(key);
        // A width not picked yet is no number; the field is too small for words.
        const bool complete = measurement != nullptr && measurement->IsComplete();
        // One decimal with the locale's separator: 8.46 shows as 8.5, or as 8,5 where a comma is
        // used.
        field->setText(complete ? locale.toString(static_cast<double>(measurement->GetValue()), 'f', 1) : QString());
        field->setToolTip(complete ? QString() : tr("not measured"));
        const bool missing = measurement != nullptr && measurement->IsMissing();
        if (model.parameters.interactionMode == kToothMeasurementMode && model.parameters.toothMeasurementKind == key) {
            // The field being picked has a blue border in both cases, and red is added when its
            // measurement is marked missing.
            field->setStyleSheet(missing ? kMeasuredMissingStyle : kMeasuredStyle);
        } else {
            // The empty sheet is needed to take off a border, fill or highlight left from before.
            field->setStyleSheet(missing ? kMissingStyle : "");
        }
    }
    m_measuredName->setText(measured);
}

void AnalisysTabWidget::MeasurementFocusInSlot(MeasurementEdit* field)
{
    if (field == nullptr)
        return;
    // The tip asks the user to select a tooth, so it goes as soon as a field gets the focus, even
    // without a model.
    m_tip->hide();
    Geometry::Geometry* model = CurrentModel();
    // A click on the field already measured (the first press of a double
    // click too) starts nothing new.
    if (model != nullptr && (model->parameters.interactionMode != kToothMeasurementMode ||
                             model->parameters.toothMeasurementKind != field->GetNumber()))
        model->SelectToothMeasurement(field->GetNumber(), nullptr);
}

void AnalisysTabWidget::MeasurementFocusOutSlot(MeasurementEdit*)
{
}

void AnalisysTabWidget::MeasurementDoubleClickSlot(MeasurementEdit* field)
{
    Geometry::Geometry* model = CurrentModel();
    if (field == nullptr || model == nullptr)
        return;
    // Changes only the measurement; the field turns red when UpdateFields next reads the missing
    // state.
    if (Measurements::Measurement* measurement = model->GetToothMeasurement(field->GetNumber()))
        measurement->SetMissing(nullptr);
}

// Takes off the border and the red fill too, not just highlights; they come back with the next
// UpdateFields.
void AnalisysTabWidget::ClearAllMeasurementsEditsBackgroundColor()
{
    for (MeasurementEdit* field : m_measurementEdits)
        field->setStyleSheet("");
}

// Replaces the whole style sheet of the field. Null is accepted, so the overload below can pass on
// the result of a lookup that found nothing.
void AnalisysTabWidget::SetBackgroundColor(MeasurementEdit* field)
{
    if (field != nullptr)
        field->setStyleSheet(HighlightStyle());
}

void AnalisysTabWidget::SetBackgroundColor(int key)
{
    SetBackgroundColor(GetMeasurementEdit(key));
}

// Clears first, so that no colour stays from the field hovered before, then colours the fields of
// the keys and the hovered one. With the keys 0 and 8, teeth 11 and 21 light up together with the
// hovered field.
void AnalisysTabWidget::Highlight(MeasurementEdit* hovered, std::initializer_list<int> keys)
{
    ClearAllMeasurementsEditsBackgroundColor();
    for (int key : keys)
        SetBackgroundColor(key);
    SetBackgroundColor(hovered);
}

void AnalisysTabWidget::HoverLeaveInSlot(MeasurementEdit* field)
{
    // Cleared here because UpdateFields restyles only the listed fields that the analysis uses.
    // The update that follows restores the marks which Highlight wiped off, without refreshing the
    // pages.
    if (field != nullptr)
        field->setStyleSheet("");
    Update(m_study, true);
}

// ---- Frame ----

void AnalisysTabWidget::FillAnalysisCombo(Geometry::Geometry& model)
{
    // Clearing and adding the first item both change the current index and would reach
    // AnalysisIndexChangedSlot, so a caller has to set m_updating or block the combo's signals
    // first.
    m_analysisCombo->clear();
    for (const Measurements::Analyse* analysis : model.analyses) {
        const QString name = QString::fromStdWString(analysis->GetName());
        if (m_analysisCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            m_analysisCombo->addItem(QIcon(), name);
    }
    const auto at = std::find(model.analyses.begin(), model.analyses.end(), model.parameters.currentAnalysis);
    // The position in the model's list serves as the combo index, and the slot hands it back to
    // the model in the same way. Entries must therefore keep the list's order, one for each
    // analysis.
    if (at != model.analyses.end())
        m_analysisCombo->setCurrentIndex(static_cast<int>(at - model.analyses.begin()));
}

// Takes over the study first, since the lookups of model and analysis go through it. With
// fieldsOnly set it stops after the combo, the page choice and the chart, leaving the page
// contents alone. A null study is accepted.
void AnalisysTabWidget::Update(Studies::Study* study, bool fieldsOnly)
{
    m_study = study;
    Geometry::Geometry* model = CurrentModel();
    Measurements::Analyse* analysis = model != nullptr ? model->parameters.currentAnalysis : nullptr;
    if (analysis != nullptr) {
        // Keeps the index changes below from being taken for a choice by the user, which would set
        // the analysis in the model again.
        m_updating = true;
        // Only the count decides whether to refill. Names that change with the language leave the
        // count as it is, so Retranslate refills by itself.
        if (static_cast<int>(model->analyses.size()) != m_analysisCombo->count()) {
            FillAnalysisCombo(*model);
        } else {
            const auto at = std::find(model->analyses.begin(), model->analyses.end(), analysis);
            if (at != model->analyses.end())
                m_analysisCombo->setCurrentIndex(static_cast<int>(at - model->analyses.begin()));
        }
        // The first cast that succeeds decides, so a class derived from another one in this chain
        // has to be tested before its base. For a kind not listed the page stays null, and the
        // former page and chart visibility remain.
        QWidget* page = nullptr;
        if (dynamic_cast<Measurements::TonnAnalyse*>(analysis) != nullptr)
            page = m_tonnPage;
        else if (dynamic_cast<Measurements::BoltonAnalyse*>(analysis) != nullptr)
            page = m_boltonPage;
        else if (dynamic_cast<Measurements::AnterioAnalyse*>(analysis) != nullptr)
            page = m_anterioPage;
        else if (dynamic_cast<Measurements::LundstromAnalyse*>(analysis) != nullptr)
            page = m_lundstromPage;
        else if (dynamic_cast<Measurements::PontAnalyse*>(analysis) != nullptr)
            page = m_pontPage;
        else if (dynamic_cast<Measurements::PopovithAnalyse*>(analysis) != nullptr)
            page = m_popovithPage;
        else if (dynamic_cast<Measurements::TeethHeightsAnalyse*>(analysis) != nullptr)
            page = m_teethHeightsPage;
        else if (dynamic_cast<Measurements::KorkhausAnalyse*>(analysis) != nullptr)
            page = m_korkhausPage;
        else if (dynamic_cast<Measurements::SymetryAnalyse*>(analysis) != nullptr)
            page = m_symetryPage;
        else if (dynamic_cast<Measurements::PARIndexAnalyse*>(analysis) != nullptr)
            page = m_parIndexPage;
        else if (dynamic_cast<Measurements::RusianAnalyse*>(analysis) != nullptr)
            page = m_rusianPage;
        if (page != nullptr) {
            m_pages->setCurrentWidget(page);
            // The Rusian page is the one page shown without the chart.
            m_chart->setVisible(page != m_rusianPage);
        }
        m_updating = false;
        UpdateFields(*model);
    }
    if (fieldsOnly)
        return;
    if (CurrentOfKind<Measurements::TeethHeightsAnalyse>() != nullptr)
        m_chart->show();
    // These run whichever analysis is current and even without a model, so each page update has to
    // cope with finding no analysis of its kind.
    UpdateTonnPage();
    UpdateAnterioPage();
    UpdateLundstromPage();
    UpdatePontPage();
    UpdatePopovithPage();
    UpdateKorkhausPage();
    UpdateBoltonPage();
    UpdatePARIndexPage();
    UpdateRusianPage();
    UpdateSymetryPage();
}

void AnalisysTabWidget::Retranslate()
{
    m_juxtaposition->setText(tr("Create juxtaposition"));
    // Has to come before the Update at the end, which copies a field's name into the label of the
    // current measurement.
    RetranslateChart();
    if (Geometry::Geometry* model = CurrentModel()) {
        // The former blocking state is kept and put back, so a block set by a caller further up
        // survives this one.
        const bool blocked = m_analysisCombo->blockSignals(true);
        FillAnalysisCombo(*model);
        m_analysisCombo->blockSignals(blocked);
    }
    RetranslateTonnPage();
    RetranslateAnterioPage();
    RetranslateLundstromPage();
    RetranslatePontPage();
    RetranslatePopovithPage();
    RetranslateKorkhausPage();
    RetranslateBoltonPage();
    RetranslatePARIndexPage();
    RetranslateSymetryPage();
    // A full update, because texts such as tool tips are written there with tr and would otherwise
    // stay in the old language.
    Update(m_study, false);
}

void AnalisysTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    // Passed on for every event, language changes included, so that the base class can react as
    // well.
    TabVisibility::changeEvent(event);
}

void AnalisysTabWidget::AnalysisIndexChangedSlot(int index)
{
    Geometry::Geometry* model = CurrentModel();
    // Lets only the user's choice through. Nothing is redrawn here; the tab changes when Update is
    // next called.
    if (m_updating || model == nullptr)
        return;
    model->SetCurrentAnalyse(index);
}

void AnalisysTabWidget::ShowInStudy(Studies::Study* study, bool shown)
{
    // Does nothing without a study or for a comparison, so callers need not check for either.
    if (study != nullptr && !study->IsComparison())
        study->ShowTeethAnalyses(shown);
}

void AnalisysTabWidget::visibilityChangedSlot(bool visible)
{
    // Recorded before the early returns below, so the flag is right for comparisons and while tabs
    // are moved too.
    m_tabVisible = visible;
    const bool comparison = m_study != nullptr && m_study->IsComparison();
    ShowInStudy(m_study, visible);
    if (m_study != nullptr && !comparison && !visible)
        m_tip->hide();
    Geometry::Geometry* model = CurrentModel();
    if (visible && CurrentOfKind<Measurements::SymetryAnalyse>() != nullptr) {
        // A local set takes what the call records; it ends with this block and is not passed on
        // from here to the undo history.
        History::HistorySet scratch;
        model->SetupAnalysePicking(&scratch, false);
    }
    // From here on only the tip is dealt with. It stays untouched while tabs are being moved, when
    // visibility changes are no sign that the user opened the tab.
    if (m_study == nullptr || m_tabsMoving || comparison || model == nullptr)
        return;
    if (!visible) {
        m_tip->hide();
        return;
    }
    // The mode alone is not enough: with kNoTooth as the kind no tooth has been selected yet, and
    // the tip is still of use.
    const bool picking = model->parameters.interactionMode == kToothMeasurementMode
                         && model->parameters.toothMeasurementKind != MeasurementEdit::kNoTooth;
    // Key 0 is tooth 11, the field next to which the tip is placed.
    MeasurementEdit* tooth11 = GetMeasurementEdit(0);
    if (!picking && tooth11 != nullptr && ApplicationSettings::Settings::GetInstance()->ShowTips) {
        // The tip is shown only while the setting is on, so its check box has to start out ticked.
        m_tip->SetShowTipsChecked(true);
        m_tip->SetText(tr("To start analysing please select tooth on a analysis tab."));
        m_tip->MoveNextTo(tooth11);
        m_tip->show();
    }
}

} // namespace Components
} // namespace Vreo
