// The Working window as a user meets it: opened with F2 from the real main
// window of the running program, beside it and without taking its keyboard,
// then following every "Encode / Decode", edit and Clear All live.
#include "working/Working_Unit.h"

#include "Power_Table_Rows.h"
#include "Step_By_Step_Checks.h"
#include "Window_Checks.h"
#include "app/Program.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"
#include "vcl/Application.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Drives the program's main window by mouse and keyboard and reads the Working window's memo back
// as text. The tests of the fixture share one running program and its windows, so SetUp brings
// them back to a known state before each. The usual path is to type a message and key pairs, click
// the encode buttons, press F2 and compare the lines that View or Headings returns with powers
// worked out beforehand. One test stands outside the fixture: it makes windows of its own and must
// put the global Form_Working back when it ends.
const char *const Nothing_Yet = "Press Encode / Decode to see its working here.";

class WorkingTest : public testing::Test {
public:
    // The program as it starts: its main window is the application's.
    static void SetUpTestSuite() {
        // The program outlives the suite, so it is started only while the application has no main
        // form; a repeated run then finds it running and does not start it twice.
        if (Application->MainForm() == nullptr) {
            Start_Program();
        }
    }

    void SetUp() override {
        main = Form_Main_Encrypt_Decrypt;
        ASSERT_NE(main, nullptr);
        main->Show();
        // Clicks and keys move the focus only in the active window, and an earlier test may have
        // left the Working window active.
        QApplication::setActiveWindow(main->Widget());
        // Clearing comes before closing because a closed view no longer follows the main window:
        // cleared first, an open view is left with the Nothing_Yet line and not with the last
        // test's working.
        main->ClearAll1->Action()->trigger();
        if (Form_Working != nullptr) {
            Form_Working->Close();
        }
        // Press_F2 sends its key to whichever widget has the focus, so each test starts with a
        // known one.
        Focus(main->Edit_Message);
    }

    // The click lands in the middle of the field and may put the caret inside its text; End moves
    // it behind the last character, so that typing appends.
    static void Focus(TEdit *edit) {
        QTest::mouseClick(edit->Widget(), Qt::LeftButton);
        QTest::keyClick(edit->Widget(), Qt::Key_End);
    }
    // Clicks into the field, puts the caret at its end and types Keys there
    // through the application, as a keyboard would.
    static void Type(TEdit *edit, const char *keys) {
        Focus(edit);
        // The keys go to whichever widget has the focus, so a window that took the keyboard would
        // get them; this check stops Type before that. It ends only Type, and the test itself goes
        // on.
        ASSERT_EQ(QApplication::focusWidget(), edit->Widget());
        QTest::keyClicks(QApplication::focusWidget(), keys);
    }
    // Within the fixture this hides the function of the same name in Window_Checks.h, as Type and
    // Click do. Unlike that one, it does not empty the field when keys is empty: the old text
    // stays, selected, until the caller presses a key.
    static void Replace(TEdit *edit, const char *keys) {
        Focus(edit);
        QTest::keyClick(edit->Widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit->Widget(), keys);
    }
    static void Click(TKelZoomBitBtn *button) {
        ASSERT_TRUE(button->Visible()) << button->Name() << " is hidden";
        QTest::mouseClick(button->Widget(), Qt::LeftButton);
    }
    // F2 pressed wherever the main window's keyboard focus is.
    void Press_F2() {
        // With no focused widget the key goes to the main window itself, so the shortcut is tried
        // in either case.
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : main->Widget(), Qt::Key_F2);
    }
    static Lines View() {
        // An ASSERT cannot be used in a function that returns a value, so a missing window is
        // recorded as a failure and read as no lines. A closed window still exists, and its memo
        // is read as it was left.
        EXPECT_NE(Form_Working, nullptr);
        return Form_Working != nullptr ? Form_Working->Memo_Working->Lines() : Lines{};
    }
    // Picks out the line that opens each coded message's working, computed or refused. "First
    // coded message: 65^17 mod 3233 = 2790" is kept; "The first coded message -1 is read as 1:
    // only its digits count." is not, as no colon follows "coded message".
    static Lines Headings() {
        Lines headings;
        for (const std::string &line : View()) {
            if (line.find("coded message: ") != std::string::npos &&
                (line.find(" = ") != std::string::npos ||
                 line.find(" is refused: ") != std::string::npos)) {
                headings.push_back(line);
            }
        }
        return headings;
    }
    static bool Has_Line(const std::string &line) {
        const Lines lines = View();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The fields must be empty beforehand, since Type appends. The first button must be clicked
    // before the second, which codes the first coded message: 65 becomes 2790, and 2790 becomes 65
    // again.
    void Encode_And_Decode(const char *message, const char *key_1, const char *key_2) {
        Type(main->Edit_Message, message);
        Type(main->Edit_Key_Pair_1, key_1);
        Click(main->KelZoomBitBtn_Encode_1);
        Type(main->Edit_Key_Pair_2, key_2);
        Click(main->KelZoomBitBtn_Encode_2);
    }

    TForm_Main_Encrypt_Decrypt *main = nullptr;
};

