// The cephalometry tab and its live results table offscreen, with hand-made
// definitions in the test's own data folder: the frame and its refresh, the
// start and its messages, the walk through the points, the picture
// adjustments, calibration, and the live table's rows and rules.
#include "components/cephalometry/cephalometrytabwidget.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "components/cephalometry/cephalometrylivetable.h"
#include "components/cephalometry/exportcephalometrydialog.h"
#include "components/widgets/groupbox.h"
#include "components/cephalometry/harmonyboxwidget.h"
#include "components/pictures/picturelistview.h"
#include "components/widgets/listwidget.h"
#include "components/pictures/picturedialogs.h"
#include "components/pictures/picturewidget.h"
#include "components/pictures/viewpicturewidget.h"
#include "geometry/geometry.h"
#include "geometry/pictures/geometrypictures.h"
#include "geometry/userprompts.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "rusiancard/personalinformation.h"
#include "studies/picturelistcreator.h"
#include "utils/stringutils.h"
#include "studies/study.h"
#include "support/pdfwords.h"
#include "support/waits.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QToolBox>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include <utime.h>

using namespace Vreo;
using ApplicationSettings::Settings;
using Components::CephalometryLiveTable;
using Components::CephalometryTabWidget;
using History::HistoryManager;

namespace {

// Answers every question of the tab and records what it said.
class Answers : public Components::PictureDialogs
{
public:
    // Registers itself as the one set of dialogs the program asks, and the destructor removes it
    // again. Two of them alive at once would not nest: the inner one's end leaves none registered.
    // That is why the tests give each its own scope or loop round.
    Answers() { PictureDialogs::Set(this); }
    ~Answers() override { PictureDialogs::Set(nullptr); }
    void Critical(QWidget*, const QString& title, const QString& text) override { said << title + ": " + text; }
    void Information(QWidget*, const QString& title, const QString& text) override { said << title + ": " + text; }
    bool Question(QWidget*, const QString& title, const QString& text) override
    {
        said << title + ": " + text;
        // The prepared answers are used up in the order of the questions, so a test must list them
        // in the order the tab asks. With none left the answer is No.
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    QString SaveFileName(QWidget*, const QString& title, const QString& path, const QString& filter) override
    {
        said << title + ": " + path + " " + filter;
        // An empty path stands for a cancelled save dialog.
        return saveAs;
    }
    bool OpenUrl(const QUrl& url) override
    {
        opened << url;
        // Nothing is opened; the address is only kept, and the caller is told it worked.
        return true;
    }
    int Exec(QDialog* dialog) override
    {
        dialogs << dialog->windowTitle();
        // The handler gets the dialog itself, so a test can check its texts and fill it in before
        // choosing the result. Without a handler every dialog counts as cancelled, and no test
        // blocks in a modal loop started through here.
        if (onExec)
            return onExec(dialog);
        return QDialog::Rejected;
    }

    // One entry for each message or question, as "title: text", in the order they came. Comparing
    // the whole list therefore also proves that nothing else was asked.
    QStringList said;
    QStringList dialogs;
    QList<bool> answers;
    std::function<int(QDialog*)> onExec;
    QString saveAs;
    QList<QUrl> opened;
};

// Two placed points, a derived middle, a third placed point; a heading, a
// distance and an angle.
const char* const kDefinition = R"(<?xml version="1.0" encoding="UTF-8"?>
<Cephalometry Name="Small analysis" UseR="0">
 <Points>
  <Point ID="0" Name="Sella" Sign="S" Desc="centre of the sella" HelpPictureID="0" PictureX="10" PictureY="20"/>
  <Point ID="1" Name="Nasion" Sign="N" Desc="front of the suture" HelpPictureID="1" PictureX="30" PictureY="40"/>
  <Point ID="2" Name="Middle" Sign="M" Function="2" Arg1="0" Arg2="1" Arg3="0"/>
  <Point ID="3" Name="A point" Sign="A" Desc="deepest point"/>
 </Points>
 <Lines>
  <Line ID="0" Name="SN" Sign="SN" P1="0" P2="1"/>
 </Lines>
 <Functions>
  <Function ID="0" Name="Skeletal" Task="7" ARG1="0" ARG2="0"/>
  <Function ID="1" Name="S-N length" Sign="S-N" Task="1" ARG1="0" ARG2="1" Exp="70" Dev="3"/>
  <Function ID="2" Name="SNA" Sign="SNA" Task="4" ARG1="0" ARG2="1" ARG3="3" Angle="0" Exp="82" Dev="3.5"/>
 </Functions>
</Cephalometry>
)";

// A function without its Task fails validation.
const char* const kInvalid = R"(<?xml version="1.0" encoding="UTF-8"?>
<Cephalometry Name="Broken">
 <Points/>
 <Functions><Function ID="0" Name="No kind" ARG1="0" ARG2="0"/></Functions>
</Cephalometry>
)";

void Write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    // A fatal assertion leaves only this helper; the test that called it runs on, already marked
    // as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a comparison with expected bytes fails
    // instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Rows(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Common ground of all tests of the tab: a study with one model, two pictures in it, a folder
// holding small.xml alone, and a fresh tab. The tab learns of changes made behind its back only
// through Update, so a test that changes the study, the folder or the analysis by hand calls it
// before looking at the controls.
class CephalometryTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is shared by the whole process; steps left by an earlier test would spoil
        // the undo counts.
        HistoryManager::Instance().Clear();
        folder = QString::fromStdWString(Settings::GetCephalometryFolder());
        // Emptied first, so that files left by an interrupted run do not appear in the list and
        // shift the indices the tests rely on.
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        Write(folder + "/small.xml", kDefinition);
        // The settings are a single shared object too, and one of the tests switches the help
        // picture on.
        Settings::GetInstance()->ShowHelpCephalometryPicture = false;
        Settings::GetInstance()->ShowNameCephalometryPoint = false;

        auto made = std::make_shared<Geometry::Geometry>(&study);
        study.AddGeometry(made);
        study.SelectGeometry(0);
        model = study.GetGeometry(0);
        // The order of the two calls fixes the indices used below: the photo is picture 0 and the
        // X-ray picture 1.
        photo = Add(L"Smile", 80, 40);
        xray = Add(L"Lateral", 400, 300);
        study.NumberPictures();
        tab.resize(300, 900);
    }
    void TearDown() override
    {
        // Runs while the study is still alive, before the fixture's members are destroyed, so no
        // undo step outlives the objects it acts on.
        HistoryManager::Instance().Clear();
        QDir(folder).removeRecursively();
    }

    Images::InternalImage* Add(const wchar_t* name, int width, int height)
    {
        auto* picture = new Images::InternalImage(-1);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        // The picture takes over its own copy of the image. EXPECT is used because a function that
        // returns a value cannot hold a fatal assertion.
        EXPECT_TRUE(picture->LoadFromImage(std::make_unique<QImage>(image), name, L"", false, false));
        picture->SetDate(QDate(2021, 6, 1), true);
        picture->AddObserver(model);
        // From here the model's list holds the picture as a bare pointer. The fixture keeps the
        // same pointer for the tests and does not delete it.
        model->pictures.push_back(picture);
        return picture;
    }

    // The X-ray picture chosen and calibrated, the definition listed.
    void Ready()
    {
        // With the X-ray picture calibrated and no analysis on it, a click on Start asks nothing
        // and goes straight to loading the definition. Update comes last because it lists the
        // files and makes the first one current, which Start needs.
        model->SetXRayIndex(1, false, true, nullptr);
        xray->SetCalibrated(true);
        tab.Update(&study);
        ASSERT_EQ(0, tab.GetDefinitions()->currentIndex());
    }

    // Places every point the user places, at distinct positions.
    void PlaceAll(Cephalometry::Cephalometry& c)
    {
        // The pairs are y and z, the picture plane; x stays 0. S is at (0, 0), N at (40, 0) and A
        // at (30, -20), so S-N is 40 long. The third pair belongs to the derived point and is not
        // read. There are four pairs, so a definition with a fifth point to place would read past
        // the end.
        const float at[][2] = {{0.0f, 0.0f}, {40.0f, 0.0f}, {0.0f, 0.0f}, {30.0f, -20.0f}};
        for (size_t i = 0; i < c.points.size(); ++i) {
            // A point with a function is computed from others and is not given a position by hand.
            if (c.points[i].function > 0)
                continue;
            c.points[i].position = Math::Point(0.0f, at[i][0], at[i][1]);
            c.points[i].placed = true;
        }
        // Walks on until the current index has left the last point, the state of an analysis in
        // which the user has placed everything. Positions have to be set before this walk.
        c.GoToNextPoint(nullptr, false);
        while (c.currentPointIndex < static_cast<int32_t>(c.points.size()))
            c.GoToNextPoint(nullptr, false);
        // The flag is set on the derived points as well, since completeness is asked of all points
        // together.
        for (auto& p : c.points)
            p.placed = true;
    }

    QString folder;
    Studies::Study study{false};
    // The fixture only borrows these three pointers; the study and the model keep the objects.
    Geometry::Geometry* model = nullptr;
    Images::InternalImage* photo = nullptr;
    Images::InternalImage* xray = nullptr;
    // Declared last and so destroyed first: the tab goes away while the study and the pictures it
    // was shown are still there.
    CephalometryTabWidget tab{QStringLiteral("Cephalometry"), nullptr};
};

