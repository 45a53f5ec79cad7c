/*
 * Forwards requests to Qt's own dialog functions. Callers go through Get(), which returns whatever
 * g_current points to, and Set swaps that object, so overridden methods can answer the same calls.
 * The pointer is shared by the whole program without a lock.
 */
#include "components/pictures/picturedialogs.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace Vreo {
namespace Components {

namespace {
// Lives as long as the program, so Set(nullptr) has an object to return to.
PictureDialogs g_standard;
PictureDialogs* g_current = &g_standard;
} // namespace

void PictureDialogs::Critical(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

void PictureDialogs::Information(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

bool PictureDialogs::Question(QWidget* parent, const QString& title, const QString& text)
{
    // Closing the box without an answer comes back as No.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

QString PictureDialogs::SaveFileName(QWidget* parent, const QString& title, const QString& path,
                                     const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, path, filter);
}

QString PictureDialogs::ExistingDirectory(QWidget* parent, const QString& title, const QString& start)
{
    return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
}

QStringList PictureDialogs::OpenFileNames(QWidget* parent, const QString& title, const QString& start,
                                          const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, title, start, filter);
}

bool PictureDialogs::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

int PictureDialogs::Exec(QDialog* dialog)
{
    // Blocks until the dialog closes, so callers can build it on the stack and read its widgets
    // afterwards.
    return dialog->exec();
}

PictureDialogs& PictureDialogs::Get()
{
    return *g_current;
}

void PictureDialogs::Set(PictureDialogs* dialogs)
{
    // The caller must keep its object alive until another Set replaces it.
    g_current = dialogs != nullptr ? dialogs : &g_standard;
}

} // namespace Components
} // namespace Vreo
