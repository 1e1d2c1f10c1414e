/*
 * A single static TApplication is reached through the global Application pointer. Initialize
 * starts the platform once, CreateForm and AddForm gather the forms, and Run shows the main form,
 * drives the platform loop and then calls Finish. Finish frees the owned forms and ends the
 * platform only if it was started. Terminate sets a flag that Run checks, and quits the loop only
 * while it runs. DispatchEvent sends an exception that ends a platform-called handler to
 * HandleException.
 */
#include "vcl/controls/Application.h"

#include "vcl/controls/Form.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

TApplication instance;

} // namespace

TApplication* Application = &instance;

TApplication::TApplication() : TComponent(nullptr)
{
}

TApplication::~TApplication() = default;

void TApplication::Initialize(int& argc, char** argv)
{
    // The started_ flag makes a repeated Initialize do nothing, so the atexit handler is
    // registered only once.
    if (!started_) {
        started_ = true;
        const std::string warning = Platform().Start(argc, argv);
        title_ = Platform().ProgramName();
        if (!warning.empty()) {
            missingFonts_ = warning;
            std::fprintf(stderr, "%s: %s\n", title_.c_str(), warning.c_str());
        }
        // A program that never runs the loop would otherwise end the
        // platform in static destruction, after the platform's own statics
        // are gone. Handlers registered now run before those are destroyed.
        std::atexit([] { Application->Finish(); });
    }
}

void TApplication::AddForm(TForm* form)
{
    // Only the first form becomes the main form; every form, first or not, gets DoCreate.
    if (!mainForm_)
        mainForm_ = form;
    form->DoCreate();
}

void TApplication::Run()
{
    // If Terminate came before Run, the loop is skipped, but the forms are still freed and the
    // platform still ended.
    if (mainForm_ && !terminated_) {
        mainForm_->Show();
        if (!missingFonts_.empty())
            Platform().ShowMessage(mainForm_->Native(), title_, std::exchange(missingFonts_, {}), miWarning, false);
        running_ = true;
        Platform().Run();
        running_ = false;
    }
    // Clearing the flag lets a later Run start its loop again.
    terminated_ = false;
    Finish();
}

void TApplication::Finish()
{
    // mainForm_ is cleared before the forms are freed, so it never points at a deleted form. When
    // Finish runs a second time from the atexit handler, the list is empty and started_ is false,
    // so nothing more happens.
    mainForm_ = nullptr;
    DestroyComponents();
    if (started_) {
        started_ = false;
        Platform().Finish();
    }
}

void TApplication::Terminate()
{
    terminated_ = true;
    // Quitting a loop that does not run would end the next one at once.
    if (running_)
        Platform().Quit();
}

void TApplication::SetIconFile(const std::string& path)
{
    Platform().SetIcon(path);
}

void TApplication::SetClassName(const std::string& name)
{
    Platform().SetClassName(name);
}

void TApplication::HandleException(const std::exception& error)
{
    std::string text = error.what();
    // "Disk full" becomes "Disk full."; an empty text stays empty.
    if (!text.empty() && text.back() != '.')
        text += '.';
    if (errorBox_) {
        errorBox_(title_, text);
        return;
    }
    // The focused control is noted before the modal box. It is focused again only if the form
    // still names it as active and it can take the focus.
    TWinControl* focus = mainForm_ ? mainForm_->ActiveControl() : nullptr;
    Platform().ShowMessage(mainForm_ ? mainForm_->Native() : nullptr, title_, text, miStop, true);
    if (focus && mainForm_ && mainForm_->ActiveControl() == focus && focus->CanFocus())
        focus->SetFocus();
}

void TApplication::SetErrorBox(TErrorBox errorBox)
{
    errorBox_ = std::move(errorBox);
}

void DispatchEvent(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        Application->HandleException(error);
    }
}