TEST_F(CephalometryTabTest, TheFrameHasItsPagesControlsAndTexts)
{
    EXPECT_EQ("Cephalometry", tab.objectName());
    EXPECT_EQ(QSize(150, 100), tab.minimumSize());
    QToolBox* box = tab.GetToolBox();
    ASSERT_EQ(4, box->count());
    EXPECT_EQ("Base", box->itemText(0));
    EXPECT_EQ("Cephalometry wizard", box->itemText(1));
    EXPECT_EQ("Compare cephalometries", box->itemText(2));
    EXPECT_EQ("Surgery", box->itemText(3));
    const struct {
        QAction* action;
        const char* text;
        bool checkable;
    } actions[] = {{tab.GetAddNewAction(), "Add new cephalometry", false},
                   {tab.GetEditAction(), "Edit cephalometry", false},
                   {tab.GetDrawSoftTissueAction(), "Draw soft tissue", true},
                   {tab.GetEraseSoftTissueAction(), "Erase soft tissue", true},
                   {tab.GetShowPointsAction(), "Show points", true},
                   {tab.GetShowLinesAction(), "Show lines", true},
                   {tab.GetShowSoftTissuesAction(), "Show soft tisue", true},
                   {tab.GetCompareValuesAction(), "Compare values", false},
                   {tab.GetAddHelpLineAction(), "Add help line", true},
                   {tab.GetPrintReportAction(), "Print report", false},
                   {tab.GetRenameAction(), "Rename", false},
                   {tab.GetRemoveAction(), "Remove", false}};
    // Only the actions that stand for a mode or a visible layer can be checked; the ones that
    // carry out a single task cannot.
    for (const auto& a : actions) {
        EXPECT_EQ(a.text, a.action->text());
        EXPECT_EQ(a.checkable, a.action->isCheckable()) << a.text;
    }
    const struct {
        QSlider* slider;
        int minimum, maximum, value;
    } sliders[] = {{tab.GetGammaSlider(), 0, 260, 100},
                   {tab.GetBrightnessSlider(), -75, 75, 0},
                   {tab.GetContrastSlider(), 0, 260, 100}};
    // The starting values 100, 0 and 100 are also the ones the reset button brings back in the
    // model.
    for (const auto& s : sliders) {
        EXPECT_EQ(Qt::Horizontal, s.slider->orientation());
        EXPECT_EQ(s.minimum, s.slider->minimum());
        EXPECT_EQ(s.maximum, s.slider->maximum());
        EXPECT_EQ(s.value, s.slider->value());
    }
    EXPECT_EQ("Start", tab.GetStartButton()->text());
    EXPECT_EQ("Start from the beginning", tab.GetResetAllButton()->text());
    EXPECT_EQ("Adjustments:", tab.GetAdjustments()->title());
    // The group starts folded, so a test that wants to press one of its sliders has to open it
    // first.
    EXPECT_FALSE(tab.GetAdjustments()->IsExpanded());
    // There is nothing to print until an analysis has been finished; the tests of the results see
    // the button enabled after that.
    EXPECT_FALSE(tab.GetPrintButton()->isEnabled());
    EXPECT_FALSE(tab.GetMoveAlongLine()->isEnabled());
    EXPECT_FALSE(tab.GetHelpLinesList()->isEnabled());
    // With this policy Qt does not build a menu itself but signals the request, and the tab can
    // supply the menu for the help lines.
    EXPECT_EQ(Qt::CustomContextMenu, tab.GetHelpLinesList()->contextMenuPolicy());
    EXPECT_EQ("Cephalometry", tab.GetPointsList()->objectName());
}

TEST_F(CephalometryTabTest, TheRefreshEnablesByStudyModelAndDefinitions)
{
    // Without a study the definitions are still listed. What works on a definition file stays
    // enabled, while everything that needs a model, such as starting or comparing, is off.
    tab.Update(nullptr);
    EXPECT_TRUE(tab.GetAddNewAction()->isEnabled());
    EXPECT_FALSE(tab.GetStartButton()->isEnabled());
    EXPECT_TRUE(tab.GetEditAction()->isEnabled()); // a definition is selected
    EXPECT_FALSE(tab.GetNextButton()->isEnabled());
    EXPECT_FALSE(tab.GetCompareButton()->isEnabled());
    EXPECT_FALSE(tab.GetPrintReportAction()->isEnabled());

    // Listed sorted, with the ".xml" ending; the paths in the same order.
    Write(folder + "/another.xml", kDefinition);
    // A file with another ending must not be listed.
    Write(folder + "/notes.txt", "x");
    tab.Update(&study);
    ASSERT_EQ(2, tab.GetDefinitions()->count());
    EXPECT_EQ("another.xml", tab.GetDefinitions()->itemText(0));
    EXPECT_EQ("small.xml", tab.GetDefinitions()->itemText(1));
    ASSERT_EQ(2u, tab.GetDefinitionPaths().size());
    // The paths are looked up by the index of the box, so both lists must have the same order; a
    // mismatch would load another file than the one shown.
    EXPECT_EQ(QDir(folder).filePath("small.xml").toStdWString(), tab.GetDefinitionPaths()[1]);
    EXPECT_TRUE(tab.GetStartButton()->isEnabled());
    EXPECT_TRUE(tab.GetCompareButton()->isEnabled());
    EXPECT_TRUE(tab.GetPrintReportAction()->isEnabled());

    // The second chosen, then removed: the index lies past the end.
    tab.GetDefinitions()->setCurrentIndex(1);
    QFile::remove(folder + "/small.xml");
    // Index 1 no longer exists in a list of one. The box goes to "nothing chosen" and does not
    // fall back to another.xml, so Start cannot run with a definition the user did not pick.
    tab.Update(&study);
    EXPECT_EQ(-1, tab.GetDefinitions()->currentIndex());
    EXPECT_FALSE(tab.GetStartButton()->isEnabled());
    EXPECT_FALSE(tab.GetEditAction()->isEnabled());

    // No definition at all.
    QFile::remove(folder + "/another.xml");
    tab.Update(&study);
    // An empty folder leaves adding a new definition as the way on, which is why that action alone
    // remains enabled here.
    EXPECT_EQ(0, tab.GetDefinitions()->count());
    EXPECT_FALSE(tab.GetStartButton()->isEnabled());
    EXPECT_FALSE(tab.GetEditAction()->isEnabled());
    EXPECT_TRUE(tab.GetAddNewAction()->isEnabled());
}

// The list of a folder that stood unchanged for a while is kept from one refresh to
// the next; a definition added, removed or renamed in it is listed at the next
// refresh all the same, and the chosen one stays chosen.
TEST_F(CephalometryTabTest, AFolderThatStoodUnchangedIsListedAgainOnceItChanges)
{
    // The folder's change time an hour back, as if it had stood since.
    const auto standStill = [this]() {
        // utime sets the access and the modification time together. Without stepping back, the
        // folder would count as changed just now, and the case of a list kept for an old folder
        // would not be reached.
        const time_t hourAgo = time(nullptr) - 3600;
        const utimbuf times{hourAgo, hourAgo};
        ASSERT_EQ(0, utime(QFile::encodeName(folder).constData(), &times));
    };
    struct Change
    {
        const char* what;
        std::function<void(const QString&)> make;
        QStringList listed;
    };
    // The changes build on one another and must stay in this order: the second removes the file
    // the first added, and the third renames the only file left.
    const std::vector<Change> changes = {
        {"added", [](const QString& f) { Write(f + "/another.xml", kDefinition); }, {"another.xml", "small.xml"}},
        {"removed", [](const QString& f) { QFile::remove(f + "/another.xml"); }, {"small.xml"}},
        {"renamed", [](const QString& f) { QFile::rename(f + "/small.xml", f + "/zeta.xml"); }, {"zeta.xml"}},
    };
    tab.Update(&study);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        standStill();
        tab.Update(&study); // made from the folder as it stands
        tab.Update(&study); // kept
        // The last entry is chosen so that a refresh that falls back to the first one is noticed
        // when two files are listed.
        const int last = tab.GetDefinitions()->count() - 1;
        tab.GetDefinitions()->setCurrentIndex(last);
        tab.Update(&study);
        EXPECT_EQ(last, tab.GetDefinitions()->currentIndex());
        // Adding, removing or renaming an entry gives the folder itself a new modification time,
        // which ends the hour of standstill.
        change.make(folder);
        tab.Update(&study);
        QStringList listed;
        for (int i = 0; i < tab.GetDefinitions()->count(); ++i)
            listed << tab.GetDefinitions()->itemText(i);
        EXPECT_EQ(change.listed, listed);
        // The paths have to be renewed together with the names. The size is checked first because
        // the last entries are compared next.
        ASSERT_EQ(static_cast<size_t>(listed.size()), tab.GetDefinitionPaths().size());
        EXPECT_EQ(QDir(folder).filePath(listed.back()).toStdWString(), tab.GetDefinitionPaths().back());
    }
}

