// What the benchmarks of windows share: Qt's offscreen platform unless
// another is named, its output kept quiet about raising windows, and the
// application object that the windows need, titled as the program's.
#pragma once

#include "vcl/Application.h"

class Widget_Bench_Application {
public:
    Widget_Bench_Application(int &argc, char **argv);

private:
    static int Prepare();
    int prepared_;
    TApplication application_;
};
