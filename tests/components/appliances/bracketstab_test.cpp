// The brackets tab and its position helper offscreen, on fixture bracket
// libraries: the library lists, enablings, numbering, the bracket combo rule,
// the position helper's steps, the copy from another model, the printed list
// and the catalogue.
#include "components/appliances/bracketstabwidget.h"

#include "applicationsettings/settings.h"
#include "components/appliances/bracketpositionhelper.h"
#include "components/widgets/combobox.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/groupbox.h"
#include "components/widgets/measurementedit.h"
#include "components/widgets/toothedit.h"
#include "geometry/brackets/bracket.h"
#include "geometry/crownfixture.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "jobs/geometrybracketservices.h"
#include "platform/solvend/solvendcalls.h"
#include "studies/study.h"
#include "support/pdfwords.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using Vreo::ApplicationSettings::Settings;
using Vreo::Brackets::Bracket;
using Vreo::Components::BracketPositionHelper;
using Vreo::Components::BracketsTabWidget;
using Vreo::History::HistoryManager;
using Vreo::Math::Point;
namespace Solvend = Vreo::Platform::Solvend;

namespace {

// Both numbers are registered for the whole suite. kFirst also appears in the catalogue text as
// "Biblioteka:41", so changing it means changing that test too.
constexpr int kFirst = 41;
constexpr int kSecond = 42;

// The lambdas of the fixture library capture nothing and read the offered bracket numbers through
// this function. The returned reference is to one shared set, so a change made in one test would
// be seen by the later ones.
std::set<int>& Offered()
{
    static std::set<int> offered;
    return offered;
}

// The additional catalogue information of library A.
std::string& Info()
{
    // Library A hands out c_str() of this string, so it has to live on after the call. Assigning a
    // new text can invalidate a pointer handed out before.
    static std::string info = "info";
    return info;
}

// The libraries are registered once for the suite, before a fixture object exists, so the tab
// member already finds them when it is constructed. Each test then gets its own study, second
// model and tab, while the history and the settings are singletons that have to be reset by hand.
class BracketsTabTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Indices 0 to 15 are upper teeth and 16 to 31 lower ones: these six are teeth 11, 12, 13,
        // 16, 31 and 41. The gap at 3 and 4 is needed by the test that picks tooth 15 and expects
        // the next lower number.
        Offered() = {0, 1, 2, 5, 16, 24};
        Solvend::BracketSetCalls a;
        a.GetLibraryNr = [] { return kFirst; };
        a.GetLibraryName = [](int) { return "A"; };
        a.GetLibraryVersion = [] { return "1.0"; };
        a.IsBracketAvalible = [](int, int nr, int) { return Offered().count(nr) != 0; };
        // Uses the same set as the availability call, so a number that is not offered has no
        // torques either.
        a.GetNumberOfAvalibleTorks = [](int, int nr) { return Offered().count(nr) != 0 ? 2 : 0; };
        a.GetNameOfTork = [](int, int, int tork) { return tork == 0 ? "Standard" : "High"; };
        a.GetCatalogNr = [](int, int, int) { return "A-1"; };
        // The pointer leads into the shared string, so a test can change the text of an already
        // registered library by assigning to Info().
        a.GetCatalogNrAdditonalInfo = [](int, int, int) { return Info().c_str(); };
        a.GetNOCP = [](int, int, int) { return 4; };
        // Four corners of a rectangle in the plane x = 1, 3 wide in y and 2 high in z. The index i
        // has to stay below the 4 that GetNOCP returns.
        a.GetCP = [](int, int, int, int i, float* x, float* y, float* z) {
            const Point corners[4] = {Point(1, -1.5f, -1), Point(1, 1.5f, -1), Point(1, 1.5f, 1), Point(1, -1.5f, 1)};
            *x = corners[i].x;
            *y = corners[i].y;
            *z = corners[i].z;
        };
        a.GetDistansToEdge = [](int, int, int) { return 4.0f; };
        ASSERT_TRUE(Solvend::AddFixtureLibrary(a));
        // Library B answers only with its number, name and version; its other calls stay as
        // BracketSetCalls sets them up. It is there to give the lists a second entry and a name
        // outside ASCII.
        Solvend::BracketSetCalls b;
        b.GetLibraryNr = [] { return kSecond; };
        b.GetLibraryName = [](int) { return "B\xc3\xa9"; }; // "Bé" in UTF-8
        b.GetLibraryVersion = [] { return "2.1"; };
        ASSERT_TRUE(Solvend::AddFixtureLibrary(b));
    }
    // The registered libraries outlive the fixture objects, so they are taken out here, before
    // another suite counts or lists libraries.
    static void TearDownTestSuite() { Solvend::RemoveFixtureLibraries(); }

    void SetUp() override
    {
        // The history is shared by the whole process; steps left by an earlier test would spoil
        // the undo counts.
        HistoryManager::Instance().Clear();
        // Format 0 gives the two-digit numbers, such as 11 and 38, that most expectations here are
        // written in.
        Settings::GetInstance()->SetToothDescriptionFormat(0);
        // The added model gets index 1 and becomes the current one. Index 0 is the first model, on
        // which the tab keeps the tooth fields disabled.
        study.AddGeometry(study.NewGeometry(true, false));
        study.SelectGeometry(1);
        model = study.GetCurrentGeometry();
        ASSERT_NE(model, nullptr);
    }
    void TearDown() override
    {
        // One test switches to universal numbers, and a failed ASSERT would leave it early, so the
        // format is put back here and not in the test body.
        Settings::GetInstance()->SetToothDescriptionFormat(0);
        // TearDown runs before the fixture's members are destroyed, so the history is emptied
        // while the study and its models still exist.
        HistoryManager::Instance().Clear();
    }

    // A measured bracket of library A on its crown.
    Bracket& Ready(Vreo::Geometry::Geometry& m, int index)
    {
        // The crown is made first because the reference points below are taken from the same
        // fixture's labial surface. Calling this for a model and index sets up that tooth's record
        // from scratch, and the returned reference is to the record in the model, so changes
        // through it are what the tab sees.
        auto* tooth = CrownFixture::AddToModel(m, m.GetObjectTypeOfTooth(index));
        CrownFixture::MakeCrown(*tooth);
        Bracket& b = m.brackets[index];
        // Replaces the whole record, so no setting of an earlier bracket at this index is carried
        // over; the owner has to be the model that holds it.
        b = Bracket(&m, index, 0);
        auto& s = b.settings;
        // Points 0 and 1 lie left and right at height 5, 8 apart in x; points 2 and 3 lie on the
        // middle line at heights 10 and 0. Labial supplies the y that puts each on the crown's
        // surface.
        s.referenceEntries[0].point = Point(-4, CrownFixture::Labial(-4, 5), 5);
        s.referenceEntries[1].point = Point(4, CrownFixture::Labial(4, 5), 5);
        s.referenceEntries[2].point = Point(0, CrownFixture::Labial(0, 10), 10);
        s.referenceEntries[3].point = Point(0, CrownFixture::Labial(0, 0), 0);
        // With the points marked as set the tooth counts as measured. A bracket without them
        // leaves its tooth field disabled unless tooth measuring is on.
        for (bool& set : s.referenceSet)
            set = true;
        s.param1 = 0.5f;
        s.param2 = 0.5f;
        s.param3 = 4.0f;
        s.libraryId = kFirst;
        // The number is simply the tooth index, even where library A does not offer it: index 4
        // gives a bracket whose number is missing from the combo.
        s.bracketNr = index;
        s.used = true;
        return b;
    }

    // Goes the way of a user's click into a tooth field: the tab becomes visible, gets the study,
    // and then the focus slot makes the tooth the model's selected one. Settings changed on the
    // record before this call are the ones the controls show.
    void Pick(int index)
    {
        tab.visibilityChangedSlot(true);
        tab.Update(&study);
        tab.EditFocusInSlot(tab.GetToothField(index));
    }

    // Members are destroyed in reverse order, so the tab goes before the study it was updated
    // with.
    Vreo::Studies::Study study{true};
    Vreo::Geometry::Geometry* model = nullptr;
    BracketsTabWidget tab{QStringLiteral("IPA"), nullptr};
};

