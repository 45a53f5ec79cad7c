// The analysis tab offscreen: the analysis combo, a page per kind, the tooth
// chart's fields, places, focus order, marks and highlights, and the pages
// filled from hand-computed dentitions.
#include "components/analysis/analisystabwidget.h"
#include "components/analysis/parindexsegmentsumwidget.h"
#include "components/cephalometry/harmonyboxwidget.h"
#include "components/widgets/labelwidget.h"
#include "geometry/measurements/parindexanalyse.h"
#include "support/pdfwords.h"

#include "applicationsettings/settings.h"
#include "components/pictures/viewpicturewidget.h"
#include "components/widgets/measurementedit.h"
#include "geometry/geometry.h"
#include "geometry/measurements/boltonanalyse.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "history/historymanager.h"
#include "rusiancard/rusiancarddata.h"
#include "studies/study.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>
#include <set>

using Vreo::Components::AnalisysTabWidget;
using Vreo::Components::HarmonyBoxWidget;
using Vreo::Components::MeasurementEdit;
using Vreo::Math::Point;
namespace M = Vreo::Measurements;

namespace {

// Holds a study with one model state and the tab under test, which is never shown. The model
// pointer is borrowed from the study. The study is declared before the tab and so outlives it.
class AnalysisTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vreo::History::HistoryManager::Instance().Clear();
        model = study.GetCurrentGeometry();
        ASSERT_NE(model, nullptr);
    }
    void TearDown() override { Vreo::History::HistoryManager::Instance().Clear(); }

    // Sets a width directly in the model, past the history, so the undo counts in the tests stay
    // undisturbed. The tab shows the value only after the next Update.
    void SetLength(int key, float length)
    {
        auto* m = dynamic_cast<M::PointToPointMeasurement*>(model->GetToothMeasurement(key));
        ASSERT_NE(nullptr, m) << key;
        m->data.points[0].point = Point(0, 0, 0);
        m->data.points[1].point = Point(length, 0, 0);
        m->data.picked[0] = m->data.picked[1] = true;
    }
    // Asks isHidden and not isVisible: the tab is never shown, so isVisible would be false for
    // every field, while isHidden tells whether the field itself was hidden.
    std::set<int> VisibleKeys() const
    {
        std::set<int> keys;
        for (MeasurementEdit* field : tab.GetMeasurementEdits()) {
            if (!field->isHidden())
                keys.insert(field->GetNumber());
        }
        return keys;
    }
    // Returns the texts in the order findChildren walks the object tree. The expected lists
    // therefore depend on the order in which a page creates its fields, not on where they stand.
    std::vector<QString> PageTexts(QWidget* page) const
    {
        std::vector<QString> texts;
        for (QLineEdit* edit : page->findChildren<QLineEdit*>())
            texts.push_back(edit->text());
        return texts;
    }

    Vreo::Studies::Study study{true};
    Vreo::Geometry::Geometry* model = nullptr;
    AnalisysTabWidget tab{QStringLiteral("Analysis"), nullptr};
};

// Both ends are included; a last below first gives an empty set.
std::set<int> Range(int first, int last)
{
    std::set<int> keys;
    for (int k = first; k <= last; ++k)
        keys.insert(k);
    return keys;
}

