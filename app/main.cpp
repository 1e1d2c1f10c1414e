#include "app/FormMain.h"
#include "cli/CommandLine.h"
#include "vcl/controls/Application.h"

#include <filesystem>
#include <system_error>

TFormMain* FormMain = nullptr;

namespace {

// The icon lies where the install puts it, relative to the executable; the
// build tree has a copy at the same place. Without it the desktop shows its
// default icon.
void SetIconBesideTheProgram()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return;
    const std::filesystem::path icon = program.parent_path() / TEISEKIBUN_ICON;
    if (std::filesystem::is_regular_file(icon, error))
        Application->SetIconFile(icon.string());
}

} // namespace

int main(int argc, char** argv)
{
    // Any argument asks for one of the modes beside the window.
    if (argc > 1)
        return RunCommandLine(argc, argv);
    Application->Initialize(argc, argv);
    // The name task bars group the window under, that of the menu entry.
    Application->SetClassName("teisekibun");
    SetIconBesideTheProgram();
    Application->CreateForm(FormMain);
    Application->Run();
    return 0;
}
