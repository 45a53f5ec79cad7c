#include "components/dialogs/stlimportdialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace Vreo {
namespace Components {

STLImportDialog::STLImportDialog(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setMinimumSize(300, 150);
    setMaximumSize(300, 150);
    setWindowTitle(tr("STL Import options"));

    m_headingLabel = new QLabel(tr("Select file import options"), this);
    m_headingLabel->setStyleSheet(QStringLiteral("font: bold"));
    m_headingLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_okButton, &QPushButton::clicked, this, &STLImportDialog::OkPushButtonClickedSlot);

    m_centerCheckBox = new QCheckBox(tr("Center 3D geometry"), this);
    m_centerCheckBox->setChecked(true);
    m_invertCheckBox = new QCheckBox(tr("Invert 3D geometry"), this);
    m_invertCheckBox->setChecked(false);

    m_scaleSpinBox = new QDoubleSpinBox(this);
    m_scaleSpinBox->setDecimals(kScaleDecimals);
    m_scaleSpinBox->setRange(kMinimumScale, kMaximumScale);
    m_scaleSpinBox->setValue(1.0);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_headingLabel, 0, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(m_centerCheckBox, 1, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(m_invertCheckBox, 2, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(new QLabel(tr("Scale:"), this), 3, 0, Qt::AlignRight);
    layout->addWidget(m_scaleSpinBox, 3, 1, Qt::AlignLeft);
    layout->addWidget(m_okButton, 4, 0, 1, 2, Qt::AlignCenter);
}

Geometry::Importers::ImportSettings STLImportDialog::GetParameters() const
{
    Geometry::Importers::ImportSettings settings;
    settings.offset = Math::Point(0.0f, 0.0f, 0.0f);
    settings.center = m_centerCheckBox->isChecked() ? 1 : 0;
    settings.invert = m_invertCheckBox->isChecked() ? 1 : 0;
    settings.scale = static_cast<float>(m_scaleSpinBox->value());
    return settings;
}

void STLImportDialog::OkPushButtonClickedSlot() { accept(); }

} // namespace Components
} // namespace Vreo
