#pragma once

#include <QWidget>

class QDoubleSpinBox;

namespace Vreo {
namespace Components {

// A small floating window that nudges the current tooth's bracket: up, down,
// left and right by the move step (mm), clockwise or counter-clockwise by the
// rotate step (degrees). It knows nothing of brackets: each button emits a
// signed step.
class BracketPositionHelper : public QWidget
{
    Q_OBJECT

public:
    explicit BracketPositionHelper(QWidget* parent = nullptr);
    ~BracketPositionHelper() override;

    QDoubleSpinBox* GetMoveStepBox() const { return m_moveStep; }
    QDoubleSpinBox* GetRotateStepBox() const { return m_rotateStep; }

signals:
    void Rotate(float degrees);
    void MoveUpDown(float millimetres);
    void MoveLeftRight(float millimetres);

public slots:
    void RotateCWClickedSlot();
    void RotateCCWClickedSlot();
    void MoveUp();
    void MoveDown();
    void MoveLeft();
    void MoveRight();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QDoubleSpinBox* m_moveStep = nullptr;
    QDoubleSpinBox* m_rotateStep = nullptr;
};

} // namespace Components
} // namespace Vreo