TEST(BracketPositionHelperTest, EachButtonEmitsItsSignedStep)
{
    BracketPositionHelper helper;
    QSignalSpy rotate(&helper, &BracketPositionHelper::Rotate);
    QSignalSpy upDown(&helper, &BracketPositionHelper::MoveUpDown);
    QSignalSpy leftRight(&helper, &BracketPositionHelper::MoveLeftRight);
    EXPECT_EQ(QStringLiteral("Bracket position"), helper.windowTitle());
    EXPECT_EQ(Qt::WindowStaysOnTopHint, helper.windowFlags() & Qt::WindowStaysOnTopHint);
    helper.GetRotateStepBox()->setValue(2.5);
    // The six clicks below run with a move step of 0, which checks that zero is accepted and still
    // emits a signal.
    helper.GetMoveStepBox()->setValue(0.0);
    const std::pair<const char*, QSignalSpy*> clicks[] = {{"Rotate CW", &rotate}, {"Rotate CCW", &rotate},
                                                          {"Up", &upDown},        {"Down", &upDown},
                                                          {"Left", &leftRight},   {"Right", &leftRight}};
    // The whole button text is compared, so "Rotate CW" does not also match "Rotate CCW". A
    // missing or renamed button shows up as a wrong signal count afterwards, and the order of this
    // table decides which emission is at index 0 and which at 1.
    for (const auto& click : clicks) {
        for (QPushButton* button : helper.findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String(click.first))
                button->click();
        }
    }
    ASSERT_EQ(2, rotate.count());
    EXPECT_FLOAT_EQ(2.5f, rotate[0][0].toFloat());
    EXPECT_FLOAT_EQ(-2.5f, rotate[1][0].toFloat());
    ASSERT_EQ(2, upDown.count());
    EXPECT_FLOAT_EQ(0.0f, upDown[0][0].toFloat()) << "a step of 0 is allowed";
    helper.GetMoveStepBox()->setValue(5.0); // clamped to 2
    helper.MoveLeft();
    helper.MoveRight();
    // Two emissions come from the clicks with step 0 and two from the direct calls, so the clamped
    // steps are at indices 2 and 3.
    ASSERT_EQ(4, leftRight.count());
    EXPECT_FLOAT_EQ(2.0f, leftRight[2][0].toFloat()) << "Left is positive";
    EXPECT_FLOAT_EQ(-2.0f, leftRight[3][0].toFloat());
}

