#pragma once
#include "vcl/core/Types.h"

#include <Qt>

#include <cstdint>
#include <optional>

class QKeyEvent;

// The virtual-key code of a Qt key event, or 0 for a key without one.
std::uint16_t VirtualKeyOf(const QKeyEvent& event);

// The modifier keys and the mouse buttons held.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);

// The button of a mouse event; none for buttons the layer has no name for.
std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button);
