/*
 * Keeps a list of the model's measurements of one kind together with the score of each.
 * SetGeometry fills the combo box and m_scores in step, and a choice in the combo box looks up its
 * score by position. Derived classes decide what is listed, how a value is scored and which button
 * stands for a measurement.
 */
#include "components/analysis/parindexmeasuredwidget.h"

#include "geometry/geometry.h"
#include "geometry/measurements/measurement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace Vreo {
namespace Components {

PARIndexMeasuredWidget::PARIndexMeasuredWidget(QWidget* parent, const QString& title, int width, int height)
    : PARIndexChoiceWidget(parent, title, width, height)
{
}

// Has to run before SetGeometry or SetMeasuredScore, which use these widgets. The grid must
// already belong to a widget, as that becomes their parent.
void PARIndexMeasuredWidget::AddMeasurementRows(QGridLayout* grid, int labelRow, const QString& makeText)
{
    QWidget* box = grid->parentWidget();
    m_measuredLabel = new QLabel("-", box);
    grid->addWidget(m_measuredLabel, labelRow, 0);
    m_combo = new QComboBox(box);
    m_combo->setCurrentIndex(-1);
    grid->addWidget(m_combo, labelRow + 1, 1);
    m_show = new QPushButton(tr("Show"), box);
    m_show->setEnabled(false);
    grid->addWidget(m_show, labelRow + 1, 2);
    m_make = new QPushButton(makeText, box);
    grid->addWidget(m_make, labelRow + 1, 3);
    // The activated signal comes only from a user's choice, so refilling the combo box does not
    // change the measured score.
    connect(m_combo, QOverload<int>::of(&QComboBox::activated), this,
            &PARIndexMeasuredWidget::FromMeasurementIndexChangedSlot);
}

void PARIndexMeasuredWidget::SetMeasuredScore(int32_t score)
{
    m_measuredLabel->setText(score < 0 ? QString("-") : QString::number(score));
    m_measuredScore = score;
}

void PARIndexMeasuredWidget::SetGeometry(Geometry::Geometry* model)
{
    m_model = model;
    if (model == nullptr) {
        m_combo->clear();
        m_scores.clear();
        m_show->setEnabled(false);
        return;
    }
    // Remembers the position, not the measurement. Position 2 is selected again if at least three
    // entries remain, even if another measurement now stands there; otherwise nothing is selected.
    const int remembered = m_combo->currentIndex();
    m_combo->clear();
    m_scores.clear();
    for (const Measurements::Measurement* measurement : model->measurements) {
        if (measurement == nullptr || !IsListed(measurement))
            continue;
        const int32_t score = Score(measurement->GetValue());
        // Pushed together with the combo entry, so both share one index. Skipped measurements take
        // no place in either.
        m_scores.push_back(score);
        m_combo->addItem(QString("%1 - ").arg(score) + QString::fromStdWString(measurement->GetName()));
    }
    m_combo->setCurrentIndex(remembered < m_combo->count() ? remembered : -1);
    m_show->setEnabled(m_combo->currentIndex() >= 0);
}

void PARIndexMeasuredWidget::FromMeasurementIndexChangedSlot(int index)
{
    if (index < 0 || index >= static_cast<int>(m_scores.size()))
        return;
    SetMeasuredScore(m_scores[static_cast<size_t>(index)]);
    SelectFromMeasurement();
    m_show->setEnabled(m_combo->currentIndex() >= 0);
}

void PARIndexMeasuredWidget::ApplyButtonClicked()
{
    // The view is restored before the base class emits applyChanges and hides the window.
    if (m_model != nullptr) {
        m_model->ReplaceGeometryObjects(nullptr, false);
        for (Measurements::Measurement* measurement : m_model->measurements) {
            if (measurement != nullptr && IsListed(measurement))
                measurement->SetVisible(false);
        }
    }
    PARIndexChoiceWidget::ApplyButtonClicked();
}

} // namespace Components
} // namespace Vreo
