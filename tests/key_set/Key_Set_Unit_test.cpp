// The "Make a Key Set" window through real key presses and clicks: its
// layout and accessible names, the digit filter of its inputs, each message
// for bad input, the results and working of a key set, Random Primes, the
// Copy buttons, and how it closes as a modal dialog.
#include "key_set/Key_Set_Text.h"
#include "key_set/Key_Set_Unit.h"

#include "Step_By_Step_Checks.h"
#include "Window_Checks.h"
#include "arithmetic/Key_Set.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives each test its own window and an empty clipboard, plus helpers that work the window through
// its widgets as a user would. Tests that depend on the modal loop, such as those on tab order and
// closing, go through Show_Modal, which runs their steps inside that loop.
class KeySetWindowTest : public testing::Test {
public:
    // The clipboard belongs to the whole application and outlives a fixture, so a pair copied by
    // one test would otherwise still be there in the next.
    void SetUp() override {
        window = std::make_unique<TForm_Key_Set>(nullptr);
        QGuiApplication::clipboard()->clear();
    }

    // The cast is unchecked and relies on a TEdit being backed by a QLineEdit. It gives the tests
    // the caret, selection, placeholder and font.
    QLineEdit *Line(TEdit *edit) const { return static_cast<QLineEdit *>(edit->Widget()); }
    QWidget *Focused() const { return window->Widget()->focusWidget(); }

    // Shows the window modally and runs While inside its modal loop; a window
    // still open afterwards is closed by its close box (mrCancel).
    TModalResult Show_Modal(const std::function<void()> &While) {
        // ShowModal does not return until the window closes, so the steps are queued first and run
        // once its loop handles events. While is copied into the lambda; locals that a test
        // captured by reference are still alive then, because the test is waiting in Show_Modal.
        QTimer::singleShot(0, window->Widget(), [this, While] {
            QApplication::setActiveWindow(window->Widget());
            While();
            // Without this, steps that leave the window open would keep ShowModal waiting forever.
            // It also means that a result of mrCancel alone does not show that the steps closed
            // the window.
            if (window->Widget()->isVisible()) {
                window->Close();
            }
        });
        return window->ShowModal();
    }

    // Clicks into the field, selects all and types Keys over it.
    void Retype(TEdit *edit, const char *keys) {
        QTest::mouseClick(edit->Widget(), Qt::LeftButton);
        QTest::keyClick(edit->Widget(), Qt::Key_A, Qt::ControlModifier);
        // Typing an empty string sends no key and would leave the selected old text in place, so
        // it has to be deleted explicitly.
        if (*keys == '\0') {
            QTest::keyClick(edit->Widget(), Qt::Key_Delete);
        }
        QTest::keyClicks(edit->Widget(), keys);
    }
    // The window recomputes at each key, so while p and q are being typed it judges them with the
    // old values of the fields after them. Results mean something only once the last field is in;
    // focus then stays in e.
    void Enter_Set(const char *p, const char *q, const char *e) {
        Retype(window->Edit_Prime_P, p);
        Retype(window->Edit_Prime_Q, q);
        Retype(window->Edit_Exponent_E, e);
    }

    // The order is n, phi(n), d, public pair, private pair; the expected lists in the tests rely
    // on it.
    std::vector<std::string> Results() const {
        return {window->Edit_Modulus_N->Text(), window->Edit_Phi->Text(),
                window->Edit_Private_D->Text(), window->Edit_Public_Pair->Text(),
                window->Edit_Private_Pair->Text()};
    }
    std::vector<bool> Buttons_Enabled() const {
        return {window->BitBtn_Copy_Public->Enabled(), window->BitBtn_Copy_Private->Enabled(),
                window->BitBtn_Use_Key_Set->Enabled()};
    }

    std::unique_ptr<TForm_Key_Set> window;
};

