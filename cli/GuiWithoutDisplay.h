#pragma once

// Initialises the application for drawing without a window. With no
// platform chosen, or none that can run without the display that is
// missing, it runs on Qt's offscreen platform, so that the modes work on a
// server and in scripts. The program's name is the only argument Qt sees.
void StartGuiWithoutDisplay(const char* programName);
