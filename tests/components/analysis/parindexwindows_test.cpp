// The PAR scoring windows of the analysis tab offscreen, opened from their
// page rows: titles and sizes, the record's values shown, the measurement
// lists and their scores, Apply writing only its bytes, Cancel nothing.
#include "components/analysis/analisystabwidget.h"
#include "components/analysis/parindexbuccalocclusionwidget.h"
#include "components/analysis/parindexcenterlinewidget.h"
#include "components/analysis/parindexoverbitewidget.h"
#include "components/analysis/parindexoverjetwidget.h"
#include "components/analysis/parindexsegmentsumwidget.h"
#include "components/widgets/labelwidget.h"
#include "geometry/geometry.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/overjetmeasurement.h"
#include "geometry/measurements/parindexanalyse.h"
#include "history/historymanager.h"
#include "studies/study.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Vreo::Components;
using Vreo::Math::Point;
namespace M = Vreo::Measurements;

namespace {

// Opens the five scoring windows by emitting the row labels' click signal and checks the link
// between each window and the 13 bytes of the analysis record. The fixture makes the PAR analysis
// current before it updates the tab, because a row click is answered only for that analysis. From
// there data runs from the record into a window when its row is opened, and back into the record
// on Apply. The tests write bytes or measurements straight into the model, work the window's
// buttons, then compare the record, the undo count and, after another update, the score labels on
// the page.
class PARWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is one instance for the whole process, so steps left by an earlier test
        // would still be in it.
        Vreo::History::HistoryManager::Instance().Clear();
        model = study.GetCurrentGeometry();
        ASSERT_NE(model, nullptr);
        // Index 9 is checked by type: if the list of analyses were reordered, the cast would give
        // null and the assertion would end the test before its body runs.
        par = dynamic_cast<M::PARIndexAnalyse*>(model->analyses[9]);
        ASSERT_NE(par, nullptr);
        model->parameters.currentAnalysis = par;
        tab.Update(&study, false);
    }
    // Runs before the fixture's members are destroyed, so the history is emptied while the study
    // its steps belong to still exists.
    void TearDown() override { Vreo::History::HistoryManager::Instance().Clear(); }

    size_t Steps() const { return Vreo::History::HistoryManager::Instance().GetUndoCount(); }
    // Rows count from 1 and labels from 0, so row 9 emits from label 8. Row 0 is not allowed: the
    // cast would wrap it to a huge index.
    void ClickRow(int row) { emit tab.GetPARNameLabels()[static_cast<size_t>(row - 1)]->Clicked(); }
    // Returns a copy, so a snapshot taken before a click stays as it was when Apply changes the
    // record.
    std::array<int, 13> Bytes() const
    {
        std::array<int, 13> bytes{};
        for (int i = 0; i < 13; ++i)
            bytes[static_cast<size_t>(i)] = par->record.values[i];
        return bytes;
    }
    // A measurement of the kind whose value is v mm (point 3 above point 2 along its axis).
    template <typename Kind>
    void AddFront(const wchar_t* name, const Point& axis, float v)
    {
        // The model's list holds raw pointers, so erasing an entry does not free it; a test that
        // removes one must delete it too.
        auto* m = new Kind(model, name);
        m->data.points[1].point = Point(0, 0, 0);
        // The axis is a unit vector, so the two points lie v apart: axis (0, 0, 1) and 1.5 give
        // (0, 0, 1.5).
        m->data.points[2].point = axis * v;
        for (bool& picked : m->data.picked)
            picked = true;
        model->measurements.push_back(m);
        // A failed assertion here leaves this helper only, not the calling test, which goes on
        // with the measurement already in the list.
        ASSERT_NEAR(v, m->GetValue(), 1e-5f) << "fixture";
    }
    // Gives null for an id the group does not have, so callers pass ids of existing buttons.
    static QAbstractButton* Button(QButtonGroup* group, int id) { return group->button(id); }
    // Collects every checked id instead of asking for a single one, so a second checked button
    // would show up in the comparison.
    static std::vector<int> Checked(QButtonGroup* group)
    {
        std::vector<int> ids;
        for (QAbstractButton* b : group->buttons()) {
            if (b->isChecked())
                ids.push_back(group->id(b));
        }
        return ids;
    }

    // Declared before the tab and so destroyed after it: the tab never outlives the study it
    // points to. The two pointers below are borrowed from this study.
    Vreo::Studies::Study study{true};
    Vreo::Geometry::Geometry* model = nullptr;
    M::PARIndexAnalyse* par = nullptr;
    AnalisysTabWidget tab{QStringLiteral("Analysis"), nullptr};
};

