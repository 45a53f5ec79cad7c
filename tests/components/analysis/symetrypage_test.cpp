// The symmetry page of the analysis tab offscreen: the rows and colours of
// both tables from a hand-made axis, the controls as one undo step each,
// and a refresh that calls no setter.
#include "applicationsettings/settings.h"
#include "components/analysis/analisystabwidget.h"
#include "geometry/geometry.h"
#include "geometry/measurements/symetry.h"
#include "history/historymanager.h"
#include "studies/study.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using Vreo::Components::AnalisysTabWidget;
using Vreo::Math::Point;
namespace M = Vreo::Measurements;

namespace {

// Feeds hand-made points into the model's symmetry object and reads back what the page shows for
// them. Data goes one way on a refresh, from model to tables and controls, and the other way on a
// click, which changes the model and adds one undo step. The fixture makes the symmetry analysis
// current but leaves the first update to each test, so points can be set before the page is
// filled. Undo counts are compared around both directions, since a refresh that called a setter
// would add steps of its own.
class SymetryPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is shared by the whole process; without this, steps from an earlier test
        // would remain in it.
        Vreo::History::HistoryManager::Instance().Clear();
        model = study.GetCurrentGeometry();
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(model->symmetry != nullptr);
        model->parameters.currentAnalysis = model->analyses[8];
        // Borrowed: the model's smart pointer keeps ownership, so this is valid only as long as
        // the study's geometry.
        symetry = model->symmetry.get();
    }
    void TearDown() override { Vreo::History::HistoryManager::Instance().Clear(); }
    size_t Steps() const { return Vreo::History::HistoryManager::Instance().GetUndoCount(); }
    static Vreo::Math::GeometryObjectPoint At(float x, float y, float z)
    {
        Vreo::Math::GeometryObjectPoint p;
        p.point = Point(x, y, z);
        return p;
    }
    static QString Cell(QTableWidget* t, int r, int c)
    {
        return t->item(r, c) != nullptr ? t->item(r, c)->text() : QString("<none>");
    }
    // Reads the colour from the settings, so the tests hold for any configured palette. The parts
    // are fractions from 0 to 1, and the alpha is fixed at opaque.
    static QColor Colour(int index)
    {
        const Vreo::Math::Color c = Vreo::ApplicationSettings::Settings::GetInstance()->GetColor(index);
        return QColor::fromRgbF(c.r, c.g, c.b, 1.0);
    }

    // Must stay above the tab: members are destroyed in reverse order, so the tab goes first and
    // never points to a dead study.
    Vreo::Studies::Study study{true};
    Vreo::Geometry::Geometry* model = nullptr;
    M::Symetry* symetry = nullptr;
    AnalisysTabWidget tab{QStringLiteral("Analysis"), nullptr};
};

TEST_F(SymetryPageTest, ThePageHoldsItsControlsAndHidesTheChart)
{
    tab.Update(&study, false);
    EXPECT_EQ(tab.GetSymetryPage(), tab.GetPageStack()->currentWidget());
    // The tab is not shown here, so isVisible would be false for the chart in either case;
    // isHidden asks about the chart's own state.
    EXPECT_TRUE(tab.GetChart()->isHidden());
    EXPECT_EQ("Maxilla", tab.GetSymetryMaxillaButton()->text());
    EXPECT_EQ("Mandible", tab.GetSymetryMandibleButton()->text());
    EXPECT_EQ("New axis", tab.GetSymetryNewAxisButton()->text());
    EXPECT_EQ("Axis from grid", tab.GetSymetryAxisFromGridButton()->text());
    EXPECT_EQ("Show all", tab.GetSymetryShowAllBox()->text());
    EXPECT_EQ("Free", tab.GetSymetryTabs()->tabText(0));
    EXPECT_EQ("From analysis", tab.GetSymetryTabs()->tabText(1));
    EXPECT_EQ("SymetryTabWidget", tab.GetSymetryTabs()->objectName());
    // Looks the bar up by type and name, so renaming it would fail here.
    EXPECT_NE(nullptr, tab.GetSymetryTabs()->findChild<QTabBar*>("SymetryTabBar"));
    const QStringList free = {"dx [mm]", "dz [mm]", "x [mm]", "z [mm]", "x [mm]", "z [mm]"};
    // Same order as the free table, with an angle added after each side's x and z, which makes
    // eight columns instead of six.
    const QStringList analysis = {"dx [mm]", "dz [mm]",        "x [mm]", "z [mm]",
                                  QString::fromUtf8("angle [\u00b0]"), "x [mm]", "z [mm]", QString::fromUtf8("angle [\u00b0]")};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(free[c], tab.GetSymetryFreeTable()->horizontalHeaderItem(c)->text()) << c;
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(analysis[c], tab.GetSymetryAnalysisTable()->horizontalHeaderItem(c)->text()) << c;
    // Each column at least 50 pixels wide and wide enough for its header's words.
    for (QTableWidget* table : {tab.GetSymetryFreeTable(), tab.GetSymetryAnalysisTable()})
        for (int c = 0; c < table->columnCount(); ++c) {
            EXPECT_GE(table->columnWidth(c), 50) << c;
            EXPECT_GE(table->columnWidth(c), table->horizontalHeader()->sectionSizeHint(c)) << c;
        }
    EXPECT_EQ(0, tab.GetSymetryFreeTable()->rowCount()) << "an axis without three points: no rows";

    // A null study is allowed and leaves the analysis table without rows.
    tab.Update(nullptr, false);
    EXPECT_EQ(0, tab.GetSymetryAnalysisTable()->rowCount());
}

