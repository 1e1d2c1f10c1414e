#pragma once
#include "vcl/controls/Component.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

class TForm;

// The application object: it owns the forms, runs the event loop and is
// the one place where an error that ends an event handler is caught.
class TApplication : public TComponent {
public:
    using TErrorBox = std::function<void(const std::string& caption, const std::string& text)>;

    TApplication();
    ~TApplication() override;

    // Starts the platform and takes the title from the executable's name.
    // A platform that cannot show windows prints why on standard error and
    // ends the program with status 1. What the platform warns of (fonts the
    // captions need that the system lacks) is named on standard error, and
    // again in a message box once the main form is shown.
    void Initialize(int& argc, char** argv);

    // Creates a form owned by the application, stores it in the reference
    // and runs its OnCreate. The first form created is the main form.
    template <typename T>
    void CreateForm(T*& reference)
    {
        T* form = new T(this);
        reference = form;
        AddForm(form);
    }

    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and runs the event loop until the main form
    // closes or Terminate is called. It is the program's last step: when
    // the loop ends, the forms are freed, and then the platform ends.
    void Run();
    // Ends the event loop, or keeps Run from starting it.
    void Terminate();

    // The executable's name without its extension, unless set.
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }

    // The icon of every window, from an image file.
    void SetIconFile(const std::string& path);
    // The name the desktop groups the windows under; call before the first
    // form is shown.
    void SetClassName(const std::string& name);

    // The default exception handler: shows the error's text, with a full
    // stop appended, in a message box with the stop icon and an OK button,
    // captioned with the title. The focus is where it was when the box
    // closes.
    void HandleException(const std::exception& error);
    // Replaces the message box, for instance by a recorder.
    void SetErrorBox(TErrorBox errorBox);

private:
    friend class TForm;

    void AddForm(TForm* form);
    // Frees the forms, and ends the platform if Initialize started it.
    void Finish();

    bool started_ = false;
    TForm* mainForm_ = nullptr;
    std::string title_;
    TErrorBox errorBox_;
    // What to tell of missing fonts when the main form is shown.
    std::string missingFonts_;
    bool running_ = false;
    bool terminated_ = false;
};

extern TApplication* Application;

// Runs an event handler on behalf of the platform: an error that ends it
// goes to the application's exception handler and no further. Only the
// places where the platform calls into the program use it; handlers run
// from code let errors travel to their caller.
void DispatchEvent(const std::function<void()>& handler);
