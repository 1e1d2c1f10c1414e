/*
 * Tests the platform's native window, button and image through real Win32 messages and the
 * recorded events. Most messages are posted and then processed by RunQueued or RunUntil; where a
 * handler must run at once, SendMessage is used instead. The tests cover these areas: moves and
 * states around maximising, a change of scale, changes of screen, close requests, key routing and
 * clicks, tool tips, message boxes and focus. Win32Escape runs one test per entry of escapes: it
 * makes the handler named in the entry throw and checks that the error box appears and the loop
 * goes on.
 */
#include "tests/windows/platform/Win32Fixture.h"

#include "vcl/core/Exceptions.h"
#include "vcl/platform/win32/ProgramFile.h"

namespace {

// The client area in screen coordinates, the form in which the layer reports moves to NativeMoved.
TRect ClientOnScreen(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return {client.left, client.top, client.right, client.bottom};
}

class Win32Window : public Win32Fixture {
protected:
    void SetUp() override
    {
        window = Platform().MakeWindow(events);
        window->SetText("定積分");
    }

    TRecordedEvents events;
    std::unique_ptr<TNativeWindow> window;
};

TEST_F(Win32Window, OpensMaximisedAndRestoresToTheBoundsSetMeanwhile)
{
    const HWND handle = HandleOf(*window);
    window->SetBounds({100, 120, 862, 651});
    window->Show(nwsMaximized);
    ASSERT_TRUE(RunUntil([&] { return !events.states.empty() && events.exposed > 0; }));
    EXPECT_EQ(events.states.front(), nwsMaximized);
    EXPECT_TRUE(IsZoomed(handle));
    ASSERT_FALSE(events.moves.empty());
    EXPECT_EQ(events.moves.back(), ClientOnScreen(handle));
    EXPECT_EQ(events.shownStates.back(), nwsMaximized);

    // A maximised window keeps new bounds for its restored place.
    window->SetBounds({200, 0, 962, 531});
    // Lets the bounds change be handled while maximised; the window must stay zoomed.
    RunQueued();
    EXPECT_TRUE(IsZoomed(handle));
    window->Show(nwsNormal);
    ASSERT_TRUE(RunUntil([&] { return ClientOnScreen(handle) == TRect{200, 0, 962, 531} && !events.states.empty() && events.states.back() == nwsNormal; }))
        << "the client area is " << ClientOnScreen(handle).Width() << " x " << ClientOnScreen(handle).Height() << " at " << ClientOnScreen(handle).Left
        << ", " << ClientOnScreen(handle).Top;
    EXPECT_EQ(events.moves.back(), (TRect{200, 0, 962, 531}));
    // The restore must not bring a second exposure.
    EXPECT_EQ(events.exposed, 1);
}

// Wine moves the window to the full screen before it says maximised; the
// move must not pass for the restored window's.
TEST_F(Win32Window, EveryMoveTellsTheStateTheWindowHasAtThatMoment)
{
    const HWND handle = HandleOf(*window);
    const TRect restored{100, 120, 862, 651};
    window->SetBounds(restored);
    window->Show(nwsNormal);
    ASSERT_TRUE(RunUntil([&] { return events.exposed > 0; }));
    // A second round checks that a maximise after a restore is reported the same way.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("maximised " + std::to_string(round + 1) + " times");
        events.moves.clear();
        events.shownStates.clear();
        window->Show(nwsMaximized);
        ASSERT_TRUE(RunUntil([&] { return IsZoomed(handle) && !events.moves.empty() && events.moves.back() == ClientOnScreen(handle); }));
        // Any move other than to the restored bounds must come with the maximised state.
        for (std::size_t i = 0; i < events.moves.size(); ++i)
            if (events.moves[i] != restored) {
                EXPECT_EQ(events.shownStates[i], nwsMaximized) << "move " << i << " to " << events.moves[i].Width() << " x " << events.moves[i].Height();
            }
        window->Show(nwsNormal);
        // Waits until the last reported move is the restored client area, not only until the
        // window is unzoomed.
        ASSERT_TRUE(RunUntil([&] { return !IsZoomed(handle) && ClientOnScreen(handle) == restored && events.moves.back() == restored; }));
        EXPECT_EQ(events.shownStates.back(), nwsNormal);
    }
}

