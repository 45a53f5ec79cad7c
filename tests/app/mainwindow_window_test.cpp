// The window's own paths, driven as a user does: clicks into the menu bar and
// its menus, the dialogs answered through their buttons, screenshots of what
// shows. Settings dialog, measuring tools, section entries, saving a new
// study, the start without connection warnings, the skin icons of the tabs,
// the study switch steps, scans named at start, the semi-automatic set-up,
// the entries of areas not built yet and the guide that Help > Help opens.

#include "app/mainwindow.h"
#include "app/tabwidgets.h"
#include "applicationsettings/settings.h"
#include "components/appliances/semiautomaticsetupdialog.h"
#include "components/dialogs/applicationsettingsdialog.h"
#include "components/widgets/tabvisibility.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/implants/implant.h"
#include "geometry/implants/implantdefinition.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/userprompts.h"
#include "history/historymanager.h"
#include "history/historyupdatelistener.h"
#include "history/historyupdatenotifier.h"
#include "meshkernels/meshfixtures.h"
#include "opengl/glhelper.h"
#include "platform/solvend/solvendcalls.h"
#include "sharedmainwindowtest.h"
#include "studies/study.h"
#include "support/waits.h"
#include "views/objects3dtabwidget.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <set>

using Vreo::App::MainWindow;
using Vreo::ApplicationSettings::Settings;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Point;
using Vreo::Studies::Study;

namespace {

// Clicks through the menus of a shared window and checks the model, the actions, the tabs and the
// undo history afterwards. A command that opens a modal dialog does not return until the dialog
// closes, so a test first creates a WhenShown with the dialog's answer and then calls ClickMenu.
// Most model tests start from OpenStudy, which puts one cube tooth into a new study. The study,
// the history and the settings outlive a single test: the fixture resets the first two before and
// after, and a test that changes a setting puts it back itself.
constexpr int32_t kUpperTooth = 11 * 256;

// Removes every mnemonic mark, so "&File" becomes "File". The text is taken by value, which leaves
// the action's own text alone.
QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

// Looks through the given actions alone and does not go into sub-menus; ClickMenu calls it again
// for each level. Gives the first match, or null.
QAction* FindEntry(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* action : actions) {
        if (!action->isSeparator() && Plain(action->text()) == text)
            return action;
    }
    return nullptr;
}

// Goes through the menu bar with the mouse: the menu of path[0], then each
// sub-menu, then the entry (pointed at and chosen with Return). The entry's command may open a modal dialog: the click returns
// when it is closed. False when an entry is missing or does not show.
bool ClickMenu(MainWindow& window, const QStringList& path)
{
    QMenuBar* bar = window.menuBar();
    QAction* top = FindEntry(bar->actions(), path.first());
    // An action in the bar that has no menu counts as missing too, since nothing could be opened
    // from it.
    if (top == nullptr || top->menu() == nullptr) {
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded and
        // the return follows by hand.
        ADD_FAILURE() << "no menu " << path.first().toStdString();
        return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(top).center());
    QMenu* menu = top->menu();
    // The menu needs the event loop to show, and its entries are clicked by position, so they have
    // to be laid out first.
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, TestSupport::kWindowWaitMs)) {
        ADD_FAILURE() << "menu did not open: " << path.first().toStdString();
        return false;
    }
    // Starts at 1, as path[0] was the title in the bar. For {"Planes", "Section", "Reset section"}
    // the first pass opens the sub-menu and the second chooses the entry in it.
    for (int i = 1; i < path.size(); ++i) {
        QAction* entry = FindEntry(menu->actions(), path.at(i));
        if (entry == nullptr || !entry->isVisible()) {
            ADD_FAILURE() << "no entry " << path.at(i).toStdString();
            // An open popup would take the mouse and the keys of whatever runs next.
            menu->close();
            return false;
        }
        const QPoint at = menu->actionGeometry(entry).center();
        if (entry->menu() != nullptr) {
            QTest::mouseMove(menu, at);
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
            QMenu* sub = entry->menu();
            if (!QTest::qWaitFor([sub] { return sub->isVisible(); }, TestSupport::kWindowWaitMs)) {
                ADD_FAILURE() << "sub-menu did not open: " << path.at(i).toStdString();
                return false;
            }
            // The next name in the path is looked up in the sub-menu that has just opened.
            menu = sub;
            continue;
        }
        // The entry under the mouse, chosen with the Return key.
        QTest::mouseMove(menu, at);
        // Makes sure that Return goes to this entry, also when the mouse move alone did not make
        // it the active one.
        menu->setActiveAction(entry);
        // Returns after the entry's command has run, including any modal dialog it opens.
        QTest::keyClick(menu, Qt::Key_Return);
    }
    // Gives events still in the queue, such as those of the closing menu, time to be handled
    // before the caller checks anything.
    QTest::qWait(20);
    return true;
}

// Runs the answer on the first modal widget of type T once it shows.
template <typename T>
class WhenShown
{
public:
    // Starts polling at once, so it has to exist before the call that opens the widget. When it
    // goes out of scope its timer goes too, and no answer is given after that.
    explicit WhenShown(std::function<void(T&)> answer) : m_answer(std::move(answer))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* wanted = qobject_cast<T*>(widget);
                // Widgets of the right type that exist but are hidden are passed over; the timer
                // keeps looking.
                if (wanted == nullptr || !wanted->isVisible())
                    continue;
                // Stopped before the answer runs. An answer may run the event loop itself, as the
                // settings test does with qWait, and a tick in there would start a second answer.
                m_timer.stop();
                m_answer(*wanted);
                // Set once the answer has returned. An ASSERT that fails inside the answer ends
                // just the answer, so this also becomes true then and the test sees the recorded
                // failure.
                answered = true;
                return;
            }
        });
        m_timer.start(20);
    }

    // Tests wait for this after ClickMenu, which tells a dialog that never showed from one that
    // was answered.
    bool answered = false;

