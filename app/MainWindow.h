#pragma once
#include <string>

class TFormMain;

// The main window, once RunMainWindow has created it.
extern TFormMain* FormMain;

// The program's window, the same on every platform: starts the
// application, creates FormMain from its layout and runs the loop until
// the window is closed. An icon file, if one is named, is every window's
// icon. Returns the program's exit status.
int RunMainWindow(int& argc, char** argv, const std::string& iconFile);
