// The Sign and Verify window as a user meets it: opened with Ctrl+G or from
// the Options menu of the running program's main window, one window however
// often it is chosen, its names, the worked examples typed into it, the
// lines instead of results, the received fields following the signing side
// until typed into, Copy and Paste through the clipboard, the twin-message
// search with its errors, its progress, Cancel and Escape, closing during a
// search, and its rows following the window's edges.
#include "sign_verify/Sign_Verify_Unit.h"

#include "Contrast.h"
#include "Modeless_Window_Test.h"
#include "Power_Table_Rows.h"
#include "Row_Checks.h"
#include "Window_Checks.h"
#include "app/Program.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"
#include "sign_verify/Twin_Search.h"
#include "vcl/Application.h"
#include "vcl/Digest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QMenu>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>

namespace {

using namespace Sign_Verify_Text;

// Read as one hexadecimal number, this digest leaves the remainder 820 when divided by 3233, the
// fingerprint the HELLO tests expect for the textbook key.
const char *const Hello_Digest = "3733cd977ff8eb18b987357e22ced99f46097f31ecb239e878ae63760e83e4d5";
// Both numbers come from one key: 1627, the signature of HELLO, raised to the power 17 modulo 3233
// gives back 820, while the digest of HELLP gives 558. Only the message received differs, so this
// line holds wherever HELLP meets the signature 1627.
const char *const Hellp_Not_Valid = "Not valid: the signature to the power e is 820, but the "
                                    "fingerprint of the message received is 558.";

// SHA-256 that takes its time, so that a search lasts long enough to be
// watched, cancelled and closed on.
Digest Slow_Sha256(std::string_view Bytes) {
    // sleep_for waits at least the time given, so a thousand hashes made one after another take a
    // tenth of a second or more. The digest itself stays that of Sha256, so fingerprints and
    // signatures don't change.
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    return Sha256(Bytes);
}

// Form_Sign_Verify is one window shared by the tests in this class, so text, follow state and hash
// function would pass from one test to the next. SetUp wipes them, and the helpers below count on
// starting from empty fields.
class SignVerifyTest : public Modeless_Window_Test<TForm_Sign_Verify> {
public:
    // Each test starts from the main window with the keyboard, all empty,
    // and a closed Sign and Verify window, if one was built, with nothing in
    // it and following again.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Start_From_Main_Window());
        // The pointer is null until something has opened the window for the first time, and then
        // there is nothing to reset.
        if (Form_Sign_Verify != nullptr) {
            window = Form_Sign_Verify;
            // The cancelling test leaves Slow_Sha256 here; without this line each later test would
            // hash slowly too.
            window->Hash = Sha256;
            // Clearing a received field is also what makes it follow the signing side again, and
            // an empty key pair is filled from the main window at the next showing. One field left
            // filled would therefore change what Open shows in the next test.
            for (TEdit *field : {window->Edit_Message, window->Edit_Private_Pair,
                                 window->Edit_Message_Received, window->Edit_Signature_Received,
                                 window->Edit_Public_Pair, window->Edit_Slip_In}) {
                field->Clear();
            }
            window->Close();
            // Closing only asks a running search to stop. A test that failed halfway may have left
            // one going, so the next test must not start before it has really ended.
            ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Searching(); }, 10000));
        }
        // The click puts the keyboard in the main window, where Ctrl+G has to be pressed for Open
        // to work.
        QTest::mouseClick(main->Edit_Message->Widget(), Qt::LeftButton);
    }

    void Open() { Open_By(Qt::Key_G, Form_Sign_Verify); }

    // Opens the window with the textbook key set in the main window and
    // signs HELLO.
    void Sign_Hello() {
        // The pairs must be in the main window before Open, because the Sign and Verify window
        // takes them over when it is shown, and only into empty fields. Key_Pair_1 becomes the
        // public pair and Key_Pair_2 the private one.
        main->Edit_Key_Pair_1->SetText("17, 3233");
        main->Edit_Key_Pair_2->SetText("2753, 3233");
        Open();
        Type(window->Edit_Message, "HELLO");
    }

    bool Wait_Search_Ended() const {
        // qWaitFor keeps handling events while it waits, so the window can go on updating itself;
        // a plain sleep on this thread would hold it up. The result is false if the search still
        // runs after 30 seconds, which callers check with ASSERT_TRUE.
        return QTest::qWaitFor([this] { return !window->Searching(); }, 30000);
    }
};

