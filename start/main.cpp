#include "app/MainWindow.h"
#include "cli/CommandLine.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace {

// The icon lies where the install puts it, relative to the executable; the
// build tree has a copy at the same place. Without it the desktop shows its
// default icon.
std::string IconBesideTheProgram()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const std::filesystem::path icon = program.parent_path() / TEISEKIBUN_ICON;
    return std::filesystem::is_regular_file(icon, error) ? icon.string() : std::string();
}

} // namespace

int main(int argc, char** argv)
{
    // Any argument asks for one of the modes beside the window.
    if (argc > 1)
        return RunCommandLine(argc, argv);
    RunMainWindow(argc, argv, IconBesideTheProgram());
    return 0;
}
