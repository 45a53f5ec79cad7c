#include "app/busycursor.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>

namespace Vreo {
namespace App {

namespace {

bool s_busy = false;

} // namespace

void ShowBusyUntilIdle()
{
    if (s_busy || QCoreApplication::instance() == nullptr)
        return;
    s_busy = true;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // A zero timer fires once the event loop (the main one or a dialog's) runs.
    QTimer::singleShot(0, QCoreApplication::instance(), []() {
        if (!s_busy)
            return;
        s_busy = false;
        QApplication::restoreOverrideCursor();
    });
}

} // namespace App
} // namespace Vreo