TEST_F(CephalometryTabTest, EachFailedStartSaysWhyAndLeavesNoUndoStep)
{
    // Sorted by name, the folder now gives broken.xml as 0, notxml.xml as 1 and small.xml as 2;
    // the cases below name the definitions by these numbers.
    Write(folder + "/broken.xml", kInvalid);
    Write(folder + "/notxml.xml", "this is not XML");
    // The first case has an unreadable definition chosen as well, yet only the picture is
    // complained about: the check for the X-ray picture comes before the file is loaded. The last
    // two cases end in the same message for different reasons, a function without its Task and a
    // text that is no XML.
    const struct {
        const char* name;
        int xray; // -1: none, the pick is cancelled
        int definition;
        const char* said;
    } cases[] = {
        {"no X-ray picture", -1, 1, "Cephalometry: Can not do cephalometry without set cephalometry image."},
        {"no definition", 1, -1, "File error: Can not load cephalometry file"},
        {"a failed validation", 1, 0, "Cephalometry: Can not load cephalometry due to invalid XML file"},
        {"not XML", 1, 1, "Cephalometry: Can not load cephalometry due to invalid XML file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round counts from an empty history, so a step left by any single case would show.
        HistoryManager::Instance().Clear();
        Answers answers;
        model->SetXRayIndex(c.xray, false, true, nullptr);
        xray->SetCalibrated(true);
        tab.Update(&study);
        ASSERT_EQ(3, tab.GetDefinitions()->count()); // broken, notxml, small
        ASSERT_EQ(QStringLiteral("small.xml"), tab.GetDefinitions()->itemText(2));
        if (c.definition >= 0) {
            tab.GetDefinitions()->setCurrentIndex(c.definition);
        } else {
            // The chosen file is gone at the next refresh: nothing is current.
            tab.GetDefinitions()->setCurrentIndex(2);
            // The new ending takes the file off the list without losing it. The chosen index 2
            // then lies past the end of the two remaining files.
            QFile::rename(QDir(folder).filePath("small.xml"), QDir(folder).filePath("small.xml.off"));
            tab.Update(&study);
            ASSERT_EQ(-1, tab.GetDefinitions()->currentIndex());
            ASSERT_FALSE(tab.GetStartButton()->isEnabled());
        }
        // The reader's own box for a file that is not XML.
        QTimer::singleShot(0, []() {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
        // The slot itself: the button is disabled without a definition.
        tab.StartCephalometryClickedSlot();
        // Put back for the next round, which again expects three files and small.xml at index 2.
        if (c.definition < 0)
            QFile::rename(QDir(folder).filePath("small.xml.off"), QDir(folder).filePath("small.xml"));
        // Exactly one message, no analysis on the picture and no undo step: a failed start leaves
        // the study as it was.
        EXPECT_EQ(QStringList{c.said}, answers.said);
        EXPECT_EQ(nullptr, xray->cephalometry.get());
        EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
        if (c.xray == -1) {
            // Without an X-ray picture the tab first offers to pick one. The dialog is cancelled
            // because no handler is set, and only then does the message follow.
            EXPECT_EQ(QStringList{"Pick picture"}, answers.dialogs);
        }
    }
}

TEST_F(CephalometryTabTest, AStartIsOneUndoStepAndListsThePointsToPlace)
{
    Ready();
    Answers answers;
    // The picture is calibrated and has no analysis, so no question can come up and the click does
    // the whole start: load, attach, record, and switch to the wizard page.
    tab.GetStartButton()->click();
    EXPECT_TRUE(answers.said.isEmpty());
    ASSERT_NE(nullptr, xray->cephalometry.get());
    Cephalometry::Cephalometry* c = xray->cephalometry.get();
    EXPECT_EQ(0, c->currentPointIndex);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    EXPECT_EQ(CephalometryTabWidget::kWizard, tab.GetToolBox()->currentIndex());
    EXPECT_EQ("Small analysis", tab.GetNameLabel()->text());
    {
        // A tab that meets the analysis in a study it is given (a study opened
        // again) names it too.
        CephalometryTabWidget other(QStringLiteral("Cephalometry"), nullptr);
        // This second tab did not start the analysis; it can take the name only from the study
        // during its refresh.
        other.Update(&study);
        EXPECT_EQ("Small analysis", other.GetNameLabel()->text());
    }
    EXPECT_EQ(QDir(folder).filePath("small.xml").toStdWString(), tab.GetCurrentDefinitionPath());
    EXPECT_EQ(3, model->GetActiveTool());

    // The refresh on page 1: derived points get no row; colours by state.
    c->points[0].placed = true;
    c->currentPointIndex = 1;
    tab.Update(&study);
    // Rows and point indices part after the derived point: "Middle" is point 2 but has no row, so
    // row 2 shows point 3.
    EXPECT_EQ((QStringList{"Sella [ S ]", "Nasion [ N ]", "A point [ A ]"}), Rows(tab.GetPointsList()));
    EXPECT_EQ(QColor(0, 180, 0), tab.GetPointsList()->item(0)->foreground().color());
    EXPECT_EQ(QColor(Qt::red), tab.GetPointsList()->item(1)->foreground().color());
    EXPECT_EQ(QColor(Qt::black), tab.GetPointsList()->item(2)->foreground().color());
    EXPECT_EQ("front of the suture", tab.GetPointsList()->item(1)->toolTip());
    // Point 1 has a point before it, so going back is possible.
    EXPECT_TRUE(tab.GetPrevButton()->isEnabled());
    c->points[0].placed = false;

    // Undo takes the analysis away again.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(nullptr, xray->cephalometry.get());
    tab.Update(&study);
    EXPECT_EQ(CephalometryTabWidget::kBase, tab.GetToolBox()->currentIndex());
    EXPECT_EQ(0, tab.GetPointsList()->count());
}

TEST_F(CephalometryTabTest, TheCalibrationAndOverwriteQuestions)
{
    // Calibration is left out on purpose here; on a calibrated picture the first question would
    // not be asked.
    model->SetXRayIndex(1, false, true, nullptr);
    tab.Update(&study);
    {
        // Yes to the calibration: the viewer opens, nothing starts.
        Answers answers;
        // Yes opens the viewer and the click returns at once. The start has to wait until the user
        // confirms the calibration there, so no analysis may exist yet.
        answers.answers = {true};
        tab.GetStartButton()->click();
        EXPECT_EQ(QStringList{"Calibration: Do you want to calibrate picture? Without calibration linear results of "
                              "the analysis will be not available"},
                  answers.said);
        EXPECT_EQ(nullptr, xray->cephalometry.get());
        ASSERT_NE(nullptr, tab.GetPictureViewer());
        EXPECT_TRUE(tab.GetPictureViewerWindow()->isVisible());
        EXPECT_EQ(Qt::WindowModal, tab.GetPictureViewerWindow()->windowModality());
        // The viewer has to show the X-ray picture itself, since the calibration made in it is
        // applied to that picture.
        EXPECT_EQ(QImage(*xray->GetImage()), tab.GetPictureViewer()->GetImage());
        tab.GetPictureViewerWindow()->hide();
    }
    {
        // No: the analysis starts on the uncalibrated picture.
        Answers answers;
        answers.answers = {false};
        tab.GetStartButton()->click();
        ASSERT_NE(nullptr, xray->cephalometry.get());
        // The analysis has to be complete for the next part: the overwrite question is asked for a
        // complete one, while an unfinished one is replaced without it.
        PlaceAll(*xray->cephalometry);
    }
    const size_t steps = HistoryManager::Instance().GetUndoCount();
    const std::wstring firstName = xray->cephalometry->name;
    // A mark on the old analysis. Its own name would not tell it from a new one, because both come
    // from the same definition.
    xray->cephalometry->name = L"kept";
    // The start left the tool box on the wizard page; the next start is made from the first page
    // again.
    tab.GetToolBox()->setCurrentIndex(CephalometryTabWidget::kBase);
    {
        // No to the overwrite: untouched, no step.
        Answers answers;
        // The first No is for the calibration, which is asked again because the picture is still
        // uncalibrated, the second for the overwrite.
        answers.answers = {false, false};
        tab.GetStartButton()->click();
        EXPECT_EQ(2, answers.said.size());
        EXPECT_EQ("Overwrite: Do you want overwrite present cephalometry that was done on this picture?",
                  answers.said.value(1));
        EXPECT_EQ(L"kept", xray->cephalometry->name);
        // A refused overwrite must not leave a step that would undo nothing.
        EXPECT_EQ(steps, HistoryManager::Instance().GetUndoCount());
    }
    {
        // Yes: a new analysis; undo brings the complete one back.
        Answers answers;
        // Again the calibration comes first: No to it, then Yes to the overwrite.
        answers.answers = {false, true};
        tab.GetStartButton()->click();
        EXPECT_EQ(firstName, xray->cephalometry->name);
        EXPECT_FALSE(xray->cephalometry->AreAllPointsPlaced());
        // The step has to keep the replaced analysis whole, with its name and all its placed
        // points, not just the fact that there was one.
        HistoryManager::Instance().Undo();
        ASSERT_NE(nullptr, xray->cephalometry.get());
        EXPECT_EQ(L"kept", xray->cephalometry->name);
        EXPECT_TRUE(xray->cephalometry->AreAllPointsPlaced());
    }
}

TEST_F(CephalometryTabTest, CalibrationScalesTheAnalysisAndThenStarts)
{
    model->SetXRayIndex(1, false, true, nullptr);
    // An analysis already on the picture (not complete), with a placed point.
    auto old = std::make_unique<Cephalometry::Cephalometry>(model);
    Cephalometry::CephalometryPoint p;
    // A placed point with known coordinates, y = 10 and z = 20, to follow through the scaling and
    // both undos.
    p.position = Math::Point(0.0f, 10.0f, 20.0f);
    p.placed = true;
    old->AppendPoint(p);
    // The second point is not placed, so the analysis is incomplete and will be replaced without
    // an overwrite question.
    old->AppendPoint(Cephalometry::CephalometryPoint());
    xray->cephalometry = std::move(old);
    // The address is compared after the start. The undo step keeps the old analysis alive until
    // then, so the new one cannot have been given the same address.
    Cephalometry::Cephalometry* before = xray->cephalometry.get();
    tab.Update(&study);
    Answers answers;
    answers.answers = {true};
    tab.GetStartButton()->click();
    Components::ViewPictureWidget* viewer = tab.GetPictureViewer();
    ASSERT_NE(nullptr, viewer);
    // Two points 100 pixels apart are 50 mm: the picture doubles (4 px/mm).
    viewer->GetSetAsCephalometryCheckBox()->setChecked(false);
    Components::PictureWidget* picture = viewer->GetPicture();
    ASSERT_NE(nullptr, picture);
    // The two clicks mark a horizontal stretch of 100 pixels. Giving it a length of 50 mm means 2
    // pixels per millimetre, half of the resolution the picture is brought to.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(50, 100));
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(150, 100));
    viewer->GetLengthBox()->setValue(50);
    viewer->GetCalibrateButton()->click();
    ASSERT_TRUE(viewer->IsCalibrated());
    // The size is read from the viewer and later scales are derived from it, so the test does not
    // depend on how the scaling rounds. For an exact doubling it is 800 by 600.
    const QSize size = viewer->GetImage().size();
    ASSERT_GT(size.width(), 400);
    // Ok confirms; the start runs and asks nothing about calibration.
    answers.said.clear();
    viewer->GetOkButton()->click();
    EXPECT_TRUE(xray->IsCalibrated());
    EXPECT_EQ(size, xray->GetImage()->size());
    ASSERT_NE(nullptr, xray->cephalometry.get());
    // A different object with the definition's name: Ok both confirmed the calibration and went on
    // with the start that had been put off.
    EXPECT_NE(before, xray->cephalometry.get());
    EXPECT_EQ(L"Small analysis", xray->cephalometry->name);
    EXPECT_TRUE(answers.said.isEmpty()) << answers.said.join('\n').toStdString();
    // Undo of the start gives back the old analysis, scaled with its picture.
    HistoryManager::Instance().Undo();
    ASSERT_NE(nullptr, xray->cephalometry.get());
    ASSERT_EQ(2u, xray->cephalometry->points.size());
    // y runs along the width and z along the height. With a picture of 800 by 600 this gives 10 *
    // 800 / 400 = 20 and 20 * 600 / 300 = 40.
    EXPECT_NEAR(10.0f * size.width() / 400.0f, xray->cephalometry->points[0].position.y, 1e-3);
    EXPECT_NEAR(20.0f * size.height() / 300.0f, xray->cephalometry->points[0].position.z, 1e-3);
    // Undo of the calibration: the picture and the analysis as they were.
    HistoryManager::Instance().Undo();
    // The picture's size and the points have to go back together; otherwise the points would lie
    // beside what they mark.
    EXPECT_EQ(QSize(400, 300), xray->GetImage()->size());
    EXPECT_NEAR(10.0f, xray->cephalometry->points[0].position.y, 1e-4);
}

TEST_F(CephalometryTabTest, NextPrevAndSliderPressAreOneUndoStepEach)
{
    Ready();
    Answers answers;
    tab.GetStartButton()->click();
    Cephalometry::Cephalometry* c = xray->cephalometry.get();
    ASSERT_NE(nullptr, c);
    // A mode other than the one the walk sets, so that undo can be seen to restore the mode along
    // with the point. The history is cleared afterwards to leave only the steps of the buttons.
    model->SetPickingMode(33, nullptr);
    HistoryManager::Instance().Clear();

    tab.GetNextButton()->click();
    EXPECT_EQ(1, c->currentPointIndex);
    EXPECT_EQ(28, model->parameters.interactionMode);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(0, c->currentPointIndex);
    EXPECT_EQ(33, model->parameters.interactionMode);
    // Redo brings the walk back to point 1, from where the next click has to jump over the derived
    // point 2 to 3. Going back jumps over it as well.
    HistoryManager::Instance().Redo();
    tab.GetNextButton()->click(); // past the derived point to the last
    EXPECT_EQ(3, c->currentPointIndex);
    tab.GetPrevButton()->click();
    EXPECT_EQ(1, c->currentPointIndex);
    // The redone step and the two clicks after it.
    EXPECT_EQ(3u, HistoryManager::Instance().GetUndoCount());

    // A press without a move records one step with the values before.
    HistoryManager::Instance().Clear();
    tab.Update(&study);
    // The real mouse events below need a visible slider with a finished layout: the tab shown, the
    // wizard page open and the group unfolded.
    tab.show();
    tab.GetToolBox()->setCurrentIndex(CephalometryTabWidget::kWizard);
    tab.GetAdjustments()->SetContentVisible(true);
    QSlider* gamma = tab.GetGammaSlider();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab, TestSupport::kWindowWaitMs));
    // QSlider fills this option in a protected method, so it is copied here field by field. The
    // style needs the range and the position to tell where the handle is drawn.
    QStyleOptionSlider option;
    option.initFrom(gamma);
    option.orientation = gamma->orientation();
    option.minimum = gamma->minimum();
    option.maximum = gamma->maximum();
    option.sliderPosition = gamma->sliderPosition();
    option.sliderValue = gamma->value();
    option.subControls = QStyle::SC_SliderHandle;
    const QPoint handle =
        gamma->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, gamma).center();
    // The press has to hit the handle. Beside it, a style may move the slider at once, and the
    // test would no longer show a press without a change.
    QTest::mousePress(gamma, Qt::LeftButton, {}, handle);
    QTest::mouseRelease(gamma, Qt::LeftButton, {}, handle);
    // The press records the values and the release adds nothing, so a whole drag is one step
    // however many values it passes.
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    // A value set without a press reaches the model at once but records nothing; the count stays
    // at the one step of the press.
    tab.GetBrightnessSlider()->setValue(30);
    tab.GetContrastSlider()->setValue(150);
    EXPECT_EQ(30, model->GetXRayAdjustment2());
    EXPECT_EQ(150, model->GetXRayAdjustment3());
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    // Reset, and undo brings back the values before it.
    tab.GetResetAdjustmentsButton()->click();
    EXPECT_EQ(0, model->GetXRayAdjustment2());
    EXPECT_EQ(100, model->GetXRayAdjustment3());
    EXPECT_EQ(100, model->GetXRayAdjustment1());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(30, model->GetXRayAdjustment2());
    EXPECT_EQ(150, model->GetXRayAdjustment3());
    // The sliders follow the model on the next refresh of page 1.
    tab.Update(&study);
    EXPECT_EQ(30, tab.GetBrightnessSlider()->value());
}

