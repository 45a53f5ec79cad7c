#pragma once

#include <QLineEdit>
#include <QString>

namespace Vreo {
namespace Components {

// A line edit for one measured value; it reports focus, double clicks and
// hovering, each time passing itself. A click reports the focus as well when
// the field has it already or its window is not the active one (the focus
// then comes later, or not at all), so that each click chooses the field.
// The focus coming back to the field (its window activated again, a popup
// closed) is not reported.
class MeasurementEdit : public QLineEdit
{
    Q_OBJECT

public:
    // The number owners use for a field bound to no tooth.
    static constexpr int kNoTooth = 99999;

    MeasurementEdit(const QString& name, int number, QWidget* parent = nullptr);

    const QString& GetName() const { return m_name; }
    int GetNumber() const { return m_number; }
    // The name follows the language.
    void SetName(const QString& name) { m_name = name; }

    QSize sizeHint() const override { return QSize(10, 0); }

signals:
    void FocusIn(MeasurementEdit* edit);
    void FocusOut(MeasurementEdit* edit);
    void DoubleClick(MeasurementEdit* edit);
    void HoverEnter(MeasurementEdit* edit);
    void HoverLeave(MeasurementEdit* edit);

protected:
    bool event(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_name;
    int m_number = 0;
    // The focus of this press was reported: the press itself adds nothing.
    bool m_focusReported = false;
};

} // namespace Components
} // namespace Vreo
