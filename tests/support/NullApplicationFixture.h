#pragma once
#include "vcl/controls/Application.h"
#include "vcl/controls/Form.h"
#include "vcl/platform/null/NullPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Lets the loop run what is posted, including what that posts in turn.
inline void ProcessEvents()
{
    NullPlatform().ProcessEvents();
}

// What the null platform keeps of a control's native counterpart.
inline TNullControl& NativeOf(const TControl& control)
{
    return NullControlOf(*control.Native());
}

// A key typed at the form's window: its press and its release.
inline void TypeKey(const TForm& form, std::uint16_t key, TShiftState shift = {})
{
    NullPlatform().TypeKey(NativeOf(form), key, shift);
}

// A key pressed at the form's window; whether it goes on to the native
// control that has the focus.
inline bool PressKey(const TForm& form, std::uint16_t key, TShiftState shift = {})
{
    return NativeOf(form).Events.NativeKeyDown(key, shift);
}

// A click of the mouse on the button.
inline void ClickButton(const TControl& button)
{
    NullPlatform().ClickButton(NativeOf(button));
}

// Every test runs with the application initialised, as the program does
// it, and its message box replaced by a recorder.
class ApplicationFixture : public ::testing::Test {
protected:
    struct Report {
        std::string caption;
        std::string text;
    };

    void SetUp() override
    {
        // The test program's own name, as a program passes its own.
        static std::string name = ::testing::internal::GetArgvs().at(0);
        static int argc = 1;
        static char* argv[] = {name.data(), nullptr};
        Application->Initialize(argc, argv);
        Application->SetErrorBox([this](const std::string& caption, const std::string& text) { reports.push_back({caption, text}); });
    }

    void TearDown() override
    {
        ProcessEvents();
        Application->SetErrorBox(nullptr);
    }

    std::vector<Report> reports;
};
