#include "app/MainWindow.h"

// The program's entry on Windows, where it is built with -municode. It
// takes no arguments there, and its icon is the executable's own.
int wmain(int, wchar_t**)
{
    char name[] = "teisekibun";
    char* arguments[] = {name, nullptr};
    int count = 1;
    RunMainWindow(count, arguments, {});
    return 0;
}