TEST_F(AnalysisTabTest, TheComboListsTheElevenAnalysesInModelOrder)
{
    EXPECT_EQ(0, tab.GetAnalysisCombo()->count()) << "empty until a study comes";
    tab.Update(&study, false);
    const std::vector<QString> names = {"Bolton",   "Tonn",          "Anterio", "Lundstrom", "Pont",  "Popovich",
                                        "Korkhaus", "Teeth heights", "Symetry", "PAR Index",
                                        QString::fromWCharArray(L"\u0410\u043d\u0430\u043b\u0438\u0437 \u041c\u0413\u041c\u0421\u0423")};
    ASSERT_EQ(11, tab.GetAnalysisCombo()->count());
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(names[static_cast<size_t>(i)], tab.GetAnalysisCombo()->itemText(i));
    EXPECT_EQ(0, tab.GetAnalysisCombo()->currentIndex());

    // An equal count is not refilled; only the current entry follows the model, selecting nothing.
    tab.GetAnalysisCombo()->setItemText(3, "marker");
    // The count is taken before the model changes, so that a combo that merely follows the model
    // can be shown to add no undo step.
    const size_t steps = Vreo::History::HistoryManager::Instance().GetUndoCount();
    // The analysis is changed in the model, not through the combo, so only Update can bring the
    // entry to 4.
    model->parameters.currentAnalysis = model->analyses[4];
    tab.Update(&study, false);
    EXPECT_EQ("marker", tab.GetAnalysisCombo()->itemText(3));
    EXPECT_EQ(4, tab.GetAnalysisCombo()->currentIndex());
    EXPECT_EQ(steps, Vreo::History::HistoryManager::Instance().GetUndoCount());

    // Choosing an entry makes its analysis current and starts picking at its key, one step.
    tab.GetAnalysisCombo()->setCurrentIndex(2);
    // Entry 2 is Anterio. Its picking starts at key 4, which is tooth 15, and the interaction mode
    // is the same 15 that focusing a chart field sets.
    EXPECT_EQ(model->analyses[2], model->parameters.currentAnalysis);
    EXPECT_EQ(4, model->parameters.toothMeasurementKind);
    EXPECT_EQ(15, model->parameters.interactionMode);
    EXPECT_EQ(steps + 1, Vreo::History::HistoryManager::Instance().GetUndoCount());

    tab.Update(nullptr, false);
    EXPECT_EQ(11, tab.GetAnalysisCombo()->count()) << "kept without a study";
}

// Walks through the eleven analyses and compares the page on top, whether the chart is shown, and
// the exact set of fields not hidden. Comparing whole sets also catches a field left over from the
// analysis before.
TEST_F(AnalysisTabTest, APagePerKindAndTheVisibleKeys)
{
    struct Case
    {
        // Position in model->analyses, which is the order of the combo too.
        int analysis;
        QWidget* page;
        bool chart;
        std::set<int> keys;
    };
    // The teeth are numbered in blocks of eight: 0 is tooth 11, 8 is 21, 16 is 31 and 24 is 41.
    // Anterio uses the first five teeth of each block besides the eight arch keys listed here.
    std::set<int> anterio = {34, 35, 40, 41, 44, 45, 46, 47};
    for (int k : {0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 24, 25, 26, 27, 28})
        anterio.insert(k);
    std::set<int> lundstrom = Range(32, 43);
    // Six teeth from the midline in each quadrant, 24 in all, join the twelve segment keys 32 to
    // 43.
    for (int first : {0, 8, 16, 24})
        for (int k = first; k < first + 6; ++k)
            lundstrom.insert(k);
    // Ten keys. Their fields are not on the chart, which is why this page shows fields although
    // its chart is hidden.
    std::set<int> russian = Range(109, 118);
    const Case cases[] = {
        {0, tab.GetBoltonPage(), true, Range(0, 31)},
        {1, tab.GetTonnPage(), true, {0, 1, 8, 9, 16, 17, 24, 25}},
        {2, tab.GetAnterioPage(), true, anterio},
        {3, tab.GetLundstromPage(), true, lundstrom},
        {4, tab.GetPontPage(), true, {0, 1, 8, 9, 48, 49, 50, 51}},
        {5, tab.GetPopovithPage(), true, {16, 17, 24, 25, 44, 45, 46, 47}},
        {6, tab.GetKorkhausPage(), true, {0, 1, 8, 9, 49, 50, 52, 53}},
        {7, tab.GetTeethHeightsPage(), true, Range(76, 107)},
        {8, tab.GetSymetryPage(), false, {}},
        {9, tab.GetPARIndexPage(), true, Range(54, 75)},
        {10, tab.GetRusianPage(), false, russian},
    };
    std::set<QWidget*> pages;
    for (const Case& c : cases) {
        model->parameters.currentAnalysis = model->analyses[static_cast<size_t>(c.analysis)];
        tab.Update(&study, false);
        EXPECT_EQ(c.page, tab.GetPageStack()->currentWidget()) << c.analysis;
        EXPECT_EQ(c.chart, !tab.GetChart()->isHidden()) << c.analysis;
        EXPECT_EQ(c.keys, VisibleKeys()) << c.analysis;
        pages.insert(c.page);
    }
    // A set drops duplicates, so eleven entries mean that no two analyses share a page; the equal
    // stack count then means there is no further page.
    EXPECT_EQ(11u, pages.size());
    EXPECT_EQ(11, tab.GetPageStack()->count());
}