TEST_F(CephalometryTabTest, StartFromTheBeginningResetsThePointsAsOneStep)
{
    Ready();
    Answers answers;
    tab.GetStartButton()->click();
    Cephalometry::Cephalometry* c = xray->cephalometry.get();
    PlaceAll(*c);
    // Leaves the reset as the only step that can be counted.
    HistoryManager::Instance().Clear();
    tab.GetResetAllButton()->click();
    EXPECT_EQ(0, c->currentPointIndex);
    for (const auto& p : c->points)
        EXPECT_FALSE(p.placed);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    // The reset works on the same analysis in place, so the pointer stays valid and one undo sets
    // all the flags again.
    EXPECT_TRUE(c->AreAllPointsPlaced());
}

TEST_F(CephalometryTabTest, TheHelpPictureWindowAndTheLiveTableFollowTheirRules)
{
    Ready();
    Answers answers;
    tab.GetStartButton()->click();
    Cephalometry::Cephalometry* c = xray->cephalometry.get();
    ASSERT_NE(nullptr, c);
    // The setting off, the tab hidden, or no current point: no window.
    tab.visibilityChangedSlot(true);
    tab.ShowHelpPictureWindow(true);
    // The window is created even though the setting forbids showing it, so it can be checked for
    // being hidden.
    ASSERT_NE(nullptr, tab.GetHelpPictureWindow());
    EXPECT_FALSE(tab.GetHelpPictureWindow()->isVisible());
    Settings::GetInstance()->ShowHelpCephalometryPicture = true;
    tab.visibilityChangedSlot(false);
    tab.ShowHelpPictureWindow(true);
    EXPECT_FALSE(tab.GetHelpPictureWindow()->isVisible());
    tab.visibilityChangedSlot(true);
    // An index of -1 means that no point is current, and there is no picture to choose.
    c->currentPointIndex = -1;
    tab.ShowHelpPictureWindow(true);
    EXPECT_FALSE(tab.GetHelpPictureWindow()->isVisible());
    c->currentPointIndex = 1;
    tab.ShowHelpPictureWindow(true);
    EXPECT_TRUE(tab.GetHelpPictureWindow()->isVisible());
    // Point 1 in the definition has PictureX 30 and PictureY 40.
    EXPECT_EQ(QPointF(30, 40), tab.GetHelpPictureWindow()->GetMarker());
    EXPECT_EQ(QSize(200, 300), tab.GetHelpPictureWindow()->size());
    ASSERT_NE(nullptr, c->GetPicture(1));
    EXPECT_EQ(*c->GetPicture(1), tab.GetHelpPictureWindow()->GetImage());
    tab.ShowHelpPictureWindow(false);
    EXPECT_FALSE(tab.GetHelpPictureWindow()->isVisible());

    // The live table only for a complete analysis.
    tab.ShowLiveTable(true);
    ASSERT_NE(nullptr, tab.GetLiveTable());
    // Points are still open after the start. The table object exists but has to stay hidden until
    // all of them are placed.
    EXPECT_FALSE(tab.GetLiveTable()->isVisible());
    PlaceAll(*c);
    tab.ShowLiveTable(true);
    EXPECT_TRUE(tab.GetLiveTable()->isVisible());
    // Row 2 is the third function of the definition, column 1 its sign.
    EXPECT_EQ("SNA", tab.GetLiveTable()->GetModel()->item(2, 1)->text());
    tab.visibilityChangedSlot(false);
    EXPECT_FALSE(tab.GetLiveTable()->isVisible());

    // A new start deletes both windows.
    tab.visibilityChangedSlot(true);
    // One Yes is enough: the picture is calibrated, so the overwrite of the complete analysis is
    // the only question.
    answers.answers = {true};
    tab.GetToolBox()->setCurrentIndex(CephalometryTabWidget::kBase);
    tab.GetStartButton()->click();
    // Both windows belong to the analysis that has just been replaced, so they are deleted and not
    // refreshed with stale contents.
    EXPECT_EQ(nullptr, tab.GetLiveTable());
    EXPECT_EQ(nullptr, tab.GetHelpPictureWindow());
}

TEST_F(CephalometryTabTest, TheLiveTableNeverReadsARemovedAnalysis)
{
    Ready();
    Answers answers;
    tab.visibilityChangedSlot(true);
    tab.GetStartButton()->click();
    PlaceAll(*xray->cephalometry);
    tab.ShowLiveTable(true);
    CephalometryLiveTable* table = tab.GetLiveTable();
    ASSERT_NE(nullptr, table);
    // The start undone and its record dropped: the analysis is gone.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Clear();
    ASSERT_EQ(nullptr, xray->cephalometry.get());
    // The table has to notice this by itself: nobody tells it. The three calls after it then have
    // to cope without an analysis, whether they come from a refresh, from typing or from a click.
    EXPECT_EQ(nullptr, table->GetCephalometry());
    table->Update();
    table->GetDiagnosis()->setPlainText("typed");
    table->OnResultTableClicked(table->GetModel()->index(1, 0));
    // Asking for the table again may not bring it back, since there are no results to show.
    tab.ShowLiveTable(true);
    EXPECT_FALSE(table->isVisible());
}

// ---- The live results table ----

class CephalometryLiveTableTest : public CephalometryTabTest
{
protected:
    // The analysis read from the definition and placed: S (0,0), N (40,0),
    // A (30,-20) in the picture plane.
    std::unique_ptr<Cephalometry::Cephalometry> Placed()
    {
        // The picture's calibration decides whether distances are computed. This index lets the
        // analysis find its picture, which stays uncalibrated unless the test changes that.
        model->SetXRayIndex(1, false, true, nullptr);
        // This analysis belongs to the test and is not attached to the picture, so these tests
        // need neither the tab nor the history.
        auto c = std::make_unique<Cephalometry::Cephalometry>(model);
        EXPECT_TRUE(c->LoadDefinition(QDir(folder).filePath("small.xml").toStdWString()));
        PlaceAll(*c);
        return c;
    }
    static QStringList Row(const CephalometryLiveTable& table, int row)
    {
        QStringList cells;
        for (int column = 0; column < 7; ++column) {
            // A cell without an item is kept apart from one with an empty text, because the
            // heading rows leave their other cells without items.
            const QStandardItem* item = table.GetModel()->item(row, column);
            cells << (item != nullptr ? item->text() : QStringLiteral("<none>"));
        }
        return cells;
    }
};