// Windows tells of a monitor of another scale with the place it suggests:
// the layer hears of the scale, and of the move there.
TEST_F(Win32Window, AChangeOfScaleIsToldAndTheWindowTakesThePlaceWindowsSuggests)
{
    const HWND handle = HandleOf(*window);
    window->SetBounds({100, 120, 862, 651});
    window->Show(nwsNormal);
    ASSERT_TRUE(RunUntil([&] { return events.exposed > 0; }));
    EXPECT_EQ(window->PixelsPerInch(), static_cast<std::int32_t>(GetDpiForWindow(handle)));
    events.moves.clear();
    // The suggested rectangle is the whole frame: 1000 x 800 at 40, 50. The test later reads it
    // back with GetWindowRect.
    RECT suggested{40, 50, 40 + 1000, 50 + 800};
    // Both words of wParam carry the new DPI, 192. SendMessage runs the handler at once, and
    // RunQueued then handles whatever it posted.
    SendMessageW(handle, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    RunQueued();
    EXPECT_EQ(events.scales, std::vector<std::int32_t>{192});
    RECT frame;
    GetWindowRect(handle, &frame);
    EXPECT_EQ(frame.left, 40);
    EXPECT_EQ(frame.right - frame.left, 1000);
    EXPECT_EQ(frame.bottom - frame.top, 800);
    ASSERT_FALSE(events.moves.empty()) << "the move to the suggested place is not told";
    EXPECT_EQ(events.moves.back(), ClientOnScreen(handle));
}

// Another resolution and a task bar that takes another part of the screen
// are changes of the screen; other settings are not.
TEST_F(Win32Window, AChangeOfResolutionOrWorkAreaIsToldAsAChangeOfScreen)
{
    const HWND handle = HandleOf(*window);
    window->Show(nwsMaximized);
    ASSERT_TRUE(RunUntil([&] { return events.exposed > 0; }));
    // Sent as 32 bits per pixel at 1024 x 768. The count is read straight after, because
    // SendMessage returns only once it has been handled.
    SendMessageW(handle, WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768));
    EXPECT_EQ(events.screenChanges, 1);
    SendMessageW(handle, WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
    EXPECT_EQ(events.screenChanges, 2);
    // A wallpaper setting must leave the count at 2.
    SendMessageW(handle, WM_SETTINGCHANGE, SPI_SETDESKWALLPAPER, 0);
    EXPECT_EQ(events.screenChanges, 2);
}

TEST_F(Win32Window, TheCloseButtonAsksTheLayerAndClosesNothingItself)
{
    window->Show(nwsNormal);
    // The close request is counted, yet the window must stay visible.
    PostMessageW(HandleOf(*window), WM_CLOSE, 0, 0);
    RunQueued();
    EXPECT_EQ(events.closeRequests, 1);
    EXPECT_TRUE(IsWindowVisible(HandleOf(*window)));
}

TEST_F(Win32Window, APostedCallThatThrowsIsShownAndTheNextOneRuns)
{
    TAnsweredBox box;
    std::thread answer = Answer(ProgramStem(), box);
    bool ran = false;
    // The first call throws. The layer shows the error in a box captioned with the program's stem,
    // and Answer closes it. The second call must still run.
    Platform().Post([] { throw EIntOverflow(); });
    Platform().Post([&] { ran = true; });
    EXPECT_TRUE(RunUntil([&] { return box.Done.load(); }));
    answer.join();
    EXPECT_EQ(box.Text, "整数のオーバーフロー.");
    EXPECT_TRUE(ran);
}

class Win32Button : public Win32Window {
protected:
    void SetUp() override
    {
        // The base class's window must exist before the button is made on it.
        Win32Window::SetUp();
        window->SetBounds({50, 50, 450, 350});
        button = Platform().MakeButton(*window, buttonEvents);
        button->SetText("始め");
        button->SetBounds({20, 20, 117, 53});
        button->SetVisible(true);
        window->Show(nwsNormal);
        ASSERT_TRUE(RunUntil([&] { return events.exposed > 0; }));
        // The button holds the focus before each test. The key test checks that this focus is not
        // counted in focused.
        button->SetFocus(false);
        RunQueued();
    }

    // An lParam of 1 is a repeat count of one.
    void Key(UINT message, WPARAM key) { PostMessageW(HandleOf(*button), message, key, 1); }

    TRecordedEvents buttonEvents;
    std::unique_ptr<TNativeButton> button;
};

// The window sees every key before the button that has the focus, and the
// button gets only those the window lets go on.
TEST_F(Win32Button, KeysReachTheWindowFirstAndTheFocusedButtonOnlyIfTheyGoOn)
{
    EXPECT_EQ(GetFocus(), HandleOf(*button));
    EXPECT_EQ(buttonEvents.focused, 0) << "a focus the program gives is not the user's";

    // With keysGoOn false, the window's key handlers return false, so the space must not click the
    // button.
    events.keysGoOn = false;
    Key(WM_KEYDOWN, VK_SPACE);
    Key(WM_KEYUP, VK_SPACE);
    RunQueued();
    EXPECT_EQ(events.keysDown, std::vector<std::uint16_t>{VK_SPACE});
    EXPECT_EQ(events.keysUp, std::vector<std::uint16_t>{VK_SPACE});
    EXPECT_EQ(buttonEvents.clicked, 0);

    events.keysGoOn = true;
    Key(WM_KEYDOWN, VK_SPACE);
    Key(WM_KEYUP, VK_SPACE);
    RunQueued();
    EXPECT_EQ(buttonEvents.clicked, 1);
    // The button's own records get no keys; only its click is reported.
    EXPECT_TRUE(buttonEvents.keysDown.empty()) << "keys are the window's";
}

// The layer keeps every key from the controls; Alt+F4 still closes, as the
// system makes it a close request.
TEST_F(Win32Button, ASystemKeyGoesOnToTheSystemAfterTheWindowHasSeenIt)
{
    events.keysGoOn = false;
    // Bit 29 of lParam is the context code for Alt held, so the system turns this F4 into a close
    // request even though the window stops the key.
    constexpr LPARAM altHeld = LPARAM{1} << 29;
    PostMessageW(HandleOf(*button), WM_SYSKEYDOWN, VK_F4, 1 | altHeld);
    ASSERT_TRUE(RunUntil([&] { return events.closeRequests > 0; })) << "Alt+F4 asked nothing";
    EXPECT_EQ(events.keysDown, std::vector<std::uint16_t>{VK_F4});
    EXPECT_EQ(events.closeRequests, 1);
}

TEST_F(Win32Button, AClickFocusesTheButtonAsTheUsersDoingAndClicksIt)
{
    // The focus moves to the window first, so the click's focus on the button is a change that is
    // counted.
    window->SetFocus(false);
    RunQueued();
    // 10, 10 lies inside the 97 x 33 button.
    const LPARAM inside = MAKELPARAM(10, 10);
    PostMessageW(HandleOf(*button), WM_LBUTTONDOWN, MK_LBUTTON, inside);
    PostMessageW(HandleOf(*button), WM_LBUTTONUP, 0, inside);
    RunQueued();
    EXPECT_EQ(buttonEvents.focused, 1);
    EXPECT_EQ(buttonEvents.clicked, 1);
    EXPECT_EQ(GetFocus(), HandleOf(*button));
}

// An exception must not leave a window procedure: it is shown with the
// stop icon, its text with a full stop and the program's name, and the
// program goes on taking messages.
struct TEscape {
    // Must equal the string TRecordedEvents::Raise compares with throwIn.
    const char* handler;
    // Posts what makes the handler run.
    void (*provoke)(HWND window, HWND button, HWND image);
};

// Lets gtest print a parameter as its handler's name.
void PrintTo(const TEscape& escape, std::ostream* out)
{
    *out << escape.handler;
}

// Each entry reaches exactly one handler. WM_CLOSE reaches the close request, SetWindowPos reaches
// the move, and a key on the button reaches the window's key handler. BM_CLICK reaches the click,
// and a press at 5, 5 inside the 100 x 100 image reaches the mouse handler.
const TEscape escapes[] = {
    {"NativeCloseRequested", [](HWND window, HWND, HWND) { PostMessageW(window, WM_CLOSE, 0, 0); }},
    {"NativeMoved", [](HWND window, HWND, HWND) { SetWindowPos(window, nullptr, 60, 70, 420, 330, SWP_NOZORDER); }},
    {"NativeKeyDown", [](HWND, HWND button, HWND) { PostMessageW(button, WM_KEYDOWN, VK_LEFT, 1); }},
    {"NativeClicked", [](HWND, HWND button, HWND) { PostMessageW(button, BM_CLICK, 0, 0); }},
    {"NativeMouse", [](HWND, HWND, HWND image) { PostMessageW(image, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)); }},
};

