#pragma once

// The program's modes beside the window: pictures and numbers of the
// figure for a worksheet. Returns the exit status: 0 done, 1 a file that
// could not be written, 2 a mistake in the arguments.
int RunCommandLine(int argc, char** argv);
