#pragma once

#include <QSpinBox>

namespace Vreo {
namespace Components {

// An integer spin box that reports user changes with bAddHistory (true for the
// first report after the box gained focus). Steps by the arrows, a double click
// or a step key are reported at once; typed or wheel changes when editing finishes.
class SpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit SpinBox(QWidget* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void valueChanged(int val, bool bAddHistory);

public slots:
    void valueChangedSlot(int n);
    void editingFinishedSlot();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void ReportIfChanged();

    bool m_addHistory = false;
    int m_lastValue = 0;
    bool m_step = false;
    bool m_pressed = false;
};

} // namespace Components
} // namespace Vreo