TEST_F(KeySetWindowTest, IsAFixedDialogWhoseControlsHaveTheirNamesFontsAndFittingTexts) {
    EXPECT_EQ(window->Name(), "Form_Key_Set");
    EXPECT_EQ(window->Caption(), "Make a Key Set");
    // Qt's window types share bits and sit among the hint flags, so the type is masked out and
    // compared whole, not tested as a single bit.
    EXPECT_EQ(window->Widget()->windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(window->Widget()->windowFlags() & Qt::WindowMinimizeButtonHint);

    Expect_Named(
        {
            {window->Edit_Prime_P, "First prime p"},
            {window->Edit_Prime_Q, "Second prime q"},
            {window->Edit_Exponent_E, "Public exponent e"},
            {window->Edit_Modulus_N, "Modulus n", true},
            {window->Edit_Phi, "phi(n)", true},
            {window->Edit_Private_D, "Private exponent d", true},
            {window->Edit_Public_Pair, "Public pair", true},
            {window->Edit_Private_Pair, "Private pair", true},
            {window->Memo_Working, "Working", true},
            {window->BitBtn_Random_Primes, "Random Primes"},
            {window->BitBtn_Copy_Public, "Copy Public Pair"},
            {window->BitBtn_Copy_Private, "Copy Private Pair"},
            {window->BitBtn_Use_Key_Set, "Use Key Set"},
            {window->BitBtn_Close, "Close"},
        },
        [](const Named_Control &n) {
            if (qobject_cast<QLineEdit *>(n.control->Widget()) != nullptr) {
                EXPECT_FALSE(n.control->Hint().empty()) << n.accessible_name << " has no hint";
            }
            Expect_Button_Says_Its_Name(n);
        });
    EXPECT_TRUE(window->Memo_Working->ReadOnly());
    EXPECT_TRUE(window->BitBtn_Use_Key_Set->Default());

    // Every control's font is bold; every caption, the longest message and
    // the longest pair fit their boxes unscrolled.
    for (int i = 0; i < window->ComponentCount(); ++i) {
        auto *control = dynamic_cast<TControl *>(window->Components(i));
        ASSERT_NE(control, nullptr);
        const QFont font = control->Widget()->font();
        EXPECT_TRUE(font.bold()) << control->Name();
        const QFontMetrics metrics(font);
        if (auto *label = qobject_cast<QLabel *>(control->Widget())) {
            EXPECT_LE(metrics.horizontalAdvance(label->text()), control->Width())
                << control->Name();
        }
        if (auto *button = qobject_cast<QPushButton *>(control->Widget())) {
            EXPECT_LE(metrics.horizontalAdvance(button->text()) + 12, control->Width())
                << control->Name();
        }
    }
    // The error label is still empty while the loop above runs, so the message that n is too large
    // is brought up here and measured on its own.
    Enter_Set("9999999967", "9999999943", "");
    const QLabel *message = static_cast<QLabel *>(window->Label_Error->Widget());
    EXPECT_LE(QFontMetrics(message->font()).horizontalAdvance(message->text()),
              window->Label_Error->Width());
    // No pair needs more digits: n goes up to 2147483647 and both exponents stay below phi(n),
    // which is below n, so 2147483646 bounds them.
    for (TEdit *field : {window->Edit_Public_Pair, window->Edit_Private_Pair}) {
        EXPECT_LE(QFontMetrics(Line(field)->font()).horizontalAdvance("2147483646, 2147483647") + 8,
                  field->Width());
    }
    EXPECT_LE(QFontMetrics(Line(window->Edit_Prime_P)->font()).horizontalAdvance("9999999999") + 8,
              window->Edit_Prime_P->Width());
}

TEST_F(KeySetWindowTest, InputsKeepOnlyTheirFirstTenDigitsAsTypedOrPasted) {
    window->Show();
    QApplication::setActiveWindow(window->Widget());
    QLineEdit *p = Line(window->Edit_Prime_P);
    QTest::mouseClick(p, Qt::LeftButton);
    QTest::keyClicks(p, "1a5-9 ");
    EXPECT_EQ(window->Edit_Prime_P->Text(), "159");
    EXPECT_EQ(p->cursorPosition(), 3);
    // From 3 the caret goes to 2, between 5 and 9. The x is dropped and the 7 goes in, giving 1579
    // with the caret at 3; a filter that only reset the text could leave it at the end, at 4.
    QTest::keyClick(p, Qt::Key_Left);
    QTest::keyClicks(p, "x7");
    EXPECT_EQ(window->Edit_Prime_P->Text(), "1579");
    EXPECT_EQ(p->cursorPosition(), 3) << "the caret stays after the typed digit";

    // The paste replaces the selected 1579. Its ASCII digits run 12345678901234, of which the
    // first ten are kept; the escaped character before them, the comma and the spaces are dropped
    // and do not count towards the ten.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("No. \xd9\xa3 12,345 678 901 234"));
    QTest::keyClick(p, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(p, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->Edit_Prime_P->Text(), "1234567890") << "the first ten digits";
    EXPECT_EQ(p->cursorPosition(), 10);

    QLineEdit *e = Line(window->Edit_Exponent_E);
    QTest::mouseClick(e, Qt::LeftButton);
    QGuiApplication::clipboard()->setText("e = 65537.");
    // Shift+Insert is a second way to paste and must pass the same filter, which strips the
    // letter, the signs and the spaces around 65537.
    QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(window->Edit_Exponent_E->Text(), "65537");
    window->Hide();
}

// Each bad input gets its one line, with the numbers that show what is wrong;
// where only e is at fault, n and phi(n) stay shown beside the line, and only
// d and the two pairs stay empty.
TEST_F(KeySetWindowTest, EachBadInputShowsItsOneLineAndNoKeySet) {
    const struct {
        const char *p, *q, *e, *message, *n, *phi;
    } cases[] = {
        {"", "", "", "", "", ""},
        {"", "4", "4", "", "", ""},
        {"1", "", "", "p is not a prime: primes start at 2.", "", ""},
        {"0", "9", "", "p is not a prime: primes start at 2.", "", ""},
        {"91", "53", "17", "p is not a prime: 91 = 7 \xC3\x97 13.", "", ""},
        {"3215031751", "7", "", "p is not a prime: 3215031751 = 151 \xC3\x97 751 \xC3\x97 28351.",
         "", ""},
        {"7", "", "", "", "", ""},
        {"7", "1", "", "q is not a prime: primes start at 2.", "", ""},
        {"61", "12", "17", "q is not a prime: 12 = 2 \xC3\x97 2 \xC3\x97 3.", "", ""},
        {"7", "7", "", "p and q must be different primes.", "", ""},
        {"9999999967", "9999999943", "",
         "n = p \xC3\x97 q must not be above 2147483647, the largest modulus Encode / Decode "
         "takes.",
         "", ""},
        {"2", "3", "", "phi(n) = 2 leaves no exponent e from 3 up: choose larger primes.", "6",
         "2"},
        {"2", "3", "3", "e must be at least 3 and below phi(n).", "6", "2"},
        {"11", "13", "2", "e must be at least 3 and below phi(n).", "143", "120"},
        {"11", "13", "9", "e shares the factor 3 with phi(n) = 120; choose another e.", "143",
         "120"},
        {"61", "53", "4", "e shares the factor 4 with phi(n) = 3120; choose another e.", "3233",
         "3120"},
    };
    window->Show();
    QApplication::setActiveWindow(window->Widget());
    // One window serves all rows, so each row also checks that nothing is left from the row
    // before: n = 143 and phi(n) = 120 must give way to 3233 and 3120 when 61 and 53 follow 11 and
    // 13.
    for (const auto &c : cases) {
        Enter_Set(c.p, c.q, c.e);
        const std::string what = std::string(c.p) + " " + c.q + " " + c.e;
        EXPECT_EQ(window->Label_Error->Caption(), c.message) << what;
        EXPECT_EQ(window->Label_Error->Widget()->accessibleName().toStdString(), c.message) << what;
        EXPECT_EQ(Results(), (std::vector<std::string>{c.n, c.phi, "", "", ""})) << what;
        for (TEdit *shown : {window->Edit_Modulus_N, window->Edit_Phi}) {
            EXPECT_TRUE(shown->Widget()->isVisible()) << what << ": " << shown->Name();
        }
        EXPECT_TRUE(window->Memo_Working->Lines().empty()) << what;
        EXPECT_EQ(Buttons_Enabled(), (std::vector<bool>{false, false, false})) << what;
    }
    window->Hide();
}

TEST_F(KeySetWindowTest, AKeySetIsRecomputedAtEveryKeystroke) {
    window->Show();
    QApplication::setActiveWindow(window->Widget());
    // With e empty the smallest valid exponent stands in: phi(n) is a multiple of 3 and of 4, so 5
    // appears as the placeholder and in the public pair, while the field itself stays empty.
    Enter_Set("15859", "30707", "");
    EXPECT_EQ(Line(window->Edit_Exponent_E)->placeholderText().toStdString(), "5");
    EXPECT_EQ(window->Edit_Public_Pair->Text(), "5, 486982313");
    // Enter_Set left e empty, so this single key makes e = 7, and the results must follow with no
    // further action.
    QTest::keyClicks(window->Edit_Exponent_E->Widget(), "7");
    EXPECT_EQ(Results(), (std::vector<std::string>{"486982313", "486935748", "278248999",
                                                   "7, 486982313", "278248999, 486982313"}));
    EXPECT_EQ(window->Public_Pair(), "7, 486982313");
    EXPECT_EQ(window->Private_Pair(), "278248999, 486982313");
    EXPECT_EQ(window->Label_Error->Caption(), "");
    EXPECT_EQ(Buttons_Enabled(), (std::vector<bool>{true, true, true}));
    const std::vector<std::string> working = window->Memo_Working->Lines();
    ASSERT_FALSE(working.empty());
    EXPECT_EQ(working.front(), "n = p \u00D7 q = 15859 \u00D7 30707 = 486982313");
    EXPECT_EQ(working.back(), "Messages from 0 to 486982312 come back unchanged.");
    // The memo shows the sign as U+00D7.
    const QString shown =
        static_cast<QPlainTextEdit *>(window->Memo_Working->Widget())->toPlainText();
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("n = p \xC3\x97 q")));

    // Backspace passes through an empty e, where 5 is used again, before 9 is typed; the pairs
    // made on the way must be gone once 9 is refused.
    QTest::keyClick(window->Edit_Exponent_E->Widget(), Qt::Key_Backspace);
    QTest::keyClicks(window->Edit_Exponent_E->Widget(), "9");
    // phi(n) = 486935748 = 9 * 54103972: the factor shared is e itself.
    EXPECT_EQ(window->Label_Error->Caption(),
              "e shares the factor 9 with phi(n) = 486935748; choose another e.");
    EXPECT_EQ(Results(), (std::vector<std::string>{"486982313", "486935748", "", "", ""}));
    EXPECT_EQ(window->Public_Pair(), "");
    window->Hide();
}

