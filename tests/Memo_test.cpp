// A memo's lines: whatever lines are written over whatever it shows, it then
// shows exactly those; only the lines that differ are rewritten, so the view
// keeps its place and selection where the lines before them stay, and a
// program's write leaves nothing to undo.
#include "vcl/Memo.h"

#include "vcl/Form.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class MemoTest : public testing::Test {
public:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetClientSize(300, 200);
        memo = TComponent::Create<TMemo>(form.get());
        memo->SetBounds(8, 8, 284, 184);
        memo->SetReadOnly(true);
        memo->SetScrollBars(TScrollStyle::ssBoth);
        memo->SetWordWrap(false);
        form->Show();
    }
    QPlainTextEdit *Box() const { return static_cast<QPlainTextEdit *>(memo->Widget()); }

    std::unique_ptr<TForm> form;
    TMemo *memo = nullptr;
};

// An empty text reads as no lines at all.
Lines Shown(const Lines &Written) {
    return Written == Lines{""} ? Lines{} : Written;
}

std::string Text_Of(const Lines &Written) {
    std::string text;
    for (std::size_t i = 0; i < Written.size(); ++i) {
        text += (i == 0 ? "" : "\n") + Written[i];
    }
    return text;
}

TEST_F(MemoTest, ShowsExactlyTheLinesWrittenOverAnyOthers) {
    // Few different lines, so that old and new share starts and ends, and
    // lines repeat, as the rows of a table do.
    const std::string pieces[] = {"", "a", "b", "c d", "\u00e9\u20ac"};
    std::mt19937 generator(12);
    std::uniform_int_distribution<int> count(0, 8), piece(0, 4);
    Lines before;
    for (int round = 0; round < 2000; ++round) {
        Lines lines(static_cast<std::size_t>(count(generator)));
        for (std::string &line : lines) {
            line = pieces[piece(generator)];
        }
        memo->SetLines(lines);
        ASSERT_EQ(memo->Lines(), Shown(lines)) << "written over \"" << Text_Of(before) << "\"";
        ASSERT_EQ(Box()->toPlainText().toStdString(), Text_Of(lines));
        ASSERT_FALSE(Box()->document()->isUndoAvailable()) << Text_Of(lines);
        before = lines;
    }
}

TEST_F(MemoTest, ALineChangedBelowLeavesTheViewAndTheSelectionWhereTheyWere) {
    Lines lines;
    for (int i = 0; i < 200; ++i) {
        lines.push_back("line " + std::to_string(i));
    }
    memo->SetLines(lines);
    QApplication::processEvents();
    QScrollBar *bar = Box()->verticalScrollBar();
    bar->setValue(100);
    QTextCursor selection(Box()->document()->findBlockByNumber(101));
    selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Box()->setTextCursor(selection);
    bar->setValue(100);

    lines[150] = "line 150, changed";
    lines.push_back("one more");
    memo->SetLines(lines);
    QApplication::processEvents();
    EXPECT_EQ(memo->Lines(), lines);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(Box()->textCursor().selectedText().toStdString(), "line 101");
}

} // namespace

namespace {

// A rule for the test: the lines that start with a space are a table's.
bool Indented(std::string_view Line) {
    return Line.starts_with(' ');
}

// How many lines a line of the memo takes on the screen.
int Screen_Lines(const TMemo *Memo, int Line) {
    QApplication::processEvents();
    const auto *box = static_cast<const QPlainTextEdit *>(Memo->Widget());
    return box->document()->findBlockByNumber(Line).layout()->lineCount();
}

bool Scrolls_Sideways(const TMemo *Memo) {
    QApplication::processEvents();
    return static_cast<const QPlainTextEdit *>(Memo->Widget())->horizontalScrollBar()->isVisible();
}

} // namespace

