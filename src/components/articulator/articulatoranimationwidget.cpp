/*
 * Animates the virtual articulator from a small dialog by writing successive values into the
 * study's current geometry. Play saves the chosen quantity and the condyle mode and starts the
 * timer; each timeout applies the pending value and works out the next one, turning or restarting
 * at the ends. The Stop button, the end of a run without looping and closing the dialog all go
 * through the same stop handler, which writes the saved state back. The options are locked during
 * a run because each timeout reads them from the widgets again.
 */
#include "components/articulator/articulatoranimationwidget.h"

#include "geometry/geometry.h"
#include "studies/study.h"
#include "zebris/zebris.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>

namespace Vreo {
namespace Components {

namespace {

// The frame of the current recorded movement nearest to the value; 0
// without a recording or frames.
int32_t ClampedFrame(const Geometry::Geometry& model, float value)
{
    const Zebris::Zebris* recording = model.GetVirtualArticulator();
    const int32_t movement = model.GetArticulatorMovement();
    if (recording == nullptr || movement < 0 || static_cast<size_t>(movement) >= recording->movements.size())
        return 0;
    const int32_t frames = static_cast<int32_t>(recording->movements[static_cast<size_t>(movement)].size());
    // An empty movement is caught first because clamp needs an upper limit that is not below the
    // lower one. The cast drops the fraction before clamping: with 12 frames, 7.9 gives frame 7,
    // 20 gives 11 and -3 gives 0.
    return frames == 0 ? 0 : std::clamp(static_cast<int32_t>(value), 0, frames - 1);
}

} // namespace

ArticulatorAnimationWidget::ArticulatorAnimationWidget(QWidget* parent, Studies::Study* study)
    : QDialog(parent), m_study(study)
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Virtual articulator animation"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setAlignment(Qt::AlignCenter);

    m_type = new QComboBox(this);
    m_type->addItems({tr("Protrusion"), tr("Rotation around condyles"), tr("Rotation around right condyle"),
                      tr("Rotation around left condyle"), tr("Articulator examine")});
    m_minimum = new QDoubleSpinBox(this);
    // Both limits share one range, so the minimum can be set above the maximum; PlayButtonClicked
    // refuses to start then.
    m_minimum->setRange(-20.0, 20.0);
    m_minimum->setValue(0.0);
    m_maximum = new QDoubleSpinBox(this);
    m_maximum->setRange(-20.0, 20.0);
    m_maximum->setValue(20.0);
    m_interval = new QSpinBox(this);
    // With an interval of 0 the timer fires as soon as the event loop has nothing else to do.
    m_interval->setRange(0, 1000);
    m_interval->setValue(100);
    m_minimumUnit = new QLabel(this);
    m_maximumUnit = new QLabel(this);
    m_pingPong = new QCheckBox(tr("Ping - pong"), this);
    m_pingPong->setChecked(true);
    m_loop = new QCheckBox(tr("Loop"), this);
    m_loop->setChecked(true);
    m_occlusion = new QCheckBox(tr("Calculate oclusion"), this);
    m_play = new QPushButton(tr("Play"), this);
    m_stop = new QPushButton(tr("Stop"), this);
    m_cancel = new QPushButton(tr("Cancel"), this);
    for (QPushButton* button : {m_play, m_stop, m_cancel})
        button->setFixedWidth(100);
    m_stop->setEnabled(false);

    grid->addWidget(new QLabel(tr("Type"), this), 0, 0);
    grid->addWidget(m_type, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Minimum value"), this), 1, 0);
    grid->addWidget(m_minimum, 1, 1);
    grid->addWidget(m_minimumUnit, 1, 2);
    grid->addWidget(new QLabel(tr("Maximum value"), this), 2, 0);
    grid->addWidget(m_maximum, 2, 1);
    grid->addWidget(m_maximumUnit, 2, 2);
    grid->addWidget(new QLabel(tr("Interval"), this), 3, 0);
    grid->addWidget(m_interval, 3, 1);
    grid->addWidget(new QLabel(tr("ms"), this), 3, 2);
    grid->addWidget(m_pingPong, 4, 1, 1, 2);
    grid->addWidget(m_loop, 5, 1, 1, 2);
    grid->addWidget(m_occlusion, 6, 1, 1, 2);
    grid->addWidget(m_play, 7, 0);
    grid->addWidget(m_stop, 7, 1);
    grid->addWidget(m_cancel, 7, 2);

    m_timer = new QTimer(this);
    connect(m_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ArticulatorAnimationWidget::TypeChanged);
    connect(m_play, &QPushButton::clicked, this, &ArticulatorAnimationWidget::PlayButtonClicked);
    connect(m_stop, &QPushButton::clicked, this, &ArticulatorAnimationWidget::StopButtonClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_timer, &QTimer::timeout, this, &ArticulatorAnimationWidget::TimerTimeoutSlot);
    // The type box took its first index before the signal was connected, so the unit labels are
    // filled by a direct call.
    TypeChanged(m_type->currentIndex());
}

// Picks the getter by the type box. The frame number is returned as a float too, so that one saved
// value can serve all five types.
float ArticulatorAnimationWidget::ReadValue() const
{
    const Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    if (model == nullptr)
        return 0.0f;
    switch (m_type->currentIndex()) {
    case kProtrusion:
        return model->GetArticulatorProtrusion();
    case kRotationAroundCondyles:
        return model->GetRotationAroundCondyles();
    case kRotationAroundRightCondyle:
        return model->GetRotationAroundRightCondyle();
    case kRotationAroundLeftCondyle:
        return model->GetRotationAroundLeftCondyle();
    case kArticulatorExamine:
        return static_cast<float>(model->GetArticulatorFrame());
    default:
        return 0.0f;
    }
}

// Mirrors ReadValue with the setters, so a value read there can be written back here as long as
// the type box has not changed in between.
void ArticulatorAnimationWidget::ApplyValue(float value)
{
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    if (model == nullptr)
        return;
    switch (m_type->currentIndex()) {
    case kProtrusion:
        model->SetArticulatorProtrusion(value, false);
        break;
    case kRotationAroundCondyles:
        model->SetRotationAroundCondyles(value, false);
        break;
    case kRotationAroundRightCondyle:
        // The side rotations select their condyle before setting the angle. This changes the
        // condyle mode on every step, which is why Play saves the mode along with the value.
        model->SetVirtualArticulatorCondyle(2, nullptr, false);
        model->SetRotationAroundRightCondyle(value, false);
        break;
    case kRotationAroundLeftCondyle:
        model->SetVirtualArticulatorCondyle(1, nullptr, false);
        model->SetRotationAroundLeftCondyle(value, false);
        break;
    case kArticulatorExamine:
        // Frames only within the current recorded movement.
        model->SetArticulatorFrame(ClampedFrame(*model, value), false);
        break;
    default:
        break;
    }
}

// Includes the type box: if the type changed during a run, the stop handler would write the saved
// value into a different quantity.
void ArticulatorAnimationWidget::SetOptionsEnabled(bool enabled)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{m_minimum, m_maximum, m_interval, m_pingPong, m_loop,
                                                          m_occlusion, m_type})
        widget->setEnabled(enabled);
}

