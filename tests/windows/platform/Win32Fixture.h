#pragma once
#include "vcl/core/Exceptions.h"
#include "vcl/platform/Platform.h"
#include "vcl/platform/win32/Win32Api.h"
#include "vcl/platform/win32/Win32Control.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// What a native control reported, in order. The handler named in throwIn
// raises the range-check error instead, as a handler of the layer would if
// it let one escape.
class TRecordedEvents : public TNativeEvents {
public:
    void NativeMoved(const TRect& client, TNativeWindowState shownState) override
    {
        Raise("NativeMoved");
        moves.push_back(client);
        shownStates.push_back(shownState);
    }
    void NativeStateChanged(TNativeWindowState state) override { states.push_back(state); }
    void NativeScaleChanged(std::int32_t pixelsPerInch) override { scales.push_back(pixelsPerInch); }
    void NativeScreenChanged() override { ++screenChanges; }
    void NativeExposed() override { ++exposed; }
    void NativeCloseRequested() override
    {
        Raise("NativeCloseRequested");
        ++closeRequests;
    }
    bool NativeKeyDown(std::uint16_t key, TShiftState) override
    {
        Raise("NativeKeyDown");
        keysDown.push_back(key);
        return keysGoOn;
    }
    bool NativeKeyUp(std::uint16_t key, TShiftState) override
    {
        keysUp.push_back(key);
        return keysGoOn;
    }
    void NativeFocused() override { ++focused; }
    void NativeClicked() override
    {
        Raise("NativeClicked");
        ++clicked;
    }
    void NativeMouse(TNativeMouseAction, TMouseButton, TShiftState, std::int32_t, std::int32_t) override
    {
        Raise("NativeMouse");
        ++mouse;
    }

    std::vector<TRect> moves;
    std::vector<TNativeWindowState> shownStates;
    std::vector<TNativeWindowState> states;
    std::vector<std::int32_t> scales;
    std::vector<std::uint16_t> keysDown;
    std::vector<std::uint16_t> keysUp;
    int exposed = 0;
    int screenChanges = 0;
    int closeRequests = 0;
    int focused = 0;
    int clicked = 0;
    int mouse = 0;
    bool keysGoOn = true;
    std::string throwIn;

private:
    void Raise(const std::string& handler) const
    {
        if (handler == throwIn)
            throw ERangeError();
    }
};

// The platform's windows on the X server of the test run, through the
// platform's own loop.
class Win32Fixture : public ::testing::Test {
protected:
    using TDuration = std::chrono::milliseconds;

    static void SetUpTestSuite()
    {
        int argc = 0;
        Platform().Start(argc, nullptr);
    }

    static HWND HandleOf(TNativeControl& control) { return dynamic_cast<TWin32Handle&>(control).Handle(); }

    // Runs the platform's loop until the condition holds or the time is up;
    // returns whether it held.
    static bool RunUntil(const std::function<bool()>& reached, TDuration timeout = TDuration(10000));
    // Runs the loop over what is queued now.
    static void RunQueued();

    // The text of the message box with the caption given that Answer
    // finds and closes with OK, from another thread; Done once it has or
    // has given up.
    struct TAnsweredBox {
        std::string Text;
        std::atomic<bool> Done = false;
    };
    static std::thread Answer(const std::wstring& caption, TAnsweredBox& box);
};
