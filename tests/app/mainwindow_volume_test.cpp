// The window's CT volume commands on the real window: DICOM files and folders
// and an X-ray picture read on the load worker, the mirrorings with undo.

#include "app/mainwindow.h"
#include "app/shellwidgets.h"
#include "components/segmentation/contourtabwidget.h"
#include "filedialoganswer.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "layers/layercontainer.h"
#include "menuclicks.h"
#include "sharedmainwindowtest.h"
#include "studies/study.h"
#include "support/waits.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using Vreo::App::MainWindow;
using Vreo::Layers::LayerContainer;

namespace {

// Drives the application window through reading volumes from DICOM and picture files, then checks
// the study that results. A load or a file dialog runs inside the call that starts it, so the two
// timer helpers below have to be created before that call: they work from the event loop running
// within it. A message box recorder answers boxes and keeps their texts, which lets a test tell a
// refused file from a read one. The tests share one window and clear its study first, so the
// checks on a new study cannot be met by an old one.
QString DataFile(const char* name) { return QStringLiteral(MIROVA_LAYERS_DATA "/") + QLatin1String(name); }

// Clicks every message box that shows, keeping its title and text.
class BoxRecorder
{
public:
    // Polls for boxes instead of waiting for one, because a modal box holds up the code that
    // opened it while timers go on firing in its event loop. The connection captures this and ends
    // with m_timer, its sender, so no tick comes after the recorder is gone.
    BoxRecorder()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box != nullptr && box->isVisible()) {
                    // Title and text are joined by a bar, so a test compares one string, as in
                    // "Loading error|Error during loading DICOM files".
                    messages << box->windowTitle() + QStringLiteral("|") + box->text();
                    // Without a click the box would stay open and the command under test would not
                    // return. A box with no default button set is accepted instead.
                    box->defaultButton() != nullptr ? box->defaultButton()->click() : box->accept();
                }
            }
        });
        m_timer.start(10);
    }
    // In the order the boxes were answered; empty when none showed.
    QStringList messages;

private:
    QTimer m_timer;
};

// Answers the next file dialog with the path typed into its name field, as
// a user would, once the dialog is up.
class RecordingFileDialogAnswer
{
public:
    // Answers a single dialog: the timer runs until a visible modal file dialog is found and is
    // then stopped. Create it before the click that opens the dialog.
    explicit RecordingFileDialogAnswer(const QString& path)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, path]() {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible())
                return;
            // Stopped before anything else, so that no further tick answers the same dialog twice.
            m_timer.stop();
            // The mode and the filters are copied while the dialog exists; the tests look at them
            // after the command has closed it.
            foldersOnly = dialog->testOption(QFileDialog::ShowDirsOnly);
            existingFile = dialog->fileMode() == QFileDialog::ExistingFile;
            filters = dialog->nameFilters();
            // "fileNameEdit" is the object name of the name field in Qt's own file dialog, so this
            // depends on the dialog not being a native one.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            // Queued, so that this slot returns before the dialog closes. Called by name because
            // accept() is protected in QFileDialog.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        m_timer.start(20);
    }
    // Both flags stay false when no dialog was answered. A test then fails on one of them, since a
    // folder case expects this one to be true and a file case the next one.
    bool foldersOnly = false;
    bool existingFile = false;
    QStringList filters;

private:
    QTimer m_timer;
};

class MainWindowVolumeTest : public SharedMainWindowTest
{
protected:
    // Clears the study before every test, so that waiting for a non-null study means waiting for
    // the one the test opens.
    void SetUp() override
    {
        window().SetStudy(nullptr);
        QApplication::setActiveWindow(s_window);
    }

    // Searches all the actions below the window, at any depth, and gives the first whose text
    // matches exactly, or null when there is none. Mnemonic marks are not stripped.
    static QAction* Action(const char* text)
    {
        for (QAction* action : window().findChildren<QAction*>()) {
            if (action->text() == QLatin1String(text))
                return action;
        }
        return nullptr;
    }
};

