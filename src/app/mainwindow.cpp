#include "app/mainwindow.h"

#include "app/busycursor.h"
#include "app/guithreadobserver.h"
#include "app/historycommandmainwindow.h"
#include "app/mainwindowthreads.h"
#include "app/platformpaths.h"
#include "app/resources.h"
#include "app/shellwidgets.h"
#include "app/tabwidgets.h"
#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "components/segmentation/attachmentselectiondialog.h"
#include "components/dialogs/segmentationdialogs.h"
#include "geometry/geometry.h"
#include "geometry/userprompts.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "history/historyupdatenotifier.h"
#include "opengl/glhelper.h"
#include "studies/study.h"
#include "utils/filefailure.h"
#include "utils/log.h"
#include "utils/threadjob.h"
#include "utils/version.h"
#include "views/customviewwidget.h"
#include "views/viewrenderflags.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QScreen>
#include <QSettings>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QTabBar>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace Vreo {
namespace App {

using ApplicationSettings::Settings;

namespace {

// The wait before a layout brought forward is drawn again at its area's size.
constexpr int kBroughtLayoutRepaintMs = 250;

// The one shared progress dialog of the process; its parent is the main window.
ProgressDialog* g_progressDialog = nullptr;

// The windows alive, newest last. The process-wide prompts and the history
// listener are the newest window's; when it ends they go back to the one
// before it.
std::vector<MainWindow*> g_windows;

// The prompts over the window; none without one.
void HandPromptsTo(MainWindow* window)
{
    Geometry::UserPrompts& prompts = Geometry::GetUserPrompts();
    if (window == nullptr) {
        prompts.askYesNo = nullptr;
        prompts.showError = nullptr;
        prompts.chooseAttachment = nullptr;
        return;
    }
    prompts.askYesNo = [window](const std::wstring& title, const std::wstring& text) {
        return QMessageBox::question(window, QString::fromStdWString(title), QString::fromStdWString(text),
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    prompts.showError = [window](const std::wstring& title, const std::wstring& text) {
        Components::SegmentationDialogs::Get().Message(window, QMessageBox::Warning, QString::fromStdWString(title),
                                                       QString::fromStdWString(text));
    };
    prompts.askSaveFileName = [](const std::wstring& caption, const std::wstring& proposed,
                                 const std::wstring& filter) {
        return QFileDialog::getSaveFileName(nullptr, QString::fromStdWString(caption),
                                            QString::fromStdWString(proposed), QString::fromStdWString(filter))
            .toStdWString();
    };
    prompts.chooseAttachment = &Components::AttachmentSelectionDialog::Choose;
}

QString QtAppName() { return QString::fromStdWString(Settings::GetApplicationName()); }

// The window's least size on a screen that has room for it.
const QSize kLeastSize(800, 700);

// The part of the screen's free area that the window's frame leaves.
QSize ScreenRoom(const QWidget& window, const QRect& area)
{
    // The window manager's frame, once the window has one.
    const QSize frame = window.isVisible() ? window.frameGeometry().size() - window.geometry().size() : QSize(0, 0);
    return (area.size() - frame).expandedTo(QSize(1, 1));
}

} // namespace

void MainWindow::KeepLeastSize()
{
    const QScreen* shown = screen();
    if (shown == nullptr)
        return;
    const QSize least = kLeastSize.expandedTo(minimumSizeHint()).boundedTo(ScreenRoom(*this, shown->availableGeometry()));
    if (least != minimumSize())
        setMinimumSize(least);
}

bool MainWindow::event(QEvent* event)
{
    const bool done = QMainWindow::event(event);
    if (event->type() == QEvent::LayoutRequest)
        KeepLeastSize();
    return done;
}

void MainWindow::FitIntoScreen()
{
    const QScreen* shown = screen();
    if (shown == nullptr)
        return;
    const QRect area = shown->availableGeometry();
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    const QSize room = ScreenRoom(*this, area);
    KeepLeastSize();
    QRect wanted(geometry().topLeft(), size().boundedTo(room));
    const QPoint inner = geometry().topLeft() - frameGeometry().topLeft();
    QRect outer(wanted.topLeft() - inner, wanted.size() + frame);
    if (outer.right() > area.right())
        outer.moveRight(area.right());
    if (outer.bottom() > area.bottom())
        outer.moveBottom(area.bottom());
    if (outer.left() < area.left())
        outer.moveLeft(area.left());
    if (outer.top() < area.top())
        outer.moveTop(area.top());
    wanted.moveTopLeft(outer.topLeft() + inner);
    if (wanted != geometry())
        setGeometry(wanted);
}

MainWindow::MainWindow() : QMainWindow(nullptr)
{
    m_studyObserver = std::make_unique<GuiThreadObserver>(this, this, [this]() { return IsWorkerRunning(); });
    InitResources();
    Settings::GetInstance();
    Settings::Initialize();
    g_windows.push_back(this);
    HandPromptsTo(this);
    UpdateWindowTitle();
    setMinimumSize(kLeastSize);

    // The style and the skin's style sheet come before the widgets: each is
    // styled once as it is made, instead of every widget again when the style
    // or the sheet is set.
    QApplication::setStyle(new MenuStyle());
    qApp->setStyleSheet(ReadStyleSheet(StyleSheetForSkin(Settings::GetInstance()->Layout)));
    CreateTabWidgets();
    CreateActions();
    CreateMenus();
    CreateToolBars();
    ApplySkin();

    m_futureWatcher = new QFutureWatcher<void>();
    m_futureWatcher2 = new QFutureWatcher<void>();

    auto* central = new QWidget(this);
    m_centralStack = new QStackedLayout(central);
    CreateViewLayouts();
    setCentralWidget(central);

    SetStudy(nullptr);

    QSettings store(QString::fromStdWString(Settings::GetOrganizationName()), QtAppName());
    Settings* settings = Settings::GetInstance();
    if (settings->ResetSoftwareGUI) {
        settings->SetResetSoftwareGUI(false);
        settings->Save();
    } else {
        const QByteArray geometry = store.value(QStringLiteral("geometry")).toByteArray();
        if (!geometry.isEmpty()) {
            restoreGeometry(geometry);
        }
        const QByteArray state = store.value(QStringLiteral("state")).toByteArray();
        if (!state.isEmpty()) {
            if (m_contourTab != nullptr)
                m_contourTab->SetVisibilityChangeSuppressed(true);
            restoreState(state, 0);
            if (m_contourTab != nullptr)
                m_contourTab->SetVisibilityChangeSuppressed(false);
        }
    }

    OpenGL::GLHelper::Instance();

    for (QTabBar* bar : findChildren<QTabBar*>()) {
        bar->setDrawBase(false);
        bar->setElideMode(Qt::ElideNone);
    }

    if (!settings->DisableUpdate) {
        StartUpdater();
    }

    setMouseTracking(true);
    History::HistoryUpdateNotifier::Instance().SetListener(this);
}

MainWindow::~MainWindow()
{
    if (m_readAheadStudy != nullptr) {
        // Read ahead but never opened.
        m_loadWorker->wait();
        delete m_readAheadStudy;
        m_readAheadStudy = nullptr;
    }
    const bool newest = !g_windows.empty() && g_windows.back() == this;
    g_windows.erase(std::remove(g_windows.begin(), g_windows.end(), this), g_windows.end());
    if (newest) {
        MainWindow* previous = g_windows.empty() ? nullptr : g_windows.back();
        HandPromptsTo(previous);
        History::HistoryUpdateNotifier::Instance().SetListener(previous);
    }
    delete ScaleViewMenu;
    delete TranslateViewMenu;
    ScaleViewMenu = nullptr;
    TranslateViewMenu = nullptr;
    History::HistoryManager::Instance().Clear();
    for (Studies::Study** slot : {&m_study, &m_superimpositionStudy, &m_setAsideStudy}) {
        Studies::Study* study = *slot;
        *slot = nullptr;
        delete study;
    }
    delete m_futureWatcher2;
    delete m_futureWatcher;
    delete m_jobWorker;
    delete m_loadWorker;
    delete m_saveWorker;
    m_jobWorker = nullptr;
    m_loadWorker = nullptr;
    m_saveWorker = nullptr;
    for (ViewLayout** slot : {&m_oneView, &m_occlusionView, &m_customView, &m_sixView, &m_fourView, &m_doubleView,
                              &m_superimpositionView, &m_panoramicView}) {
        ViewLayout* layout = *slot;
        *slot = nullptr;
        delete layout;
    }
    m_activeViewWidget = nullptr;
    if (g_progressDialog != nullptr && g_progressDialog->parent() == this) {
        delete g_progressDialog;
        g_progressDialog = nullptr;
    }
}

bool MainWindow::nativeEventFilter(const QByteArray&, void*, long*) { return false; }

void MainWindow::StartUpdater()
{
    const QString program = UpdaterProgramPath();
    if (QFileInfo::exists(program)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(program));
    }
}

// ---- Progress dialog and workers ----

std::array<QMetaObject::Connection, 2> MainWindow::ConnectProgress(QProgressDialog* dialog, Qt::ConnectionType type)
{
    return {connect(this, &MainWindow::SetProgressDialogValue, dialog, &QProgressDialog::setValue, type),
            connect(this, &MainWindow::SetProgressDialogRange, dialog, &QProgressDialog::setRange, type)};
}

QProgressDialog* MainWindow::GetProgressDialog()
{
    if (g_progressDialog != nullptr) {
        return g_progressDialog;
    }
    g_progressDialog = new ProgressDialog(this, Qt::CustomizeWindowHint);
    g_progressDialog->setWindowModality(Qt::ApplicationModal);
    g_progressDialog->setCancelButton(nullptr);
    g_progressDialog->setFixedSize(g_progressDialog->size());
    // The value and range signals are connected by each worker for its run.
    connect(m_futureWatcher, &QFutureWatcherBase::finished, g_progressDialog, &QProgressDialog::reset);
    connect(m_futureWatcher2, &QFutureWatcherBase::finished, g_progressDialog, &QProgressDialog::reset);
    connect(m_futureWatcher2, &QFutureWatcherBase::progressValueChanged, g_progressDialog,
            &QProgressDialog::setValue);
    connect(m_futureWatcher2, &QFutureWatcherBase::progressRangeChanged, g_progressDialog,
            &QProgressDialog::setRange);
    return g_progressDialog;
}

void MainWindow::SetProgressCaption(const QString& caption)
{
    GetProgressDialog();
    g_progressDialog->SetCaption(caption);
}

bool MainWindow::RefuseWhileWorkerRuns(const char* command) const
{
    if (m_runningWorker == nullptr) {
        return false;
    }
    Log("MainWindow: %s refused while a worker runs", command);
    return true;
}

void MainWindow::MoveGLContextToThread(QThread* thread)
{
    OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();
    gl.SetUpdatesEnabled(false);
    if (auto* worker = qobject_cast<MainWindowThread*>(thread)) {
        worker->TakeGLContext();
    }
}

void MainWindow::RunWorker(MainWindowThread* worker, const QString& label, GLHandOver handOver)
{
    StartWorker(worker, label, handOver);
    WaitForWorker(worker);
}

void MainWindow::StartWorker(MainWindowThread* worker, const QString& label, GLHandOver handOver)
{
    QProgressDialog* dialog = GetProgressDialog();
    SetProgressCaption(label);
    m_runningWorker = worker;
    m_reportedMaximum = false;
    // A worker that never reports its maximum still ends the modal wait.
    connect(worker, &QThread::finished, dialog, &QProgressDialog::reset);
    if (handOver != GLHandOver::Later) {
        OpenGL::GLHelper::Instance().SetUpdatesEnabled(false);
    }
    if (handOver == GLHandOver::Context) {
        MoveGLContextToThread(worker);
    }
    worker->start(QThread::InheritPriority);
}

void MainWindow::WaitForWorker(MainWindowThread* worker)
{
    // A load, save or job started by a tab's button is a command of its own.
    BusyCursor::Scope busy;
    QProgressDialog* dialog = GetProgressDialog();
    OpenGL::GLHelper::Instance().SetUpdatesEnabled(false);
    // A worker that has already ended has had its finished signal, the
    // dialog's reset, delivered: the modal wait would never end. One whose
    // progress is queued may have reached its maximum, the dialog's reset, too.
    if (!worker->isFinished() && (worker->ReportsWait() || !m_reportedMaximum)) {
        dialog->exec();
    }
    // The dialog may have reset early (the job reached its maximum before its
    // end): wait for the worker without letting user input in meanwhile.
    while (worker->isRunning()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(1);
    }
    worker->wait();
    // Deliver what the worker queued before it ended.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    worker->ReturnGLContext();
    dialog->reset();
    OpenGL::GLHelper::Instance().SetUpdatesEnabled(true);
    m_runningWorker = nullptr;
    if (m_studyObserver) {
        m_studyObserver->Flush();
    }
}

bool MainWindow::RunLoadWorker(Studies::Study* study, bool addOnly, const QString& label, GLHandOver handOver)
{
    if (!StartLoadWorker(study, addOnly, label, handOver)) {
        return false;
    }
    WaitForWorker(m_loadWorker);
    if (study != nullptr)
        study->GetVolume().UpdateTextures(this, tr("Updating textures").toStdWString());
    return true;
}

bool MainWindow::StartLoadWorker(Studies::Study* study, bool addOnly, const QString& label, GLHandOver handOver,
                                 bool quiet, bool reportsWait)
{
    SetProgressCaption(label);
    delete m_loadWorker;
    m_loadWorker = nullptr;
    try {
        m_loadWorker = new MainWindowThreadLoadStudy(this, study, addOnly);
    } catch (const std::bad_alloc&) {
        m_loadWorker = nullptr;
    }
    if (m_loadWorker == nullptr) {
        if (!quiet) {
            QMessageBox::critical(this, tr("Memory error"), tr("Error during memory allocation"));
        }
        return false;
    }
    m_loadWorker->SetReportsWait(reportsWait);
    Utils::FileFailure::Clear();
    StartWorker(m_loadWorker, label, handOver);
    return true;
}

bool MainWindow::RunSaveWorker(Studies::Study* study, const QString& label)
{
    SetProgressCaption(label);
    delete m_saveWorker;
    m_saveWorker = nullptr;
    try {
        m_saveWorker = new MainWindowThreadSaveStudy(this, study);
    } catch (const std::bad_alloc&) {
        m_saveWorker = nullptr;
    }
    if (m_saveWorker == nullptr) {
        QMessageBox::critical(this, tr("Memory error"), tr("Error during memory allocation"));
        return false;
    }
    Utils::FileFailure::Clear();
    RunWorker(m_saveWorker, label, GLHandOver::Context);
    return true;
}

void MainWindow::Start(const std::wstring& caption)
{
    Utils::ThreadJob* job = GetJob();
    if (job == nullptr) {
        return;
    }
    if (QThread::currentThread() != thread()) {
        // A job started from inside a running load or job: it runs on that
        // worker, which already reports to the dialog and holds the context.
        job->DoThreadJob();
        return;
    }
    if (RefuseWhileWorkerRuns("a job")) {
        return;
    }
    delete m_jobWorker;
    m_jobWorker = nullptr;
    try {
        m_jobWorker = new MainWindowThreadProgressJob(this, job);
    } catch (const std::bad_alloc&) {
        m_jobWorker = nullptr;
    }
    if (m_jobWorker == nullptr) {
        QMessageBox::critical(this, tr("Memory error"), tr("Error during memory allocation"));
        return;
    }
    RunWorker(m_jobWorker, QString::fromStdWString(caption));
    if (!m_jobWorker->GetFailure().isEmpty()) {
        // The job has recorded its failure for its launcher; the user learns the cause.
        QString name = QString::fromStdWString(caption).simplified();
        while (name.endsWith(QLatin1Char('.')))
            name.chop(1);
        const QString text = name.isEmpty() ? tr("The operation failed: %1.").arg(m_jobWorker->GetFailure())
                                            : tr("%1 failed: %2.").arg(name, m_jobWorker->GetFailure());
        QMessageBox::critical(this, tr("Error"), text);
    }
}

void MainWindow::Init(int first, int total)
{
    Progress::Init(first, total);
    m_reportTotal = total;
    m_reportedMaximum = first == total;
    if (QThread::currentThread() == thread()) {
        // A step that holds the GUI thread shows the busy cursor once it runs long.
        BusyCursor::Poll();
        // A blocking queued emission on the GUI thread would wait for itself.
        QProgressDialog* dialog = GetProgressDialog();
        dialog->setRange(first, total);
        dialog->setValue(first);
        return;
    }
    emit SetProgressDialogRange(first, total);
    emit SetProgressDialogValue(first);
}

void MainWindow::SetValue(int value)
{
    Progress::SetValue(value);
    if (value == m_reportTotal) {
        m_reportedMaximum = true;
    }
    if (QThread::currentThread() == thread()) {
        BusyCursor::Poll();
        GetProgressDialog()->setValue(value);
        return;
    }
    emit SetProgressDialogValue(value);
}

Studies::StudyObserver* MainWindow::GetStudyObserver() const { return m_studyObserver.get(); }

// ---- Study ----

Geometry::Geometry* MainWindow::CurrentModel() const
{
    return m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
}

void MainWindow::SetStudy(Studies::Study* study) { UseStudy(study); }

bool MainWindow::AskSaveModified()
{
    if (m_study == nullptr || !m_study->IsModified() || m_study->GetFlags().temporaryFile) {
        return true;
    }
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, tr("Modified model file"), tr("Do you want to save model file ?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No) {
        return true;
    }
    if (answer != QMessageBox::Yes) {
        return false;
    }
    if (m_study->HasStudyFile()) {
        if (m_study->GetFlags().fromLaboratory) {
            QMessageBox::information(
                this, tr("Study saving"),
                tr("This file will be saved on your local machine. It will not change on Halvik's server."));
        }
        SaveStudy();
    } else if (QFileDialog* dialog = PrepareSaveStudyAsDialog()) {
        // Waited for here: the answer depends on the save.
        dialog->exec();
    }
    return !m_study->IsModified();
}

void MainWindow::CloseStudyActionTriggered()
{
    if (!AskSaveModified()) {
        return;
    }
    SetStudy(nullptr);
    BuildGeometryMenu();
    m_logoutFlag = false;
}

std::wstring MainWindow::GetCDStudyPath() { return CDStudyPath(); }

bool MainWindow::IsRunningFromCD() { return App::IsRunningFromCD(); }

namespace {

// The mesh formats a jaw scan comes in; anything else is a study or model file.
bool IsScanFile(const std::wstring& path)
{
    const QString suffix = QFileInfo(QString::fromStdWString(path)).suffix().toLower();
    return suffix == QLatin1String("stl") || suffix == QLatin1String("ply") || suffix == QLatin1String("obj") ||
           suffix == QLatin1String("wrl");
}

} // namespace

void MainWindow::ReadAheadFileFromCommandLine(const std::wstring& path)
{
    if (path.empty() || IsScanFile(path) || m_readAheadStudy != nullptr || IsWorkerRunning()) {
        return;
    }
    // Failures are left to the open, which reports them.
    Studies::Study* study = nullptr;
    try {
        study = new Studies::Study(false);
    } catch (const std::bad_alloc&) {
        return;
    }
    study->SetModelFile(path, this);
    // The reader does not use the OpenGL context: the window is drawn meanwhile,
    // and the reader must not wait for the GUI thread to take its progress.
    if (!StartLoadWorker(study, false, tr("Loading model file"), GLHandOver::Later, true, false)) {
        delete study;
        return;
    }
    m_readAheadStudy = study;
    m_readAheadPath = path;
}

void MainWindow::OpenFileFromCommandLine(std::wstring path, const std::wstring& lowerScan)
{
    if (path.empty()) {
        // A lower jaw's scan alone opens as the lower jaw of a new study (framed
        // by the import); a file that cannot be read says so.
        if (!lowerScan.empty() && !RefuseWhileWorkerRuns("opening a file")) {
            ImportMeshFile(QString::fromStdWString(lowerScan), Studies::kLoadMandibleSTL,
                           Geometry::STLImportParameters());
        }
        return;
    }
    const OpenRepaintHold hold;
    Studies::Study* readAhead = m_readAheadStudy;
    m_readAheadStudy = nullptr;
    if (readAhead != nullptr) {
        // The study's views are made while the reading goes on.
        if (m_readAheadPath == path) {
            Layout(StudyLayoutKind());
        }
        WaitForWorker(m_loadWorker);
        if (m_readAheadPath != path) {
            delete readAhead;
            readAhead = nullptr;
        }
    }
    if (readAhead == nullptr && RefuseWhileWorkerRuns("opening a file")) {
        return;
    }
    if (readAhead == nullptr && IsScanFile(path)) {
        // The scans open as the jaws of a new study, with the import dialog's defaults.
        if (ImportMeshFile(QString::fromStdWString(path), Studies::kLoadMaxillaSTL, Geometry::STLImportParameters())
            && IsScanFile(lowerScan)) {
            ImportMeshFile(QString::fromStdWString(lowerScan), Studies::kLoadMandibleSTL,
                           Geometry::STLImportParameters());
            SetPerspectiveView(true, nullptr);
        }
        return;
    }
    const QString failure = tr("Error during loading model file");
    Studies::Study* study = readAhead != nullptr
        ? LoadedStudyOrFailure(readAhead, failure, QString::fromStdWString(path))
        : ReadModelFileIntoNewStudy(path, tr("Loading model file"), failure, GLHandOver::Context);
    if (study != nullptr) {
        CheckSetupStripping(study);
        UseStudy(study);
    }
}

void MainWindow::CheckSetupStripping(Studies::Study* study)
{
    SetPerspectiveView(true, nullptr);
    if (study == nullptr) {
        return;
    }
    auto* dialog = new ProgressDialog(this, Qt::CustomizeWindowHint);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setCancelButton(nullptr);
    dialog->setFixedHeight(static_cast<int>(dialog->height() * 1.5));
    dialog->setFixedWidth(dialog->width());
    dialog->SetCaption(tr("Calculating stripping"));
    dialog->show();
    QCoreApplication::processEvents();
    study->CalculateSetupDistances(dialog);
    dialog->hide();
    dialog->deleteLater();
}

void MainWindow::CancelSuperImposeModelsActionTriggered()
{
    m_study = nullptr;
    Studies::Study* auxiliary = m_superimpositionStudy;
    m_superimpositionStudy = nullptr;
    Studies::Study* kept = m_setAsideStudy;
    m_setAsideStudy = nullptr;
    SetStudy(kept);
    // The auxiliary study shares its models with the kept one through their
    // reference counts, so it can go.
    delete auxiliary;
    BuildGeometryMenu();
}

void MainWindow::ClearHistoryActionTriggered()
{
    History::HistoryManager::Instance().Clear();
    UpdateComponents();
}

void MainWindow::ClearAligners()
{
    if (m_alignersTab != nullptr) {
        m_alignersTab->Clear();
    }
    if (Geometry::Geometry* model = CurrentModel()) {
        // The rows the aligners tab lists for the model.
        model->setup.alignerRowPairs.clear();
    }
}

void MainWindow::GeometryIndexChanged(QAction* action)
{
    if (UpdatingComponents || m_study == nullptr || action == nullptr) {
        return;
    }
    m_study->SelectGeometry(action->data().toUInt());
    Geometry::Geometry* model = CurrentModel();
    if (model != nullptr && model->IsSegmented()) {
        // A Setup page not made yet is hidden.
        model->SetSegmentationTabShown(m_contourTab != nullptr && m_contourTab->IsTabVisible());
    }
    if (m_tabStack->currentWidget() == m_cephalometryTab) {
        return;
    }
    if (ViewLayout* shown = ShownViewLayout()) {
        shown->ResetViews(nullptr);
    }
    UpdateTabTitles();
    PicturesChanged();
}

void MainWindow::GenerateXML()
{
    if (m_study != nullptr) {
        m_study->ExportXml();
    }
}

// ---- Window ----

QString MainWindow::ApplicationTitle() const
{
    const std::wstring title = Settings::GetApplicationName() + L" " + tr("version").toStdWString() + L" " +
                               Utils::VersionText().toStdWString() + L" " + Settings::GetOrganizationName();
    return QString::fromStdWString(title);
}

void MainWindow::UpdateWindowTitle()
{
    QString title = ApplicationTitle();
    if (m_study != nullptr) {
        std::wstring file = m_study->GetStudyFileName();
        if (file.empty() && m_study->GetCurrentGeometry() != nullptr) {
            file = m_study->GetCurrentGeometry()->GetGeometryName();
        }
        if (!file.empty()) {
            title += QLatin1Char(' ') + QFileInfo(QString::fromStdWString(file)).fileName();
        }
    }
    setWindowTitle(title);
}

void MainWindow::UpdateTabTitles()
{
    static const char* const kTitles[22] = {
        "Objects 3D", "Analysis", "Arches", "Measurements", "Notes", "Articulator", "Pictures", "Teeth Segmentation",
        "Aligners", "Cephalometry", "Patient card", "IPA", "Motion", "Setup", "Tabs", "Objects 3D", "Analysis",
        "Arches", "Measurements", "Notes", "Articulator", "Pictures"};
    QString suffix;
    if (m_study != nullptr && m_study->GetGeometryCount() >= 2) {
        suffix = QStringLiteral(" - ") + QChar(QLatin1Char('A' + static_cast<char>(m_study->GetCurrentGeometryIndex() % 26)));
    }
    for (int i = 0; i < 22; ++i) {
        m_tabTitles[i] = tr(kTitles[i]) + suffix;
    }
}

Components::GLWidget* MainWindow::SetActiveViewWidget(ViewLayout* layout)
{
    for (ViewLayout* each : StackLayouts()) {
        each->SetActive(each == layout);
    }
    // The custom layout left behind starts with empty panels next time.
    if (m_activeViewWidget != nullptr && m_activeViewWidget == m_customView) {
        if (auto* custom = qobject_cast<Components::CustomViewWidget*>(m_customView)) {
            custom->ResetPanels();
        }
    }
    Components::GLWidget* focused = nullptr;
    if (layout != nullptr) {
        const bool brought = m_centralStack->currentWidget() != layout;
        // The sizes its views had while hidden, and the frames they had drawn.
        struct Hidden
        {
            QPointer<Components::GLWidget> view;
            QSize size;
            int frames;
        };
        std::vector<Hidden> hidden;
        if (brought) {
            for (Components::GLWidget* view : layout->GetViews()) {
                if (view != nullptr)
                    hidden.push_back({view, view->size(), view->GetFrameCount()});
            }
        }
        m_centralStack->setCurrentWidget(layout);
        if (brought) {
            // A layout brought forward inside a command is drawn at once, while
            // the window system may still hold its views' windows at the size
            // they had when hidden (after a resize of the main window); a view
            // the area resized is drawn again once the window system has its
            // size. One that kept its size was drawn right, and so was one that
            // has drawn a frame at its present size since (a view draws at the
            // size its window has).
            QTimer::singleShot(kBroughtLayoutRepaintMs, layout, [hidden]() {
                for (const Hidden& entry : hidden) {
                    Components::GLWidget* view = entry.view;
                    if (view == nullptr || view->size() == entry.size)
                        continue;
                    if (view->GetFrameCount() > entry.frames && view->GetFrameSize() == view->size())
                        continue;
                    view->update();
                }
            });
        }
        if (layout == m_sixView && !layout->GetViews().empty()) {
            layout->GetViews().front()->setFocus(Qt::OtherFocusReason);
        }
        if (layout == m_customView) {
            layout->RefreshCustomPanels();
        }
        layout->Activate();
        focused = layout->GetFocusedView();
    }
    m_activeViewWidget = layout;
    return focused;
}

ViewLayout* MainWindow::ShownViewLayout() const
{
    return m_centralStack != nullptr ? qobject_cast<ViewLayout*>(m_centralStack->currentWidget()) : nullptr;
}

bool MainWindow::SaveActiveViewImage(int width, int height, int quality, QString fileName)
{
    if (m_activeViewWidget == nullptr) {
        return false;
    }
    bool& white = Components::ViewRenderFlags::Instance().whiteBackground;
    white = false;
    const bool saved = m_activeViewWidget->SaveScreenShot(width, height, quality, fileName);
    white = false;
    return saved;
}

int MainWindow::GetActiveViewWidth() const
{
    return m_activeViewWidget != nullptr ? m_activeViewWidget->GetViewWidth() : 800;
}

int MainWindow::GetActiveViewHeight() const
{
    return m_activeViewWidget != nullptr ? m_activeViewWidget->GetViewHeight() : 600;
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_readAheadStudy != nullptr) {
        // The file named at start is still read ahead, before the dialog's wait.
        event->ignore();
        return;
    }
    // The point hints of the shown cephalometries reset.
    if (m_study != nullptr) {
        for (const Studies::Study::GeometryPtr& model : m_study->GetModels()) {
            if (model == nullptr)
                continue;
            if (Cephalometry::Cephalometry* cephalometry = model->GetCurrentXRayImage())
                cephalometry->UpdateGeometry();
        }
    }
    if (m_cephalometryTab != nullptr) {
        m_cephalometryTab->HideFloatingWindows();
    }
    // A modified study is not lost by closing the window.
    if (!AskSaveModified()) {
        event->ignore();
        return;
    }
    // Told while the window still shows its study.
    emit CloseClicked();
    SetStudy(nullptr);
    if (m_bracketsTab != nullptr) {
        m_bracketsTab->HidePositionHelper();
    }
    QSettings store(QString::fromStdWString(Settings::GetOrganizationName()), QtAppName());
    store.setValue(QStringLiteral("geometry"), saveGeometry());
    store.setValue(QStringLiteral("state"), saveState(0));
    store.sync();
    Settings::GetInstance()->Save();
    event->accept();
}

} // namespace App
} // namespace Vreo
