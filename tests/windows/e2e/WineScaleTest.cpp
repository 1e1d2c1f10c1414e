#include "tests/windows/e2e/FigureAgainstExport.h"
#include "tests/windows/e2e/WineFixture.h"

#include <cstdlib>
#include <map>
#include <string>

namespace {

constexpr std::int32_t layoutPixelsPerInch = 96;
constexpr std::int32_t stripCounts[] = {0, 1, 3, 7, 15, 31, 63, 127, 255};

// The layout's pixels on a screen of ppi pixels per inch: each edge at the
// nearest screen pixel, as the layer puts it.
struct TScale {
    std::int32_t ppi;
    std::int32_t ToScreen(std::int32_t v) const { return (2 * v * ppi + layoutPixelsPerInch) / (2 * layoutPixelsPerInch); }
    // The largest layout length the screen's holds.
    std::int32_t FittedFromScreen(std::int32_t v) const
    {
        const std::int32_t layout = (2 * v * layoutPixelsPerInch + ppi) / (2 * ppi);
        return ToScreen(layout) > v ? layout - 1 : layout;
    }
    // The square of screen pixels an image's pixel covers.
    std::int32_t PixelSize() const { return ppi / layoutPixelsPerInch; }
    // Screen pixels from one world unit to the next: the start-up zoom's 64
    // pixels at 96 pixels per inch, grown with the screen's scale.
    std::int32_t Unit() const { return 64 * ppi / layoutPixelsPerInch; }
    // A rectangle of the layout, relative to a parent at origin on the screen.
    QRect Place(QPoint origin, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) const
    {
        return QRect(QPoint(ToScreen(left), ToScreen(top)) + origin, QPoint(ToScreen(right) - 1, ToScreen(bottom) - 1) + origin);
    }
};

// Where the window's parts lie on the screen at a scale, from the client
// area the window manager gave the maximised window.
struct TScaledLayout {
    TScaledLayout(const QRect& client, TScale scale) : scale(scale)
    {
        const std::int32_t width = scale.FittedFromScreen(client.width());
        const std::int32_t height = scale.FittedFromScreen(client.height());
        const std::int32_t drawing = width - 134;
        const QRect panelImage = scale.Place(client.topLeft(), 0, 0, drawing, height);
        const QRect panelMain = scale.Place(client.topLeft(), drawing, 0, width, height);
        title = scale.Place(panelImage.topLeft(), 1, 1, drawing - 1, 42);
        image = scale.Place(panelImage.topLeft(), 1, 42, drawing - 1, height - 1);
        buttonBegin = scale.Place(panelMain.topLeft(), 24, 224, 24 + 97, 224 + 33);
    }