TEST_F(WorkingTest, F2OpensOneWindowThatLeavesTheKeyboardInTheMainWindow) {
    // Half of the message: the 5 typed once the window is open must land behind this 6, which the
    // later check for "65" proves.
    Type(main->Edit_Message, "6");
    Press_F2();
    ASSERT_NE(Form_Working, nullptr);
    TForm_Working *const first = Form_Working;
    EXPECT_EQ(first->Owner(), Application);
    EXPECT_TRUE(first->Widget()->isVisible());
    EXPECT_EQ(first->Caption(), "Working");
    EXPECT_EQ(main->ShowWorking1->Action()->text().toStdString(), "Show &Working");
    EXPECT_EQ(main->ShowWorking1->ShortCut(), 113);

    auto *memo = static_cast<QPlainTextEdit *>(first->Memo_Working->Widget());
    Expect_Named({{first->Memo_Working, "Working", true}, {first->BitBtn_Close, "Close"}});
    EXPECT_TRUE(memo->isReadOnly());
    // The tables line up by spaces alone, so they need a fixed-pitch font. QFontInfo tells of the
    // font really in use, where QFont would tell of the one asked for.
    EXPECT_TRUE(QFontInfo(memo->font()).fixedPitch());
    EXPECT_EQ(View(), Lines{Nothing_Yet});

    EXPECT_EQ(QApplication::activeWindow(), main->Widget());
    EXPECT_EQ(QApplication::focusWidget(), main->Edit_Message->Widget());
    // Typing goes on in the message field while the view refreshes.
    QTest::keyClicks(QApplication::focusWidget(), "5");
    Type(main->Edit_Key_Pair_1, "17, 3233");
    Click(main->KelZoomBitBtn_Encode_1);
    EXPECT_EQ(Headings(), Lines{"First coded message: 65^17 mod 3233 = 2790"});
    Type(main->Edit_Key_Pair_2, "2");
    EXPECT_EQ(QApplication::activeWindow(), main->Widget());
    EXPECT_EQ(QApplication::focusWidget(), main->Edit_Key_Pair_2->Widget());
    EXPECT_EQ(main->Edit_Message->Text(), "65");
    EXPECT_EQ(main->Edit_Key_Pair_2->Text(), "2");

    // Chosen again: the same window, in front, and the keyboard stays.
    Press_F2();
    // The window is chosen twice more, by key and by menu item, and neither may make a second one
    // or move the focus.
    main->ShowWorking1->Action()->trigger();
    EXPECT_EQ(Form_Working, first);
    EXPECT_EQ(Windows_Of<TForm_Working>(), 1);
    EXPECT_EQ(QApplication::focusWidget(), main->Edit_Key_Pair_2->Widget());
}

