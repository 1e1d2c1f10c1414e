/*
 * Turns a color value into plain RGB, giving two named colors fixed values.
 */
#include "vcl/core/Types.h"

TColor ColorToRGB(TColor color)
{
    switch (color) {
    case clBtnFace:
        return 0xF0F0F0;
    case clWindowText:
        return clBlack;
    default:
        // Any other value keeps only its low 24 bits, so higher bits are dropped.
        return color & 0x00FFFFFF;
    }
}