// Checks a sample of the chart's keys 0 to 107. The layout is symmetric: with fields 30 wide, x =
// 90 mirrors to 240 - 30 - 90 = 120, and with fields 20 high, y = 130 mirrors to 306 - 20 - 130 =
// 156.
TEST_F(AnalysisTabTest, TheChartHas108FieldsAtTheirPlacesInFocusOrder)
{
    const QList<MeasurementEdit*> chart = tab.GetChart()->findChildren<MeasurementEdit*>();
    EXPECT_EQ(108, chart.size());
    // The separator and the two midlines, without the skin's background image.
    std::vector<QRect> lines;
    for (QWidget* child : tab.GetChart()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The lines are plain widgets that can be told apart only by their exact style sheet, so a
        // change of that string has to be made here too.
        if (child->styleSheet() == QStringLiteral("background-color: rgb(64, 64, 64);background-image: none;"))
            lines.push_back(child->geometry());
    }
    // The separator lies at y = 153, half of 306. The midlines at x = 120 end 20 pixels above it
    // and start again 20 pixels below it.
    EXPECT_EQ((std::vector<QRect>{QRect(30, 153, 180, 1), QRect(120, 40, 1, 93), QRect(120, 173, 1, 93)}), lines);
    struct Place
    {
        int key;
        int x, y;
        const char* name;
    };
    // Keys 0 and 76 have the same place and name: the width and the height of a tooth lie on top
    // of each other, and the analysis shown decides which one is visible.
    const Place places[] = {
        {0, 90, 0, "Tooth 11"},     {7, 3, 130, "Tooth 18"},    {8, 120, 0, "Tooth 21"},
        {15, 207, 130, "Tooth 28"}, {16, 120, 286, "Tooth 31"}, {23, 207, 156, "Tooth 38"},
        {24, 90, 286, "Tooth 41"},  {29, 3, 196, "Tooth 46"},   {76, 90, 0, "Tooth 11"},
        {107, 3, 156, "Tooth 48"},  {32, 43, 110, "Segment S1 (15-16)"}, {47, 50, 216, "Segment 43-44-45"},
        {53, 105, 30, "Lu (maxilla)"}, {52, 105, 256, "Lu (mandible)"}, {59, 105, 20, "Segment 21-11"},
        {70, 105, 266, "Segment 41-31"}, {65, 179, 176, "Segment 35-36"},
    };
    for (const Place& p : places) {
        MeasurementEdit* field = tab.GetMeasurementEdit(p.key);
        ASSERT_NE(nullptr, field) << p.key;
        EXPECT_EQ(QRect(p.x, p.y, 30, 20), field->geometry()) << p.key;
        EXPECT_EQ(QString(p.name), field->GetName()) << p.key;
        EXPECT_TRUE(field->isReadOnly());
    }
    // The cast is unchecked, so a link may be listed below only if the next widget in the chain is
    // a MeasurementEdit.
    const auto next = [this](int key) { return static_cast<MeasurementEdit*>(tab.GetMeasurementEdit(key)->nextInFocusChain()); };
    // Pairs of a key and the key that must follow it. The teeth run from 18 across to 28, down to
    // 38 and across to 48, so 0 leads to 8 and 15 to 23. The arch keys leave numeric order, as in
    // 47, 49, 48, 50. The heights repeat the path of the teeth from 83, tooth 18, with 76 leading
    // to 84.
    const int chain[][2] = {{7, 6}, {0, 8}, {15, 23}, {16, 24}, {31, 32}, {47, 49}, {49, 48}, {48, 50}, {51, 53},
                            {53, 52}, {52, 83}, {76, 84}, {107, 54}, {74, 75}};
    for (const auto& link : chain)
        EXPECT_EQ(link[1], next(link[0])->GetNumber()) << link[0];
}