TEST_F(WorkingTest, ShowsTheStepsOfEachEncodeAndDecodeAndEmptiesWithTheMessage) {
    Press_F2();
    Encode_And_Decode("65", "17, 3233", "2753, 3233");
    const Lines view = View();
    // Each row squares the one before, modulo 3233: 65^2 = 4225 leaves 992, and 992^2 leaves 1232.
    // The result changes only where the bit is 1: it is 65 from row 0 to row 3, and in row 4 65 *
    // 789 = 51285 leaves 2790.
    const Lines first_row = {
        "First coded message: 65^17 mod 3233 = 2790",
        "The exponent 17 is 10001 in binary: one row per bit, lowest first.",
        " k  bit  65^(2^k) mod 3233  result",
        " 0    1                 65      65",
        " 1    0                992      65",
        " 2    0               1232      65",
        " 3    0               1547      65",
        " 4    1                789    2790",
        "",
    };
    ASSERT_GE(view.size(), first_row.size());
    EXPECT_EQ(Lines(view.begin(), view.begin() + first_row.size()), first_row);
    EXPECT_EQ(view[first_row.size()], "Second coded message: 2790^2753 mod 3233 = 65");
    // 2753 is 101011000001 in binary: twelve rows, the last ending at 65.
    EXPECT_EQ(view.size(), first_row.size() + 3 + 12);
    // The two spaces are part of the check: they show that the column holds 65 itself and not a
    // longer number that ends in 65.
    EXPECT_EQ(view.back().substr(view.back().size() - 4), "  65");

    // The message is now 651, which the first coded message no longer belongs to, so that field
    // empties and both workings go with it.
    Type(main->Edit_Message, "1");
    EXPECT_EQ(main->Edit_Message_1->Text(), "");
    EXPECT_EQ(View(), Lines{Nothing_Yet});
}

TEST_F(WorkingTest, SaysWhereTheTransformReadSomethingElseOrRefused) {
    Press_F2();
    // The cases take the limits in turn. An operand above 2147483647 is refused as -1, which the
    // second row then reads as 1. A message not below the modulus comes back reduced: 5000 returns
    // as 1767, which is 5000 - 3233. An exponent past 64 bits wraps: 18446744073709551633 is 2^64
    // + 17, so 17 is used.
    const struct {
        const char *message, *key_1, *key_2;
        Lines expected; // in this order, among the view's lines
    } cases[] = {
        {"123456789012",
         "17, 3233",
         "2753, 3233",
         {"First coded message: 123456789012^17 mod 3233 is refused: -1",
          "The message is not below the modulus 3233, so it cannot come back unchanged.",
          "Refused: the message 123456789012 is above 2147483647, the largest operand.",
          "Second coded message: 1^2753 mod 3233 = 1",
          "The first coded message -1 is read as 1: only its digits count."}},
        {"5000",
         "17, 3233",
         "2753, 3233",
         {"First coded message: 5000^17 mod 3233 = 139",
          "The message is not below the modulus 3233, so it cannot come back unchanged.",
          "Second coded message: 139^2753 mod 3233 = 1767"}},
        {"123456789012",
         "17, 99999999999",
         "2753, 3233",
         {"First coded message: 123456789012^17 mod 99999999999 is refused: -1",
          "The message is not below the modulus 99999999999, so it cannot come back unchanged.",
          "Refused: the message 123456789012 is above 2147483647, the largest operand.",
          "Refused: the modulus 99999999999 is above 2147483647, the largest operand.",
          "Second coded message: 1^2753 mod 3233 = 1"}},
        {"65",
         "18446744073709551633, 3233",
         "2147483648, 4294967296",
         {"First coded message: 65^17 mod 3233 = 2790",
          "The exponent's digits 18446744073709551633 pass 64 bits and wrap: the value used is "
          "17.",
          "Second coded message: 2790^2147483648 mod 4294967296 is refused: -1",
          "Refused: the exponent 2147483648 is above 2147483647, the largest operand.",
          "Refused: the modulus 4294967296 is above 2147483647, the largest operand."}},
    };
    for (const auto &c : cases) {
        main->ClearAll1->Action()->trigger();
        Encode_And_Decode(c.message, c.key_1, c.key_2);
        const Lines view = View();
        auto at = view.begin();
        for (const std::string &line : c.expected) {
            // The search goes on from the line last found, which is what checks the order. After a
            // miss it stands at the end, so the lines expected after it are reported too.
            at = std::find(at, view.end(), line);
            EXPECT_NE(at, view.end()) << "missing or out of order: " << line;
        }
        if (c.expected.front().find("is refused") != std::string::npos) {
            EXPECT_FALSE(Has_Line(" k  bit  123456789012^(2^k) mod 3233  result"))
                << "a refused row shows no table";
        }
        for (const std::string &line : view) {
            EXPECT_EQ(line.find("= -1"), std::string::npos)
                << "a refusal reads as a power: " << line;
        }
    }
}

