#pragma once
#include <string>

class TFormMain;

// The program's main window, made by RunMainWindow.
extern TFormMain* FormMain;

// The program's window: initialises the application, creates FormMain and
// runs the loop until the window closes. The windows get the icon of the
// file given, unless it is empty.
void RunMainWindow(int& argc, char** argv, const std::string& iconFile);
