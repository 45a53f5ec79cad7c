#include "app/busycursor.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

namespace Vreo {
namespace App {
namespace BusyCursor {

namespace {

// How often a running command looks at the time and at the dialogs.
constexpr int kCheckMs = 20;

int s_depth = 0;
bool s_shown = false;
QElapsedTimer s_since;
QPointer<QTimer> s_timer;

bool OnGuiThread()
{
    return QCoreApplication::instance() != nullptr && QThread::currentThread() == qApp->thread();
}

// A modal dialog other than the progress of a worker: it waits for the user.
bool DialogWaits()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && qobject_cast<QProgressDialog*>(modal) == nullptr;
}

void Hide()
{
    if (!s_shown)
        return;
    s_shown = false;
    QApplication::restoreOverrideCursor();
}

void Check()
{
    if (s_depth == 0)
        return;
    if (DialogWaits()) {
        Hide();
        s_since.restart();
        return;
    }
    if (!s_shown && s_since.elapsed() >= kBusyDelayMs) {
        s_shown = true;
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
}

} // namespace

void BeginCommand()
{
    if (!OnGuiThread())
        return;
    if (s_depth++ > 0)
        return;
    if (s_timer == nullptr) {
        s_timer = new QTimer(qApp);
        QObject::connect(s_timer, &QTimer::timeout, []() { Check(); });
    }
    s_since.start();
    s_timer->start(kCheckMs);
}

void EndCommand()
{
    if (!OnGuiThread() || s_depth == 0)
        return;
    if (--s_depth > 0)
        return;
    if (s_timer != nullptr)
        s_timer->stop();
    Hide();
}

void Poll()
{
    if (OnGuiThread())
        Check();
}

bool IsShown() { return s_shown; }

} // namespace BusyCursor
} // namespace App
} // namespace Vreo