TEST_F(CephalometryLiveTableTest, TheWindowAndItsColumns)
{
    auto c = Placed();
    CephalometryLiveTable table(c.get(), nullptr);
    EXPECT_EQ("Cephalometry results", table.windowTitle());
    EXPECT_EQ(550, table.minimumWidth());
    EXPECT_EQ(700, table.minimumHeight());
    EXPECT_TRUE(table.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_EQ(7, table.GetModel()->columnCount());
    QStringList headers;
    for (int i = 0; i < 7; ++i)
        headers << table.GetModel()->horizontalHeaderItem(i)->text();
    EXPECT_EQ((QStringList{"Name", "Sign", "Unit", "Value", "Expected", "Deviation", "Difference"}), headers);
    ASSERT_EQ(3, table.GetModel()->rowCount());
    // The rows are numbered from 0, so the third one carries a 2.
    EXPECT_EQ("2", table.GetModel()->verticalHeaderItem(2)->text());
    EXPECT_EQ(QAbstractItemView::NoEditTriggers, table.GetView()->editTriggers());
}

TEST_F(CephalometryLiveTableTest, ColumnsFollowTheirContentsAfterAPointMove)
{
    auto c = Placed();
    CephalometryLiveTable table(c.get(), nullptr);
    table.Update();
    QTableView* view = table.GetView();
    // The width of the value column with ordinary numbers, to compare with when the point is back.
    const int before = view->columnWidth(3);
    const Math::Point nasion = c->points[1].position;
    // Nasion far away: the angle's value text gets wider; back again, the
    // column narrows to what it was.
    for (const Math::Point& at : {Math::Point(0.0f, 123456.0f, 98765.0f), nasion}) {
        // The move is made in the analysis directly; the table has to recompute the values and fit
        // its columns during the next Update.
        c->points[1].position = at;
        table.Update();
        std::vector<int> widths;
        for (int column = 0; column < 7; ++column)
            widths.push_back(view->columnWidth(column));
        // Qt's own fitting gives the reference. If Update already fitted every column, this call
        // changes none of them.
        view->resizeColumnsToContents();
        for (int column = 0; column < 7; ++column)
            EXPECT_EQ(view->columnWidth(column), widths[static_cast<size_t>(column)]) << column;
        if (at == nasion) {
            EXPECT_EQ(before, widths[3]);
        } else {
            // Not strictly wider, because the header or another cell may already be the widest of
            // the column.
            EXPECT_GE(widths[3], before);
        }
    }
}

TEST_F(CephalometryLiveTableTest, RowsOnCalibratedAndUncalibratedPictures)
{
    auto c = Placed();
    CephalometryLiveTable table(c.get(), nullptr);
    // Units go by the kind of function: 1 is the distance and 4 the angle of three points.
    const QString unit = QString::fromStdWString(Cephalometry::Cephalometry::GetFunctionUnit(1));
    const QString degrees = QString::fromStdWString(Cephalometry::Cephalometry::GetFunctionUnit(4));
    // The arguments are those of SNA in the definition: points 0, 1 and 3, with Angle off. The
    // table has to arrive at the same number by way of its row.
    const float sna = c->GetFunctionValue(4, 0, 1, 3, 0, false, false);
    const QString snaText = QString::number(double(sna), 'f', 2);

    // Uncalibrated: the distance is not computed, the angle is.
    table.Update();
    // A heading has a name and nothing else.
    EXPECT_EQ((QStringList{"Skeletal", "<none>", "<none>", "<none>", "<none>", "<none>", "<none>"}), Row(table, 0));
    // The expected value and deviation come from the definition and are shown regardless. The
    // value and its grading are left out, as a length in pixels is not one in millimetres.
    EXPECT_EQ((QStringList{"S-N length", "S-N", unit, "-", "70.00", "3.00", "-"}), Row(table, 1));
    const QString stars = CephalometryLiveTable::Stars(sna, 82.0f, 3.5f);
    EXPECT_EQ((QStringList{"SNA", "SNA", degrees, snaText, "82.00", "3.50", stars}), Row(table, 2));
    // The sign's item carries what a click needs: the kind, then the arguments, then the value at
    // offset 5 and the Angle setting at offset 6. Without a value the last two stay unset, so a
    // reader has to reckon with an invalid entry.
    const QStandardItem* distance = table.GetModel()->item(1, 1);
    EXPECT_EQ(1, distance->data(Qt::UserRole).toInt());
    EXPECT_EQ(0, distance->data(Qt::UserRole + 1).toInt());
    EXPECT_EQ(1, distance->data(Qt::UserRole + 2).toInt());
    EXPECT_FALSE(distance->data(Qt::UserRole + 5).isValid());
    EXPECT_FALSE(distance->data(Qt::UserRole + 6).isValid());
    const QStandardItem* angle = table.GetModel()->item(2, 1);
    EXPECT_EQ(4, angle->data(Qt::UserRole).toInt());
    EXPECT_EQ(3, angle->data(Qt::UserRole + 3).toInt());
    EXPECT_FLOAT_EQ(sna, angle->data(Qt::UserRole + 5).toFloat());
    EXPECT_FALSE(angle->data(Qt::UserRole + 6).toBool());

    // Calibrated: the distance S-N is 40.
    xray->SetCalibrated(true);
    table.Update();
    EXPECT_EQ((QStringList{"S-N length", "S-N", unit, "40.00", "70.00", "3.00", "****(*)"}), Row(table, 1));

    // An X-ray index naming no picture counts as uncalibrated.
    model->SetXRayIndex(7, false, true, nullptr);
    table.Update();
    EXPECT_EQ("-", Row(table, 1).value(3));
}

TEST_F(CephalometryLiveTableTest, StarsByTheDeviation)
{
    // One star for each whole deviation: 90.3 is 8.3 off, and 8.3 / 3.5 = 2.37 gives two. 68 is
    // exactly four deviations below and gives four, so the direction does not matter. 100 is 5.14
    // off and gets the form with the bracket. A deviation of 0 gives no stars, even when the value
    // differs, since there is nothing to divide by.
    const struct {
        float value, expected, deviation;
        const char* stars;
    } cases[] = {
        {90.3f, 82.0f, 3.5f, "**"},     {100.0f, 82.0f, 3.5f, "****(*)"}, {83.0f, 82.0f, 3.5f, ""},
        {82.0f - 14.0f, 82.0f, 3.5f, "****"}, {5.0f, 1.0f, 0.0f, ""}, // a hand-made zero deviation
        {1.0f, 1.0f, 0.0f, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.stars, CephalometryLiveTable::Stars(c.value, c.expected, c.deviation))
            << c.value << " " << c.expected << " " << c.deviation;
}

TEST_F(CephalometryLiveTableTest, PointOneTurnsRedTheDiagnosisIsNotEchoedAndClicksHighlight)
{
    auto c = Placed();
    // A colour of its own, to show that the refresh replaces all three parts and does not only
    // raise the red one.
    c->points[1].color[1] = 200;
    // Set before the table is made, so the text box can be seen to start with the analysis's text.
    c->diagnosisText = L"Class II";
    CephalometryLiveTable table(c.get(), nullptr);
    table.Update();
    EXPECT_EQ(255, c->points[1].color[0]);
    EXPECT_EQ(0, c->points[1].color[1]);
    EXPECT_EQ(0, c->points[1].color[2]);
    EXPECT_EQ(0, c->points[0].color[0]); // only Id 1
    EXPECT_EQ("Class II", table.GetDiagnosis()->toPlainText());
    // The box still shows "Class II". If filling it during a refresh counted as typing, the old
    // text would overwrite this one.
    c->diagnosisText = L"changed";
    table.Update(); // no echo back into the analysis
    EXPECT_EQ(L"changed", c->diagnosisText);
    // A real key press, in contrast, has to reach the analysis at once.
    QTest::keyClicks(table.GetDiagnosis(), "x");
    EXPECT_EQ(table.GetDiagnosis()->toPlainText().toStdWString(), c->diagnosisText);

    // The distance row on an uncalibrated picture: value 0 and Angle false.
    table.OnResultTableClicked(table.GetModel()->index(1, 4));
    EXPECT_EQ(1, c->highlightRow);
    EXPECT_EQ(1, c->highlightKind);
    EXPECT_FLOAT_EQ(0.0f, c->highlightValue);
    EXPECT_FALSE(c->highlightAngle);
    // A second click on the highlighted row switches the highlight off, and -1 stands for none.
    table.OnResultTableClicked(table.GetModel()->index(1, 0)); // the same row again
    EXPECT_EQ(-1, c->highlightRow);
    table.OnResultTableClicked(table.GetModel()->index(2, 0));
    EXPECT_EQ(2, c->highlightRow);
    // The highlight gets the unrounded value, not the two decimals shown in the cell.
    EXPECT_FLOAT_EQ(c->GetFunctionValue(4, 0, 1, 3, 0, false, false), c->highlightValue);
}

TEST_F(CephalometryLiveTableTest, OpacityFollowsThePointer)
{
    auto c = Placed();
    CephalometryLiveTable table(c.get(), nullptr);
    table.show();
    // The events are sent directly, so the result does not depend on where the real pointer is. Qt
    // keeps the opacity in coarse steps, hence the tolerance.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&table, &enter);
    EXPECT_NEAR(0.9, table.windowOpacity(), 0.01);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&table, &leave);
    EXPECT_NEAR(0.5, table.windowOpacity(), 0.01);
}

} // namespace

// ---- Results and comparison ----

