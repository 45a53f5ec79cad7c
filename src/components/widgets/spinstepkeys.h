#pragma once

#include <QKeyEvent>

namespace Vreo {
namespace Components {

// Whether a key event is one of the keys that step a spin box: Up, Down, Page Up, Page Down.
inline bool IsSpinStepKey(const QEvent* event)
{
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

} // namespace Components
} // namespace Vreo
