// The segmentation tab offscreen: a fresh tab, its titles and texts, the
// wizard pages and their refresh, the wizard run on the sample arches with
// its questions answered by script, and the two segmentation dialogs.
#include "components/segmentation/contourtabwidget.h"

#include "../../studies/recordingstudyobserver.h"

#include "app/samplestudy/samplestudy.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/segmentationdialogs.h"
#include "components/segmentation/analysesemiprodialog.h"
#include "components/segmentation/historycommandcontourtabwidget.h"
#include "components/segmentation/imagealphamaskchanger.h"
#include "components/segmentation/teethsegmentationbatchdialog.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/measurementedit.h"
#include "components/widgets/slider.h"
#include "components/widgets/spinbox.h"
#include "components/widgets/statelabel.h"
#include "geometry/arches/arch.h"
#include "geometry/brackets/bracket.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/history/segmentationtabcommands.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyupdatenotifier.h"
#include "images/internalimage.h"
#include "math/geometryobjecttypes.h"
#include "meshkernels/meshfixtures.h"
#include "studies/study.h"
#include "support/logcapture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDesktopWidget>
#include <QFile>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QRadioButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QMetaMethod>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Vreo::ApplicationSettings::Settings;
using Vreo::Components::AnalyseSemiProDialog;
using Vreo::Components::ContourTabWidget;
using Vreo::Components::LabelState;
using Vreo::Components::MeasurementEdit;
using Vreo::Components::SegmentationDialogs;
using Vreo::Components::TeethSegmentationBatchDialog;
using Vreo::Contours::ToothContour;
using Vreo::Geometry::Geometry;
using Vreo::History::HistoryManager;
using Vreo::Studies::Study;

namespace {

// Answers every question by script and keeps what was asked.
struct ScriptedDialogs : SegmentationDialogs
{
    struct Asked
    {
        QString title;
        QString text;
    };
    std::vector<Asked> messages;
    // Returned for each message box, whatever buttons it offers. A test that needs another answer
    // sets it before the action.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    // The button of the method question: 1 semi-automatic, 2 manual, else cancel.
    int method = 0;
    // One entry for each method question: 1 if the automatic button was enabled, otherwise 0. Its
    // size therefore counts how often the question was asked.
    std::vector<int> modes;
    // The window titles of the dialogs handed to Exec, the method question included.
    std::vector<QString> dialogs;

    // Records the title and text and answers at once. No window opens, so a test cannot hang on a
    // box that nobody closes.
    QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons) override
    {
        messages.push_back({title, text});
        return answer;
    }
    // The size of each dialog other than the method question, taken before onDialog can change it.
    std::vector<QSize> sizes;
    // Run on a dialog that is not the method question before it closes.
    std::function<void(QDialog*)> onDialog;
    // Stands in for a modal run without showing the dialog or starting an event loop. The method
    // question is answered by clicking its own buttons, so its real slots set the choice and the
    // result. Another dialog first goes through onDialog and is then accepted.
    int Exec(QDialog* dialog) override
    {
        dialogs.push_back(dialog->windowTitle());
        if (qobject_cast<AnalyseSemiProDialog*>(dialog) == nullptr) {
            sizes.push_back(dialog->size());
            if (onDialog)
                onDialog(dialog);
            dialog->accept();
            return dialog->result();
        }
        if (auto* question = qobject_cast<AnalyseSemiProDialog*>(dialog)) {
            modes.push_back(question->GetAutomaticButton()->isEnabled() ? 1 : 0);
            // click() on a disabled button does nothing. With method 1 and the automatic button
            // disabled, the question would keep the result it had before.
            if (method == 1)
                question->GetAutomaticButton()->click();
            else if (method == 2)
                question->GetManualButton()->click();
            else
                question->GetCancelButton()->click();
        }
        return dialog->result();
    }
    // Returned as they stand by the file questions; the title, folder and filter arguments are
    // ignored. Left empty, they act like a file dialog that was cancelled.
    QStringList files;
    QStringList OpenFileNames(QWidget*, const QString&, const QString&, const QString&) override { return files; }
    QString file;
    QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return file; }
    // The answer of the text questions; empty: cancelled.
    QString input;
    QStringList inputTitles;
    // Success follows from the text alone, so an accepted but empty answer cannot be scripted. The
    // title is kept in either case, so a test can see which question was asked last.
    QString InputText(QWidget*, const QString& title, const QString&, const QString&, bool* ok) override
    {
        inputTitles << title;
        *ok = !input.isEmpty();
        return input;
    }
    QStringList menu;
    // Keeps the texts of the menu shown last, with "-" for a separator, and returns null as if
    // nothing was picked. A test that wants an action to run must trigger it itself.
    QAction* Menu(QMenu* shown, const QPoint&) override
    {
        menu.clear();
        for (QAction* action : shown->actions())
            menu << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return nullptr;
    }
};

// Base of the other fixtures here. It puts the scripted dialogs in place of the real ones and
// starts each test with an empty history, which the checks on undo counts depend on.
class ContourTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHistory();
        // The pointer leads to a member of this fixture, so it has to be taken back before the
        // fixture is destroyed.
        SegmentationDialogs::Set(&dialogs);
    }
    // Runs before the members are destroyed. In the derived fixtures the study is a member, so the
    // history is emptied while the objects its steps refer to still exist.
    void TearDown() override
    {
        SegmentationDialogs::Set(nullptr);
        ResetHistory();
    }
    // The history is one object for the whole process. Finished steps, a set still being collected
    // and queued updates are three separate leftovers, and each could reach into the next test.
    static void ResetHistory()
    {
        HistoryManager::Instance().Clear();
        HistoryManager::Instance().DiscardCurrentSet();
        Vreo::History::HistoryUpdateNotifier::Instance().ClearQueuedUpdates();
    }
    // A study whose one model is the set-up model.
    Geometry* AddSetupModel(Study& study)
    {
        // The set-up flag is written before the model joins the study, and the model is then
        // selected by the last index. The study keeps the model, so the returned raw pointer is
        // good only as long as the study lives.
        Study::GeometryPtr model = study.NewGeometry(false, false);
        model->studyFields.setupModel = true;
        study.AddGeometry(model);
        study.SelectGeometry(static_cast<uint32_t>(study.GetGeometryCount() - 1));
        return model.get();
    }
    // Puts a contour with the given number of points into the model's table under the tooth's
    // index. The points lie on the x axis at 0, 1, 2 and so on; their count is what the tests
    // vary, and 0 gives a contour without points. The contour is handed to the model and no test
    // deletes it.
    static ToothContour* AddContour(Geometry& model, int32_t tooth, int points)
    {
        auto* contour = new ToothContour(&model);
        contour->SetToothIndex(tooth);
        for (int i = 0; i < points; ++i) {
            Vreo::Math::GeometryObjectPoint point;
            point.point = Vreo::Math::Point(static_cast<float>(i), 0.0f, 0.0f);
            contour->AppendPoint(point, false, nullptr);
        }
        model.toothContours[tooth] = contour;
        return contour;
    }

    // Destroyed with the fixture, after TearDown has taken its address out of the dialog hook.
    ScriptedDialogs dialogs;
};

// ---- A fresh tab ----

