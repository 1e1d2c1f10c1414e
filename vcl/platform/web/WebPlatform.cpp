#include "vcl/platform/web/WebPlatform.h"

#include "vcl/platform/web/WebButton.h"
#include "vcl/platform/web/WebDom.h"
#include "vcl/platform/web/WebImage.h"
#include "vcl/platform/web/WebPanel.h"
#include "vcl/platform/web/WebWindow.h"

#include <emscripten.h>

namespace {

int IdOf(TNativeControl& control)
{
    return dynamic_cast<TWebElement&>(control).Id();
}

} // namespace

std::string TWebPlatform::Start(int&, char**)
{
    web_start();
    // The page embeds the faces it shows: none can be missing.
    return {};
}

// Not the page's file name: a school's server or learning platform may
// serve the file under any address.
std::string TWebPlatform::ProgramName() const
{
    return "teisekibun";
}

std::unique_ptr<TNativeWindow> TWebPlatform::MakeWindow(TNativeEvents& events)
{
    return std::make_unique<TWebWindow>(events);
}

std::unique_ptr<TNativePanel> TWebPlatform::MakePanel(TNativeControl& parent, TNativeEvents& events)
{
    return std::make_unique<TWebPanel>(IdOf(parent), events);
}

std::unique_ptr<TNativeButton> TWebPlatform::MakeButton(TNativeControl& parent, TNativeEvents& events)
{
    return std::make_unique<TWebButton>(IdOf(parent), events);
}

std::unique_ptr<TNativeImage> TWebPlatform::MakeImage(TNativeControl& parent, TNativeEvents& events)
{
    return std::make_unique<TWebImage>(IdOf(parent), events);
}

// Every box is modal on the page, and they queue: a second error while
// one is shown waits for its OK.
void TWebPlatform::ShowMessage(TNativeControl*, const std::string& caption, const std::string& text, TMessageIcon icon, bool)
{
    web_message_box(caption.c_str(), text.c_str(), icon);
}

void TWebPlatform::Post(std::function<void()> call)
{
    posted_.push_back(std::move(call));
    web_post();
}

void TWebPlatform::RunPosted()
{
    if (posted_.empty())
        return;
    const std::function<void()> call = std::move(posted_.front());
    posted_.pop_front();
    call();
}

void TWebPlatform::Run()
{
    emscripten_exit_with_live_runtime();
}

void TWebPlatform::Quit()
{
    web_quit();
}

TPlatform& Platform()
{
    static TWebPlatform platform;
    return platform;
}

TTextEngine& PlatformTextEngine()
{
    return Platform().Text();
}