TEST_F(SignVerifyTest, CtrlGAndTheMenuOpenOneModelessWindowAfterBreakAKey) {
    EXPECT_EQ(main->SignAndVerify1->Name(), "SignAndVerify1");
    EXPECT_EQ(main->SignAndVerify1->Caption(), "&Sign and Verify...");
    EXPECT_EQ(main->SignAndVerify1->Action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    const QList<QAction *> options = main->Options1->Action()->menu()->actions();
    // indexOf gives -1 for an action that is not in the menu. The two assertions that follow keep
    // the index and its successor inside the list before options is read.
    const int break_a_key = static_cast<int>(options.indexOf(main->BreakAKey1->Action()));
    ASSERT_GE(break_a_key, 0);
    ASSERT_LT(break_a_key + 1, options.size());
    EXPECT_EQ(options[break_a_key + 1], main->SignAndVerify1->Action());

    Open();
    // Kept so that the later openings can be compared with this very object: a second window with
    // the same caption would not pass.
    TForm_Sign_Verify *const first = window;
    EXPECT_EQ(first->Owner(), Application);
    EXPECT_EQ(first->Caption(), "Sign and Verify");
    EXPECT_FALSE(first->Widget()->isModal());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), first->Widget());

    // The main window stays usable beside it.
    Give_Keyboard(main);
    Type(main->Edit_Message, "65");
    EXPECT_EQ(main->Edit_Message->Text(), "65");
    EXPECT_TRUE(first->Widget()->isVisible());

    // The three ways are the shortcut, the letter S that "&Sign" marks in the menu, and the menu
    // action itself. The last argument hands the keyboard back to the main window, since the
    // shortcut and the menu belong to it.
    Expect_Brought_Back(Three_Ways(
                            main->Widget(), "Ctrl+G", [this] { Open(); }, Qt::Key_S,
                            main->SignAndVerify1->Action()),
                        Form_Sign_Verify, first, [this] { Give_Keyboard(main); });
}

TEST_F(SignVerifyTest, ControlsHaveTheirMembersNamesAndTheirAccessibleNames) {
    // A window of its own, with no owner and on the stack, so it goes away at the end of the test
    // and carries nothing over from the shared Form_Sign_Verify.
    TForm_Sign_Verify fresh(nullptr);
    // The flag true stands on the controls that show computed text: the digest, both fingerprints,
    // the signature, its power and the working. The controls a user fills or presses go without
    // it.
    Expect_Named({
        {fresh.Edit_Message, "Message to sign"},
        {fresh.Edit_Private_Pair, "Private pair to sign"},
        {fresh.Edit_Digest, "SHA-256", true},
        {fresh.Edit_Fingerprint, "Fingerprint", true},
        {fresh.Edit_Signature, "Signature", true},
        {fresh.BitBtn_Copy, "Copy signature"},
        {fresh.Edit_Message_Received, "Message received"},
        {fresh.Edit_Signature_Received, "Signature received"},
        {fresh.BitBtn_Paste, "Paste signature received"},
        {fresh.Edit_Public_Pair, "Public pair to verify"},
        {fresh.Edit_Received_Fingerprint, "Fingerprint of the message received", true},
        {fresh.Edit_Signature_Power, "Signature to the power e", true},
        {fresh.Edit_Slip_In, "Message to slip in"},
        {fresh.BitBtn_Find_Twins, "Find Twin Messages"},
        {fresh.BitBtn_Cancel, "Cancel"},
        {fresh.ProgressBar_Search, "Progress"},
        {fresh.Memo_Working, "Working", true},
    });
    EXPECT_TRUE(fresh.Memo_Working->ReadOnly());
    EXPECT_EQ(fresh.BitBtn_Copy->Caption(), "Copy");
    EXPECT_EQ(fresh.BitBtn_Paste->Caption(), "Paste");
    EXPECT_EQ(fresh.BitBtn_Find_Twins->Caption(), "Find Twin Messages");
    EXPECT_EQ(fresh.BitBtn_Cancel->Caption(), "Cancel");
    EXPECT_TRUE(fresh.Memo_Working->Font()->Pitch() == TFontPitch::fpFixed);
    // Lines show only with something to say, and say it as their names.
    fresh.Edit_Private_Pair->SetText("2753, 9999999999");
    // 9999999999 is above the largest modulus taken, 2147483647, and SetText brings up the line
    // just as typing does, even with no message to sign. The verify line has its own inputs and
    // stays hidden.
    EXPECT_TRUE(fresh.Label_Sign_Line->Visible());
    EXPECT_EQ(fresh.Label_Sign_Line->Widget()->accessibleName().toStdString(), Private_Pair_Above);
    EXPECT_FALSE(fresh.Label_Verify_Line->Visible());
}