private:
    std::function<void(T&)> m_answer;
    QTimer m_timer;
};

// Gives each test the shared window with no study and an empty undo history, and holds the steps
// that several tests use.
class MainWindowWindowTest : public SharedMainWindowTest
{
protected:
    void SetUp() override
    {
        window().SetStudy(nullptr);
        // The history is one object for the whole process, so steps of an earlier test would upset
        // the undo counts compared here.
        HistoryManager::Instance().Clear();
        QApplication::setActiveWindow(&window());
    }

    // Repeats the clearing of SetUp, so that no study or undo step is left for tests of other
    // fixtures that run after this one.
    void TearDown() override
    {
        window().SetStudy(nullptr);
        HistoryManager::Instance().Clear();
    }

    // A study whose model holds one 2 mm cube, the upper tooth 11.
    static Vreo::Geometry::Geometry& OpenStudy()
    {
        // The window is handed the study and nothing here deletes it. The new study brings a
        // current model, which the next line uses without a check.
        window().SetStudy(new Study(true));
        Vreo::Geometry::Geometry& model = *window().GetStudy()->GetCurrentGeometry();
        model.parameters.globalMatrix = Vreo::Math::Matrix();
        auto* cube = new GeometryObject(&model, false);
        // The code is the tooth number times 256: 11 * 256 = 2816, with nothing in the low byte.
        cube->SetTypeCode(kUpperTooth);
        const MeshFixtures::Mesh mesh = MeshFixtures::Cube(2);
        // The arrays have to be made at the mesh's size first, as the copies below write through
        // plain pointers.
        EXPECT_TRUE(cube->CreateVertices(mesh.VertexCount()));
        EXPECT_TRUE(cube->CreateFaces(mesh.FaceCount()));
        std::copy(mesh.vertices.begin(), mesh.vertices.end(), cube->vertices.get());
        std::copy(mesh.faces.begin(), mesh.faces.end(), cube->faces.get());
        cube->AddObserver(&model);
        model.objects.push_back(cube);
        // The cube was added after SetStudy, so the actions are brought up to date with the model
        // once more. The reference returned is good for as long as this study stays open.
        window().UpdateComponents();
        return model;
    }

    // Tools > Application settings, closed with Cancel.
    static void CancelApplicationSettings()
    {
        using Vreo::Components::ApplicationSettingsDialog;
        // Armed before the menu click below, which does not return while the dialog is open.
        WhenShown<ApplicationSettingsDialog> answer([](ApplicationSettingsDialog& dialog) {
            auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("CancelButton"));
            ASSERT_NE(cancel, nullptr);
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        ASSERT_TRUE(ClickMenu(window(), {"Tools", "Application settings"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.answered; }, TestSupport::kWindowWaitMs));
        // The answer just clicks the button; this waits until the dialog has really gone, so the
        // caller sees the state after it closed.
        EXPECT_TRUE(
            QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, TestSupport::kWindowWaitMs));
    }

    static QString ShotFolder()
    {
        // MIROVA_SHOTS keeps the pictures for a look after the run.
        const QString folder = qEnvironmentVariable("MIROVA_SHOTS", QDir::current().filePath(QStringLiteral("shots")));
        // Makes missing parent folders as well, and does nothing when the folder is already there.
        QDir().mkpath(folder);
        return folder;
    }
};

