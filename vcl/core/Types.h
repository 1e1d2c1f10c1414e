/*
 * Shared value types for the graphics layer: colours as 32-bit words, points, rectangles, small
 * bit sets over enumerations, the drawing and layout enumerations, and virtual-key codes. TSet
 * keeps one bit per member in a 32-bit word, so an enumeration used with it must stay below 32
 * members.
 */
#pragma once
#include <cstdint>
#include <initializer_list>

// Colours are Windows RGB values, 0x00BBGGRR. Values with the top bit set
// name system colours, which ColorToRGB resolves.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clGray = 0x808080;
constexpr TColor clYellow = 0x00FFFF;
// With the top bit set these are not pixel values; only ColorToRGB turns them into RGB.
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clWindowText = 0x80000008;

// The RGB value of a colour, system colours resolved.
TColor ColorToRGB(TColor color);

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    // Right and Bottom lie one past the last column and row, so {0, 0, 10, 5} is 10 by 5 pixels; a
    // reversed rectangle gives a negative width.
    std::int32_t Width() const { return Right - Left; }
    std::int32_t Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

// A small set of enumeration members, as the component library's sets are.
template <typename E>
class TSet {
public:
    constexpr TSet() = default;
    // A member listed twice sets the same bit twice, so the set holds it once.
    constexpr TSet(std::initializer_list<E> members)
    {
        for (E m : members)
            bits_ |= Bit(m);
    }
    constexpr bool Contains(E m) const { return (bits_ & Bit(m)) != 0; }
    constexpr TSet& Include(E m)
    {
        bits_ |= Bit(m);
        return *this;
    }
    // Excluding a member that is absent leaves the bits unchanged.
    constexpr TSet& Exclude(E m)
    {
        bits_ &= ~Bit(m);
        return *this;
    }
    constexpr bool Empty() const { return bits_ == 0; }
    // Equality compares the bit words, so the order members were added in does not matter.
    constexpr bool operator==(const TSet&) const = default;

private:
    // Member m is bit m: ssCtrl, the third enumerator, is 0x4. A value of 32 or more would shift
    // past the word.
    static constexpr std::uint32_t Bit(E m) { return 1u << static_cast<unsigned>(m); }
    std::uint32_t bits_ = 0;
};

// The declaration order fixes each member's bit, so reordering these changes every stored set.
enum TShiftStateMember { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateMember>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
enum TFillStyle { fsSurface, fsBorder };

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;

// Virtual-key codes the program and the layer use.
constexpr std::uint16_t VK_TAB = 0x09;
constexpr std::uint16_t VK_RETURN = 0x0D;
constexpr std::uint16_t VK_SHIFT = 0x10;
constexpr std::uint16_t VK_CONTROL = 0x11;
constexpr std::uint16_t VK_MENU = 0x12;
constexpr std::uint16_t VK_ESCAPE = 0x1B;
constexpr std::uint16_t VK_SPACE = 0x20;
constexpr std::uint16_t VK_LEFT = 0x25;
constexpr std::uint16_t VK_UP = 0x26;
constexpr std::uint16_t VK_RIGHT = 0x27;
constexpr std::uint16_t VK_DOWN = 0x28;
constexpr std::uint16_t VK_F1 = 0x70;
