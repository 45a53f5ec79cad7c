/*
 * Turns clicks on six buttons into signed step signals from a small window that stays on top. Each
 * click slot reads its step box at that moment, so a changed step applies from the next click on.
 * The sign carries the direction: clockwise, up and left are positive, their opposites negative.
 * The window is half transparent until the pointer enters it.
 */
#include "components/appliances/bracketpositionhelper.h"

#include "components/widgets/floatingwindow.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace Vreo {
namespace Components {

BracketPositionHelper::BracketPositionHelper(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("Bracket position"));
    MakeFloatingWindow(this);
    setWindowOpacity(0.5);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setMouseTracking(true);
    resize(300, 200);

    auto* grid = new QGridLayout(this);
    // Each row ties a grid cell and a caption to its slot, so the loop below can build and connect
    // the buttons alike. Step boxes start at row 3, under the three button rows.
    const struct
    {
        int row, column;
        const char* text;
        void (BracketPositionHelper::*slot)();
    } buttons[] = {
        {0, 1, "Up", &BracketPositionHelper::MoveUp},
        {0, 2, "Rotate CW", &BracketPositionHelper::RotateCWClickedSlot},
        {1, 0, "Left", &BracketPositionHelper::MoveLeft},
        {1, 2, "Right", &BracketPositionHelper::MoveRight},
        {2, 0, "Rotate CCW", &BracketPositionHelper::RotateCCWClickedSlot},
        {2, 1, "Down", &BracketPositionHelper::MoveDown},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(tr(b.text), this);
        grid->addWidget(button, b.row, b.column);
        connect(button, &QPushButton::clicked, this, b.slot);
    }
    grid->addWidget(new QLabel(tr("Move step [mm]"), this), 3, 0, 1, 2);
    m_moveStep = new QDoubleSpinBox(this);
    m_moveStep->setRange(0.0, 2.0);
    m_moveStep->setSingleStep(0.1);
    m_moveStep->setDecimals(2);
    m_moveStep->setValue(0.2);
    grid->addWidget(m_moveStep, 3, 2);
    grid->addWidget(new QLabel(tr("Rotate step [angles]"), this), 4, 0, 1, 2);
    m_rotateStep = new QDoubleSpinBox(this);
    // The lower bound of 1 keeps a click from being a zero rotation, while the move step may be 0
    // and then emits a zero move.
    m_rotateStep->setRange(1.0, 45.0);
    m_rotateStep->setSingleStep(1.0);
    m_rotateStep->setDecimals(2);
    m_rotateStep->setValue(5.0);
    grid->addWidget(m_rotateStep, 4, 2);
}

BracketPositionHelper::~BracketPositionHelper() = default;

void BracketPositionHelper::RotateCWClickedSlot()
{
    emit Rotate(static_cast<float>(m_rotateStep->value()));
}

// With the default step of 5 this emits -5; the box itself holds no negative step, so the sign is
// set here.
void BracketPositionHelper::RotateCCWClickedSlot()
{
    emit Rotate(-static_cast<float>(m_rotateStep->value()));
}

void BracketPositionHelper::MoveUp()
{
    emit MoveUpDown(static_cast<float>(m_moveStep->value()));
}

void BracketPositionHelper::MoveDown()
{
    emit MoveUpDown(-static_cast<float>(m_moveStep->value()));
}

// Left is the positive step.
void BracketPositionHelper::MoveLeft()
{
    emit MoveLeftRight(static_cast<float>(m_moveStep->value()));
}

void BracketPositionHelper::MoveRight()
{
    emit MoveLeftRight(-static_cast<float>(m_moveStep->value()));
}

void BracketPositionHelper::enterEvent(QEvent* event)
{
    setWindowOpacity(0.9);
    QWidget::enterEvent(event);
}

void BracketPositionHelper::leaveEvent(QEvent* event)
{
    setWindowOpacity(0.5);
    QWidget::leaveEvent(event);
}

} // namespace Components
} // namespace Vreo
