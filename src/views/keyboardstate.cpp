/*
 * Holds one shared record of three modifier keys, written by SetKeyPressed and read by
 * IsKeyPressed. Both switch over the same Qt key codes, so a new key needs a case in each.
 */
#include "views/keyboardstate.h"

#include <Qt>

namespace Vreo {
namespace Components {

KeyboardState& KeyboardState::GetInstance()
{
    // Built on first use, with all keys up.
    static KeyboardState state;
    return state;
}

bool KeyboardState::IsKeyPressed(int key) const
{
    switch (key) {
    case Qt::Key_Shift:
        return m_shift != 0;
    case Qt::Key_Control:
        return m_control != 0;
    case Qt::Key_Alt:
        return m_alt != 0;
    default:
        return false;
    }
}

void KeyboardState::SetKeyPressed(int key, bool pressed)
{
    const uint8_t value = pressed ? 1 : 0;
    switch (key) {
    case Qt::Key_Shift:
        m_shift = value;
        break;
    case Qt::Key_Control:
        m_control = value;
        break;
    case Qt::Key_Alt:
        m_alt = value;
        break;
    default:
        break;
    }
}

} // namespace Components
} // namespace Vreo