TEST_F(KeySetWindowTest, RandomPrimesFillsPAndQWithDifferentPrimesAndLeavesE) {
    window->Show();
    QApplication::setActiveWindow(window->Widget());
    Enter_Set("4", "6", "");
    std::vector<std::string> drawn;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(window->BitBtn_Random_Primes->Widget(), Qt::LeftButton);
        const std::uint64_t p = std::stoull(window->Edit_Prime_P->Text());
        const std::uint64_t q = std::stoull(window->Edit_Prime_Q->Text());
        EXPECT_NE(p, q);
        for (const std::uint64_t prime : {p, q}) {
            EXPECT_TRUE(Key_Set::Is_Prime(prime)) << prime;
            // The upper limit keeps n within the modulus bound for any two drawn primes: 46340 *
            // 46340 = 2147395600 is below 2147483647, while 46341 * 46341 = 2147488281 is above
            // it.
            EXPECT_GE(prime, 10000U);
            EXPECT_LE(prime, 46340U);
        }
        EXPECT_EQ(window->Edit_Exponent_E->Text(), "");
        const std::string e = Line(window->Edit_Exponent_E)->placeholderText().toStdString();
        // The result is dereferenced unchecked: with primes from 10000 up, phi(n) - 1 at the
        // latest shares no factor with phi(n), so an exponent exists.
        EXPECT_EQ(e, std::to_string(*Key_Set::Smallest_Exponent((p - 1) * (q - 1))));
        EXPECT_EQ(window->Public_Pair(), e + ", " + std::to_string(p * q));
        EXPECT_EQ(window->Label_Error->Caption(), "");
        drawn.push_back(window->Edit_Prime_P->Text() + " " + window->Edit_Prime_Q->Text());
    }
    // Two equal draws may happen by chance, so only three equal pairs in a row fail the test.
    EXPECT_FALSE(drawn[0] == drawn[1] && drawn[1] == drawn[2]) << "the same primes three times";
    window->Hide();
}

