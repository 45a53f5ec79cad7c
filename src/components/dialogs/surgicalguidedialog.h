#pragma once

#include <QDialog>

#include <cstdint>
#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Components {

class ListWidget;

// Asks for the patient, the plan type and which groups and ungrouped
// objects are the lower jaw and the states before and after treatment.
// Each row remembers whether it is a group or an object.
class SurgicalGuideDialog : public QDialog
{
    Q_OBJECT

public:
    enum RowKind
    {
        kGroupRow = 0,
        kObjectRow = 1
    };
    // The row's id and its kind are kept under these roles.
    static constexpr int kIdRole = Qt::UserRole;
    static constexpr int kKindRole = Qt::UserRole + 1;

    explicit SurgicalGuideDialog(QWidget* parent);

    // One row per group, then per object outside any group, in each list,
    // checked by its flag.
    void FillObjectLists(const Geometry::Geometry& model);
    QString GetPatientName() const;
    QString GetJournalNumber() const;
    // The ids of the checked rows, in list order.
    void GetLowerJawObjectIds(std::vector<uint32_t>& ids) const;
    void GetBeforeTreatmentObjectIds(std::vector<uint32_t>& ids) const;
    void GetAfterTreatmentObjectIds(std::vector<uint32_t>& ids) const;
    // The same, groups and objects apart.
    void GetLowerJawObjectIds(std::vector<uint32_t>& groups, std::vector<uint32_t>& objects) const;
    void GetBeforeTreatmentObjectIds(std::vector<uint32_t>& groups, std::vector<uint32_t>& objects) const;
    void GetAfterTreatmentObjectIds(std::vector<uint32_t>& groups, std::vector<uint32_t>& objects) const;
    bool IsMaxillaChecked() const;
    bool IsMandibleChecked() const;
    bool IsBothJawsChecked() const;

    QLineEdit* GetPatientNameEdit() const { return patientName; }
    QLineEdit* GetJournalNumberEdit() const { return journalNumber; }
    ListWidget* GetLowerJawList() const { return lists[0]; }
    ListWidget* GetBeforeTreatmentList() const { return lists[1]; }
    ListWidget* GetAfterTreatmentList() const { return lists[2]; }
    QRadioButton* GetBothButton() const { return both; }
    QPushButton* GetPrintButton() const { return printButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }

public slots:
    void PrintPushButtonClickSlot();

private:
    static void CheckedIds(const ListWidget* list, int kind, std::vector<uint32_t>& ids);

    QLineEdit* patientName = nullptr;
    QLineEdit* journalNumber = nullptr;
    QRadioButton* maxilla = nullptr;
    QRadioButton* mandible = nullptr;
    QRadioButton* both = nullptr;
    ListWidget* lists[3] = {nullptr, nullptr, nullptr};
    QPushButton* cancelButton = nullptr;
    QPushButton* printButton = nullptr;
};

} // namespace Components
} // namespace Vreo
