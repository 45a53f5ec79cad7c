// Answers the next file dialog of the window with a path, as the user types
// it in: the dialog's folder and file name set, then accepted.
#pragma once

#include "support/waits.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

namespace FileDialogAnswer {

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
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(file.fileName());
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    timer->start(50);
}

} // namespace FileDialogAnswer