// A typed e stays through Random Primes; an e that does not suit the new
// phi(n) (an even e never does: phi(n) is even) gets the line it gets typed.
TEST_F(KeySetWindowTest, RandomPrimesKeepsATypedEAndSaysWhenItDoesNotSuit) {
    window->Show();
    QApplication::setActiveWindow(window->Widget());
    Enter_Set("11", "13", "4");
    ASSERT_EQ(window->Label_Error->Caption(),
              "e shares the factor 4 with phi(n) = 120; choose another e.");
    Retype(window->Edit_Exponent_E, "7");
    ASSERT_EQ(window->Public_Pair(), "7, 143");
    Retype(window->Edit_Exponent_E, "4");
    QTest::mouseClick(window->BitBtn_Random_Primes->Widget(), Qt::LeftButton);
    EXPECT_NE(window->Edit_Prime_P->Text(), "11");
    EXPECT_EQ(window->Edit_Exponent_E->Text(), "4");
    // phi(n) = (p - 1)(q - 1) of two odd primes: a multiple of 4.
    const std::uint64_t phi = (std::stoull(window->Edit_Prime_P->Text()) - 1) *
                              (std::stoull(window->Edit_Prime_Q->Text()) - 1);
    // Both p - 1 and q - 1 are even, so 4 divides phi(n) whatever was drawn. As e is 4 itself, the
    // shared factor named is 4 each time.
    EXPECT_EQ(window->Label_Error->Caption(),
              "e shares the factor 4 with phi(n) = " + std::to_string(phi) + "; choose another e.");
    EXPECT_EQ(window->Edit_Phi->Text(), std::to_string(phi));
    EXPECT_EQ(window->Public_Pair(), "");
    EXPECT_FALSE(window->BitBtn_Use_Key_Set->Enabled());
    window->Hide();
}

