#include "components/dialogs/optimizedialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>

#include <limits>

namespace Vreo {
namespace Components {

OptimizeDialog::OptimizeDialog(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setModal(true);
    setWindowTitle(tr("Optimization"));

    faceThresholdSpinBox = new QSpinBox(this);
    faceThresholdSpinBox->setRange(0, std::numeric_limits<int>::max());
    minTriangleEdgeSpinBox = new QDoubleSpinBox(this);
    minAngleSpinBox = new QDoubleSpinBox(this);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addRow(tr("Face treshold:"), faceThresholdSpinBox);
    layout->addRow(tr("Min angle:"), minAngleSpinBox);
    layout->addRow(tr("Min triangle edge:"), minTriangleEdgeSpinBox);
    layout->addRow(buttonBox);
}

} // namespace Components
} // namespace Vreo
