#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace Vreo {
namespace Components {

// The list of the cephalometry definition files ("*.xml") of the
// cephalometry folder, with "Export" (or "Delete") and "Cancel".
class ExportCephalometryDialog : public QDialog
{
    Q_OBJECT

public:
    ExportCephalometryDialog(QWidget* parent, bool deleteMode);

    // Refills the list from the folder (its own files only, no sub-folders).
    void FillList();
    // The full path of the selected row; empty without one.
    QString GetSelectedFile() const;

    QListWidget* GetList() const { return list; }
    QPushButton* GetConfirmButton() const { return confirmButton; }

private:
    QListWidget* list;
    QPushButton* confirmButton;
    QPushButton* cancelButton;
    QStringList paths;
};

} // namespace Components
} // namespace Vreo
