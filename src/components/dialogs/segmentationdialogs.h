#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

namespace Vreo {
namespace Components {

// The modal questions of the segmentation tab, its dialogs and the batch,
// and the messages of the model files and the appliance tabs,
// behind one interface so that tests can answer them. The default shows
// Qt's standard dialogs.
class SegmentationDialogs
{
public:
    virtual ~SegmentationDialogs() = default;

    // A message box with the icon and buttons; the button pressed.
    virtual QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                const QString& text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    // Runs a built dialog modally; its result code.
    virtual int Exec(QDialog* dialog);
    // Empty when cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& start, const QString& filter);
    virtual QStringList OpenFileNames(QWidget* parent, const QString& title, const QString& start,
                                      const QString& filter);
    // A line of text; ok tells whether OK was pressed.
    virtual QString InputText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                              bool* ok);
    // One of the items (editable); ok tells whether OK was pressed.
    virtual QString InputItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items,
                              int current, bool* ok);

    // Runs a context menu at the screen position; the action chosen or null.
    virtual QAction* Menu(QMenu* menu, const QPoint& position);

    // The one in use; never null.
    static SegmentationDialogs& Get();
    // Null restores the standard dialogs; not owned.
    static void Set(SegmentationDialogs* dialogs);
};

} // namespace Components
} // namespace Vreo