    TScale scale;
    QRect title;
    QRect image;
    QRect buttonBegin;
};

// Under Wine at more than 96 pixels per inch the window's client area has
// fewer rows than its X window, whose last rows stay black: the layout
// fills the client area the program is told of, which ends above them.
QRect ShownClient(const TScreenShot& shot, QRect client)
{
    std::int32_t bottom = client.bottom();
    while (bottom > client.top() && shot.Pixel(client.right(), bottom) == ScreenColor::Black)
        --bottom;
    client.setBottom(bottom);
    return client;
}

// The image's bitmap keeps the size it was made at, in the first resize;
// where it does not reach, the panel's face shows. Wine may give the window
// its last rows after that resize.
QRect ShownBitmap(const TScreenShot& shot, QRect image)
{
    const auto face = [&](std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
        for (std::int32_t y = y0; y <= y1; ++y)
            for (std::int32_t x = x0; x <= x1; ++x)
                if (shot.Pixel(x, y) != ScreenColor::BtnFace)
                    return false;
        return true;
    };
    while (image.height() > 0 && face(image.left(), image.bottom(), image.right(), image.bottom()))
        image.setBottom(image.bottom() - 1);
    while (image.width() > 0 && face(image.right(), image.top(), image.right(), image.bottom()))
        image.setRight(image.right() - 1);
    return image;
}

// A button's frame on its bounds and the panel's face all round it.
std::vector<std::string> ButtonMismatches(const TScreenShot& shot, const QRect& button)
{
    std::vector<std::string> out;
    const QRect around = button.adjusted(-1, -1, 1, 1);
    const QPoint outside[] = {{around.center().x(), around.top()}, {around.center().x(), around.bottom()}, {around.left(), around.center().y()},
        {around.right(), around.center().y()}};
    const QPoint edges[] = {{button.center().x(), button.top()}, {button.center().x(), button.bottom()}, {button.left(), button.center().y()},
        {button.right(), button.center().y()}};
    for (QPoint p : outside)
        if (shot.Pixel(p.x(), p.y()) != ScreenColor::BtnFace)
            out.push_back("ButtonBegin: the face is " + ColorName(shot.Pixel(p.x(), p.y())) + " just outside it");
    for (QPoint p : edges)
        if (shot.Pixel(p.x(), p.y()) == ScreenColor::BtnFace)
            out.push_back("ButtonBegin: no frame at its edge");
    return out;
}

// The x axis is the longest black row of the image; its ticks stand above
// and below it. The distance between ticks that occurs most often is the
// unit, whatever else crosses the axis (the y axis, b's dotted line).
std::int32_t UnitOnScreen(const TScreenShot& shot, const QRect& image, std::int32_t pixelSize)
{
    std::int32_t axis = -1;
    std::int32_t longest = 0;
    for (std::int32_t y = image.top(); y <= image.bottom(); ++y) {
        std::int32_t run = 0;
        for (std::int32_t x = image.left(); x <= image.right(); ++x) {
            run = shot.Pixel(x, y) == ScreenColor::Black ? run + 1 : 0;
            if (run > longest) {
                longest = run;
                axis = y;
            }
        }
    }
    if (axis < 0)
        return 0;
    std::vector<std::int32_t> ticks;
    bool inTick = false;
    for (std::int32_t x = image.left(); x <= image.right(); ++x) {
        const bool tick = shot.Pixel(x, axis - 2) == ScreenColor::Black && shot.Pixel(x, axis + pixelSize + 1) == ScreenColor::Black;
        if (tick && !inTick)
            ticks.push_back(x);
        inTick = tick;
    }
    std::map<std::int32_t, int> gaps;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        ++gaps[ticks[i] - ticks[i - 1]];
    std::int32_t unit = 0;
    int most = 0;
    for (const auto& [gap, count] : gaps)
        if (count > most) {
            most = count;
            unit = gap;
        }
    return unit;
}

// The screen's image with each square of screen pixels one pixel again, or
// nothing if a square holds two colours.
std::optional<QImage> ImagePixels(const TScreenShot& shot, const QRect& image, std::int32_t size, std::string& problem)
{
    QImage pixels(image.width() / size, image.height() / size, QImage::Format_RGB32);
    for (std::int32_t y = 0; y < pixels.height(); ++y)
        for (std::int32_t x = 0; x < pixels.width(); ++x) {
            const std::uint32_t color = shot.Pixel(image.left() + x * size, image.top() + y * size);
            for (std::int32_t dy = 0; dy < size; ++dy)
                for (std::int32_t dx = 0; dx < size; ++dx)
                    if (shot.Pixel(image.left() + x * size + dx, image.top() + y * size + dy) != color) {
                        problem = "the image's pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is no square of one colour";
                        return std::nullopt;
                    }
            pixels.setPixel(x, y, 0xFF000000 | color);
        }
    return pixels;
}

class WineScale : public WineFixture {
protected:
    // The test starts the program at each scale in turn.
    std::int32_t PixelsPerInch() const override { return ppi; }

    // Compares the figure, its pixels made single again, with the export at
    // the image's size for the strips it shows, where the bitmap reaches.
    // The window centres the figure on the image, which may have grown past
    // its bitmap since. At a zoom less than the start-up's, whose strips
    // lie elsewhere, the figure is that of whichever strip count's export
    // it equals.
    std::vector<std::string> FigureMismatches(const TScreenShot& shot, const TScaledLayout& at, std::int32_t unit)
    {
        const std::int32_t size = at.scale.PixelSize();
        std::string problem;
        const auto pixels = ImagePixels(shot, ShownBitmap(shot, at.image), size, problem);
        if (!pixels)
            return {problem};
        const TScreenShot single(*pixels);
        const QRect bitmap(0, 0, pixels->width(), pixels->height());
        const QSize image = at.image.size() / size;
        const std::int32_t imageUnit = unit / size;
        if (imageUnit != TFigureOnScreen::Pixels(1)) {
            const QPoint origin(image.width() / 2 - 6 * imageUnit, image.height() / 2 - 3 * imageUnit);
            const TFigureAgainstExport figure(bitmap, origin, {}, imageUnit);
            for (std::int32_t n : stripCounts)
                if (figure.Differences(single, Exported(n, image, imageUnit / 2).copy(bitmap)).empty())
                    return {};
            return {"the figure at zoom " + std::to_string(imageUnit / 2) + " is the export of no strip count"};
        }
        const QPoint origin = QPoint(image.width() / 2, image.height() / 2) + QPoint(-TFigureOnScreen::Pixels(6), TFigureOnScreen::Pixels(-3));
        const TFigureOnScreen axes(bitmap, origin);
        std::vector<std::string> wrong = axes.AxesMismatches(single);
        if (!wrong.empty())
            return wrong;
        const auto sides = axes.RedSides(single);
        for (std::int32_t n : stripCounts)
            if (sides && TFigureOnScreen::PredictedSides(n) == *sides)
                return TFigureAgainstExport(bitmap, origin, {}).Differences(single, Exported(n, image).copy(bitmap));
        return {"the figure's strips are those of no strip count"};
    }

