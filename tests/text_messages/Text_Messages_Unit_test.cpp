// The Text Messages window as a user meets it: opened with Ctrl+T or from
// the Options menu of the running program's main window, one window however
// often it is chosen, its names, the worked examples typed into it (with key
// pairs of its own or taken from the main window), the choice of code, the
// messages under their rows, the numbers to decode following the coded
// blocks, Copy and Paste through the clipboard, its fields' filters, and
// Escape and the close box, after which it keeps its inputs.
#include "text_messages/Text_Messages_Unit.h"

#include "Modeless_Window_Test.h"
#include "Window_Checks.h"
#include "app/Program.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"
#include "text_messages/Text_Messages_Text.h"
#include "vcl/Application.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Text_Coding::Code;

const char *const Hello_Block_Size = "2 letters a block: 2626 < 3233 \u2264 262626.";

class TextMessagesTest : public Modeless_Window_Test<TForm_Text_Messages> {
public:
    // Each test starts from the main window with the keyboard, all empty, and
    // a closed Text Messages window, if one was built, with nothing in it.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            Start_With_Window_Closed(Form_Text_Messages, [](TForm_Text_Messages *Window) {
                for (TEdit *field : {Window->Edit_Text, Window->Edit_Encode_Pair,
                                     Window->Edit_Blocks_To_Decode, Window->Edit_Decode_Pair}) {
                    field->SetText("");
                }
                Window->RadioButton_Letters->SetChecked(true);
            }));
    }

    void Open() { Open_By(Qt::Key_T, Form_Text_Messages); }

    // The HELLO example, typed into the window's own fields.
    void Type_Hello() {
        Type(window->Edit_Text, "HELLO");
        Type(window->Edit_Encode_Pair, "17, 3233");
        Type(window->Edit_Decode_Pair, "2753, 3233");
    }

    // What the core makes of the window's fields as they are now.
    Text_Messages_Text::Text_Messages_View Core_View() const {
        return Text_Messages_Text::Describe(
            window->Edit_Text->Text(),
            window->RadioButton_Letters->Checked() ? Code::Letters : Code::Character_Codes,
            window->Edit_Encode_Pair->Text(), window->Edit_Blocks_To_Decode->Text(),
            window->Edit_Decode_Pair->Text());
    }
};

TEST_F(TextMessagesTest, CtrlTAndTheMenuOpenOneModelessWindowAfterMakeKeySet) {
    EXPECT_EQ(main->TextMessages1->Name(), "TextMessages1");
    EXPECT_EQ(main->TextMessages1->Caption(), "&Text Messages...");
    EXPECT_EQ(main->TextMessages1->ShortCut(), scCtrl | 'T');
    EXPECT_EQ(main->TextMessages1->Action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    const QList<QAction *> options = main->Options1->Action()->menu()->actions();
    const int make_key_set = static_cast<int>(options.indexOf(main->MakeKeySet1->Action()));
    ASSERT_GE(make_key_set, 0);
    ASSERT_LT(make_key_set + 1, options.size());
    EXPECT_EQ(options[make_key_set + 1], main->TextMessages1->Action());

    Open();
    TForm_Text_Messages *const first = window;
    EXPECT_EQ(first->Owner(), Application);
    EXPECT_EQ(first->Caption(), "Text Messages");
    EXPECT_FALSE(first->Widget()->isModal());
    EXPECT_EQ(QApplication::activeWindow(), first->Widget()) << "it did not take the keyboard";
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), first->Widget());

    // The main window stays usable beside it.
    Give_Keyboard(main);
    Type(main->Edit_Message, "65");
    EXPECT_EQ(main->Edit_Message->Text(), "65");
    EXPECT_TRUE(first->Widget()->isVisible());

    Expect_Brought_Back(
        Three_Ways(
            main->Widget(), "Ctrl+T", [this] { Open(); }, Qt::Key_T, main->TextMessages1->Action()),
        Form_Text_Messages, first, [this] { Give_Keyboard(main); });
}