// 2 and 3 leave phi(n) = 2, below every exponent: the line says so, and not
// that an e the user never typed is out of range.
TEST_F(KeySetWindowTest, PrimesThatLeaveNoExponentSayToChooseLargerOnes) {
    window->Show();
    QApplication::setActiveWindow(window->Widget());
    Enter_Set("2", "3", "");
    EXPECT_EQ(window->Label_Error->Caption(),
              "phi(n) = 2 leaves no exponent e from 3 up: choose larger primes.");
    EXPECT_EQ(window->Edit_Phi->Text(), "2");
    EXPECT_EQ(window->Edit_Private_D->Text(), "");
    EXPECT_FALSE(window->BitBtn_Use_Key_Set->Enabled());
    // The range from 3 to phi(n) - 1 is empty here, so 3 is refused too. What changes is the line,
    // which speaks of e once the user has typed one.
    Retype(window->Edit_Exponent_E, "3");
    EXPECT_EQ(window->Label_Error->Caption(), "e must be at least 3 and below phi(n).")
        << "a typed e keeps its line";
    window->Hide();
}

// 53, 61 and 3119: d = e, a working key set whose private pair is no secret.
TEST_F(KeySetWindowTest, AKeySetWhosePrivateExponentIsItsPublicOneSaysItHidesNothing) {
    window->Show();
    QApplication::setActiveWindow(window->Widget());
    Enter_Set("53", "61", "3119");
    // 3119 * 3119 = 3118 * 3120 + 1, so 3119 is its own inverse modulo phi(n) = 3120.
    EXPECT_EQ(window->Edit_Private_D->Text(), "3119");
    // Label_Error also carries the remark on a valid key set, so text in it does not mean that the
    // set was refused; the state of Use Key Set tells the two apart.
    EXPECT_EQ(window->Label_Error->Caption(),
              "d equals e: the private pair is the public pair, so this key set hides nothing.");
    EXPECT_EQ(window->Label_Error->Widget()->accessibleName().toStdString(),
              window->Label_Error->Caption());
    EXPECT_TRUE(window->BitBtn_Use_Key_Set->Enabled()) << "it is still a key set";
    // 17 * 2753 = 15 * 3120 + 1, so d is now 2753, differs from e, and the remark must go.
    Retype(window->Edit_Exponent_E, "17");
    EXPECT_EQ(window->Label_Error->Caption(), "");
    window->Hide();
}