TEST_F(AnalysisTabTest, FocusPicksDoubleClickMarksAndTheMeasuredFieldIsFramed)
{
    tab.Update(&study, false);
    SetLength(2, 7.5f);
    MeasurementEdit* tooth13 = tab.GetMeasurementEdit(2);
    // The signal is emitted by hand because a tab that is never shown gets no real keyboard focus.
    // The field passes itself as the argument, and its number becomes the key to measure.
    emit tooth13->FocusIn(tooth13);
    EXPECT_EQ(15, model->parameters.interactionMode);
    EXPECT_EQ(2, model->parameters.toothMeasurementKind);
    // The handlers change only the model here; the texts and styles are read after an Update has
    // carried the change to the fields.
    tab.Update(&study, false);
    EXPECT_EQ(QString::fromLatin1("7.5"), tooth13->text());
    EXPECT_EQ("border-width: 2px;border-color: rgb(64, 64, 255);", tooth13->styleSheet());
    EXPECT_EQ("Tooth 13", tab.GetMeasuredNameLabel()->text());

    emit tooth13->DoubleClick(tooth13);
    EXPECT_TRUE(model->GetToothMeasurement(2)->IsMissing());
    tab.Update(&study, false);
    // Tooth 13 is both marked missing and the one being measured, so its style joins the red
    // background and the blue frame.
    EXPECT_EQ("background:none;background-color: rgb(192, 0, 0);border-width: 2px;border-color: rgb(64, 64, "
              "255);background-image: none;",
              tooth13->styleSheet());
    MeasurementEdit* tooth14 = tab.GetMeasurementEdit(3);
    emit tooth14->DoubleClick(tooth14);
    tab.Update(&study, false);
    // Red without a frame: a double click marks tooth 14 but does not make it the measured field.
    EXPECT_EQ("background:none;background-color: rgb(192, 0, 0);background-image: none;",
              tooth14->styleSheet());
    // Takes back the latest step, the mark on tooth 14.
    Vreo::History::HistoryManager::Instance().Undo();
    tab.Update(&study, false);
    EXPECT_EQ("", tooth14->styleSheet()) << "the mark is one undo step";

    // A double click on an arch field does nothing.
    MeasurementEdit* lu = tab.GetMeasurementEdit(53);
    emit lu->DoubleClick(lu);
    EXPECT_FALSE(model->GetToothMeasurement(53)->IsMissing());
}

TEST_F(AnalysisTabTest, HoverHighlightsTheKeysOfAResultAndLeavingRestores)
{
    tab.Update(&study, false);
    // A tooth outside the sum is marked first, so the test can see the red give way to the
    // highlight and come back.
    MeasurementEdit* tooth17 = tab.GetMeasurementEdit(6);
    emit tooth17->DoubleClick(tooth17);
    tab.Update(&study, false);
    const QString red = tooth17->styleSheet();
    ASSERT_FALSE(red.isEmpty());

    // The second MeasurementEdit of the page holds the sum of the upper six front teeth. Here too
    // the index depends on the order in which the page creates its fields.
    auto* maxillaSum = qobject_cast<MeasurementEdit*>(tab.GetBoltonPage()->findChildren<MeasurementEdit*>().at(1));
    ASSERT_NE(nullptr, maxillaSum);
    emit maxillaSum->HoverEnter(maxillaSum);
    const QString highlight = AnalisysTabWidget::HighlightStyle();
    std::set<int> lit;
    for (MeasurementEdit* field : tab.GetMeasurementEdits()) {
        if (field->styleSheet() == highlight)
            lit.insert(field->GetNumber());
    }
    // Teeth 11 to 13 are keys 0 to 2 and teeth 21 to 23 are keys 8 to 10. The sum field is lit as
    // well but is checked by itself, as it is not among the tab's measurement fields.
    EXPECT_EQ((std::set<int>{0, 1, 2, 8, 9, 10}), lit) << "the partial maxilla sum";
    EXPECT_EQ(highlight, maxillaSum->styleSheet());
    EXPECT_EQ("", tooth17->styleSheet()) << "the marks vanish while hovering";
    emit maxillaSum->HoverLeave(maxillaSum);
    EXPECT_EQ("", maxillaSum->styleSheet());
    // Leaving has to bring back the style of the mark, not just clear the field; tooth 11, which
    // had no mark, ends empty.
    EXPECT_EQ(red, tooth17->styleSheet());
    EXPECT_EQ("", tab.GetMeasurementEdit(0)->styleSheet());

    // The highlight colour follows the Layout setting at the time of the call. The settings are
    // shared by the whole process, so the value is put to 0 again before the test ends.
    Vreo::ApplicationSettings::Settings::GetInstance()->Layout = 1;
    EXPECT_EQ("background:none;background-color: rgb(255, 125, 12);background-image: none;",
              AnalisysTabWidget::HighlightStyle());
    Vreo::ApplicationSettings::Settings::GetInstance()->Layout = 0;
    EXPECT_EQ("background:none;background-color: rgb(204, 51, 130);background-image: none;",
              AnalisysTabWidget::HighlightStyle());
}