TEST_F(TextMessagesTest, ControlsHaveTheirMembersNamesAndTheirAccessibleNames) {
    TForm_Text_Messages fresh(nullptr);
    Expect_Named({
        {fresh.Edit_Text, "Text"},
        {fresh.RadioButton_Letters, "Letters"},
        {fresh.RadioButton_Character_Codes, "Character codes"},
        {fresh.Edit_Encode_Pair, "Key pair to encode"},
        {fresh.Edit_Coded_Blocks, "Coded blocks", true},
        {fresh.BitBtn_Copy, "Copy coded blocks"},
        {fresh.Edit_Blocks_To_Decode, "Coded blocks to decode"},
        {fresh.BitBtn_Paste, "Paste coded blocks to decode"},
        {fresh.Edit_Decode_Pair, "Key pair to decode"},
        {fresh.Edit_Text_Back, "Text back", true},
        {fresh.BitBtn_Save, "Save working"},
        {fresh.Memo_Blocks, "Blocks", true},
    });
    Expect_Every_Control_Named(fresh);
    EXPECT_EQ(fresh.BitBtn_Copy->Caption(), "Copy");
    EXPECT_EQ(fresh.BitBtn_Paste->Caption(), "Paste");
    EXPECT_TRUE(fresh.RadioButton_Letters->Checked());
    EXPECT_FALSE(fresh.RadioButton_Character_Codes->Checked());
    EXPECT_TRUE(fresh.Edit_Coded_Blocks->ReadOnly());
    EXPECT_TRUE(fresh.Edit_Text_Back->ReadOnly());
    EXPECT_FALSE(fresh.Edit_Blocks_To_Decode->ReadOnly());
    EXPECT_TRUE(fresh.Memo_Blocks->ReadOnly());
    EXPECT_TRUE(QFontInfo(fresh.Memo_Blocks->Widget()->font()).fixedPitch());
    EXPECT_FALSE(fresh.BitBtn_Copy->Enabled()) << "Copy offers nothing to copy";
}

TEST_F(TextMessagesTest, HelloIsCodedAndComesBackAsItIsTyped) {
    Open();
    Type_Hello();
    EXPECT_EQ(window->Label_Block_Size->Caption(), Hello_Block_Size);
    EXPECT_EQ(window->Label_Block_Size->Widget()->accessibleName().toStdString(), Hello_Block_Size);
    EXPECT_TRUE(window->Label_Block_Size->Visible());
    EXPECT_EQ(window->Edit_Coded_Blocks->Text(), "937 1924 717");
    EXPECT_EQ(window->Edit_Blocks_To_Decode->Text(), "937 1924 717");
    EXPECT_EQ(window->Edit_Text_Back->Text(), "HELLO");
    EXPECT_FALSE(window->Label_Encode_Message->Visible());
    EXPECT_FALSE(window->Label_Decode_Message->Visible());
    EXPECT_TRUE(window->BitBtn_Copy->Enabled());
    const Lines blocks = window->Memo_Blocks->Lines();
    EXPECT_EQ(blocks, Core_View().Blocks);
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front(), "Encoding with the key pair 17, 3233, 2 letters a block:");

    // Small letters are read as capitals: the same coded blocks.
    Replace(window->Edit_Text, "hello");
    EXPECT_EQ(window->Edit_Coded_Blocks->Text(), "937 1924 717");
    EXPECT_EQ(window->Edit_Text_Back->Text(), "HELLO");
}

