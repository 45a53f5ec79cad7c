#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Components {

// Asks for the two custom planes of a new plane-to-plane measurement. Row i of
// either box stands for plane i of the model; OK is enabled only while the two
// rows differ.
class PlaneToPlaneMeasurementWidget : public QDialog
{
    Q_OBJECT

public:
    explicit PlaneToPlaneMeasurementWidget(QWidget* parent);

    // Lists the model's planes in both boxes and selects rows 0 and 1; a null
    // model leaves both empty.
    void SetGeometry(const Geometry::Geometry* model);
    int GetFirstPlaneIndex() const;
    int GetSecondPlaneIndex() const;

    QComboBox* GetFirstPlaneBox() const { return m_first; }
    QComboBox* GetSecondPlaneBox() const { return m_second; }
    QPushButton* GetOkButton() const { return m_ok; }

public slots:
    void OkClickSlot();
    void planeCurrentIndexChangedSlot(int index);

private:
    QPushButton* m_ok = nullptr;
    QComboBox* m_first = nullptr;
    QComboBox* m_second = nullptr;
};

} // namespace Components
} // namespace Vreo
