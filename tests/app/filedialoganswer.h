// Answers the next file dialog of the window with a path, as the user types
// it in: the dialog's folder and file name set, then accepted.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

namespace FileDialogAnswer {

// Waits for the dialog (modal or opened) on a timer of its own.
inline void AnswerFileDialog(const QString& path)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, path] {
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
