#pragma once

#include <QComboBox>

namespace Vreo {
namespace Components {

// A combo box that re-emits every index change with bAddHistory, true for the
// first change after it gained focus; coming back from its own list is no new focus.
class ComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);

signals:
    void currentIndexChanged(int index, bool bAddHistory);

public slots:
    void currentIndexChangedSlot(int index);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_addHistory = false;
};

} // namespace Components
} // namespace Vreo
