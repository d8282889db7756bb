// Entry point: starts the program and runs until the main window is closed.
// None of the program's units keeps state that needs starting or stopping:
// the glyph table is constant data and the windows are built when created.
#include "app/Program.h"
#include "vcl/Application.h"

int main(int argc, char **argv) {
    TApplication application(argc, argv);
    Start_Program();
    Application->Run();
    return 0;
}
