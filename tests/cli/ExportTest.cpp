#include "app/Strips.h"
#include "tests/app/FormMainFixture.h"
#include "tests/cli/ProgramRun.h"
#include "vcl/platform/qt/QtRaster.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <map>

namespace {

// The exported files against the real window's drawing area.
class Export : public FormMainFixture {
protected:
    QImage WindowImage()
    {
        return ImageOver(form->Image->Canvas()->Bitmap()).copy();
    }

    // What the window shows for each count of the cycle: 0 right after
    // start-up, each other count after the press of the button that draws it.
    std::map<std::int32_t, QImage> WindowCycle()
    {
        std::map<std::int32_t, QImage> images{{0, WindowImage()}};
        while (!images.contains(form->StripCount)) {
            const std::int32_t n = form->StripCount;
            form->ButtonBegin->Click();
            images[n] = WindowImage();
        }
        return images;
    }

    // The window's drawing area, as --size takes it: on the suite's screen
    // the offscreen platform's window frame takes 2 pixels a side.
    QString WindowSize() { return QString("%1x%2").arg(form->Image->Width()).arg(form->Image->Height()); }

    QImage Exported(std::int32_t n)
    {
        return QImage(folder.filePath(QString("teisekibun-%1.png").arg(n))).convertToFormat(QImage::Format_RGB32);
    }

    static void ExpectSamePixels(const QImage& actual, const QImage& expected)
    {
        ASSERT_FALSE(actual.isNull());
        ASSERT_EQ(actual.size(), expected.size());
        int differing = 0;
        QPoint first;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if ((actual.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF) && differing++ == 0)
                    first = {x, y};
        EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y();
    }

    // The box of the pixels that are not white.
    static QRect Drawn(const QImage& image)
    {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    QTemporaryDir folder;
};

TEST_F(Export, WritesTheWholeCycleAsTheWindowDrawsIt)
{
    const std::map<std::int32_t, QImage> window = WindowCycle();
    ASSERT_EQ(window.size(), 9u);

    const TProgramRun run = RunProgram({"--export", folder.path(), "--size", WindowSize()});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    EXPECT_EQ(run.Errors, "");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 9);
    for (const auto& [n, expected] : window) {
        SCOPED_TRACE(n);
        ExpectSamePixels(Exported(n), expected);
    }
}

// The window draws no strips only at start-up, on a new canvas; the export
// draws them after other counts too, and must show the same figure.
TEST_F(Export, NoStripsAfterOthersIsStillTheStartUpFigure)
{
    const QImage startUp = WindowImage();
    const TProgramRun run = RunProgram({"--export", folder.path(), "--strips", "255,7,0", "--size", WindowSize()});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    ExpectSamePixels(Exported(0), startUp);
}

TEST_F(Export, TrimLeavesSixteenWhitePixelsAroundTheFigure)
{
    const QImage window = WindowCycle().at(7);
    const TProgramRun run = RunProgram({"--export", folder.path(), "--strips", "7", "--trim", "--size", WindowSize()});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QRect drawn = Drawn(window);
    ASSERT_TRUE(window.rect().contains(drawn.adjusted(-16, -16, 16, 16)));
    const QImage trimmed = Exported(7);
    ExpectSamePixels(trimmed, window.copy(drawn.adjusted(-16, -16, 16, 16)));
    EXPECT_EQ(Drawn(trimmed), QRect(16, 16, drawn.width(), drawn.height()));
}

TEST_F(Export, SizeAndZoomSetTheDrawingArea)
{
    const TProgramRun run = RunProgram({"--export", folder.path(), "--strips", "1", "--size", "640x480", "--zoom", "10"});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QImage image = Exported(1);
    ASSERT_EQ(image.size(), QSize(640, 480));
    // 20 pixels a unit, and the world point (6, -3) at the centre (320, 240).
    const auto pixel = [](double x, double y) { return QPoint(200 + static_cast<int>(20 * x), 180 - static_cast<int>(20 * y)); };
    EXPECT_EQ(image.pixel(pixel(0, 0)) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(image.pixel(pixel(IntervalStart, 0.2)) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(pixel(IntervalEnd, 0.5)) & 0xFFFFFF, 0xFF0000u);
}

// At 120 pixels per inch the zoom 13 is 32 pixels a unit (26 x 120 / 96 =
// 32.5, truncated), as the window's on a screen at 125 %: the export at
// zoom 16 and 96 is the same picture.
TEST_F(Export, PixelsPerInchScaleTheZoomAsTheWindowOnSuchAScreen)
{
    const TProgramRun scaled = RunProgram({"--export", folder.filePath("at120"), "--strips", "7", "--size", "640x480", "--zoom", "13", "--ppi", "120"});
    ASSERT_EQ(scaled.ExitCode, 0) << scaled.Errors.toStdString();
    const TProgramRun plain = RunProgram({"--export", folder.filePath("at96"), "--strips", "7", "--size", "640x480", "--zoom", "16"});
    ASSERT_EQ(plain.ExitCode, 0) << plain.Errors.toStdString();
    const QImage image = QImage(folder.filePath("at120/teisekibun-7.png")).convertToFormat(QImage::Format_RGB32);
    ExpectSamePixels(image, QImage(folder.filePath("at96/teisekibun-7.png")).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(image.pixel(320 - 6 * 32, 240 - 3 * 32) & 0xFFFFFF, 0x000000u) << "the axes cross 6 and 3 units from the centre";
}

// The drawing area of a window maximised on a full-HD screen without frame.
TEST_F(Export, DefaultsToAFullHdDrawingAreaInAFolderItMakes)
{
    const QString nested = folder.filePath("worksheet/figures");
    const TProgramRun run = RunProgram({"--export", nested, "--strips", "3,7"});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    EXPECT_EQ(QDir(nested).entryList(QDir::Files), QStringList({"teisekibun-3.png", "teisekibun-7.png"}));
    EXPECT_EQ(QImage(nested + "/teisekibun-7.png").size(), QSize(1784, 1037));
}

} // namespace
