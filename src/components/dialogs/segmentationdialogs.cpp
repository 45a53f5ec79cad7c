#include "components/dialogs/segmentationdialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>

namespace Vreo {
namespace Components {

namespace {
SegmentationDialogs g_standard;
SegmentationDialogs* g_current = &g_standard;
} // namespace

QMessageBox::StandardButton SegmentationDialogs::Message(QWidget* parent, QMessageBox::Icon icon,
                                                         const QString& title, const QString& text,
                                                         QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

int SegmentationDialogs::Exec(QDialog* dialog) { return dialog->exec(); }

QString SegmentationDialogs::OpenFileName(QWidget* parent, const QString& title, const QString& start,
                                          const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, start, filter);
}

QStringList SegmentationDialogs::OpenFileNames(QWidget* parent, const QString& title, const QString& start,
                                               const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, title, start, filter);
}

QString SegmentationDialogs::InputText(QWidget* parent, const QString& title, const QString& label,
                                       const QString& text, bool* ok)
{
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, ok);
}

QString SegmentationDialogs::InputItem(QWidget* parent, const QString& title, const QString& label,
                                       const QStringList& items, int current, bool* ok)
{
    return QInputDialog::getItem(parent, title, label, items, current, true, ok,
                                 Qt::WindowFlags() | Qt::WindowCloseButtonHint);
}

QAction* SegmentationDialogs::Menu(QMenu* menu, const QPoint& position) { return menu->exec(position); }

SegmentationDialogs& SegmentationDialogs::Get() { return *g_current; }

void SegmentationDialogs::Set(SegmentationDialogs* dialogs) { g_current = dialogs != nullptr ? dialogs : &g_standard; }

} // namespace Components
} // namespace Vreo