TEST_F(SignVerifyTest, HelloIsSignedVerifiedAndCaughtWhenOneLetterChanges) {
    Sign_Hello();
    EXPECT_EQ(window->Edit_Private_Pair->Text(), "2753, 3233");
    EXPECT_EQ(window->Edit_Public_Pair->Text(), "17, 3233");
    EXPECT_EQ(window->Edit_Digest->Text(), Hello_Digest);
    EXPECT_EQ(window->Edit_Fingerprint->Text(), "820");
    EXPECT_EQ(window->Edit_Signature->Text(), "1627");
    EXPECT_EQ(window->Edit_Message_Received->Text(), "HELLO");
    EXPECT_EQ(window->Edit_Signature_Received->Text(), "1627");
    EXPECT_EQ(window->Edit_Received_Fingerprint->Text(), "820");
    EXPECT_EQ(window->Edit_Signature_Power->Text(), "820");
    EXPECT_EQ(window->Label_Verify_Line->Caption(), Valid_Line);
    EXPECT_TRUE(window->Label_Verify_Line->Visible());
    // The verdict is bold, in green for valid and in red for not valid,
    // either readable on the window's face colour.
    const QWidget *verdict = window->Label_Verify_Line->Widget();
    const auto colour = [verdict] { return verdict->palette().color(QPalette::WindowText); };
    const QColor background = verdict->palette().color(QPalette::Window);
    EXPECT_EQ(window->Label_Verify_Line->Tone(), TTone::Success);
    EXPECT_GT(colour().green(), 2 * std::max(colour().red(), colour().blue()));
    EXPECT_GE(Contrast_Ratio(colour(), background), 4.5);
    EXPECT_TRUE(verdict->font().bold());
    EXPECT_FALSE(window->Label_Sign_Line->Visible());
    EXPECT_EQ(window->Memo_Working->Lines(),
              Working("HELLO", "2753, 3233", "HELLO", "1627", "17, 3233", Sha256));

    Replace(window->Edit_Message_Received, "HELLP");
    EXPECT_EQ(window->Edit_Received_Fingerprint->Text(), "558");
    EXPECT_EQ(window->Edit_Signature_Power->Text(), "820");
    EXPECT_EQ(window->Label_Verify_Line->Caption(), Hellp_Not_Valid);
    EXPECT_EQ(window->Label_Verify_Line->Tone(), TTone::Failure);
    EXPECT_GT(colour().red(), 2 * std::max(colour().green(), colour().blue()));
    EXPECT_GE(Contrast_Ratio(colour(), background), 4.5);
    EXPECT_TRUE(verdict->font().bold());

    // A line instead of the results is no verdict: the window's own colour.
    Replace(window->Edit_Public_Pair, "17, 9999999999");
    EXPECT_EQ(window->Label_Verify_Line->Caption(), Public_Pair_Above);
    EXPECT_EQ(window->Label_Verify_Line->Tone(), TTone::Plain);
    EXPECT_EQ(colour(), window->Label_Sign_Line->Widget()->palette().color(QPalette::WindowText));

    // The other sample set, typed over the main window's pairs.
    Replace(window->Edit_Message, "Meet me at noon.");
    Replace(window->Edit_Private_Pair, "278248999, 486982313");
    Replace(window->Edit_Message_Received, "Meet me at noon.");
    Replace(window->Edit_Public_Pair, "7, 486982313");
    EXPECT_EQ(window->Edit_Fingerprint->Text(), "334022108");
    EXPECT_EQ(window->Edit_Signature->Text(), "121275277");
    EXPECT_EQ(window->Edit_Signature_Received->Text(), "121275277");
    EXPECT_EQ(window->Label_Verify_Line->Caption(), Valid_Line);
    EXPECT_EQ(window->Label_Verify_Line->Tone(), TTone::Success);
}

// Tells apart the two halves of the rule: a pair is taken over only when the window is shown, and
// only into an empty field.
TEST_F(SignVerifyTest, EmptyKeyPairsComeFromTheMainWindowAndTypedOnesStay) {
    main->Edit_Key_Pair_1->SetText("7, 486982313");
    main->Edit_Key_Pair_2->SetText("278248999, 486982313");
    Open();
    EXPECT_EQ(window->Edit_Private_Pair->Text(), "278248999, 486982313");
    EXPECT_EQ(window->Edit_Public_Pair->Text(), "7, 486982313");
    Replace(window->Edit_Private_Pair, "2753, 3233");
    // The window has to be closed and shown again, since a change in the main window alone does
    // not reach it. After that the typed private pair stays, and the public pair keeps the 7,
    // 486982313 taken earlier although the main window now says 17, 3233.
    window->Close();
    Give_Keyboard(main);
    main->Edit_Key_Pair_1->SetText("17, 3233");
    Open();
    EXPECT_EQ(window->Edit_Private_Pair->Text(), "2753, 3233");
    EXPECT_EQ(window->Edit_Public_Pair->Text(), "7, 486982313");
    // Emptied, a pair takes the main window's at the next showing.
    Replace(window->Edit_Public_Pair, "");
    window->Close();
    Give_Keyboard(main);
    Open();
    EXPECT_EQ(window->Edit_Public_Pair->Text(), "17, 3233");
}

