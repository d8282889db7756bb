// The program quit while the Break a Key window breaks a key: the program's
// own start-up and message loop, Ctrl+B on the main window's 64-bit public
// pair, Break, and once trial division runs, the application told to quit,
// as the desktop does when its session ends. Every window closes first,
// the run's thread stops, the windows and the application are destroyed, and
// the process ends with exit code 0 and no thread of its own left.
#include "Own_Threads.h"
#include "app/Program.h"
#include "break_key/Break_Key_Unit.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"
#include "vcl/Application.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <thread>

namespace {

int failures = 0;
std::set<std::string> run_threads;

void Expect(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "quit during a run: %s\n", what);
        ++failures;
    }
}

// Inside the modal showing: Enter breaks the pair the window took from the
// main window; once trial division runs, the program is told to quit.
void Break_Then_Quit() {
    TForm_Break_Key *window = Form_Break_Key;
    Expect(window != nullptr && window->Widget()->isVisible(), "Ctrl+B showed no window");
    if (window == nullptr) {
        return;
    }
    const std::set<std::string> before = Own_Threads();
    QTest::keyClick(window->Widget()->focusWidget(), Qt::Key_Return);
    Expect(QTest::qWaitFor(
               [window] {
                   return window->Label_Fermat->Visible() &&
                          window->ProgressBar_Run->Position() > 0;
               },
               30000),
           "trial division did not start");
    run_threads = New_Threads(before, Own_Threads());
    Expect(run_threads.size() == 1, "the run has no thread of its own");
    Expect(window->Running(), "the run ended before the quit");
    Application->Terminate();
}

void Play() {
    TForm_Main_Encrypt_Decrypt *main = Form_Main_Encrypt_Decrypt;
    QApplication::setActiveWindow(main->Widget());
    main->Edit_Key_Pair_1->SetText("65537, 9750000021400000007");
    QTimer::singleShot(0, Break_Then_Quit);
    QTest::keyClick(main->Widget(), Qt::Key_B, Qt::ControlModifier);
}

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The program reads its settings (the zoom) from a folder of its own.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    Start_Helper_Threads();
    {
        TApplication application(argc, argv);
        Start_Program();
        QTimer::singleShot(0, Play);
        Application->Run();
        Expect(Form_Break_Key != nullptr && !Form_Break_Key->Widget()->isVisible(),
               "the window is still shown after the quit");
    }
    Expect(Form_Break_Key == nullptr, "the window outlived the application");
    bool gone = false;
    for (int i = 0; i < 500 && !(gone = None_Left(run_threads)); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Expect(!run_threads.empty() && gone, "the run's thread outlived the program");
    return failures == 0 ? 0 : 1;
}
