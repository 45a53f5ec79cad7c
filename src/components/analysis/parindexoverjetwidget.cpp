/*
 * Sets up two independent choices: whether the overjet comes from a measurement, and the anterior
 * cross bite score. They use separate button groups, so both can be set at once. The base class
 * runs the measurement list, and this code supplies its filter, its scoring and the calls to the
 * model.
 */
#include "components/analysis/parindexoverjetwidget.h"

#include "geometry/geometry.h"
#include "geometry/measurements/overjetmeasurement.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

PARIndexOverjetWidget::PARIndexOverjetWidget(QWidget* parent)
    : PARIndexMeasuredWidget(parent, tr("PAR Index overjet"), 450, 330)
{
    // Holds a single button. Being exclusive, it cannot be unchecked by a click;
    // SetFromMeasurement with a value other than 0 clears it.
    m_fromMeasurement = new QButtonGroup(this);
    m_fromMeasurement->setExclusive(true);
    auto* overjet = new QGroupBox(tr("Overjet"), this);
    auto* grid = new QGridLayout(overjet);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 5000);
    auto* fromMeasurement = new QRadioButton(tr("From measurement"), overjet);
    grid->addWidget(fromMeasurement, 0, 1);
    m_fromMeasurement->addButton(fromMeasurement, 0);
    // Label row 0 puts the score beside the radio button and the combo box in row 1.
    AddMeasurementRows(grid, 0, tr("Make overjet"));
    Layout()->addWidget(overjet, 1);
    AddGroup(tr("Anterior cross bites"),
             {{0, tr("No discrepancy")},
              {1, tr("One or more teeth edge to edge")},
              {2, tr("One single tooth in cross-bite")},
              {3, tr("Two teeth in cross-bite")},
              {4, tr("More than two teeth in cross-bite")}},
             5, m_crossBites);
    AddButtonRow();
    connect(GetShowButton(), &QPushButton::clicked, this, &PARIndexOverjetWidget::ShowOverjetButtonClicked);
    connect(GetMakeButton(), &QPushButton::clicked, this, &PARIndexOverjetWidget::MakeOverjetButtonClicked);
}

void PARIndexOverjetWidget::ShowOverjetButtonClicked()
{
    if (GetGeometry() != nullptr)
        GetGeometry()->ShowOverjetSection(GetMeasurementCombo()->currentIndex());
}

void PARIndexOverjetWidget::MakeOverjetButtonClicked()
{
    if (GetGeometry() != nullptr)
        GetGeometry()->ToggleOverjetTool();
}

bool PARIndexOverjetWidget::IsListed(const Measurements::Measurement* measurement) const
{
    return dynamic_cast<const Measurements::OverjetMeasurement*>(measurement) != nullptr;
}

// Each limit belongs to the lower score: 3.0 gives 0, 3.1 gives 1, 7.0 gives 2 and anything above
// 9.0 gives 4.
int32_t PARIndexOverjetWidget::Score(float value) const
{
    return value <= 3.0f ? 0 : value <= 5.0f ? 1 : value <= 7.0f ? 2 : value <= 9.0f ? 3 : 4;
}

} // namespace Components
} // namespace Vreo
