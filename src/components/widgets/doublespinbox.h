#pragma once

#include <QDoubleSpinBox>

namespace Vreo {
namespace Components {

// A double spin box that reports user changes with a second argument,
// bAddHistory: true for the first report after the box gained focus, false
// for later ones. Steps by the arrow buttons or step keys are reported at once;
// typed or wheel changes once, when editing finishes, if the value moved by
// more than 1e-5 from the last reported one. SetValue reports nothing.
class DoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit DoubleSpinBox(QWidget* parent = nullptr);

    // Sets the value without reporting it.
    void SetValue(double value);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void valueChanged(double val, bool bAddHistory);

public slots:
    void valueChangedSlot(double d);
    void editingFinishedSlot();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void ReportIfChanged();

    bool m_addHistory = false;
    double m_lastValue = 0.0;
    bool m_doubleClick = false;
    bool m_held = false;
};

} // namespace Components
} // namespace Vreo