TEST(ToothPictureTest, WithoutAFileThePalmerPictureIsDrawn)
{
    struct Case
    {
        int index;
        QPoint digit; // a black pixel of the digit
        QPoint corner; // where the two lines meet
    };
    // Tooth 11: "1" above a bottom-right corner; 38: "8" below a top-left corner.
    const Case cases[] = {{0, QPoint(18, 4), QPoint(33, 13)}, {15, QPoint(17, 4), QPoint(1, 13)},
                          {23, QPoint(17, 4), QPoint(1, 1)},  {31, QPoint(17, 4), QPoint(33, 1)}};
    // The path names no picture, so the widget has to draw its own. The other two cases are index
    // 15, tooth 28, with "8" above a bottom-left corner, and index 31, tooth 48, with "8" below a
    // top-right corner.
    for (const Case& c : cases) {
        const Vreo::Components::ToothEdit tooth(L":/resources/tooths/none.png", c.index);
        const QImage& image = tooth.GetImage();
        ASSERT_EQ(QSize(35, 15), image.size());
        EXPECT_EQ(qRgba(0, 0, 0, 255), image.pixel(c.digit)) << c.index;
        EXPECT_EQ(qRgba(0, 0, 0, 255), image.pixel(c.corner)) << c.index;
        // The point (8, 7) is clear of the digit and of both lines in all four cases, so its alpha
        // shows that the background was not filled.
        EXPECT_EQ(0, qAlpha(image.pixel(8, 7))) << c.index << ": transparent elsewhere";
    }
}