// At a narrow width a line of prose takes several lines on the screen and a
// table's line one; the memo scrolls sideways only while a table's line is
// wider than it, and its lines read and copy as they were written.
TEST(MemoWholeLinesTest, ProseWrapsAtTheWidthAndATablesLinesStayWhole) {
    TForm form(nullptr);
    form.SetClientSize(300, 300);
    TMemo *memo = TComponent::Create<TMemo>(&form);
    memo->SetBounds(8, 8, 200, 284);
    memo->SetReadOnly(true);
    memo->SetScrollBars(TScrollStyle::ssVertical);
    memo->SetWholeLines(&Indented);
    form.Show();
    const std::string prose = "A line of prose that says what the table below it holds, and "
                              "much more than the memo has room for.";
    const std::string narrow = " 1  2  3";
    const std::string wide = "  step        x        y  gcd(|x - y|, n)  and a column more";

    memo->SetLines({prose, narrow});
    EXPECT_GE(Screen_Lines(memo, 0), 3);
    EXPECT_EQ(Screen_Lines(memo, 1), 1);
    EXPECT_FALSE(Scrolls_Sideways(memo));

    memo->SetLines({prose, narrow, wide});
    EXPECT_GE(Screen_Lines(memo, 0), 3);
    EXPECT_EQ(Screen_Lines(memo, 1), 1);
    EXPECT_EQ(Screen_Lines(memo, 2), 1);
    EXPECT_TRUE(Scrolls_Sideways(memo));
    EXPECT_EQ(memo->Lines(), (Lines{prose, narrow, wide}));
    auto *box = static_cast<QPlainTextEdit *>(memo->Widget());
    box->selectAll();
    box->copy();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), prose + "\n" + narrow + "\n" + wide);

    // The wide line gone, the scroll bar goes with it; a line of prose as
    // wide never brings it.
    memo->SetLines({narrow, prose + " " + prose});
    EXPECT_FALSE(Scrolls_Sideways(memo));
    EXPECT_EQ(Screen_Lines(memo, 0), 1);
    EXPECT_GE(Screen_Lines(memo, 1), 6);
}

// Without the rule, a memo that wraps wraps every line.
TEST(MemoWholeLinesTest, WithoutTheRuleEveryLineWraps) {
    TForm form(nullptr);
    form.SetClientSize(300, 300);
    TMemo *memo = TComponent::Create<TMemo>(&form);
    memo->SetBounds(8, 8, 200, 284);
    memo->SetScrollBars(TScrollStyle::ssVertical);
    memo->SetWordWrap(true);
    form.Show();
    memo->SetLines({"  step        x        y  gcd(|x - y|, n)  and a column more"});
    EXPECT_GE(Screen_Lines(memo, 0), 2);
    EXPECT_FALSE(Scrolls_Sideways(memo));
}

// A memo that the user types into is no longer what the program wrote
// last: the program's next lines replace whatever it shows.
TEST(MemoWrittenLinesTest, TheProgramsLinesReplaceWhatTheUserTyped) {
    TForm form(nullptr);
    form.SetClientSize(300, 200);
    TMemo *memo = TComponent::Create<TMemo>(&form);
    memo->SetBounds(8, 8, 284, 184);
    form.Show();
    memo->SetLines({"one", "two", "three"});
    auto *box = static_cast<QPlainTextEdit *>(memo->Widget());
    box->setFocus();
    QTextCursor cursor(box->document()->findBlockByNumber(1));
    box->setTextCursor(cursor);
    QTest::keyClicks(box, "typed ");
    ASSERT_EQ(memo->Lines(), (Lines{"one", "typed two", "three"}));
    memo->SetLines({"one", "two", "three"});
    EXPECT_EQ(memo->Lines(), (Lines{"one", "two", "three"}));
    memo->SetLines({"one", "two", "four"});
    EXPECT_EQ(memo->Lines(), (Lines{"one", "two", "four"}));
}

// Unicode lets a line break after some signs as well as at spaces; a line
// that the memo keeps whole breaks at none of them.
TEST(MemoWholeLinesTest, AKeptLineBreaksAfterNoSign) {
    TForm form(nullptr);
    form.SetClientSize(300, 300);
    TMemo *memo = TComponent::Create<TMemo>(&form);
    memo->SetBounds(8, 8, 120, 284);
    memo->SetScrollBars(TScrollStyle::ssVertical);
    memo->SetWholeLines(&Indented);
    form.Show();
    Lines lines;
    for (const char *sign :
         {"|", "-", "/", ")", "]", "}", "!", "?", "+", "$", "%", "\\", ",", "."}) {
        lines.push_back(std::string(" 123") + sign + "456" + sign + "789" + sign + "012" + sign +
                        "345" + sign + "678" + sign + "901" + sign + "234");
    }
    memo->SetLines(lines);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        EXPECT_EQ(Screen_Lines(memo, static_cast<int>(line)), 1) << lines[line];
    }
    EXPECT_TRUE(Scrolls_Sideways(memo));
    EXPECT_EQ(memo->Lines(), lines);
}
