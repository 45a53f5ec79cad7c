#pragma once

#include <QSlider>

namespace Vreo {
namespace Components {

// A slider that re-emits every value change with bAddHistory, true for the
// first change after it gained focus.
class Slider : public QSlider
{
    Q_OBJECT

public:
    Slider(Qt::Orientation orientation, QWidget* parent = nullptr);

signals:
    void valueChanged(int nVal, bool bAddHistory);

public slots:
    void valueChangedSlot(int);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_addHistory = false;
};


} // namespace Components
} // namespace Vreo
