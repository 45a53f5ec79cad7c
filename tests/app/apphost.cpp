// Runs the program as it starts for the user, with hooks for the tests, the
// start-up benchmark and the README screenshot. Options come before the
// program's own arguments:
//   --answer BUTTON     answer every message box with Yes, No, Cancel or Ok and
//                       print "MESSAGE <title>|<text>" for each
//   --close-before-answer  close the main window before answering a box
//   --first-frame       print "FIRST_FRAME <ms>" when the first OpenGL view has
//                       painted (ms since MIROVA_T0_NS, a CLOCK_REALTIME time in
//                       nanoseconds, else since the host started) and quit; with a
//                       file to open, the first paint once its study is shown
//   --screenshot FILE   once no load or dialog is running (and the keys are
//                       sent), wait --delay ms (500 by default), save the window
//                       to FILE and quit; prints "VIEWRECT <x> <y> <w> <h>" for
//                       each shown view of the shown layout, in the picture, and
//                       "VIEWFRAMES <n>" for the frames each has drawn
//   --view-shot FILE    the same with the frame of the shown layout's focused
//                       OpenGL view; also prints "VIEWSHOT_LAYOUT <class>"
//   --keys SEQUENCE     once idle (with a file to open, once its study is
//                       shown), send the key sequence to the main window
//   --quit-after MS     close the window MS ms after it is shown, and again every
//                       100 ms while it stays open and no box is shown
//   --print-state       print the window's state, its frame and its screen's
//                       free area before it closes, and "JAWS upper=<0|1>
//                       lower=<0|1>": which jaws the current model has
//   --fill-screen       give the window the whole screen (Xvfb has no window
//                       manager to maximise it)
//   --hide-toolbar NAME hide the toolbar of that object name once shown
#include "app/mainwindow.h"
#include "app/mainwindowthreads.h"
#include "app/startup.h"
#include "geometry/geometry.h"
#include "studies/study.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"

#include <QApplication>
#include <QDateTime>
#include <QGLWidget>
#include <QKeySequence>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Options
{
    QString answer;
    bool closeBeforeAnswer = false;
    bool firstFrame = false;
    QString screenshot;
    QString viewShot;
    int delay = 500;
    QString keys;
    int quitAfter = -1;
    bool printState = false;
    QString hideToolbar;
    bool fillScreen = false;
};

Options g_options;
qint64 g_t0Ns = 0;
bool g_fileGiven = false;
Vreo::App::MainWindow* g_window = nullptr;

qint64 NowNs()
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<qint64>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void Print(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

bool StudyShown()
{
    if (g_window == nullptr || g_window->GetStudy() == nullptr) {
        return false;
    }
    Vreo::App::MainWindowThreadLoadStudy* load = g_window->GetLoadWorker();
    return load == nullptr || load->isFinished();
}

// Notes the end of the first paint of any OpenGL view (with a file to open, the
// first one that shows its study).
class FirstFrameFilter : public QObject
{
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* view = qobject_cast<QGLWidget*>(object);
        if (view == nullptr || event->type() != QEvent::Paint || m_done || (g_fileGiven && !StudyShown())) {
            return false;
        }
        m_done = true;
        static_cast<QObject*>(view)->event(event); // paint now, then take the time
        view->context()->makeCurrent();
        glFinish();
        Print(QStringLiteral("FIRST_FRAME %1").arg((NowNs() - g_t0Ns) / 1e6, 0, 'f', 1));
        // The paint may come while the file is opened, before the main loop runs,
        // where quit() does nothing: repeat it until the loop takes it.
        auto* timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, qApp, &QCoreApplication::quit);
        timer->start(10);
        return true;
    }

private:
    bool m_done = false;
};

void AnswerMessageBoxes()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr || !box->isVisible() || box->property("answered").toBool()) {
            continue;
        }
        box->setProperty("answered", true);
        if (g_options.closeBeforeAnswer && g_window != nullptr) {
            g_window->close();
        }
        Print(QStringLiteral("MESSAGE %1|%2").arg(box->windowTitle(), box->text()));
        QMessageBox::StandardButton wanted = QMessageBox::Ok;
        if (g_options.answer == QLatin1String("Yes")) {
            wanted = QMessageBox::Yes;
        } else if (g_options.answer == QLatin1String("No")) {
            wanted = QMessageBox::No;
        } else if (g_options.answer == QLatin1String("Cancel")) {
            wanted = QMessageBox::Cancel;
        }
        QAbstractButton* button = box->button(wanted);
        if (button == nullptr) {
            button = box->defaultButton();
        }
        if (button != nullptr) {
            button->click();
        } else {
            box->reject();
        }
    }
}

