#include "app/MainWindow.h"

// The page runs the window alone: a page has no command line, and carries
// its icon itself.
int main(int argc, char** argv)
{
    RunMainWindow(argc, argv, {});
    return 0;
}