TEST_F(AnalysisTabTest, TheBoltonPageShowsItsValuesAndVerdicts)
{
    // Upper 12 = 96, lower 12 = 88; upper 6 = 46, lower 6 = 36.
    const std::map<int, float> widths = {
        {0, 8.5f},  {1, 6.5f},  {2, 8.0f},  {8, 8.5f},  {9, 6.5f},  {10, 8.0f},  {3, 7.0f},  {4, 7.0f},
        {5, 11.0f}, {11, 7.0f}, {12, 7.0f}, {13, 11.0f}, {16, 5.5f}, {17, 6.0f}, {18, 6.5f}, {24, 5.5f},
        {25, 6.0f}, {26, 6.5f}, {19, 7.0f}, {20, 7.5f}, {21, 11.5f}, {27, 7.0f}, {28, 7.5f}, {29, 11.5f}};
    tab.Update(&study, false);
    const std::vector<QString> empty = PageTexts(tab.GetBoltonPage());
    // Three fields for each of six rows: ratio, upper sum and lower sum, first for the front six
    // teeth and then for all twelve.
    ASSERT_EQ(18u, empty.size());
    EXPECT_EQ(std::vector<QString>(18, "not measured"), empty);
    // No widths, no sums to compare: no verdict, under both headings.
    const QString invalid = tab.GetBoltonVerdict()->toPlainText();
    EXPECT_EQ(0, invalid.count("too big")) << invalid.toStdString();
    EXPECT_EQ(0, invalid.count("too small")) << invalid.toStdString();
    const QString none = QStringLiteral("No verdict: the widths of the teeth from first molar to first molar of both "
                                        "jaws are not all measured.");
    EXPECT_EQ(invalid, QStringLiteral("Partial analysis:\n") + none + QStringLiteral("\n\nEntire analysis:\n") + none);
    // One width short of the 24 still gives none.
    for (const auto& w : widths) {
        // Key 29, tooth 46, is held back. All front teeth are then measured, yet the partial
        // analysis gives no verdict either: both verdicts need the full 24 widths.
        if (w.first != 29)
            SetLength(w.first, w.second);
    }
    tab.Update(&study, false);
    EXPECT_EQ(tab.GetBoltonVerdict()->toPlainText().count(none), 2);
    for (const auto& w : widths)
        SetLength(w.first, w.second);
    tab.Update(&study, false);
    const std::vector<QString> texts = PageTexts(tab.GetBoltonPage());
    // Each group of three is the value, its ideal and the difference. For the front teeth 36 / 46
    // = 78.3 percent against 77.2 gives 1.1; the upper 46 would call for a lower sum of 46 x 0.772
    // = 35.5, and the lower 36 for an upper sum of 36 / 0.772 = 46.6. The entire analysis does the
    // same with 88 / 96 = 91.7 percent against 91.3.
    const std::vector<QString> expected = {"78.3", "77.2", "1.1",  "46.0", "35.5", "0.5",  "36.0", "46.6", "-0.6",
                                           "91.7", "91.3", "0.4",  "96.0", "87.6", "0.4",  "88.0", "96.4", "-0.4"};
    EXPECT_EQ(expected, texts);
    const QString verdict = tab.GetBoltonVerdict()->toPlainText();
    // The sign of the difference picks the wording and is dropped from the number: 46.0 - 46.6 =
    // -0.6 reads as too small by 0.6 mm. The same mismatch seen from the lower jaw reads as too
    // big by 0.5 mm, so the two sentences come together.
    EXPECT_TRUE(verdict.startsWith("Partial analysis:\nThe sum of the upper jaw is too small relative to the width of "
                                   "the teeth on the lower jaw of 0.6 mm"))
        << verdict.toStdString();
    EXPECT_TRUE(verdict.contains("The sum of the lower jaw is too big relative to the width of the teeth on the upper "
                                 "jaw of 0.5 mm"));
    EXPECT_TRUE(verdict.contains("Entire analysis:\nThe sum of the upper jaw is too small relative to the total "
                                 "width of the teeth on the lower jaw of 0.4 mm"));
    EXPECT_TRUE(verdict.contains("The sum of the lower jaw is too big relative to the total width of the teeth on "
                                 "the upper jaw of 0.4 mm"));
    EXPECT_EQ(QString::fromLatin1("11.0"), tab.GetMeasurementEdit(5)->text());
}

