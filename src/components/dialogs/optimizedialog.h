#pragma once

#include <QDialog>

class QDialogButtonBox;
class QDoubleSpinBox;
class QSpinBox;

namespace Vreo {
namespace Components {

// "Optimization": the three parameters of a mesh's triangle optimisation. The
// owner presets and reads the spin boxes; exec() gives 1 for OK, 0 for Cancel.
class OptimizeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OptimizeDialog(QWidget* parent = nullptr);

    QSpinBox* faceThresholdSpinBox;
    QDoubleSpinBox* minTriangleEdgeSpinBox;
    QDoubleSpinBox* minAngleSpinBox;
    QDialogButtonBox* buttonBox;
};

} // namespace Components
} // namespace Vreo
