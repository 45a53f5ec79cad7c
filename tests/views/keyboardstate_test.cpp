// The register of held modifier keys.
#include "views/keyboardstate.h"

#include <gtest/gtest.h>

#include <Qt>

using Vreo::Components::KeyboardState;

TEST(KeyboardState, OnlyShiftControlAndAltAreKept)
{
    // The register is one instance shared by the whole process, so the first loop holds only while
    // nothing has set a key earlier in the same run.
    KeyboardState& keys = KeyboardState::GetInstance();
    for (int key : {int(Qt::Key_Shift), int(Qt::Key_Control), int(Qt::Key_Alt)})
        EXPECT_FALSE(keys.IsKeyPressed(key)) << "before any key event";
    keys.SetKeyPressed(Qt::Key_Meta, true);
    keys.SetKeyPressed(Qt::Key_A, true);
    for (int key : {int(Qt::Key_Shift), int(Qt::Key_Control), int(Qt::Key_Alt)})
        EXPECT_FALSE(keys.IsKeyPressed(key)) << "another key changed " << key;
    for (int key : {int(Qt::Key_Shift), int(Qt::Key_Control), int(Qt::Key_Alt)})
        keys.SetKeyPressed(key, true);
    EXPECT_TRUE(keys.IsKeyPressed(Qt::Key_Shift));
    EXPECT_TRUE(keys.IsKeyPressed(Qt::Key_Control));
    EXPECT_TRUE(keys.IsKeyPressed(Qt::Key_Alt));
    EXPECT_FALSE(keys.IsKeyPressed(Qt::Key_Meta));
    // Releasing one key must clear that key alone: Shift, set in the same loop as Control, has to
    // read as pressed afterwards.
    keys.SetKeyPressed(Qt::Key_Control, false);
    EXPECT_FALSE(keys.IsKeyPressed(Qt::Key_Control));
    EXPECT_TRUE(keys.IsKeyPressed(Qt::Key_Shift));
}
