#include "app/FormMain.h"
#include "vcl/Application.h"

TFormMain* FormMain = nullptr;

int main(int argc, char** argv)
{
    Application->Initialize(argc, argv);
    Application->CreateForm(FormMain);
    Application->Run();
    return 0;
}
