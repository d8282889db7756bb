// The working memo of every window that shows one: at a narrow width its
// prose wraps and its tables' headings and rows stay whole, and it scrolls
// sideways only for a table wider than itself.
#include "attacks/Attacks_Unit.h"
#include "break_key/Break_Key_Unit.h"
#include "exercises/Exercises_Unit.h"
#include "key_set/Key_Set_Unit.h"
#include "sign_verify/Sign_Verify_Unit.h"
#include "text_messages/Text_Messages_Unit.h"
#include "working/Working_Unit.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Each entry gives one window's name, a function that makes the window and one that finds its
// working memo in it, so a single test body runs over windows of different types. Make hands the
// window to its caller as a plain TForm, and Memo casts it back, so Memo must be given a window
// from the Make of its own entry. The memo belongs to that window and is good only while the
// window lives.
struct Memo_Window {
    const char *Name;
    std::unique_ptr<TForm> (*Make)();
    TMemo *(*Memo)(TForm *Window);
};

// The member is a template argument, not a parameter, so the two lambdas capture nothing and can
// become the plain function pointers that Memo_Window holds.
template <class Window, TMemo *Window::*Member> Memo_Window Window_Of(const char *Name) {
    return {Name, [] { return std::unique_ptr<TForm>(std::make_unique<Window>(nullptr)); },
            [](TForm *Form) { return static_cast<Window *>(Form)->*Member; }};
}

const Memo_Window Memo_Windows[] = {
    Window_Of<TForm_Working, &TForm_Working::Memo_Working>("Working"),
    Window_Of<TForm_Key_Set, &TForm_Key_Set::Memo_Working>("Key_Set"),
    Window_Of<TForm_Text_Messages, &TForm_Text_Messages::Memo_Blocks>("Text_Messages"),
    Window_Of<TForm_Break_Key, &TForm_Break_Key::Memo_Working>("Break_Key"),
    Window_Of<TForm_Sign_Verify, &TForm_Sign_Verify::Memo_Working>("Sign_Verify"),
    Window_Of<TForm_Exercises, &TForm_Exercises::Memo_Working>("Exercises"),
    {"Attacks", [] { return std::unique_ptr<TForm>(std::make_unique<TForm_Attacks>(nullptr)); },
     [](TForm *Form) { return static_cast<TForm_Attacks *>(Form)->Pages.front().Working; }},
};

// GoogleTest finds this by the type's namespace, so it must stay beside Memo_Window; without it a
// failure would print the parameter as raw bytes.
void PrintTo(const Memo_Window &Window, std::ostream *Out) {
    *Out << Window.Name;
}

class WorkingMemoTest : public testing::TestWithParam<Memo_Window> {};

// How many lines a line of the memo takes on the screen.
int Screen_Lines(const QPlainTextEdit *Box, int Line) {
    // The count comes from the layout as last made, so it means something only once the memo is
    // shown and its events are processed.
    return Box->document()->findBlockByNumber(Line).layout()->lineCount();
}

TEST_P(WorkingMemoTest, ProseWrapsAndATablesLinesStayWholeAtANarrowWidth) {
    const std::unique_ptr<TForm> window = GetParam().Make();
    window->Show();
    TMemo *memo = GetParam().Memo(window.get());
    ASSERT_NE(memo, nullptr);
    auto *box = static_cast<QPlainTextEdit *>(memo->Widget());
    // Narrower than any window would make it, as a small screen might.
    box->setMinimumWidth(0);
    box->setFixedWidth(220);
    const std::string prose = "The exponent 2753 is 101011000001 in binary: one row per bit, "
                              "lowest first, and each row squares the power before it.";
    // Heading and row are 37 characters each and the prose is 117, so at 220 pixels all three are
    // too wide and only the treatment of each kind of line differs.
    const std::string heading = "  k  bit  2790^(2^k) mod 3233  result";
    const std::string row = "  0    1                 2790    2790";
    const std::string short_row = " 1  2";
    memo->SetLines({prose, heading, row});
    QApplication::processEvents();
    EXPECT_GE(Screen_Lines(box, 0), 3) << "the prose does not wrap";
    EXPECT_EQ(Screen_Lines(box, 1), 1) << "the heading wraps";
    EXPECT_EQ(Screen_Lines(box, 2), 1) << "the row wraps";
    EXPECT_TRUE(box->horizontalScrollBar()->isVisible()) << "the wide table cannot be reached";
    // Wrapping is for the screen only: the lines read back are the three that were set, with no
    // breaks added.
    EXPECT_EQ(memo->Lines(), (std::vector<std::string>{prose, heading, row}));

    memo->SetLines({prose, short_row});
    QApplication::processEvents();
    EXPECT_GE(Screen_Lines(box, 0), 3);
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible()) << "it scrolls sideways for prose";
}

// The Name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryWorkingMemo, WorkingMemoTest, testing::ValuesIn(Memo_Windows),
                         [](const auto &Info) { return std::string(Info.param.Name); });

} // namespace