// The File menu's entries, clicked in the menu bar, their file dialogs
// answered: the volume is read and the one-view layout shows it.
TEST_F(MainWindowVolumeTest, FileMenuEntriesOpenAVolumeThroughTheirFileDialogs)
{
    // Holds just the picture written below, so it also serves as the folder without DICOM files in
    // the last case.
    QTemporaryDir dir;
    // Six pixels wide and four high: the picture's case expects 4 layers, one for each row.
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(qRgb(100, 100, 100));
    const QString xray = dir.filePath(QStringLiteral("xray.png"));
    ASSERT_TRUE(picture.save(xray));
    const struct
    {
        const char* entry;
        QString answer;
        bool folder; // else one existing file
        // 0 means that the load has to fail with an error box and leave no study.
        size_t layers;
        // Expected width of the first layer. It is not looked at when layers is 0, as the loop
        // moves on before that check.
        uint32_t width;
    } cases[] = {
        // One file of the series brings its folder's series.
        {"Open DICOM...", DataFile("series_axial/IM0005.dcm"), false, 120, 8},
        {"Open DICOM folder...", DataFile("series_axial"), true, 120, 8},
        {"Open X-ray picture as volume...", xray, false, 4, 80},
        // A folder without DICOM files reads nothing.
        {"Open DICOM folder...", dir.path(), true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // The case before may have left a study open, which would end the wait below at once.
        window().SetStudy(nullptr);
        QApplication::setActiveWindow(s_window);
        BoxRecorder boxes;
        RecordingFileDialogAnswer answer(c.answer);
        QMenuBar* bar = window().menuBar();
        QMenu* menu = window().FileMenu;
        // actionGeometry gives the title's rectangle in the menu bar's own coordinates, which are
        // those mouseClick takes.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu]() { return menu->isVisible(); }, TestSupport::kWindowWaitMs));
        QAction* entry = Action(c.entry);
        ASSERT_NE(nullptr, entry);
        ASSERT_TRUE(entry->isEnabled());
        const QRect place = menu->actionGeometry(entry);
        ASSERT_FALSE(place.isEmpty());
        // The command's dialog and load run inside the click.
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, place.center());
        // A wanted study ends the wait as soon as it is there. For the folder without DICOM files
        // the wait runs its full 300 ms, which shows that no study arrives late either.
        const bool read = QTest::qWaitFor([]() { return window().GetStudy() != nullptr; },
                                          c.layers > 0 ? TestSupport::kWindowWaitMs : 300);
        EXPECT_EQ(c.layers > 0, read);
        EXPECT_EQ(c.folder, answer.foldersOnly);
        EXPECT_EQ(!c.folder, answer.existingFile);
        if (!c.folder) {
            // The second filter in the list; value(1) gives an empty string, and so a failure,
            // when the list is shorter.
            EXPECT_EQ(QStringLiteral("All files (*)"), answer.filters.value(1));
        }
        if (c.layers == 0) {
            EXPECT_EQ(nullptr, window().GetStudy());
            EXPECT_EQ(QStringList{"Loading error|Error during loading DICOM files"}, boxes.messages);
            continue;
        }
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join(QLatin1Char('\n')).toStdString();
        ASSERT_NE(nullptr, window().GetStudy());
        LayerContainer& volume = window().GetStudy()->GetVolume();
        ASSERT_EQ(c.layers, volume.GetLayerCount());
        EXPECT_EQ(c.width, volume.GetLayer(0)->GetWidth());
        // Needs a real value range, also for the picture, which is one even grey.
        EXPECT_LT(volume.GetMinValue(), volume.GetMaxValue());
        // The one-view layout shows it once asked to.
        window().UpdateComponents();
        ASSERT_TRUE(window().ShowVolumeAction->isEnabled());
        ASSERT_FALSE(window().ShowVolumeAction->isChecked());
        window().ShowVolumeAction->trigger();
        window().UpdateComponents();
        EXPECT_TRUE(window().ShowVolumeAction->isChecked()) << "the volume is not shown";
        // Switched off again, because the next case asserts that the action starts unchecked.
        window().ShowVolumeAction->trigger();
    }
}