TEST_F(ContourTabTest, AFreshTabHasItsDefaultsMethodsAndFocusChain)
{
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    EXPECT_EQ(tab.SetupSelectedLabel->text(), QStringLiteral("Selected : "));
    EXPECT_TRUE(tab.SelectedLabel->text().isEmpty());
    EXPECT_TRUE(tab.StepTitleLabel->text().isEmpty());
    EXPECT_EQ(tab.NeighbourPointsSpinBox->value(), 3);
    EXPECT_EQ(tab.GetNeighbourPointsCount(), 3);
    EXPECT_EQ(tab.SetupStepSlider->value(), 0);
    EXPECT_EQ(tab.SetupToothSlider->value(), 1000);
    EXPECT_TRUE(tab.UseSecondPivotPointAction->isChecked());
    EXPECT_EQ(tab.objectName(), QStringLiteral("Teeth Segmentation"));
    EXPECT_EQ(tab.sizeHint(), QSize(150, 0));
    EXPECT_TRUE(tab.UploadModelButton->isHidden());
    EXPECT_EQ(tab.ToothPicture->pixmap(Qt::ReturnByValue).size(), QSize(140, 140));
    EXPECT_EQ(tab.MaxMoveSpinBox->value(), 0.25);
    EXPECT_EQ(tab.MaxRotationSpinBox->value(), 2.0);
    EXPECT_TRUE(tab.BothJawsRadio->isChecked());

    // The cone spin box takes the stored size, clamped to 0..10.
    const uint32_t kept = Settings::GetInstance()->ConeSize;
    // The setting is unsigned, so -1 is stored as 4294967295. The expected 0 shows that the tab
    // must read it as a signed number before clamping: 12 gives 10, -1 gives 0, 4 stays 4. Clamped
    // as unsigned, -1 would give 10.
    const std::pair<int32_t, int> cones[] = {{12, 10}, {-1, 0}, {4, 4}};
    for (const auto& c : cones) {
        Settings::GetInstance()->ConeSize = static_cast<uint32_t>(c.first);
        // The check needs a new tab for each value, because it looks at what the tab takes from
        // the settings when it is built.
        ContourTabWidget other(QStringLiteral("T"), nullptr);
        EXPECT_EQ(other.ConeSpinBox->value(), c.second) << c.first;
    }
    // The settings are shared by the process, so the size found at the start is put back for later
    // tests.
    Settings::GetInstance()->ConeSize = kept;

    // The meta-object methods in declaration order.
    const QMetaObject* meta = tab.metaObject();
    QStringList methods;
    // methodOffset() skips what the tab inherits from its base classes, so entry 0 is the first
    // signal or slot of the tab itself.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        methods << QString::fromLatin1(meta->method(i).name());
    // A hard stop, because fixed positions up to 78 are read below. Adding, removing or reordering
    // a signal or slot of the tab shifts these numbers and needs a change here too.
    ASSERT_EQ(methods.size(), 79);
    EXPECT_EQ(methods[0], QStringLiteral("claerAligners"));
    EXPECT_EQ(methods[1], QStringLiteral("SetPerspectiveView"));
    EXPECT_EQ(methods[2], QStringLiteral("LoadAttachmentActionTriggered"));
    EXPECT_EQ(methods[15], QStringLiteral("visibilityChangedSlot"));
    EXPECT_EQ(methods[30], QStringLiteral("NextStep"));
    EXPECT_EQ(methods[50], QStringLiteral("ShowGingivaAction"));
    EXPECT_EQ(methods[78], QStringLiteral("SetupPictureRotationControlValue"));

    // Tabbing runs round the arch.
    const auto edit = [&tab](int fdi) {
        // Turns a two-digit tooth number into the index of its edit. Each quadrant takes eight
        // places: 11 gives 0, 21 gives 8, 31 gives 16, and 48 gives 3 * 8 + 8 - 1 = 31.
        const int index = (fdi / 10 - 1) * 8 + fdi % 10 - 1;
        return static_cast<QWidget*>(tab.ToothEdits[static_cast<size_t>(index)]);
    };
    // The pairs cover the turns of the chain: within a quadrant, over the upper midline from 11 to
    // 21, down from 28 to 38, over the lower midline from 31 to 41, and the last step to 48.
    const std::pair<int, int> steps[] = {{18, 17}, {12, 11}, {11, 21}, {28, 38}, {31, 41}, {47, 48}};
    for (const auto& s : steps)
        EXPECT_EQ(edit(s.first)->nextInFocusChain(), edit(s.second)) << s.first;
    // From 48 the Tab key goes back to 18, and Backtab from 18 to 48.
    tab.show();
    // A widget has the focus only inside the active window. The tab must therefore be shown and
    // activated before the key presses, or hasFocus() would stay false.
    QApplication::setActiveWindow(&tab);
    edit(48)->setFocus();
    QTest::keyClick(edit(48), Qt::Key_Tab);
    EXPECT_TRUE(edit(18)->hasFocus());
    QTest::keyClick(edit(18), Qt::Key_Backtab);
    EXPECT_TRUE(edit(48)->hasFocus());
    tab.hide();
    EXPECT_EQ(tab.ToothEdits[0]->GetName(), QStringLiteral("Tooth 11"));
    EXPECT_EQ(tab.ToothEdits[31]->text(), QStringLiteral("48"));

    // A language change sets every text again.
    tab.NextButtons[2]->setText(QStringLiteral("x"));
    tab.SetupGroup->setTitle(QStringLiteral("x"));
    tab.DetectCollisionAction->setText(QStringLiteral("x"));
    tab.ToothEdits[5]->SetName(QStringLiteral("x"));
    // The texts above were spoiled first, so finding the right ones afterwards proves that they
    // were written again. sendEvent() delivers at once and does not take ownership, so an event on
    // the stack is enough.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&tab, &change);
    EXPECT_EQ(tab.NextButtons[2]->text(), QStringLiteral("Next"));
    EXPECT_EQ(tab.SetupGroup->title(), QStringLiteral("Setup"));
    EXPECT_EQ(tab.DetectCollisionAction->text(), QStringLiteral("Detect collisions"));
    EXPECT_EQ(tab.ToothEdits[5]->GetName(), QStringLiteral("Tooth 16"));
    EXPECT_EQ(tab.ChangeContoursGroup->title(), QStringLiteral(" Change teeth contours "));
}

TEST_F(ContourTabTest, TheTitleNamesTheModelAndTheSetupPage)
{
    // Two models are needed here because the letter in the title appears only when there is more
    // than one. The set-up model comes second and is named B.
    Study study(false);
    study.AddGeometry(study.NewGeometry(false, false));
    Geometry* second = AddSetupModel(study);
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    EXPECT_EQ(tab.windowTitle(), QStringLiteral("Teeth Segmentation - B"));
    EXPECT_EQ(tab.StepTitleLabel->text(), QStringLiteral("Step 0: Choose segmentation method"));

    // The state and the step are written straight into the model, which tells the tab nothing.
    // Each such change therefore needs an Update before the page can be checked.
    second->parameters.segmentationState = 5;
    second->parameters.segmentationStep = 8;
    tab.Update(&study);
    EXPECT_EQ(tab.windowTitle(), QStringLiteral("Setup - B"));
    EXPECT_FALSE(tab.SetupGroup->isHidden());
    // The set-up pages offer the aligners' "Create".
    EXPECT_FALSE(tab.AlignerGroup->isHidden());
    EXPECT_TRUE(tab.ToothChart->isHidden());
    EXPECT_EQ(tab.SetupSelectedLabel->text(), QStringLiteral("Selected : NONE"));

    // Back at step 7 the finalize page shows.
    second->parameters.segmentationStep = 7;
    tab.Update(&study);
    EXPECT_EQ(tab.windowTitle(), QStringLiteral("Teeth Segmentation - B"));
    EXPECT_EQ(tab.StepTitleLabel->text(), QStringLiteral("Step 7: Finalize"));
    EXPECT_FALSE(tab.FinishButton->isHidden());
    EXPECT_TRUE(tab.SetupGroup->isHidden());
    EXPECT_TRUE(tab.AlignerGroup->isHidden());

    // With one model in the study the title has no letter.
    Study single(false);
    AddSetupModel(single);
    tab.Update(&single);
    EXPECT_EQ(tab.windowTitle(), QStringLiteral("Teeth Segmentation"));
}

// ---- Page refresh ----

TEST_F(ContourTabTest, PointPagesColourTheTeethAndTheStepLabels)
{
    Study study(false);
    Geometry* model = AddSetupModel(study);
    // State 2 with step 1 is the point page of the upper jaw; step 2 below is that of the lower
    // jaw.
    model->parameters.segmentationState = 2;
    model->parameters.segmentationStep = 1;
    // The numbers of points lie on both sides of the limit for a finished tooth: 3 are too few and
    // 4 are enough.
    AddContour(*model, 0, 3);  // 11
    AddContour(*model, 1, 4);  // 12
    AddContour(*model, 16, 6); // 31, lower
    // The axis tooth has no contour here, so its blue must win over the red that a tooth without a
    // contour gets, as index 9 shows.
    model->parameters.axisTooth = 8; // 21
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    const auto style = [&tab](int index) { return tab.ToothEdits[static_cast<size_t>(index)]->styleSheet(); };
    EXPECT_TRUE(style(0).contains(QStringLiteral("rgb(255, 0, 0)")));
    EXPECT_TRUE(style(1).contains(QStringLiteral("rgb(0, 255, 0)")));
    EXPECT_TRUE(style(8).contains(QStringLiteral("rgb(64, 64, 255)")));
    EXPECT_TRUE(style(9).contains(QStringLiteral("rgb(255, 0, 0)"))); // no contour
    // Tooth 31 has six points and would be green, but on the upper page a lower tooth is disabled
    // and keeps an empty style.
    EXPECT_FALSE(tab.ToothEdits[16]->isEnabled());
    EXPECT_TRUE(style(16).isEmpty());
    EXPECT_EQ(Vreo::Components::GetLabelState(tab.StepLabels[0]), LabelState::Current);
    EXPECT_EQ(Vreo::Components::GetLabelState(tab.StepLabels[1]), LabelState::Plain);
    EXPECT_EQ(tab.StepTitleLabel->text(), QStringLiteral("Step 1: Select points on upper teeth"));
    // The Next buttons are counted from 0 and the pages from 1, so page 1 shows button 0 and page
    // 2 shows button 1.
    EXPECT_FALSE(tab.NextButtons[0]->isHidden());
    EXPECT_FALSE(tab.PreviousButton->isEnabled());

    // Page 2: the lower jaw's turn.
    model->parameters.segmentationStep = 2;
    tab.Update(&study);
    EXPECT_FALSE(tab.ToothEdits[0]->isEnabled());
    EXPECT_TRUE(style(16).contains(QStringLiteral("rgb(0, 255, 0)")));
    // A label left behind turns to Done when the step moves on; the label of the new page becomes
    // the current one.
    EXPECT_EQ(Vreo::Components::GetLabelState(tab.StepLabels[0]), LabelState::Done);
    EXPECT_EQ(Vreo::Components::GetLabelState(tab.StepLabels[1]), LabelState::Current);
    EXPECT_FALSE(tab.NextButtons[1]->isHidden());
    EXPECT_TRUE(tab.NextButtons[0]->isHidden());
    EXPECT_TRUE(tab.PreviousButton->isEnabled());
    EXPECT_EQ(tab.StepTitleLabel->text(), QStringLiteral("Step 2: Select points on lower teeth"));
}