// Rows 7 and 11 share one buccal window, so six cases cover five windows. Each click must open its
// own window and close the one from the case before.
TEST_F(PARWindowsTest, EachRowOpensItsWindowWithItsTitleAndSize)
{
    struct Case
    {
        int row;
        // A lambda without captures converts to this plain function pointer; the window is asked
        // for after the click, not when the table is built.
        QWidget* (*window)(const AnalisysTabWidget&);
        const char* title;
        QSize size;
    };
    const std::vector<Case> cases = {
        {1, [](const AnalisysTabWidget& t) -> QWidget* { return t.GetPARSegmentWindow(); }, "PAR Index segment", {300, 200}},
        {7, [](const AnalisysTabWidget& t) -> QWidget* { return t.GetPARBuccalWindow(); }, "PAR Index buccal occlusion", {400, 450}},
        {8, [](const AnalisysTabWidget& t) -> QWidget* { return t.GetPAROverjetWindow(); }, "PAR Index overjet", {450, 330}},
        {9, [](const AnalisysTabWidget& t) -> QWidget* { return t.GetPAROverbiteWindow(); }, "PAR Index overbite", {500, 340}},
        {10, [](const AnalisysTabWidget& t) -> QWidget* { return t.GetPARCenterlineWindow(); }, "PAR Index centerline", {350, 210}},
        {11, [](const AnalisysTabWidget& t) -> QWidget* { return t.GetPARBuccalWindow(); }, "PAR Index buccal occlusion", {400, 450}},
    };
    for (const Case& c : cases) {
        ClickRow(c.row);
        QWidget* w = c.window(tab);
        EXPECT_TRUE(w->isVisible()) << c.row;
        EXPECT_EQ(c.title, w->windowTitle()) << c.row;
        EXPECT_EQ(c.size, w->size()) << c.row;
        // The tool flag makes it a window of its own, which is why it can be visible although the
        // tab itself is not shown.
        EXPECT_TRUE(w->windowFlags() & Qt::Tool) << c.row;
        const std::vector<QWidget*> all = {tab.GetPARSegmentWindow(), tab.GetPARBuccalWindow(),
                                           tab.GetPAROverjetWindow(), tab.GetPAROverbiteWindow(),
                                           tab.GetPARCenterlineWindow()};
        // Compares two booleans: visible is expected for the opened window and hidden for the
        // other four.
        for (QWidget* other : all)
            EXPECT_EQ(other == w, other->isVisible()) << "row " << c.row << " hides the others";
    }
    // The segment rows are coloured and 24 high.
    ClickRow(2);
    QTableWidget* table = tab.GetPARSegmentWindow()->GetTable();
    // Asserted, since the cell read below would be null in a table without rows.
    ASSERT_EQ(6, table->rowCount());
    EXPECT_EQ(24, table->rowHeight(0));
    EXPECT_EQ(QColor(106, 115, 145), table->item(0, 1)->background().color());
    EXPECT_EQ(180, table->columnWidth(0));

    // Another current analysis: a row click does nothing.
    tab.GetPARSegmentWindow()->hide();
    // Changed on the model without updating the tab, so the click itself has to look up which
    // analysis is current.
    model->parameters.currentAnalysis = model->analyses[0];
    ClickRow(9);
    // The overbite window was closed when row 10 was opened above, so only this click could have
    // made it visible.
    EXPECT_FALSE(tab.GetPAROverbiteWindow()->isVisible());
}