TEST_F(MainWindowVolumeTest, DicomFilesAndFoldersOpenAsNewStudies)
{
    const struct
    {
        const char* name;
        QString file;
        size_t layers; // 0: not read
    } cases[] = {
        // A single-frame file brings its folder's series (the scout and the
        // text file there are passed over).
        {"series", DataFile("series_axial/IM0000.dcm"), 120},
        // A multi-frame file is read alone.
        {"multi-frame", DataFile("mf12.dcm"), 0},
        {"not DICOM", DataFile("mf12_frame0.jpg"), 0},
        {"missing", DataFile("no such file.dcm"), 0},
    };
    QString patient;
    int frames = 0;
    // The frame count comes from the file's header. The table therefore holds 0 for the
    // multi-frame file, and the loop puts this count in its place.
    ASSERT_TRUE(MainWindow::ReadDicomHeader(DataFile("mf12.dcm"), patient, frames));
    // With a single frame the case would not tell a multi-frame file from the others.
    ASSERT_GT(frames, 1);
    const size_t multiFrame = static_cast<size_t>(frames);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window().SetStudy(nullptr);
        BoxRecorder boxes;
        const bool multi = QString(c.name) == QLatin1String("multi-frame");
        const size_t expected = multi ? multiFrame : c.layers;
        // Called directly, without menu or dialog. The study is looked at right after it returns,
        // so the load has to be finished by then.
        const bool opened = window().OpenDicom(c.file);
        ASSERT_EQ(expected > 0, opened);
        if (expected == 0) {
            EXPECT_EQ(nullptr, window().GetStudy());
            EXPECT_EQ(QStringList{"Loading error|Error during loading DICOM files"}, boxes.messages);
            continue;
        }
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join(QLatin1Char('\n')).toStdString();
        ASSERT_NE(nullptr, window().GetStudy());
        LayerContainer& volume = window().GetStudy()->GetVolume();
        EXPECT_EQ(expected, volume.GetLayerCount());
        // The ranges follow the load, and the window's progress goes to the
        // texture update.
        EXPECT_LT(volume.GetMinValue(), volume.GetMaxValue());
        // The cast takes the window's Progress part, whose address can differ from that of the
        // window itself when a class has several bases.
        EXPECT_EQ(static_cast<Vreo::Utils::Progress*>(&window()), volume.GetProgress());
        EXPECT_EQ(L"Updating textures", volume.caption);
    }
}

// A series opened while the set-up tab is shown: the new study keeps the one
// model the opening makes, and it is the current model.
TEST_F(MainWindowVolumeTest, ADicomSeriesOpenedOnTheSetupTabGetsNoSetupModel)
{
    const struct
    {
        const char* entry;
        QString answer;
    } cases[] = {
        {"Open DICOM...", DataFile("series_axial/IM0005.dcm")},
        {"Open DICOM folder...", DataFile("series_axial")},
    };
    auto* tab = window().GetContourTab();
    ASSERT_NE(nullptr, tab);
    const auto open = [](const char* entry, const QString& answer) {
        // The second opening replaces a study that is already there, so the wait below looks for a
        // different pointer and not just for a non-null one.
        Vreo::Studies::Study* before = window().GetStudy();
        FileDialogAnswer::AnswerFileDialog(answer);
        // An ASSERT inside a called function leaves just that function; this wrapper makes the
        // caller stop too.
        ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), window().FileMenu));
        QAction* action = Action(entry);
        ASSERT_NE(nullptr, action);
        ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(window().FileMenu, action));
        ASSERT_TRUE(QTest::qWaitFor([before]() { return window().GetStudy() != nullptr && window().GetStudy() != before; },
                                    TestSupport::kWindowWaitMs));
    };
    const auto showSetupTab = [tab]() {
        // The toolbar button is clicked, as a user would do it, in place of triggering the action.
        // widgetForAction gives null when the action is not in this toolbar.
        QWidget* button = window().TabBar->widgetForAction(window().ShowTabSetupAction);
        ASSERT_NE(nullptr, button);
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([tab]() { return tab->IsTabVisible(); }, TestSupport::kWindowWaitMs));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        window().SetStudy(nullptr);
        QApplication::setActiveWindow(s_window);
        BoxRecorder boxes;
        ASSERT_NO_FATAL_FAILURE(open(c.entry, c.answer));
        // Showing the tab makes no model either.
        ASSERT_NO_FATAL_FAILURE(showSetupTab());
        ASSERT_EQ(1u, window().GetStudy()->GetGeometryCount());
        // This opening is the one under test: the set-up tab is now shown while the new study
        // comes in.
        ASSERT_NO_FATAL_FAILURE(open(c.entry, c.answer));
        Vreo::Studies::Study* study = window().GetStudy();
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(120u, study->GetVolume().GetLayerCount());
        ASSERT_EQ(1u, study->GetGeometryCount());
        // Together with the count of one, this shows that the model is the opening's own and not
        // one added for the set-up tab.
        EXPECT_FALSE(study->GetModels().front()->studyFields.setupModel);
        EXPECT_EQ(0u, study->GetCurrentGeometryIndex());
        EXPECT_EQ(study->GetModels().front().get(), study->GetCurrentGeometry());
    }
}