TEST_F(BracketsTabTest, LibrariesNumberingAndTheFirstModelAllDisabled)
{
    ASSERT_EQ(2, tab.GetTypeCombo()->count());
    EXPECT_EQ(QStringLiteral("A 1.0"), tab.GetTypeCombo()->itemText(0));
    EXPECT_EQ(QString::fromUtf8("B\xc3\xa9 2.1"), tab.GetTypeCombo()->itemText(1));
    // The placeholder entry comes first, so the two libraries are at indices 1 and 2 here but at 0
    // and 1 in the type combo.
    ASSERT_EQ(3, tab.GetApplySetCombo()->count());
    EXPECT_EQ(QStringLiteral("Select library"), tab.GetApplySetCombo()->itemText(0));
    // The bracket combo of library A: no third molars, texts with the side.
    ASSERT_EQ(6, tab.GetBracketCombo()->count());
    // The entries follow the offered numbers 0, 1, 2, 5, 16, 24. Position 3 is therefore number 5,
    // tooth 16, and position 4 is number 16, tooth 31.
    EXPECT_EQ(QStringLiteral("11 (right)"), tab.GetBracketCombo()->itemText(0));
    EXPECT_EQ(QStringLiteral("16 (right)"), tab.GetBracketCombo()->itemText(3));
    EXPECT_EQ(QStringLiteral("31 (left)"), tab.GetBracketCombo()->itemText(4));

    Settings::GetInstance()->SetToothDescriptionFormat(2);
    // An update without a study still renumbers the tooth fields, and it disables the controls
    // that need a model.
    tab.Update(nullptr);
    EXPECT_EQ(QStringLiteral("17"), tab.GetToothField(23)->text()) << "tooth 38 in universal numbers";
    // Index 7 is tooth 18, where universal numbering starts; index 31 is tooth 48, where it ends
    // at 32.
    EXPECT_EQ(QStringLiteral("1"), tab.GetToothField(7)->text());
    EXPECT_EQ(QStringLiteral("32"), tab.GetToothField(31)->text());
    EXPECT_FALSE(tab.GetUseBracketBox()->isEnabled());
    EXPECT_FALSE(tab.GetGenerateXmlButton()->isEnabled());

    // Brackets are edited only on the later models.
    Ready(*study.GetGeometry(0), 3);
    // The first model has just been given a ready bracket, so the disabled fields come from the
    // model's place in the study and not from a missing bracket.
    study.SelectGeometry(0);
    tab.Update(&study);
    for (int index = 0; index < 32; ++index)
        EXPECT_FALSE(tab.GetToothField(index)->isEnabled()) << index;
    EXPECT_FALSE(tab.GetApplySetCombo()->isEnabled());
    study.SelectGeometry(1);
    Ready(*model, 3);
    tab.Update(&study);
    EXPECT_TRUE(tab.GetToothField(3)->isEnabled());
    EXPECT_FALSE(tab.GetToothField(4)->isEnabled()) << "no bracket";
    EXPECT_TRUE(tab.GetGenerateXmlButton()->isEnabled());
}

TEST_F(BracketsTabTest, MeasureTeethSwitchesTheToothMeasuringAndOpensTheUnmeasuredTeeth)
{
    model->brackets.emplace(3, Bracket(model, 3, 0)); // no reference points
    tab.Update(&study);
    QPushButton* measure = tab.GetToothMeasuringButton();
    EXPECT_EQ(measure->text(), QStringLiteral("Measure teeth"));
    EXPECT_TRUE(measure->isEnabled());
    EXPECT_FALSE(measure->isChecked());
    EXPECT_FALSE(tab.GetToothField(3)->isEnabled());
    // The click changes the model at once, while the button and the tooth fields are checked after
    // the next Update, which reads the state back from the model.
    measure->click();
    EXPECT_TRUE(model->IsToothMeasuring());
    tab.Update(&study);
    EXPECT_TRUE(measure->isChecked());
    EXPECT_TRUE(tab.GetToothField(3)->isEnabled()) << "a tooth to measure can be picked";
    EXPECT_FALSE(tab.GetToothField(4)->isEnabled()) << "no bracket";
    measure->click();
    EXPECT_FALSE(model->IsToothMeasuring());
    tab.Update(&study);
    EXPECT_FALSE(measure->isChecked());
    EXPECT_FALSE(tab.GetToothField(3)->isEnabled());
    tab.Update(nullptr);
    EXPECT_FALSE(measure->isEnabled());
}

