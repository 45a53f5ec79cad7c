#pragma once

#include <QDialog>

#include <string>
#include <vector>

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
    ~ExportCephalometryDialog() override;

    // Refills the list from the folder (its own files only, no sub-folders).
    void Refresh();
    // The full path of the current row; empty without one.
    std::wstring GetSelectedPath() const;

    QListWidget* GetList() const { return list; }
    QPushButton* GetConfirmButton() const { return confirmButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }
    const std::vector<std::wstring>& GetPaths() const { return paths; }

public slots:
    void OkClickSlot();
    void CancelClickSlot();
    void SelectOnClick(int row);

private:
    bool deleteMode;
    QListWidget* list;
    QPushButton* confirmButton;
    QPushButton* cancelButton;
    std::vector<std::wstring> paths;
};

} // namespace Components
} // namespace Vreo
