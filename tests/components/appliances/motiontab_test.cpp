// The motion tab offscreen on a fixture motion library: tooth names, the
// enablings, the tooth picker's numbering, applying a library to the four
// first molars and the set dialog.
#include "components/appliances/motiontabwidget.h"

#include "applicationsettings/settings.h"
#include "components/widgets/combobox.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/measurementedit.h"
#include "components/widgets/toothedit.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "platform/kinvale/kinvale.h"
#include "studies/study.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using Vreo::ApplicationSettings::Settings;
using Vreo::Brackets::Motion;
using Vreo::Components::MotionTabWidget;
namespace Kinvale = Vreo::Platform::Kinvale;

namespace {

constexpr int kLibrary = 33;

// The members depend on each other: model points into study and is fetched in SetUp, and tab,
// declared last, is destroyed first, before the study it was given.
class MotionTabTest : public ::testing::Test
{
protected:
    // Registers one fake library, answered by lambdas, for the whole suite. The library names,
    // lengths and catalogue text the tests expect come from these answers.
    static void SetUpTestSuite()
    {
        Kinvale::MotionSetCalls calls;
        calls.GetKinvaleNr = [] { return kLibrary; };
        calls.GetKinvaleName = [](int) { return "Lindor"; };
        calls.GetLibraryVersion = [] { return "2.1"; };
        // Two lengths exist, 24 and 26, whatever the last three arguments are, so the type combo
        // has two entries.
        calls.GetAvalibleMotion = [](int lib, int len, int, int, int) {
            return lib == kLibrary && (len == 24 || len == 26);
        };
        calls.GetMotionLengthName = [](int, int len, int, int, int) { return len == 24 ? "L24" : "L26"; };
        calls.GetCatalogNr = [](int, int, int, int, int) { return "M-1"; };
        calls.GetCatalogNrAdditonalInfo = [](int, int, int, int, int) { return "info"; };
        ASSERT_TRUE(Kinvale::AddFixtureLibrary(calls));
    }
    static void TearDownTestSuite() { Kinvale::RemoveFixtureLibraries(); }

    // History and settings are shared by the whole process, so each test starts by clearing the
    // one and setting the other to format 0.
    void SetUp() override
    {
        Vreo::History::HistoryManager::Instance().Clear();
        Settings::GetInstance()->SetToothDescriptionFormat(0);
        model = study.GetCurrentGeometry();
        ASSERT_NE(model, nullptr);
        // Tooth indices start at 0, eight to a quadrant: 5 is tooth 16, 13 is 26, 21 is 36 and 29
        // is 46. Subtracting 3 gives the canine of the same quadrant: 5 - 3 = 2 is tooth 13.
        for (int molar : {5, 13, 21, 29}) {
            // The records as the segmentation makes them, the teeth measured.
            for (int index : {molar, molar - 3}) {
                Vreo::Brackets::Bracket& b = model->AddToothRecords(index);
                for (bool& set : b.settings.referenceSet)
                    set = true;
            }
            // Of the fixture's two lengths, 26 lies nearest to 25.7, and 26 is the number the
            // apply test expects.
            model->brackets[molar].settings.toothPoints[1].point = Vreo::Math::Point(25.7f, 0, 0);
            // The set the appliance had last.
            model->GetMotionOfTooth(molar)->settings.libraryId = kLibrary;
        }
    }
    void TearDown() override
    {
        // Runs after a failed test too, so a format chosen by one test does not leak into later
        // ones.
        Settings::GetInstance()->SetToothDescriptionFormat(0);
        Vreo::History::HistoryManager::Instance().Clear();
    }

    // Shows the tab and picks the tooth as a click on its field would.
    void Pick(int toothIndex)
    {
        // Calling the slots directly stands in for real show and focus events. The tab has the
        // study before it is told that it is visible, and gets it again before the pick.
        tab.Update(&study);
        tab.visibilityChangedSlot(true);
        tab.Update(&study);
        tab.EditFocusInSlot(tab.GetToothField(toothIndex));
    }