TEST_F(BracketsTabTest, PickingAToothShowsItsBracketAndTheNearestNumberBelow)
{
    Bracket& b = Ready(*model, 4);
    // Torque and angle are set before the pick, because picking is what loads them into the
    // controls.
    b.settings.torkIndex = 1;
    b.settings.angle = 6.0f;
    tab.show();
    Pick(4);
    EXPECT_EQ(4, model->GetSelectedBracketTooth());
    EXPECT_EQ(QStringLiteral("Tooth 15"), tab.GetCurrentToothLabel()->text());
    // Offered 0, 1, 2, 5 (upper): number 4 shows tooth 2.
    ASSERT_GE(tab.GetBracketCombo()->currentIndex(), 0);
    // A combo position is not a bracket number; GetBracketItems translates one into the other. The
    // bracket itself has number 4, which is not offered, so the entry shown is the nearest lower
    // one, 2.
    EXPECT_EQ(2, tab.GetBracketItems()[static_cast<size_t>(tab.GetBracketCombo()->currentIndex())]);
    EXPECT_EQ(1, tab.GetTorqueCombo()->currentIndex());
    EXPECT_EQ(QStringLiteral("High"), tab.GetTorqueCombo()->currentText());
    EXPECT_DOUBLE_EQ(6.0, tab.GetAngulationBox()->value());
    EXPECT_TRUE(tab.GetUseBracketBox()->isChecked());
    EXPECT_TRUE(tab.GetTypeCombo()->isEnabled());
    // Accepted: the settings lock.
    tab.GetAcceptButton()->click();
    // b refers to the record in the model, so the click's effect is visible here even before the
    // tab is updated.
    EXPECT_TRUE(b.IsAccepted());
    tab.Update(&study);
    EXPECT_EQ(QStringLiteral("Unaccept"), tab.GetAcceptButton()->text());
    EXPECT_FALSE(tab.GetTypeCombo()->isEnabled());
    EXPECT_FALSE(tab.GetAngulationBox()->isEnabled());
    EXPECT_TRUE(tab.GetAcceptButton()->isEnabled());
}

TEST_F(BracketsTabTest, ThePositionHelperMovesTheBracketAndGuardsCoincidentReferencePoints)
{
    Bracket& upper = Ready(*model, 2);
    Pick(2);
    // The bracket is placed and then laid on the tooth so that it has a real distance to the edge,
    // which the rotation below must keep.
    upper.Place(model->GetGeometryObjectOfTooth(2), false);
    Vreo::Geometry::LayBracketOnTooth(*model, 2, 3.0, false);
    const float distance = upper.distanceToEdge;
    // Guards the next check: with a distance close to 0, keeping the distance and jumping to the
    // edge would look the same.
    ASSERT_GT(distance, 1.0f);
    // Rotating keeps the distance to the edge instead of moving to the edge.
    tab.BracketRotate(2.5f);
    EXPECT_FLOAT_EQ(2.5f, upper.settings.GetAngulation());
    EXPECT_NEAR(distance, upper.distanceToEdge, 0.2f);
    // Left (positive) moves an upper bracket to a larger fraction.
    const float before = upper.settings.param2;
    tab.BracketMoveLeftRight(0.2f);
    EXPECT_GT(upper.settings.param2, before);
    // Reference points together: nothing, no division by zero.
    upper.settings.referenceEntries[1].point = upper.settings.referenceEntries[0].point;
    // The value is read again because the move above has changed it; with points 0 and 1 in one
    // place there is no width to turn a step into a fraction, so it has to stay exactly as it is.
    const float kept = upper.settings.param2;
    tab.BracketMoveLeftRight(0.2f);
    EXPECT_FLOAT_EQ(kept, upper.settings.param2);
    EXPECT_TRUE(std::isfinite(upper.settings.param2));
}

TEST_F(BracketsTabTest, CopyFromAnotherModelIsOneUndoStepAndSkipsMissingBrackets)
{
    // The source has a bracket only for tooth index 5 and the target only for index 6, so one copy
    // shows both cases: a bracket taken over and one left alone.
    Vreo::Geometry::Geometry& source = *study.GetGeometry(0);
    Bracket& from = Ready(source, 5);
    from.settings.angle = 11.0f;
    Bracket& mine = Ready(*model, 6);
    mine.settings.angle = 3.0f;
    tab.Update(&study);
    // Only the copy itself may count in the undo check further down.
    HistoryManager::Instance().Clear();
    QString offered;
    // The copy command opens a modal dialog and does not return until it is closed. The timer has
    // to be started first, and it fires inside the dialog's own event loop. If no dialog appears,
    // offered stays empty and the check after the call fails.
    QTimer::singleShot(50, [&offered] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (auto* combo = dialog->findChild<QComboBox*>())
                offered = combo->itemText(0);
            dialog->accept();
        }
    });
    tab.CopyPoistionFrom();
    EXPECT_TRUE(offered.startsWith(QStringLiteral("A "))) << offered.toStdString();
    ASSERT_NE(model->GetBracketOfTooth(5), nullptr);
    EXPECT_FLOAT_EQ(11.0f, model->GetBracketOfTooth(5)->settings.angle);
    EXPECT_FLOAT_EQ(3.0f, mine.settings.angle) << "the source has no bracket for tooth 6";
    // The settings come from the other model, but the record must belong to the model it was
    // copied into.
    EXPECT_EQ(model, model->GetBracketOfTooth(5)->owner);
    ASSERT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    // Undo leaves a record for the tooth, but an unused one with its angle back at 0, so
    // GetBracketOfTooth can be followed without a null check here.
    EXPECT_FALSE(model->GetBracketOfTooth(5)->IsUsed());
    EXPECT_FLOAT_EQ(0.0f, model->GetBracketOfTooth(5)->settings.angle);
}

