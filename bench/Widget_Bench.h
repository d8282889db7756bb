// What the benchmarks of windows share: Qt's offscreen platform unless
// another is named, its output kept quiet about raising windows, and the
// application object that the windows need, titled as the program's; the
// start and end of every such benchmark program; the sample inputs that the
// windows' keystrokes are measured with.
#pragma once

#include "vcl/Application.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

class Widget_Bench_Application {
public:
    Widget_Bench_Application(int &argc, char **argv);

private:
    static int Prepare();
    int prepared_;
    TApplication application_;
};

// A benchmark program's main: the application, the command line read,
// Register's benchmarks run and reported by Reporter (null: the console).
int Run_Widget_Benchmarks(int &argc, char **argv, const std::function<void()> &Register,
                          benchmark::BenchmarkReporter *Reporter = nullptr);

// The first sample set: a private exponent of 28 bits, the longest power of
// the sample sets.
inline constexpr const char *Public_Pair = "7, 486982313";
inline constexpr const char *Private_Pair = "278248999, 486982313";

// A text of 199 characters that every code can write: a keystroke makes it
// the longest a message may be, and Backspace takes it back.
std::string Text_Of_199();