// The square column is the message to the power 2^k mod n in every row: in
// row 0 the message reduced, not the message as typed.
TEST_F(WorkingTest, RowZeroOfEachTableIsTheMessageModN) {
    Press_F2();
    // With modulus 1 every remainder is 0, so square and result are both 0. With 10 and "2, 7" the
    // lowest bit of 2 is 0, so the result keeps its starting value 1 while the square is 10 mod 7
    // = 3.
    const struct {
        const char *message, *key_pair;
        std::vector<std::string> row_0; // k, bit, square, result
    } cases[] = {
        {"5000", "17, 3233", {"0", "1", "1767", "1767"}},
        {"65", "17, 1", {"0", "1", "0", "0"}},
        {"10", "2, 7", {"0", "0", "3", "1"}},
        {"65", "17, 3233", {"0", "1", "65", "65"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.message) + " with " + c.key_pair);
        main->ClearAll1->Action()->trigger();
        Type(main->Edit_Message, c.message);
        Type(main->Edit_Key_Pair_1, c.key_pair);
        Click(main->KelZoomBitBtn_Encode_1);
        // The second row codes the first coded message again with the same
        // pair: its own row 0 is below n already.
        Type(main->Edit_Key_Pair_2, c.key_pair);
        Click(main->KelZoomBitBtn_Encode_2);
        // Takes what follows the first space, "3233" from "17, 3233", so each key pair in the
        // table needs exactly one space, before its modulus.
        const std::string modulus =
            std::string(c.key_pair).substr(std::string(c.key_pair).find(' ') + 1);
        EXPECT_EQ(Power_Table_Row(View(), c.message, modulus, 0), c.row_0);
        const std::string coded = main->Edit_Message_1->Text();
        const std::vector<std::string> second_row_0 = Power_Table_Row(View(), coded, modulus, 0);
        // The check comes before the index below, which would run past the end of a shorter row.
        ASSERT_EQ(second_row_0.size(), 4U) << testing::PrintToString(View());
        EXPECT_EQ(second_row_0[2], coded);
    }
}

