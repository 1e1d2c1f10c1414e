/*
 * Chooses Qt's offscreen platform when no usable display platform is set, then initialises the
 * application with only the program's name.
 */
#include "cli/GuiWithoutDisplay.h"

#include "vcl/controls/Application.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

bool NeedsOffscreen()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty())
        return true;
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // An X11 or Wayland platform with neither DISPLAY nor WAYLAND_DISPLAY set is replaced by
    // offscreen; any other chosen platform is left as it is.
    return !display && (platform.startsWith("xcb") || platform.startsWith("wayland"));
}

} // namespace

void StartGuiWithoutDisplay(const char* programName)
{
    if (NeedsOffscreen())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps the count and the vector for the application's life.
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programName), nullptr};
    Application->Initialize(argc, argv);
}
