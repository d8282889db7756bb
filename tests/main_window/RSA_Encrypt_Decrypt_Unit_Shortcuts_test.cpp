// The main window's menu keys from every window of the program, by real key
// presses in the focused control: each opens its window as it does from the
// main window, except Alt+F4, which is the window's own; while a modal window
// is open, the keys of the windows behind it wait, and the modal window
// leaves its keys to its controls.
#include "app/Program.h"
#include "break_key/Break_Key_Unit.h"
#include "exercises/Exercises_Unit.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"
#include "sign_verify/Sign_Verify_Unit.h"
#include "text_messages/Text_Messages_Unit.h"
#include "working/Working_Unit.h"

#include "vcl/Application.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

// The visible window of the program with this caption, or null.
QWidget *Shown_Window(const std::string &Caption) {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle().toStdString() == Caption) {
            return widget;
        }
    }
    return nullptr;
}

// Hides every window of the program but the main window.
void Hide_Others() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget != Form_Main_Encrypt_Decrypt->Widget()) {
            widget->hide();
        }
    }
}

// Opens a window from the main window's menu, as the user would; returns it.
QWidget *Open_From_Menu(TMenuItem *Item, const std::string &Caption) {
    QApplication::setActiveWindow(Form_Main_Encrypt_Decrypt->Widget());
    Item->Action()->trigger();
    QWidget *window = Shown_Window(Caption);
    if (window != nullptr) {
        QApplication::setActiveWindow(window);
    }
    return window;
}

// Presses Key with Modifiers in Window's focused control, as the keyboard
// would.
void Press_In(QWidget *Window, Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
    QApplication::setActiveWindow(Window);
    QWidget *target = Window->focusWidget() != nullptr ? Window->focusWidget() : Window;
    QTest::keyClick(target, Key, Modifiers);
}

// What a key showed: the window of the caption looked for, and whether it
// was the modal one.
struct Seen {
    bool Shown = false;
    bool Modal = false;
};

// Presses the key in Window and sees whether the window of Caption shows
// (a modal one is closed again by its close box).
std::shared_ptr<Seen> Press_And_See(QWidget *Window, Qt::Key Key, Qt::KeyboardModifiers Modifiers,
                                    const std::string &Caption) {
    auto seen = std::make_shared<Seen>();
    QTimer::singleShot(0, qApp, [seen, Caption] {
        if (QWidget *shown = Shown_Window(Caption)) {
            seen->Shown = true;
            seen->Modal = QApplication::activeModalWidget() == shown;
            if (seen->Modal) {
                shown->close();
            }
        }
    });
    Press_In(Window, Key, Modifiers);
    QTest::qWait(20);
    return seen;
}

class WindowShortcutsTest : public testing::Test {
public:
    static void SetUpTestSuite() {
        if (Application->MainForm() == nullptr) {
            Start_Program();
        }
    }
    void SetUp() override {
        Form_Main_Encrypt_Decrypt->Show();
        Hide_Others();
    }
    void TearDown() override { Hide_Others(); }
};

struct Shortcut_Case {
    const char *Name;
    // The window the key is pressed in, opened from the main window's menu.
    std::function<TMenuItem *()> From_Item;
    const char *From;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char *Opens;
    bool Modal;
};

void PrintTo(const Shortcut_Case &Case, std::ostream *Out) {
    *Out << Case.Name;
}

class WindowShortcutTest : public WindowShortcutsTest,
                           public testing::WithParamInterface<Shortcut_Case> {};

TEST_P(WindowShortcutTest, OpensItsWindowFromAnotherWindow) {
    const Shortcut_Case &c = GetParam();
    QWidget *from = Open_From_Menu(c.From_Item(), c.From);
    ASSERT_NE(from, nullptr) << c.From << " did not open";
    ASSERT_EQ(Shown_Window(c.Opens), nullptr) << c.Opens << " is open already";
    const auto seen = Press_And_See(from, c.Key, c.Modifiers, c.Opens);
    EXPECT_TRUE(seen->Shown) << c.Opens << " did not open";
    EXPECT_EQ(seen->Modal, c.Modal);
    EXPECT_NE(Shown_Window(c.From), nullptr) << c.From << " went away";
}

TMenuItem *Text_Messages_Item() {
    return Form_Main_Encrypt_Decrypt->TextMessages1;
}
TMenuItem *Sign_And_Verify_Item() {
    return Form_Main_Encrypt_Decrypt->SignAndVerify1;
}
TMenuItem *Exercises_Item() {
    return Form_Main_Encrypt_Decrypt->Exercises1;
}
TMenuItem *Working_Item() {
    return Form_Main_Encrypt_Decrypt->ShowWorking1;
}

