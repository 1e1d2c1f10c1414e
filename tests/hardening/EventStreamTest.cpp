#include "tests/app/FormMainFixture.h"
#include "tests/hardening/EventStream.h"
#include "tests/support/QtWidgetOf.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>

namespace {

// The sanitizer build runs a shorter stream; both take their length from
// the build and their seed from a fixed default, and both can be told
// otherwise from the environment to replay a failure.
constexpr std::uint64_t defaultSeed = 20261216;

std::uint64_t Seed()
{
    const char* text = std::getenv("TEISEKIBUN_SEED");
    return text && *text ? std::strtoull(text, nullptr, 10) : defaultSeed;
}

int EventCount()
{
    const char* text = std::getenv("TEISEKIBUN_EVENTS");
    return text && *text ? std::atoi(text) : TEISEKIBUN_STREAM_EVENTS;
}

const std::set<std::string> systemTexts = {"整数のオーバーフロー.", "範囲チェックエラー.", "不正な浮動小数点数演算命令.",
    "0 による浮動小数点数除算.", "浮動小数点数のオーバーフロー."};

const std::set<std::int32_t> stripCycle = {1, 3, 7, 15, 31, 63, 127, 255};

class EventStreamRun : public FormMainFixture {
protected:
    void SetUp() override
    {
        FormMainFixture::SetUp();
        image = form->Image;
        bitmapWidth = image->Canvas()->Width();
        bitmapHeight = image->Canvas()->Height();
    }

    // What must hold after every event, whatever the user did.
    void ExpectSound(const EventStream& stream)
    {
        for (const Report& report : reports) {
            ASSERT_TRUE(systemTexts.contains(report.text)) << "an error not of the system's: " << report.text;
            ASSERT_EQ(report.caption, "hardening_tests");
            ++errorsSeen[report.text];
        }
        reports.clear();
        ASSERT_TRUE(stripCycle.contains(form->StripCount)) << form->StripCount;
        ASSERT_EQ(form->ButtonBegin->Caption(), form->StripCount <= 1 ? "始め" : "次");
        ASSERT_EQ(form->Image, image);
        ASSERT_EQ(form->Dragging, stream.DragExpected());
    }

    // What must hold once the event loop has caught up with the window's
    // changes of size.
    void ExpectSettled()
    {
        int images = 0;
        for (TComponent* c : form->PanelImage->Components())
            images += dynamic_cast<TMyImage*>(c) != nullptr;
        ASSERT_EQ(images, 1);
        ASSERT_EQ(image->Canvas()->Width(), bitmapWidth);
        ASSERT_EQ(image->Canvas()->Height(), bitmapHeight);
        ASSERT_EQ(form->ClientWidth(), WidgetOf(*form)->width());
        ASSERT_EQ(form->ClientHeight(), WidgetOf(*form)->height());
        // An error ends a redraw halfway and nothing is rolled back, so the
        // view is only held to its rule while none has come.
        if (errorsSeen.empty()) {
            ASSERT_EQ(form->ImageCenterX, image->Width() / 2);
            ASSERT_EQ(form->ImageCenterY, image->Height() / 2);
            double x, y;
            image->ScreenToWorld(form->ImageCenterX, form->ImageCenterY, x, y);
            const double pixel = 1.0 / image->Scale;
            ASSERT_NEAR(x, form->ViewCenterX + 6, pixel);
            ASSERT_NEAR(y, form->ViewCenterY - 3, pixel);
        }
    }

    TMyImage* image = nullptr;
    std::int32_t bitmapWidth = 0;
    std::int32_t bitmapHeight = 0;
    std::map<std::string, int> errorsSeen;
};

TEST_F(EventStreamRun, SurvivesEverythingAndKeepsItsState)
{
    const std::uint64_t seed = Seed();
    const int count = EventCount();
    std::printf("event stream: seed %llu, %d events (replay: TEISEKIBUN_SEED=%llu TEISEKIBUN_EVENTS=%d ctest -R EventStreamRun)\n",
        static_cast<unsigned long long>(seed), count, static_cast<unsigned long long>(seed), count);
    std::fflush(stdout);

    // Counted on the way through, for the record.
    int figures = 0;
    int resizes = 0;
    const TNotifyEvent figure = form->ButtonBegin->OnClick;
    form->ButtonBegin->OnClick = [&](TObject* sender) {
        ++figures;
        figure(sender);
    };
    const TNotifyEvent resize = form->OnResize;
    form->OnResize = [&](TObject* sender) {
        ++resizes;
        resize(sender);
    };

    EventStream stream(*form, seed);
    std::deque<std::string> recent;
    const auto start = std::chrono::steady_clock::now();
    for (int sent = 1; sent <= count; ++sent) {
        recent.push_back(stream.Next());
        if (recent.size() > 12)
            recent.pop_front();
        QCoreApplication::processEvents();
        ExpectSound(stream);
        if (!HasFatalFailure() && (sent % 1000 == 0 || sent == count)) {
            ProcessEvents();
            ExpectSettled();
        }
        if (HasFatalFailure()) {
            std::string last;
            for (const std::string& event : recent)
                last += "\n  " + event;
            ADD_FAILURE() << "after " << sent << " events of the stream with seed " << seed << "; the last ones:" << last
                          << "\nreplay: TEISEKIBUN_SEED=" << seed << " TEISEKIBUN_EVENTS=" << sent
                          << " ctest -R EventStreamRun --output-on-failure";
            return;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("event stream: %d events in %.1f s; %d figures drawn, %d resizes handled\n", count, seconds, figures, resizes);
    for (const auto& [kind, times] : stream.Sent())
        std::printf("event stream: %d x %s\n", times, kind.c_str());
    for (const auto& [text, times] : errorsSeen)
        std::printf("event stream: %d x %s\n", times, text.c_str());

    // The program still answers a press as it should.
    const std::int32_t strips = form->StripCount;
    QTest::mouseClick(WidgetOf(*form->ButtonBegin), Qt::LeftButton);
    if (reports.empty()) {
        EXPECT_EQ(form->StripCount, strips >= 128 ? 1 : 2 * strips + 1);
    }
}

} // namespace
