/*
 * Translates Qt keyboard and mouse input into the layer's virtual-key codes, shift states and
 * mouse buttons. VirtualKeyOf tries the keypad first, then the ranges whose codes Qt shares with
 * virtual keys, then the lookup tables. A key found in two tables therefore gets its keypad code
 * only when Qt marks it as coming from the keypad. ShiftStateOf and MouseButtonOf translate flag
 * by flag and are used by the mouse handlers.
 */
#include "vcl/platform/qt/InputMap.h"

#include <QKeyEvent>

namespace {

struct KeyCode {
    int qtKey;
    std::uint16_t virtualKey;
};

// Keys whose Qt code differs from their virtual-key code. Letters and the
// digits of the main block share their codes.
constexpr KeyCode keyCodes[] = {
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Backtab, VK_TAB}, {Qt::Key_Clear, 0x0C},
    {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU}, {Qt::Key_Pause, 0x13}, {Qt::Key_CapsLock, 0x14},
    {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE}, {Qt::Key_PageUp, 0x21}, {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23}, {Qt::Key_Home, 0x24}, {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Down, VK_DOWN}, {Qt::Key_Select, 0x29}, {Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, 0x2D}, {Qt::Key_Delete, 0x2E}, {Qt::Key_Help, 0x2F}, {Qt::Key_Meta, 0x5B},
    {Qt::Key_Menu, 0x5D}, {Qt::Key_NumLock, 0x90}, {Qt::Key_ScrollLock, 0x91},
    {Qt::Key_Semicolon, 0xBA}, {Qt::Key_Colon, 0xBA}, {Qt::Key_Equal, 0xBB}, {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC}, {Qt::Key_Less, 0xBC}, {Qt::Key_Minus, 0xBD}, {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE}, {Qt::Key_Greater, 0xBE}, {Qt::Key_Slash, 0xBF}, {Qt::Key_Question, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0}, {Qt::Key_AsciiTilde, 0xC0}, {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_BraceLeft, 0xDB}, {Qt::Key_Backslash, 0xDC}, {Qt::Key_Bar, 0xDC},
    {Qt::Key_BracketRight, 0xDD}, {Qt::Key_BraceRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},
    {Qt::Key_QuoteDbl, 0xDE},
};

// Shifted digits arrive as the symbols printed above them.
constexpr KeyCode shiftedDigits[] = {
    {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'}, {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'},
};

// These are consulted only when Qt's keypad modifier is set; the same Qt codes also appear in the
// main tables.
constexpr KeyCode keypadKeys[] = {
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B}, {Qt::Key_Minus, 0x6D}, {Qt::Key_Period, 0x6E},
    {Qt::Key_Slash, 0x6F},
};

// A linear search that returns the first match, or 0 when none is found, which callers treat as
// not in this table.
std::uint16_t Find(const auto& table, int qtKey)
{
    for (const KeyCode& code : table)
        if (code.qtKey == qtKey)
            return code.virtualKey;
    return 0;
}

} // namespace

std::uint16_t VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    // Keypad digits become 0x60 plus the digit, so keypad 7 gives 0x67. Without the modifier the
    // same key is the main-block digit.
    if (event.modifiers().testFlag(Qt::KeypadModifier)) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return static_cast<std::uint16_t>(0x60 + key - Qt::Key_0);
        // A keypad key missing from keypadKeys falls through to the general checks below.
        if (const std::uint16_t code = Find(keypadKeys, key))
            return code;
    }
    // Qt's codes for A to Z and 0 to 9 equal the virtual-key codes, so the key is returned
    // unchanged.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<std::uint16_t>(key);
    // F-keys are contiguous in both sets, so Key_F5 gives VK_F1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<std::uint16_t>(VK_F1 + key - Qt::Key_F1);
    if (const std::uint16_t code = Find(keyCodes, key))
        return code;
    // This is tried last, so Key_Asterisk off the keypad becomes '8'; a key in no table gives 0.
    return Find(shiftedDigits, key);
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState shift;
    // Each modifier and button maps on its own; with none held the state is empty.
    if (modifiers.testFlag(Qt::ShiftModifier))
        shift.Include(ssShift);
    if (modifiers.testFlag(Qt::ControlModifier))
        shift.Include(ssCtrl);
    if (modifiers.testFlag(Qt::AltModifier))
        shift.Include(ssAlt);
    if (buttons.testFlag(Qt::LeftButton))
        shift.Include(ssLeft);
    if (buttons.testFlag(Qt::RightButton))
        shift.Include(ssRight);
    if (buttons.testFlag(Qt::MiddleButton))
        shift.Include(ssMiddle);
    return shift;
}

std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return mbLeft;
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    // Other buttons, including NoButton on a move event, give no value.
    default: return std::nullopt;
    }
}
