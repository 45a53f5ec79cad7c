#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Components {

// Chooses the planes onto which the measurements, the maxilla teeth
// measurements and the mandible teeth measurements are projected. Row 0 of
// each box is "none"; row i + 1 stands for plane i of the model.
class ProjectOnPlaneWidget : public QDialog
{
    Q_OBJECT

public:
    explicit ProjectOnPlaneWidget(QWidget* parent);

    // Stores the model (not owned) and lists its planes after "none", each box
    // at the plane that carries its mark.
    void SetGeometry(Geometry::Geometry* model);

    QComboBox* GetBox(int which) const { return m_boxes[which]; }
    QPushButton* GetOkButton() const { return m_ok; }

public slots:
    void OkClickSlot();

private:
    Geometry::Geometry* m_model = nullptr;
    QPushButton* m_ok = nullptr;
    QComboBox* m_boxes[3] = {nullptr, nullptr, nullptr};
};

} // namespace Components
} // namespace Vreo