TEST_F(AnalysisTabTest, RussianFieldsGoToTheCard)
{
    // The reference picture with its ten numbered measurements.
    const QImage picture = tab.GetRusianPicture()->GetImage();
    EXPECT_EQ(QSize(240, 338), picture.size());
    // Fixed, and wide enough to show the picture whole.
    EXPECT_EQ(tab.GetRusianPicture()->minimumWidth(), tab.GetRusianPicture()->maximumWidth());
    EXPECT_GT(tab.GetRusianPicture()->maximumWidth(), picture.width());

    ASSERT_NE(nullptr, model->rusianCard);
    // A value put on the card beforehand shows whether an unmeasured field overwrites it.
    model->rusianCard->ArchSizes[5] = 3.25f;
    model->parameters.currentAnalysis = model->analyses[0]; // the page refresh runs whatever is current
    tab.Update(&study, false);
    // The index on the card is the key less 108, so key 113 fills ArchSizes[5].
    MeasurementEdit* five = tab.GetMeasurementEdit(113);
    ASSERT_NE(nullptr, five);
    EXPECT_EQ("", five->text()) << "no number while unmeasured";
    EXPECT_EQ("not measured", five->toolTip());
    EXPECT_FLOAT_EQ(3.25f, model->rusianCard->ArchSizes[5]) << "kept while unmeasured";
    SetLength(113, 31.0f);
    // Key 108 would map to index 0, but the fields begin at 109, so even a measured 108 must not
    // reach the card.
    SetLength(108, 12.0f);
    tab.Update(&study, false);
    EXPECT_EQ("31.0", five->text());
    // Update does the copying: once the measurement is taken, its length replaces the 3.25 on the
    // card.
    EXPECT_FLOAT_EQ(31.0f, model->rusianCard->ArchSizes[5]);
    EXPECT_FLOAT_EQ(0.0f, model->rusianCard->ArchSizes[0]) << "key 108 has no field";
}

// Follows the PAR page from an unmeasured model to partial scores, then clicks its rows. Rows of
// labels are addressed by a zero-based index, so index 6 is row 7.
TEST_F(AnalysisTabTest, ThePARPageShowsTheScoresAndListsASegmentGroup)
{
    model->parameters.currentAnalysis = model->analyses[9];
    tab.Update(&study, false);
    const auto texts = [](const std::vector<Vreo::Components::LabelWidget*>& labels) {
        std::vector<QString> t;
        for (auto* label : labels)
            t.push_back(label->GetText());
        return t;
    };
    EXPECT_EQ((std::vector<QString>{"Upper right segment", "Upper anterior segment", "Upper left segment",
                                    "Lower right segment", "Lower anterior segment", "Lower left segment",
                                    "Right buccal occlusion", "Overjet", "Overbite", "Centerline",
                                    "Left buccal occlusion", "Sum"}),
              texts(tab.GetPARNameLabels()));
    EXPECT_EQ(std::vector<QString>(12, "not measured"), texts(tab.GetPARScoreLabels()));

    auto* par = dynamic_cast<M::PARIndexAnalyse*>(model->analyses[9]);
    par->SetCenterline(2);
    // The overbite then reads 0 and not "not measured": a score of zero is a result and takes part
    // in the sum.
    par->SetOverbite(0, -1, -1);
    auto* m = dynamic_cast<M::PointToPointMeasurement*>(model->GetToothMeasurement(59));
    // Key 59 is the segment 21-11. At 1.5 it scores 1, the other four segments of its group count
    // 5 each, so the group has 1 + 4 x 5 = 21 and the total is 21 + 0 + 2 = 23.
    m->data.points[1].point = Point(1.5f, 0, 0);
    m->data.picked[0] = m->data.picked[1] = true;
    tab.Update(&study, false);
    // The sum of the rows measured: the anterior group with one contact point
    // (1 and four unmeasured 5s), the overbite and the centreline.
    const QString none = QStringLiteral("not measured");
    EXPECT_EQ((std::vector<QString>{none, "21", none, none, none, none, none, none, "0", "2", none, "23"}),
              texts(tab.GetPARScoreLabels()));

    const size_t steps = Vreo::History::HistoryManager::Instance().GetUndoCount();
    emit tab.GetPARNameLabels()[1]->Clicked();
    QTableWidget* table = tab.GetPARSegmentWindow()->GetTable();
    // Five segments and the closing sum row. The assertion stops the test before item() could
    // return null for a missing row.
    ASSERT_EQ(6, table->rowCount());
    EXPECT_EQ("Segment (21-11)", table->item(2, 0)->text());
    EXPECT_EQ("1", table->item(2, 1)->text());
    EXPECT_EQ("Sum", table->item(5, 0)->text());
    EXPECT_EQ("21", table->item(5, 1)->text());
    EXPECT_EQ(steps, Vreo::History::HistoryManager::Instance().GetUndoCount()) << "rows 1-6 turn no view";
    // Clicking the score works like clicking the name. This row turns the view, and that is
    // recorded as a single undo step.
    emit tab.GetPARScoreLabels()[6]->Clicked();
    EXPECT_EQ(steps + 1, Vreo::History::HistoryManager::Instance().GetUndoCount()) << "row 7 turns to the right side";

    // Only the model is switched, without an Update, so the click handler itself has to look at
    // the current analysis.
    model->parameters.currentAnalysis = model->analyses[0];
    emit tab.GetPARNameLabels()[0]->Clicked();
    EXPECT_EQ(6, table->rowCount()) << "nothing while PAR is not current";
}