TEST_F(TextMessagesTest, EmptyKeyPairsComeFromTheMainWindowAndTypedOnesStay) {
    // The first sample set in the main window's key-pair fields, as a user
    // would fill them.
    Type(main->Edit_Message, "65");
    Type(main->Edit_Key_Pair_1, "7, 486982313");
    Click(main->KelZoomBitBtn_Encode_1);
    Type(main->Edit_Key_Pair_2, "278248999, 486982313");
    Open();
    EXPECT_EQ(window->Edit_Encode_Pair->Text(), "7, 486982313");
    EXPECT_EQ(window->Edit_Decode_Pair->Text(), "278248999, 486982313");
    Type(window->Edit_Text, "HELLO");
    EXPECT_EQ(window->Label_Block_Size->Caption(),
              "4 letters a block: 26262626 < 486982313 \u2264 2626262626.");
    EXPECT_EQ(window->Edit_Coded_Blocks->Text(), "434455388 56936073");
    EXPECT_EQ(window->Edit_Text_Back->Text(), "HELLO");

    // A key pair typed here stays at the next showing; an emptied one takes
    // the main window's again.
    Replace(window->Edit_Encode_Pair, "17, 3233");
    Replace(window->Edit_Decode_Pair, "");
    window->Close();
    Give_Keyboard(main);
    Replace(main->Edit_Key_Pair_2, "2753, 3233");
    Open();
    EXPECT_EQ(window->Edit_Encode_Pair->Text(), "17, 3233");
    EXPECT_EQ(window->Edit_Decode_Pair->Text(), "2753, 3233");
    EXPECT_EQ(window->Edit_Coded_Blocks->Text(), "937 1924 717");
    EXPECT_EQ(window->Edit_Text_Back->Text(), "HELLO");
}

TEST_F(TextMessagesTest, TheCodeIsChosenByMouseAndKeyboard) {
    Open();
    Type(window->Edit_Text, "HI HI");
    Type(window->Edit_Encode_Pair, "7, 486982313");
    Type(window->Edit_Decode_Pair, "278248999, 486982313");
    const std::string in_letters = window->Edit_Coded_Blocks->Text();
    EXPECT_EQ(window->Edit_Text_Back->Text(), "HI HI");

    Click(window->RadioButton_Character_Codes);
    EXPECT_TRUE(window->RadioButton_Character_Codes->Checked());
    EXPECT_FALSE(window->RadioButton_Letters->Checked());
    EXPECT_EQ(window->Label_Block_Size->Caption(),
              "3 characters a block: 126126126 < 486982313 \u2264 126126126126.");
    EXPECT_EQ(window->Edit_Coded_Blocks->Text(), "43072819 43072819");
    EXPECT_EQ(window->Edit_Blocks_To_Decode->Text(), "43072819 43072819");
    EXPECT_EQ(window->Edit_Text_Back->Text(), "HI HI");
    const Lines blocks = window->Memo_Blocks->Lines();
    EXPECT_NE(std::find(blocks.begin(), blocks.end(),
                        "Blocks 1 and 2 are the same, so their coded blocks are the same."),
              blocks.end());

    // Back to Letters from the keyboard: the arrow key moves the choice.
    ASSERT_EQ(QApplication::focusWidget(), window->RadioButton_Character_Codes->Widget());
    QTest::keyClick(window->RadioButton_Character_Codes->Widget(), Qt::Key_Left);
    EXPECT_TRUE(window->RadioButton_Letters->Checked());
    EXPECT_EQ(window->Edit_Coded_Blocks->Text(), in_letters);
    EXPECT_EQ(window->Edit_Coded_Blocks->Text(), Core_View().Coded_Blocks);
    EXPECT_EQ(window->Edit_Text_Back->Text(), "HI HI");
}