namespace {

// Tests of the finished analysis. Complete brings a picture to that state by the tab's own start,
// the other helpers build the expected rows of the HTML table, and the table itself is read from
// the shared text the tab writes it to.
class CephalometryResultsTest : public CephalometryTabTest
{
protected:
    // Started through the tab and completed: functions of kinds 7, 1, 4 and
    // then 5 and 10 added.
    Cephalometry::Cephalometry* Complete(Images::InternalImage* picture, bool calibrated)
    {
        // The tab is given the index within the whole study, so it is looked up and not assumed;
        // the photo and the X-ray picture both pass through here.
        model->SetXRayIndex(Images::PictureListCreator::GetStudyIndex(&study, picture), false, true, nullptr);
        picture->SetCalibrated(calibrated);
        tab.Update(&study);
        // An analysis from an earlier round is removed first, so that the start does not ask about
        // overwriting it.
        picture->cephalometry.reset();
        Answers answers;
        // Used up only on an uncalibrated picture; a calibrated one is not asked about. The object
        // ends with this function, so the caller makes its own before going on.
        answers.answers = {false}; // no calibration
        tab.GetToolBox()->setCurrentIndex(CephalometryTabWidget::kBase);
        tab.StartCephalometryClickedSlot();
        Cephalometry::Cephalometry* c = picture->cephalometry.get();
        EXPECT_NE(nullptr, c);
        // The failed start is already recorded; returning null lets the calling test stop with its
        // own assertion.
        if (c == nullptr)
            return nullptr;
        c->AppendLine(Cephalometry::CephalometryLine(1, L"NA", L"NA", 1, 3, 0, 0, 255, 0, false, false, true));
        Cephalometry::CephalometryFunction lines;
        lines.name = L"SN-NA";
        lines.sign = L"SN/NA";
        lines.task = 5;
        lines.arg1 = 0;
        lines.arg2 = 1;
        lines.expected = 10.0f;
        lines.deviation = 2.0f;
        c->AppendFunction(lines);
        // Takes over the expected value 10 and deviation 2. Only the names, the kind and the
        // arguments change; the latter are points again, S, N and A.
        Cephalometry::CephalometryFunction signedAngle = lines;
        signedAngle.name = L"Signed";
        signedAngle.sign = L"sSNA";
        signedAngle.task = 10;
        signedAngle.arg1 = 0;
        signedAngle.arg2 = 1;
        signedAngle.arg3 = 3;
        c->AppendFunction(signedAngle);
        // Comes after the additions, so positions are set once everything that uses them is in
        // place.
        PlaceAll(*c);
        return c;
    }
    static std::wstring Row(std::initializer_list<const wchar_t*> cells, bool boldSecond = false)
    {
        std::wstring row = L"<tr>";
        int i = 0;
        for (const wchar_t* cell : cells) {
            // Only the second cell, the name, can be bold. That is how a heading row differs,
            // besides ending after it.
            if (i++ == 1 && boldSecond)
                row += L"<td><b>" + std::wstring(cell) + L"</b></td>";
            else
                row += L"<td>" + std::wstring(cell) + L"</td>";
        }
        return row + L"</tr>";
    }
    static std::wstring Value(const Cephalometry::Cephalometry& c, int function)
    {
        // Counts from 0, while the table's first column counts from 1: function 2 stands in the
        // row numbered 3.
        const auto& f = c.functions[static_cast<size_t>(function)];
        return QString::number(double(c.GetFunctionValue(f.task, f.arg1, f.arg2, f.arg3, f.arg4, f.angle, false)),
                               'f', 2)
            .toStdWString();
    }
    static std::wstring Stars(const Cephalometry::Cephalometry& c, int function)
    {
        const auto& f = c.functions[static_cast<size_t>(function)];
        // Grades with the same function as the live table, so both displays have to agree on the
        // stars.
        return CephalometryLiveTable::Stars(
                   c.GetFunctionValue(f.task, f.arg1, f.arg2, f.arg3, f.arg4, f.angle, false), f.expected,
                   f.deviation)
            .toStdWString();
    }
    // There is one table text for the whole program, holding whatever was built last. It has to be
    // read right after the call that is to be checked.
    static std::wstring Table() { return Utils::StringUtils::HtmlGetTable(); }
    static const std::wstring kHeader;
};

const std::wstring CephalometryResultsTest::kHeader =
    L"<tr><th>LP</th><th>Name</th><th>Sign</th><th>Unit</th><th>Value</th><th>Normal</th>"
    L"<th>Standart deviation</th><th>Difference</th></tr>";

TEST_F(CephalometryResultsTest, TheResultTableOnUncalibratedAndCalibratedPictures)
{
    for (bool calibrated : {false, true}) {
        SCOPED_TRACE(calibrated);
        // Both rounds use the same picture, and the second start replaces the first round's
        // analysis.
        HistoryManager::Instance().Clear();
        Cephalometry::Cephalometry* c = Complete(xray, calibrated);
        ASSERT_NE(nullptr, c);
        // No answer is prepared, so the offer of a results picture is declined and only the table
        // is made.
        Answers answers; // no results picture
        tab.FinshCephalometryClickedSlot();
        EXPECT_EQ(QStringList{"Results: Do you want to add results picture?"}, answers.said);
        // Only the distance depends on the calibration for its value; the angles are the same on
        // both pictures.
        const std::wstring distance = calibrated ? Value(*c, 1) : L"-";
        const std::wstring distanceStars = calibrated ? Stars(*c, 1) : L"-";
        const std::wstring expected =
            L"<table border='1' style='font-size:18px; background-color: white'>" + kHeader +
            Row({L"1", L"Skeletal"}, true) +
            Row({L"2", L"S-N length", L"S-N", L"mm", distance.c_str(), L"70.00", L"3.00", distanceStars.c_str()}) +
            Row({L"3", L"SNA", L"SNA", L"deg", Value(*c, 2).c_str(), L"82.00", L"3.50", Stars(*c, 2).c_str()}) +
            Row({L"4", L"SN-NA", L"SN/NA", L"deg", Value(*c, 3).c_str(), L"10.00", L"2.00", Stars(*c, 3).c_str()}) +
            // Kind 10: the value without calibration, but no grading.
            Row({L"5", L"Signed", L"sSNA", L"deg", Value(*c, 4).c_str(), L"10.00", L"2.00",
                 calibrated ? Stars(*c, 4).c_str() : L"-"}) +
            L"</table>";
        EXPECT_EQ(expected, Table());
        // The table now exists, and with it something to print.
        EXPECT_TRUE(tab.GetPrintButton()->isEnabled());
    }
}

TEST_F(CephalometryResultsTest, AnIncompleteAnalysisOrNoPictureSaysSo)
{
    {
        Answers answers;
        tab.Update(&study);
        // No X-ray picture has been chosen yet, so there is nothing that could be finished.
        tab.FinshCephalometryClickedSlot();
        EXPECT_EQ(QStringList{"Cephalometry: Cephalometry picture is undefined"}, answers.said);
    }
    Cephalometry::Cephalometry* c = Complete(xray, true);
    ASSERT_NE(nullptr, c);
    c->points[1].placed = false;
    // Index 4 lies behind the last of the four points, as after a walk to the end, although point
    // 1 is open again.
    c->currentPointIndex = 4;
    HistoryManager::Instance().Clear();
    Answers answers;
    tab.FinshCephalometryClickedSlot();
    EXPECT_EQ(QStringList{"Cephalometry: Can not finish. All points is not clicked"}, answers.said);
    // The user is taken to the first open point. This is a step of its own, so undo returns to the
    // end of the walk.
    EXPECT_EQ(1, c->currentPointIndex);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(4, c->currentPointIndex);
}

TEST_F(CephalometryResultsTest, ARussianDefinitionWritesTheConclusionInstead)
{
    Cephalometry::Cephalometry* c = Complete(xray, true);
    ASSERT_NE(nullptr, c);
    c->useR = true;
    c->points[1].placed = false; // the conclusion does not ask for every point
    QStringList errors;
    QStringList opened;
    // These prompts are shared by the whole program. The functions set here refer to variables of
    // this test, so they have to be taken out again before it ends.
    Geometry::UserPrompts& prompts = Geometry::GetUserPrompts();
    prompts.showError = [&](const std::wstring& title, const std::wstring& text) {
        errors << QString::fromStdWString(title + L": " + text);
    };
    prompts.openFile = [&](const std::wstring& path) { opened << QString::fromStdWString(path); };
    QTemporaryDir dir;
    // The report is written beside the study file and named after it: patient.qzt gives
    // patient_cephalometry.pdf.
    study.SetStudyFile(dir.filePath("patient.qzt").toStdWString(), nullptr);
    Answers answers;
    // Five functions: the conclusion says what analysis it needs.
    tab.FinshCephalometryClickedSlot();
    EXPECT_TRUE(answers.said.isEmpty()) << answers.said.join("\n").toStdString();
    ASSERT_EQ(1, errors.size());
    // The analysis has five functions by now, three from the definition and two added, far from
    // the 44 the conclusion asks for.
    EXPECT_TRUE(errors[0].contains("a Russian analysis definition of at least 44 functions"))
        << errors[0].toStdString();
    // This way builds no result table, so there is nothing for the print button.
    EXPECT_FALSE(tab.GetPrintButton()->isEnabled());

    errors.clear();
    // Copies of the distance fill the list up to the smallest number accepted.
    while (c->functions.size() < 44)
        c->AppendFunction(c->functions[1]);
    tab.FinshCephalometryClickedSlot();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(QStringList{dir.filePath("patient_cephalometry.pdf")}, opened);
    EXPECT_TRUE(QFile::exists(dir.filePath("patient_cephalometry.pdf")));
    // Neither the missing point nor the offer of a results picture comes up on this path.
    EXPECT_TRUE(answers.said.isEmpty());
    prompts.showError = nullptr;
    prompts.openFile = nullptr;
}

TEST_F(CephalometryResultsTest, NamesAndSignsEnterTheTableAsText)
{
    Cephalometry::Cephalometry* c = Complete(xray, true);
    ASSERT_NE(nullptr, c);
    // A name in the form of a tag. Put into the table as it stands, it would become an image and
    // no longer be readable as text.
    c->functions[1].name = L"<img src=\"/etc/passwd\">";
    c->functions[1].sign = L"a&b";
    Answers answers;
    tab.FinshCephalometryClickedSlot();
    EXPECT_EQ(std::wstring::npos, Table().find(L"<img"));
    // All four special characters are covered: both angle brackets and the quotes in the name, the
    // ampersand in the sign.
    EXPECT_NE(std::wstring::npos, Table().find(L"<td>&lt;img src=&quot;/etc/passwd&quot;&gt;</td><td>a&amp;b</td>"));
}

TEST_F(CephalometryResultsTest, HasundOpensTheHarmonyBoxWithTheLastValueOfEachSign)
{
    // The name has to contain the word with its capital letter; what follows it does not matter.
    const struct {
        const wchar_t* name;
        bool box;
    } cases[] = {{L"Hasund 2020", true}, {L"hasund", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(QString::fromWCharArray(k.name).toStdString());
        Cephalometry::Cephalometry* c = Complete(xray, true);
        ASSERT_NE(nullptr, c);
        c->name = k.name;
        // Two "SNA" rows: the later one counts (the angle, then a distance).
        Cephalometry::CephalometryFunction later = c->functions[1];
        later.sign = L"SNA";
        c->AppendFunction(later);
        // Function 3 is the angle between the two lines. Under this sign it becomes the last of
        // the six values.
        c->functions[3].sign = L"NL/ML";
        Answers answers;
        tab.FinshCephalometryClickedSlot();
        ASSERT_EQ(k.box, tab.GetHarmonyBox() != nullptr && tab.GetHarmonyBox()->isVisible());
        if (!k.box)
            continue;
        double y = 0.0;
        // A second box gets the values by hand: 40 first, the line angle last, and 0 for the four
        // signs that occur nowhere. Comparing the two boxes avoids repeating the chart's scale
        // here.
        Components::HarmonyBoxWidget expected;
        expected.SetValues(40.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                           c->GetFunctionValue(5, 0, 1, 0, 0, false, false));
        for (int i = 0; i < 6; ++i) {
            double want = 0.0;
            // Both the returned answer and the height written to the second argument have to agree
            // for each column.
            EXPECT_EQ(expected.ChartY(i, want), tab.GetHarmonyBox()->ChartY(i, y)) << i;
            EXPECT_DOUBLE_EQ(want, y) << i;
        }
        // Closed, so that the next round, where no box may open, does not find this one visible.
        tab.GetHarmonyBox()->close();
    }
}

TEST_F(CephalometryResultsTest, TheResultsPictureIsKeptWithUndo)
{
    Cephalometry::Cephalometry* c = Complete(xray, true);
    ASSERT_NE(nullptr, c);
    const size_t before = model->pictures.size();
    {
        Answers answers;
        answers.answers = {true};
        // Yes to the picture but no name given: cancelling the second dialog has to cancel the
        // whole thing.
        answers.onExec = [](QDialog*) { return int(QDialog::Rejected); };
        tab.FinshCephalometryClickedSlot();
        EXPECT_EQ(before, model->pictures.size());
    }
    // Only the step of the kept picture is to be counted below.
    HistoryManager::Instance().Clear();
    Answers answers;
    answers.answers = {true};
    answers.onExec = [](QDialog* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        EXPECT_NE(nullptr, input);
        // Returning here keeps the null pointer from being used after the failed check.
        if (input == nullptr)
            return int(QDialog::Rejected);
        EXPECT_EQ("Enter picture name:", input->labelText());
        input->setTextValue("Result table");
        return int(QDialog::Accepted);
    };
    tab.FinshCephalometryClickedSlot();
    ASSERT_EQ(before + 1, model->pictures.size());
    Images::InternalImage* kept = model->pictures.back();
    EXPECT_EQ(L"Result table", kept->GetName());
    // A picture of a table has no scale.
    EXPECT_FALSE(kept->IsCalibrated());
    const QImage* image = kept->GetImage();
    ASSERT_NE(nullptr, image);
    // Draws the shared table once more, which is still the one just kept, so the sizes can be
    // compared.
    const QImage rendered = CephalometryTabWidget::RenderTable();
    EXPECT_EQ(rendered.size(), image->size());
    // As many dots per metre as the picture has pixels across: it is declared to be one metre wide
    // whatever its size.
    EXPECT_EQ(rendered.width(), rendered.dotsPerMeterX());
    // White outside the table, dark text somewhere in it.
    EXPECT_EQ(QColor(Qt::white).rgb(), rendered.pixel(rendered.width() - 1, rendered.height() - 1));
    bool dark = false;
    // Looks for a single dark pixel anywhere, which is enough to tell a drawn text from an empty
    // white sheet.
    for (int y = 0; y < rendered.height() && !dark; ++y)
        for (int x = 0; x < rendered.width() && !dark; ++x)
            dark = qGray(rendered.pixel(x, y)) < 60;
    EXPECT_TRUE(dark);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(before, model->pictures.size());
}

TEST_F(CephalometryResultsTest, TheSuperimpositionPutsB1OnA1AndTurnsB1B2OntoA1A2)
{
    // The first case is a plain quarter turn: B1 to B2 runs along z and A1 to A2 along y, and B1
    // at (5, 5) has to land on (0, 0). The pairs differ in length in the other cases, which is why
    // only the direction is compared.
    const struct {
        Math::Point a1, a2, b1, b2;
    } cases[] = {
        {{0, 0, 0}, {0, 10, 0}, {0, 5, 5}, {0, 5, 15}},
        {{0, 1, 2}, {0, -3, 7}, {0, 20, -4}, {0, 26, 1}},
        {{0, 3, 3}, {0, 3, -9}, {0, -1, 0}, {0, 8, 0}},
        // Far apart and turned nearly round: b2 on the side that asks the other way.
        {{0, 75, 40}, {0, -80, 60}, {0, -30, 20}, {0, 35, 25}},
    };
    for (const auto& k : cases) {
        Cephalometry::Cephalometry compared(nullptr);
        CephalometryTabWidget::Superimpose(compared, k.a1, k.a2, k.b1, k.b2);
        const auto drawn = [&compared](const Math::Point& p) {
            // Turn first, then shift. The offset belongs to the turned position, so the two cannot
            // be swapped.
            return p.Transform(compared.compareMatrix) + compared.compareOffset;
        };
        const Math::Point b1 = drawn(k.b1);
        EXPECT_NEAR(k.a1.y, b1.y, 1e-4);
        EXPECT_NEAR(k.a1.z, b1.z, 1e-4);
        Math::Point direction = drawn(k.b2) - b1;
        Math::Point target = k.a2 - k.a1;
        direction.Normalize();
        target.Normalize();
        // The product of two unit vectors is 1 only when they point the same way. A result turned
        // by half a circle would give -1 and fail.
        EXPECT_NEAR(1.0, direction.Dot(target), 1e-5);
    }
}

TEST_F(CephalometryResultsTest, CompareTwoAnalysesAndTheirValues)
{
    // The photo goes first, so the X-ray picture is the chosen one when both analyses are done.
    Cephalometry::Cephalometry* second = Complete(photo, true);
    Cephalometry::Cephalometry* first = Complete(xray, true);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    // Moved: the compared one sits 5 higher.
    for (auto& p : second->points)
        p.position.z += 5.0f;
    tab.Update(&study);
    tab.GetToolBox()->setCurrentIndex(CephalometryTabWidget::kCompare);
    EXPECT_TRUE(tab.IsCompareShown());
    ASSERT_EQ(2u, tab.GetCompareToList()->GetEntries().size());
    // The entries follow the order of the pictures: 0 is the photo, 1 the X-ray.
    tab.GetCompareToList()->SelectEntry(1, false);   // the X-ray
    tab.GetCompareWithList()->SelectEntry(0, false); // the photo
    Answers answers;
    int dialog = 0;
    answers.onExec = [&dialog](QDialog* d) {
        auto lists = d->findChildren<QListWidget*>();
        EXPECT_EQ(2, lists.size());
        for (QListWidget* list : lists) {
            EXPECT_EQ((QStringList{"Sella", "Nasion", "Middle", "A point"}), Rows(list));
            // Each dialog has one list for each analysis. The first dialog chooses S in both, the
            // second N in both, giving the two pairs of points that are laid on each other.
            list->setCurrentRow(dialog == 0 ? 0 : 1);
        }
        ++dialog;
        return int(QDialog::Accepted);
    };
    // Cleared, to show that the comparison itself makes the picture of the first list the current
    // one.
    model->SetXRayIndex(-1, false, true, nullptr);
    tab.CompareActionTriggered();
    EXPECT_EQ((QStringList{"Choose first calibration point", "Choose second calibration point"}), answers.dialogs);
    EXPECT_EQ(Images::PictureListCreator::GetStudyIndex(&study, xray), model->GetXRayIndex());
    EXPECT_EQ(second, model->GetCompareCephalometry());
    const Math::Point sella = second->points[0].position.Transform(second->compareMatrix) + second->compareOffset;
    // Sella of the second analysis sits at z = 5 and has to be drawn on that of the first, at 0.
    EXPECT_NEAR(0.0f, sella.z, 1e-4);

    // The values of both: two header rows, each analysis followed by an empty row.
    answers.onExec = nullptr;
    tab.CompareValuesActionTriggered();
    std::wstring table = Table();
    EXPECT_EQ(0u, table.find(L"<table border='1' style='font-size:18px; background-color: white'>" + kHeader));
    EXPECT_EQ(2u, static_cast<size_t>(QString::fromStdWString(table).count("<th>LP</th>")));
    EXPECT_NE(std::wstring::npos, table.find(L"</tr><tr>" + kHeader));
    // The table ends with the empty row that follows the second analysis. The distance to the end
    // is computed, so nothing can stand behind it.
    EXPECT_EQ(table.size() - std::wstring(L"<tr></table>").size(), table.rfind(L"<tr></table>"));
    // Kind 10 in this table: neither value nor grading without calibration.
    ASSERT_NE(nullptr, tab.GetPictureViewerWindow());
    EXPECT_TRUE(tab.GetPictureViewerWindow()->isVisible());
    tab.GetPictureViewerWindow()->hide();

    // The compared analysis removed with its record: only the current one.
    photo->cephalometry.reset();
    tab.CompareValuesActionTriggered();
    table = Table();
    EXPECT_EQ(1, QString::fromStdWString(table).count("<th>LP</th>"));
    EXPECT_NE(std::wstring::npos, table.find(L"<tr><tr></table>"));
    tab.GetPictureViewerWindow()->hide();
}

TEST_F(CephalometryResultsTest, KindTenInTheTableOfBothAnalysesNeedsACalibration)
{
    Cephalometry::Cephalometry* c = Complete(xray, false);
    ASSERT_NE(nullptr, c);
    Answers answers;
    tab.CompareValuesActionTriggered();
    // The same function on the same uncalibrated picture shows its value in the table of a single
    // result. Here both the value and the stars are dashes.
    EXPECT_NE(std::wstring::npos,
              Table().find(Row({L"5", L"Signed", L"sSNA", L"deg", L"-", L"10.00", L"2.00", L"-"})));
    tab.GetPictureViewerWindow()->hide();
}

} // namespace

// ---- Surgery tools and printing ----

namespace {

// Adds help lines and a reader for printed PDFs to the finished analysis of the results tests.
class CephalometrySurgeryTest : public CephalometryResultsTest
{
protected:
    Cephalometry::Cephalometry* WithHelpLines(int count)
    {
        Cephalometry::Cephalometry* c = Complete(xray, true);
        if (c == nullptr)
            return nullptr;
        for (int i = 0; i < count; ++i) {
            // The lines go straight into the analysis, without the drawing tool, and each ends 10
            // further along y than the one before.
            Cephalometry::CephalometryHelpLine line;
            line.text = L"Line " + std::to_wstring(i);
            line.firstEnd = line.secondEnd = true;
            line.second = Math::Point(0.0f, 10.0f * float(i + 1), 0.0f);
            c->helpLines.push_back(line);
        }
        tab.GetToolBox()->setCurrentIndex(CephalometryTabWidget::kSurgery);
        // Fills the list from the lines just added. The history is cleared after that, so the
        // tests count from zero.
        tab.Update(&study);
        HistoryManager::Instance().Clear();
        return c;
    }
    static QString PdfText(const QString& file)
    {
        QProcess process;
        // Needs the program pdftotext on the machine. Keeping the layout holds a table row on one
        // line, and the last argument sends the text to the standard output.
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        EXPECT_TRUE(process.waitForFinished(30000));
        // The font's ligatures read back as single characters.
        return QString::fromUtf8(process.readAllStandardOutput())
            .replace(QChar(0xFB01), QLatin1String("fi"))
            .replace(QChar(0xFB00), QLatin1String("ff"));
    }
};

TEST_F(CephalometrySurgeryTest, TheModesOfTheThreeActions)
{
    ASSERT_NE(nullptr, WithHelpLines(0));
    tab.GetAddHelpLineAction()->trigger();
    EXPECT_EQ(32, model->parameters.interactionMode);
    tab.GetAddHelpLineAction()->trigger(); // unchecked by the click, still 32
    // Clicking the action a second time unchecks it but does not leave the mode. The next refresh
    // checks it again, as the mode decides.
    EXPECT_EQ(32, model->parameters.interactionMode);
    tab.Update(&study);
    EXPECT_TRUE(tab.GetAddHelpLineAction()->isChecked());

    tab.GetDrawSoftTissueAction()->trigger();
    EXPECT_EQ(33, model->parameters.interactionMode);
    tab.GetEraseSoftTissueAction()->trigger();
    EXPECT_EQ(34, model->parameters.interactionMode);
    // Erasing behaves differently from adding a help line: switching it off ends the picking
    // altogether.
    tab.GetEraseSoftTissueAction()->trigger(); // unchecked: no picking
    EXPECT_EQ(0, model->parameters.interactionMode);
    tab.Update(&study);
    // Mode 0 belongs to none of the three, so the refresh has to uncheck them all.
    EXPECT_FALSE(tab.GetDrawSoftTissueAction()->isChecked());
    EXPECT_FALSE(tab.GetEraseSoftTissueAction()->isChecked());
    EXPECT_FALSE(tab.GetAddHelpLineAction()->isChecked());
}

TEST_F(CephalometrySurgeryTest, TheHelpLineListRenameRemoveAndMoveAlong)
{
    Cephalometry::Cephalometry* c = WithHelpLines(3);
    ASSERT_NE(nullptr, c);
    EXPECT_TRUE(tab.GetHelpLinesList()->isEnabled());
    EXPECT_EQ((QStringList{"Line 0", "Line 1", "Line 2"}), Rows(tab.GetHelpLinesList()));
    EXPECT_EQ(0, tab.GetHelpLinesList()->currentRow());
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount()); // the refresh records nothing