const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers None = Qt::NoModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowShortcutTest,
    testing::Values(Shortcut_Case{"CtrlBInTextMessages", Text_Messages_Item, "Text Messages",
                                  Qt::Key_B, Ctrl, "Break a Key", true},
                    Shortcut_Case{"CtrlKInSignAndVerify", Sign_And_Verify_Item, "Sign and Verify",
                                  Qt::Key_K, Ctrl, "Make a Key Set", true},
                    Shortcut_Case{"CtrlGInTextMessages", Text_Messages_Item, "Text Messages",
                                  Qt::Key_G, Ctrl, "Sign and Verify", false},
                    Shortcut_Case{"CtrlTInExercises", Exercises_Item, "Exercises", Qt::Key_T, Ctrl,
                                  "Text Messages", false},
                    Shortcut_Case{"CtrlEInSignAndVerify", Sign_And_Verify_Item, "Sign and Verify",
                                  Qt::Key_E, Ctrl, "Exercises", false},
                    Shortcut_Case{"F1InWorking", Working_Item, "Working", Qt::Key_F1, None,
                                  "About Corvane's RSA Encrypter/Decrypter Program V1.0", true},
                    Shortcut_Case{"F2InTextMessages", Text_Messages_Item, "Text Messages",
                                  Qt::Key_F2, None, "Working", false}),
    [](const testing::TestParamInfo<Shortcut_Case> &Case) { return std::string(Case.param.Name); });

TEST_F(WindowShortcutsTest, AltF4IsTheWindowsOwnAndEndsNothing) {
    QWidget *text_messages = Open_From_Menu(Text_Messages_Item(), "Text Messages");
    ASSERT_NE(text_messages, nullptr);
    Press_In(text_messages, Qt::Key_F4, Qt::AltModifier);
    QTest::qWait(20);
    EXPECT_TRUE(Form_Main_Encrypt_Decrypt->Visible()) << "Alt+F4 in Text Messages chose Exit";
}

TEST_F(WindowShortcutsTest, WhileAModalWindowIsOpenTheOthersKeysWait) {
    QWidget *text_messages = Open_From_Menu(Text_Messages_Item(), "Text Messages");
    ASSERT_NE(text_messages, nullptr);
    const std::string about = "About Corvane's RSA Encrypter/Decrypter Program V1.0";
    struct Inside {
        bool Modal = false;
        bool Opened_From_Modal = false;
        bool Opened_From_Behind = false;
    };
    auto inside = std::make_shared<Inside>();
    // A window opened against the rule is closed again, so that the test
    // goes on.
    QTimer guard;
    guard.setInterval(50);
    QObject::connect(&guard, &QTimer::timeout, [] {
        for (const char *caption : {"Break a Key", "Make a Key Set"}) {
            if (QWidget *opened = Shown_Window(caption); opened != nullptr) {
                opened->close();
            }
        }
    });
    guard.start();
    QTimer::singleShot(0, qApp, [inside, about, text_messages] {
        QWidget *modal = Shown_Window(about);
        inside->Modal = modal != nullptr && QApplication::activeModalWidget() == modal;
        if (modal == nullptr) {
            return;
        }
        // In the modal window itself, and in the window behind it.
        Press_In(modal, Qt::Key_G, Qt::ControlModifier);
        Press_In(modal, Qt::Key_B, Qt::ControlModifier);
        QTest::qWait(20);
        inside->Opened_From_Modal =
            Shown_Window("Sign and Verify") != nullptr || Shown_Window("Break a Key") != nullptr;
        QTest::keyClick(text_messages->focusWidget() != nullptr ? text_messages->focusWidget()
                                                                : text_messages,
                        Qt::Key_G, Qt::ControlModifier);
        QTest::qWait(20);
        inside->Opened_From_Behind = Shown_Window("Sign and Verify") != nullptr;
        modal->close();
    });
    Press_In(text_messages, Qt::Key_F1, Qt::NoModifier);
    guard.stop();
    EXPECT_TRUE(inside->Modal) << "F1 did not open the About window modally";
    EXPECT_FALSE(inside->Opened_From_Modal)
        << "a key of the menu opened a window over the modal one";
    EXPECT_FALSE(inside->Opened_From_Behind) << "a window behind the modal one took a key";
    // Once it is closed, the keys work again.
    const auto seen =
        Press_And_See(text_messages, Qt::Key_G, Qt::ControlModifier, "Sign and Verify");
    EXPECT_TRUE(seen->Shown);
}

} // namespace