// The rows build on each other: each changes one field and leaves the rest as the row before left
// them. The two rows that end in Valid_Line put the pair right again, so that the next fault
// stands alone; moving a row changes what the later ones should expect.
TEST_F(SignVerifyTest, LinesShowInsteadOfResultsOnTheirSide) {
    Sign_Hello();
    const struct {
        TEdit *field;
        const char *typed, *sign_line, *verify_line;
        // Whether the signature and the signature to the power e are shown at all after the
        // change; their values are checked in other tests.
        bool signature, power;
    } cases[] = {
        // Without a signature, the signature received follows it to nothing.
        {window->Edit_Private_Pair, "2753, 2147483648", Private_Pair_Above, "", false, false},
        {window->Edit_Private_Pair, "2753", "", "", false, false},
        {window->Edit_Private_Pair, "2753, 3233", "", Valid_Line, true, true},
        {window->Edit_Public_Pair, "17, 2147483648", "", Public_Pair_Above, true, false},
        {window->Edit_Public_Pair, "0, 3233", "", "", true, false},
        {window->Edit_Public_Pair, "17, 3233", "", Valid_Line, true, true},
        {window->Edit_Signature_Received, "99999999999", "", Signature_Above, true, false},
        {window->Edit_Signature_Received, "", "", "", true, false},
        {window->Edit_Message_Received, "", "", "", true, false},
    };
    for (const auto &c : cases) {
        Replace(c.field, c.typed);
        EXPECT_EQ(window->Label_Sign_Line->Caption(), c.sign_line) << c.typed;
        // A line is visible exactly when it has text, so an incomplete pair such as "2753", or "0,
        // 3233" on the verify side, gives empty results with no line, while a number above the
        // bound gets one.
        EXPECT_EQ(window->Label_Sign_Line->Visible(), *c.sign_line != '\0') << c.typed;
        EXPECT_EQ(window->Label_Verify_Line->Caption(), c.verify_line) << c.typed;
        EXPECT_EQ(!window->Edit_Signature->Text().empty(), c.signature) << c.typed;
        // The message stays HELLO throughout, but the fingerprint depends on the modulus of the
        // private pair too, so it goes and comes back together with the signature.
        EXPECT_EQ(!window->Edit_Fingerprint->Text().empty(), c.signature) << c.typed;
        EXPECT_EQ(!window->Edit_Signature_Power->Text().empty(), c.power) << c.typed;
        EXPECT_EQ(window->BitBtn_Copy->Enabled(), c.signature) << c.typed;
    }
}

// A signature received need not be below n: the verifying table's square
// column shows it reduced in row 0, as every row's heading says.
TEST_F(SignVerifyTest, RowZeroOfTheVerifyingTableIsTheSignatureModN) {
    Sign_Hello();
    const struct {
        const char *signature, *public_pair, *modulus;
        std::vector<std::string> row_0; // k, bit, square, result
    } cases[] = {
        {"5000", "17, 3233", "3233", {"0", "1", "1767", "1767"}},
        {"65", "17, 1", "1", {"0", "1", "0", "0"}},
        {"1627", "17, 3233", "3233", {"0", "1", "1627", "1627"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.signature) + " with " + c.public_pair);
        Replace(window->Edit_Public_Pair, c.public_pair);
        Replace(window->Edit_Signature_Received, c.signature);
        EXPECT_EQ(Power_Table_Row(window->Memo_Working->Lines(), c.signature, c.modulus, 0),
                  c.row_0)
            << testing::PrintToString(window->Memo_Working->Lines());
    }
}

