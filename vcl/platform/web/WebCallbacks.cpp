#include "vcl/platform/Platform.h"
#include "vcl/platform/web/WebElement.h"
#include "vcl/platform/web/WebPlatform.h"

#include <emscripten.h>

#include <exception>

// The page's events, into the layer. The layer hands its handlers' errors
// to the application's handler; an error that would still get out here
// ends only this event, shown as that handler shows it, so that no C++
// exception ever reaches the page's script.

namespace {

TShiftState ShiftOf(int bits)
{
    TShiftState shift;
    for (TShiftStateMember m : {ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble})
        if (bits & (1 << m))
            shift.Include(m);
    return shift;
}

template <typename Call>
void Deliver(Call call)
{
    try {
        call();
    } catch (const std::exception& error) {
        Platform().ShowMessage(nullptr, Platform().ProgramName(), std::string(error.what()) + ".", miStop, true);
    }
}

template <typename Call>
void DeliverTo(int id, Call call)
{
    if (TNativeEvents* events = TWebElement::EventsOf(id))
        Deliver([&] { call(*events); });
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_on_moved(int id, int left, int top, int right, int bottom, int shownState)
{
    DeliverTo(id, [&](TNativeEvents& e) { e.NativeMoved({left, top, right, bottom}, static_cast<TNativeWindowState>(shownState)); });
}

EMSCRIPTEN_KEEPALIVE void web_on_state(int id, int state)
{
    DeliverTo(id, [&](TNativeEvents& e) { e.NativeStateChanged(static_cast<TNativeWindowState>(state)); });
}

EMSCRIPTEN_KEEPALIVE void web_on_scale(int id, int pixelsPerInch)
{
    DeliverTo(id, [&](TNativeEvents& e) { e.NativeScaleChanged(pixelsPerInch); });
}

EMSCRIPTEN_KEEPALIVE void web_on_screen(int id)
{
    DeliverTo(id, [](TNativeEvents& e) { e.NativeScreenChanged(); });
}

EMSCRIPTEN_KEEPALIVE void web_on_exposed(int id)
{
    DeliverTo(id, [&](TNativeEvents& e) { e.NativeExposed(); });
}

// Whether the key goes on to the focused element; a key whose handler
// failed goes no further.
EMSCRIPTEN_KEEPALIVE bool web_on_key(int id, bool up, int key, int shift)
{
    bool goesOn = false;
    const auto code = static_cast<std::uint16_t>(key);
    DeliverTo(id, [&](TNativeEvents& e) { goesOn = up ? e.NativeKeyUp(code, ShiftOf(shift)) : e.NativeKeyDown(code, ShiftOf(shift)); });
    return goesOn;
}

EMSCRIPTEN_KEEPALIVE void web_on_mouse(int id, int action, int button, int shift, int x, int y)
{
    DeliverTo(id, [&](TNativeEvents& e) {
        e.NativeMouse(static_cast<TNativeMouseAction>(action), static_cast<TMouseButton>(button), ShiftOf(shift), x, y);
    });
}

EMSCRIPTEN_KEEPALIVE void web_on_focused(int id)
{
    DeliverTo(id, [](TNativeEvents& e) { e.NativeFocused(); });
}

EMSCRIPTEN_KEEPALIVE void web_on_clicked(int id)
{
    DeliverTo(id, [](TNativeEvents& e) { e.NativeClicked(); });
}

EMSCRIPTEN_KEEPALIVE void web_on_posted()
{
    Deliver([] { static_cast<TWebPlatform&>(Platform()).RunPosted(); });
}
}
