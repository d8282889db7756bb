// The program quit while one of its windows works on a thread of its own:
// the program's own start-up and message loop in a settings folder of its
// own, failures counted and told on the error stream, and the work's threads
// watched until they are gone once the application is destroyed.
#pragma once

#include "Own_Threads.h"
#include "app/Program.h"
#include "vcl/Application.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <thread>

// What is quit during, as the failures tell it ("a run", "a search").
inline const char *Quit_During = "a run";
inline int Quit_Failures = 0;

inline void Expect(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "quit during %s: %s\n", Quit_During, what);
        ++Quit_Failures;
    }
}

// Starts the program, plays Play once its message loop runs and, after the
// loop ends, runs While_Alive while the application still exists.
inline void Run_Program(int argc, char **argv, void (*Play)(),
                        const std::function<void()> &While_Alive = {}) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The program reads its settings (the zoom) from a folder of its own.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    TApplication application(argc, argv);
    Start_Program();
    QTimer::singleShot(0, Play);
    Application->Run();
    if (While_Alive) {
        While_Alive();
    }
}

// The work had threads, and all of them end within five seconds.
inline void Expect_Threads_Gone(const std::set<std::string> &threads, const char *what) {
    bool gone = false;
    for (int i = 0; i < 500 && !(gone = None_Left(threads)); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Expect(!threads.empty() && gone, what);
}

inline int Exit_Code() {
    return Quit_Failures == 0 ? 0 : 1;
}
