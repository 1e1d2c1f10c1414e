// The program with one resize that fails: the first time the window is
// restored from maximised, its resize handler raises the integer overflow
// error before the form's own handler runs. The end-to-end tests read the
// message box off the screen and then go on using the window.
#include "app/FormMain.h"
#include "app/MainWindow.h"
#include "vcl/controls/Application.h"
#include "vcl/core/Exceptions.h"

int wmain(int, wchar_t**)
{
    char name[] = "error_in_resize";
    char* arguments[] = {name, nullptr};
    int count = 1;
    Application->Initialize(count, arguments);
    Application->CreateForm(FormMain);
    // The layout's width is the restored window's.
    const std::int32_t restoredWidth = FormMain->Width();
    const TNotifyEvent resize = FormMain->OnResize;
    FormMain->OnResize = [resize, restoredWidth, failed = false](TObject* sender) mutable {
        if (!failed && FormMain->Image && FormMain->Width() == restoredWidth) {
            failed = true;
            throw EIntOverflow();
        }
        resize(sender);
    };
    Application->Run();
    return 0;
}