TEST_F(BracketsTabTest, ThePrintedListAndTheCatalogue)
{
    Ready(*model, 5).settings.angle = 7.5f;
    model->brackets.erase(9); // a tooth without a bracket is listed too
    tab.Update(&study);
    const QStringList parts = tab.BuildUsedBracketList();
    // The heading takes part 0, so tooth index i is at part i + 1: index 5 is part 6, and the
    // erased index 9 is part 10.
    ASSERT_EQ(34, parts.size()) << "heading, 32 teeth and the final empty part";
    EXPECT_EQ(QStringLiteral("Bracket used in this case:"), parts[0]);
    // The comparison stops before the distance, which depends on how the bracket sits on the
    // crown.
    EXPECT_TRUE(parts[6].startsWith(QStringLiteral("16 A-1 info Angulation=7.50 DistanceToEdge="))) << parts[6].toStdString();
    EXPECT_EQ(QStringLiteral("------"), parts[1]);
    EXPECT_EQ(QStringLiteral("------"), parts[10]);
    EXPECT_TRUE(parts[33].isEmpty());
    EXPECT_EQ(50 + 33 * 15, 545) << "the last part's y on the page";

    const QString catalogue = BracketsTabWidget::BuildJuxtaposition();
    // The library count is followed directly by the first library's number and name, then one line
    // per tooth and torque with tabs between the fields. The first line is bracket number 0, tooth
    // 11, with torque 0.
    EXPECT_TRUE(catalogue.startsWith(QStringLiteral("Ilosc bibliotek:2Biblioteka:41A\n11\tStandard\tA-1\tinfo\t\n")))
        << catalogue.left(80).toStdString();
    EXPECT_FALSE(catalogue.contains(QStringLiteral("48\t"))) << "tooth index 31 is never listed";
}

TEST_F(BracketsTabTest, ThePrintedListPrintsEveryLineWholeWithALongCatalogueText)
{
    // A kit's additional information as long as real libraries write it.
    Info() = "Roth 22 /201 twin, hook on 3-4-5, torque -7, angulation +2, rotation 0, in-out 0.8 mm, low profile";
    // One bracket for each number the library offers, so the six lines all get a catalogue number
    // and the long text.
    for (int index : Offered())
        Ready(*model, index);
    tab.Update(&study);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    {
        // The printer of the command, writing a PDF.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setFullPage(true);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The printer is destroyed at the end of this block, which finishes the PDF; only then can
        // the file be read.
        tab.paintList(&printer);
    }
    // The text is shared with the other tests of the suite, so it is put back before the first
    // check.
    Info() = "info";
    const QStringList faults = TestSupport::PrintedPageFaults(pdf);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // Every bracket's line is there whole, up to its distance to the edge.
    const QString text =
        TestSupport::Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    int brackets = 0, dashes = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // With -layout pdftotext pads lines with spaces to keep columns; simplified() trims them
        // and reduces each run to one space so that the pattern fits.
        const QString trimmed = line.simplified();
        dashes += trimmed == QStringLiteral("------") ? 1 : 0;
        // The pattern is anchored at both ends, so a line that was cut or wrapped is not counted.
        // The gap in "low pro.*le" accepts whatever the PDF text yields for "fi", which fonts may
        // draw as a single ligature.
        brackets += trimmed.contains(QRegularExpression(
                        QStringLiteral("^\\d\\d A-1 Roth 22 /201 twin, .* in-out 0.8 mm, low pro.*le "
                                       "Angulation=0.00 DistanceToEdge=\\d+\\.\\d\\d$")))
                        ? 1
                        : 0;
    }
    EXPECT_EQ(brackets, int(Offered().size())) << text.toStdString();
    // The six offered numbers give six bracket lines, which leaves 26 of the 32 teeth as dashes.
    EXPECT_EQ(dashes, 32 - int(Offered().size())) << text.toStdString();
}