    // The row chosen in the list is the current help line, one undo step.
    tab.GetHelpLinesList()->setCurrentRow(2);
    EXPECT_EQ(2, c->currentHelpLineIndex);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());

    // The caller owns the menu that is built, hence the smart pointer here and in the checks at
    // the end.
    std::unique_ptr<QMenu> menu(tab.BuildHelpLineMenu());
    ASSERT_NE(nullptr, menu);
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ((QStringList{"Rename", "-", "Remove"}), texts);

    // Rename: cancelled keeps the name, an empty confirmed text is taken.
    {
        Answers answers;
        // No handler is set yet, so the dialog is cancelled and the name has to stay.
        tab.GetRenameAction()->trigger();
        EXPECT_EQ(L"Line 2", c->helpLines[2].text);
        answers.onExec = [](QDialog* dialog) {
            auto* input = qobject_cast<QInputDialog*>(dialog);
            EXPECT_NE(nullptr, input);
            EXPECT_EQ("Change line name", input->windowTitle());
            EXPECT_EQ("New name:", input->labelText());
            EXPECT_EQ("Line 2", input->textValue());
            // An empty text that was confirmed is a valid name and must not be mistaken for a
            // cancelled dialog.
            input->setTextValue(QString());
            return int(QDialog::Accepted);
        };
        tab.GetRenameAction()->trigger();
        EXPECT_EQ(L"", c->helpLines[2].text);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(L"Line 2", c->helpLines[2].text);
    }