TEST_F(SignVerifyTest, ReceivedFieldsFollowUntilTypedIntoAndAgainOnceEmptied) {
    Sign_Hello();
    // Each row is one follower with the text it follows. For the signature the two differ: the
    // message is typed into, and the signature computed from it is what must be followed.
    const struct {
        TEdit *source;       // typed into to make the followed text change
        TEdit *follower;     // follows it
        TEdit *followed;     // what the follower follows
        const char *changes; // typed at the end of the source, one change each
    } rules[] = {
        {window->Edit_Message, window->Edit_Message_Received, window->Edit_Message, "!?"},
        {window->Edit_Message, window->Edit_Signature_Received, window->Edit_Signature, "#*"},
    };
    // For the first row the message goes HELLO!, HELLO!?, HELLO!, HELLO. The received message
    // follows to HELLO!, is set to 12 and stays so through the question mark, is emptied, and
    // follows again from the first Backspace on.
    for (const auto &rule : rules) {
        const std::string name = rule.follower->Name();
        // Type takes a string, so each single character gets its own terminator.
        const char first[] = {rule.changes[0], '\0'};
        const char second[] = {rule.changes[1], '\0'};
        Type(rule.source, first);
        EXPECT_EQ(rule.follower->Text(), rule.followed->Text()) << name;
        // Typed into, it keeps its text.
        Replace(rule.follower, "12");
        Type(rule.source, second);
        EXPECT_EQ(rule.follower->Text(), "12") << name;
        // Emptied, it stays empty until the next change, then follows.
        Replace(rule.follower, "");
        EXPECT_EQ(rule.follower->Text(), "") << name;
        QTest::keyClick(rule.source->Widget(), Qt::Key_Backspace);
        EXPECT_EQ(rule.follower->Text(), rule.followed->Text()) << name;
        EXPECT_FALSE(rule.follower->Text().empty()) << name;
        // The second Backspace shows that following goes on after the first change, and it also
        // brings the source back to HELLO for the next row and the checks after the loop.
        QTest::keyClick(rule.source->Widget(), Qt::Key_Backspace);
        EXPECT_EQ(rule.follower->Text(), rule.followed->Text()) << name;
    }
    EXPECT_EQ(window->Edit_Message->Text(), "HELLO");
    EXPECT_EQ(window->Label_Verify_Line->Caption(), Valid_Line);
    // A new private pair makes a new signature, which the received one follows.
    Replace(window->Edit_Private_Pair, "17, 3233");
    EXPECT_EQ(window->Edit_Signature_Received->Text(), window->Edit_Signature->Text());
}

TEST_F(SignVerifyTest, CopyAndPasteGoThroughTheClipboardAndPasteKeepsDigits) {
    Sign_Hello();
    // With other text on the clipboard first, finding 1627 there proves that Copy wrote it and
    // that it is not left from an earlier test.
    QGuiApplication::clipboard()->setText("kept");
    Click(window->BitBtn_Copy);
    EXPECT_EQ(Clipboard_Text(), "1627");
    // From here on the received message no longer fits the signature, so once 1627 is pasted back
    // the verify line must name 820 against 558.
    Replace(window->Edit_Message_Received, "HELLP");

    // Characters that are not digits are dropped wherever they stand, and the digits on both sides
    // close up: " 1,6\t2 7\n" becomes 1627. The button also replaces the whole field: pasting 1627
    // over 1627 leaves four digits, not eight.
    const struct {
        const char *clipboard, *pasted;
    } cases[] = {{"1627", "1627"}, {" 1,6\t2 7\n", "1627"}, {"x12y", "12"}};
    for (const auto &c : cases) {
        QGuiApplication::clipboard()->setText(c.clipboard);
        Click(window->BitBtn_Paste);
        EXPECT_EQ(window->Edit_Signature_Received->Text(), c.pasted) << c.clipboard;
    }
    // Pasted from the keyboard, through the same filter.
    QGuiApplication::clipboard()->setText("16a27");
    // Ctrl+V inserts at the cursor, unlike the Paste button, so the field is emptied first to
    // leave only what the filter lets through.
    Replace(window->Edit_Signature_Received, "");
    QTest::keyClick(window->Edit_Signature_Received->Widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->Edit_Signature_Received->Text(), "1627");
    EXPECT_EQ(window->Label_Verify_Line->Caption(), Hellp_Not_Valid);
    // A pasted signature stays when the message to sign changes.
    Type(window->Edit_Message, "!");
    EXPECT_EQ(window->Edit_Signature_Received->Text(), "1627");
    // Typed letters never reach the signature received.
    Type(window->Edit_Signature_Received, "a-");
    EXPECT_EQ(window->Edit_Signature_Received->Text(), "1627");
    // The cursor still stands after the fourth digit, so a refused character does not move it
    // either.
    EXPECT_EQ(window->Edit_Signature_Received->SelStart(), 4);
}