// ---- The harmony box ----

QStringList g_debug;
// A Qt message handler is a plain function pointer and cannot capture, so the text goes to a
// global list. Messages of other types are dropped while it is installed.
void KeepDebug(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg)
        g_debug << message;
}

// A position i fits a mark when it lies within the mark's half window. With marks at 117, 145,
// 109, 105 and 93, the first allows 75 to 159 and the fifth 51 to 135, both ends excluded, and the
// others are wider. The common range is 75 to 135, its smallest whole number is 76, and the box
// goes to 76 - 177 = -101.
TEST(HarmonyBoxTest, TheBoxFitsTheMarks)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        const char* name;
        // Values 1 to 6 in the order of SetValues. The sixth has no part in placing the box: the
        // first three cases differ only in it and share one result.
        float v[6];
        int boxY;
    };
    // Chart y: 1: (v-62)*21.1+117, 2: (14-v)*62+145, 3: (141-v)*43.5+109, 4: (43-v)*30+105,
    // 5: (v-64)*27+93; half windows 42, 175, 175, 142, 42; box y = best i - 177.
    const Case cases[] = {
        // 117, 145, 109, 105, 93: every window holds i in (75, 135), the smallest is 76.
        {"all in one window", {62, 14, 141, 43, 64, 20}, -101},
        {"value 6 low", {62, 14, 141, 43, 64, 0}, -101},
        {"value 6 far off", {62, 14, 141, 43, 64, 1000}, -101},
        // 3028.8, 7213, 10592.5, 4395, 3765: none inside anywhere, the distance shrinks up to i = 1201.
        {"all far off", {200, -100, -100, -100, 200, 0}, 1024},
        // value 5 at 984 cannot join the other four; they share (75, 159), largest i 158 is nearest 984.
        {"one apart", {62, 14, 141, 43, 97, 20}, -19},
        // A value that is not finite or maps beyond int is left out.
        {"value 1 not a number", {nan, 14, 141, 43, 64, 20}, -125},
        {"value 4 beyond int", {62, 14, 141, 1e30f, 64, 20}, -101},
        {"value 2 infinite", {62, inf, 141, 43, 64, nan}, -101},
    };
    // Leaving a value out can widen the common range. Without value 1 the fifth mark sets the
    // lower bound, so the smallest i is 52 and the box goes to -125; without value 2 or 4 the
    // bound of 75 stays, and so does -101.
    for (const Case& c : cases) {
        HarmonyBoxWidget box;
        g_debug.clear();
        // Installed just around SetValues so that other debug output stays out of the list, and
        // the previous handler is put back at once.
        const QtMessageHandler previous = qInstallMessageHandler(KeepDebug);
        box.SetValues(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]);
        qInstallMessageHandler(previous);
        EXPECT_EQ(c.boxY, box.GetBoxY()) << c.name;
        // Comparing the whole list also proves that one call writes exactly one debug line.
        EXPECT_EQ(QStringList{QString("Best nY = %1").arg(c.boxY)}, g_debug) << c.name;
        // The pixels are not inspected. Painting is run so that values such as NaN or infinity
        // pass through the drawing code as well.
        QImage image(box.size(), QImage::Format_ARGB32);
        QPainter painter(&image);
        box.render(&painter); // no mark or line of a left-out value
    }
}