class Win32Escape : public Win32Button, public ::testing::WithParamInterface<TEscape> {
protected:
    void SetUp() override
    {
        Win32Button::SetUp();
        // The image reports to the window's events, so the "NativeMouse" entry throws from the
        // window's record.
        image = Platform().MakeImage(*window, events);
        image->SetBounds({150, 20, 250, 120});
        image->SetVisible(true);
        RunQueued();
    }

    std::unique_ptr<TNativeImage> image;
};

TEST_P(Win32Escape, IsShownInAStopBoxAndTheProgramGoesOn)
{
    const TEscape& escape = GetParam();
    // Both records are set, because the handler may belong to the window's events or to the
    // button's.
    events.throwIn = buttonEvents.throwIn = escape.handler;
    TAnsweredBox box;
    std::thread answer = Answer(ProgramStem(), box);
    escape.provoke(HandleOf(*window), HandleOf(*button), HandleOf(*image));
    // The box's own loop runs meanwhile.
    EXPECT_TRUE(RunUntil([&] { return box.Done.load(); }));
    answer.join();
    EXPECT_EQ(box.Text, "範囲チェックエラー.");

    // Raise runs before each counter is raised, so the failing call left nothing counted. One
    // close and one click must therefore give exactly 1 each.
    events.throwIn = buttonEvents.throwIn = "";
    PostMessageW(HandleOf(*window), WM_CLOSE, 0, 0);
    PostMessageW(HandleOf(*button), BM_CLICK, 0, 0);
    RunQueued();
    EXPECT_EQ(events.closeRequests, 1);
    EXPECT_EQ(buttonEvents.clicked, 1);
}

