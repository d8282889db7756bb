// The main window's model, filters and transforms, driven as a user would:
// keys typed into the fields and clicks on the buttons.
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"

#include "Main_Window_Views.h"

#include "Reference.h"
#include "arithmetic/StandardUnit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>

namespace {

// The transform as the window must compute it, written independently of the
// window's own text rules and arithmetic: digits read with 64-bit wrapping, the
// key split at the first comma, nothing unless both key numbers are positive.
std::string Expected_Transform(const std::string &message, const std::string &key) {
    return Reference::Transform(message, key);
}

// Digits with at most one comma and at most one space, directly after it.
bool Is_Key_Pair_Form(const std::string &text) {
    const auto comma = text.find(',');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool ok = std::isdigit(static_cast<unsigned char>(c)) || (c == ',' && i == comma) ||
                        (c == ' ' && comma != std::string::npos && i == comma + 1);
        if (!ok) {
            return false;
        }
    }
    return true;
}

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TForm_Main_Encrypt_Decrypt>(nullptr);
        window->Show();
        QApplication::setActiveWindow(window->Widget());
    }

    QLineEdit *Line(TEdit *edit) const { return static_cast<QLineEdit *>(edit->Widget()); }

    // Puts the caret at Position (or selects Length characters from it) and
    // types Keys there, one key press per character.
    void Type(TEdit *edit, const char *keys, int position = -1, int length = 0) {
        Line(edit)->setFocus();
        if (position >= 0) {
            edit->SetSelStart(position);
            edit->SetSelLength(length);
        } else {
            edit->SetSelStart(static_cast<int>(edit->Text().size()));
        }
        QTest::keyClicks(Line(edit), keys);
    }
    void Key(TEdit *edit, Qt::Key key, int position,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Line(edit)->setFocus();
        edit->SetSelStart(position);
        QTest::keyClick(Line(edit), key, modifiers);
    }
    void Click(TKelZoomBitBtn *button) {
        ASSERT_TRUE(button->Visible()) << button->Name() << " is hidden";
        QTest::mouseClick(button->Widget(), Qt::LeftButton);
    }

    Names Visible() const { return Visible_Controls(*window); }

    std::unique_ptr<TForm_Main_Encrypt_Decrypt> window;
};

TEST_F(MainWindowTest, StartsInTheFirstViewWithEmptyFieldsAndHandlersEnabled) {
    EXPECT_EQ(Visible(), View_1);
    EXPECT_TRUE(window->HandlersEnabled());
    for (TEdit *edit : {window->Edit_Message, window->Edit_Key_Pair_1, window->Edit_Message_1,
                        window->Edit_Key_Pair_2, window->Edit_Message_2}) {
        EXPECT_EQ(edit->Text(), "") << edit->Name();
    }
    EXPECT_TRUE(window->Edit_Message_1->ReadOnly());
    EXPECT_TRUE(window->Edit_Message_2->ReadOnly());
}

TEST_F(MainWindowTest, TheFourViewsFollowTheTexts) {
    Type(window->Edit_Message, "65");
    EXPECT_EQ(Visible(), View_1) << "no key pair yet";
    Type(window->Edit_Key_Pair_1, "17, 3233");
    EXPECT_EQ(Visible(), View_2);
    Click(window->KelZoomBitBtn_Encode_1);
    EXPECT_EQ(window->Edit_Message_1->Text(), "2790");
    EXPECT_EQ(Visible(), View_3);
    Click(window->KelZoomBitBtn_Encode_2); // empty second key pair: no result
    EXPECT_EQ(window->Edit_Message_2->Text(), "");
    EXPECT_EQ(Visible(), View_3);
    Type(window->Edit_Key_Pair_2, "2753, 3233");
    Click(window->KelZoomBitBtn_Encode_2);
    EXPECT_EQ(window->Edit_Message_2->Text(), "65");
    EXPECT_EQ(Visible(), View_4);

    // An edit of the second key pair keeps the old result: emptied, the
    // third row hides; typed again, it shows the old result again.
    Line(window->Edit_Key_Pair_2)->setFocus();
    Line(window->Edit_Key_Pair_2)->selectAll();
    QTest::keyClick(Line(window->Edit_Key_Pair_2), Qt::Key_Delete);
    EXPECT_EQ(Visible(), View_3);
    EXPECT_EQ(window->Edit_Message_2->Text(), "65");
    Type(window->Edit_Key_Pair_2, "9");
    EXPECT_EQ(Visible(), View_4);

    // Clicking the first command again writes the same text; the fourth view stays.
    Click(window->KelZoomBitBtn_Encode_1);
    EXPECT_EQ(window->Edit_Message_1->Text(), "2790");
    EXPECT_EQ(Visible(), View_4);

    // A change of the message empties both coded messages; hidden fields keep
    // their texts and show them again when their row returns.
    Type(window->Edit_Message, "0");
    EXPECT_EQ(Visible(), View_2);
    EXPECT_EQ(window->Edit_Message_1->Text(), "");
    EXPECT_EQ(window->Edit_Message_2->Text(), "");
    EXPECT_EQ(window->Edit_Key_Pair_2->Text(), "9");
    Click(window->KelZoomBitBtn_Encode_1);
    EXPECT_EQ(Visible(), View_3);
    EXPECT_EQ(window->Edit_Key_Pair_2->Text(), "9");
}

