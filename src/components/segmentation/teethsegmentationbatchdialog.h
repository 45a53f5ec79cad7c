#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace Vreo {
namespace Components {

// Collects the model files that the batch prepares for semi-automatic
// segmentation. Every file the user adds passes the batch check first.
class TeethSegmentationBatchDialog : public QDialog
{
    Q_OBJECT

public:
    // Whether a model file may take part (loads it and looks at its state).
    using FileCheck = std::function<bool(const std::wstring& path)>;

    // Without a check no file is accepted.
    TeethSegmentationBatchDialog(QWidget* parent, FileCheck check);

    // Emptied, then one new string per ticked item in list order; the caller
    // deletes them.
    void GetSelectedFiles(std::vector<QString*>& files) const;

    QListWidget* GetList() const { return m_list; }
    QPushButton* GetAddButton() const { return m_add; }
    QPushButton* GetRemoveButton() const { return m_remove; }
    QPushButton* GetSelectButton() const { return m_select; }
    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetCancelButton() const { return m_cancel; }

public slots:
    void AddFilesToBatchListButtonClickedSlot();
    void RemoveFilesFromBatchListButtonClickedSlot();
    void SelectAllNoneButtonClickedSlot();
    void OkButtonClickedSlot();
    void CancelButtonClickedSlot();

private:
    void AddTickedItem(const QString& text);

    FileCheck m_check;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_select = nullptr;
    QLabel* m_label = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_selectAll = false;
};

} // namespace Components
} // namespace Vreo