// The handler names double as the instantiated tests' names.
INSTANTIATE_TEST_SUITE_P(EachHandler, Win32Escape, ::testing::ValuesIn(escapes),
    [](const ::testing::TestParamInfo<TEscape>& info) { return std::string(info.param.handler); });

TEST_F(Win32Button, AHintIsAToolTipOfTheButtonUntilItIsEmpty)
{
    // Counts the tools of every tooltip window of this thread. The enumeration lambda captures
    // nothing, so it converts to the callback pointer type EnumThreadWindows needs.
    const auto tools = [&] {
        int count = 0;
        EnumThreadWindows(GetCurrentThreadId(), [](HWND tip, LPARAM counted) {
            wchar_t name[32] = {};
            GetClassNameW(tip, name, 32);
            if (lstrcmpW(name, TOOLTIPS_CLASSW) == 0)
                *reinterpret_cast<int*>(counted) += static_cast<int>(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0));
            return TRUE;
        }, reinterpret_cast<LPARAM>(&count));
        return count;
    };
    EXPECT_EQ(tools(), 0);
    button->SetHint("爪を移動すると拡大・縮小します");
    EXPECT_EQ(tools(), 1);
    button->SetHint("次の図");
    // A new hint replaces the tool instead of adding one.
    EXPECT_EQ(tools(), 1);
    button->SetHint("");
    EXPECT_EQ(tools(), 0);
}

// A box that is not modal leaves the window to the user meanwhile.
TEST_F(Win32Button, ABoxThatIsNotModalReturnsAtOnceAndLeavesTheWindowEnabled)
{
    TAnsweredBox box;
    // With false, ShowMessage returns at once, so Answer can be started after it.
    Platform().ShowMessage(window.get(), "注意", "フォント", miWarning, false);
    EXPECT_TRUE(IsWindowEnabled(HandleOf(*window)));
    std::thread answer = Answer(L"注意", box);
    EXPECT_TRUE(RunUntil([&] { return box.Done.load(); }));
    answer.join();
    EXPECT_EQ(box.Text, "フォント");
    EXPECT_TRUE(IsWindowEnabled(HandleOf(*window)));
}

TEST_F(Win32Button, TheFocusComesBackToTheButtonWhenAModalBoxCloses)
{
    TAnsweredBox box;
    // The modal box blocks ShowMessage until it is closed, so Answer must be watching before the
    // call.
    std::thread answer = Answer(L"箱", box);
    Platform().ShowMessage(window.get(), "箱", "文", miStop, true);
    answer.join();
    EXPECT_EQ(box.Text, "文");
    RunQueued();
    // The focus returns to the button, yet not as the user's doing, so focused stays 0.
    EXPECT_EQ(GetFocus(), HandleOf(*button));
    EXPECT_EQ(buttonEvents.focused, 0);
}

} // namespace