// Distinct colours of a picture: a blank page has one or two.
int ColourCount(const QImage& image)
{
    // Reads every second pixel in both directions, a quarter of the picture: 400 by 300 pixels
    // give 200 * 150 = 30000 reads. That is enough to tell a filled page from a blank one.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

// ---- Tools > Application settings ----

TEST_F(MainWindowWindowTest, ApplicationSettingsShowsEveryPageFilledAndCancelRestoresTheGrid)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    // Puts the settings' grid into the model first, so that gridBefore is also what Cancel has to
    // bring back.
    model.grid.LoadFromSettings();
    const Point gridBefore = model.grid.GetPosition();
    // Values away from 1, so that the checks for 1.0 at the end can pass only if the multipliers
    // were set anew in between.
    Vreo::OpenGL::GLHelper::Instance().SetColorMultipliers(0.5f, 0.25f, 0.25f);

    QStringList pages;
    std::vector<QSize> pageSizes;
    std::vector<int> colours;
    Point previewed;
    // Runs while ClickMenu is waiting below and fills the lists above by reference; they are
    // compared after the dialog has closed.
    WhenShown<Vreo::Components::ApplicationSettingsDialog> answer([&](Vreo::Components::ApplicationSettingsDialog& dialog) {
        auto* tabs = dialog.findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        QTabBar* bar = tabs->tabBar();
        for (int i = 0; i < tabs->count(); ++i) {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
            // Lets the page be laid out and painted before it is measured and grabbed.
            QTest::qWait(20);
            EXPECT_EQ(tabs->currentIndex(), i);
            pages << tabs->tabText(i);
            pageSizes.push_back(tabs->currentWidget()->size());
            const QImage shot = dialog.grab().toImage();
            shot.save(ShotFolder() + QStringLiteral("/settings-page-%1.png").arg(i));
            // Grabs the page alone. With the whole dialog, the tabs and the buttons would add
            // colours even to an empty page.
            colours.push_back(ColourCount(tabs->currentWidget()->grab().toImage()));
            if (tabs->tabText(i) == QLatin1String("Grid")) {
                // A preview on the open model.
                auto* x = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("XPosGrid"));
                ASSERT_NE(x, nullptr);
                x->setFocus();
                // Selects the old number so that the typed 7 replaces it instead of being added to
                // its digits.
                x->selectAll();
                QTest::keyClicks(x, QStringLiteral("7"));
                // Enter commits the typed value, which is what makes the preview.
                QTest::keyClick(x, Qt::Key_Enter);
                // Taken before Cancel, as the grid is back in its place once the dialog has
                // closed.
                previewed = model.grid.GetPosition();
            }
        }
        auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("CancelButton"));
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    ASSERT_TRUE(ClickMenu(window(), {"Tools", "Application settings"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.answered; }, TestSupport::kWindowWaitMs));
    // Compares the names and their order, which follow the tabs from left to right.
    EXPECT_EQ(pages, (QStringList{"General", "Colors", "Paths", "Grid", "Pictures"}));
    ASSERT_EQ(pageSizes.size(), 5u);
    for (std::size_t i = 0; i < pageSizes.size(); ++i) {
        SCOPED_TRACE(pages.value(int(i)).toStdString());
        // Sizes are taken while each page is the current one. More than 8 colours means that
        // controls and text were drawn, where a blank page has one or two.
        EXPECT_GT(pageSizes[i].width(), 300);
        EXPECT_GT(pageSizes[i].height(), 200);
        EXPECT_GT(colours[i], 8);
    }
    // The preview moved the grid; Cancel gives the model the settings' grid again.
    EXPECT_FALSE(previewed == gridBefore);
    EXPECT_EQ(model.grid.GetPosition(), gridBefore);
    // Not in stereo: the colours are drawn as they are.
    const Vreo::OpenGL::GLHelper& helper = Vreo::OpenGL::GLHelper::Instance();
    EXPECT_EQ(helper.GetColorMultiplierRed(), 1.0f);
    EXPECT_EQ(helper.GetColorMultiplierGreen(), 1.0f);
    EXPECT_EQ(helper.GetColorMultiplierBlue(), 1.0f);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The widest ring of the implant's safety zone.
double SafetyZoneRadius(const Vreo::Implants::Implant& implant)
{
    const Vreo::Implants::ImplantLayer* zone = implant.definition->GetLayer(Vreo::Implants::LayerSafetyZone);
    // Recorded without stopping, because a function that returns a value cannot use ASSERT; the
    // return of 0 then keeps a missing layer from being read.
    EXPECT_NE(zone, nullptr);
    if (zone == nullptr || zone->radii.empty())
        return 0.0;
    // Dereferencing the result needs at least one radius, which the check above makes sure of.
    return *std::max_element(zone->radii.begin(), zone->radii.end());
}

TEST_F(MainWindowWindowTest, AfterTheApplicationSettingsTheImplantsTakeTheSafetyZoneSize)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    Vreo::ApplicationSettings::Settings* settings = Vreo::ApplicationSettings::Settings::GetInstance();
    // The settings are one object for the process, so the value is kept here and put back on the
    // last line of the test.
    const float sizeBefore = settings->SafetyZoneSize;
    settings->SafetyZoneSize = 1.0f;
    auto* implant = new Vreo::Implants::Implant(&model);
    Vreo::Implants::ImplantLayer* body = implant->definition->GetLayer(Vreo::Implants::LayerImplant);
    // A plain body for easy numbers: two rings of radius 2 and one height of 10.
    body->SetRadii({2.0, 2.0});
    body->SetHeights({10.0});
    ASSERT_TRUE(implant->Generate());
    model.implants.push_back(implant);
    const double radiusBefore = SafetyZoneRadius(*implant);
    // The body's radius of 2 and the zone of 1 make 3; the 0.2 leaves room for how the rings are
    // built.
    EXPECT_NEAR(radiusBefore, 3.0, 0.2);

    // The settings file of another run gives a wider zone; the dialog closes.
    settings->SafetyZoneSize = 2.5f;
    // Cancel is enough here. The new size was written straight into the settings, so what is
    // tested is the refresh that follows the dialog and not its saving.
    ASSERT_NO_FATAL_FAILURE(CancelApplicationSettings());
    // The zone grew from 1.0 to 2.5, so the widest ring has to grow by 1.5 while the body stays
    // the same.
    EXPECT_NEAR(SafetyZoneRadius(*implant) - radiusBefore, 1.5, 0.2);
    settings->SafetyZoneSize = sizeBefore;
}

TEST_F(MainWindowWindowTest, AfterTheApplicationSettingsTheGingivaBuildsItsToothWeightsAgain)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    auto* gingiva = new GeometryObject(&model, false);
    gingiva->SetTypeCode(0x700);
    MeshFixtures::Mesh line;
    // Two vertices and no faces, as the weights depend on the vertices alone: one lies on the
    // tooth's origin, the other 2 away from it.
    for (float x : {0.0f, 2.0f})
        line.AddVertex(Point(x, 0, 0));
    ASSERT_TRUE(gingiva->CreateVertices(line.VertexCount()));
    std::copy(line.vertices.begin(), line.vertices.end(), gingiva->vertices.get());
    gingiva->AddObserver(&model);
    model.objects.push_back(gingiva);
    // Weights of an earlier soft-tissue update: tooth 11 at the origin, reach 4.
    gingiva->BuildVertexWeights({{kUpperTooth, {Point(0, 0, 0), 4.0f}}});

    // Closing the dialog has to drop the weights made above, or those of reach 4 would still be in
    // use below.
    ASSERT_NO_FATAL_FAILURE(CancelApplicationSettings());

    // The next update builds them from its own reach: 2 from the origin
    // moves the vertex at the origin fully and the one at x = 2 not at all.
    gingiva->BuildVertexWeights({{kUpperTooth, {Point(0, 0, 0), 2.0f}}});
    gingiva->SetVertexMap({{kUpperTooth, Point(0, 0, 2)}}, nullptr, false);
    EXPECT_EQ(gingiva->vertices[0].offset, Point(0, 0, 2));
    // At x = 2 the vertex lies exactly at the new reach of 2 and has no weight. Under the old
    // reach of 4 it would be well inside, so an offset here would show that old weights were kept.
    EXPECT_EQ(gingiva->vertices[1].offset, Point(0, 0, 0));
}

// ---- Measuring tools through their menu entries ----