TEST_F(TextMessagesTest, BadInputShowsItsMessageUnderItsRowAndNoResults) {
    Open();
    // While the key pair is being typed, nothing is said yet.
    Type(window->Edit_Text, "HI!");
    Type(window->Edit_Encode_Pair, "17,");
    EXPECT_FALSE(window->Label_Encode_Message->Visible());
    Type(window->Edit_Encode_Pair, " 3233");
    const std::string message =
        "Character 3, \"!\", has no code in Letters; choose Character codes.";
    EXPECT_TRUE(window->Label_Encode_Message->Visible());
    EXPECT_EQ(window->Label_Encode_Message->Caption(), message);
    EXPECT_EQ(window->Label_Encode_Message->Widget()->accessibleName().toStdString(), message);
    EXPECT_EQ(window->Edit_Coded_Blocks->Text(), "");
    EXPECT_FALSE(window->BitBtn_Copy->Enabled());
    EXPECT_EQ(window->Label_Block_Size->Caption(), Hello_Block_Size) << "the block size went";

    // The advice taken, the message goes and the coded blocks come.
    Click(window->RadioButton_Character_Codes);
    EXPECT_FALSE(window->Label_Encode_Message->Visible());
    EXPECT_EQ(window->Edit_Coded_Blocks->Text(), Core_View().Coded_Blocks);
    EXPECT_NE(window->Edit_Coded_Blocks->Text(), "");

    // The decoding row has its own line.
    Type(window->Edit_Decode_Pair, "2753, 3233");
    Replace(window->Edit_Blocks_To_Decode, "937 9999999999");
    const std::string decode_message =
        "Coded block 2, 9999999999, is above 2147483647, the largest operand.";
    EXPECT_TRUE(window->Label_Decode_Message->Visible());
    EXPECT_EQ(window->Label_Decode_Message->Caption(), decode_message);
    EXPECT_EQ(window->Edit_Text_Back->Text(), "");
    EXPECT_EQ(window->Memo_Blocks->Lines(), Core_View().Blocks);
    QTest::keyClick(window->Edit_Blocks_To_Decode->Widget(), Qt::Key_Backspace);
    EXPECT_FALSE(window->Label_Decode_Message->Visible());
    EXPECT_NE(window->Edit_Text_Back->Text(), "");
}

