#pragma once
#include "tests/e2e/EndToEndFixture.h"

#include <QImage>

#include <map>
#include <string>
#include <tuple>

// The Windows program under Wine, on a full-HD X server with a window
// manager, in the Wine prefix of the test run; driven with xdotool and
// watched through screenshots as the Linux program is. Each test starts
// the program of its own; the tests of a suite share the X server and a
// Wine server started for it, so that Wine's desktop starts once, on the
// display the programs use. The window manager leaves Alt+F4 to the
// program. The Linux build's --export gives the pictures the screen is
// held against. Whatever the program writes to standard error is kept,
// and an X error in it fails the test.
class WineFixture : public EndToEndFixture {
protected:
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The Windows program the test starts.
    virtual std::string Program() const;
    // The screen's pixels per inch that Wine gives the program.
    virtual std::int32_t PixelsPerInch() const { return 96; }
    // The X server's screen; tests of one size share a server.
    virtual QSize ScreenSize() const { return QSize(screenWidth, screenHeight); }
    // The Windows build's tree: the one the run names in
    // TEISEKIBUN_WINDOWS_BUILD, or the source tree's build-windows.
    static std::string WindowsBuild();

    // Starts the program of the test at the pixels per inch it asks for,
    // and waits for its window; closes it again as the user does.
    void StartProgram();
    void CloseProgram();

    // The figure for n strips at start-up as the Linux build exports it, at
    // the size of the image on the screen, or at the size and zoom given.
    const QImage& Exported(std::int32_t n);
    const QImage& Exported(std::int32_t n, QSize size, std::int32_t zoom = 32);
    // Takes screenshots until the figure's axes are where the origin puts
    // them and the rest of the picture, outside the labels, equals the
    // export for n strips moved by the pan.
    bool WaitForExportedFigure(const std::string& what, QPoint origin, std::int32_t n, QPoint pan);

private:
    static std::string Prefix() { return WindowsBuild() + "/wine"; }
    // Starts the Wine server for the session's display, or ends it.
    static bool StartWine(const TXSession& session);
    static void EndWine();
    // Sets the pixels per inch of the programs started after it; the
    // first Wine program of a server starts Wine's desktop.
    static bool SetPixelsPerInch(const TXSession& session, std::int32_t ppi);
    std::string ErrorFile() const;
    void CheckErrorOutput() const;

    // The suite's server, which each test holds as its session meanwhile.
    static inline std::unique_ptr<TXSession> sharedSession_;
    static inline QSize sharedScreenSize_;
    // The pixels per inch the suite's Wine gives its programs; 0 for none set.
    static inline std::int32_t sharedPixelsPerInch_ = 0;
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>, QImage> exports_;
};