    // Removing the last of three: the first is current; one undo restores both.
    HistoryManager::Instance().Clear();
    tab.GetRemoveAction()->trigger();
    ASSERT_EQ(2u, c->helpLines.size());
    // The current line was number 2, which no longer exists. The step stores the index with the
    // line, so undo gives both back.
    EXPECT_EQ(0, c->currentHelpLineIndex);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    ASSERT_EQ(3u, c->helpLines.size());
    EXPECT_EQ(L"Line 2", c->helpLines[2].text);
    EXPECT_EQ(2, c->currentHelpLineIndex);

    // Move along the line: one step; the refresh that sets the box records none.
    HistoryManager::Instance().Clear();
    tab.GetMoveAlongLine()->setChecked(true);
    EXPECT_TRUE(c->moveAlongHelpLine);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(c->moveAlongHelpLine);
    tab.Update(&study);
    EXPECT_FALSE(tab.GetMoveAlongLine()->isChecked());
    // Changed behind the tab's back: the refresh has to check the box without treating this as a
    // click, which would add a step.
    c->moveAlongHelpLine = true;
    tab.Update(&study);
    EXPECT_TRUE(tab.GetMoveAlongLine()->isChecked());
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());

    // No menu over an empty list or without an analysis.
    c->helpLines.clear();
    EXPECT_EQ(nullptr, std::unique_ptr<QMenu>(tab.BuildHelpLineMenu()));
    // The list in the tab may still show rows, but with the analysis gone there is nothing a menu
    // could act on.
    xray->cephalometry.reset();
    EXPECT_EQ(nullptr, std::unique_ptr<QMenu>(tab.BuildHelpLineMenu()));
}

TEST_F(CephalometrySurgeryTest, TheResultPdfHasItsHeadingAndRows)
{
    Cephalometry::Cephalometry* c = Complete(xray, true);
    ASSERT_NE(nullptr, c);
    {
        Answers answers;
        // Finishing builds the table that is printed and enables the print button, which the
        // clicks below depend on. The scope ends this set of answers before the loop registers its
        // own.
        tab.FinshCephalometryClickedSlot();
    }
    QTemporaryDir dir;
    const struct {
        const char* name;
        const wchar_t* first;
        const wchar_t* surname;
        QStringList typed; // the name dialog's answers; "!" cancels
        const char* file;
        const char* written;
        const char* heading;
    } cases[] = {
        {"named", L"Anna", L"Nowak", {}, "out", "out.pdf", "Anna Nowak -- Model file"},
        {"asked again", L"", L"", {"", "Jan Kos"}, "report.txt", "report.txt", "Jan Kos -- Model file"},
        {"cancelled", L"", L"", {"!"}, "cancel.pdf", "cancel.pdf", "\n-- Model file"},
        {"markup", L"<img src='/etc/hostname'>", L"X", {}, "markup", "markup.pdf", "<img src='/etc/hostname'> X"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        study.GetPersonalInformation()->name = k.first;
        study.GetPersonalInformation()->surname = k.surname;
        Answers answers;
        answers.saveAs = dir.filePath(k.file);
        // Yes to opening the finished file; the address is only recorded.
        answers.answers = {true};
        QStringList typed = k.typed;
        int asked = 0;
        answers.onExec = [&typed, &asked](QDialog* dialog) {
            auto* input = qobject_cast<QInputDialog*>(dialog);
            EXPECT_NE(nullptr, input);
            EXPECT_EQ("Patient's name", input->windowTitle());
            EXPECT_EQ("Please enter patient's full name", input->labelText());
            // A dialog of its own: a user sees it and can answer it.
            EXPECT_TRUE(input->isWindow());
            EXPECT_EQ(Qt::Dialog, input->windowType());
            EXPECT_FALSE(input->windowFlags() & Qt::WindowContextHelpButtonHint);
            ++asked;
            // When the list is used up the dialog is cancelled, so a tab that asked too often
            // would fail the count and not loop forever.
            const QString text = typed.isEmpty() ? QStringLiteral("!") : typed.takeFirst();
            if (text == "!")
                return int(QDialog::Rejected);
            input->setTextValue(text);
            return int(QDialog::Accepted);
        };
        tab.GetPrintButton()->click();
        // With a name in the study the dialog may not appear at all: the first case expects 0.
        EXPECT_EQ(k.typed.size(), asked);
        const QString written = dir.filePath(k.written);
        ASSERT_TRUE(QFileInfo::exists(written));
        // Whatever the file is called, its contents are a PDF.
        EXPECT_EQ("%PDF", FileBytes(written).left(4));
        EXPECT_EQ(QList<QUrl>{QUrl::fromLocalFile(written)}, answers.opened);
        EXPECT_TRUE(answers.said.contains("Open result file: Do you want to open the result file?"));
        // Removes the indentation of every line and puts a line break in front, so that "\n--
        // Model file" is found only where the line begins with the dashes and no name precedes
        // them.
        const QString text = QLatin1Char('\n') + PdfText(written).remove(QRegularExpression("(?m)^ +"));
        EXPECT_TRUE(text.contains(k.heading)) << text.toStdString();
        EXPECT_TRUE(text.contains("Small analysis"));
        EXPECT_TRUE(text.contains(QRegularExpression("S-N length +S-N +mm +40.00 +70.00 +3.00"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression("Standart deviation")));
    }
    // The save dialog's question, and a cancelled one writes nothing.
    Answers answers;
    // No file name is given, so the save dialog counts as cancelled and neither the name nor the
    // opening of a file is asked about.
    tab.GetPrintButton()->click();
    ASSERT_FALSE(answers.said.isEmpty());
    EXPECT_EQ(QString("Save result: %1result.pdf PDF file (*.pdf)").arg(Settings::GetInstance()->GetOpenPath()),
              answers.said.first());
    EXPECT_EQ(1, answers.said.size());
}

TEST_F(CephalometrySurgeryTest, TheSurgeryReportListsEveryContour)
{
    Cephalometry::Cephalometry* c = Complete(xray, true);
    ASSERT_NE(nullptr, c);
    // One more than the alphabet has letters. The labels simply count on from A, so the 27th is
    // the character behind Z.
    for (int k = 0; k < 27; ++k) {
        Cephalometry::CephalometryContour contour;
        if (k != 1) { // B has no points
            for (int i = 0; i < 3; ++i) {
                Cephalometry::CephalometryContour::ContourPoint p;
                p.position = Math::Point(0.0f, float(i * 5), float(k));
                contour.points.push_back(p);
            }
        }
        if (k == 0) {
            // The report shows the picture's axes with their signs turned: a shift of -3 along y
            // is printed as X 3.00, and 4.5 along z as Y -4.50.
            contour.transform.Translate(0.0f, -3.0f, 4.5f);
        }
        c->contours.push_back(contour);
    }
    QTemporaryDir dir;
    const QString file = dir.filePath("surgery.pdf");
    // Prints into a file through the slot that the print preview would call, so no printer and no
    // dialog is needed.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setFullPage(true);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    tab.paintRequestedPrintSurgeryReport(&printer);
    const QString text = PdfText(file);
    EXPECT_TRUE(text.contains("A: Rotation 0.00 angles. Translation X: 3.00 Y: -4.50")) << text.toStdString();
    // A contour without points is still listed, with no turn and no shift; leaving it out would
    // move the letters of those that follow.
    EXPECT_TRUE(text.contains("B: Rotation 0.00 angles. Translation X: 0.00 Y: 0.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("[: Rotation")); // the 27th
    EXPECT_TRUE(text.contains("X"));
    EXPECT_TRUE(text.contains("Y"));
    const QStringList faults = TestSupport::PrintedPageFaults(file);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace

// ---- The export dialog ----

namespace {

TEST_F(CephalometryTabTest, TheExportDialogListsTheDefinitionsAndItsButtonRules)
{
    // The dialog lists the folder's files, so it has to be emptied to see the case without any.
    QFile::remove(QDir(folder).filePath("small.xml"));
    Components::ExportCephalometryDialog empty(nullptr, false);
    EXPECT_EQ("Export cephalometry", empty.windowTitle());
    EXPECT_EQ(QSize(300, 300), empty.minimumSize());
    EXPECT_EQ(QSize(300, 300), empty.maximumSize());
    EXPECT_EQ(Qt::WindowModal, empty.windowModality());
    EXPECT_EQ("Export", empty.GetConfirmButton()->text());
    EXPECT_EQ(0, empty.GetList()->count());
    EXPECT_FALSE(empty.GetConfirmButton()->isEnabled());
    // With nothing to choose, the path is empty and not an error.
    EXPECT_EQ(std::wstring(), empty.GetSelectedPath());

    Write(QDir(folder).filePath("b.xml"), kDefinition);
    Write(QDir(folder).filePath("a.xml"), kDefinition);
    Write(QDir(folder).filePath("c.txt"), "x");
    // A folder whose name ends like a definition: the ending alone does not make an entry, it has
    // to be a file.
    ASSERT_TRUE(QDir(folder).mkdir("sub.xml"));
    Components::ExportCephalometryDialog dialog(nullptr, true);
    EXPECT_EQ("Delete", dialog.GetConfirmButton()->text());
    EXPECT_EQ("Export cephalometry", dialog.windowTitle());
    QStringList rows = Rows(dialog.GetList());
    // The order of the rows is not part of what is promised here, so it is removed before
    // comparing.
    rows.sort();
    EXPECT_EQ((QStringList{"a.xml", "b.xml"}), rows);
    ASSERT_EQ(2u, dialog.GetPaths().size());
    dialog.GetList()->setCurrentRow(1);
    EXPECT_TRUE(dialog.GetConfirmButton()->isEnabled());
    // The expected path is built from the row's own text for the same reason: whichever file
    // stands in row 1, its path has to be the one returned.
    EXPECT_EQ(QDir(folder).filePath(dialog.GetList()->item(1)->text()).toStdWString(), dialog.GetSelectedPath());
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.GetConfirmButton()->click();
    EXPECT_EQ(1, accepted.count());
    // A refresh leaves no row current, the button enabled, and no path.
    dialog.Refresh();
    // After a refresh the button can be pressed without a chosen row, so whoever uses the dialog
    // has to expect an empty path.
    EXPECT_TRUE(dialog.GetConfirmButton()->isEnabled());
    EXPECT_EQ(std::wstring(), dialog.GetSelectedPath());
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.GetCancelButton()->click();
    EXPECT_EQ(1, rejected.count());
}

} // namespace