TEST_F(MainWindowWindowTest, MeasuringEntriesToggleTheirToolAndBringTheMeasurementsTab)
{
    // One row for each tool: where its entry is, which action it checks and which interaction mode
    // it sets.
    struct Case
    {
        QStringList path;
        // A pointer to member, so the table names the action without a window; window().*c.action
        // reads it later.
        QAction* MainWindow::*action;
        int32_t mode;
    };
    const Case cases[] = {
        {{"Measurements", "Angle measurement"}, &MainWindow::AngleMeasurementAction, 10},
        {{"Planes", "Frontal plane"}, &MainWindow::FrontalPlaneAction, 13},
        {{"Planes", "Horizontal plane"}, &MainWindow::HorizontalPlaneAction, 14},
        {{"Planes", "Sagittal plane"}, &MainWindow::SagittalPlaneAction, 12},
        {{"Measurements", "Point to point measurement"}, &MainWindow::PointToPointMeasurementAction, 7},
    };
    Vreo::Geometry::Geometry& model = OpenStudy();
    QStackedWidget* tabs = window().GetTabStack();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.join(" > ").toStdString());
        // Goes to another tab first. The case before left the measurements tab in front, and the
        // check below would then pass without any switch.
        window().ShowTabNotesAction->trigger();
        // Counted anew for each case, so the check below sees the step of this tool alone.
        const std::size_t steps = HistoryManager::Instance().GetUndoCount();
        ASSERT_TRUE(ClickMenu(window(), c.path));
        EXPECT_EQ(model.parameters.interactionMode, c.mode);
        EXPECT_EQ(tabs->currentWidget(), window().GetMeasurementsTab());
        EXPECT_TRUE((window().*c.action)->isChecked());
        // Switching the tool on has to store exactly one undo step.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
        // The same entry a second time switches the tool off, which gives mode 0.
        ASSERT_TRUE(ClickMenu(window(), c.path));
        EXPECT_EQ(model.parameters.interactionMode, 0);
        EXPECT_FALSE((window().*c.action)->isChecked());
    }
}

// ---- Planes > Section ----

TEST_F(MainWindowWindowTest, InverseAndResetSectionAreOfferedOnceTheModelIsSectioned)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    // All three points have z = 1, so the plane lies parallel to the x and y axes at that height.
    DocumentTest::AddThreePointPlane(model, Point(0, 0, 1), Point(0, 1, 1), Point(1, 0, 1), kUpperTooth);
    // The plane was put into the model directly, so the actions have to be refreshed before their
    // state means anything.
    window().UpdateComponents();
    EXPECT_TRUE(window().SectionByPlaneAction->isEnabled());
    EXPECT_FALSE(window().InverseSectionAction->isEnabled());
    EXPECT_FALSE(window().ResetSectionAction->isEnabled());

    ASSERT_TRUE(ClickMenu(window(), {"Planes", "Section", "Section by current plane"}));
    // An ASSERT, because the inverse and the reset below have nothing to work on if the section
    // failed.
    ASSERT_TRUE(model.HasSectionedObjects());
    EXPECT_TRUE(window().InverseSectionAction->isEnabled());
    EXPECT_TRUE(window().ResetSectionAction->isEnabled());

    ASSERT_TRUE(ClickMenu(window(), {"Planes", "Section", "Inverse section"}));
    // Inverting keeps the model sectioned; the reset that follows is what ends it.
    EXPECT_TRUE(model.HasSectionedObjects());
    ASSERT_TRUE(ClickMenu(window(), {"Planes", "Section", "Reset section"}));
    EXPECT_FALSE(model.HasSectionedObjects());
    EXPECT_FALSE(window().InverseSectionAction->isEnabled());
    EXPECT_FALSE(window().ResetSectionAction->isEnabled());

    // After the reset the same plane cuts the model again.
    ASSERT_TRUE(ClickMenu(window(), {"Planes", "Section", "Section by current plane"}));
    EXPECT_TRUE(model.HasSectionedObjects());
}

// ---- File > Save model file after "Save model file as" ----

TEST_F(MainWindowWindowTest, SaveIsOfferedOnceANewStudyWasSavedAs)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("new study.qzt"));
    ASSERT_TRUE(ClickMenu(window(), {"File", "New file"}));
    ASSERT_NE(window().GetStudy(), nullptr);
    // A new study has no file yet, so only the command that asks for a name is offered.
    EXPECT_FALSE(window().SaveStudyAction->isEnabled());
    EXPECT_TRUE(window().SaveStudyAsAction->isEnabled());

    WhenShown<QFileDialog> answer([&](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // The whole path goes in as typed text, so the folder in which the dialog opens does not
        // matter. The name holds a space on purpose of the case table's plain file path.
        name->setText(file);
        QTest::keyClick(name, Qt::Key_Return);
    });
    ASSERT_TRUE(ClickMenu(window(), {"File", "Save model file as"}));
    // The answer returns before the file has to be there, so both are waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.answered && QFile::exists(file); }, TestSupport::kWindowWaitMs));
    // The file can exist before the study knows it as its own, and the state of the save command
    // depends on the latter.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window().GetStudy()->HasStudyFile(); }, TestSupport::kWindowWaitMs));
    EXPECT_TRUE(window().SaveStudyAction->isEnabled());

    // "Save model file" writes the same file again, asking nothing.
    QFile::remove(file);
    ASSERT_TRUE(ClickMenu(window(), {"File", "Save model file"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(file); }, TestSupport::kWindowWaitMs));
    EXPECT_TRUE(window().SaveStudyAction->isEnabled());
}

// ---- Start-up, skins, study switch ----

QStringList g_messages;

// Qt takes a plain function as its message handler, with no captures, so the texts go into a
// global list. Debug and info messages are dropped; warnings and worse are kept. Nothing is passed
// on to the handler that was there before.
void RecordMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // The offscreen test platform's notice for each OpenGL view is not the program's.
    if (type != QtDebugMsg && type != QtInfoMsg && !text.startsWith(QLatin1String("This plugin does not support")))
        g_messages << text;
}