TEST_F(MainWindowTest, KeyPairsWithoutPositiveNumbersLeaveTheResultEmpty) {
    struct {
        const char *key;
        const char *expected;
    } const cases[] = {
        {"17", ""},                            // no comma: modulus 0
        {",3233", ""},                         // exponent 0
        {"000,000", ""},                       // only zeros
        {"17,18446744073709551616", ""},       // modulus wraps to zero
        {"17,9223372036854775809", ""},        // modulus wraps negative
        {"18446744073709551633,3233", "2790"}, // exponent wraps to 17
        {"17,9223372036854775807", "-1"},      // positive, above the bound
        {"0017,003233", "2790"},               // leading zeros
    };
    Type(window->Edit_Message, "65");
    for (const auto &c : cases) {
        Line(window->Edit_Key_Pair_1)->selectAll();
        QTest::keyClick(Line(window->Edit_Key_Pair_1), Qt::Key_Delete);
        Type(window->Edit_Key_Pair_1, c.key);
        ASSERT_EQ(window->Edit_Key_Pair_1->Text(), c.key);
        Click(window->KelZoomBitBtn_Encode_1);
        EXPECT_EQ(window->Edit_Message_1->Text(), c.expected) << c.key;
        EXPECT_EQ(Visible(), *c.expected ? View_3 : View_2) << c.key;
    }
}

TEST_F(MainWindowTest, LargeMessagesAreRefusedAndMinusOneReadsAsOne) {
    Type(window->Edit_Message, "2147483648");
    Type(window->Edit_Key_Pair_1, "3,1000");
    Click(window->KelZoomBitBtn_Encode_1);
    EXPECT_EQ(window->Edit_Message_1->Text(), "-1");
    EXPECT_EQ(Visible(), View_3);
    // The second transform skips the minus sign: 1 to any power is 1.
    Type(window->Edit_Key_Pair_2, "5, 7");
    Click(window->KelZoomBitBtn_Encode_2);
    EXPECT_EQ(window->Edit_Message_2->Text(), "1");
}

