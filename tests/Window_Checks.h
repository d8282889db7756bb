// Checks that every window of the program passes: its controls found by
// their members' names and read by their accessible names, and a window
// opened from the main window by its shortcut, by its access letters in the
// Options menu and by its menu item; and the mouse and keyboard input that
// windows with fields are given.
#pragma once

#include "vcl/Application.h"
#include "vcl/Controls.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Label.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

struct Named_Control {
    TControl *control;
    const char *accessible_name;
    bool read_only = false; // for one-line fields
};

// Each control's widget bears its member's name and reads as its accessible
// name; a one-line field is read-only as the table says. More checks a
// control further.
inline void Expect_Named(std::initializer_list<Named_Control> Controls,
                         const std::function<void(const Named_Control &)> &More = {}) {
    for (const Named_Control &n : Controls) {
        SCOPED_TRACE(n.control->Name());
        QWidget *widget = n.control->Widget();
        EXPECT_EQ(widget->objectName().toStdString(), n.control->Name());
        EXPECT_EQ(widget->accessibleName().toStdString(), n.accessible_name);
        if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            EXPECT_EQ(line->isReadOnly(), n.read_only);
        }
        if (More) {
            More(n);
        }
    }
}

// Every control of Window is named after its member and has an accessible
// name; a label is read by its caption, and a line that says nothing yet is
// hidden.
inline void Expect_Every_Control_Named(const TForm &Window) {
    for (int i = 0; i < Window.ComponentCount(); ++i) {
        auto *control = dynamic_cast<TControl *>(Window.Components(i));
        ASSERT_NE(control, nullptr);
        SCOPED_TRACE(control->Name());
        EXPECT_EQ(control->Widget()->objectName().toStdString(), control->Name());
        if (auto *label = dynamic_cast<TLabel *>(control)) {
            EXPECT_EQ(label->Widget()->accessibleName().toStdString(), label->Caption());
            EXPECT_EQ(label->Visible(), !label->Caption().empty());
        } else {
            EXPECT_FALSE(control->Widget()->accessibleName().isEmpty());
        }
    }
}

// A button is read as its caption says.
inline void Expect_Button_Says_Its_Name(const Named_Control &n) {
    if (auto *button = qobject_cast<QPushButton *>(n.control->Widget())) {
        EXPECT_EQ(button->text().toStdString(), n.accessible_name);
    }
}

struct Way_To_Open {
    std::string how;
    std::function<void()> open;
};

// The three ways to choose a window from the main window: Shortcut (pressed
// as Press does it), Alt+O and the item's access letter, and the menu item.
inline std::vector<Way_To_Open> Three_Ways(QWidget *Main, const char *Shortcut,
                                           const std::function<void()> &Press,
                                           Qt::Key Access_Letter, QAction *Item) {
    return {
        {Shortcut, Press},
        {"Alt+O, " + QKeySequence(Access_Letter).toString().toStdString(),
         [Main, Access_Letter] {
             QTest::keyClick(Main, Qt::Key_O, Qt::AltModifier);
             QWidget *menu = QApplication::activePopupWidget();
             ASSERT_NE(menu, nullptr) << "Alt+O opened no menu";
             QTest::keyClick(menu, Access_Letter);
         }},
        {"the menu item", [Item] { Item->trigger(); }},
    };
}

// How many windows of the kind the application holds.
template <class Form> int Windows_Of() {
    int windows = 0;
    for (int i = 0; i < Application->ComponentCount(); ++i) {
        windows += dynamic_cast<Form *>(Application->Components(i)) != nullptr;
    }
    return windows;
}

// Each way, chosen after Before, brings back the one window First, shown,
// active, and it is closed again; no second window of its kind is made.
template <class Form>
void Expect_Brought_Back(const std::vector<Way_To_Open> &Ways, Form *const &Current, Form *First,
                         const std::function<void()> &Before) {
    for (const Way_To_Open &w : Ways) {
        SCOPED_TRACE(w.how);
        Before();
        w.open();
        EXPECT_EQ(Current, First);
        EXPECT_TRUE(First->Widget()->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(First->Widget()));
        EXPECT_EQ(QApplication::activeWindow(), First->Widget());
        First->Close();
    }
    EXPECT_EQ(Windows_Of<Form>(), 1);
}

// Activates Form's window as a click on it would; the platform hands the
// keyboard over as an event of its own.
inline void Give_Keyboard(TForm *Form) {
    Form->Widget()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form->Widget())) << Form->Name();
}

// Clicks into the field, puts the caret at its end and types Keys there.
inline void Type(TEdit *edit, const char *keys) {
    QTest::mouseClick(edit->Widget(), Qt::LeftButton);
    QTest::keyClick(edit->Widget(), Qt::Key_End);
    ASSERT_EQ(QApplication::focusWidget(), edit->Widget());
    QTest::keyClicks(edit->Widget(), keys);
}

// Types Keys over the field's whole text; none empties it.
inline void Replace(TEdit *edit, const char *keys) {
    QTest::mouseClick(edit->Widget(), Qt::LeftButton);
    QTest::keyClick(edit->Widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit->Widget(), keys);
    if (*keys == '\0') {
        QTest::keyClick(edit->Widget(), Qt::Key_Backspace);
    }
}

inline void Click(TControl *control) {
    ASSERT_TRUE(control->Visible()) << control->Name() << " is hidden";
    ASSERT_TRUE(control->Enabled()) << control->Name() << " is disabled";
    QTest::mouseClick(control->Widget(), Qt::LeftButton);
}

inline std::string Clipboard_Text() {
    return QGuiApplication::clipboard()->text().toStdString();
}
