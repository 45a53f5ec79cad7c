/*
 * Combines two questions, open bite and overbite, into one exclusive choice, so picking an answer
 * in one box clears the other. The open bite ids lie outside the score range, which lets the
 * getters tell from the checked id alone which question was answered. The Show and Make buttons
 * pass on to the model, if one is set.
 */
#include "components/analysis/parindexoverbitewidget.h"

#include "geometry/geometry.h"
#include "geometry/measurements/overbitemeasurement.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

PARIndexOverbiteWidget::PARIndexOverbiteWidget(QWidget* parent)
    : PARIndexMeasuredWidget(parent, tr("PAR Index overbite"), 500, 340)
{
    // Created before AddGroup is called, so that the overbite rows join this group instead of
    // getting a new one.
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    auto* openBite = new QGroupBox(tr("Open bite"), this);
    auto* grid = new QGridLayout(openBite);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 5000);
    grid->addWidget(new QLabel("0", openBite), 0, 0);
    auto* none = new QRadioButton(tr("No open bite"), openBite);
    grid->addWidget(none, 0, 1);
    m_group->addButton(none, kNoOpenBiteId);
    auto* fromMeasurement = new QRadioButton(tr("From measurement"), openBite);
    grid->addWidget(fromMeasurement, 1, 1);
    m_group->addButton(fromMeasurement, kFromMeasurementId);
    // Label row 1 puts the measured score beside "From measurement", with the combo box and
    // buttons in row 2.
    AddMeasurementRows(grid, 1, tr("Make overbite"));
    Layout()->addWidget(openBite, 1);
    AddGroup(tr("Overbite"),
             {{0, tr("Less than or equal to one third coverage of the lower incisor")},
              {1, tr("Greater than one-third, but less than two-thirds coverage of the lower incisor")},
              {2, tr("Greater then two-thirds coverage of the lower incisor")},
              {3, tr("Greater than or equal of full tooth coverage")}},
             2, m_group);
    AddButtonRow();
    connect(GetShowButton(), &QPushButton::clicked, this, &PARIndexOverbiteWidget::ShowOverbiteButtonClicked);
    connect(GetMakeButton(), &QPushButton::clicked, this, &PARIndexOverbiteWidget::MakeOverbiteButtonClicked);
}

// Gives -1 both when nothing is checked and when an overbite score is.
int32_t PARIndexOverbiteWidget::GetOpenBiteChoice() const
{
    const int32_t id = GroupValue(m_group);
    return id == kNoOpenBiteId ? 0 : id == kFromMeasurementId ? 1 : -1;
}

// The range check turns the open bite ids 100 and 101 into -1.
int32_t PARIndexOverbiteWidget::GetOverbite() const
{
    const int32_t id = GroupValue(m_group);
    return id >= 0 && id <= 3 ? id : -1;
}

// Open bite takes precedence: (1, 2) checks "From measurement" and ignores the 2, while (-1, 2)
// checks overbite score 2. An open bite above 1 matches no button and clears the group, as do two
// negative values.
void PARIndexOverbiteWidget::SetChoices(int32_t openBite, int32_t overbite)
{
    if (openBite >= 0)
        SetGroupValue(m_group, openBite == 0 ? kNoOpenBiteId : openBite == 1 ? kFromMeasurementId : -1000);
    else if (overbite >= 0)
        SetGroupValue(m_group, overbite);
    else
        ClearGroup(m_group);
}

void PARIndexOverbiteWidget::ShowOverbiteButtonClicked()
{
    if (GetGeometry() != nullptr)
        GetGeometry()->ShowOverbiteSection(GetMeasurementCombo()->currentIndex());
}

void PARIndexOverbiteWidget::MakeOverbiteButtonClicked()
{
    if (GetGeometry() != nullptr)
        GetGeometry()->ToggleOverbiteTool();
}

bool PARIndexOverbiteWidget::IsListed(const Measurements::Measurement* measurement) const
{
    return dynamic_cast<const Measurements::OverbiteMeasurement*>(measurement) != nullptr;
}

// Each limit belongs to the lower score: 1.0 gives 1, 1.5 gives 2, 3.0 gives 3 and 3.2 gives 4.
// The result is never 0.
int32_t PARIndexOverbiteWidget::Score(float value) const
{
    return value <= 1.0f ? 1 : value <= 2.0f ? 2 : value <= 3.0f ? 3 : 4;
}

} // namespace Components
} // namespace Vreo
