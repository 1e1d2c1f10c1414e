#include "app/MainWindow.h"

#include "app/FormMain.h"
#include "vcl/controls/Application.h"

TFormMain* FormMain = nullptr;

void RunMainWindow(int& argc, char** argv, const std::string& iconFile)
{
    Application->Initialize(argc, argv);
    // The name task bars group the window under, that of the menu entry.
    Application->SetClassName("teisekibun");
    if (!iconFile.empty())
        Application->SetIconFile(iconFile);
    Application->CreateForm(FormMain);
    Application->Run();
}
