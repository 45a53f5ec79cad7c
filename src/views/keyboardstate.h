#pragma once

#include <cstdint>

namespace Vreo {
namespace Components {

// Whether Shift, Control and Alt are held, as the 3D views last saw it (their
// key events and the modifiers of every mouse move). Code without an event
// at hand asks it. GUI thread only.
class KeyboardState
{
public:
    static KeyboardState& GetInstance();

    // The stored byte for Qt::Key_Shift, Qt::Key_Control and Qt::Key_Alt;
    // false for every other key.
    bool IsKeyPressed(int key) const;
    // Stores the flag for the three keys; other keys are ignored.
    void SetKeyPressed(int key, bool pressed);

    KeyboardState(const KeyboardState&) = delete;
    KeyboardState& operator=(const KeyboardState&) = delete;

private:
    KeyboardState() = default;

    uint8_t m_shift = 0;
    uint8_t m_control = 0;
    uint8_t m_alt = 0;
};

} // namespace Components
} // namespace Vreo
