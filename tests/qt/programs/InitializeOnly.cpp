#include "vcl/controls/Application.h"
#include "vcl/controls/Form.h"

// Initialises the application and creates a form, then returns without
// running the loop; it must end without a crash.
int main(int argc, char** argv)
{
    Application->Initialize(argc, argv);
    TForm* form = nullptr;
    Application->CreateForm(form);
    return 0;
}
