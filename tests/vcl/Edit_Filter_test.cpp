// Where the caret stands after a filter altered what the user typed or
// pasted, through real key presses and clicks on every filtered field of
// every window: after the characters before it that the filter kept.
#include "break_key/Break_Key_Unit.h"
#include "key_set/Key_Set_Unit.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"
#include "sign_verify/Sign_Verify_Unit.h"
#include "text_messages/Text_Messages_Unit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// The five windows with filtered fields, each on its own.
struct Windows {
    // Each window is created with no owner and is freed together with this struct, so field
    // pointers read through it are good only while the struct lives.
    std::unique_ptr<TForm_Main_Encrypt_Decrypt> Main =
        std::make_unique<TForm_Main_Encrypt_Decrypt>(nullptr);
    std::unique_ptr<TForm_Key_Set> Key_Set = std::make_unique<TForm_Key_Set>(nullptr);
    std::unique_ptr<TForm_Text_Messages> Text_Messages =
        std::make_unique<TForm_Text_Messages>(nullptr);
    std::unique_ptr<TForm_Break_Key> Break_Key = std::make_unique<TForm_Break_Key>(nullptr);
    std::unique_ptr<TForm_Sign_Verify> Sign_Verify = std::make_unique<TForm_Sign_Verify>(nullptr);
};

// Paste_Keys is Ctrl+V in the field itself, while Paste_Button clicks a control of the window.
// Backspace makes no use of the row's input.
enum class Act { Type, Paste_Keys, Backspace, Paste_Button };

// One scenario: the field starts with text and the caret at caret, input arrives in the way act
// names, and then text and caret must match the expected pair. Fields and buttons are functions
// rather than pointers because each row is played on windows built for it, long after this table
// was filled.
struct Row {
    const char *what;
    std::function<TEdit *(const Windows &)> field;
    std::string text;
    int caret;
    // Paste_Button rows must also supply button, which is called without a check; an empty
    // std::function would throw std::bad_function_call.
    Act act;
    std::string input; // typed, or put on the clipboard
    std::string expected;
    int expected_caret;
    // The Paste button of the field, for Act::Paste_Button.
    std::function<TControl *(const Windows &)> button = nullptr;
};

TEdit *Message(const Windows &w) {
    return w.Main->Edit_Message;
}
TEdit *Key_Pair_1(const Windows &w) {
    return w.Main->Edit_Key_Pair_1;
}
TEdit *Key_Pair_2(const Windows &w) {
    return w.Main->Edit_Key_Pair_2;
}

// Finds the window by comparing the field's owner with each of the five forms. A field with any
// other owner gives nullptr, which the test asserts against before it shows the window.
TForm *Window_Of(const Windows &w, const TEdit *field) {
    for (TForm *form :
         std::initializer_list<TForm *>{w.Main.get(), w.Key_Set.get(), w.Text_Messages.get(),
                                        w.Break_Key.get(), w.Sign_Verify.get()}) {
        if (field->Owner() == form) {
            return form;
        }
    }
    return nullptr;
}

// The second key pair shows once the first coded message does.
void Show_Second_Row(const Windows &w) {
    // Both fields must be filled before the click, since it is the coding of this message with
    // this pair that brings the second row up.
    w.Main->Edit_Message->SetText("65");
    w.Main->Edit_Key_Pair_1->SetText("17, 3233");
    // This is a real mouse click, so the main window has to be shown already; the test calls this
    // after Show.
    QTest::mouseClick(w.Main->KelZoomBitBtn_Encode_1->Widget(), Qt::LeftButton);
}

// Must stay above Rows: both are built at start-up in the order they are defined, and Rows copies
// this string. Its length is exactly what the text fields hold, so one more character pushes the
// last one out.
const std::string Two_Hundred = std::string(200, 'A');

