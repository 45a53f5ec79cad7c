// Answers the next file dialog of the window with a path, as the user types
// it in: the dialog's folder and file name set, then accepted.
#pragma once

#include "support/waits.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace FileDialogAnswer {

// Types a name into the dialog's name field as the user does: in the active dialog, with
// the focus in the field. Only a name typed there takes the place of the file the dialog
// had selected (the open study's, say); set while the field lacks the focus, the dialog
// still answers with the selected file. False when the field never got the focus.
inline bool TypeFileName(QFileDialog* dialog, const QString& name)
{
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (edit == nullptr)
        return false;
    // The application may not have taken the window system's activation of the dialog yet,
    // and on a loaded machine one request was seen lost for good (no window active however
    // long the wait): it is asked for again, and the last time the application is told.
    for (int attempt = 0; attempt < 3 && QApplication::activeWindow() != dialog; ++attempt) {
        if (attempt < 2)
            dialog->activateWindow();
        else
            QApplication::setActiveWindow(dialog);
        if (QTest::qWaitFor([dialog]() { return QApplication::activeWindow() == dialog; }, 2000))
            break;
    }
    edit->setFocus(Qt::OtherFocusReason);
    if (!QTest::qWaitFor([edit]() { return edit->hasFocus(); }, TestSupport::kWindowWaitMs))
        return false;
    edit->setText(name);
    return true;
}

// Waits for the dialog (modal or opened) on a timer of its own, for waitMs at
// most: a dialog that never opens leaves no timer to answer a later one.
inline void AnswerFileDialog(const QString& path, int waitMs = TestSupport::kWindowWaitMs)
{
    auto* timer = new QTimer(qApp);
    const QDeadlineTimer deadline(waitMs);
    QObject::connect(timer, &QTimer::timeout, [timer, path, deadline] {
        if (deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* each = qobject_cast<QFileDialog*>(top); each != nullptr && each->isVisible())
                    dialog = each;
            }
        }
        if (dialog == nullptr)
            return;
        timer->stop();
        timer->deleteLater();
        const QFileInfo file(path);
        dialog->setDirectory(file.absolutePath());
        TypeFileName(dialog, file.fileName());
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    timer->start(50);
}

} // namespace FileDialogAnswer