// The bytes belong to the windows in slices: 0-2 right buccal, 9 centreline, 10-12 left buccal,
// with 6 and 7 for the overbite choices. The expected array is carried from one Apply to the next,
// so a byte written outside its slice fails each later comparison.
TEST_F(PARWindowsTest, WindowsShowTheRecordAndApplyWritesOnlyTheirBytes)
{
    // Set after the fixture has updated the tab, so a window can show these values only by reading
    // the record when its row is clicked.
    par->record.values[0] = 2;
    // -1 stands for no choice; the window then has no button checked for it.
    par->record.values[6] = -1;
    par->record.values[7] = 2;
    par->record.values[9] = 1;
    par->record.values[10] = 1;
    par->record.values[11] = 0;
    par->record.values[12] = 4;

    ClickRow(9);
    PARIndexOverbiteWidget* overbite = tab.GetPAROverbiteWindow();
    EXPECT_EQ(std::vector<int>{2}, Checked(overbite->GetGroup())) << "only the overbite button 2";
    EXPECT_EQ(-1, overbite->GetOpenBiteChoice());
    EXPECT_EQ(2, overbite->GetOverbite());
    EXPECT_EQ("-", overbite->GetMeasuredScoreLabel()->text());

    // Cancel: record and history unchanged.
    const auto before = Bytes();
    const size_t steps = Steps();
    // Changes the choice inside the window first, so that Cancel has something to throw away.
    QTest::mouseClick(Button(overbite->GetGroup(), 0), Qt::LeftButton);
    QTest::mouseClick(overbite->GetCancelButton(), Qt::LeftButton);
    EXPECT_FALSE(overbite->isVisible());
    EXPECT_EQ(before, Bytes());
    EXPECT_EQ(steps, Steps());

    // Left buccal occlusion shows bytes 10-12; Apply writes those only, one step.
    ClickRow(11);
    PARIndexBuccalOcclusionWidget* buccal = tab.GetPARBuccalWindow();
    EXPECT_EQ(1, buccal->GetAnteroPosterior());
    EXPECT_EQ(0, buccal->GetVertical());
    EXPECT_EQ(4, buccal->GetTransverse());
    // Counted after the window is open, so that any step made by opening it is not taken for the
    // one Apply makes.
    const size_t afterTurn = Steps();
    QTest::mouseClick(Button(buccal->GetAnteroPosteriorGroup(), 2), Qt::LeftButton);
    QTest::mouseClick(Button(buccal->GetTransverseGroup(), 3), Qt::LeftButton);
    QTest::mouseClick(buccal->GetApplyButton(), Qt::LeftButton);
    EXPECT_FALSE(buccal->isVisible());
    // Byte 11 is left out below: its 0 was shown and not changed, so Apply must write the same 0
    // back.
    auto expected = before;
    expected[10] = 2;
    expected[12] = 3;
    EXPECT_EQ(expected, Bytes());
    EXPECT_EQ(afterTurn + 1, Steps());

    // Right buccal occlusion from bytes 0-2; a cleared group stores -1.
    ClickRow(7);
    EXPECT_EQ(2, buccal->GetAnteroPosterior());
    // This check proves the shared window was refilled: the left side had 0 here, while the
    // antero-posterior 2 above equals what was just stored for the left.
    EXPECT_EQ(-1, buccal->GetVertical()) << "no button for -1";
    QTest::mouseClick(Button(buccal->GetVerticalGroup(), 1), Qt::LeftButton);
    QTest::mouseClick(buccal->GetApplyButton(), Qt::LeftButton);
    // Only the vertical was clicked: byte 0 keeps its 2, and byte 2 goes back as the unset value
    // it was.
    expected[1] = 1;
    EXPECT_EQ(expected, Bytes());

    // Centreline.
    ClickRow(10);
    PARIndexCenterlineWidget* centre = tab.GetPARCenterlineWindow();
    EXPECT_EQ(1, centre->GetValue());
    QTest::mouseClick(Button(centre->GetGroup(), 2), Qt::LeftButton);
    QTest::mouseClick(centre->GetApplyButton(), Qt::LeftButton);
    expected[9] = 2;
    EXPECT_EQ(expected, Bytes());

    // The page follows after the refresh.
    tab.Update(&study, false);
    // Label 9 is row 10, the centreline, whose byte was just set to 2.
    EXPECT_EQ("2", tab.GetPARScoreLabels()[9]->GetText());
    // One unset byte is enough: bytes 0 and 1 hold 2 and 1, yet no partial sum is shown.
    EXPECT_EQ("not measured", tab.GetPARScoreLabels()[6]->GetText()) << "right transverse still unset";
    EXPECT_EQ("5", tab.GetPARScoreLabels()[10]->GetText()) << "left 2 + 0 + 3";
}