TEST_F(ContourTabTest, PageTwoWithoutContoursWarnsAndChangesNothing)
{
    Study study(false);
    Geometry* model = AddSetupModel(study);
    // State 2 and step 2 are set by hand while the contour table stays empty. That is the case in
    // which leaving the point pages has to be refused.
    model->parameters.segmentationState = 2;
    model->parameters.segmentationStep = 2;
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    tab.NextButtons[1]->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("No contours"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Please define at least one contour"));
    // A refused Next must leave both the step and the history alone, otherwise an undo would seem
    // to do nothing.
    EXPECT_EQ(model->GetCurrentSegmentationStep(), 2);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

TEST_F(ContourTabTest, PreviousAtTheEndsRecordsNothing)
{
    Study study(false);
    Geometry* model = AddSetupModel(study);
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    // Steps 0 and 8 are the two ends from which Previous does not go back, not even from the
    // set-up page to the finalize page.
    for (int32_t step : {0, 8}) {
        model->parameters.segmentationStep = step;
        // The slot is called directly, since a disabled button would swallow a click. The step was
        // written after the last Update, so the slot has to read it from the model and not from
        // the page on show.
        tab.PreviousClickedSlot();
        EXPECT_EQ(model->GetCurrentSegmentationStep(), step);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u) << step;
    }
    // Page 2 back to page 1 is one undo step; undo returns to page 2.
    model->parameters.segmentationStep = 2;
    tab.PreviousClickedSlot();
    EXPECT_EQ(model->GetCurrentSegmentationStep(), 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(model->GetCurrentSegmentationStep(), 2);
}

TEST_F(ContourTabTest, NeighbourPointsAreClampedOneUndoStepEach)
{
    Study study(false);
    Geometry* model = AddSetupModel(study);
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    // One value below the range 0 to 10, one above it and one inside.
    const std::pair<int, int> cases[] = {{-3, 0}, {15, 10}, {6, 6}};
    // The value the next undo must restore. It starts at the tab's default 3 and then follows each
    // case: -3 is stored as 0 and undone to 3, 15 is stored as 10 and undone to 0.
    int before = 3;
    size_t steps = 0;
    for (const auto& c : cases) {
        tab.valueChangedSpinBoxSlot(c.first, true);
        ++steps;
        EXPECT_EQ(tab.NeighbourPointsSpinBox->value(), c.second) << c.first;
        EXPECT_EQ(tab.NeighbourPoints(), c.second);
        // The number is held by the tab, by its spin box and by the model. Undo and redo have to
        // move all three together, which is why each is checked both ways.
        EXPECT_EQ(model->dragTargets.contourNeighbours, static_cast<uint32_t>(c.second));
        // Exactly one more step for each case: writing the clamped value back into the spin box
        // must not record a second one.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(tab.NeighbourPoints(), before) << c.first;
        EXPECT_EQ(tab.NeighbourPointsSpinBox->value(), before);
        EXPECT_EQ(model->dragTargets.contourNeighbours, static_cast<uint32_t>(before));
        // The redo also puts the step back on the undo stack, so the count for the next case still
        // holds.
        HistoryManager::Instance().Redo();
        EXPECT_EQ(tab.NeighbourPoints(), c.second);
        before = c.second;
    }
}

TEST_F(ContourTabTest, TheNeighbourPointsRecordRefreshesTheStudyOnUndoAndRedoAndOnlyModeZeroActs)
{
    // The observer outlives the study.
    StudyTest::Journal journal;
    StudyTest::RecordingStudyObserver observer("view", journal);
    Study study(false);
    Geometry* model = AddSetupModel(study);
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    // The observer joins after the first Update, so the journal holds only what the changes below
    // cause.
    study.AddObserver(&observer);
    // Counts the refreshes since the last call and empties the journal, so each check stands for
    // one action alone.
    const auto refreshes = [&journal] {
        const long count = std::count(journal.begin(), journal.end(), "view:UpdateComponents");
        journal.clear();
        return count;
    };
    tab.valueChangedSpinBoxSlot(7, true);
    EXPECT_EQ(refreshes(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(tab.NeighbourPoints(), 3);
    EXPECT_EQ(refreshes(), 1);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(tab.NeighbourPoints(), 7);
    EXPECT_EQ(model->dragTargets.contourNeighbours, 7u);
    EXPECT_EQ(refreshes(), 1);

    // Without a value the record takes the tab's; another mode does nothing.
    struct Case
    {
        // The fields are the mode of the record, the value it is given (-1 for none), the value
        // expected after the undo and the number of refreshes that the undo causes.
        int mode;
        int value;
        int afterUndo;
        long refreshed;
    };
    // The tab stands at 7 before each case. Mode 0 without a value goes back to that same 7 and
    // still refreshes once; mode 0 with 2 goes to 2. Modes 1 and 2 leave the 7 and refresh
    // nothing, although they carry a value.
    const Case cases[] = {{0, -1, 7, 1}, {0, 2, 2, 1}, {1, 2, 7, 0}, {2, 2, 7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", value " << c.value);
        HistoryManager::Instance().AddCommand(new Vreo::Components::HistoryCommandContourTabWidget(
            nullptr, c.mode, &tab, &study, c.value < 0 ? nullptr : &c.value));
        // Cleared just before the undo, so that nothing noted while the record was added is
        // counted.
        journal.clear();
        HistoryManager::Instance().Undo();
        EXPECT_EQ(tab.NeighbourPoints(), c.afterUndo);
        EXPECT_EQ(tab.NeighbourPointsSpinBox->value(), c.afterUndo);
        EXPECT_EQ(model->dragTargets.contourNeighbours, static_cast<uint32_t>(c.afterUndo));
        EXPECT_EQ(refreshes(), c.refreshed);
        // Redo returns to the 7 held when the record was made, which is also what the next case
        // starts from.
        HistoryManager::Instance().Redo();
        EXPECT_EQ(tab.NeighbourPoints(), 7);
    }
}

TEST_F(ContourTabTest, TheContourButtonsTellWhatCannotBeDone)
{
    Study study(false);
    Geometry* model = AddSetupModel(study);
    model->parameters.segmentationState = 2;
    // A contour is present but has only two points. Accepting still answers that one must be
    // created, so an entry in the table alone is not enough.
    AddContour(*model, 0, 2);
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    tab.AcceptAllContoursButtonClickedSlot();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages.back().text, QStringLiteral("Create at least 1 contour"));
    model->parameters.segmentationState = 3;
    tab.AcceptAllContoursButtonClickedSlot();
    EXPECT_EQ(dialogs.messages.back().text, QStringLiteral("All contours are ready!"));
    tab.CreateContourButtonClickedSlot();
    EXPECT_EQ(dialogs.messages.back().text, QStringLiteral("All contours are accepted!"));
    // The answer depends on the state alone: the same button is pressed in each state and must say
    // why there is nothing left to find, or why finding is not possible.
    const std::pair<int32_t, const char*> finds[] = {
        {0, "Finding contours is not possible for this model.\nTry using the manual mode.\n"},
        {3, "Finding contours is ready!"},
        {5, "Teeth segmentation is ready!"}};
    for (const auto& f : finds) {
        model->parameters.segmentationState = f.first;
        tab.FindContoursButtonClickedSlot();
        EXPECT_EQ(dialogs.messages.back().text, QString::fromLatin1(f.second));
    }
    // State 2 is the silent case. The number of messages is kept so that the check shows none was
    // added.
    const size_t count = dialogs.messages.size();
    model->parameters.segmentationState = 2;
    tab.FindContoursButtonClickedSlot();
    EXPECT_EQ(dialogs.messages.size(), count);
    // None of the refusals above may leave an undo step behind.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

TEST_F(ContourTabTest, PointModeButtonsAreOneUndoStepEach)
{
    Study study(false);
    Geometry* model = AddSetupModel(study);
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    // Plus sets mode 19, minus mode 20 and cancel goes back to 0. Each click is its own step, so
    // the undos below pass through 20 and then 19.
    tab.PlusPointButton->click();
    EXPECT_EQ(model->parameters.interactionMode, 19);
    tab.MinusPointButton->click();
    EXPECT_EQ(model->parameters.interactionMode, 20);
    tab.CancelPointButton->click();
    EXPECT_EQ(model->parameters.interactionMode, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3u);
    // Outside modes 19 and 20 the cancel does nothing.
    tab.CancelPointButton->click();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(model->parameters.interactionMode, 20);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(model->parameters.interactionMode, 19);
}

// ---- The wizard on the sample arches ----

class ContourTabWizardTest : public ContourTabTest
{
protected:
    // The base is set up first, so that the history is empty and the dialogs are scripted before
    // the model is filled.
    void SetUp() override
    {
        ContourTabTest::SetUp();
        model = AddSetupModel(study);
        arches = Vreo::App::AddSampleArches(*model, 60000, 3);
        // Each sample tooth brings its bracket, which is stored in the model under the tooth's
        // index. The cones need it: without a bracket a crown stays as it was clipped.
        for (const Vreo::App::SampleJaw* jaw : {&arches.upper, &arches.lower}) {
            for (const Vreo::App::SampleTooth& tooth : jaw->teeth)
                model->brackets[tooth.toothIndex] = tooth.bracket;
        }
        // The scan is copied before the wizard can change it, in the order of the model's objects.
        // The later comparison goes by index, so a restored object must also be back in its old
        // place.
        for (const Vreo::Geometry::GeometryObject* object : model->objects)
            original.push_back(Vertices(*object));
    }
    // Lists the positions as x, y, z for each vertex in turn. Two lists are compared for exact
    // equality, so an undo has to restore the coordinates themselves and not nearly equal ones.
    static std::vector<float> Vertices(const Vreo::Geometry::GeometryObject& object)
    {
        std::vector<float> values;
        for (uint32_t v = 0; v < object.vertexCount; ++v) {
            values.push_back(object.vertices[v].position.x);
            values.push_back(object.vertices[v].position.y);
            values.push_back(object.vertices[v].position.z);
        }
        return values;
    }
    // The tooth objects each of whose directed edges occurs once, its
    // reverse once.
    size_t ClosedTeeth() const
    {
        size_t teeth = 0;
        // Only tooth objects count, and of these only the closed ones; empty places in the list
        // are skipped.
        for (const Vreo::Geometry::GeometryObject* object : model->objects) {
            if (object != nullptr && Vreo::Geometry::GeometryObjectTypes::IsTooth(object->GetTypeCode()) &&
                MeshFixtures::IsClosedAndConsistent(object->faces.get(), object->faceCount))
                ++teeth;
        }
        return teeth;
    }

    Study study{false};
    Geometry* model = nullptr;
    Vreo::App::SampleArches arches;
    // The vertex positions of each object before the wizard runs, one list for each object.
    std::vector<std::vector<float>> original;
};

TEST_F(ContourTabWizardTest, TheSemiAutomaticWizardRunsToTheSetupAndUndoesToTheStart)
{
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    dialogs.method = 1;
    // The contour search uses random numbers. A fixed seed makes each run find the same contours,
    // and it is cleared right after the click because it applies to the class and not to this one
    // tab.
    ToothContour::SetRandomSeed(20261216);
    tab.NextButtons[0]->click();
    ToothContour::ClearRandomSeed();
    // Leaving step 0 asks for the method once. The semi-automatic way then skips the point pages 1
    // and 2 and lands on step 3.
    ASSERT_EQ(dialogs.modes.size(), 1u);
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(model->GetCurrentSegmentationStep(), 3);
    tab.Update(&study);
    EXPECT_EQ(tab.StepTitleLabel->text(), QStringLiteral("Step 3: Check contours on upper teeth"));

    const char* const titles[] = {"Step 4: Check contours on lower teeth", "Step 5: Check cones on upper teeth",
                                  "Step 6: Check cones on lower teeth"};
    // On page 3 button 2 leads to step 4 with titles[0], and so on until page 5 leads to step 6
    // with titles[2]. The tab is updated after each click because the next page is chosen from the
    // model.
    for (int page = 3; page <= 5; ++page) {
        tab.NextButtons[static_cast<size_t>(page - 1)]->click();
        tab.Update(&study);
        EXPECT_EQ(model->GetCurrentSegmentationStep(), page + 1);
        EXPECT_EQ(tab.StepTitleLabel->text(), QString::fromLatin1(titles[page - 3]));
    }
    EXPECT_EQ(model->GetSegmentationState(), 3);
    // Next on page 6 is the step that cuts the teeth. Until then the pages only check contours and
    // cones.
    tab.NextButtons[5]->click();
    // Any message here is unexpected. Its text is printed because it names the tooth that failed,
    // which a bare count would not.
    for (const auto& message : dialogs.messages)
        ADD_FAILURE() << message.title.toStdString() << ": " << message.text.toStdString();
    ASSERT_EQ(model->GetCurrentSegmentationStep(), 7);
    EXPECT_TRUE(model->IsSegmented());
    // Counts closed meshes and not just tooth objects, so a crown that was cut but left open
    // lowers the number.
    EXPECT_EQ(ClosedTeeth(), 28u);
    tab.Update(&study);
    EXPECT_EQ(tab.StepTitleLabel->text(), QStringLiteral("Step 7: Finalize"));
    tab.FinishButton->click();
    // Finish calculates the distances within the click, so the step is already 8 and the progress
    // window closed when it returns.
    EXPECT_EQ(model->GetCurrentSegmentationStep(), 8);
    EXPECT_EQ(tab.GetProgressDialog()->labelText(), QStringLiteral("Calculating setup distances"));
    EXPECT_FALSE(tab.GetProgressDialog()->isVisible()) << "the window closes when the distances are done";
    tab.Update(&study);
    EXPECT_EQ(tab.windowTitle(), QStringLiteral("Setup"));

    // Undo back to the start gives the scanned arches back.
    while (HistoryManager::Instance().GetUndoCount() > 0)
        HistoryManager::Instance().Undo();
    // Step 0 shows that the choice of the method can be undone as well, not only the cutting.
    EXPECT_EQ(model->GetCurrentSegmentationStep(), 0);
    // A hard stop, because the loop below uses the same index in both lists.
    ASSERT_EQ(model->objects.size(), original.size());
    for (size_t i = 0; i < original.size(); ++i)
        EXPECT_EQ(Vertices(*model->objects[i]), original[i]) << i;
}

TEST_F(ContourTabWizardTest, AToothTheClippingCannotCutIsNamedAndNothingIsKept)
{
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    dialogs.method = 1;
    ToothContour::SetRandomSeed(20261216);
    tab.NextButtons[0]->click();
    ToothContour::ClearRandomSeed();
    ASSERT_EQ(model->GetCurrentSegmentationStep(), 3);
    // Tooth 12's contour broken: all its points gathered on its first, a
    // ring no plane can cut. Tooth 11 before it is cut, so 12 is named.
    ToothContour* broken = model->GetContourOfTooth(1);
    ASSERT_NE(broken, nullptr);
    ASSERT_GT(broken->points.size(), 3u);
    // The first turn copies the first point onto itself, so the later ones all take the same
    // unchanged value. The number of points stays as it was; only the shape of the ring is lost.
    for (Vreo::Math::GeometryObjectPoint& point : broken->points)
        point = broken->points.front();
    tab.Update(&study);
    // The pages for checking contours and cones let the broken contour through. It is found only
    // when page 6 tries to cut.
    for (int page = 3; page <= 5; ++page) {
        tab.NextButtons[static_cast<size_t>(page - 1)]->click();
        tab.Update(&study);
    }
    ASSERT_EQ(model->GetCurrentSegmentationStep(), 6);
    // Counted right before the failing click, since the wizard has recorded steps of its own by
    // then.
    const size_t objects = model->objects.size();
    const size_t steps = HistoryManager::Instance().GetUndoCount();
    ASSERT_NE(model->GetContourOfTooth(1), nullptr);
    // Read again after the pages, because going through them may change the contour. The
    // comparison below is with the state just before the cut.
    const size_t points = model->GetContourOfTooth(1)->points.size();
    ASSERT_GT(points, 0u);
    tab.NextButtons[5]->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Teeth segmentation failed!"));
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Please check contours on: Tooth: 12 (its contour's cut line does not close round the "
                             "crown) "));
    // Tooth 11 was already cut when 12 failed. Its piece has to be taken back too, so the number
    // of objects and the vertices of the scan are compared.
    EXPECT_FALSE(model->IsSegmented());
    EXPECT_EQ(model->objects.size(), objects);
    for (size_t i = 0; i < original.size(); ++i)
        EXPECT_EQ(Vertices(*model->objects[i]), original[i]) << i;
    // The page stays, nothing is recorded and the tooth keeps its contour.
    EXPECT_EQ(model->GetCurrentSegmentationStep(), 6);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    // An empty redo list shows that the failed attempt is gone for good. If it had merely been
    // undone, a redo could bring the half-cut arches back.
    EXPECT_EQ(HistoryManager::Instance().GetRedoCount(), 0u);
    ASSERT_NE(model->GetContourOfTooth(1), nullptr);
    EXPECT_EQ(model->GetContourOfTooth(1)->points.size(), points);
    EXPECT_TRUE(model->GetContourOfTooth(1)->created);
    tab.Update(&study);
    EXPECT_EQ(tab.StepTitleLabel->text(), QStringLiteral("Step 6: Check cones on lower teeth"));
}

// A crown of tooth 17 without its bracket: the cones leave it as it was
// clipped; one warning names the tooth, the segmentation is taken back and
// the page stays (no Finish follows a failed cone).
TEST_F(ContourTabTest, TeethTheConesLeaveOpenAreNamedInOneWarning)
{
    Study study(false);
    Geometry* model = AddSetupModel(study);
    auto* crown = new Vreo::Geometry::GeometryObject(model, false);
    // The crown is built by hand, so the test needs neither the sample arches nor a run of the
    // wizard to reach the cones.
    ObjectTestSupport::SetCube(*crown);
    // The second byte of a type code holds the tooth number: 17 << 8 is 0x1100. The contour table
    // counts by index instead, where 17 is 6.
    crown->SetTypeCode(17 << 8);
    crown->SetNameNoHistory(L"Tooth: 17");
    // The object goes straight into the list, so the model has to be made its observer by hand.
    crown->AddObserver(model);
    model->objects.push_back(crown);
    // A contour without points is enough here, because the tooth already has its crown.
    AddContour(*model, 6, 0);
    // State 3 on step 6 is where the wizard stands just before cutting, so Next goes on from here.
    model->parameters.segmentationState = 3;
    model->parameters.segmentationStep = 6;
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    // Created right before the click, so the expected line is looked for only in what the click
    // logs.
    TestSupport::LogCapture log;
    const size_t objects = model->objects.size();
    const size_t steps = HistoryManager::Instance().GetUndoCount();
    tab.NextButtons[5]->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Please check cones on: Tooth: 17 "));
    EXPECT_EQ(log.Count("ContourTabWidget: teeth left open by the cones: Tooth: 17 "), 1);
    EXPECT_FALSE(model->IsSegmented());
    EXPECT_EQ(model->GetCurrentSegmentationStep(), 6);
    EXPECT_EQ(model->objects.size(), objects);
    // The same pointer is expected and not an equal object: taking the segmentation back must keep
    // the crown itself.
    EXPECT_EQ(model->GetGeometryObjectOfType(17 << 8), crown) << "the crown is not the one it was";
    EXPECT_NE(model->GetContourOfTooth(6), nullptr) << "the contour went with the cones";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    EXPECT_EQ(HistoryManager::Instance().GetRedoCount(), 0u);
    ResetHistory(); // the steps point into this study's objects
}

TEST_F(ContourTabWizardTest, TheManualMethodStartsThePointPagesAndCancelGoesBack)
{
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    // Method 2 clicks the manual button, which leads from step 0 to step 1, while the
    // semi-automatic way jumps to step 3.
    dialogs.method = 2;
    tab.NextButtons[0]->click();
    ASSERT_EQ(model->GetCurrentSegmentationStep(), 1);
    EXPECT_TRUE(model->GetSegmentationOption());
    tab.Update(&study);
    EXPECT_EQ(tab.StepTitleLabel->text(), QStringLiteral("Step 1: Select points on upper teeth"));
    EXPECT_FALSE(tab.ChangeContoursGroup->isHidden());
    // Points picked in the view, their closing on page 2 and Cancel: the
    // window's segmentation test.

    // Cancel leaves the segmentation and asks again (answered with cancel).
    dialogs.method = 0;
    tab.CancelButton->click();
    EXPECT_EQ(model->GetCurrentSegmentationStep(), 0);
    // The first entry comes from Next and the second from Cancel. That second question is answered
    // with cancel, so the step stays 0.
    EXPECT_EQ(dialogs.modes.size(), 2u);
}

// ---- Layouts and aligner positions ----

class ContourTabSetupTest : public ContourTabTest
{
protected:
    void SetUp() override
    {
        ContourTabTest::SetUp();
        model = AddSetupModel(study);
        // State 5 with step 8 opens the set-up pages directly, without the time a full
        // segmentation takes.
        model->parameters.segmentationState = 5;
        model->parameters.segmentationStep = 8;
    }
    // Tooth 11 (upper) or 31 (lower) with a ready axis and four reference points.
    Vreo::Geometry::GeometryObject* AddTooth(int32_t code)
    {
        auto* tooth = new Vreo::Geometry::GeometryObject(model, false);
        tooth->SetTypeCode(code);
        model->objects.push_back(tooth);
        // The type code gives the index of the bracket record: 0x0B00 holds 11 and leads to index
        // 0.
        Vreo::Brackets::Bracket& record = model->brackets[Geometry::GetToothNumberIndex(code)];
        // The first two derived points lie on the z axis, 10 apart.
        record.settings.derivedPoints[0].point = Vreo::Math::Point(0, 0, 10);
        record.settings.derivedPoints[1].point = Vreo::Math::Point(0, 0, 0);
        // Four points at distance 1 from the origin, two on the x axis and two on the y axis. Each
        // one is also marked as set below.
        const Vreo::Math::Point references[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
        for (int i = 0; i < 4; ++i) {
            record.settings.referenceEntries[i].point = references[i];
            record.settings.referenceSet[i] = true;
        }
        record.settings.axisReady = true;
        return tooth;
    }
    // Writes each row as name=id, with the id taken from the item's user data. One comparison then
    // shows both the order of the layouts and which id carries which name.
    QStringList Rows(const QListWidget* list) const
    {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text() + QLatin1Char('=') + list->item(i)->data(Qt::UserRole).toString();
        return rows;
    }

    Study study{false};
    Geometry* model = nullptr;
};

TEST_F(ContourTabSetupTest, LayoutsAreCopiedRenamedRemovedAndMovedWithTheirDistances)
{
    AddTooth(0x0B00);
    // Makes the two layouts the test starts from: the initial one and the current one.
    model->InitDefaultMatrixSets();
    const int32_t first = model->GetInitialMatrixSetId();
    const int32_t second = model->GetCurrentMatrixSetId();
    Vreo::Geometry::StepToothDistances record(second);
    // A distance of 0.5 between teeth 11 and 12, filed under the second layout. It serves as a
    // marker that must follow the layout when it is copied, moved or removed.
    record.distances[{0x0B00, 0x0C00}] = 0.5f;
    model->parameters.toothContacts.setupDistances.push_back(record);
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    ASSERT_EQ(tab.FinalMatrixList->count(), 2);
    // After an Update the row of the current layout is selected, here the second.
    EXPECT_EQ(tab.FinalMatrixList->currentRow(), 1);
    const QString firstName = tab.FinalMatrixList->item(0)->text();
    const QString secondName = tab.FinalMatrixList->item(1)->text();

    // Copy: a new id above the others, the record copied; one undo step.
    tab.FinalMatrixList->setCurrentRow(1);
    dialogs.input = QStringLiteral("Copy");
    tab.CopyFinalMatrixAction->trigger();
    EXPECT_EQ(dialogs.inputTitles.back(), QStringLiteral("Copy layout"));
    tab.Update(&study);
    // The new id is one above the highest in use, whichever layout was copied.
    const QString copyRow = QStringLiteral("Copy=") + QString::number(second + 1);
    EXPECT_EQ(Rows(tab.InitialMatrixList).last(), copyRow);
    ASSERT_EQ(model->parameters.toothContacts.setupDistances.size(), 2u);
    EXPECT_EQ(model->parameters.toothContacts.setupDistances[1].key, second + 1);
    EXPECT_EQ(model->parameters.toothContacts.setupDistances[1].distances.size(), 1u);

    // The menu of row 0 offers neither removal nor moving up; the last row no moving down.
    tab.InitialMatrixList->setCurrentRow(0);
    // Both calls pass the same point and still get different menus, so it is the current row that
    // decides and not the position.
    tab.InitialMatrixListContextMenuRequestedSlot(QPoint(1, 1));
    EXPECT_EQ(dialogs.menu, QStringList({"Rename layout", "Copy layout", "-", "Move down"}));
    tab.InitialMatrixList->setCurrentRow(2);
    tab.InitialMatrixListContextMenuRequestedSlot(QPoint(1, 1));
    EXPECT_EQ(dialogs.menu, QStringList({"Rename layout", "Copy layout", "Remove layout", "-", "Move up"}));

    // Moving the second layout down exchanges names, not ids; the record follows.
    tab.Update(&study);
    tab.FinalMatrixList->setCurrentRow(1);
    // The ids keep their order and the names change places: the copy now stands under the second
    // id and the former second layout under the next. The records exchange their keys in the same
    // way.
    tab.MoveDownFinalMatrixActionTriggered();
    tab.Update(&study);
    EXPECT_EQ(Rows(tab.FinalMatrixList),
              QStringList({firstName + "=" + QString::number(first), "Copy=" + QString::number(second),
                           secondName + "=" + QString::number(second + 1)}));
    for (const auto& kept : model->parameters.toothContacts.setupDistances)
        EXPECT_TRUE(kept.key == second || kept.key == second + 1);

    // Renaming and removing.
    tab.FinalMatrixList->setCurrentRow(2);
    dialogs.input = QStringLiteral("Renamed");
    tab.RenameFinalMatrixAction->trigger();
    EXPECT_EQ(model->GetMatrixSetName(second + 1), L"Renamed");
    // An empty answer counts as cancelled, so the next rename must keep the name "Renamed".
    dialogs.input.clear();
    tab.RenameFinalMatrixAction->trigger();
    EXPECT_EQ(model->GetMatrixSetName(second + 1), L"Renamed");
    tab.Update(&study);
    // The row is chosen again because the Update may have moved the selection back to the current
    // layout.
    tab.FinalMatrixList->setCurrentRow(2);
    tab.RemoveFinalMatrixAction->trigger();
    EXPECT_FALSE(model->HasMatrixSet(second + 1));
    // The distances go with their layout, and the undo below has to bring both back in one step.
    EXPECT_EQ(model->parameters.toothContacts.setupDistances.size(), 1u);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(model->HasMatrixSet(second + 1));
    EXPECT_EQ(model->parameters.toothContacts.setupDistances.size(), 2u);

    // An intermediate layout takes the next id.
    tab.AddIntermediateMatrix();
    // The undo has brought the id second + 1 back into use, so the new layout gets second + 2.
    EXPECT_EQ(model->GetMatrixSetName(second + 2), L"Intermediate");
}

// Each set-up button makes a new current layout in one undo step: the 3D
// arch's clears the Fiorelli arch's spaces, the arch's leaves them, the
// wire's leaves the teeth standing where the wires showed them.
TEST_F(ContourTabSetupTest, TheSetupButtonsMakeANewCurrentLayoutInOneUndoStep)
{
    AddTooth(0x0B00);
    model->InitDefaultMatrixSets();
    for (int i = 0; i < 4; ++i)
        model->fiorelliArch.contactPoints[i] = {Vreo::Math::Point(0, 1, 0), Vreo::Math::Point(1, 1, 0)};
    // Index 8 is tooth 21. The space is set to 2 so that a button that clears the spaces can be
    // told from one that leaves them.
    model->fiorelliArch.maxillaTable.SetSpace(8, 2.0f);
    model->parameters.showCurves = true;
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    struct Case
    {
        const char* name;
        // A pointer to a member lets the table name a button before a tab is chosen; tab.*c.button
        // looks it up.
        QPushButton* ContourTabWidget::*button;
        bool onWires;
        std::wstring layout;
        float space; // 21's space on the Fiorelli arch afterwards
    };
    const Case cases[] = {
        {"from 3D arch", &ContourTabWidget::CopyFrom3DArchButton, false, L"Setup from arch", 0.0f},
        {"from arch", &ContourTabWidget::CopyFromArchButton, false, L"Setup from arch", 2.0f},
        {"from brackets on wire", &ContourTabWidget::CopyFromBracketsButton, true, L"Setup from brackets", 2.0f},
    };
    // The current layout and the number of layouts before any click. Each case has to return to
    // them after its undo.
    const int32_t current = model->GetCurrentMatrixSetId();
    const int layouts = model->GetMatrixSetCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty history makes the single step expected after the click the same for each case.
        ResetHistory();
        model->parameters.bracketsOnWires = c.onWires;
        tab.Update(&study);
        QPushButton* button = tab.*c.button;
        ASSERT_TRUE(button->isEnabled());
        button->click();
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        EXPECT_EQ(model->GetMatrixSetCount(), layouts + 1);
        EXPECT_EQ(model->GetMatrixSetName(model->GetCurrentMatrixSetId()), c.layout);
        EXPECT_EQ(model->fiorelliArch.maxillaTable.GetSpace(8), c.space);
        // Whatever it was before, the flag is off after the click, and the undo has to restore the
        // value of the case. Only the last case starts with it on.
        EXPECT_FALSE(model->parameters.bracketsOnWires);
        // The undo also matters for the next case: the second one expects a space of 2 again after
        // the first has set it to 0.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(model->GetCurrentMatrixSetId(), current);
        EXPECT_EQ(model->GetMatrixSetCount(), layouts);
        EXPECT_EQ(model->parameters.bracketsOnWires, c.onWires);
    }
}

TEST_F(ContourTabSetupTest, AlignerPositionsFollowTheMovementLimitsAndUndoGivesTheOldOnes)
{
    // The second byte holds the tooth number: 0x0B is 11 and the 0x1F of the next tooth is 31.
    Vreo::Geometry::GeometryObject* tooth = AddTooth(0x0B00);
    AddTooth(0x11F00);
    model->InitDefaultMatrixSets();
    Vreo::Math::Matrix moved;
    // The tooth's way from the start to the current layout is 1 along x. With the default limit of
    // 0.25 for each step this takes four steps.
    moved.Translate(1.0f, 0.0f, 0.0f);
    tooth->SetMatrix(moved);
    // Leftovers of an earlier run: two names for the upper jaw and one matrix. They must be
    // replaced by the new run and come back with its undo.
    model->setup.alignerStepNames[0] = {{0, L"old upper 0"}, {1, L"old upper 1"}};
    tooth->GetAlignerStepMatrixMap()[0] = Vreo::Math::Matrix();
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    // Notes how many positions both jaws hold at the moment the signal is sent. One entry of 0
    // means it is sent once, after the old positions are gone and before the new ones exist.
    std::vector<size_t> atEmission;
    QObject::connect(&tab, &ContourTabWidget::claerAligners, [&]() {
        atEmission.push_back(model->setup.alignerStepNames[0].size() + model->setup.alignerStepNames[1].size());
    });
    tab.CreateAlignersButton->click();
    ASSERT_EQ(atEmission, std::vector<size_t>({0u}));
    const std::map<int32_t, std::wstring> upper = model->setup.alignerStepNames[0];
    // Four steps and the initial position make five. The keys run from 0, the initial one, to 4.
    ASSERT_EQ(upper.size(), 5u);
    EXPECT_EQ(upper.at(0), L"Initial upper position");
    EXPECT_EQ(upper.at(1), L"Upper Aligner position - 1");
    EXPECT_EQ(upper.at(4), L"Upper Aligner position - 4");
    // The lower tooth does not move: its two positions only.
    EXPECT_EQ(model->setup.alignerStepNames[1].size(), 2u);
    const std::map<int32_t, Vreo::Math::Matrix> matrices = tooth->GetAlignerStepMatrixMap();
    ASSERT_EQ(matrices.size(), 5u);
    // The way of 1 is split evenly over the four steps, so each position lies 0.25 beyond the one
    // before.
    const float expected[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(matrices.at(i).GetTranslation().x, expected[i], 0.01f) << i;
    // After the run the stage stands at 1000, the value the tooth slider also has in a new tab.
    EXPECT_EQ(model->GetSetupStage(), 1000);

    // One undo gives the positions made before back.
    HistoryManager::Instance().Undo();
    // Names and matrices have to return together, since a position needs both.
    EXPECT_EQ(model->setup.alignerStepNames[0].size(), 2u);
    EXPECT_EQ(model->setup.alignerStepNames[0].at(1), L"old upper 1");
    EXPECT_EQ(tooth->GetAlignerStepMatrixMap().size(), 1u);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(model->setup.alignerStepNames[0].size(), 5u);

    // Only the upper jaw: the lower jaw keeps one initial position.
    tab.UpperJawRadio->setChecked(true);
    // Cleared by hand, so the one entry found afterwards can only come from this run.
    model->setup.alignerStepNames[1].clear();
    tab.CreateAlignersButton->click();
    ASSERT_EQ(model->setup.alignerStepNames[1].size(), 1u);
    EXPECT_EQ(model->setup.alignerStepNames[1].at(0), L"Initial lower position");

    // The radio buttons show the step counts.
    tab.RefreshSetupPages(&study);
    // The labels count steps and not positions: five upper positions are shown as four. The label
    // for both jaws shows four as well, although the lower jaw has only its initial position.
    EXPECT_EQ(tab.BothJawsRadio->text(), QStringLiteral("Both : 4 steps"));
    EXPECT_EQ(tab.UpperJawRadio->text(), QStringLiteral("Only upper jaw : 4 steps"));
}

// ---- Switches and the smile picture ----

TEST_F(ContourTabSetupTest, SwitchesStoreTheirFlagsAndTheRefreshReadsThemBack)
{
    AddTooth(0x0B00);
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    struct Row
    {
        QAction* action;
        // Reads the flag from the model, so the check does not rest on the state of the action
        // itself.
        std::function<bool()> flag;
    };
    const Row rows[] = {
        {tab.DetectCollisionAction, [this] { return model->GetCollisionHighlight(); }},
        {tab.DisableAttachmentsAction, [this] { return model->IsAttachmentKindDisabled(1); }},
        {tab.DisableNegativeAttachmentsAction, [this] { return model->IsAttachmentKindDisabled(2); }},
        {tab.DisableOtherAttachmentsAction, [this] { return model->IsAttachmentKindDisabled(3); }},
        {tab.AutomaticallyUpdateOcclusionAction, [this] { return model->parameters.automaticOcclusionUpdate; }},
        {tab.RestrictMovementAction, [this] { return model->parameters.movementRestriction; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action->text().toStdString());
        // A hard stop: if the flag were already on, the trigger would switch it off and the rest
        // of the row would say nothing.
        ASSERT_FALSE(row.flag());
        row.action->trigger();
        EXPECT_TRUE(row.flag());
        // Puts the action out of step with the model. setChecked() does not emit triggered(), so
        // the model keeps its flag and the Update has to set the check mark again.
        row.action->setChecked(false);
        tab.Update(&study);
        EXPECT_TRUE(row.action->isChecked());
    }

    // Wires that refuse brackets (no wire shapes): the message, and the
    // model's flag stays off.
    auto upper = std::move(model->upperArch);
    // Both arches are moved out of the model so that there is no wire to put brackets on. They are
    // moved back at the end of the test.
    auto lower = std::move(model->lowerArch);
    tab.ShowBracketsOnWiresAction->trigger();
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().title, QStringLiteral("Can not put brackets on wire"));
    EXPECT_EQ(dialogs.messages.back().text,
              QStringLiteral("Can not put brackets on wires because this wires has no permision"));
    EXPECT_FALSE(model->parameters.bracketsOnWires);
    tab.Update(&study);
    // The trigger has already turned the check mark on, so the refresh has to take it back to
    // match the model.
    EXPECT_FALSE(tab.ShowBracketsOnWiresAction->isChecked());
    model->upperArch = std::move(upper);
    model->lowerArch = std::move(lower);
}

TEST_F(ContourTabSetupTest, TheSmilePictureControlsMoveScaleAndChooseWithUndo)
{
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    // A reference into the model, so each later change of the placement shows in it without
    // reading it again.
    Vreo::Geometry::GeometryParameters::PicturePlane& settings = model->parameters.segmentationPicturePlane;
    settings = Vreo::Geometry::GeometryParameters::PicturePlane();
    QPushButton* zoomIn = tab.PictureButtons[7];
    QPushButton* zoomOut = tab.PictureButtons[8];
    QTest::mousePress(zoomIn, Qt::LeftButton);
    QTest::mouseRelease(zoomIn, Qt::LeftButton);
    QTest::mousePress(zoomIn, Qt::LeftButton);
    QTest::mouseRelease(zoomIn, Qt::LeftButton);
    // Each zoom in multiplies by 1.03, and two give 1.03 * 1.03 = 1.0609. Zooming out multiplies
    // by 0.97, which is not the exact inverse: 1.0609 * 0.97 = 1.029073 and not 1.03.
    EXPECT_NEAR(settings.scale, 1.0609f, 1e-5f);
    QTest::mousePress(zoomOut, Qt::LeftButton);
    QTest::mouseRelease(zoomOut, Qt::LeftButton);
    EXPECT_NEAR(settings.scale, 1.029073f, 1e-5f);
    // The move button goes on working while it is held down; button 0 acts once for each press.
    EXPECT_TRUE(tab.PictureButtons[1]->autoRepeat());
    EXPECT_FALSE(tab.PictureButtons[0]->autoRepeat());

    // Two "Move up" presses are two undo steps.
    const size_t before = HistoryManager::Instance().GetUndoCount();
    for (int i = 0; i < 2; ++i) {
        QTest::mousePress(tab.PictureButtons[1], Qt::LeftButton);
        QTest::mouseRelease(tab.PictureButtons[1], Qt::LeftButton);
    }
    EXPECT_EQ(settings.position[1], 2.0f);
    // Equal presses in a row are not merged into one step, so each can be undone alone.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before + 2);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(model->parameters.segmentationPicturePlane.position[1], 0.0f);

    // "None" is index -1 and the perspective views.
    std::vector<bool> perspective;
    // The hook takes the place of the real views and only notes what it is told.
    tab.views.setPerspectiveView = [&perspective](bool on, Vreo::History::HistorySet*) { perspective.push_back(on); };
    model->parameters.segmentationPicturePlane.pictureIndex = 2;
    // The list starts with "None", so a picture's index is one less than its row: row 0 gives -1.
    tab.SetupPictureCurrentIndexChangedSlot(0);
    EXPECT_EQ(model->parameters.segmentationPicturePlane.pictureIndex, -1);
    EXPECT_EQ(perspective, std::vector<bool>({true}));
    // Choosing no picture must not open the mask editor.
    EXPECT_TRUE(dialogs.dialogs.empty());
}

TEST_F(ContourTabSetupTest, AnImportedAttachmentLandsOnItsToothAsOneUndoStep)
{
    Vreo::Geometry::GeometryObject* tooth = AddTooth(0x0B00);
    tooth->SetNameNoHistory(L"Tooth 11");
    // The import has no tooth argument. It goes by the object selected in the model, so the tooth
    // is selected first.
    model->parameters.objectSelectionMode = true;
    model->parameters.selectedObjectId = tooth->GetTypeCode();
    QTemporaryDir folder;
    // Writes a binary STL file: an 80-byte header, a four-byte triangle count, then 50 bytes for
    // each triangle. No triangles give a valid file of 84 bytes, one triangle gives 134. The file
    // is closed when the lambda returns, before the tab opens it.
    const auto write = [&folder](const QString& name, int triangles) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray bytes(80, '\0');
        const uint32_t count = static_cast<uint32_t>(triangles);
        bytes.append(reinterpret_cast<const char*>(&count), 4);
        for (int t = 0; t < triangles; ++t) {
            // The normal comes first, then the three corners (0, 0, 0), (1, 0, 0) and (0, 1, 0).
            // The two bytes added after these floats are part of each triangle's record.
            const float values[12] = {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0};
            bytes.append(reinterpret_cast<const char*>(values), sizeof(values));
            bytes.append(2, '\0');
        }
        file.write(bytes);
        return file.fileName();
    };
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    const size_t objects = model->objects.size();

    dialogs.file = write(QStringLiteral("empty.stl"), 0);
    tab.LoadAttachmentActionTriggered(false);
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().text, QStringLiteral("No objects found"));
    EXPECT_EQ(model->objects.size(), objects);
    // The folder is remembered with a slash at its end, even though nothing could be imported from
    // the file.
    EXPECT_EQ(Settings::GetInstance()->GetAttachementPath(), folder.path() + QLatin1Char('/'));

    dialogs.file = write(QStringLiteral("button.stl"), 1);
    const size_t steps = HistoryManager::Instance().GetUndoCount();
    tab.LoadAttachmentActionTriggered(true);
    ASSERT_EQ(model->objects.size(), objects + 1);
    Vreo::Geometry::GeometryObject* attachment = nullptr;
    // The model holds just the tooth and the new object, so whatever is not the tooth is the
    // attachment.
    for (Vreo::Geometry::GeometryObject* object : model->objects) {
        if (object != tooth)
            attachment = object;
    }
    ASSERT_NE(attachment, nullptr);
    EXPECT_EQ(attachment->GetState().attachmentKind, 2);
    EXPECT_EQ(attachment->GetTypeCode(), Geometry::NextAttachmentTypeCode(*tooth) + 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(model->objects.size(), objects);
}

TEST_F(ContourTabSetupTest, TheSmilePictureIsSavedWithTheStudyAndTheOptionsUndoWithTheModel)
{
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    // Move up, right and forward, zoom in, tilt, then rotation and transparency.
    for (const int function : {1, 4, 5, 7})
        tab.PictureButtons[static_cast<size_t>(function)]->click();
    tab.TiltCheckBox->click();
    tab.SetupPictureRotationControlValue(30, true);
    tab.SetupPictureAlphaControlValue(40, true);
    // Used before saving and after loading, so both are held to the same values. The three move
    // buttons add 1 each on its own axis, and one zoom gives 1.03.
    const auto expectPlacement = [](const Vreo::Geometry::GeometryParameters::PicturePlane& plane) {
        EXPECT_EQ(plane.pictureIndex, -1);
        EXPECT_EQ(plane.position[0], 1.0f);
        EXPECT_EQ(plane.position[1], 1.0f);
        EXPECT_EQ(plane.position[2], 1.0f);
        EXPECT_NEAR(plane.scale, 1.03f, 1e-6f);
        EXPECT_TRUE(plane.tilt);
        EXPECT_EQ(plane.angle, 30.0f);
        EXPECT_EQ(plane.opacity, 40);
    };
    expectPlacement(model->parameters.segmentationPicturePlane);

    // The switches are steps of the model's own history; an unchanged value records nothing.
    const size_t steps = HistoryManager::Instance().GetUndoCount();
    tab.ShowCurvesCheckBox->click();
    // The check box for the global scope can be used only while the curves are shown, and it takes
    // a refresh to enable it.
    tab.Update(&study);
    ASSERT_TRUE(tab.ShowCurvesInGlobalScopeCheckBox->isEnabled());
    tab.ShowCurvesInGlobalScopeCheckBox->click();
    tab.MeasurementsRadio->click();
    tab.MeasurementsRadio->click();
    tab.RestrictMovementAction->trigger();
    EXPECT_TRUE(model->parameters.showCurves);
    EXPECT_TRUE(model->parameters.showCurvesInGlobalScope);
    EXPECT_TRUE(model->parameters.toothPositionFromMeasurements);
    EXPECT_TRUE(model->parameters.movementRestriction);
    // Five actions make three steps: the second click on the radio button changes nothing, and the
    // movement restriction is stored without a step. The first undo below therefore takes back the
    // radio button.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 3);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(model->parameters.toothPositionFromMeasurements);
    EXPECT_TRUE(model->parameters.showCurvesInGlobalScope);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(model->parameters.showCurves);
    tab.Update(&study);
    EXPECT_FALSE(tab.ShowCurvesCheckBox->isChecked());
    EXPECT_TRUE(tab.LongAxisRadio->isChecked());

    // A model made later starts with the defaults, whatever the first one holds.
    Geometry* second = AddSetupModel(study);
    EXPECT_FALSE(second->parameters.segmentationPicturePlane.tilt);
    EXPECT_EQ(second->parameters.segmentationPicturePlane.opacity, 100);
    EXPECT_FALSE(second->parameters.movementRestriction);
    // Adding the second model selected it, so the selection goes back to the first before the
    // study is saved.
    study.SelectGeometry(0);

    // Saved and opened again, the picture placement comes back into the tab.
    QTemporaryDir folder;
    const std::wstring file = QDir(folder.path()).filePath(QStringLiteral("smile.qzt")).toStdWString();
    study.SetSaveFile(file, nullptr, false);
    ASSERT_TRUE(study.Save());
    Study reopened(false);
    reopened.SetStudyFile(file, nullptr);
    ASSERT_TRUE(reopened.Load(nullptr, false, false));
    ASSERT_FALSE(reopened.GetModels().empty());
    Geometry* read = reopened.GetModels().front().get();
    expectPlacement(read->parameters.segmentationPicturePlane);
    // These three values are set by hand to open the set-up page, so the test depends on the file
    // only for the picture placement.
    read->parameters.segmentationState = 5;
    read->parameters.segmentationStep = 8;
    read->studyFields.setupModel = true;
    reopened.SelectGeometry(0);
    // A new tab has never seen the first study, so its slider values can only come from the file.
    ContourTabWidget again(QStringLiteral("Teeth Segmentation"), nullptr);
    again.Update(&reopened);
    EXPECT_TRUE(again.TiltCheckBox->isChecked());
    EXPECT_EQ(again.PictureRotationSlider->value(), 30);
    EXPECT_EQ(again.PictureAlphaSlider->value(), 40);
}

TEST_F(ContourTabSetupTest, TheMaskEditorFitsTheScreenAndKeepsItsPointsOnClose)
{
    auto* picture = new Vreo::Images::InternalImage(-1);
    // The picture is 1300 wide, so that the editor may be too wide for the screen.
    QImage image(1300, 200, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    ASSERT_TRUE(picture->LoadFromImage(std::make_unique<QImage>(image), L"Smile", L"", false, false));
    // Picture and model are joined by hand here: the model is made the observer and the picture is
    // put straight into its list.
    picture->AddObserver(model);
    model->pictures.push_back(picture);
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr);
    tab.Update(&study);
    ASSERT_EQ(tab.SetupPictureCombo->count(), 2);
    // Runs while the editor is open, before Exec accepts it. The right click adds one mask point,
    // which has to be kept when the dialog closes.
    dialogs.onDialog = [](QDialog* dialog) {
        auto* editor = dialog->findChild<Vreo::Components::ImageAlphaMaskChanger*>();
        ASSERT_NE(editor, nullptr);
        QTest::mouseClick(editor, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    };
    // Row 1 is the first picture, because row 0 is "None". Changing the row opens the editor at
    // once.
    tab.SetupPictureCombo->setCurrentIndex(1);
    ASSERT_EQ(dialogs.sizes.size(), 1u);
    const QRect screen = QApplication::desktop()->screenGeometry(&tab);
    // The wanted width is 1325, which is 25 more than the picture. On a narrower screen the dialog
    // takes the screen's width less 185: a screen 1280 wide gives 1095.
    EXPECT_EQ(dialogs.sizes[0].width(), screen.width() < 1325 ? screen.width() - 185 : 1325);
    EXPECT_EQ(dialogs.sizes[0].height(), 330);
    EXPECT_EQ(model->parameters.segmentationPicturePlane.pictureIndex, 0);
    EXPECT_EQ(picture->GetMaskPoints().size(), 1u);
}

// ---- The dialogs ----

TEST_F(ContourTabTest, TheMethodQuestionFollowsTheSegmentationState)
{
    struct Row
    {
        int mode;
        const char* text;
        bool automatic;
        bool manual;
    };
    // One row for each state that gets its own text or set of buttons. State 7 stands for an
    // unknown one: it gets no text and both buttons stay enabled.
    const Row rows[] = {
        {0, "Automatic segmentation is not possible for this model.\nTry manually define teeth contours.", false, true},
        {2, "Automatic segmentation is not possible for this model.\nTry manually define teeth contours.", false, true},
        {1, "Choose the mode of segmentation.", true, true},
        {3, "Choose the mode of segmentation.", true, true},
        {4, "Teeth are cliped.\n Go to 'Teeth segmentation' to add cones.", false, true},
        {5, "Teeth semgentation is finished!", false, false},
        {7, "", true, true},
    };
    for (const Row& row : rows) {
        AnalyseSemiProDialog dialog(row.mode, nullptr);
        EXPECT_EQ(dialog.GetMessageLabel()->text(), QString::fromLatin1(row.text)) << row.mode;
        EXPECT_EQ(dialog.GetAutomaticButton()->isEnabled(), row.automatic) << row.mode;
        EXPECT_EQ(dialog.GetManualButton()->isEnabled(), row.manual) << row.mode;
        EXPECT_EQ(dialog.size(), QSize(500, 100));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Analyse result"));
        EXPECT_EQ(dialog.GetChoice(), 0);
    }
    AnalyseSemiProDialog finished(5, nullptr);
    finished.GetCancelButton()->click();
    // In the finished state even Cancel ends with Accepted. A caller has to go by the choice,
    // which is 0 here, and not by the result.
    EXPECT_EQ(finished.result(), QDialog::Accepted);
    EXPECT_EQ(finished.GetChoice(), 0);
    AnalyseSemiProDialog manual(1, nullptr);
    manual.GetManualButton()->click();
    EXPECT_EQ(manual.GetChoice(), 2);
}

TEST_F(ContourTabTest, TheBatchListKeepsOneItemPerFileAndTogglesItsTicks)
{
    std::vector<std::wstring> checked;
    // Stands in for the check of a file. It notes each path it is asked about and turns down those
    // with "refused" in the name.
    TeethSegmentationBatchDialog dialog(nullptr, [&checked](const std::wstring& path) {
        checked.push_back(path);
        return path.find(L"refused") == std::wstring::npos;
    });
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Teeth segmentation batch mode"));
    // The names come out of order and one will be refused, so the list has to sort as well as
    // filter.
    dialogs.files = QStringList() << QStringLiteral("/m/b.q7m") << QStringLiteral("/m/a.q7m") << QStringLiteral("/m/refused.q7m");
    dialog.GetAddButton()->click();
    dialogs.files = QStringList() << QStringLiteral("/m/a.q7m") << QStringLiteral("/m/c.q7m");
    dialog.GetAddButton()->click();
    // Three files and then two make five checks: the repeated file is checked again before it is
    // found to be in the list already.
    EXPECT_EQ(checked.size(), 5u);
    QListWidget* list = dialog.GetList();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("/m/a.q7m"));
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("/m/c.q7m"));

    // The first press unticks, the second ticks all again.
    dialog.GetSelectButton()->click();
    // The text tells what the next press will do, not what the last one did.
    EXPECT_EQ(dialog.GetSelectButton()->text(), QStringLiteral(" Select all "));
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->checkState(), Qt::Unchecked);
    // The strings are allocated for the caller, who has to delete them, as the loop further down
    // does.
    std::vector<QString*> files;
    dialog.GetSelectedFiles(files);
    EXPECT_TRUE(files.empty());
    dialog.GetSelectButton()->click();
    EXPECT_EQ(dialog.GetSelectButton()->text(), QStringLiteral(" Select none "));
    // Remove takes away the items without a tick. With b unticked, a and c stay in the list.
    list->item(1)->setCheckState(Qt::Unchecked);
    dialog.GetRemoveButton()->click();
    ASSERT_EQ(list->count(), 2);
    dialog.GetSelectedFiles(files);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(*files[0], QStringLiteral("/m/a.q7m"));
    EXPECT_EQ(*files[1], QStringLiteral("/m/c.q7m"));
    for (QString* file : files)
        delete file;

    // Without a check no file is taken.
    TeethSegmentationBatchDialog unchecked(nullptr, nullptr);
    // The scripted answer still offers two files, so the empty list comes from the missing check
    // and not from a cancelled question.
    unchecked.GetAddButton()->click();
    EXPECT_EQ(unchecked.GetList()->count(), 0);
}

} // namespace
