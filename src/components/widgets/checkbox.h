#pragma once

#include <QCheckBox>

namespace Vreo {
namespace Components {

// A check box that the program can make read-only for the mouse (keys still toggle it).
class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}

    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool IsReadOnly() const { return m_readOnly; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_readOnly = false;
};

} // namespace Components
} // namespace Vreo
