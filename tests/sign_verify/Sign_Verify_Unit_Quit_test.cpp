// The program quit while the Sign and Verify window searches for twin
// messages: the program's own start-up and message loop, Ctrl+G with the
// main window's key pairs, a message to slip in and "Find Twin Messages"
// with a slowed digest, so the search is sure to run for seconds; once it
// has a thread, the application is told to quit, as the desktop does when
// its session ends. The search's thread stops, the windows and the
// application are destroyed, and the process ends with exit code 0 and no
// thread of its own left.
#include "Quit_During_Run.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"
#include "sign_verify/Sign_Verify_Unit.h"
#include "sign_verify/Twin_Search.h"
#include "vcl/Digest.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <thread>

namespace {

std::set<std::string> search_threads;

// About ten seconds for the whole search with n = 2147483647.
Sign_Verify_Text::Digest Slow_Sha256(std::string_view Bytes) {
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    return Sha256(Bytes);
}

void Search_Then_Quit() {
    TForm_Sign_Verify *window = Form_Sign_Verify;
    Expect(window != nullptr && window->Widget()->isVisible(), "Ctrl+G showed no window");
    if (window == nullptr) {
        return;
    }
    window->Hash = Slow_Sha256;
    window->Edit_Message->SetText("I owe Bob 10 euros.");
    window->Edit_Slip_In->SetText("I owe Bob 10000 euros.");
    QTest::mouseClick(window->BitBtn_Find_Twins->Widget(), Qt::LeftButton);
    Expect(window->Searching(), "the search did not start");
    search_threads = Named_Threads(Sign_Verify_Text::Twin_Thread_Name);
    Expect(search_threads.size() == 1, "the search has no thread of its own");
    Expect(QTest::qWaitFor([window] { return window->ProgressBar_Search->Position() > 0; }, 30000),
           "the search showed no progress");
    Expect(window->Searching(), "the search ended before the quit");
    Application->Terminate();
}

void Play() {
    TForm_Main_Encrypt_Decrypt *main = Form_Main_Encrypt_Decrypt;
    QApplication::setActiveWindow(main->Widget());
    main->Edit_Key_Pair_1->SetText("17, 2147483647");
    main->Edit_Key_Pair_2->SetText("2753, 2147483647");
    QTest::keyClick(main->Widget(), Qt::Key_G, Qt::ControlModifier);
    QTimer::singleShot(0, Search_Then_Quit);
}

} // namespace

int main(int argc, char **argv) {
    Quit_During = "a search";
    Run_Program(argc, argv, Play);
    Expect(Form_Sign_Verify == nullptr, "the window outlived the application");
    Expect_Threads_Gone(search_threads, "the search's thread outlived the program");
    return Exit_Code();
}
