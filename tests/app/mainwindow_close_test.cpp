// Closing the window and restarting the program from the window: the save
// question can keep everything open; otherwise the study is closed, the window
// geometry and state are stored, and a restarted copy finds the single-instance
// guard free.

#include "app/mainwindow.h"
#include "app/startup.h"
#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "geometry/documentfixtures.h"
#include "images/internalimage.h"
#include "studies/study.h"
#include "support/waits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Vreo::App::MainWindow;
using Vreo::App::SingleInstanceGuard;
using Vreo::ApplicationSettings::Settings;

namespace {

// Answers every message box with the button.
class BoxAnswerer
{
public:
    // Each tick looks for the active modal box and clicks the chosen button, which works while
    // close() is blocked in the box's event loop. The box must offer that button, because button()
    // returns null for one it lacks.
    explicit BoxAnswerer(QMessageBox::StandardButton answer) : m_answer(answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++questions;
                box->button(m_answer)->click();
            }
        });
        m_timer.start(20);
    }
    int questions = 0;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};

// Opens the settings under the organization and application names the program uses, on the first
// call only. The static object keeps ownership, so callers must not delete the pointer.
QSettings* Store()
{
    static QSettings store(QString::fromStdWString(Settings::GetOrganizationName()),
                           QString::fromStdWString(Settings::GetApplicationName()));
    return &store;
}

// Every test gets its own window, since these tests close it.
class MainWindowCloseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings* settings = Settings::GetInstance();
        settings->Language = 1;
        settings->DisableUpdate = true;
        settings->SetResetSoftwareGUI(false);
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get(), TestSupport::kWindowWaitMs));
        // Emptied after the window is shown, so a key found later was written by closing it.
        Store()->clear();
        Store()->sync();
        // A modified study.
        m_window->SetStudy(new Vreo::Studies::Study(true));
        // Only an unsaved study makes the save question appear, and the tests rely on that
        // question.
        ASSERT_TRUE(m_window->GetStudy()->IsModified());
    }

    std::unique_ptr<MainWindow> m_window;
};