// The second coded message was computed with the second key pair as it was at
// its click; a later edit of that key pair leaves it, and its working, as it was.
TEST_F(WorkingTest, TheSecondRowKeepsTheKeyPairOfItsClick) {
    Press_F2();
    Encode_And_Decode("65", "17, 3233", "2753, 3233");
    const Lines both = {"First coded message: 65^17 mod 3233 = 2790",
                        "Second coded message: 2790^2753 mod 3233 = 65"};
    ASSERT_EQ(Headings(), both);

    // Typing over the selection swaps the text without leaving the field empty first, so the
    // second coded message stays shown; emptying the field, further down, hides it.
    Replace(main->Edit_Key_Pair_2, "7, 3233");
    EXPECT_EQ(main->Edit_Message_2->Text(), "65");
    EXPECT_EQ(Headings(), both);
    // Coding the first row again gives the same 2790, so the second row still belongs to it and
    // must keep 2753, not take the 7 now in the field.
    Click(main->KelZoomBitBtn_Encode_1);
    EXPECT_EQ(Headings(), both);

    // Emptied, the key pair hides the second coded message; typed again, the
    // same coded message shows with the working it had.
    Replace(main->Edit_Key_Pair_2, "");
    // Replace with no keys has only selected the text; this key deletes it.
    QTest::keyClick(main->Edit_Key_Pair_2->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(main->Edit_Key_Pair_2->Text(), "");
    EXPECT_EQ(Headings(), Lines{both[0]});
    Type(main->Edit_Key_Pair_2, "9, 3233");
    EXPECT_EQ(Headings(), both);

    // Only this click takes up the 9 typed above; until then the working shown is still that of
    // 2753.
    Click(main->KelZoomBitBtn_Encode_2);
    EXPECT_EQ(Headings(), (Lines{both[0], "Second coded message: 2790^9 mod 3233 = 2443"}));
    main->ClearAll1->Action()->trigger();
    EXPECT_EQ(View(), Lines{Nothing_Yet});
}

TEST_F(WorkingTest, ClosedItNoLongerFollowsAndReopensUpToDate) {
    Press_F2();
    ASSERT_NE(Form_Working, nullptr);
    QTest::mouseClick(Form_Working->BitBtn_Close->Widget(), Qt::LeftButton);
    EXPECT_FALSE(Form_Working->Widget()->isVisible());

    // The click on Close was made in the other window, so the main window is made active again
    // before the fields are typed into.
    QApplication::setActiveWindow(main->Widget());
    Encode_And_Decode("65", "17, 3233", "2753, 3233");
    EXPECT_EQ(View(), Lines{Nothing_Yet}) << "the closed view still follows";
    Press_F2();
    EXPECT_TRUE(Form_Working->Widget()->isVisible());
    EXPECT_EQ(Headings(), (Lines{"First coded message: 65^17 mod 3233 = 2790",
                                 "Second coded message: 2790^2753 mod 3233 = 65"}));

    // Reopened after the second key pair changed, it shows the second coded
    // message's working with the key pair it was computed with.
    QTest::mouseClick(Form_Working->BitBtn_Close->Widget(), Qt::LeftButton);
    QApplication::setActiveWindow(main->Widget());
    // The field now reads 7 while the coded message 65 still comes from 2753. A view that took its
    // exponent from the field on reopening would show a power that does not give 65.
    Replace(main->Edit_Key_Pair_2, "7, 3233");
    EXPECT_EQ(main->Edit_Message_2->Text(), "65");
    Press_F2();
    EXPECT_EQ(Headings(), (Lines{"First coded message: 65^17 mod 3233 = 2790",
                                 "Second coded message: 2790^2753 mod 3233 = 65"}));
    EXPECT_EQ(View().back().substr(View().back().size() - 4), "  65");
}

TEST_F(WorkingTest, OpensWideEnoughForTheSampleKeySetsWhereverItOpens) {
    // The message is one less than the modulus, and such a number to an odd power leaves itself.
    // Both exponents are odd, so message and both coded messages are the nine-digit 486982312,
    // which makes the headings and columns about as wide as this modulus allows.
    Encode_And_Decode("486982312", "7, 486982313", "278248999, 486982313");
    Press_F2();
    ASSERT_NE(Form_Working, nullptr);
    const auto *memo = static_cast<QPlainTextEdit *>(Form_Working->Memo_Working->Widget());
    const QFontMetrics metrics(memo->font());
    ASSERT_TRUE(Has_Line("Second coded message: 486982312^278248999 mod 486982313 = 486982312"));
    for (const std::string &line : View()) {
        // Sentences end in a full stop and may wrap, so they are passed over; headings and rows
        // must fit. The test for an empty line comes first because back() on an empty string is
        // undefined.
        if (!line.empty() && line.back() != '.') {
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(line)),
                      memo->viewport()->width())
                << line;
        }
    }
}

TEST(WorkingWindowTest, AWindowThatIsGoneIsNeverToldOfTheMainWindow) {
    // The global is lent to a window of this test's own, and the program's pointer is kept here to
    // be put back at the end.
    TForm_Working *const program_view = Form_Working;
    TForm_Main_Encrypt_Decrypt main(nullptr);
    main.Show();
    auto view = std::make_unique<TForm_Working>(nullptr);
    // Set before ShowWorking1Click, so that the main window shows this view, which the test owns
    // and can destroy when it likes.
    Form_Working = view.get();
    main.ShowWorking1Click(nullptr);
    main.Edit_Message->SetText("65");
    main.Edit_Key_Pair_1->SetText("17, 3233");
    main.KelZoomBitBtn_Encode_1Click(nullptr);
    EXPECT_EQ(view->Memo_Working->Lines().front(), "First coded message: 65^17 mod 3233 = 2790");
    // Destroying the window must also clear the global, or the main window would go on calling
    // through a dangling pointer.
    view.reset();
    EXPECT_EQ(Form_Working, nullptr);
    // Told again, a window that is gone would be written to after its end.
    main.KelZoomBitBtn_Encode_1Click(nullptr);
    // Changing the message is a second way to set off an update, besides the button; the emptied
    // coded message shows that the main window did its own work with no view there.
    main.Edit_Message->SetText("66");
    EXPECT_EQ(main.Edit_Message_1->Text(), "");
    // Without this the program's window would still exist, but the tests that reach it through the
    // global would no longer find it.
    Form_Working = program_view;
}

