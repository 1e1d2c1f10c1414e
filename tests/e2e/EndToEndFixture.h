#pragma once
#include "tests/e2e/FigureOnScreen.h"
#include "tests/e2e/ScreenShot.h"
#include "tests/e2e/WindowOnScreen.h"
#include "tests/e2e/XSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The built program on a full-HD X server with a window manager, driven
// only with xdotool and watched only through screenshots. Each test starts
// a server and the program of its own; the fixture waits until the window
// is on the screen, maximised.
class EndToEndFixture : public ::testing::Test {
protected:
    using TCheck = std::function<std::vector<std::string>(const TScreenShot&)>;

    static constexpr std::int32_t screenWidth = 1920;
    static constexpr std::int32_t screenHeight = 1080;
    static constexpr auto screenTimeout = std::chrono::seconds(15);

    void SetUp() override;
    void TearDown() override;
    // Waits until the program's window is on the screen, maximised, and
    // takes its layout from it.
    void WaitForMaximisedWindow();

    // Runs xdotool with the arguments and fails the test if it fails.
    void XDoTool(const std::vector<std::string>& arguments);
    // The output of a command run on the server.
    std::string Query(const std::vector<std::string>& command);

    // Takes screenshots until the check finds nothing wrong, up to the
    // timeout. On failure the last screenshot is saved and its mismatches
    // reported.
    bool WaitForScreen(const std::string& what, const TCheck& check);
    // The figure with its origin at the given pixel of the image and, if
    // its strips are on the image, the sides of n strips.
    bool WaitForFigure(const std::string& what, QPoint origin, std::optional<std::int32_t> strips);
    // Waits for the first figure, with the world point (6, -3) at the
    // image centre, and reads how many strips it has.
    void WaitForFirstFigure();

    // The next strip count of the cycle 0, 1, 3, ..., 255, 1, ...
    static std::int32_t NextStripCount(std::int32_t n);
    // The world origin in pixels of the image when the world point (x, y)
    // of the figure lies at the image centre.
    QPoint OriginWithCentreAt(double x, double y) const;
    // A pan of (dx, dy) world units moves the picture the other way.
    static QPoint PictureMove(double dx, double dy);
    QPoint OnScreen(QPoint imagePixel) const;

    std::unique_ptr<TXSession> session;
    std::unique_ptr<TChildProcess> program;
    std::string window;
    std::optional<TWindowOnScreen> layout;
    // The strips the last figure seen had.
    std::int32_t stripsDrawn = -1;
};