void ArticulatorAnimationWidget::PlayButtonClicked()
{
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    if (model == nullptr)
        return;
    if (m_occlusion->isChecked())
        model->CalculateOcclusion(true, nullptr);
    // Equal limits pass and hold the model at that one value, since every step is pulled back to
    // it.
    if (m_minimum->value() > m_maximum->value())
        return;
    m_currentValue = static_cast<float>(m_minimum->value());
    m_savedCondyleMode = model->parameters.condyleMode;
    // Has to be read before the first timeout, which already overwrites the quantity.
    m_savedValue = ReadValue();
    m_rising = true;
    m_running = true;
    m_timer->start(m_interval->value());
    m_play->setEnabled(false);
    m_stop->setEnabled(true);
    SetOptionsEnabled(false);
}

// Applies the pending value first and then computes the one for the next timeout. From 0 to 20
// with ping-pong and loop, the steps are 0, 1, ... 19, 20, 19, ... 1, 0, 1, so each end is shown
// once per pass and a full cycle takes 40 timeouts.
void ArticulatorAnimationWidget::TimerTimeoutSlot()
{
    const bool occlusion = m_occlusion->isChecked();
    // Recomputing the occlusion can outlast the interval, so the timer rests during the step and
    // is started again at the end; the interval then counts from the finished recomputation.
    if (occlusion)
        m_timer->stop();
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    if (model == nullptr)
        return;
    ApplyValue(m_currentValue);
    const float minimum = static_cast<float>(m_minimum->value());
    const float maximum = static_cast<float>(m_maximum->value());
    bool stop = false;
    if (m_rising) {
        m_currentValue += 1.0f;
        // The step is a fixed 1, so it can overshoot a fractional limit. Setting the value to the
        // limit keeps it in range: with a maximum of 2.5, the step from 2 to 3 becomes 2.5.
        if (m_currentValue >= maximum) {
            m_currentValue = maximum;
            if (m_pingPong->isChecked())
                m_rising = false;
            else
                m_currentValue = minimum;
            stop = !m_loop->isChecked();
        }
    } else {
        m_currentValue -= 1.0f;
        if (m_currentValue <= minimum) {
            m_currentValue = minimum;
            if (m_pingPong->isChecked())
                m_rising = true;
            stop = !m_loop->isChecked();
        }
    }
    // Returns before the restart below, which would otherwise set the timer going again after the
    // stop.
    if (stop) {
        StopButtonClicked();
        return;
    }
    if (occlusion) {
        model->UpdateOcclusionNow();
        m_timer->start(m_interval->value());
    }
}

// Can also be called when nothing is running, for example on closing an idle dialog. It then only
// resets the buttons and options, because the saved values belong to an earlier run or to none.
void ArticulatorAnimationWidget::StopButtonClicked()
{
    m_timer->stop();
    m_play->setEnabled(true);
    m_stop->setEnabled(false);
    SetOptionsEnabled(true);
    // Only a run has something to put back.
    const bool ran = m_running;
    m_running = false;
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    if (model == nullptr || !ran)
        return;
    // The value goes back first, because for the side rotations ApplyValue selects a condyle
    // itself. The saved mode must be set last or it would be overwritten.
    ApplyValue(m_savedValue);
    model->SetVirtualArticulatorCondyle(m_savedCondyleMode, nullptr, false);
}

// Frame numbers have no unit, so the labels are left empty for the examine type.
void ArticulatorAnimationWidget::TypeChanged(int index)
{
    QString unit;
    if (index == kProtrusion)
        unit = tr("mm");
    else if (index != kArticulatorExamine)
        unit = tr("degrees");
    m_minimumUnit->setText(unit);
    m_maximumUnit->setText(unit);
}

// The Cancel button arrives here as well, through close(), so a cancelled run also restores the
// model.
void ArticulatorAnimationWidget::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_timer->stop();
    StopButtonClicked();
}

} // namespace Components
} // namespace Vreo