    std::int32_t ppi = 96;
};

// Wine as a laptop sets it at 125 % and 150 % and a 4K screen at 200 %: the
// title's text, the buttons and the figure grow with the scale, crisp. At
// 200 % each pixel of the figure is a square of two by two screen pixels
// and the figure is, pixel for pixel, the one at 96 pixels per inch; on
// this full-HD screen, at the lesser zoom at which it fits.
TEST_F(WineScale, TheTitleTheButtonsAndTheFigureGrowWithTheScreensPixelsPerInch)
{
    std::map<std::int32_t, std::int32_t> titleHeights;
    for (const std::int32_t scaled : {96, 120, 144, 192}) {
        SCOPED_TRACE(std::to_string(scaled) + " pixels per inch");
        if (scaled != ppi) {
            CloseProgram();
            ppi = scaled;
            ASSERT_NO_FATAL_FAILURE(StartProgram());
        }
        std::int32_t titleHeight = 0;
        EXPECT_TRUE(WaitForScreen("the window at " + std::to_string(ppi) + " pixels per inch", [&](const TScreenShot& shot) {
            const TScaledLayout at(ShownClient(shot, layout->Client()), TScale{ppi});
            std::vector<std::string> wrong = ButtonMismatches(shot, at.buttonBegin);
            QRect ink;
            if (shot.DarkPixels(at.title.adjusted(at.scale.ToScreen(1), at.scale.ToScreen(1), -at.scale.ToScreen(1), -at.scale.ToScreen(1)), &ink) < 20)
                wrong.push_back("the title has no caption");
            titleHeight = ink.height();
            const std::int32_t unit = UnitOnScreen(shot, at.image, at.scale.PixelSize());
            // Full HD at 200 % holds the figure at a lesser zoom only.
            const bool fits = ppi < 192;
            if (fits ? unit != at.scale.Unit() : unit >= at.scale.Unit() || unit % (2 * at.scale.PixelSize()) != 0)
                wrong.push_back("the figure's unit is " + std::to_string(unit) + " screen pixels, the start-up's " + std::to_string(at.scale.Unit()));
            if (wrong.empty() && at.scale.PixelSize() > 1)
                wrong = FigureMismatches(shot, at, unit);
            if (wrong.empty())
                shot.Save(std::string(E2E_OUTPUT_DIR) + "/WineScale-" + std::to_string(ppi) + ".png");
            return wrong;
        }));
        titleHeights[ppi] = titleHeight;
    }
    // GDI's glyphs at each size: the caption's ink as high as at 96 pixels
    // per inch times the scale, give or take two pixels.
    for (const auto& [scaled, height] : titleHeights) {
        SCOPED_TRACE(std::to_string(scaled) + " pixels per inch");
        EXPECT_NEAR(height, titleHeights[96] * scaled / 96.0, 2.0);
    }
}

struct TScreenCase {
    const char* name;
    std::int32_t width, height, ppi;
};

// The screens of a class: a teacher's laptop at full HD at 100 %, 125 % and
// 150 %, one of 1366 x 768 at 125 %, and an XGA projector.
const TScreenCase screenCases[] = {
    {"FullHDAt96", 1920, 1080, 96},
    {"FullHDAt120", 1920, 1080, 120},
    {"FullHDAt144", 1920, 1080, 144},
    {"Laptop1366x768At120", 1366, 768, 120},
    {"Projector1024x768At96", 1024, 768, 96},
};

constexpr std::int32_t margin = 4;
constexpr std::int32_t tickReach = 4;

// The image's pixels in the margin along its edges that are not white,
// the axes apart, which may run on past the edges.
std::int32_t PixelsInTheMargin(const TScreenShot& shot, const QRect& image, QPoint origin)
{
    std::int32_t count = 0;
    for (std::int32_t y = 0; y < image.height(); ++y)
        for (std::int32_t x = 0; x < image.width(); ++x) {
            const bool inMargin = x < margin || y < margin || x >= image.width() - margin || y >= image.height() - margin;
            const bool onAxis = std::abs(x - origin.x()) <= tickReach || std::abs(y - origin.y()) <= tickReach;
            count += inMargin && !onAxis && shot.Pixel(image.left() + x, image.top() + y) != ScreenColor::White;
        }
    return count;
}

class WineScreens : public WineScale, public ::testing::WithParamInterface<TScreenCase> {
protected:
    WineScreens() { ppi = GetParam().ppi; }
    QSize ScreenSize() const override { return QSize(GetParam().width, GetParam().height); }
};

// On each screen the figure with the most strips is whole, its margin
// white, at the start-up zoom or at the largest that fits; the bitmap
// fills the image; and at 96 pixels per inch the figure is the export's at
// the image's size and that zoom, outside the labels.
TEST_P(WineScreens, TheWholeFigureWithTheMostStripsIsOnTheImageAndNoPanelShowsThrough)
{
    const TScale scale{ppi};
    const std::int32_t size = scale.PixelSize();
    ASSERT_TRUE(WaitForScreen("the first figure", [&](const TScreenShot& shot) -> std::vector<std::string> {
        const TScaledLayout at(ShownClient(shot, layout->Client()), scale);
        if (UnitOnScreen(shot, at.image, size) == 0)
            return {"no figure on the image"};
        return {};
    }));
    // From the first figure's none to 255 strips, a press at a time: each
    // draws another figure.
    for (int press = 0; press < 8; ++press) {
        const auto before = TScreenShot::Take(*session);
        ASSERT_TRUE(before);
        XDoTool({"key", "Return"});
        ASSERT_TRUE(WaitForScreen("the figure after a press", [&](const TScreenShot& shot) -> std::vector<std::string> {
            const QRect image = layout->Client();
            for (std::int32_t y = image.top(); y <= image.bottom(); y += 3)
                for (std::int32_t x = image.left(); x <= image.right(); x += 3)
                    if (shot.Pixel(x, y) != before->Pixel(x, y))
                        return {};
            return {"the same figure"};
        }));
    }
    EXPECT_TRUE(WaitForScreen("the figure with 255 strips", [&](const TScreenShot& shot) {
        std::vector<std::string> wrong;
        const TScaledLayout at(ShownClient(shot, layout->Client()), scale);
        const std::int32_t unit = UnitOnScreen(shot, at.image, size);
        if (unit <= 0 || unit > scale.Unit())
            return std::vector<std::string>{"the figure's unit is " + std::to_string(unit) + " screen pixels"};
        if (ShownBitmap(shot, at.image) != at.image)
            wrong.push_back("the panel's face shows where the bitmap ends");
        const QSize image = at.image.size() / size;
        const std::int32_t imageUnit = unit / size;
        const QPoint origin = QPoint(image.width() / 2 - 6 * imageUnit, image.height() / 2 - 3 * imageUnit);
        if (const std::int32_t inMargin = PixelsInTheMargin(shot, at.image, origin * size); inMargin > 0)
            wrong.push_back(std::to_string(inMargin) + " pixels of the figure lie in the margin or past the edges");
        if (wrong.empty() && size == 1 && ppi == layoutPixelsPerInch) {
            const QImage& exported = Exported(255, image, imageUnit / 2);
            wrong = TFigureAgainstExport(at.image, origin, {}, imageUnit).Differences(shot, exported);
        }
        if (wrong.empty())
            shot.Save(std::string(E2E_OUTPUT_DIR) + "/WineScreens-" + GetParam().name + ".png");
        return wrong;
    }));
}

INSTANTIATE_TEST_SUITE_P(OfAClass, WineScreens, ::testing::ValuesIn(screenCases),
    [](const ::testing::TestParamInfo<TScreenCase>& info) { return std::string(info.param.name); });

} // namespace
