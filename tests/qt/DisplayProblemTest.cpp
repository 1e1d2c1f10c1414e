#include "vcl/platform/qt/PlatformStart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TProblemCase {
    TDisplaySettings Settings;
    // The cause and the advice the line must name.
    std::vector<std::string> Words;
};

// The child-process tests start the program without X and without a
// Wayland compositor; these are the settings they cannot make.
TEST(DisplayProblem, NamesTheSettingThatFailedAndWhatToDo)
{
    const TProblemCase cases[] = {
        {{.Platform = "wayland"}, {"QT_QPA_PLATFORM=wayland", "qt6-wayland", "set QT_QPA_PLATFORM=xcb"}},
        {{.Platform = "wayland", .Display = ":0"}, {"QT_QPA_PLATFORM=wayland", "set QT_QPA_PLATFORM=xcb"}},
        {{.Platform = "wayland;xcb"}, {"QT_QPA_PLATFORM=wayland;xcb", "no X display is set", "set DISPLAY"}},
        {{.Display = ":3", .SessionType = "wayland"}, {"XDG_SESSION_TYPE=wayland", "the X display :3 does not answer", "set DISPLAY"}},
        {{.Platform = "xcb", .Display = ":7", .WaylandDisplay = "wayland-0"}, {"display :7", "no X server answers", "XAUTHORITY"}},
        {{.Platform = "eglfs:/dev/fb0"}, {"\"eglfs\"", "QT_QPA_PLATFORM=xcb", "QT_QPA_PLATFORM=offscreen"}},
    };
    for (const TProblemCase& c : cases) {
        const std::string line = DisplayProblem(c.Settings);
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        for (const std::string& word : c.Words)
            EXPECT_NE(line.find(word), std::string::npos) << "no \"" << word << "\"";
    }
    // Asked for by name, Wayland is the only platform Qt tries: X is no cause.
    EXPECT_EQ(DisplayProblem({.Platform = "wayland", .Display = ":0"}).find(":0"), std::string::npos);
}

} // namespace