TEST_F(TextMessagesTest, TheNumbersToDecodeFollowTheCodedBlocksUntilTheUserTypesThere) {
    Open();
    Type_Hello();
    ASSERT_EQ(window->Edit_Blocks_To_Decode->Text(), "937 1924 717");

    // A change of the coded blocks writes them over the numbers to decode.
    Type(window->Edit_Text, "W");
    EXPECT_EQ(window->Edit_Blocks_To_Decode->Text(), window->Edit_Coded_Blocks->Text());
    EXPECT_EQ(window->Edit_Text_Back->Text(), "HELLOW");
    // Also when they become empty.
    Replace(window->Edit_Text, "");
    EXPECT_EQ(window->Edit_Coded_Blocks->Text(), "");
    EXPECT_EQ(window->Edit_Blocks_To_Decode->Text(), "");
    EXPECT_EQ(window->Edit_Text_Back->Text(), "");
    EXPECT_TRUE(window->Memo_Blocks->Lines().empty());
    Type(window->Edit_Text, "HELLO");
    EXPECT_EQ(window->Edit_Blocks_To_Decode->Text(), "937 1924 717");

    // Someone else's coded blocks typed in the decoding row stay while the
    // decoding row changes, and while the coded blocks stay the same.
    Replace(window->Edit_Blocks_To_Decode, "1924 937");
    EXPECT_EQ(window->Edit_Text_Back->Text(), "LLHE");
    Type(window->Edit_Decode_Pair, "1");
    QTest::keyClick(window->Edit_Decode_Pair->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(window->Edit_Blocks_To_Decode->Text(), "1924 937");
    Type(window->Edit_Text, " "); // "O " was the last block already
    EXPECT_EQ(window->Edit_Coded_Blocks->Text(), "937 1924 717");
    EXPECT_EQ(window->Edit_Blocks_To_Decode->Text(), "1924 937");
    EXPECT_EQ(window->Edit_Text_Back->Text(), "LLHE");
    // They stay also when the coded blocks change.
    Type(window->Edit_Text, "W");
    EXPECT_NE(window->Edit_Coded_Blocks->Text(), "937 1924 717");
    EXPECT_EQ(window->Edit_Blocks_To_Decode->Text(), "1924 937");
    EXPECT_EQ(window->Edit_Text_Back->Text(), "LLHE");

    // Emptied, the field follows again from the next change of the coded
    // blocks on.
    Replace(window->Edit_Blocks_To_Decode, "");
    EXPECT_EQ(window->Edit_Blocks_To_Decode->Text(), "");
    Type(window->Edit_Decode_Pair, "1");
    QTest::keyClick(window->Edit_Decode_Pair->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(window->Edit_Blocks_To_Decode->Text(), "") << "the coded blocks did not change";
    QTest::keyClick(window->Edit_Text->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(window->Edit_Blocks_To_Decode->Text(), "937 1924 717");
    EXPECT_EQ(window->Edit_Text_Back->Text(), "HELLO");
}

// Someone's coded blocks for CAT, put in by the Paste button, by Ctrl+V or
// typed, stay whatever happens to the text, the code and the key pair to
// encode, until the field is emptied.
TEST_F(TextMessagesTest, NumbersPutInToDecodeSurviveChangesOfTheEncodingRow) {
    const struct {
        const char *how;
        std::function<void(TEdit *)> put;
    } ways[] = {
        {"the Paste button",
         [this](TEdit *) {
             QGuiApplication::clipboard()->setText("1053 2698");
             Click(window->BitBtn_Paste);
         }},
        {"Ctrl+V",
         [](TEdit *field) {
             QGuiApplication::clipboard()->setText("1053, 2698");
             QTest::mouseClick(field->Widget(), Qt::LeftButton);
             QTest::keyClick(field->Widget(), Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(field->Widget(), Qt::Key_V, Qt::ControlModifier);
         }},
        {"typing", [](TEdit *field) { Replace(field, "1053 2698"); }},
    };
    Open();
    TEdit *const to_decode = window->Edit_Blocks_To_Decode;
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        Replace(window->Edit_Text, "");
        Replace(to_decode, "");
        Replace(window->Edit_Encode_Pair, "17, 3233");
        Replace(window->Edit_Decode_Pair, "2753, 3233");
        Type(window->Edit_Text, "HELLO");
        ASSERT_EQ(to_decode->Text(), "937 1924 717");
        way.put(to_decode);
        ASSERT_EQ(to_decode->Text(), "1053 2698");
        ASSERT_EQ(window->Edit_Text_Back->Text(), "CAT");

        Type(window->Edit_Text, "W");
        EXPECT_EQ(to_decode->Text(), "1053 2698") << "after a change of the text";
        Click(window->RadioButton_Character_Codes);
        EXPECT_EQ(to_decode->Text(), "1053 2698") << "after a change of the code";
        Click(window->RadioButton_Letters);
        Replace(window->Edit_Encode_Pair, "7, 3233");
        EXPECT_EQ(to_decode->Text(), "1053 2698") << "after a change of the key pair to encode";
        EXPECT_NE(window->Edit_Coded_Blocks->Text(), "");
        EXPECT_EQ(window->Edit_Text_Back->Text(), "CAT");

        // Emptied, it follows the coded blocks again from their next change.
        Replace(to_decode, "");
        Type(window->Edit_Text, "X");
        EXPECT_NE(window->Edit_Coded_Blocks->Text(), "");
        EXPECT_EQ(to_decode->Text(), window->Edit_Coded_Blocks->Text());
    }
}

TEST_F(TextMessagesTest, CopyAndPasteGoThroughTheClipboard) {
    Open();
    Type_Hello();
    QGuiApplication::clipboard()->setText("kept");
    Click(window->BitBtn_Copy);
    EXPECT_EQ(Clipboard_Text(), "937 1924 717");

    // A second text; the first one's coded blocks pasted back decode to it.
    Replace(window->Edit_Text, "RSA");
    ASSERT_NE(window->Edit_Blocks_To_Decode->Text(), "937 1924 717");
    Click(window->BitBtn_Paste);
    EXPECT_EQ(window->Edit_Blocks_To_Decode->Text(), "937 1924 717");
    EXPECT_EQ(window->Edit_Text_Back->Text(), "HELLO");
    EXPECT_NE(window->Edit_Coded_Blocks->Text(), "937 1924 717");

    // The pasted text goes through the field's filter and replaces its text.
    QGuiApplication::clipboard()->setText("937,\t1924;\n717");
    Click(window->BitBtn_Paste);
    EXPECT_EQ(window->Edit_Blocks_To_Decode->Text(), "937 1924 717");
    QGuiApplication::clipboard()->setText("x 805");
    Click(window->BitBtn_Paste);
    EXPECT_EQ(window->Edit_Blocks_To_Decode->Text(), "805");
}

TEST_F(TextMessagesTest, TheFieldsFilterAsTheyAreTyped) {
    Open();
    // The coded blocks to decode: numbers and single spaces.
    Type(window->Edit_Blocks_To_Decode, " 937,,1924");
    EXPECT_EQ(window->Edit_Blocks_To_Decode->Text(), "937 1924");
    EXPECT_EQ(window->Edit_Blocks_To_Decode->SelStart(), 8);

    // The text keeps its first 200 characters; what is typed in the middle
    // stays, with the caret after it.
    Replace(window->Edit_Text, std::string(199, 'a').c_str());
    QTest::keyClick(window->Edit_Text->Widget(), Qt::Key_Home);
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(window->Edit_Text->Widget(), Qt::Key_Right);
    }
    QGuiApplication::clipboard()->setText("bcd");
    QTest::keyClick(window->Edit_Text->Widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->Edit_Text->Text(), std::string(10, 'a') + "bcd" + std::string(187, 'a'));
    EXPECT_EQ(window->Edit_Text->SelStart(), 13);
    QTest::keyClick(window->Edit_Text->Widget(), Qt::Key_End);
    QTest::keyClicks(window->Edit_Text->Widget(), "z");
    EXPECT_EQ(window->Edit_Text->Text().size(), 200U);
    EXPECT_EQ(window->Edit_Text->SelStart(), 200);
}

// A text cut to its first 200 characters, typed or pasted, says so under
// the encoding row, with the results of what is kept, and keeps saying so
// until the text changes again.
TEST_F(TextMessagesTest, ATextCutToItsFirst200CharactersSaysSoUntilItChanges) {
    const std::string cut = "Only the first 200 characters are kept.";
    const auto line_shown = [this] {
        return window->Label_Encode_Message->Visible() ? window->Label_Encode_Message->Caption()
                                                       : std::string();
    };
    Open();
    Type(window->Edit_Encode_Pair, "17, 3233");
    Type(window->Edit_Decode_Pair, "2753, 3233");
    // 200 characters typed: nothing cut. The 201st is cut, and said so.
    Type(window->Edit_Text, std::string(200, 'A').c_str());
    EXPECT_EQ(line_shown(), "");
    QTest::keyClicks(window->Edit_Text->Widget(), "B");
    EXPECT_EQ(window->Edit_Text->Text(), std::string(200, 'A'));
    EXPECT_EQ(line_shown(), cut);
    EXPECT_EQ(window->Label_Encode_Message->Widget()->accessibleName().toStdString(), cut);
    EXPECT_EQ(window->Edit_Text_Back->Text(), std::string(200, 'A'))
        << "the text kept is coded as always";
    // Other fields change: the line stays.
    Replace(window->Edit_Decode_Pair, "17, 3233");
    EXPECT_EQ(line_shown(), cut);
    // The text changes: the line goes.
    QTest::keyClick(window->Edit_Text->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(window->Edit_Text->Text(), std::string(199, 'A'));
    EXPECT_EQ(line_shown(), "");

    // Pasted, 201 characters in place of the text: the first 200 stay.
    QGuiApplication::clipboard()->setText(QString(201, QChar('C')));
    QTest::keyClick(window->Edit_Text->Widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window->Edit_Text->Widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->Edit_Text->Text(), std::string(200, 'C'));
    EXPECT_EQ(line_shown(), cut);
    // Pasted again into the full text, nothing new stays, and it is said.
    QTest::keyClick(window->Edit_Text->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(line_shown(), "");
    QGuiApplication::clipboard()->setText("DD");
    QTest::keyClick(window->Edit_Text->Widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->Edit_Text->Text(), std::string(199, 'C') + "D");
    EXPECT_EQ(line_shown(), cut);

    // With a message of its own, the row says both, the cut first.
    QGuiApplication::clipboard()->setText(QString(150, QChar('E')) + "!" + QString(60, QChar('E')));
    QTest::keyClick(window->Edit_Text->Widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window->Edit_Text->Widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(line_shown(), cut + " Character 151, \"!\", has no code in Letters; choose "
                                  "Character codes.");
    EXPECT_EQ(window->Edit_Coded_Blocks->Text(), "");
}

// Equal blocks get one line for each group of them, at most five, then one
// line that counts the rest.
TEST_F(TextMessagesTest, EqualBlocksGetOneLineAGroupAndAtMostFive) {
    const auto remarks = [this] {
        Lines shown;
        for (const std::string &line : window->Memo_Blocks->Lines()) {
            if (line.find("are the same") != std::string::npos || line.starts_with("...")) {
                shown.push_back(line);
            }
        }
        return shown;
    };
    Open();
    Type(window->Edit_Encode_Pair, "17, 3233");
    Type(window->Edit_Text, "ABABABABAB");
    EXPECT_EQ(remarks(),
              Lines{"Blocks 1, 2, 3, 4 and 5 are the same, so their coded blocks are the same."});
    Replace(window->Edit_Text, "ABCDABCDAB");
    EXPECT_EQ(remarks(),
              (Lines{"Blocks 1, 3 and 5 are the same, so their coded blocks are the same.",
                     "Blocks 2 and 4 are the same, so their coded blocks are the same."}));
    // Seventeen two-letter blocks, then the same seventeen again.
    std::string half;
    for (char c = 'A'; c < 'A' + 17; ++c) {
        half += std::string(2, c);
    }
    Replace(window->Edit_Text, (half + half).c_str());
    Lines expected;
    for (int i = 1; i <= 5; ++i) {
        expected.push_back("Blocks " + std::to_string(i) + " and " + std::to_string(i + 17) +
                           " are the same, so their coded blocks are the same.");
    }
    expected.emplace_back("... and 12 more groups of equal blocks.");
    EXPECT_EQ(remarks(), expected);
    EXPECT_EQ(window->Memo_Blocks->Lines(), Core_View().Blocks);
}

// A number to decode that is not below the decoding modulus was never a
// coded block: the table says so and the text back leaves it out.
TEST_F(TextMessagesTest, ANumberNotBelowNIsNotDecoded) {
    Open();
    Type_Hello();
    Replace(window->Edit_Blocks_To_Decode, "937 99999 717");
    EXPECT_EQ(window->Edit_Text_Back->Text(), "HEO");
    EXPECT_FALSE(window->Label_Decode_Message->Visible());
    const Lines blocks = window->Memo_Blocks->Lines();
    EXPECT_EQ(
        std::count(blocks.begin(), blocks.end(),
                   "Coded block 2, 99999, is not below n = 3233, so no block was coded as it."),
        1);
    EXPECT_EQ(blocks, Core_View().Blocks);
    // Below n again, it decodes.
    Replace(window->Edit_Blocks_To_Decode, "937 1924 717");
    EXPECT_EQ(window->Edit_Text_Back->Text(), "HELLO");
}

// The same keys in a key-pair field here and in the main window's first one
// leave the same text, caret and selection after each step.
TEST_F(TextMessagesTest, KeyPairFieldsFilterLikeTheMainWindows) {
    Open();
    const std::function<void(QWidget *)> steps[] = {
        [](QWidget *w) { QTest::keyClicks(w, "17;, 3a2"); },
        [](QWidget *w) { QTest::keyClick(w, Qt::Key_Home); },
        [](QWidget *w) { QTest::keyClick(w, Qt::Key_Right); },
        [](QWidget *w) { QTest::keyClicks(w, "x,9 "); },
        [](QWidget *w) { QTest::keyClick(w, Qt::Key_End); },
        [](QWidget *w) { QTest::keyClick(w, Qt::Key_Left, Qt::ShiftModifier); },
        [](QWidget *w) { QTest::keyClick(w, Qt::Key_Left, Qt::ShiftModifier); },
        [](QWidget *w) { QTest::keyClicks(w, "5,"); },
        [](QWidget *w) { QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier); },
        [](QWidget *w) { QTest::keyClicks(w, "2753,  32 33"); },
    };
    for (TEdit *field : {window->Edit_Encode_Pair, window->Edit_Decode_Pair}) {
        Replace(field, "");
        Give_Keyboard(main);
        Replace(main->Edit_Key_Pair_1, "");
        int step = 0;
        for (const auto &keys : steps) {
            ++step;
            keys(main->Edit_Key_Pair_1->Widget());
            keys(field->Widget());
            EXPECT_EQ(field->Text(), main->Edit_Key_Pair_1->Text()) << field->Name() << step;
            EXPECT_EQ(field->SelStart(), main->Edit_Key_Pair_1->SelStart())
                << field->Name() << step;
            EXPECT_EQ(field->SelLength(), main->Edit_Key_Pair_1->SelLength())
                << field->Name() << step;
        }
        EXPECT_EQ(field->Text(), "2753, 3233");
    }
}

TEST_F(TextMessagesTest, EscapeAndTheCloseBoxCloseItAndItKeepsItsInputs) {
    Open();
    Type_Hello();
    Click(window->RadioButton_Character_Codes);
    const std::string coded = window->Edit_Coded_Blocks->Text();
    const struct {
        const char *how;
        std::function<void()> close;
    } ways[] = {
        {"Escape in the text",
         [this] { QTest::keyClick(window->Edit_Text->Widget(), Qt::Key_Escape); }},
        {"Escape in the table",
         [this] {
             window->Memo_Blocks->Widget()->setFocus();
             QTest::keyClick(window->Memo_Blocks->Widget(), Qt::Key_Escape);
         }},
        {"the close box", [this] { window->Widget()->close(); }},
    };
    for (const auto &way : ways) {
        Give_Keyboard(window);
        way.close();
        EXPECT_FALSE(window->Widget()->isVisible()) << way.how;
        Give_Keyboard(main);
        Open();
        EXPECT_EQ(window->Edit_Text->Text(), "HELLO") << way.how;
        EXPECT_EQ(window->Edit_Encode_Pair->Text(), "17, 3233") << way.how;
        EXPECT_EQ(window->Edit_Decode_Pair->Text(), "2753, 3233") << way.how;
        EXPECT_TRUE(window->RadioButton_Character_Codes->Checked()) << way.how;
        EXPECT_EQ(window->Edit_Coded_Blocks->Text(), coded) << way.how;
        EXPECT_EQ(window->Edit_Text_Back->Text(), "HELLO") << way.how;
    }
}

TEST_F(TextMessagesTest, ChosenAgainAMinimisedWindowComesBackWithTheKeyboard) {
    Open();
    window->Widget()->showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(window->Widget()->isMinimized());
    Give_Keyboard(main);
    Open();
    EXPECT_FALSE(window->Widget()->isMinimized());
    EXPECT_EQ(QApplication::activeWindow(), window->Widget());
}

TEST_F(TextMessagesTest, TheTableGrowsWithTheWindowAndEveryControlStaysInside) {
    Open();
    const int memo_width = window->Memo_Blocks->Width();
    const int memo_height = window->Memo_Blocks->Height();
    window->Widget()->resize(window->Widget()->width() + 200, window->Widget()->height() + 100);
    QApplication::processEvents();
    EXPECT_EQ(window->Memo_Blocks->Width(), memo_width + 200);
    EXPECT_EQ(window->Memo_Blocks->Height(), memo_height + 100);
    EXPECT_EQ(window->BitBtn_Copy->Left() + window->BitBtn_Copy->Width(),
              window->ClientWidth() - 8);

    // Made as small as it goes, it still shows every control whole.
    ASSERT_NO_FATAL_FAILURE(Expect_Whole_At_Smallest(window));
    EXPECT_GE(window->Memo_Blocks->Height(), 80);
}

} // namespace