TEST_F(KeySetWindowTest, CopyButtonsPutAPairOnTheClipboardAndLeaveTheFieldsAlone) {
    window->Show();
    QApplication::setActiveWindow(window->Widget());
    Enter_Set("14657", "25763", "5");
    QLineEdit *e = Line(window->Edit_Exponent_E);
    // Selects the 5 in e so that the checks after both clicks can tell whether copying disturbed
    // it, as a copy made by selecting text in a field might.
    e->setSelection(0, 1);
    QTest::mouseClick(window->BitBtn_Copy_Public->Widget(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "5, 377608291");
    QTest::mouseClick(window->BitBtn_Copy_Private->Widget(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "151027149, 377608291");
    EXPECT_EQ(e->selectedText().toStdString(), "5") << "the selection in e was lost";
    EXPECT_FALSE(Line(window->Edit_Public_Pair)->hasSelectedText());
    EXPECT_EQ(window->Edit_Exponent_E->Text(), "5");
    window->Hide();
}

TEST_F(KeySetWindowTest, TabVisitsEveryControlInOrder) {
    // Begins with q because the first entry is noted after one Tab from p, and ends with p to show
    // that Tab wraps round.
    const std::vector<std::string> order = {
        "Edit_Prime_Q",      "Edit_Exponent_E",     "BitBtn_Random_Primes",  "Edit_Modulus_N",
        "Edit_Phi",          "Edit_Private_D",      "Edit_Public_Pair",      "BitBtn_Copy_Public",
        "Edit_Private_Pair", "BitBtn_Copy_Private", "CheckBox_Step_By_Step", "Memo_Working",
        "BitBtn_Save",       "BitBtn_Print",        "BitBtn_Use_Key_Set",    "BitBtn_Close",
        "Edit_Prime_P"};
    std::vector<std::string> visited;
    bool starts_in_p = false;
    Show_Modal([&] {
        starts_in_p = Focused() == window->Edit_Prime_P->Widget();
        // Two primes are typed first because Tab passes over disabled buttons: without a key set
        // both Copy buttons and Use Key Set would be missing from the list. The empty e is filled
        // in by its smallest valid value, and Shift+Tab goes back to p so that the count starts
        // there.
        QTest::keyClicks(Focused(), "15859");
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QTest::keyClicks(Focused(), "30707");
        QTest::keyClick(Focused(), Qt::Key_Tab, Qt::ShiftModifier);
        for (std::size_t i = 0; i < order.size(); ++i) {
            QTest::keyClick(Focused(), Qt::Key_Tab);
            visited.push_back(Focused()->objectName().toStdString());
        }
    });
    EXPECT_TRUE(starts_in_p) << "the first showing does not start in p";
    EXPECT_EQ(visited, order);
}

TEST_F(KeySetWindowTest, EscapeCloseBoxAndCloseCancelWhileEnterUsesTheKeySet) {
    const struct {
        const char *how;
        std::function<void(KeySetWindowTest &)> act;
        TModalResult result;
    } routes[] = {
        {"Escape in p", [](KeySetWindowTest &t) { QTest::keyClick(t.Focused(), Qt::Key_Escape); },
         mrCancel},
        {"Escape in the working",
         [](KeySetWindowTest &t) {
             t.window->Memo_Working->Widget()->setFocus();
             QTest::keyClick(t.Focused(), Qt::Key_Escape);
         },
         mrCancel},
        {"Close",
         [](KeySetWindowTest &t) {
             QTest::mouseClick(t.window->BitBtn_Close->Widget(), Qt::LeftButton);
         },
         mrCancel},
        {"close box", [](KeySetWindowTest &t) { t.window->Widget()->close(); }, mrCancel},
        {"Enter in p", [](KeySetWindowTest &t) { QTest::keyClick(t.Focused(), Qt::Key_Return); },
         mrOk},
        {"Enter in the public pair",
         [](KeySetWindowTest &t) {
             t.window->Edit_Public_Pair->Widget()->setFocus();
             // The Enter key of the number pad has its own key code, apart from Key_Return, and
             // must use the key set as well.
             QTest::keyClick(t.Focused(), Qt::Key_Enter, Qt::KeypadModifier);
         },
         mrOk},
        {"Use Key Set",
         [](KeySetWindowTest &t) {
             QTest::mouseClick(t.window->BitBtn_Use_Key_Set->Widget(), Qt::LeftButton);
         },
         mrOk},
    };
    for (const auto &route : routes) {
        bool open_before = false, closed_by_route = false;
        const TModalResult result = Show_Modal([&] {
            // Focus is put in p before each route, so that "Enter in p" and "Escape in p" do not
            // depend on where the previous route left it.
            window->Edit_Prime_P->Widget()->setFocus();
            // The same window is shown again for each route, so the key set is typed only on the
            // first pass. Later passes find it still there, which the Public_Pair check at the end
            // of the loop confirms.
            if (window->Edit_Prime_P->Text().empty()) {
                Enter_Set("15859", "30707", "7");
                window->Edit_Prime_P->Widget()->setFocus();
            }
            open_before = window->Widget()->isVisible();
            route.act(*this);
            // Read before Show_Modal's own closing step, which also gives mrCancel: without this a
            // route that did nothing would pass as a cancel.
            closed_by_route = !window->Widget()->isVisible();
        });
        EXPECT_TRUE(open_before) << route.how;
        EXPECT_TRUE(closed_by_route) << route.how;
        EXPECT_EQ(result, route.result) << route.how;
        EXPECT_FALSE(window->Widget()->isVisible()) << route.how;
        EXPECT_EQ(window->Public_Pair(), "7, 486982313") << route.how << ": inputs not kept";
    }

    // With no key set, Enter does nothing: the window stays open.
    bool open_after_enter = false;
    const TModalResult result = Show_Modal([&] {
        // 8 is composite, so the key set is gone and Enter has nothing to use. The mrCancel
        // expected below then comes from Show_Modal closing the window that Enter left open.
        Retype(window->Edit_Prime_P, "8");
        QTest::keyClick(Focused(), Qt::Key_Return);
        open_after_enter = window->Widget()->isVisible();
    });
    EXPECT_TRUE(open_after_enter);
    EXPECT_EQ(result, mrCancel);
}

TEST_F(KeySetWindowTest, StepByStepRevealsTheEuclideanRowsOneByOneAndTheHandoutStaysWhole) {
    Show_Modal([this] {
        Enter_Set("61", "53", "17");
        // The shared check gets the four controls it works with and an action that changes the
        // working by typing a new e. The lines after it count on that action having run, since
        // they compare with the working for e = 7.
        Expect_Step_By_Step({window->Memo_Working, window->CheckBox_Step_By_Step,
                             window->BitBtn_Next_Step, window->BitBtn_All_Steps},
                            [this] { Retype(window->Edit_Exponent_E, "7"); });
        // Revealed only in part, the handout holds the whole working.
        Click_Step(window->CheckBox_Step_By_Step);
        Click_Step(window->BitBtn_Next_Step);
        const std::vector<std::string> whole = Key_Set_Text::Describe("61", "53", "7").Working;
        // Stops here if the memo already shows everything, since the handout check after it would
        // then prove nothing about a working revealed in part.
        ASSERT_NE(window->Memo_Working->Lines(), whole);
        EXPECT_EQ(window->Handout().Working, whole);
    });
}

} // namespace