// The table takes what the window gains; the buttons stay below it, side by
// side in their order with Close at the right, none over another or cut.
TEST_F(WorkingTest, ResizesWithItsControls) {
    Press_F2();
    ASSERT_NE(Form_Working, nullptr);
    TForm_Working *working = Form_Working;
    QWidget *window = working->Widget();
    const QSize memo = working->Memo_Working->Widget()->size();
    window->resize(window->width() + 120, window->height() + 60);
    // The new size reaches the controls through events, so their places are read only after these
    // have run.
    QApplication::processEvents();
    EXPECT_EQ(working->Memo_Working->Widget()->size(), memo + QSize(120, 60));
    // Listed from left to right as they must stand, since the loop compares each with the one
    // before it and the last is taken to be Close.
    const TControl *buttons[] = {working->BitBtn_Save,           working->BitBtn_Print,
                                 working->CheckBox_Step_By_Step, working->BitBtn_Next_Step,
                                 working->BitBtn_All_Steps,      working->BitBtn_Close};
    const QRect client(QPoint(0, 0), QSize(working->ClientWidth(), working->ClientHeight()));
    const QRect table = working->Memo_Working->Widget()->geometry();
    EXPECT_TRUE(client.contains(table));
    for (std::size_t index = 0; index < std::size(buttons); ++index) {
        const QRect place = buttons[index]->Widget()->geometry();
        SCOPED_TRACE(buttons[index]->Name());
        EXPECT_TRUE(client.contains(place));
        EXPECT_GT(place.top(), table.bottom());
        // A button narrower than its caption in its own font would cut it. The text is read as a
        // Qt property, so the check box and the buttons need no casts of their own.
        EXPECT_GE(place.width(),
                  QFontMetrics(buttons[index]->Widget()->font())
                      .horizontalAdvance(buttons[index]->Widget()->property("text").toString()));
        if (index > 0) {
            const QRect before = buttons[index - 1]->Widget()->geometry();
            EXPECT_EQ(place.top(), before.top()) << "the buttons wrap at this width";
            EXPECT_GT(place.left(), before.right());
        }
    }
    EXPECT_EQ(buttons[std::size(buttons) - 1]->Widget()->geometry().right(), table.right())
        << "Close stands at the right";
}

TEST_F(WorkingTest, StepByStepRevealsTheTablesRowsOneByOneAndStartsAgainOnAChange) {
    Encode_And_Decode("65", "17, 3233", "2753, 3233");
    Press_F2();
    ASSERT_NE(Form_Working, nullptr);
    TForm_Working *working = Form_Working;
    // The step controls are in the Working window, so this time it is the one that must be active.
    QApplication::setActiveWindow(working->Widget());
    Expect_Step_By_Step({working->Memo_Working, working->CheckBox_Step_By_Step,
                         working->BitBtn_Next_Step, working->BitBtn_All_Steps},
                        [this] {
                            // Another key pair, coded again in the main window.
                            Replace(main->Edit_Key_Pair_2, "2753, 3233 ");
                            // With 7 in place of 17 the first heading changes, so the view is
                            // given a different working, which is the change that must start the
                            // steps again.
                            Replace(main->Edit_Key_Pair_1, "7, 3233");
                            Click(main->KelZoomBitBtn_Encode_1);
                        });
    // Revealed only in part, the handout holds the whole working.
    const Lines whole = View();
    // This click must tick the box, so the checks above have to leave it unticked; the same holds
    // for whole, which is read while every row is shown.
    Click_Step(working->CheckBox_Step_By_Step);
    Click_Step(working->BitBtn_Next_Step);
    EXPECT_NE(View(), whole);
    EXPECT_EQ(working->Handout().Working, whole);
    // The next test meets the working whole, as a user who unticks it.
    Click_Step(working->CheckBox_Step_By_Step);
    // The window lives on after the test, and a box left ticked would hide rows from later tests
    // that compare whole tables.
    EXPECT_EQ(View(), whole);
}

} // namespace
