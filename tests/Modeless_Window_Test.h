// The start that the tests of a modeless window share: the program as it
// starts, each test from the main window with the keyboard and every field
// empty, and the window opened by its shortcut wherever the keyboard is.
#pragma once

#include "Window_Checks.h"
#include "app/Program.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"
#include "vcl/Application.h"
#include "vcl/Controls.h"
#include "vcl/Form.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

// A resizable window made as small as it goes still shows every shown
// control whole.
inline void Expect_Whole_At_Smallest(TForm *Window) {
    Window->Widget()->resize(1, 1);
    QApplication::processEvents();
    for (int i = 0; i < Window->ComponentCount(); ++i) {
        auto *control = dynamic_cast<TControl *>(Window->Components(i));
        ASSERT_NE(control, nullptr);
        if (!control->Visible()) {
            continue;
        }
        EXPECT_LE(control->Left() + control->Width(), Window->ClientWidth()) << control->Name();
        EXPECT_LE(control->Top() + control->Height(), Window->ClientHeight()) << control->Name();
        EXPECT_GT(control->Width(), 0) << control->Name();
    }
}

template <class Form> class Modeless_Window_Test : public testing::Test {
public:
    static void SetUpTestSuite() {
        if (Application->MainForm() == nullptr) {
            Start_Program();
        }
    }

protected:
    // The main window shown, with the keyboard, after Clear All.
    void Start_From_Main_Window() {
        main = Form_Main_Encrypt_Decrypt;
        ASSERT_NE(main, nullptr);
        main->Show();
        Give_Keyboard(main);
        main->ClearAll1->Action()->trigger();
    }

    // The start of each test: the main window with the keyboard in its
    // message field, and the window, if one was built (Current is its
    // global reference), emptied by Empty and closed.
    template <class Emptying> void Start_With_Window_Closed(Form *const &Current, Emptying Empty) {
        ASSERT_NO_FATAL_FAILURE(Start_From_Main_Window());
        if (Current != nullptr) {
            window = Current;
            Empty(window);
            window->Close();
        }
        QTest::mouseClick(main->Edit_Message->Widget(), Qt::LeftButton);
    }

    // Ctrl+Key pressed wherever the keyboard is; Current is the window's
    // global reference.
    void Open_By(Qt::Key Key, Form *const &Current) {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : main->Widget(), Key, Qt::ControlModifier);
        window = Current;
        ASSERT_NE(window, nullptr) << "its shortcut opened no window";
        ASSERT_TRUE(window->Widget()->isVisible());
        // The platform hands the keyboard over as an event of its own.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window->Widget()))
            << "it did not take the keyboard";
    }

    TForm_Main_Encrypt_Decrypt *main = nullptr;
    Form *window = nullptr;
};