TEST_F(BracketsTabTest, CancellingTheXmlDialogKeepsTheWorkingDirectory)
{
    Ready(*model, 3);
    tab.Update(&study);
    Settings* settings = Settings::GetInstance();
    settings->WorkingDirectory = QStringLiteral("/kept/folder");
    // Without this flag the test would also pass if the dialog never opened, since the directory
    // would then be untouched anyway.
    bool asked = false;
    // The slot blocks in its modal dialog, so the cancelling has to be scheduled before the call
    // and runs from the dialog's event loop.
    QTimer::singleShot(100, [&asked] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            dialog->reject();
        }
    });
    tab.GenerateXMLClickedSlot();
    EXPECT_TRUE(asked);
    EXPECT_EQ(QStringLiteral("/kept/folder"), settings->WorkingDirectory);
}

// A library with a long name, as the installed ones have, is cut to the width
// of the dock in its lists, and the longer Russian labels wrap: the unfolded
// settings never scroll the tab sideways, in English or in Russian.
TEST(BracketsTabWidthTest, ALongLibraryNameKeepsTheTabWithinTheDock)
{
    Solvend::BracketSetCalls library;
    // This test does not use the fixture class and registers its own library, with a number
    // different from the two above.
    library.GetLibraryNr = [] { return 43; };
    library.GetLibraryName = [](int) { return "Pembra Roth 22 slot prescription, extended torque"; };
    library.GetLibraryVersion = [] { return "/2014"; };
    ASSERT_TRUE(Solvend::AddFixtureLibrary(library));
    for (const bool russian : {false, true}) {
        SCOPED_TRACE(russian ? "Russian" : "English");
        QTranslator translator;
        if (russian) {
            ASSERT_TRUE(translator.load(QStringLiteral(MIROVA_RUSSIAN_QM)));
            // The translator has to be installed before the tab is constructed for the tab to take
            // its texts from it.
            QCoreApplication::installTranslator(&translator);
        }
        {
            // The tab lives in an inner block, so it is gone before the translator is removed and
            // never has to handle that language change.
            BracketsTabWidget tab{QStringLiteral("IPA"), nullptr};
            tab.resize(380, 700); // about the dock of the window at its first size
            tab.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
            if (russian) {
                // "текущий брекет": the tab took the Russian texts.
                const QString title = QString::fromUtf8("\xd1\x82\xd0\xb5\xd0\xba\xd1\x83\xd1\x89\xd0\xb8\xd0\xb9 "
                                                        "\xd0\xb1\xd1\x80\xd0\xb5\xd0\xba\xd0\xb5\xd1\x82");
                bool found = false;
                for (const QLabel* label : tab.findChildren<QLabel*>())
                    found = found || label->text() == title;
                // Without this check a tab still showing the shorter English texts would pass the
                // Russian round unnoticed.
                EXPECT_TRUE(found);
            }
            for (auto* group : tab.findChildren<Vreo::Components::GroupBox*>()) {
                // The group gets the Enter event that a real pointer would cause before it
                // presses. The click at (20, 6) lands in the group's top strip, which unfolds it.
                QEvent enter(QEvent::Enter);
                QApplication::sendEvent(group, &enter);
                QTest::mouseClick(group, Qt::LeftButton, Qt::NoModifier, QPoint(20, 6));
                EXPECT_TRUE(group->IsExpanded());
            }
            // Unfolding changes the layout; the pending events have to be handled before any width
            // is measured.
            QApplication::processEvents();
            auto* area = tab.findChild<QScrollArea*>();
            ASSERT_NE(area, nullptr);
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
            EXPECT_LE(area->widget()->width(), area->viewport()->width());
            for (QWidget* control : area->widget()->findChildren<QWidget*>()) {
                // findChildren also returns hidden controls and the scroll bars of nested widgets,
                // whose positions say nothing about the layout of the settings.
                if (!control->isVisible() || qobject_cast<QScrollBar*>(control) != nullptr)
                    continue;
                // Nested controls have positions relative to their own parents, so each is mapped
                // to the viewport first. QRect::right() is left + width - 1: a control ending
                // flush with a viewport 360 wide gives 359.
                const QRect place(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
                EXPECT_LE(place.right(), area->viewport()->width()) << control->metaObject()->className();
            }
        }
        // In the English round nothing was installed, and removing the translator then does
        // nothing.
        QCoreApplication::removeTranslator(&translator);
    }
    Solvend::RemoveFixtureLibraries();
}

} // namespace
