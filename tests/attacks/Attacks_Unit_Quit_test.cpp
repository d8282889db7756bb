// The program quit while the Attacks on Textbook RSA window guesses a
// message: the program's own start-up and message loop, Ctrl+R, the Guessing
// page with 100,000,000 guesses under a 62-bit modulus and a 62-bit exponent,
// so the search is sure to run for seconds; once it has a thread, the
// application is told to quit, as the desktop does when its session ends.
// The search's thread stops, the windows and the application are destroyed,
// and the process ends with exit code 0 and no thread of its own left.
#include "Quit_During_Run.h"
#include "attacks/Attack_Run.h"
#include "attacks/Attacks_Unit.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <set>
#include <string>

namespace {

std::set<std::string> search_threads;

void Search_Then_Quit() {
    TForm_Attacks *window = Form_Attacks;
    Expect(window != nullptr && window->Widget()->isVisible(), "Ctrl+R showed no window");
    if (window == nullptr) {
        return;
    }
    window->TabControl_Pages->SetTabIndex(6);
    TAttack_Page &page = window->Page(Attacks_Text::Page_Kind::Guessing);
    page.Inputs[0]->SetText("4611686018427387903, 4611686014132420609");
    page.Inputs[1]->SetText("2");
    page.Inputs[2]->SetText("1000");
    page.Inputs[3]->SetText("100000999");
    QTest::mouseClick(page.Search->Widget(), Qt::LeftButton);
    Expect(window->Searching(), "the search did not start");
    search_threads = Named_Threads(Attacks_Text::Attack_Thread_Name);
    Expect(search_threads.size() == 1, "the search has no thread of its own");
    Expect(QTest::qWaitFor([&page] { return page.Progress->Position() > 0; }, 30000),
           "the search showed no progress");
    Expect(window->Searching(), "the search ended before the quit");
    Application->Terminate();
}

void Play() {
    TForm_Main_Encrypt_Decrypt *main = Form_Main_Encrypt_Decrypt;
    QApplication::setActiveWindow(main->Widget());
    QTest::keyClick(main->Widget(), Qt::Key_R, Qt::ControlModifier);
    QTimer::singleShot(0, Search_Then_Quit);
}

} // namespace

int main(int argc, char **argv) {
    Quit_During = "a search";
    Run_Program(argc, argv, Play);
    Expect(Form_Attacks == nullptr, "the window outlived the application");
    Expect_Threads_Gone(search_threads, "the search's thread outlived the program");
    return Exit_Code();
}