// In "12, 34" a comma typed at 1 gives "1,2, 34"; only the first comma is kept and the old one
// goes with its space, so "1,234" is left with the caret at 2. In "1053 2698" a letter typed at 4
// leaves the text as it was but moves the caret to 5, past the space: the text before the caret,
// "1053a", keeps a space in place of the letter.
const Row Rows[] = {
    // The main window's three fields.
    {"a letter typed into the message", Message, "1234", 2, Act::Type, "a", "1234", 2},
    {"a thirteenth digit typed at the end", Message, "123456789012", 12, Act::Type, "3",
     "123456789012", 12},
    {"a digit typed at the start of twelve", Message, "123456789012", 0, Act::Type, "9",
     "912345678901", 1},
    {"thirteen digits pasted into the empty message", Message, "", 0, Act::Paste_Keys,
     "1234567890123", "123456789012", 12},
    {"a mix pasted into the message", Message, "12", 1, Act::Paste_Keys, "a3 4", "1342", 3},
    {"sixteen digits typed into the message", Message, "", 0, Act::Type, "1234567890123456",
     "123456789012", 12},
    {"thirteen digits through the message's Paste button", Message, "55", 1, Act::Paste_Button,
     "1234567890123", "123456789012", 12,
     [](const Windows &w) { return w.Main->KelZoomBitBtn_Paste_Message; }},
    {"a space typed into a key pair", Key_Pair_1, "1234", 2, Act::Type, " ", "1234", 2},
    {"a mix pasted into a key pair", Key_Pair_1, "12", 1, Act::Paste_Keys, "x9,", "19,2", 3},
    {"a letter typed into the second key pair", Key_Pair_2, "5,7", 1, Act::Type, "x", "5,7", 1},
    {"a comma typed before the first", Key_Pair_2, "12, 34", 1, Act::Type, ",", "1,234", 2},
    {"the comma deleted before its space", Key_Pair_1, "12, 34", 3, Act::Backspace, "", "1234", 2},
    {"a key pair through the second Paste button", Key_Pair_2, "1", 0, Act::Paste_Button,
     "x17,, 3233", "17, 3233", 8,
     [](const Windows &w) { return w.Main->KelZoomBitBtn_Paste_Key_2; }},
    // One row for each filtered field of the other windows.
    {"Make a Key Set: a letter typed into p",
     [](const Windows &w) { return w.Key_Set->Edit_Prime_P; }, "61", 1, Act::Type, "x", "61", 1},
    {"Make a Key Set: a mix pasted into q",
     [](const Windows &w) { return w.Key_Set->Edit_Prime_Q; }, "53", 0, Act::Paste_Keys, "x1 ",
     "153", 1},
    {"Make a Key Set: an eleventh digit typed at the start of e",
     [](const Windows &w) { return w.Key_Set->Edit_Exponent_E; }, "1234567890", 0, Act::Type, "9",
     "9123456789", 1},
    {"Text Messages: a 201st character typed inside the text",
     [](const Windows &w) { return w.Text_Messages->Edit_Text; }, Two_Hundred, 100, Act::Type, "B",
     std::string(100, 'A') + "B" + std::string(99, 'A'), 101},
    {"Text Messages: a comma typed before the first in the pair to encode",
     [](const Windows &w) { return w.Text_Messages->Edit_Encode_Pair; }, "12, 34", 1, Act::Type,
     ",", "1,234", 2},
    {"Text Messages: a comma, a space and a letter typed into the pair to decode",
     [](const Windows &w) { return w.Text_Messages->Edit_Decode_Pair; }, "27533233", 4, Act::Type,
     ", x", "2753, 3233", 6},
    {"Text Messages: letters typed after a coded block",
     [](const Windows &w) { return w.Text_Messages->Edit_Blocks_To_Decode; }, "1053 2698", 4,
     Act::Type, "ab", "1053 2698", 5},
    {"Text Messages: coded blocks through the Paste button",
     [](const Windows &w) { return w.Text_Messages->Edit_Blocks_To_Decode; }, "", 0,
     Act::Paste_Button, "x1053, 2698", "1053 2698", 9,
     [](const Windows &w) { return w.Text_Messages->BitBtn_Paste; }},
    {"Break a Key: a space typed before the comma",
     [](const Windows &w) { return w.Break_Key->Edit_Public_Pair; }, "17,3233", 2, Act::Type, " ",
     "17,3233", 2},
    {"Break a Key: a third digit typed into the bits",
     [](const Windows &w) { return w.Break_Key->Edit_Bits; }, "3", 1, Act::Type, "15", "31", 2},
    {"Sign and Verify: a 201st character typed inside the message to sign",
     [](const Windows &w) { return w.Sign_Verify->Edit_Message; }, Two_Hundred, 100, Act::Type, "B",
     std::string(100, 'A') + "B" + std::string(99, 'A'), 101},
    {"Sign and Verify: a 201st character pasted into the message to slip in",
     [](const Windows &w) { return w.Sign_Verify->Edit_Slip_In; }, Two_Hundred, 200,
     Act::Paste_Keys, "B", Two_Hundred, 200},
    {"Sign and Verify: a comma typed before the first in the private pair",
     [](const Windows &w) { return w.Sign_Verify->Edit_Private_Pair; }, "12, 34", 1, Act::Type, ",",
     "1,234", 2},
    {"Sign and Verify: a letter typed into the public pair",
     [](const Windows &w) { return w.Sign_Verify->Edit_Public_Pair; }, "17, 3233", 2, Act::Type,
     "x", "17, 3233", 2},
    {"Sign and Verify: letters and a digit typed into the signature received",
     [](const Windows &w) { return w.Sign_Verify->Edit_Signature_Received; }, "1627", 2, Act::Type,
     "a-5", "16527", 3},
    {"Sign and Verify: a signature through the Paste button",
     [](const Windows &w) { return w.Sign_Verify->Edit_Signature_Received; }, "9", 0,
     Act::Paste_Button, " 16 27\n", "1627", 4,
     [](const Windows &w) { return w.Sign_Verify->BitBtn_Paste; }},
};

