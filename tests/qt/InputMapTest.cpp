/*
 * Checks how Qt key events and modifier or mouse-button flags map to the program's virtual-key
 * codes and shift-state sets. A parameterised table builds one QKeyEvent per row and passes it to
 * VirtualKeyOf. A separate test passes flag combinations to ShiftStateOf.
 */
#include "vcl/platform/qt/InputMap.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

// One row of the table: the key and modifiers of the event to build, and the code VirtualKeyOf
// must return for it.
struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    std::uint16_t expected;
};

class VirtualKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeys, MapQtKeysToVirtualKeyCodes)
{
    const QKeyEvent event(QEvent::KeyPress, GetParam().qtKey, GetParam().modifiers);
    EXPECT_EQ(VirtualKeyOf(event), GetParam().expected);
}

// The rows show that the key, not the character it types, decides the code. Shift+! gives '1',
// Ctrl+Z still gives 'Z', Backtab gives Tab, keypad Enter gives Return, and an unknown key gives
// 0.
INSTANTIATE_TEST_SUITE_P(Table, VirtualKeys,
    ::testing::Values(KeyCase{Qt::Key_A, Qt::NoModifier, 'A'}, KeyCase{Qt::Key_Z, Qt::ControlModifier, 'Z'},
        KeyCase{Qt::Key_0, Qt::NoModifier, '0'}, KeyCase{Qt::Key_Exclam, Qt::ShiftModifier, '1'},
        KeyCase{Qt::Key_5, Qt::KeypadModifier, 0x65}, KeyCase{Qt::Key_F1, Qt::NoModifier, VK_F1},
        KeyCase{Qt::Key_F12, Qt::NoModifier, 0x7B}, KeyCase{Qt::Key_Left, Qt::NoModifier, VK_LEFT},
        KeyCase{Qt::Key_Up, Qt::NoModifier, VK_UP}, KeyCase{Qt::Key_Right, Qt::NoModifier, VK_RIGHT},
        KeyCase{Qt::Key_Down, Qt::KeypadModifier, VK_DOWN}, KeyCase{Qt::Key_Escape, Qt::NoModifier, VK_ESCAPE},
        KeyCase{Qt::Key_Space, Qt::NoModifier, VK_SPACE}, KeyCase{Qt::Key_Return, Qt::NoModifier, VK_RETURN},
        KeyCase{Qt::Key_Enter, Qt::KeypadModifier, VK_RETURN}, KeyCase{Qt::Key_Backtab, Qt::ShiftModifier, VK_TAB},
        KeyCase{Qt::Key_Shift, Qt::ShiftModifier, VK_SHIFT}, KeyCase{Qt::Key_Control, Qt::ControlModifier, VK_CONTROL},
        KeyCase{Qt::Key_Alt, Qt::AltModifier, VK_MENU}, KeyCase{Qt::Key_Comma, Qt::NoModifier, 0xBC},
        KeyCase{Qt::Key_unknown, Qt::NoModifier, 0}));

TEST(ShiftState, NamesModifiersAndHeldButtons)
{
    EXPECT_EQ(ShiftStateOf(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), (TShiftState{ssShift, ssCtrl, ssAlt}));
    // The keypad flag adds nothing to the set, and each held mouse button becomes a member of its
    // own.
    EXPECT_EQ(ShiftStateOf(Qt::KeypadModifier, Qt::LeftButton | Qt::RightButton | Qt::MiddleButton),
        (TShiftState{ssLeft, ssRight, ssMiddle}));
}

} // namespace