// Covers the path from a measured length to a stored score: the lists score their entries, a
// chosen entry fills the window, Apply stores it, and a refresh copes with measurements that have
// been deleted.
TEST_F(PARWindowsTest, MeasurementListsScoreByTheirBands)
{
    struct Case
    {
        bool overbite;
        float mm;
        int score;
    };
    // The upper end of a band belongs to it: an overbite of 3.0 mm scores 3 and 3.01 scores 4, an
    // overjet of 9.0 scores 3 and 9.5 scores 4. An overjet of 3.0 still scores 0.
    const std::vector<Case> cases = {{true, 0.5f, 1},  {true, 1.0f, 1},   {true, 1.5f, 2}, {true, 3.0f, 3},
                                     {true, 3.01f, 4}, {false, 3.0f, 0},  {false, 5.0f, 1}, {false, 7.0f, 2},
                                     {false, 9.0f, 3}, {false, 9.5f, 4}};
    for (const Case& c : cases) {
        // The two kinds measure along different axes, z for the overbite and y for the overjet, so
        // each fixture point is moved along its own.
        if (c.overbite)
            AddFront<M::OverbiteMeasurement>(L"OB", Point(0, 0, 1), c.mm);
        else
            AddFront<M::OverjetMeasurement>(L"OJ", Point(0, 1, 0), c.mm);
    }
    ClickRow(9);
    PARIndexOverbiteWidget* overbite = tab.GetPAROverbiteWindow();
    ClickRow(8);
    PARIndexOverjetWidget* overjet = tab.GetPAROverjetWindow();
    // Fills the overbite list directly; its window was closed by opening row 8, and the scores do
    // not depend on it being visible.
    overbite->SetGeometry(model);
    std::vector<int> obScores, ojScores;
    // Splits the expected scores by kind and keeps their order, which is also the order in which
    // the measurements were added.
    for (const Case& c : cases)
        (c.overbite ? obScores : ojScores).push_back(c.score);
    EXPECT_EQ(obScores, std::vector<int>(overbite->GetScores().begin(), overbite->GetScores().end()));
    EXPECT_EQ(ojScores, std::vector<int>(overjet->GetScores().begin(), overjet->GetScores().end()));
    // An entry's text is its position among the overjets, then its name; the overbites added
    // earlier are not counted.
    EXPECT_EQ("0 - OJ", overjet->GetMeasurementCombo()->itemText(0));
    EXPECT_EQ(-1, overjet->GetMeasurementCombo()->currentIndex());
    EXPECT_FALSE(overjet->GetShowButton()->isEnabled());

    // Choosing entry 4 (9.5 mm) shows 4 beside "From measurement", selected.
    overjet->GetMeasurementCombo()->setCurrentIndex(4);
    // Setting the index from code does not emit this signal, which Qt keeps for a choice by the
    // user, so the test sends it itself.
    emit overjet->GetMeasurementCombo()->activated(4);
    EXPECT_EQ("4", overjet->GetMeasuredScoreLabel()->text());
    EXPECT_EQ(0, overjet->GetFromMeasurement());
    EXPECT_TRUE(overjet->GetShowButton()->isEnabled());
    // A click in the cross-bite group must not uncheck the measurement choice, which an exclusive
    // group shared by both would do.
    QTest::mouseClick(Button(overjet->GetCrossBitesGroup(), 1), Qt::LeftButton);
    EXPECT_EQ(0, overjet->GetFromMeasurement()) << "its own group";
    QTest::mouseClick(overjet->GetApplyButton(), Qt::LeftButton);
    // The overjet's slice is bytes 3-5: the measurement choice, the cross bite, then the measured
    // score.
    EXPECT_EQ(0, par->record.values[3]);
    EXPECT_EQ(1, par->record.values[4]);
    EXPECT_EQ(4, par->record.values[5]);
    for (M::Measurement* m : model->measurements) {
        if (dynamic_cast<M::OverjetMeasurement*>(m) != nullptr) {
            EXPECT_FALSE(m->IsVisible()) << "Apply hides the overjets";
        } else if (dynamic_cast<M::OverbiteMeasurement*>(m) != nullptr) {
            EXPECT_TRUE(m->IsVisible());
        }
    }

    // The overbite: entry 4 (3.01 mm) scores 4, clears the overbite buttons.
    ClickRow(9);
    // Gives the overbite a choice of 1, so that the change to -1 below comes from picking the
    // entry.
    overbite->SetChoices(-1, 1);
    overbite->GetMeasurementCombo()->setCurrentIndex(4);
    emit overbite->GetMeasurementCombo()->activated(4);
    EXPECT_EQ("4", overbite->GetMeasuredScoreLabel()->text());
    EXPECT_EQ(1, overbite->GetOpenBiteChoice());
    EXPECT_EQ(-1, overbite->GetOverbite());

    // A refresh keeps the entry position and the measured score; none when gone.
    tab.Update(&study, false);
    EXPECT_EQ(4, overbite->GetMeasurementCombo()->currentIndex());
    EXPECT_EQ(4, overbite->GetMeasuredScore());
    // Runs backwards, because erasing moves the later entries down and a forward loop would skip
    // the one after each removal.
    for (int i = static_cast<int>(model->measurements.size()) - 1; i >= 0; --i) {
        M::Measurement* m = model->measurements[static_cast<size_t>(i)];
        // The kind is tested first, so the long overjets stay. Of the overbites 3.0 and 3.01 go,
        // and 0.5, 1.0 and 1.5 remain.
        if (dynamic_cast<M::OverbiteMeasurement*>(m) != nullptr && m->GetValue() > 2.9f) {
            model->measurements.erase(model->measurements.begin() + i);
            delete m;
        }
    }
    tab.Update(&study, false);
    EXPECT_EQ(3, overbite->GetMeasurementCombo()->count());
    // Position 4 no longer exists among three entries, so the choice is dropped and not moved to a
    // neighbour.
    EXPECT_EQ(-1, overbite->GetMeasurementCombo()->currentIndex());
    EXPECT_FALSE(overbite->GetShowButton()->isEnabled());
    EXPECT_EQ("4", overbite->GetMeasuredScoreLabel()->text()) << "survives the refill";
}

// The row is opened before the language changes, so the change meets an open window. The Apply at
// the end shows that the new window is connected to the record as the first one was.
TEST_F(PARWindowsTest, ALanguageChangeMakesTheWindowsAnewAndApplyStillReachesTheRecord)
{
    PARIndexCenterlineWidget* old = tab.GetPARCenterlineWindow();
    ClickRow(10);
    // Replaces the windows, so pointers taken before this call must not be used; the lines below
    // ask the tab again each time.
    tab.Retranslate();
    EXPECT_NE(nullptr, tab.GetPARCenterlineWindow());
    EXPECT_FALSE(tab.GetPARCenterlineWindow()->isVisible()) << "the new window is closed";
    (void)old;
    ClickRow(10);
    QTest::mouseClick(Button(tab.GetPARCenterlineWindow()->GetGroup(), 0), Qt::LeftButton);
    QTest::mouseClick(tab.GetPARCenterlineWindow()->GetApplyButton(), Qt::LeftButton);
    EXPECT_EQ(0, par->record.values[9]);
    // Searches the whole tree below the tab, so an old window left behind as its child would make
    // this 2.
    EXPECT_EQ(1u, tab.findChildren<PARIndexCenterlineWidget*>().size());
}

} // namespace