// A failed ASSERT leaves the whole test, so the rows after it are not played; a failed EXPECT lets
// the loop go on. SCOPED_TRACE adds the row's description to either message.
TEST(CaretRuleTest, TheCaretStandsAfterTheCharactersBeforeItThatTheFilterKept) {
    for (const Row &row : Rows) {
        SCOPED_TRACE(row.what);
        QGuiApplication::clipboard()->clear();
        // New windows for each row keep texts, carets and the visible second key pair from leaking
        // into the next one.
        const Windows windows;
        TEdit *field = row.field(windows);
        TForm *window = Window_Of(windows, field);
        ASSERT_NE(window, nullptr);
        window->Show();
        // Keyboard focus takes effect only in the active window, so this has to come before
        // setFocus below.
        QApplication::setActiveWindow(window->Widget());
        // Edit_Key_Pair_2 is hidden in a new main window and would fail the visibility check
        // below.
        if (field == windows.Main->Edit_Key_Pair_2) {
            Show_Second_Row(windows);
        }
        ASSERT_TRUE(field->Visible());
        auto *line = static_cast<QLineEdit *>(field->Widget());
        line->setFocus();
        field->SetText(row.text);
        // The starting text must already satisfy the field's filter. Otherwise the caret set next
        // would count positions in a different text.
        ASSERT_EQ(field->Text(), row.text) << "the field keeps the text it starts from";
        // Set after the text, because writing a different text puts the caret back at the start.
        field->SetSelStart(row.caret);
        switch (row.act) {
        case Act::Type:
            // One key press per character, so the filter runs between them: of ", x" typed into
            // "27533233" at 4, the comma and the space stay, the x is dropped, and the caret ends
            // at 6.
            QTest::keyClicks(line, QString::fromStdString(row.input));
            break;
        case Act::Paste_Keys:
            QGuiApplication::clipboard()->setText(QString::fromStdString(row.input));
            // The whole clipboard arrives as a single change, so the filter sees all of it at
            // once, unlike typed input.
            QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
            break;
        case Act::Backspace:
            QTest::keyClick(line, Qt::Key_Backspace);
            break;
        case Act::Paste_Button:
            QGuiApplication::clipboard()->setText(QString::fromStdString(row.input));
            // The button replaces the whole field whatever the caret: "55" with the caret at 1
            // ends as "123456789012", with neither 5 left and the caret at the end.
            QTest::mouseClick(row.button(windows)->Widget(), Qt::LeftButton);
            break;
        }
        EXPECT_EQ(field->Text(), row.expected);
        EXPECT_EQ(field->SelStart(), row.expected_caret);
        EXPECT_EQ(field->SelLength(), 0);
        window->Close();
    }
    // The clipboard is shared by all tests of the process, so the last row's text must not stay
    // behind.
    QGuiApplication::clipboard()->clear();
}

} // namespace
