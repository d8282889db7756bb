// The program's whole life as its entry point runs it: the same start-up
// steps, then a short session played from key presses and clicks once the
// main window shows (a message and two key pairs typed, both rows encoded,
// About opened and closed, a key set made from random primes and used), and
// the exit through the menu's shortcut, with the windows destroyed and the
// application ended as after a real run. Exits 0 when the session went as
// expected; tests/valgrind/run.sh runs it under valgrind's memcheck.
#include "about/RSA_Encrypt_AboutUnit.h"
#include "app/Program.h"
#include "key_set/Key_Set_Unit.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"
#include "vcl/Application.h"
#include "vcl/Form.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <cstdio>
#include <string>

namespace {

int failures = 0;
bool about_seen = false;
bool session_done = false;

void Expect(bool holds, const std::string &what) {
    if (!holds) {
        std::fprintf(stderr, "session: %s\n", what.c_str());
        ++failures;
    }
}

void Type(TEdit *edit, const char *keys) {
    edit->Widget()->setFocus();
    QTest::keyClicks(edit->Widget(), keys);
}

void Click(TControl *button) {
    Expect(button->Visible(), button->Name() + " is hidden");
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
}

// Closes the About window from inside its modal showing, whatever it holds.
void Close_About() {
    about_seen = Form_About->Widget()->isVisible();
    Form_About->Close();
}

// Makes a key set from random primes and uses it, inside its modal showing.
void Use_Random_Key_Set() {
    Click(Form_Key_Set->BitBtn_Random_Primes);
    Click(Form_Key_Set->BitBtn_Use_Key_Set);
}

void Play() {
    TForm_Main_Encrypt_Decrypt *main = Form_Main_Encrypt_Decrypt;
    QWidget *window = main->Widget();
    QApplication::setActiveWindow(window);

    Type(main->Edit_Message, "65");
    Type(main->Edit_Key_Pair_1, "17, 3233");
    Click(main->KelZoomBitBtn_Encode_1);
    Expect(main->Edit_Message_1->Text() == "2790",
           "first coded message " + main->Edit_Message_1->Text());
    Type(main->Edit_Key_Pair_2, "2753, 3233");
    Click(main->KelZoomBitBtn_Encode_2);
    Expect(main->Edit_Message_2->Text() == "65",
           "second coded message " + main->Edit_Message_2->Text());

    QTimer::singleShot(0, Close_About);
    QTest::keyClick(window, Qt::Key_F1);
    Expect(about_seen, "F1 did not show the About window");
    Expect(!Form_About->Widget()->isVisible(), "the About window stayed open");

    QApplication::setActiveWindow(window);
    QTimer::singleShot(0, Use_Random_Key_Set);
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    Expect(Form_Key_Set != nullptr && !Form_Key_Set->Widget()->isVisible(),
           "Ctrl+K did not show and close the key-set window");
    Expect(!main->Edit_Key_Pair_1->Text().empty(), "Use Key Set left the first key pair empty");
    Click(main->KelZoomBitBtn_Encode_1);
    Click(main->KelZoomBitBtn_Encode_2);
    Expect(main->Edit_Message_2->Text() == "65",
           "with the key set made, the message came back as " + main->Edit_Message_2->Text());

    // With no window manager nothing gives the main window back the focus.
    QApplication::setActiveWindow(window);
    session_done = true;
    QTest::keyClick(window, Qt::Key_F4, Qt::AltModifier);
}

} // namespace

int main(int argc, char **argv) {
    // The program reads its settings (the zoom) from a folder of its own.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    // The entry point's steps.
    TApplication application(argc, argv);
    Start_Program();

    // Played once the message loop runs and the main window shows.
    QTimer::singleShot(0, Play);
    // Should Alt+F4 not end the loop, the run must still end, as a failure.
    QTimer::singleShot(300000, [] {
        Expect(false, "the main window did not close");
        Application->Terminate();
    });
    Application->Run();
    Expect(session_done, "the session did not run to its end");
    return failures == 0 ? 0 : 1;
}