    Vreo::Studies::Study study{true};
    Vreo::Geometry::Geometry* model = nullptr;
    MotionTabWidget tab{QStringLiteral("Motion"), nullptr};
};

TEST_F(MotionTabTest, ToothNamesAndTheLibraryLists)
{
    // The first digit is index / 8 + 1 and the second index % 8 + 1, so 24 gives "41". An index
    // outside 0 to 31 gives "none".
    const std::pair<int, const char*> names[] = {{0, "11"}, {7, "18"}, {8, "21"}, {24, "41"},
                                                 {31, "48"}, {32, "none"}, {-1, "none"}};
    for (const auto& n : names)
        EXPECT_EQ(QString::fromLatin1(n.second), tab.GetToothName(n.first)) << n.first;
    EXPECT_TRUE(MotionTabWidget::AreLibrariesInstalled());
    // One prompt plus the one library. The set combo has no prompt, so there the same library sits
    // at index 0 and not 1.
    ASSERT_EQ(2, tab.GetApplySetCombo()->count());
    EXPECT_EQ(QStringLiteral("Select library"), tab.GetApplySetCombo()->itemText(0));
    EXPECT_EQ(QStringLiteral("Lindor 2.1"), tab.GetApplySetCombo()->itemText(1));
    EXPECT_EQ(QStringLiteral("Lindor 2.1"), tab.GetSetCombo()->itemText(0));
}

TEST_F(MotionTabTest, WithoutAStudyEverythingIsDisabledAndOnlyTheFourMolarsShow)
{
    tab.show();
    tab.Update(nullptr);
    EXPECT_FALSE(tab.GetApplyButton()->isEnabled());
    EXPECT_FALSE(tab.GetAcceptButton()->isEnabled());
    EXPECT_FALSE(tab.GetResetButton()->isEnabled());
    EXPECT_FALSE(tab.GetUseMotionBox()->isEnabled());
    EXPECT_FALSE(tab.GetSetCombo()->isEnabled());
    EXPECT_FALSE(tab.GetDistanceBox()->isEnabled());
    EXPECT_FALSE(tab.GetAngulationBox()->isEnabled());
    EXPECT_FALSE(tab.GetAutoRotateBox()->isEnabled());
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_FALSE(tab.GetAxisBox(axis)->isEnabled()) << axis;
    EXPECT_TRUE(tab.GetApplySetCombo()->isEnabled());
    EXPECT_TRUE(tab.GetTypeCombo()->isEnabled());
    for (int index = 0; index < 32; ++index) {
        const bool molar = index == 5 || index == 13 || index == 21 || index == 29;
        // isVisibleTo asks whether the field would show inside the tab, whatever the state of the
        // window itself. The molar fields are shown yet disabled.
        EXPECT_EQ(molar, tab.GetToothField(index)->isVisibleTo(&tab)) << index;
        EXPECT_FALSE(tab.GetToothField(index)->isEnabled()) << index;
        EXPECT_FALSE(tab.GetToothPicture(index)->isVisibleTo(&tab)) << index;
    }
}

TEST_F(MotionTabTest, PickingToothTwentySixUnderUniversalNumbersAndThePalmerPictures)
{
    Settings::GetInstance()->SetToothDescriptionFormat(2);
    tab.show();
    Pick(13);
    EXPECT_EQ(13, model->GetSelectedMotionTooth());
    EXPECT_EQ(7, model->GetActiveTool());
    EXPECT_EQ(QStringLiteral("14"), tab.GetToothField(13)->text());
    EXPECT_TRUE(tab.GetToothField(13)->styleSheet().contains(QStringLiteral("rgb(255, 64, 64)")));
    EXPECT_TRUE(tab.GetToothField(5)->styleSheet().isEmpty());
    // The label keeps the two-digit name although the fields show universal numbers: the same
    // tooth is 14 in its field.
    EXPECT_EQ(QStringLiteral("Tooth 26"), tab.GetCurrentToothLabel()->text());
    // Universal numbers go round the mouth, while indices grow away from the midline in each
    // quadrant. So quadrants one and three count backwards, 8 - 5 = 3 and 40 - 21 = 19, and two
    // and four are index + 1, as 29 gives 30.
    const std::pair<int, const char*> universal[] = {{7, "1"}, {15, "16"}, {23, "17"}, {31, "32"}, {5, "3"},
                                                     {21, "19"}, {29, "30"}};
    for (const auto& u : universal)
        EXPECT_EQ(QString::fromLatin1(u.second), tab.GetToothField(u.first)->text()) << u.first;
    // The type combo lists the set's lengths with the library's names.
    ASSERT_EQ(2, tab.GetTypeCombo()->count());
    EXPECT_EQ(QStringLiteral("L24"), tab.GetTypeCombo()->itemText(0));
    EXPECT_EQ(26, tab.GetTypeCombo()->itemData(1).toInt());

    // Format 1 replaces the text fields with pictures. Index 13 is still selected without a new
    // pick, so the choice survives the change of format.
    Settings::GetInstance()->SetToothDescriptionFormat(1);
    tab.Update(&study);
    for (int index = 0; index < 32; ++index) {
        const bool molar = index == 5 || index == 13 || index == 21 || index == 29;
        EXPECT_FALSE(tab.GetToothField(index)->isVisibleTo(&tab)) << index;
        EXPECT_EQ(molar, tab.GetToothPicture(index)->isVisibleTo(&tab)) << index;
        EXPECT_EQ(index == 13, tab.GetToothPicture(index)->IsSelected()) << index;
    }
}

TEST_F(MotionTabTest, AnAcceptedApplianceCanOnlyBeUnacceptedOrReset)
{
    Motion* motion = model->motions[5];
    motion->settings.used = true;
    motion->settings.accepted = true;
    tab.show();
    Pick(5);
    EXPECT_EQ(QStringLiteral("Unaccept"), tab.GetAcceptButton()->text());
    EXPECT_TRUE(tab.GetAcceptButton()->isEnabled());
    EXPECT_TRUE(tab.GetResetButton()->isEnabled());
    EXPECT_TRUE(tab.GetUseMotionBox()->isEnabled());
    EXPECT_TRUE(tab.GetTypeCombo()->isEnabled());
    EXPECT_FALSE(tab.GetSetCombo()->isEnabled());
    EXPECT_FALSE(tab.GetAngulationBox()->isEnabled());
    EXPECT_FALSE(tab.GetDistanceBox()->isEnabled());
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_FALSE(tab.GetAxisBox(axis)->isEnabled()) << axis;
    // click() does nothing on a disabled button, hence the check above. The model changes at once,
    // while the caption is checked after the next Update.
    tab.GetAcceptButton()->click();
    EXPECT_FALSE(motion->settings.accepted);
    tab.Update(&study);
    EXPECT_EQ(QStringLiteral("Accept"), tab.GetAcceptButton()->text());
    EXPECT_TRUE(tab.GetSetCombo()->isEnabled());
    EXPECT_TRUE(tab.GetDistanceBox()->isEnabled());
    EXPECT_EQ(QStringLiteral("M-1\ninfo"), tab.GetCatalogField()->toPlainText());

    // A distance within 0.1 of the appliance's is kept, one further away is replaced.
    motion->distanceToEdge = 3.0f;
    tab.GetDistanceBox()->SetValue(3.05);
    tab.Update(&study);
    EXPECT_DOUBLE_EQ(3.05, tab.GetDistanceBox()->value());
    tab.GetDistanceBox()->SetValue(4.0);
    tab.Update(&study);
    EXPECT_DOUBLE_EQ(3.0, tab.GetDistanceBox()->value());
}

TEST_F(MotionTabTest, ApplyMotionNeedsALibraryAndPutsItOnTheFourMolars)
{
    tab.show();
    Pick(5);
    // Item 0 is the prompt, so this click must leave all four unused. SetUp already gave them a
    // library id, so an id alone does not make a motion used.
    tab.GetApplyButton()->click();
    for (int molar : {5, 13, 21, 29})
        EXPECT_FALSE(model->motions[molar]->IsUsed()) << molar << ": \"Select library\" chosen";
    tab.GetApplySetCombo()->setCurrentIndex(1);
    tab.GetApplyButton()->click();
    EXPECT_EQ(0, tab.GetApplySetCombo()->currentIndex());
    for (int molar : {5, 13, 21, 29}) {
        const Motion& m = *model->motions[molar];
        EXPECT_TRUE(m.IsUsed()) << molar;
        EXPECT_EQ(26, m.settings.bracketNr) << molar;
    }
}

TEST_F(MotionTabTest, CancellingTheSetDialogChangesNothing)
{
    Motion* motion = model->motions[21];
    motion->settings.used = true;
    // 0 differs from the fixture's 33, so a set written in spite of the cancel would show.
    motion->settings.libraryId = 0;
    tab.show();
    Pick(21);
    QString title;
    // The slot blocks while its modal dialog is open, so the answer is queued first. If no dialog
    // appears, the cast yields null, title stays empty and the comparison fails.
    QTimer::singleShot(50, [&title] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            dialog->reject();
        }
    });
    tab.UseMotionSetChangedSlot(0);
    EXPECT_EQ(QStringLiteral("Select Motions set to:"), title);
    EXPECT_EQ(0, motion->settings.libraryId);
    EXPECT_EQ(0, motion->settings.bracketNr);
}

} // namespace