// Feeds mouse events to the box directly and reads its position after them. A move counts only
// between press and release, and the marks must not follow the box.
TEST(HarmonyBoxTest, DraggingMovesOnlyTheBox)
{
    Vreo::Components::HarmonyBoxWidget box;
    box.SetValues(62, 14, 141, 43, 64, 20);
    const auto send = [&box](QEvent::Type type, int y) {
        // sendEvent delivers at once, so the position can be read right after the call without
        // running an event loop.
        QMouseEvent event(type, QPointF(100, y), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &event);
    };
    send(QEvent::MouseMove, 300);
    EXPECT_EQ(-101, box.GetBoxY()) << "no drag without a press";
    send(QEvent::MouseButtonPress, 200);
    send(QEvent::MouseMove, 230);
    send(QEvent::MouseMove, 215);
    // The box has moved by the distance from the press to the last move, 215 - 200 = 15, so -101
    // becomes -86. The detour to 230 leaves nothing behind.
    EXPECT_EQ(-86, box.GetBoxY());
    send(QEvent::MouseButtonRelease, 215);
    send(QEvent::MouseMove, 400);
    EXPECT_EQ(-86, box.GetBoxY());
    double y = 0;
    // The index is zero-based: 0 is value 1, whose 62 maps to 117 on the chart.
    ASSERT_TRUE(box.ChartY(0, y));
    EXPECT_NEAR(117.0, y, 1e-9) << "the marks stay";
}

TEST(HarmonyBoxTest, PrintsIntoAPdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Vreo::Components::HarmonyBoxWidget box;
    box.resize(552, 867);
    box.SetValues(62, 14, 141, 43, 64, 20);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setFullPage(true);
    printer.setOutputFileName(dir.filePath("box.pdf"));
    box.paintRequestedPrintView(&printer);
    // Without a printer the call must simply return; the document written just before is checked
    // afterwards.
    box.paintRequestedPrintView(nullptr);
    // The printer object still exists here, so the view must have ended its painting for the file
    // to be complete.
    EXPECT_GT(QFileInfo(dir.filePath("box.pdf")).size(), 1000);
    const QStringList faults = TestSupport::PrintedPageFaults(dir.filePath("box.pdf"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace

// A result measured as exactly 0 reads 0; what it does not measure still reads "not measured".
TEST_F(AnalysisTabTest, AResultMeasuredAsZeroReadsZero)
{
    const QString none = QStringLiteral("not measured");
    const struct
    {
        const char* name;
        size_t analysis;
        // Pointer to the getter of the page, since the table is built apart from the page lookup;
        // it is applied to the fixture's tab further down.
        QWidget* (AnalisysTabWidget::*page)() const;
        std::map<int, float> widths;
        // Expected texts in the order PageTexts returns them. For Pont, 34 / 0.85 = 40.0 and 34 /
        // 0.65 = 52.3; the measured 40 less the expected 40 gives the "0.0" that must not turn
        // into "not measured".
        std::vector<QString> texts;
    } cases[] = {
        // Segment 11-12 (key 34) as wide as teeth 11 and 12: S3 = 0, no sum without S1 and S2.
        {"Lundstrom S3",
         3,
         &AnalisysTabWidget::GetLundstromPage,
         {{34, 15.0f}, {1, 6.5f}, {0, 8.5f}},
         {none, none, "0.00", none, none, none, none, none, none, none, none, none, none, none, none, none, none,
          none}},
        // Upper incisors 34 mm: expected anterior width 40, the 14-24 width (key 49) 40.
        {"Pont anterior deviation",
         4,
         &AnalisysTabWidget::GetPontPage,
         {{0, 9.0f}, {1, 8.0f}, {8, 9.0f}, {9, 8.0f}, {49, 40.0f}},
         {"34.0", "40.0", "40.0", "0.0", none, "52.3", none, none, "40.0", none, none, "52.3", none}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The map holds raw pointers that it owns, so the measurements are deleted before the map
        // is cleared. This must be finished before the next SetLength or Update, which would
        // otherwise meet dangling pointers. It also keeps the widths of one case out of the next.
        for (auto& m : model->toothMeasurements)
            delete m.second;
        model->toothMeasurements.clear();
        for (const auto& w : c.widths)
            SetLength(w.first, w.second);
        model->parameters.currentAnalysis = model->analyses[c.analysis];
        tab.Update(&study, false);
        std::vector<std::string> texts;
        // Converted to std::string so that a failing comparison prints readable text.
        for (const QString& text : PageTexts((tab.*c.page)()))
            texts.push_back(text.toStdString());
        std::vector<std::string> expected;
        for (const QString& text : c.texts)
            expected.push_back(text.toStdString());
        EXPECT_EQ(expected, texts);
    }
}