// Points are paired in the order they were picked, first with second, third with fourth. A last
// point without a partner still gets a row, with its second side and both differences blank.
TEST_F(SymetryPageTest, FreeModeRowsFromThePickedPairs)
{
    // Mid-sagittal plane x = 0, transverse plane y = 0: x and z are |x| and |y|.
    symetry->points[M::Symetry::kAxisPoints] = {At(0, 10, 0), At(0, -10, 0), At(3, 0, 0)};
    // The first pair gives dx = 12.34 - 11 = 1.34, shown as 1.3, and dz = 4 - 5 = -1.0. The third
    // point lies 7 and 2 from the planes and stands alone. Three points therefore make two rows.
    symetry->points[M::Symetry::kUpperPoints] = {At(12.34f, 4, 1), At(-11, 5, 0), At(7, -2, 0)};
    const size_t steps = Steps();
    tab.Update(&study, false);
    QTableWidget* t = tab.GetSymetryFreeTable();
    ASSERT_EQ(2, t->rowCount());
    const std::vector<std::vector<QString>> rows = {{"1.3", "-1.0", "12.3", "4.0", "11.0", "5.0"},
                                                    {"", "", "7.0", "2.0", "", ""}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(rows[size_t(r)][size_t(c)], Cell(t, r, c)) << r << "," << c;
    // Each side has one colour: columns 2 and 3 belong to the first point, 4 and 5 to the second.
    // The difference columns have no background.
    EXPECT_EQ(Colour(9), t->item(0, 2)->background().color());
    EXPECT_EQ(Colour(10), t->item(0, 4)->background().color());
    EXPECT_EQ(Colour(10), t->item(1, 5)->background().color()) << "empty second side keeps its colour";
    EXPECT_EQ(QColor(255, 255, 255), t->item(0, 0)->foreground().color());
    EXPECT_EQ(Qt::NoBrush, t->item(0, 0)->background().style());
    EXPECT_EQ(0, t->currentRow());
    EXPECT_EQ(24, t->rowHeight(1));
    // Filling the tables and setting the controls must not be taken for user input, which would
    // have added a step.
    EXPECT_EQ(steps, Steps()) << "a refresh calls no setter";

    // The mandible: its (empty) list, colours 11 and 12, one undo step.
    QTest::mouseClick(tab.GetSymetryMandibleButton(), Qt::LeftButton);
    EXPECT_TRUE(symetry->IsMandible());
    EXPECT_EQ(steps + 1, Steps());
    // Set after the switch, so the rows checked next can come only from the lower list; one point
    // makes one row.
    symetry->points[M::Symetry::kLowerPoints] = {At(5, 1, 0)};
    tab.Update(&study, false);
    ASSERT_EQ(1, t->rowCount());
    EXPECT_EQ(Colour(11), t->item(0, 2)->background().color());
    EXPECT_TRUE(tab.GetSymetryMandibleButton()->isChecked());
    // Still the one step from the click: the refresh checked the mandible button without calling
    // the setter again.
    EXPECT_EQ(steps + 1, Steps());
}

TEST_F(SymetryPageTest, EachControlIsOneUndoStepAndTheRefreshFollowsTheModel)
{
    symetry->points[M::Symetry::kAxisPoints] = {At(0, 10, 0), At(0, -10, 0), At(3, 0, 0)};
    tab.Update(&study, false);
    // Holds the expected undo count. Each ++steps below raises it by one and compares, so an extra
    // or a missing step shows at the control that caused it.
    size_t steps = Steps();

    // "From analysis": one step; always seven rows, unmeasured teeth "not measured".
    tab.GetSymetryTabs()->setCurrentIndex(1);
    EXPECT_FALSE(symetry->IsFreeMode());
    EXPECT_EQ(++steps, Steps());
    tab.Update(&study, false);
    QTableWidget* a = tab.GetSymetryAnalysisTable();
    ASSERT_EQ(7, a->rowCount());
    // Column 7 is the second side's angle in the last row; column 0, checked next, is a
    // difference.
    EXPECT_EQ("not measured", Cell(a, 6, 7));
    EXPECT_EQ("not measured", Cell(a, 6, 0)) << "no difference without both teeth";
    EXPECT_EQ(steps, Steps());

    // Undo switches back at the next refresh, without a setter call.
    Vreo::History::HistoryManager::Instance().Undo();
    tab.Update(&study, false);
    EXPECT_EQ(0, tab.GetSymetryTabs()->currentIndex());
    EXPECT_TRUE(symetry->IsFreeMode());
    // Undo has taken a step off the count, so the expected number has to be read afresh.
    steps = Steps();

    QTest::mouseClick(tab.GetSymetryShowAllBox(), Qt::LeftButton);
    EXPECT_TRUE(symetry->IsShowAll());
    EXPECT_EQ(++steps, Steps());
    tab.Update(&study, false);
    EXPECT_TRUE(tab.GetSymetryShowAllBox()->isChecked());

    QTest::mouseClick(tab.GetSymetryNewAxisButton(), Qt::LeftButton);
    // The three points set at the start are gone, so the three found after the next click must
    // come from the grid.
    EXPECT_TRUE(symetry->GetAxisPoints().empty());
    EXPECT_EQ(++steps, Steps());
    QTest::mouseClick(tab.GetSymetryAxisFromGridButton(), Qt::LeftButton);
    EXPECT_EQ(3u, symetry->GetAxisPoints().size());

    // Without a study the controls do nothing.
    tab.Update(nullptr, false);
    // Read after the page has lost its study, so the comparison covers the two clicks alone.
    steps = Steps();
    QTest::mouseClick(tab.GetSymetryShowAllBox(), Qt::LeftButton);
    QTest::mouseClick(tab.GetSymetryNewAxisButton(), Qt::LeftButton);
    EXPECT_EQ(steps, Steps());
}

} // namespace