bool g_keysSent = false;

bool Idle(Vreo::App::MainWindow& window)
{
    Vreo::App::MainWindowThreadLoadStudy* load = window.GetLoadWorker();
    return QApplication::activeModalWidget() == nullptr && (load == nullptr || load->isFinished());
}

// Keys go to the shown study when a file is given; shots come after the keys.
bool KeysDue() { return !g_fileGiven || StudyShown(); }
bool ShotDue() { return g_options.keys.isEmpty() || g_keysSent; }

void WhenIdle(Vreo::App::MainWindow& window, int delay, bool (*due)(), std::function<void()> then)
{
    auto* timer = new QTimer(&window);
    auto idleSince = std::make_shared<qint64>(-1);
    QObject::connect(timer, &QTimer::timeout, &window, [&window, timer, idleSince, delay, due, then]() {
        if (!Idle(window) || !due()) {
            *idleSince = -1;
            return;
        }
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (*idleSince < 0) {
            *idleSince = now;
        }
        if (now - *idleSince >= delay) {
            timer->stop();
            timer->deleteLater();
            then();
        }
    });
    timer->start(50);
}

} // namespace

int main(int argc, char** argv)
{
    g_t0Ns = qEnvironmentVariableIsSet("MIROVA_T0_NS") ? qgetenv("MIROVA_T0_NS").toLongLong() : NowNs();
    std::vector<char*> rest = {argv[0]};
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--close-before-answer") {
            g_options.closeBeforeAnswer = true;
        } else if (arg == "--answer" && i + 1 < argc) {
            g_options.answer = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--first-frame") {
            g_options.firstFrame = true;
        } else if (arg == "--screenshot" && i + 1 < argc) {
            g_options.screenshot = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--view-shot" && i + 1 < argc) {
            g_options.viewShot = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--delay" && i + 1 < argc) {
            g_options.delay = std::atoi(argv[++i]);
        } else if (arg == "--keys" && i + 1 < argc) {
            g_options.keys = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--quit-after" && i + 1 < argc) {
            g_options.quitAfter = std::atoi(argv[++i]);
        } else if (arg == "--hide-toolbar" && i + 1 < argc) {
            g_options.hideToolbar = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--fill-screen") {
            g_options.fillScreen = true;
        } else if (arg == "--print-state") {
            g_options.printState = true;
        } else {
            break;
        }
    }
    for (; i < argc; ++i) {
        rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    g_fileGiven = restCount >= 2;
    rest.push_back(nullptr);

    Vreo::App::StartupHooks hooks;
    hooks.applicationBuilt = [](QApplication& app) {
        if (!g_options.answer.isEmpty()) {
            auto* timer = new QTimer(&app);
            QObject::connect(timer, &QTimer::timeout, &app, &AnswerMessageBoxes);
            timer->start(30);
        }
        if (g_options.firstFrame) {
            app.installEventFilter(new FirstFrameFilter());
        }
    };
    hooks.windowShown = [](Vreo::App::MainWindow& window) {
        g_window = &window;
        if (g_options.printState) {
            QObject::connect(&window, &Vreo::App::MainWindow::CloseClicked, &window, [&window]() {
                QStringList toolbars;
                for (QToolBar* toolbar : window.findChildren<QToolBar*>()) {
                    // A view layout's own toolbar is no window toolbar, nor is a tab page's
                    // unnamed one (the window's toolbars are found by their names).
                    bool inLayout = toolbar->objectName().isEmpty();
                    for (QWidget* w = toolbar->parentWidget(); w != nullptr && !inLayout; w = w->parentWidget())
                        inLayout = qobject_cast<Vreo::Components::BaseViewWidget*>(w) != nullptr;
                    if (inLayout)
                        continue;
                    toolbars << toolbar->objectName() + QStringLiteral(":") + (toolbar->isVisible() ? "1" : "0");
                }
                toolbars.sort();
                Print(QStringLiteral("STATE maximized=%1 toolbars=%2 title=%3")
                          .arg(window.isMaximized() ? 1 : 0)
                          .arg(toolbars.join(QLatin1Char(',')))
                          .arg(window.windowTitle()));
                const QRect frame = window.frameGeometry();
                const QRect area = window.screen()->availableGeometry();
                bool upper = false;
                bool lower = false;
                if (window.GetStudy() != nullptr && window.GetStudy()->GetCurrentGeometry() != nullptr)
                    window.GetStudy()->GetCurrentGeometry()->GetJawsWithObjects(upper, lower);
                Print(QStringLiteral("JAWS upper=%1 lower=%2").arg(upper ? 1 : 0).arg(lower ? 1 : 0));
                Print(QStringLiteral("FRAME %1 %2 %3 %4 SCREEN %5 %6 %7 %8")
                          .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                          .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()));
            });
        }
        if (g_options.fillScreen) {
            window.setGeometry(window.screen()->availableGeometry());
        }
        if (!g_options.hideToolbar.isEmpty()) {
            if (auto* toolbar = window.findChild<QToolBar*>(g_options.hideToolbar)) {
                toolbar->hide();
            }
        }
        if (!g_options.screenshot.isEmpty()) {
            WhenIdle(window, g_options.delay, &ShotDue, [&window]() {
                QScreen* screen = window.screen();
                const QPixmap shot = screen->grabWindow(0, window.geometry().x(), window.geometry().y(),
                                                        window.frameGeometry().width(), window.frameGeometry().height());
                if (Vreo::App::ViewLayout* layout = window.GetActiveViewWidget()) {
                    for (Vreo::Components::GLWidget* view : layout->GetViews()) {
                        if (view == nullptr || !view->isVisible())
                            continue;
                        const QPoint at = view->mapTo(&window, QPoint(0, 0));
                        Print(QStringLiteral("VIEWRECT %1 %2 %3 %4").arg(at.x()).arg(at.y()).arg(view->width()).arg(view->height()));
                        Print(QStringLiteral("VIEWFRAMES %1").arg(view->GetFrameCount()));
                    }
                }
                Print(QStringLiteral("SCREENSHOT %1").arg(shot.save(g_options.screenshot) ? 1 : 0));
                window.close();
            });
        }
        if (!g_options.viewShot.isEmpty()) {
            WhenIdle(window, g_options.delay, &ShotDue, [&window]() {
                bool saved = false;
                if (Vreo::App::ViewLayout* layout = window.GetActiveViewWidget()) {
                    QGLWidget* view = layout->GetFocusedView();
                    if (view == nullptr && !layout->GetViews().empty()) {
                        view = layout->GetViews().front();
                    }
                    if (view != nullptr && view->isValid()) {
                        saved = view->grabFrameBuffer().save(g_options.viewShot);
                    }
                }
                Print(QStringLiteral("VIEWSHOT %1").arg(saved ? 1 : 0));
                if (Vreo::App::ViewLayout* layout = window.GetActiveViewWidget()) {
                    Print(QStringLiteral("VIEWSHOT_LAYOUT %1").arg(QString::fromLatin1(layout->metaObject()->className())));
                }
                window.close();
            });
        }
        if (!g_options.keys.isEmpty()) {
            WhenIdle(window, 200, &KeysDue, [&window]() {
                // Xvfb has no window manager to activate the window.
                window.activateWindow();
                QApplication::setActiveWindow(&window);
                const QKeySequence keys(g_options.keys);
                for (int k = 0; k < keys.count(); ++k) {
                    const int key = keys[k];
                    QTest::keyClick(&window, static_cast<Qt::Key>(key & ~Qt::KeyboardModifierMask),
                                    static_cast<Qt::KeyboardModifiers>(key & Qt::KeyboardModifierMask));
                }
                g_keysSent = true;
            });
        }
        if (g_options.quitAfter >= 0) {
            // The window refuses to close while the file named at start is
            // still read (slow builds): ask again until it closes.
            QTimer::singleShot(g_options.quitAfter, &window, [&window]() {
                auto* retry = new QTimer(&window);
                QObject::connect(retry, &QTimer::timeout, &window, [&window]() {
                    if (window.isVisible() && QApplication::activeModalWidget() == nullptr)
                        window.close();
                });
                retry->start(100);
                window.close();
            });
        }
    };
    return Vreo::App::RunApplication(restCount, rest.data(), &hooks);
}