TEST_F(SignVerifyTest, MessagesKeepTheirFirst200Characters) {
    Open();
    // Five characters over the limit: the paste is cut at 200, not refused as a whole.
    const std::string long_text(205, 'a');
    QGuiApplication::clipboard()->setText(QString::fromStdString(long_text));
    for (TEdit *field :
         {window->Edit_Message, window->Edit_Message_Received, window->Edit_Slip_In}) {
        QTest::mouseClick(field->Widget(), Qt::LeftButton);
        QTest::keyClick(field->Widget(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->Text(), std::string(200, 'a')) << field->Name();
    }
}

// The search may add a space and a number to each message until both have one fingerprint. With
// 3233 possible remainders a match is likely after a number of variants near the square root,
// about 57, so a hit after 25 is nothing unusual and the search ends quickly.
TEST_F(SignVerifyTest, TwinSearchFindsTwoMessagesThatOneSignatureFits) {
    Sign_Hello();
    Replace(window->Edit_Message, "I owe Bob 10 euros.");
    Type(window->Edit_Slip_In, "I owe Bob 10000 euros.");
    Click(window->BitBtn_Find_Twins);
    ASSERT_TRUE(Wait_Search_Ended());
    EXPECT_EQ(window->Edit_Message->Text(), "I owe Bob 10 euros. 13");
    EXPECT_EQ(window->Edit_Message_Received->Text(), "I owe Bob 10000 euros. 8");
    // One signature serves both texts because signing uses only the fingerprint: 1543 to the power
    // 17 modulo 3233 is 453, the fingerprint of both variants.
    EXPECT_EQ(window->Edit_Signature->Text(), "1543");
    EXPECT_EQ(window->Edit_Signature_Received->Text(), "1543");
    EXPECT_EQ(window->Edit_Fingerprint->Text(), "453");
    EXPECT_EQ(window->Edit_Received_Fingerprint->Text(), "453");
    EXPECT_EQ(window->Label_Verify_Line->Caption(), Valid_Line);
    EXPECT_EQ(window->Label_Twin_Found->Caption(),
              "Found twin messages after 25 variants: both have the fingerprint 453.");
    EXPECT_EQ(window->Label_Twin_Expected->Caption(), Expected_Line(3233));
    EXPECT_TRUE(window->Label_Twin_Expected->Visible());
    // The bar goes back to 0 when a search ends, found or not, and the buttons return to their
    // state without a search.
    EXPECT_EQ(window->ProgressBar_Search->Position(), 0);
    EXPECT_TRUE(window->BitBtn_Find_Twins->Enabled());
    EXPECT_FALSE(window->BitBtn_Cancel->Enabled());

    // Both received fields were written by the search: they follow no more.
    Type(window->Edit_Message, "!");
    EXPECT_EQ(window->Edit_Message_Received->Text(), "I owe Bob 10000 euros. 8");
    EXPECT_EQ(window->Edit_Signature_Received->Text(), "1543");
    EXPECT_EQ(window->Label_Verify_Line->Caption(), Valid_Line);
}

TEST_F(SignVerifyTest, FoundVariantsAreWrittenWholePastTheTypingLimit) {
    Sign_Hello();
    const std::string sign(199, 's'), slip(199, 't');
    // SetText fills the fields without the keyboard. At 199 characters each text is still within
    // the limit of 200, but a space and one digit added to it already make 201.
    window->Edit_Message->SetText(sign);
    window->Edit_Slip_In->SetText(slip);
    Click(window->BitBtn_Find_Twins);
    ASSERT_TRUE(Wait_Search_Ended());
    // The same inputs lead to the same twins, so a direct call tells what the window must show. A
    // default stop_token can never ask for a stop, and Sha256 is the hash SetUp gave the window.
    const Twin_Report expected = Find_Twins(sign, slip, 3233, Sha256, std::stop_token(), nullptr);
    ASSERT_TRUE(expected.Found);
    EXPECT_GT(expected.Sign_Variant.size(), 200U);
    EXPECT_EQ(window->Edit_Message->Text(), expected.Sign_Variant);
    EXPECT_EQ(window->Edit_Message_Received->Text(), expected.Slip_Variant);
    EXPECT_EQ(window->Label_Verify_Line->Caption(), Valid_Line);
}

TEST_F(SignVerifyTest, TwinErrorsShowInsteadOfASearch) {
    Open();
    const struct {
        const char *message, *pair, *slip, *error;
    } cases[] = {
        {"", "2753, 3233", "B", "Type a message to sign first."},
        {"A", "2753", "B", "Type the private pair to sign first."},
        {"A", "2753, 2147483648", "B", Private_Pair_Above},
        {"A", "2753, 3233", "", "Type a message to slip in first."},
        {"A", "2753, 3233", "A", "The message to slip in must differ from the message to sign."},
    };
    // Each row sets all three fields, so unlike the table of lines above these cases do not depend
    // on their order.
    for (const auto &c : cases) {
        window->Edit_Message->SetText(c.message);
        window->Edit_Private_Pair->SetText(c.pair);
        window->Edit_Slip_In->SetText(c.slip);
        Click(window->BitBtn_Find_Twins);
        // Checked straight after the click with no waiting: the refusal comes before any search is
        // started.
        EXPECT_FALSE(window->Searching()) << c.error;
        EXPECT_EQ(window->Label_Twin_Found->Caption(), c.error);
        EXPECT_TRUE(window->Label_Twin_Found->Visible()) << c.error;
        EXPECT_FALSE(window->Label_Twin_Expected->Visible()) << c.error;
        EXPECT_EQ(window->Edit_Message->Text(), c.message);
    }
}

TEST_F(SignVerifyTest, CancelEscapeAndClosingStopASearchAndChangeNoField) {
    Sign_Hello();
    window->Hash = Slow_Sha256;
    // Together with the slow hash this modulus gives time to act: a match among about two thousand
    // million fingerprints takes tens of thousands of variants, at a tenth of a millisecond or
    // more each.
    Replace(window->Edit_Private_Pair, "2753, 2147483647");
    Replace(window->Edit_Message, "I owe Bob 10 euros.");
    Replace(window->Edit_Slip_In, "I owe Bob 10000 euros.");
    const struct {
        const char *how;
        std::function<void()> stop;
        bool closes;
    } ways[] = {
        {"Cancel", [this] { Click(window->BitBtn_Cancel); }, false},
        {"Escape", [this] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, false},
        {"the close box", [this] { window->Widget()->close(); }, true},
    };
    for (const auto &way : ways) {
        if (!window->Widget()->isVisible()) {
            Give_Keyboard(main);
            Open();
        }
        // Read again for every way, so that the comparison after the stop is with what stood there
        // just before this search.
        const std::string message = window->Edit_Message->Text();
        const std::string received = window->Edit_Message_Received->Text();
        const std::string signature = window->Edit_Signature_Received->Text();
        Click(window->BitBtn_Find_Twins);
        ASSERT_TRUE(window->Searching()) << way.how;
        // Cancel holds the keyboard during a search, so the Escape sent to the focused widget in
        // the second way arrives at that button. There it ends the search and leaves the window
        // open.
        EXPECT_EQ(QApplication::focusWidget(), window->BitBtn_Cancel->Widget()) << way.how;
        EXPECT_FALSE(window->Edit_Message->Enabled()) << way.how;
        EXPECT_FALSE(window->BitBtn_Find_Twins->Enabled()) << way.how;
        // Waiting for the bar to move makes sure that the search is under way and being reported
        // before it is stopped.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return window->ProgressBar_Search->Position() > 0; }, 30000))
            << way.how << ": no progress shown";
        way.stop();
        // Stopping is only a request, so the fields and buttons are looked at once Searching has
        // turned false.
        ASSERT_TRUE(Wait_Search_Ended()) << way.how;
        EXPECT_EQ(window->Widget()->isVisible(), !way.closes) << way.how;
        const std::string line = window->Label_Twin_Found->Caption();
        // rfind with position 0 can match only at the very start, which makes this a test for the
        // prefix. The rest of the line depends on how far the search came, and that differs from
        // run to run.
        EXPECT_EQ(line.rfind("Cancelled after ", 0), 0U) << way.how << ": " << line;
        EXPECT_FALSE(window->Label_Twin_Expected->Visible()) << way.how;
        EXPECT_EQ(window->Edit_Message->Text(), message) << way.how;
        EXPECT_EQ(window->Edit_Message_Received->Text(), received) << way.how;
        EXPECT_EQ(window->Edit_Signature_Received->Text(), signature) << way.how;
        EXPECT_EQ(window->ProgressBar_Search->Position(), 0) << way.how;
        EXPECT_TRUE(window->Edit_Message->Enabled()) << way.how;
        // A closed window holds no keyboard focus, so the return to Find Twin Messages is expected
        // only where the window stays open.
        if (!way.closes) {
            EXPECT_EQ(QApplication::focusWidget(), window->BitBtn_Find_Twins->Widget()) << way.how;
        }
    }
    // With no search, Escape closes the window.
    Give_Keyboard(main);
    Open();
    QTest::keyClick(window->Edit_Message->Widget(), Qt::Key_Escape);
    EXPECT_FALSE(window->Widget()->isVisible());
}

// A stop asked for before the search's report shows decides, not what the
// thread found: with n = 3233 the search finds its twins within its first
// steps, before it ever looks at a stop, and a stop asked for at once still
// changes no field.
TEST_F(SignVerifyTest, AStopAskedForBeforeTheReportShowsWinsOverTwinsFound) {
    const std::string sign = "I owe Bob 10 euros.", slip = "I owe Bob 10000 euros.";
    std::stop_source stopped;
    stopped.request_stop();
    ASSERT_TRUE(Find_Twins(sign, slip, 3233, Sha256, stopped.get_token(), nullptr).Found);
    Sign_Hello();
    Replace(window->Edit_Message, sign.c_str());
    Replace(window->Edit_Slip_In, slip.c_str());
    const struct {
        const char *how;
        std::function<void()> stop;
    } ways[] = {
        {"Cancel", [this] { Click(window->BitBtn_Cancel); }},
        {"Escape", [this] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"the close box", [this] { window->Widget()->close(); }},
    };
    for (const auto &way : ways) {
        if (!window->Widget()->isVisible()) {
            Give_Keyboard(main);
            Open();
        }
        const std::string received = window->Edit_Message_Received->Text();
        const std::string signature = window->Edit_Signature_Received->Text();
        const std::string verdict = window->Label_Verify_Line->Caption();
        Click(window->BitBtn_Find_Twins);
        ASSERT_TRUE(window->Searching()) << way.how;
        // No event is handled in between, so the search's report, queued or
        // still to come, has not been shown.
        way.stop();
        ASSERT_TRUE(Wait_Search_Ended()) << way.how;
        EXPECT_EQ(window->Label_Twin_Found->Caption(), "Cancelled after 25 variants.") << way.how;
        EXPECT_FALSE(window->Label_Twin_Expected->Visible()) << way.how;
        EXPECT_EQ(window->Edit_Message->Text(), sign) << way.how;
        EXPECT_EQ(window->Edit_Message_Received->Text(), received) << way.how;
        EXPECT_EQ(window->Edit_Signature_Received->Text(), signature) << way.how;
        EXPECT_EQ(window->Label_Verify_Line->Caption(), verdict) << way.how;
        EXPECT_TRUE(window->BitBtn_Find_Twins->Enabled()) << way.how;
    }
}

// Wider and taller, the messages, the digest, the lines, the progress bar
// and the working take the width that the window gains, the working the
// height too, and every other control keeps its place and size; at any size
// the rows keep their order, and no control overlaps another or is cut.
TEST_F(SignVerifyTest, RowsFollowTheWindowsEdgesAndEveryControlStaysWhole) {
    // The verdict and the working show.
    Sign_Hello();
    // Large enough for every row, with the working's height to spare.
    window->Widget()->resize(1100, 900);
    QApplication::processEvents();
    ASSERT_FALSE(window->Scrolled());
    ASSERT_NO_FATAL_FAILURE(Expect_Rows_Whole(window));
    const struct {
        TControl *control;
        bool stretches_right, stretches_down;
    } rows[] = {
        {window->Edit_Message, true, false},       {window->Edit_Message_Received, true, false},
        {window->Edit_Slip_In, true, false},       {window->Edit_Digest, true, false},
        {window->Label_Verify_Line, true, false},  {window->ProgressBar_Search, true, false},
        {window->Memo_Working, true, true},        {window->Edit_Signature, false, false},
        {window->BitBtn_Copy, false, false},       {window->Edit_Private_Pair, false, false},
        {window->BitBtn_Find_Twins, false, false}, {window->BitBtn_Save, false, false},
    };
    struct Bounds {
        int left, top, width, height;
    };
    std::vector<Bounds> before;
    for (const auto &row : rows) {
        before.push_back(
            {row.control->Left(), row.control->Top(), row.control->Width(), row.control->Height()});
    }
    window->Widget()->resize(window->Widget()->width() + 200, window->Widget()->height() + 100);
    QApplication::processEvents();
    ASSERT_FALSE(window->Scrolled());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto &row = rows[i];
        // The buttons at the right of the working's heading move with the
        // window's right edge.
        const bool moves_right = row.control == window->BitBtn_Save;
        EXPECT_EQ(row.control->Left(), before[i].left + (moves_right ? 200 : 0))
            << row.control->Name();
        EXPECT_EQ(row.control->Top(), before[i].top) << row.control->Name();
        EXPECT_EQ(row.control->Width(), before[i].width + (row.stretches_right ? 200 : 0))
            << row.control->Name();
        EXPECT_EQ(row.control->Height(), before[i].height + (row.stretches_down ? 100 : 0))
            << row.control->Name();
    }
    EXPECT_EQ(window->Edit_Message->Left() + window->Edit_Message->Width(),
              window->ClientWidth() - 8);
    EXPECT_EQ(window->BitBtn_Save->Left() + window->BitBtn_Save->Width(),
              window->ClientWidth() - 8);
    ASSERT_NO_FATAL_FAILURE(Expect_Rows_Whole(window));

    // Made as small as it goes, it still shows every control whole.
    ASSERT_NO_FATAL_FAILURE(Expect_Whole_At_Smallest(window));
    ASSERT_NO_FATAL_FAILURE(Expect_Rows_Whole(window));
    EXPECT_GE(window->Memo_Working->Height(), 60);
}

} // namespace
