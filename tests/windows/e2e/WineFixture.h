#pragma once
#include "tests/e2e/EndToEndFixture.h"

#include <QImage>

#include <map>
#include <string>

// The Windows program under Wine, on a full-HD X server with a window
// manager, in the Wine prefix of the test run; driven with xdotool and
// watched through screenshots as the Linux program is. Each test starts
// the program of its own; the tests of a suite share the X server, on
// which Wine's desktop starts only once. The Linux build's --export gives
// the pictures the screen is held against.
class WineFixture : public EndToEndFixture {
protected:
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The Windows program the test starts.
    virtual std::string Program() const;
    // The Windows build's tree: the one the run names in
    // TEISEKIBUN_WINDOWS_BUILD, or the source tree's build-windows.
    static std::string WindowsBuild();

    // The figure for n strips at start-up as the Linux build exports it, at
    // the size of the image on the screen.
    const QImage& Exported(std::int32_t n);
    // Takes screenshots until the figure's axes are where the origin puts
    // them and the rest of the picture, outside the labels, equals the
    // export for n strips moved by the pan.
    bool WaitForExportedFigure(const std::string& what, QPoint origin, std::int32_t n, QPoint pan);

private:
    // The suite's server, which each test holds as its session meanwhile.
    static inline std::unique_ptr<TXSession> sharedSession_;
    std::map<std::int32_t, QImage> exports_;
};