TEST_F(MainWindowCloseTest, CancelKeepsTheWindowAndStoresNothingElseClosesAndStores)
{
    QSignalSpy closed(m_window.get(), &MainWindow::CloseClicked);
    Vreo::Studies::Study* study = m_window->GetStudy();
    {
        // Each answerer lives in its own block, so its timer is gone before the next one starts
        // and two different answers never compete for one box.
        BoxAnswerer cancel(QMessageBox::Cancel);
        EXPECT_FALSE(m_window->close());
        EXPECT_EQ(cancel.questions, 1);
    }
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(m_window->GetStudy(), study);
    // sync() also picks up what other QSettings objects have written, so the checks see the stored
    // state and not an older cached one.
    Store()->sync();
    EXPECT_FALSE(Store()->contains(QStringLiteral("geometry")));
    EXPECT_FALSE(Store()->contains(QStringLiteral("state")));
    EXPECT_EQ(closed.count(), 0);

    {
        BoxAnswerer dontSave(QMessageBox::No);
        EXPECT_TRUE(m_window->close());
    }
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(m_window->GetStudy(), nullptr);
    Store()->sync();
    EXPECT_EQ(Store()->value(QStringLiteral("geometry")).toByteArray(), m_window->saveGeometry());
    // saveState() writes its version number into the bytes, so the comparison holds only if the
    // window stored its state with version 0 as well.
    EXPECT_EQ(Store()->value(QStringLiteral("state")).toByteArray(), m_window->saveState(0));
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(MainWindowCloseTest, ClosingResetsThePointHintOfEveryShownCephalometry)
{
    Vreo::Studies::Study* study = m_window->GetStudy();
    study->AddGeometry(study->NewGeometry(false, false));
    study->AddGeometry(study->NewGeometry(false, false));
    // Model 0 shows a picture with a cephalometry, model 1 one without,
    // model 2 points past the pictures (X-ray indices are study-wide).
    DocumentTest::RecordingGeometryObserver observers[3];
    for (uint32_t i = 0; i < 3; ++i) {
        Vreo::Geometry::Geometry* model = study->GetGeometry(i);
        ASSERT_NE(model, nullptr);
        auto* picture = new Vreo::Images::InternalImage(static_cast<int32_t>(i));
        if (i == 0)
            picture->cephalometry = std::make_unique<Vreo::Cephalometry::Cephalometry>(model);
        model->pictures.push_back(picture);
        // Each model holds one picture, so the study-wide indices run from 0 to 2. Models 0 and 1
        // point at their own picture, while model 2 gets 3, one past the last.
        model->parameters.sideXRayIndex = i == 2 ? 3 : static_cast<int32_t>(i);
        model->AddObserver(&observers[i]);
    }
    {
        // Cancelling keeps the study alive, so the models can still be queried below. It also
        // shows that the hint is reset even when the close is refused.
        BoxAnswerer cancel(QMessageBox::Cancel);
        EXPECT_FALSE(m_window->close());
    }
    const auto count = [](const DocumentTest::Calls& calls) {
        return std::count(calls.begin(), calls.end(), std::string("TabValueChanged"));
    };
    EXPECT_EQ(count(observers[0].calls), 1);
    EXPECT_EQ(count(observers[1].calls), 0);
    EXPECT_EQ(count(observers[2].calls), 0);
    // The observers are local to this test while the window and its study live on until the
    // fixture is destroyed, so they must be detached here.
    for (uint32_t i = 0; i < 3; ++i)
        study->GetGeometry(i)->RemoveObserver(&observers[i]);
}

TEST_F(MainWindowCloseTest, ResetSoftwareGuiStartsACopyThatCanTakeTheGuard)
{
    // The guard's lock file goes to a folder of this test alone.
    QTemporaryDir lockFolder;
    const QByteArray previousTmp = qgetenv("TMPDIR");
    // Has to be set before the first guard is created, so that all guards in this test compete for
    // the same lock.
    qputenv("TMPDIR", lockFolder.path().toLocal8Bit());
    SingleInstanceGuard held;
    ASSERT_TRUE(held.Create());
    int starts = 0;
    QString started;
    bool copyGotGuard = false;
    // Stands in for the real start, so no process is launched. Taking a second guard at this very
    // moment succeeds only if the window has already freed the one held above; freeing it after
    // the start would leave copyGotGuard false.
    m_window->StartProgram = [&](const QString& program) {
        ++starts;
        started = program;
        SingleInstanceGuard copy;
        copyGotGuard = copy.Create();
        return true;
    };

    // Refused in the save question: nothing happens.
    {
        BoxAnswerer cancel(QMessageBox::Cancel);
        m_window->ResetSoftwareGUIActionTriggered();
    }
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(Settings::GetInstance()->ResetSoftwareGUI);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_NE(m_window->GetStudy(), nullptr);
    {
        // Confirms that a second guard is refused while the first is held, without which the later
        // success of the copy would prove nothing.
        SingleInstanceGuard other;
        EXPECT_FALSE(other.Create()); // still held
    }

    {
        BoxAnswerer dontSave(QMessageBox::No);
        m_window->ResetSoftwareGUIActionTriggered();
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(started, QCoreApplication::applicationFilePath());
    EXPECT_TRUE(copyGotGuard);
    // The flag stays set after the restart is requested, whereas the cancelled attempt above left
    // it false.
    EXPECT_TRUE(Settings::GetInstance()->ResetSoftwareGUI);
    EXPECT_EQ(m_window->GetStudy(), nullptr);
    EXPECT_FALSE(m_window->isVisible());
    // Settings is one shared object that outlives this test, so the flag is put back for the tests
    // that follow.
    Settings::GetInstance()->SetResetSoftwareGUI(false);
    // Released while TMPDIR still names the test's folder and before that folder is removed.
    held.Release();
    qputenv("TMPDIR", previousTmp);
}

} // namespace
