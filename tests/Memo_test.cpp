// A memo's lines: whatever lines are written over whatever it shows, it then
// shows exactly those; only the lines that differ are rewritten, so the view
// keeps its place and selection where the lines before them stay, and a
// program's write leaves nothing to undo.
#include "vcl/Memo.h"

#include "vcl/Form.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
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
