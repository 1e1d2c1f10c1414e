#include "tests/app/FormMainFixture.h"
#include "tests/support/QtWidgetOf.h"

#include <cstdio>
#include <unistd.h>

namespace {

class LongRun : public FormMainFixture {
protected:
    // Alternate pans, so that the view stays where it is, each with its
    // turn of the event loop, which shows it.
    void Pans(int count)
    {
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(WidgetOf(*form)->windowHandle(), i % 2 ? Qt::Key_Left : Qt::Key_Right);
            QCoreApplication::processEvents();
        }
    }
};

// Ten million redraws with the view kept where it is, each as a resize
// that changes no size runs it; the figure is left out so that only the
// mapping's state grows. Ordinary pans must then work as on the first day.
TEST_F(LongRun, PansAfterTenMillionRedrawsOfOriginGrowth)
{
    TMyImage& image = *form->Image;
    const TNotifyEvent figure = form->ButtonBegin->OnClick;
    form->ButtonBegin->OnClick = nullptr;
    for (int redraw = 0; redraw < 10'000'000; ++redraw)
        form->CenterOn(form->ViewCenterX, form->ViewCenterY);
    form->ButtonBegin->OnClick = figure;

    // Every world point is still on its pixel...
    double x, y;
    image.ScreenToWorld(form->ImageCenterX, form->ImageCenterY, x, y);
    EXPECT_NEAR(x, form->ViewCenterX + 6, 1.0 / image.Scale);
    EXPECT_NEAR(y, form->ViewCenterY - 3, 1.0 / image.Scale);
    // ...though the redraws' shift of 60 million units across would have
    // taken the origin far past 32 bits.
    EXPECT_LT(std::abs(image.Origin.X - form->ImageCenterX), 1 << 25);
    EXPECT_LT(std::abs(image.Origin.Y - form->ImageCenterY), 1 << 25);

    EXPECT_EQ(Pixel(PanToAndFroExactly(200)), clBlack);
    EXPECT_TRUE(reports.empty());
}

std::int64_t ResidentBytes()
{
    long total = 0;
    long resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    const int read = std::fscanf(statm, "%ld %ld", &total, &resident);
    std::fclose(statm);
    return read == 2 ? std::int64_t{resident} * sysconf(_SC_PAGESIZE) : -1;
}

TEST_F(LongRun, ResidentSetStaysPutOverTenThousandRedraws)
{
    if (TEISEKIBUN_SANITIZED)
        GTEST_SKIP() << "the address sanitizer keeps freed memory resident; its leak check stands in";
    Pans(100);
    const std::int64_t early = ResidentBytes();
    ASSERT_GT(early, 0);
    Pans(9'900);
    const std::int64_t late = ResidentBytes();
    std::printf("resident set: %lld KiB after 100 redraws, %lld KiB after 10000\n", static_cast<long long>(early / 1024),
        static_cast<long long>(late / 1024));
    EXPECT_LE(late - early, 1 << 20);
    EXPECT_TRUE(reports.empty());
}

} // namespace
