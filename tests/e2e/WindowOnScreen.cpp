#include "tests/e2e/WindowOnScreen.h"

#include "tests/e2e/ScreenShot.h"

#include <cstdlib>

namespace {

constexpr int mainPanelWidth = 134;
constexpr int titleHeight = 41;
constexpr int bevel = 1;
const QRect buttonBeginBounds(24, 224, 97, 33);
// In the bottom panel of the right panel, 50 pixels high, 16 pixels in
// from its right edge as laid out.
constexpr int closePanelHeight = 50;
const QRect buttonCloseBounds(20, 9, 96, 30);
// Fewer dark pixels than this are no caption.
constexpr int captionPixels = 20;
// How far the caption's ink may lie off the middle of its panel: glyphs
// are centred by their advance, not by their ink.
constexpr int captionOffCentre = 4;

std::string At(QPoint p)
{
    return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
}

// Checks every pixel from one point to another (a row or a column) and
// reports the first one of a wrong colour with the number of them.
void CheckLine(const TScreenShot& shot, QPoint from, QPoint to, std::uint32_t color, const std::string& what, std::vector<std::string>& out)
{
    const QPoint step(from.x() == to.x() ? 0 : 1, from.y() == to.y() ? 0 : 1);
    int wrong = 0;
    std::string first;
    for (QPoint p = from;; p += step) {
        if (!shot.Contains(p.x(), p.y()) || shot.Pixel(p.x(), p.y()) != color) {
            if (wrong++ == 0)
                first = At(p) + " is " + (shot.Contains(p.x(), p.y()) ? ColorName(shot.Pixel(p.x(), p.y())) : "off the screen");
        }
        if (p == to)
            break;
    }
    if (wrong > 0)
        out.push_back(what + ": " + std::to_string(wrong) + " pixels not " + ColorName(color) + ", first " + first);
}

} // namespace

TWindowOnScreen::TWindowOnScreen(const QRect& client) : client_(client)
{
}

QRect TWindowOnScreen::DrawingPanel() const
{
    return {client_.left(), client_.top(), client_.width() - mainPanelWidth, client_.height()};
}

QRect TWindowOnScreen::Title() const
{
    const QRect panel = DrawingPanel().adjusted(bevel, bevel, -bevel, -bevel);
    return {panel.left(), panel.top(), panel.width(), titleHeight};
}

QRect TWindowOnScreen::Image() const
{
    return DrawingPanel().adjusted(bevel, bevel + titleHeight, -bevel, -bevel);
}

// The image centre as the window computes it: half the size, truncated.
QPoint TWindowOnScreen::ImageCentre() const
{
    return {Image().width() / 2, Image().height() / 2};
}

QRect TWindowOnScreen::MainPanel() const
{
    return {client_.right() + 1 - mainPanelWidth, client_.top(), mainPanelWidth, client_.height()};
}

QRect TWindowOnScreen::ButtonBegin() const
{
    return buttonBeginBounds.translated(MainPanel().topLeft());
}

QRect TWindowOnScreen::ButtonClose() const
{
    const QRect inside = MainPanel().adjusted(bevel, bevel, -bevel, -bevel);
    return buttonCloseBounds.translated(inside.left(), inside.bottom() + 1 - closePanelHeight);
}

std::vector<std::string> TWindowOnScreen::Mismatches(const TScreenShot& shot) const
{
    std::vector<std::string> out;
    CheckBevels(shot, DrawingPanel(), "drawing panel", out);
    CheckBevels(shot, MainPanel(), "right panel", out);
    CheckTitle(shot, out);
    // The image is white at its four edges: the figure lies well inside.
    const QRect image = Image();
    CheckLine(shot, image.topLeft(), image.topRight(), ScreenColor::White, "image, top row", out);
    CheckLine(shot, image.bottomLeft(), image.bottomRight(), ScreenColor::White, "image, bottom row", out);
    CheckLine(shot, image.topRight(), image.bottomRight(), ScreenColor::White, "image, right column", out);
    CheckButton(shot, ButtonBegin(), "ButtonBegin", out);
    CheckButton(shot, ButtonClose(), "ButtonClose", out);
    return out;
}

// A raised bevel: light along the top and the left, shadow along the right
// and the bottom, which are drawn last and so own the corners.
void TWindowOnScreen::CheckBevels(const TScreenShot& shot, const QRect& panel, const char* name, std::vector<std::string>& out) const
{
    const std::string what = name;
    CheckLine(shot, panel.topLeft(), panel.topRight() - QPoint(1, 0), ScreenColor::White, what + ", top bevel", out);
    CheckLine(shot, panel.topLeft(), panel.bottomLeft() - QPoint(0, 1), ScreenColor::White, what + ", left bevel", out);
    CheckLine(shot, panel.topRight(), panel.bottomRight(), ScreenColor::BevelShadow, what + ", right bevel", out);
    CheckLine(shot, panel.bottomLeft(), panel.bottomRight(), ScreenColor::BevelShadow, what + ", bottom bevel", out);
}

// The title panel runs across the whole drawing area with its caption in
// the middle.
void TWindowOnScreen::CheckTitle(const TScreenShot& shot, std::vector<std::string>& out) const
{
    const QRect title = Title();
    CheckBevels(shot, title, "title panel", out);
    CheckLine(shot, {title.left() + bevel, title.top() + bevel}, {title.left() + 40, title.top() + bevel}, ScreenColor::BtnFace,
        "title panel, inside at the left", out);
    CheckLine(shot, {title.right() - 40, title.bottom() - bevel}, {title.right() - bevel, title.bottom() - bevel}, ScreenColor::BtnFace,
        "title panel, inside at the right", out);
    QRect ink;
    const int dark = shot.DarkPixels(title.adjusted(bevel, bevel, -bevel, -bevel), &ink);
    if (dark < captionPixels)
        out.push_back("title panel: no caption (" + std::to_string(dark) + " dark pixels)");
    else if (std::abs(ink.center().x() - title.center().x()) > captionOffCentre || std::abs(ink.center().y() - title.center().y()) > captionOffCentre)
        out.push_back("title panel: caption centred at " + At(ink.center()) + ", not at " + At(title.center()));
}

// A button: its frame on its bounds, the panel's face all round it, its
// caption inside.
void TWindowOnScreen::CheckButton(const TScreenShot& shot, const QRect& button, const char* name, std::vector<std::string>& out) const
{
    const std::string what = name;
    const QRect around = button.adjusted(-1, -1, 1, 1);
    CheckLine(shot, around.topLeft(), around.topRight(), ScreenColor::BtnFace, what + ", above", out);
    CheckLine(shot, around.bottomLeft(), around.bottomRight(), ScreenColor::BtnFace, what + ", below", out);
    CheckLine(shot, around.topLeft(), around.bottomLeft(), ScreenColor::BtnFace, what + ", left of it", out);
    CheckLine(shot, around.topRight(), around.bottomRight(), ScreenColor::BtnFace, what + ", right of it", out);
    const QPoint edges[] = {{button.center().x(), button.top()}, {button.center().x(), button.bottom()},
        {button.left(), button.center().y()}, {button.right(), button.center().y()}};
    for (QPoint p : edges)
        if (shot.Pixel(p.x(), p.y()) == ScreenColor::BtnFace)
            out.push_back(what + ": no frame at " + At(p));
    const int dark = shot.DarkPixels(button.adjusted(2, 2, -2, -2));
    if (dark < captionPixels)
        out.push_back(what + ": no caption (" + std::to_string(dark) + " dark pixels)");
}
