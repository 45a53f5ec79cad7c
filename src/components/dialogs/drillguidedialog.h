#pragma once

#include <QDialog>

#include <cstdint>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Components {

class ListWidget;

// Asks for the patient, the implants to report and the confirmation that
// the panoramic curve exists; "Print" waits for the confirmation.
class DrillGuideDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DrillGuideDialog(QWidget* parent);

    // One unchecked row per implant, its position in the implant list kept.
    void FillImplantList(const Geometry::Geometry& model);
    QString GetPatientName() const;
    QString GetPatientInfo() const;
    // The positions of the checked rows, in list order.
    void GetSelectedImplants(std::vector<uint32_t>& implants) const;

    QLineEdit* GetPatientNameEdit() const { return patientName; }
    QLineEdit* GetPatientInfoEdit() const { return patientInfo; }
    QCheckBox* GetPanoramicCurveCheckBox() const { return curveCreated; }
    ListWidget* GetImplantList() const { return implantList; }
    QPushButton* GetPrintButton() const { return printButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }

public slots:
    void PrintPushButtonClickSlot();
    void PanoramicCurveCreatedSlot(int state);

private:
    QLineEdit* patientName = nullptr;
    QLineEdit* patientInfo = nullptr;
    QCheckBox* curveCreated = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* cancelButton = nullptr;
    ListWidget* implantList = nullptr;
};

} // namespace Components
} // namespace Vreo