TEST_F(MainWindowWindowTest, AWindowIsBuiltWithoutAQtWarning)
{
    // The list is global, so texts from an earlier run are removed first.
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordMessage);
    {
        // The block ends the window while the recorder is still installed, so messages from taking
        // it down count as well.
        MainWindow second;
        second.show();
        // Waits until the window is really on screen, so that messages from showing it are caught
        // too.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&second, TestSupport::kWindowWaitMs));
        // The 3D objects tab keeps the menu actions it has slots for.
        auto* tab = second.GetObjects3DTab();
        ASSERT_NE(tab, nullptr);
    }
    // The earlier handler comes back before the check, whose own output must not end up in the
    // list.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
}

// A second window takes the process-wide prompts and the history listener;
// when it ends they are the first window's again.
TEST_F(MainWindowWindowTest, AWindowThatEndsGivesThePromptsAndTheHistoryBackToTheOneBefore)
{
    using Vreo::History::HistoryUpdateListener;
    using Vreo::History::HistoryUpdateNotifier;
    {
        MainWindow second;
        // The listener is stored as a pointer to that base, so the window is cast to it before the
        // addresses are compared.
        EXPECT_EQ(HistoryUpdateNotifier::Instance().GetListener(), static_cast<HistoryUpdateListener*>(&second));
    }
    EXPECT_EQ(HistoryUpdateNotifier::Instance().GetListener(), static_cast<HistoryUpdateListener*>(&window()));
    // Taken after the second window has ended, so the prompts called below are those that were
    // given back.
    const Vreo::Geometry::UserPrompts& prompts = Vreo::Geometry::GetUserPrompts();
    struct Case
    {
        const char* name;
        // Shows the prompt. It blocks until the box is answered, so the answer is armed before it
        // is called.
        std::function<void()> prompt;
        QString text;
    };
    bool yes = false;
    const Case cases[] = {
        {"question", [&] { yes = prompts.AskYesNo(L"Question", L"Go on?"); }, QStringLiteral("Go on?")},
        {"error", [&] { prompts.ShowError(L"Warning", L"The tooth has no record."); },
         QStringLiteral("The tooth has no record.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString text;
        QWidget* parent = nullptr;
        WhenShown<QMessageBox> answer([&](QMessageBox& box) {
            text = box.text();
            parent = box.parentWidget();
            // The question has a Yes button. The error box has none, button() gives null and its
            // first button is clicked instead.
            QAbstractButton* button = box.button(QMessageBox::Yes);
            (button != nullptr ? button : box.buttons().value(0))->click();
        });
        c.prompt();
        EXPECT_TRUE(answer.answered) << "no message box";
        EXPECT_EQ(text, c.text);
        // The box has to hang on the first window; its parent shows which window the prompts
        // belong to.
        EXPECT_EQ(parent, &window());
    }
    // The click on Yes has to come back through the prompt as true.
    EXPECT_TRUE(yes);
}

TEST_F(MainWindowWindowTest, SkinEntriesAlsoChangeTheLockIconsOfTheObjectsTab)
{
    Settings* settings = Settings::GetInstance();
    // Kept to be put back at the end, as the settings are shared by the whole process.
    const unsigned int stored = settings->Layout;
    Vreo::Components::Objects3DTabWidget* tab = window().GetObjects3DTab();
    ASSERT_NE(tab, nullptr);
    // Size and pixel format are fixed, because two QImages of different formats do not compare as
    // equal even when they look the same.
    auto lockImage = [&] {
        return tab->GetMovementLockAction()->icon().pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    // Goes through the same CreateIcon as the tab, so that any scaling is the same on both sides
    // of the comparison.
    auto fileImage = [](const char* skin) {
        return Vreo::Components::CreateIcon(QStringLiteral(":/layout_%1/toolbar/lock_objects.png").arg(QLatin1String(skin)))
            .pixmap(QSize(24, 24))
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    };
    // If the two skins had the same picture, the checks below would prove nothing.
    ASSERT_NE(fileImage("dark"), fileImage("light"));
    // The light pictures first (release builds store the dark skin for "Light":
    // the index goes in directly).
    settings->Layout = 1;
    // Writing the index changes no picture by itself; this call makes the window take it up.
    window().LayoutChanged();
    EXPECT_EQ(lockImage(), fileImage("light"));
    ASSERT_TRUE(ClickMenu(window(), {"Tools", "Skin", "Dark"}));
    // Index 0 is the dark skin and 1, set above, the light one.
    EXPECT_EQ(settings->Layout, 0u);
    EXPECT_EQ(lockImage(), fileImage("dark"));
    settings->Layout = stored;
}

TEST_F(MainWindowWindowTest, AnOpenedStudyShowsNoSetupStepAndNewContoursDropTheAlignerSteps)
{
    auto* study = new Study(true);
    Vreo::Geometry::Geometry& model = *study->GetCurrentGeometry();
    // A real stage and step, so that the 1000 read after opening can be seen to come from
    // SetStudy.
    model.setup.stepRecord.stage = 0;
    model.setup.stepRecord.step = 3;
    model.setup.alignerStepNames[0][1] = L"upper 1";
    model.setup.alignerStepNames[1][1] = L"lower 1";
    model.setup.alignerRowPairs.push_back({1, 1});
    model.parameters.setupSteps = {1, 2};
    // The model is filled before this call, as the reset of the step happens while the window
    // takes the study.
    window().SetStudy(study);
    // 1000 in stage, step and progress stands for no set-up step being shown.
    EXPECT_EQ(model.GetSetupStage(), 1000);
    EXPECT_EQ(model.GetSetupStep(), 1000);
    EXPECT_EQ(model.setup.setupProgress, 1000);

    // The segmentation tab's signal reaches the window.
    auto* contour = window().GetContourTab();
    ASSERT_NE(contour, nullptr);
    // It empties the aligners tab's rows; the positions the tab is about to
    // rewrite (per jaw) and the required steps are left to their owners.
    QMetaObject::invokeMethod(contour, "claerAligners");
    EXPECT_EQ(model.setup.alignerStepNames[0].size(), 1u);
    EXPECT_EQ(model.setup.alignerStepNames[1].size(), 1u);
    // The pair added above has gone, while each jaw keeps its one step name and both required
    // steps remain.
    EXPECT_TRUE(model.setup.alignerRowPairs.empty());
    EXPECT_EQ(model.parameters.setupSteps.size(), 2u);
}

TEST_F(MainWindowWindowTest, ChoosingASegmentedModelInTheModelsMenuTakesTheSegmentationTabFlag)
{
    // The new study already has a current model, which becomes the first entry; the second one is
    // added below.
    auto* study = new Study(true);
    study->GetCurrentGeometry()->SetGeometryName(L"First");
    Study::GeometryPtr second = study->NewGeometry(true, true);
    second->SetGeometryName(L"Second");
    second->parameters.segmentationState = 5;
    // Starts as true, so that choosing the model with the tab hidden has something to switch off.
    second->parameters.segmentationTabShown = true;
    study->AddGeometry(second);
    window().SetStudy(study);
    auto* contour = window().GetContourTab();
    ASSERT_NE(contour, nullptr);

    // The segmentation tab not shown: the flag goes off.
    window().ShowTabNotesAction->trigger();
    ASSERT_FALSE(contour->IsTabVisible());
    // An entry is a letter for the model's place, a dash and its name: the second model is "B -
    // Second".
    ASSERT_TRUE(ClickMenu(window(), {"Manage models", "B - Second"}));
    EXPECT_EQ(window().GetStudy()->GetCurrentGeometry(), second.get());
    EXPECT_FALSE(second->IsSegmentationTabShown());

    // Shown: it goes on.
    ASSERT_TRUE(ClickMenu(window(), {"Manage models", "A - First"}));
    // The first model has to be the current one again, so that choosing the second is a real
    // change in the next step too.
    EXPECT_NE(window().GetStudy()->GetCurrentGeometry(), second.get());
    window().ShowTabSetupAction->trigger();
    ASSERT_TRUE(contour->IsTabVisible());
    ASSERT_TRUE(ClickMenu(window(), {"Manage models", "B - Second"}));
    EXPECT_TRUE(second->IsSegmentationTabShown());
}

// ---- Scans named at start ----

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT works here because the function returns nothing. It ends this function alone, and a
    // test then fails on the missing study.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is flushed and closed when it goes out of scope, before the test opens it.
    file.write(bytes);
}

TEST_F(MainWindowWindowTest, MeshFilesNamedAtStartOpenAsTheUpperJaw)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The four texts hold the same single triangle, so one set of checks fits them all. Indices
    // start at 0 here and in the VRML text and at 1 in the OBJ text; the STL text has none and
    // writes out its corners.
    const QByteArray ply = "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                           "property float z\nelement face 1\nproperty list uchar int vertex_indices\nend_header\n"
                           "0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n";
    const QByteArray obj = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
    const QByteArray wrl = "#VRML V2.0 utf8\nShape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, "
                           "1 0 0, 0 1 0 ] } coordIndex [ 0, 1, 2, -1 ] } }\n";
    const QByteArray stl = QByteArray("solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\n"
                                      "vertex 0 1 0\nendloop\nendfacet\nendsolid t\n");
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    // One ending is in capitals, which checks that the format is recognised whatever the case of
    // its letters.
    const Case cases[] = {{"scan.ply", ply}, {"scan.OBJ", obj}, {"scan.wrl", wrl}, {"scan.stl", stl}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening has to make its own study, so each file starts without one.
        window().SetStudy(nullptr);
        const QString path = folder.filePath(QLatin1String(c.name));
        WriteFile(path, c.bytes);
        window().OpenFileFromCommandLine(path.toStdWString());
        ASSERT_NE(window().GetStudy(), nullptr);
        const Vreo::Geometry::Geometry* model = window().GetStudy()->GetCurrentGeometry();
        ASSERT_NE(model, nullptr);
        // One object with one face shows that the triangle was read once, and not added to what
        // the file before had left.
        ASSERT_EQ(model->objects.size(), 1u);
        EXPECT_EQ(model->objects.front()->GetTypeCode(), 0); // the upper jaw
        EXPECT_EQ(model->objects.front()->faceCount, 1u);
        // The model's name is the file's name without folder and ending.
        EXPECT_EQ(model->GetGeometryName(), L"scan");
    }
}

// ---- Tools > Semi automatic setup ----

TEST_F(MainWindowWindowTest, SemiAutomaticSetupRunsFromTheToolsMenuWithTheChosenSetsAndCannotBeUndone)
{
    namespace Solvend = Vreo::Platform::Solvend;
    // A made-up fixture library, so that the test does not depend on installed ones. Its name
    // "Semi" and version "1" give the entry "Semi 1" that is chosen in the dialog below.
    Solvend::BracketSetCalls calls;
    calls.GetLibraryNr = [] { return 61; };
    calls.GetLibraryName = [](int) { return "Semi"; };
    calls.GetLibraryVersion = [] { return "1"; };
    ASSERT_TRUE(Solvend::AddFixtureLibrary(calls));
    // Looked up once and kept, because its state is compared before and after a study is opened.
    QAction* entry = FindEntry(window().ToolsMenu->actions(), QStringLiteral("Semi automatic setup"));
    ASSERT_NE(entry, nullptr) << "no entry of the set-up";
    EXPECT_FALSE(entry->isEnabled()) << "enabled without a study";
    Vreo::Geometry::Geometry& model = OpenStudy();
    EXPECT_TRUE(entry->isEnabled());
    auto* gingiva = new GeometryObject(&model, false);
    gingiva->SetTypeCode(0x700);
    gingiva->AddObserver(&model);
    model.objects.push_back(gingiva);
    // The measurement whose length the set-up has to record: its second point is set 30 along x,
    // and a length of 30 is expected at the end.
    auto* width = new Vreo::Measurements::PointToPointMeasurement(&model, 0);
    width->data.points[1].point = Point(30, 0, 0);
    // Both points have to be marked as picked for the measurement to count as made.
    width->data.picked[0] = width->data.picked[1] = true;
    model.toothMeasurements[121] = width;
    // Cleared here, so that the count of 0 at the end speaks of the set-up alone.
    HistoryManager::Instance().Clear();

    // Cancelled: nothing happens.
    {
        // Lives in its own block, so the answer that cancels is gone before the second dialog
        // opens.
        WhenShown<Vreo::Components::SemiAutomaticSetupDialog> answer(
            [](Vreo::Components::SemiAutomaticSetupDialog& dialog) {
                for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                    if (button->text() == QStringLiteral("Cancel"))
                        QTest::mouseClick(button, Qt::LeftButton);
                }
            });
        ASSERT_TRUE(ClickMenu(window(), {"Tools", "Semi automatic setup"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.answered; }, TestSupport::kWindowWaitMs));
    }
    EXPECT_TRUE(gingiva->GetVisibleFlag());
    // The length is filled in when the set-up runs; 0 shows that Cancel came before that.
    EXPECT_FLOAT_EQ(model.studyFields.beforeSetupLengths[1], 0.0f);

    // The fixture set chosen in the upper box (the lower one follows), then Start.
    QString title;
    WhenShown<Vreo::Components::SemiAutomaticSetupDialog> answer(
        [&title](Vreo::Components::SemiAutomaticSetupDialog& dialog) {
            title = dialog.windowTitle();
            // The first combo box in the dialog is the upper one; value(0) gives null when there
            // is none.
            QComboBox* upper = dialog.findChildren<QComboBox*>().value(0);
            ASSERT_NE(upper, nullptr);
            const int wanted = upper->findText(QStringLiteral("Semi 1"));
            // findText gives -1 for a missing entry. Index 0 is refused as well, so choosing the
            // entry always changes the box.
            ASSERT_GT(wanted, 0);
            ChooseByKeys(upper, wanted);
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("Start"))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        });
    // The cube tooth has no record: the set-up names it as left without a bracket.
    QString named;
    // Armed before the menu click, because the dialog and then this box both show while that one
    // click is running.
    WhenShown<QMessageBox> told([&named](QMessageBox& box) {
        named = box.text();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    ASSERT_TRUE(ClickMenu(window(), {"Tools", "Semi automatic setup"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.answered; }, TestSupport::kWindowWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.answered; }, TestSupport::kWindowWaitMs));
    EXPECT_TRUE(named.contains(QStringLiteral("Tooth 11: not measured"))) << named.toStdString();
    // Takes the made-up library out again, so that later tests do not find it.
    Solvend::RemoveFixtureLibraries();
    EXPECT_EQ(title, QStringLiteral("Semi automatic setup settings"));
    // The distance between the measurement's points, now stored as the length before the set-up.
    EXPECT_FLOAT_EQ(model.studyFields.beforeSetupLengths[1], 30.0f);
    EXPECT_FALSE(gingiva->GetVisibleFlag());
    EXPECT_EQ(model.GetCurrentSegmentationStep(), 8);
    EXPECT_EQ(model.GetMatrixSetCount(), 2); // the set-up starts from the default sets
    EXPECT_TRUE(window().GetContourTab()->IsTabVisible());
    // The set-up changed the model, yet there is no step to undo.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

// ---- Entries of built areas ----

TEST_F(MainWindowWindowTest, EntriesOfBuiltAreasAreEnabledWithAStudyOpen)
{
    OpenStudy();
    // The path just names the row in a failure message. No entry is clicked, so no printing
    // starts.
    const struct
    {
        QStringList path;
        QAction* MainWindow::*action;
    } printing[] = {
        {{"File", "Print view"}, &MainWindow::PrintViewAction},
        {{"File", "Print view (white background)"}, &MainWindow::PrintViewWhiteAction},
        {{"File", "Print occlusion"}, &MainWindow::PrintOcclusionAction},
        {{"File", "Print model 1:1", "Print model front view 1:1"}, &MainWindow::Print1To1FrontAction},
        {{"File", "Print model 1:1", "Print model bottom view 1:1"}, &MainWindow::Print1To1BottomAction},
        {{"Measurements", "Print measurements"}, &MainWindow::PrintMeasurementsAction},
    };
    // The take-picture command hands over to the pictures tab.
    EXPECT_TRUE(window().TakePictureAction->isEnabled());
    // The print commands are built: enabled with a study open.
    for (const auto& g : printing) {
        SCOPED_TRACE(g.path.join(" > ").toStdString());
        EXPECT_TRUE((window().*g.action)->isEnabled());
    }
    // Hidden until the model keeps a hidden side.
    EXPECT_FALSE(window().HideLeftAction->isVisible());
    // Hidden is not the same as disabled: these two entries must not show at all for this model.
    EXPECT_FALSE(window().HideRightAction->isVisible());
    // The built neighbours stay enabled.
    EXPECT_TRUE(window().GenerateXMLAction->isEnabled());
    EXPECT_TRUE(window().ApplicationSettingsAction->isEnabled());
    EXPECT_TRUE(window().SendFeedbackAction->isEnabled());
    EXPECT_TRUE(window().OpenAccountWindowAction->isEnabled());
}

// ---- Help > Help ----

// Takes the addresses the desktop is asked to open (its handler of a scheme).
class UrlCatcher : public QObject
{
    Q_OBJECT

public slots:
    // Has to be a slot, since QDesktopServices calls its handler by the method's name. That is
    // also why the class needs Q_OBJECT and the moc file included at the end.
    void Open(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};

TEST_F(MainWindowWindowTest, HelpOpensTheGuideBesideTheProgramWithTheReadmesUserPart)
{
    UrlCatcher catcher;
    // From here on, file addresses go to the catcher and no browser starts. The catcher has to
    // live until the handler is removed below.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    // Wide enough for the whole menu bar, as the user widens the window.
    const QSize size = window().size();
    window().resize(1280, 800);
    QTest::qWait(20);
    // Kept in a variable and asserted later, so that the handler and the window's size are put
    // back even when the click fails.
    const bool clicked = ClickMenu(window(), {"Help", "Help"});
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    window().resize(size);
    ASSERT_TRUE(clicked);
    const QString guide = QCoreApplication::applicationDirPath() + QStringLiteral("/Mirova.html");
    // The whole list is compared, so a second address would fail as well as a wrong one.
    ASSERT_EQ(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(guide)});

    QFile file(guide);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(page.contains(QStringLiteral("<title>Mirova</title>")));
    QFile readme(QStringLiteral(MIROVA_README));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'));
    // Splits the README: lines before this index are the user part, the rest the developers' part.
    // A missing heading gives -1, which the ASSERT below stops.
    const int developers = lines.indexOf(QStringLiteral("## For developers"));
    ASSERT_GT(developers, 0);

    // Every picture of the README's user part, from the folder beside the
    // guide, shows the window: its size, many colours, lit, and lit in the
    // views' part too (the left three fifths below the bars).
    const int readmePictures = int(std::count_if(lines.begin(), lines.begin() + developers,
                                                 [](const QString& l) { return l.startsWith(QStringLiteral("![")); }));
    EXPECT_GE(readmePictures, 12) << "the screenshot and a picture a step of the walk";
    QStringList sources;
    const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    for (QRegularExpressionMatchIterator it = image.globalMatch(page); it.hasNext();)
        sources << it.next().captured(1);
    // Each picture line of the user part has to have become one image in the guide.
    EXPECT_EQ(sources.size(), readmePictures);
    // Gives the share of lit pixels, from 0 to 1. A pixel is lit when its brightest channel is at
    // least 48: (0, 0, 60) counts, (40, 40, 40) does not. The loops include right() and bottom(),
    // as QRect counts them as part of the rectangle.
    const auto lit = [](const QImage& picture, const QRect& rect) {
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb p = picture.pixel(x, y);
                count += std::max({qRed(p), qGreen(p), qBlue(p)}) >= 48 ? 1 : 0;
            }
        }
        return double(count) / double(rect.width() * rect.height());
    };
    for (const QString& source : sources) {
        SCOPED_TRACE(source.toStdString());
        EXPECT_TRUE(source.startsWith(QStringLiteral("Mirova-pictures/")));
        // The source is relative to the guide, so it is resolved against the guide's folder and
        // not the current one.
        const QImage picture =
            QImage(QFileInfo(guide).dir().filePath(source)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(picture.isNull()) << "no picture";
        EXPECT_GE(picture.width(), 1000);
        EXPECT_GE(picture.height(), 700);
        std::set<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 2) {
            for (int x = 0; x < picture.width(); x += 2)
                colours.insert(picture.pixel(x, y));
        }
        // Counted on every second pixel in both directions, so the picture has to be rich in
        // colours even in that sample.
        EXPECT_GE(colours.size(), 500u);
        EXPECT_GE(lit(picture, picture.rect()), 0.25) << "a dark picture";
        // Leaves out 100 rows at the top and 50 at the bottom. For a picture of 1000 by 700 this
        // is 600 wide and 550 high.
        const QRect views(0, 100, picture.width() * 3 / 5, picture.height() - 150);
        EXPECT_GE(lit(picture, views), 0.1) << "the views are dark";
    }

    // Every section of the README's user part, none of the developers' part.
    int sections = 0;
    for (int i = 0; i < lines.size(); ++i) {
        // The space matters: a deeper heading such as "### Name" does not begin with "## " and is
        // passed over.
        if (!lines[i].startsWith(QStringLiteral("## ")))
            continue;
        // mid(3) drops the "## ". The text is escaped because the page holds it as HTML.
        const QString heading = QStringLiteral("<h2>%1</h2>").arg(lines[i].mid(3).toHtmlEscaped());
        // One check for both directions: a heading before the developers' part has to be in the
        // page, and one from that part on must not be.
        EXPECT_EQ(page.contains(heading), i < developers) << heading.toStdString();
        sections += i < developers ? 1 : 0;
    }
    EXPECT_GE(sections, 10);
    EXPECT_TRUE(page.contains(QStringLiteral("<h2>What it does not do</h2>")));

    // The guide starts with the window, its picture first: how to build the
    // program is the developers' part.
    const QRegularExpression heading(QStringLiteral("<h2>([^<]*)</h2>"));
    const QRegularExpressionMatch first = heading.match(page);
    ASSERT_TRUE(first.hasMatch());
    EXPECT_EQ(first.captured(1).toStdString(), "The window");
    const int shown = page.indexOf(QStringLiteral("<img src=\"Mirova-pictures/screenshot.png\""));
    // The picture has to come after the first heading; a missing one gives -1 and fails here.
    EXPECT_GT(shown, first.capturedStart());
    // The next heading has to come after the picture, which puts the picture in the first section.
    EXPECT_GT(page.indexOf(QStringLiteral("<h2>"), first.capturedEnd()), shown);
    // Words from the building instructions, whose presence would mean that developers' text had
    // got into the guide.
    for (const char* developers : {"Set-up on a fresh", "install-deps.sh", "<code>git</code>"})
        EXPECT_FALSE(page.contains(QString::fromLatin1(developers))) << developers;
}

} // namespace

#include "mainwindow_window_test.moc"