TEST_F(MainWindowVolumeTest, AnXRayPictureBecomesAThinVolume)
{
    QTemporaryDir dir;
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(qRgb(100, 100, 100));
    const QString file = dir.filePath(QStringLiteral("xray.png"));
    ASSERT_TRUE(picture.save(file));
    ASSERT_TRUE(window().OpenXRayVolume(file));
    LayerContainer& volume = window().GetStudy()->GetVolume();
    // A layer per picture row, each 80 voxels deep by the picture's width.
    ASSERT_EQ(4u, volume.GetLayerCount());
    EXPECT_EQ(80u, volume.GetLayer(0)->GetWidth());
    // The picture's six columns become the layer's height, and its four rows are the layers.
    EXPECT_EQ(6u, volume.GetLayer(0)->GetHeight());
    EXPECT_EQ(0.25f, volume.voxelSize[2]);

    // Created after the good load, so the list holds the box of the missing file alone.
    BoxRecorder boxes;
    EXPECT_FALSE(window().OpenXRayVolume(dir.filePath(QStringLiteral("none.png"))));
    EXPECT_EQ(QStringList{"Loading error|Error during loading X-ray picture"}, boxes.messages);
}

TEST_F(MainWindowVolumeTest, SwapActionsMirrorTheVolumeWithUndo)
{
    // Refreshes the actions while no study is open, the state in which all three mirrorings have
    // to be disabled.
    window().UpdateComponents();
    const char* const texts[] = {"Swap DICOMs right with left", "Swap DICOMs head with foot",
                                 "Swap DICOMs anterior with posterior"};
    for (const char* text : texts) {
        ASSERT_NE(nullptr, Action(text)) << text;
        EXPECT_FALSE(Action(text)->isEnabled()) << text;
    }
    ASSERT_TRUE(window().OpenDicom(DataFile("series_axial/IM0000.dcm")));
    window().UpdateComponents();
    LayerContainer& volume = window().GetStudy()->GetVolume();
    const uint32_t width = volume.GetLayer(0)->GetWidth();
    const uint32_t height = volume.GetLayer(0)->GetHeight();
    // Reads one voxel. A position outside the layer fails the test and gives 0.
    const auto sample = [&volume](size_t layer, uint32_t x, uint32_t y) {
        uint16_t value = 0;
        EXPECT_TRUE(volume.GetLayer(layer)->GetValue(x, y, value));
        return value;
    };
    const uint16_t corner = sample(0, 0, 0);
    const uint16_t farCorner = sample(volume.GetLayerCount() - 1, width - 1, height - 1);
    // Guards the test data: in a volume of one value, mirroring would change nothing that could be
    // seen.
    ASSERT_NE(corner, farCorner);

    // Each row names the place where the voxel at layer 0, x 0, y 0 lands after that mirroring.
    // With a width of 8, swapping right with left takes it to x = 7; with 120 layers, swapping
    // head with foot takes it to layer 119.
    const struct
    {
        const char* text;
        size_t layer;
        uint32_t x;
        uint32_t y;
    } cases[] = {
        {"Swap DICOMs right with left", 0, width - 1, 0},
        {"Swap DICOMs head with foot", volume.GetLayerCount() - 1, 0, 0},
        {"Swap DICOMs anterior with posterior", 0, 0, height - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QAction* action = Action(c.text);
        ASSERT_TRUE(action->isEnabled());
        const uint16_t before = sample(c.layer, c.x, c.y);
        action->trigger();
        EXPECT_EQ(corner, sample(c.layer, c.x, c.y));
        // Undone within the loop, so the next mirroring starts from the volume as loaded and
        // corner stays valid for it.
        Vreo::History::HistoryManager::Instance().Undo();
        EXPECT_EQ(corner, sample(0, 0, 0));
        // Both ends are compared, as a mirroring exchanges the two voxels and the undo has to
        // bring back both.
        EXPECT_EQ(before, sample(c.layer, c.x, c.y));
    }
}

} // namespace
