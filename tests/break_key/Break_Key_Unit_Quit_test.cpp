// The program quit while the Break a Key window breaks a key: the program's
// own start-up and message loop, Ctrl+B on the main window's 64-bit public
// pair, Break, and once trial division runs, the application told to quit,
// as the desktop does when its session ends. Every window closes first,
// the run's thread stops, the windows and the application are destroyed, and
// the process ends with exit code 0 and no thread of its own left.
#include "Quit_During_Run.h"
#include "break_key/Break_Key_Unit.h"
#include "break_key/Break_Run.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <set>
#include <string>

namespace {

std::set<std::string> run_threads;

// Inside the modal showing: Enter breaks the pair the window took from the
// main window; once trial division runs, the program is told to quit.
void Break_Then_Quit() {
    TForm_Break_Key *window = Form_Break_Key;
    Expect(window != nullptr && window->Widget()->isVisible(), "Ctrl+B showed no window");
    if (window == nullptr) {
        return;
    }
    QTest::keyClick(window->Widget()->focusWidget(), Qt::Key_Return);
    Expect(QTest::qWaitFor(
               [window] {
                   return window->Label_Fermat->Visible() &&
                          window->ProgressBar_Run->Position() > 0;
               },
               30000),
           "trial division did not start");
    run_threads = Named_Threads(Break_Thread_Name);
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
    Quit_During = "a run";
    Run_Program(argc, argv, Play, [] {
        Expect(Form_Break_Key != nullptr && !Form_Break_Key->Widget()->isVisible(),
               "the window is still shown after the quit");
    });
    Expect(Form_Break_Key == nullptr, "the window outlived the application");
    Expect_Threads_Gone(run_threads, "the run's thread outlived the program");
    return Exit_Code();
}