TEST_F(MainWindowTest, MessageFilterCapsTwelveDigitsAndKeepsTheCaretAfterTheKeptDigits) {
    TEdit *message = window->Edit_Message;
    Type(message, "1234");
    EXPECT_EQ(message->SelStart(), 4) << "accepted digits leave the caret where it was";
    Type(message, "5", 2);
    EXPECT_EQ(message->Text(), "12534");
    EXPECT_EQ(message->SelStart(), 3);
    Key(message, Qt::Key_Backspace, 3);
    EXPECT_EQ(message->Text(), "1234");
    EXPECT_EQ(message->SelStart(), 2) << "a deletion is not altered by the filter";

    Type(message, "a", 2);
    EXPECT_EQ(message->Text(), "1234");
    EXPECT_EQ(message->SelStart(), 2) << "a dropped letter leaves the caret where it stood";
    EXPECT_EQ(message->SelLength(), 0);

    Type(message, "56789012");
    EXPECT_EQ(message->Text(), "123456789012");
    Type(message, "9", 0); // pushes the last digit out
    EXPECT_EQ(message->Text(), "912345678901");
    EXPECT_EQ(message->SelStart(), 1) << "the caret stays after the typed digit";
    Type(message, "7"); // at the end: dropped
    EXPECT_EQ(message->Text(), "912345678901");
    EXPECT_EQ(message->SelStart(), 12);

    Line(message)->selectAll();
    QGuiApplication::clipboard()->setText("x1234567890123y");
    QTest::keyClick(Line(message), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(message->Text(), "123456789012");

    Line(message)->selectAll();
    QTest::keyClick(Line(message), Qt::Key_Delete);
    Type(message, "-1");
    EXPECT_EQ(message->Text(), "1");
    Type(message, "00", 0);
    EXPECT_EQ(message->Text(), "001") << "leading zeros remain as typed";
}

TEST_F(MainWindowTest, KeyPairFilterKeepsTheCaretAfterTheKeptCharacters) {
    TEdit *key = window->Edit_Key_Pair_1;
    Type(key, "17, 3233");
    EXPECT_EQ(key->Text(), "17, 3233");
    EXPECT_EQ(key->SelStart(), 8) << "admitted text keeps the caret where the user left it";

    Type(key, " ", 4); // a second space after the comma's space
    EXPECT_EQ(key->Text(), "17, 3233");
    EXPECT_EQ(key->SelStart(), 4);

    Type(key, " ", 1); // a space between two digits
    EXPECT_EQ(key->Text(), "17, 3233");
    EXPECT_EQ(key->SelStart(), 1) << "a dropped space leaves the caret where it stood";

    Type(key, " ", 2); // a space before the comma
    EXPECT_EQ(key->Text(), "17, 3233");
    EXPECT_EQ(key->SelStart(), 2);

    Type(key, "q", 5, 2); // a rejected letter over a selection
    EXPECT_EQ(key->Text(), "17, 33");
    EXPECT_EQ(key->SelStart(), 5);
    EXPECT_EQ(key->SelLength(), 0);
}

TEST_F(MainWindowTest, KeyPairPasteLeavesTheCaretAfterWhatTheFilterKept) {
    TEdit *key = window->Edit_Key_Pair_1;
    Type(key, "12,34");
    // After a paste of "5x" before the comma the caret stood at 4, after the
    // x that the filter drops.
    QGuiApplication::clipboard()->setText("5x");
    key->SetSelStart(2);
    QTest::keyClick(Line(key), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(key->Text(), "125,34");
    EXPECT_EQ(key->SelStart(), 3);
    EXPECT_EQ(key->SelLength(), 0);
}

TEST_F(MainWindowTest, SecondCommaBeforeTheFirstMovesDigitsToTheModulus) {
    TEdit *key = window->Edit_Key_Pair_1;
    Type(key, "123, 45");
    Type(key, ",", 1);
    EXPECT_EQ(key->Text(), "1,2345");
    EXPECT_EQ(key->SelStart(), 2);
    Type(window->Edit_Message, "2");
    Click(window->KelZoomBitBtn_Encode_1);
    EXPECT_EQ(window->Edit_Message_1->Text(), std::to_string(StandardUnit::PowerMod(2, 1, 2345)));
}

TEST_F(MainWindowTest, DeletingTheCommaRemovesItsSpaceAndJoinsTheDigits) {
    TEdit *key = window->Edit_Key_Pair_1;
    Type(key, "12, 34");
    Key(key, Qt::Key_Delete, 2);
    EXPECT_EQ(key->Text(), "1234");
    EXPECT_EQ(key->SelStart(), 2);
    Type(key, "ab-+. \t");
    EXPECT_EQ(key->Text(), "1234");

    Line(key)->selectAll();
    QTest::keyClick(Line(key), Qt::Key_Delete);
    Type(key, "  x, -");
    EXPECT_EQ(key->Text(), ", ") << "only the comma and the space after it are admitted";
}

TEST_F(MainWindowTest, EditsOfTheInputsEmptyTheCodedMessagesButTheSecondKeyPairDoesNot) {
    Type(window->Edit_Message, "65");
    Type(window->Edit_Key_Pair_1, "17,3233");
    Click(window->KelZoomBitBtn_Encode_1);
    Type(window->Edit_Key_Pair_2, "2753,3233");
    Click(window->KelZoomBitBtn_Encode_2);
    ASSERT_EQ(Visible(), View_4);

    Type(window->Edit_Key_Pair_2, "x");
    EXPECT_EQ(window->Edit_Message_1->Text(), "2790");
    EXPECT_EQ(window->Edit_Message_2->Text(), "65");
    EXPECT_EQ(Visible(), View_4);

    // A rejected character still counts as a change of the first key pair.
    Type(window->Edit_Key_Pair_1, "x");
    EXPECT_EQ(window->Edit_Key_Pair_1->Text(), "17,3233");
    EXPECT_EQ(window->Edit_Message_1->Text(), "");
    EXPECT_EQ(window->Edit_Message_2->Text(), "");
    EXPECT_EQ(Visible(), View_2);
}

// The four invariants between events, checked after every step of a long
// seeded run of typing, deleting and clicking.
class InvariantsTest : public MainWindowTest {
protected:
    void Check(const std::string &step) {
        SCOPED_TRACE(step);
        const std::string message = window->Edit_Message->Text();
        const std::string key_1 = window->Edit_Key_Pair_1->Text();
        const std::string coded_1 = window->Edit_Message_1->Text();
        const std::string key_2 = window->Edit_Key_Pair_2->Text();
        const std::string coded_2 = window->Edit_Message_2->Text();
        ASSERT_TRUE(window->HandlersEnabled());
        if (message.empty() || key_1.empty()) {
            ASSERT_EQ(coded_1, "");
            ASSERT_EQ(coded_2, "");
        }
        if (!coded_1.empty()) {
            ASSERT_EQ(coded_1, Expected_Transform(message, key_1));
        }
        if (!coded_2.empty()) {
            ASSERT_FALSE(coded_1.empty());
            ASSERT_EQ(coded_2, Expected_Transform(coded_1, key_at_last_click));
        }
        ASSERT_LE(message.size(), 12U);
        ASSERT_EQ(message.find_first_not_of("0123456789"), std::string::npos);
        ASSERT_TRUE(Is_Key_Pair_Form(key_1)) << key_1;
        ASSERT_TRUE(Is_Key_Pair_Form(key_2)) << key_2;
        Names expected = View_1;
        if (!message.empty() && !key_1.empty()) {
            expected =
                coded_1.empty() ? View_2 : (coded_2.empty() || key_2.empty() ? View_3 : View_4);
        }
        ASSERT_EQ(Visible(), expected);
        views_seen.insert(expected.size());
    }
    std::set<std::size_t> views_seen;
    std::string key_at_last_click;
};

TEST_F(InvariantsTest, HoldAfterEverySeededEditAndClick) {
    std::mt19937 random(1215);
    const char alphabet[] = "0123456789012345678901234567890123456789,,, ab-";
    TEdit *const inputs[] = {window->Edit_Message, window->Edit_Key_Pair_1,
                             window->Edit_Key_Pair_2};
    for (int step = 0; step < 1500; ++step) {
        const unsigned action = random() % 10;
        // The second key pair is edited most, so the run reaches the later rows.
        const unsigned pick = random() % 10;
        TEdit *edit = inputs[pick < 2 ? 0 : pick < 4 ? 1 : 2];
        if (!edit->Visible()) {
            edit = window->Edit_Message;
        }
        const int length = static_cast<int>(edit->Text().size());
        const int at = static_cast<int>(random() % (length + 1));
        std::string description;
        if (action < 6) {
            const char typed[2] = {alphabet[random() % (sizeof alphabet - 1)], '\0'};
            Type(edit, typed, at, static_cast<int>(random() % 2));
            description = edit->Name() + " typed " + typed;
        } else if (action == 6) {
            Key(edit, random() % 2 ? Qt::Key_Backspace : Qt::Key_Delete, at);
            description = edit->Name() + " deleted";
        } else if (action == 7 && window->KelZoomBitBtn_Encode_1->Visible()) {
            Click(window->KelZoomBitBtn_Encode_1);
            description = "encode 1";
        } else if (action >= 8 && window->KelZoomBitBtn_Encode_2->Visible()) {
            key_at_last_click = window->Edit_Key_Pair_2->Text();
            Click(window->KelZoomBitBtn_Encode_2);
            description = "encode 2";
        }
        Check(std::to_string(step) + ": " + description);
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_EQ(views_seen.size(), 4U) << "the run should pass through all four views";
}

} // namespace
