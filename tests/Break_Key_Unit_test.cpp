// The "Break a Key" window through real key presses and clicks: opened with
// Ctrl+B or the menu as a modal dialog over the main window, its names and
// fitting texts, the examples broken with their lines, results and working,
// each message for a pair that cannot be broken, Random Public Pair, Copy
// Private Pair, "Use Key Set" and a message that then comes back in the main
// window, and a long run: its progress, Cancel, Escape, the close box and the
// window destroyed while it goes on, with no thread left behind.
#include "break_key/Break_Key_Unit.h"

#include "Contrast.h"
#include "Own_Threads.h"
#include "Window_Checks.h"
#include "arithmetic/Factoring.h"
#include "break_key/Break_Run.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// The multiplication sign, U+00D7, in UTF-8.
const std::string Times = "\xC3\x97";

// The 64-bit example: rho finds 2500000001 x 3900000007 at once, Fermat
// gives up, and trial division would need 1250000001 divisions.
const char *const Long_Pair = "65537, 9750000021400000007";
// The whole text is compared, so a change of wording in the window must be made here too. The
// limit is 2^31 - 1: with n = 3233 the line stays empty, with n = 4294967297 or the n of Long_Pair
// it must show.
const char *const Not_Usable = "n is above 2147483647, the largest modulus Encode / Decode takes: "
                               "this key set cannot be used there.";

// Generous bounds for a wait: sanitizer builds run the methods slower.
constexpr int Wait_Ms = 30000;

// Whether every one of Threads has ended, given a few seconds to go.
bool All_Ended(const std::set<std::string> &Threads) {
    // Polls instead of looking once, because a thread can need a moment to end after it was told
    // to stop. qWaitFor handles events between its looks, so reports queued for the window are
    // still delivered. It returns as soon as the threads are gone and gives up after five seconds.
    return QTest::qWaitFor([&] { return None_Left(Threads); }, 5000);
}

// An empty text does not count as digits, so a line whose number is missing fails the checks built
// on this.
bool Is_Digits(const std::string &text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Whether Line is Before, " in ", a time in milliseconds with three decimals,
// then " ms.": the time is the only part that differs from run to run.
bool Found_Line(const std::string &line, const std::string &before) {
    const std::string start = before + " in ", end = " ms.";
    // The 5 is the length of the shortest time, such as "0.042". Checking it first keeps the
    // subtractions below from wrapping round, and keeps start and end from sharing characters of a
    // short line.
    if (!line.starts_with(start) || !line.ends_with(end) ||
        line.size() < start.size() + end.size() + 5) {
        return false;
    }
    const std::string time = line.substr(start.size(), line.size() - start.size() - end.size());
    // Three decimals put the point fourth from the end. For "12.345" the size is 6 and point is 2,
    // which leaves "12" and "345" to be checked as digits; for "0.042" point is 1.
    const std::size_t point = time.size() - 4;
    return time[point] == '.' && Is_Digits(time.substr(0, point)) &&
           Is_Digits(time.substr(point + 1));
}

// Whether Line is Before, a count, Unit, then a time as Found_Line has it.
bool Found_After_Some(const std::string &line, const std::string &before, const std::string &unit) {
    if (!line.starts_with(before)) {
        return false;
    }
    // The count runs from the end of before to the next space. With "after 123 steps in 4.567 ms."
    // it is "123", and Found_Line then gets before + "123" + " steps" as its fixed part. If no
    // space follows, substr stops at the end of the line and the check fails further down.
    const std::string count =
        line.substr(before.size(), line.find(' ', before.size()) - before.size());
    return Is_Digits(count) && Found_Line(line, before + count + unit);
}

// The count in "Trial division: Cancelled after 123 divisions.", or "".
std::string Cancelled_Divisions(const std::string &line) {
    const std::string start = "Trial division: Cancelled after ", end = " divisions.";
    if (!line.starts_with(start) || !line.ends_with(end)) {
        return "";
    }
    // If the count is missing, the space that ends start can be the one that begins end. The
    // length then wraps to the largest size_t, substr takes the rest, "divisions.", and Is_Digits
    // turns that into the "" that callers read as not cancelled.
    const std::string count = line.substr(start.size(), line.size() - start.size() - end.size());
    return Is_Digits(count) ? count : "";
}

class BreakKeyWindowTest : public testing::Test {
public:
    void SetUp() override {
        main = std::make_unique<TForm_Main_Encrypt_Decrypt>(nullptr);
        window = std::make_unique<TForm_Break_Key>(nullptr);
        // The main window's menu item and Ctrl+B have no other link to this test's window than
        // this global, so it must be set before Open is used.
        Form_Break_Key = window.get();
        // The clipboard outlives a test, so text copied earlier could otherwise pass for the
        // result of Copy Private Pair.
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override {
        // The window goes first, while main still exists; main is destroyed later with the
        // fixture. After a test that has already reset the window, this does nothing.
        window.reset();
        Form_Break_Key = nullptr;
    }

    // Shows the main window with the keyboard, as the program starts.
    void Show_Main() {
        main->Show();
        QApplication::setActiveWindow(main->Widget());
    }
    // Shows the window on its own, not modally.
    void Show_Window() {
        window->Show();
        QApplication::setActiveWindow(window->Widget());
    }

    // Opens the window by Route from the main window and runs While inside
    // its modal loop; a window still open afterwards is closed by its close
    // box.
    void Open(const std::function<void()> &Route, const std::function<void()> &While) {
        opened_modal = false;
        // The timer has to be set before Route is called, since Route does not return until the
        // modal loop ends. The loop itself then fires the timer. While is copied into the lambda
        // because the timer keeps it beyond this statement. If Route opens nothing, opened_modal
        // stays false.
        QTimer::singleShot(0, window->Widget(), [this, While] {
            opened_modal = QApplication::activeModalWidget() == window->Widget() &&
                           window->Widget()->isVisible();
            While();
            if (window->Widget()->isVisible()) {
                // Without this a While that leaves the window open would keep Route in its modal
                // loop for good, and the test would hang. It also ends the loop when an ASSERT
                // inside While returns early.
                window->Close();
            }
        });
        Route();
    }
    void Press_Ctrl_B() { QTest::keyClick(main->Widget(), Qt::Key_B, Qt::ControlModifier); }

    // Shows the window modally by itself and runs While inside its loop.
    TModalResult Show_Modal(const std::function<void()> &While) {
        // Works like Open but without the main window, so the modal result can be handed back. The
        // window is made active inside the loop, when it is already on the screen, so that
        // keyboard focus can be checked.
        QTimer::singleShot(0, window->Widget(), [this, While] {
            QApplication::setActiveWindow(window->Widget());
            While();
            if (window->Widget()->isVisible()) {
                window->Close();
            }
        });
        return window->ShowModal();
    }

    // This is the child that holds the focus within the window, which Qt remembers even while the
    // window is not the active one. Keys sent to it follow the focus as it moves, for example from
    // the pair to Cancel during a run.
    QWidget *Focused() const { return window->Widget()->focusWidget(); }

    // Clicks into the field, selects all and types Keys over it.
    static void Retype(TEdit *edit, const char *keys) {
        QTest::mouseClick(edit->Widget(), Qt::LeftButton);
        QTest::keyClick(edit->Widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit->Widget(), Qt::Key_Delete);
        QTest::keyClicks(edit->Widget(), keys);
    }
    static void Click(TControl *button) {
        ASSERT_TRUE(button->Visible()) << button->Name() << " is hidden";
        ASSERT_TRUE(button->Enabled()) << button->Name() << " is disabled";
        QTest::mouseClick(button->Widget(), Qt::LeftButton);
    }
    // Waits for the run's last report to show.
    bool Wait_Run_End() const {
        return QTest::qWaitFor([this] { return !window->Running(); }, Wait_Ms);
    }
    // Types Pair, presses Enter there (which presses "Break") and waits
    // until the run has ended.
    void Break(const char *pair) {
        Retype(window->Edit_Public_Pair, pair);
        QTest::keyClick(window->Edit_Public_Pair->Widget(), Qt::Key_Return);
        ASSERT_TRUE(Wait_Run_End()) << pair;
    }
    // Breaks the 64-bit example and waits until trial division runs, with
    // rho and Fermat done and the progress bar moving.
    void Start_Long_Run() {
        Retype(window->Edit_Public_Pair, Long_Pair);
        Click(window->BitBtn_Break);
        ASSERT_TRUE(window->Running());
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                return window->Label_Fermat->Visible() && window->ProgressBar_Run->Position() > 0;
            },
            Wait_Ms))
            << "trial division did not start";
        run_threads = Named_Threads(Break_Thread_Name);
    }

    // The order is rho, Fermat, trial division, and the tests use these places as indexes:
    // Lines()[2] is the line that tells whether a run was cancelled.
    std::vector<std::string> Lines() const {
        return {window->Label_Pollards_Rho->Caption(), window->Label_Fermat->Caption(),
                window->Label_Trial_Division->Caption()};
    }
    // The order is p, q, phi(n), d, private pair, the same as in the tables of expected results,
    // where results[4] is the private pair.
    std::vector<std::string> Results() const {
        return {window->Edit_Prime_P->Text(), window->Edit_Prime_Q->Text(),
                window->Edit_Phi->Text(), window->Edit_Private_D->Text(),
                window->Edit_Private_Pair->Text()};
    }
    // Each line shows exactly when it has a caption, read by that caption.
    void Expect_Lines_Show_Their_Text() const {
        // Checks both directions: a label without text must be hidden, and one with text must be
        // visible. The accessible name must follow the caption, so a screen reader does not read
        // the message of an earlier pair.
        for (const TLabel *line :
             {window->Label_Message, window->Label_Pollards_Rho, window->Label_Fermat,
              window->Label_Trial_Division, window->Label_Not_Usable, window->Label_Same_Exponents,
              window->Label_Bits_Message}) {
            EXPECT_EQ(line->Visible(), !line->Caption().empty()) << line->Name();
            EXPECT_EQ(line->Widget()->accessibleName().toStdString(), line->Caption())
                << line->Name();
        }
    }

    // The shown controls keep the order of their rows, lie inside the
    // window from side to side and inside its rows, none overlaps another
    // and none is cut: a line is as high as its text needs, a button as wide
    // as its caption.
    void Expect_Rows_Whole() const {
        QApplication::processEvents();
        std::vector<const TControl *> shown;
        for (int i = 0; i < window->ComponentCount(); ++i) {
            const auto *control = dynamic_cast<const TControl *>(window->Components(i));
            if (control != nullptr && control->Visible()) {
                shown.push_back(control);
            }
        }
        const QWidget *rows = window->Memo_Working->Widget()->parentWidget();
        const int form_width = window->Widget()->width();
        const auto place = [rows](const TControl *Control) {
            return QRect(Control->Widget()->mapTo(rows, QPoint(0, 0)), Control->Widget()->size());
        };
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const QRect here = place(shown[i]);
            SCOPED_TRACE(shown[i]->Name());
            EXPECT_TRUE(rows->rect().contains(here));
            const int left = shown[i]->Widget()->mapTo(window->Widget(), QPoint(0, 0)).x();
            EXPECT_GE(left, 0);
            EXPECT_LE(left + here.width(), form_width);
            if (i > 0) {
                EXPECT_GE(here.center().y(), place(shown[i - 1]).top());
            }
            for (std::size_t other = i + 1; other < shown.size(); ++other) {
                EXPECT_FALSE(here.intersects(place(shown[other]))) << shown[other]->Name();
            }
            const QWidget *widget = shown[i]->Widget();
            if (const auto *label = qobject_cast<const QLabel *>(widget)) {
                EXPECT_GE(here.height(), label->heightForWidth(here.width()));
            }
            if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
                EXPECT_GE(here.width(),
                          QFontMetrics(button->font()).horizontalAdvance(button->text()));
            }
        }
    }

    // A line as it is drawn: bold, in green for a method that found the
    // primes and in red for one that looked and did not, else in the
    // window's own text colour, and readable on the window's background.
    void Expect_Tone(const TLabel *Line, TTone Tone) const {
        SCOPED_TRACE(Line->Name());
        EXPECT_EQ(Line->Tone(), Tone);
        QWidget *label = Line->Widget();
        EXPECT_TRUE(label->font().bold());
        const QColor text = label->palette().color(QPalette::WindowText);
        switch (Tone) {
        case TTone::Success:
            EXPECT_GT(text.green(), 2 * std::max(text.red(), text.blue()))
                << text.name().toStdString();
            break;
        case TTone::Failure:
            EXPECT_GT(text.red(), 2 * std::max(text.green(), text.blue()))
                << text.name().toStdString();
            break;
        case TTone::Plain:
            EXPECT_EQ(text, window->Widget()->palette().color(QPalette::WindowText));
            break;
        }
        if (!Line->Visible()) {
            return;
        }
        const QImage drawn = label->grab().toImage();
        const QColor background = drawn.pixelColor(0, 0);
        EXPECT_GE(Contrast_Ratio(text, background), 4.5)
            << text.name().toStdString() << " on " << background.name().toStdString();
        bool text_drawn = false;
        for (int y = 0; y < drawn.height() && !text_drawn; ++y) {
            for (int x = 0; x < drawn.width() && !text_drawn; ++x) {
                text_drawn = drawn.pixelColor(x, y) == text;
            }
        }
        EXPECT_TRUE(text_drawn) << "no pixel in " << text.name().toStdString();
    }

    std::unique_ptr<TForm_Main_Encrypt_Decrypt> main;
    std::unique_ptr<TForm_Break_Key> window;
    bool opened_modal = false;
    std::set<std::string> run_threads;
};

TEST_F(BreakKeyWindowTest, TheItemFollowsTextMessagesWithItsAccessLetterAndCtrlB) {
    EXPECT_EQ(main->BreakAKey1->Name(), "BreakAKey1");
    EXPECT_EQ(main->BreakAKey1->Caption(), "&Break a Key...");
    EXPECT_EQ(main->BreakAKey1->ShortCut(), scCtrl | 'B');
    EXPECT_EQ(main->BreakAKey1->Action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    const QList<QAction *> options = main->Options1->Action()->menu()->actions();
    // indexOf gives -1 for an action that is not in the menu. Without the ASSERT below, a missing
    // Text Messages item together with a missing MakeKeySet1 or BreakAKey1 would be compared as if
    // they had places.
    const qsizetype text_messages = options.indexOf(main->TextMessages1->Action());
    ASSERT_GE(text_messages, 0);
    EXPECT_EQ(options.indexOf(main->BreakAKey1->Action()), text_messages + 1);
    EXPECT_EQ(options.indexOf(main->MakeKeySet1->Action()), text_messages - 1);
}

TEST_F(BreakKeyWindowTest, CtrlBAndTheMenuOpenItModallyCentredStartingFromTheFirstKeyPair) {
    Show_Main();
    // Placed so that the window fits on the offscreen screen when centred.
    main->Widget()->move(300, 300);
    QTest::keyClicks(main->Edit_Key_Pair_1->Widget(), "17, 3233");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Way_To_Open &r : Three_Ways(
             main->Widget(), "Ctrl+B", [this] { Press_Ctrl_B(); }, Qt::Key_B,
             main->BreakAKey1->Action())) {
        QPoint centre, main_centre;
        QRect frame;
        std::string pair;
        bool focus_in_pair = false;
        Open(r.open, [&] {
            frame = window->Widget()->frameGeometry();
            centre = frame.center();
            main_centre = main->Widget()->frameGeometry().center();
            pair = window->Edit_Public_Pair->Text();
            focus_in_pair = Focused() == window->Edit_Public_Pair->Widget();
            // No run goes on: Escape closes the window.
            QTest::keyClick(Focused(), Qt::Key_Escape);
        });
        EXPECT_TRUE(opened_modal) << r.how;
        EXPECT_FALSE(window->Widget()->isVisible()) << r.how << ": Escape did not close it";
        EXPECT_LE((centre - main_centre).manhattanLength(), 2) << r.how;
        EXPECT_TRUE(screen.contains(frame)) << r.how;
        EXPECT_EQ(pair, "17, 3233") << r.how;
        EXPECT_TRUE(focus_in_pair) << r.how;
        EXPECT_EQ(QApplication::activeWindow(), main->Widget()) << r.how;
        main->Widget()->move(320, 315); // the next showing follows the main window
    }

    // A pair of its own is kept between showings; an empty field takes the
    // main window's first pair again.
    std::string kept, taken;
    Open([this] { Press_Ctrl_B(); }, [&] { Retype(window->Edit_Public_Pair, "7, 30"); });
    Open([this] { Press_Ctrl_B(); },
         [&] {
             kept = window->Edit_Public_Pair->Text();
             Retype(window->Edit_Public_Pair, "");
         });
    Open([this] { Press_Ctrl_B(); }, [&] { taken = window->Edit_Public_Pair->Text(); });
    EXPECT_EQ(kept, "7, 30");
    EXPECT_EQ(taken, "17, 3233");
    EXPECT_EQ(main->Edit_Key_Pair_1->Text(), "17, 3233");
    EXPECT_EQ(main->Edit_Key_Pair_2->Text(), "") << "a window closed without a key set used one";
}

TEST_F(BreakKeyWindowTest, IsAFixedDialogWhoseControlsHaveTheirNamesFontsAndFittingTexts) {
    EXPECT_EQ(window->Name(), "Form_Break_Key");
    EXPECT_EQ(window->Caption(), "Break a Key");
    EXPECT_EQ(window->Widget()->windowFlags() & Qt::WindowType_Mask, Qt::Dialog);

    Expect_Named(
        {
            {window->Edit_Public_Pair, "Public pair to break"},
            {window->Edit_Bits, "Bits of n"},
            {window->BitBtn_Random_Public_Pair, "Random Public Pair"},
            {window->BitBtn_Break, "Break"},
            {window->BitBtn_Cancel, "Cancel"},
            {window->ProgressBar_Run, "Progress"},
            {window->Edit_Prime_P, "Prime factor p", true},
            {window->Edit_Prime_Q, "Prime factor q", true},
            {window->Edit_Phi, "phi(n)", true},
            {window->Edit_Private_D, "Private exponent d", true},
            {window->Edit_Private_Pair, "Private pair", true},
            {window->BitBtn_Copy_Private, "Copy Private Pair"},
            {window->Memo_Working, "Working", true},
            {window->BitBtn_Use_Key_Set, "Use Key Set"},
            {window->BitBtn_Close, "Close"},
        },
        [](const Named_Control &n) {
            EXPECT_FALSE(n.control->Hint().empty()) << n.accessible_name << " has no hint";
            Expect_Button_Says_Its_Name(n);
        });
    EXPECT_TRUE(window->Memo_Working->ReadOnly());
    // Its prose wraps; its tables' lines stay whole (Working_Memos_test).
    EXPECT_TRUE(window->Memo_Working->WordWrap()) << "its prose runs off the memo";
    EXPECT_TRUE(window->BitBtn_Break->Default());
    EXPECT_TRUE(window->BitBtn_Cancel->Cancel());
    EXPECT_FALSE(static_cast<QProgressBar *>(window->ProgressBar_Run->Widget())->isTextVisible());
    EXPECT_EQ(window->Edit_Bits->Text(), "31");

    // At 100 percent on a screen large enough for it, the window opens
    // whole, without scrolling.
    window->Show();
    EXPECT_FALSE(window->Scrolled());
    Expect_Rows_Whole();
    window->Hide();

    // Before a run: nothing to say, nothing to use, nothing to cancel.
    Expect_Lines_Show_Their_Text();
    EXPECT_FALSE(window->Label_Message->Visible());
    EXPECT_FALSE(window->BitBtn_Cancel->Enabled());
    EXPECT_FALSE(window->BitBtn_Copy_Private->Enabled());
    EXPECT_FALSE(window->BitBtn_Use_Key_Set->Enabled());
    EXPECT_TRUE(window->BitBtn_Break->Enabled());
    EXPECT_TRUE(window->BitBtn_Random_Public_Pair->Enabled());

    // Every caption fits its box; every font but the working's is bold.
    for (int i = 0; i < window->ComponentCount(); ++i) {
        auto *control = dynamic_cast<TControl *>(window->Components(i));
        ASSERT_NE(control, nullptr);
        const QFont font = control->Widget()->font();
        EXPECT_EQ(font.bold(), control != window->Memo_Working) << control->Name();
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
    // The longest texts fit: lines of the largest numbers and longest
    // counts, the message that lists 63 prime factors (2^63 has 19 digits),
    // and pairs and results of 19-digit numbers.
    const QFontMetrics line_metrics(window->Label_Trial_Division->Widget()->font());
    for (const std::string &line : {
             "Trial division: Found 3037000453 " + Times +
                 " 3037000493 after 1518500227 divisions in 123456.789 ms.",
             "Pollard's rho: Found 3037000453 " + Times +
                 " 3037000493 after 1234567890 steps in 123456.789 ms.",
             std::string("Fermat: Stopped after 10000000 steps: p and q are far apart, so "
                         "Fermat is slow here."),
             std::string("Trial division: Cancelled after 1234567890 divisions."),
             std::string(Not_Usable),
         }) {
        EXPECT_LE(line_metrics.horizontalAdvance(QString::fromStdString(line)),
                  window->Label_Trial_Division->Width())
            << line;
    }
    std::string factors = "2";
    for (int i = 1; i < 63; ++i) {
        factors += " " + Times + " 2";
    }
    const std::string most_factors = "n has more than two prime factors: " + factors + ".";
    window->Show();
    Retype(window->Edit_Public_Pair, "3, 9223372036854775808");
    QTest::keyClick(window->Edit_Public_Pair->Widget(), Qt::Key_Return);
    ASSERT_TRUE(Wait_Run_End());
    ASSERT_EQ(window->Label_Message->Caption(), most_factors);
    auto *message = static_cast<QLabel *>(window->Label_Message->Widget());
    EXPECT_LE(message->heightForWidth(message->width()), message->height());
    Expect_Rows_Whole();
    window->Hide();
    for (TEdit *field : {window->Edit_Public_Pair, window->Edit_Private_Pair}) {
        EXPECT_LE(QFontMetrics(field->Widget()->font())
                          .horizontalAdvance("9999999999999999999, 9999999999999999999") +
                      8,
                  field->Width())
            << field->Name();
    }
    for (TEdit *field :
         {window->Edit_Prime_P, window->Edit_Prime_Q, window->Edit_Phi, window->Edit_Private_D}) {
        EXPECT_LE(QFontMetrics(field->Widget()->font()).horizontalAdvance("9999999999999999999") +
                      8,
                  field->Width())
            << field->Name();
    }
}

TEST_F(BreakKeyWindowTest, TheExamplesBreakIntoTheirLinesResultsAndWorking) {
    const struct {
        const char *pair;
        std::vector<std::string> results; // p, q, phi(n), d, private pair
        std::string p_times_q;
        bool usable;
    } cases[] = {
        {"17, 3233", {"53", "61", "3120", "2753", "2753, 3233"}, "53 " + Times + " 61", true},
        {"7, 486982313",
         {"15859", "30707", "486935748", "278248999", "278248999, 486982313"},
         "15859 " + Times + " 30707",
         true},
        {"7, 4294967297",
         {"641", "6700417", "4288266240", "612609463", "612609463, 4294967297"},
         "641 " + Times + " 6700417",
         false},
    };
    Show_Window();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pair);
        Break(c.pair);
        EXPECT_EQ(Results(), c.results);
        const std::vector<std::string> lines = Lines();
        for (const std::string &line : lines) {
            EXPECT_NE(line.find(": Found " + c.p_times_q + " after "), std::string::npos) << line;
        }
        for (const TLabel *line :
             {window->Label_Pollards_Rho, window->Label_Fermat, window->Label_Trial_Division}) {
            Expect_Tone(line, TTone::Success);
        }
        Expect_Rows_Whole();
        Expect_Lines_Show_Their_Text();
        EXPECT_FALSE(window->Label_Message->Visible());
        EXPECT_EQ(window->Label_Not_Usable->Caption(), c.usable ? "" : Not_Usable);
        EXPECT_TRUE(window->BitBtn_Copy_Private->Enabled());
        EXPECT_EQ(window->BitBtn_Use_Key_Set->Enabled(), c.usable);
        EXPECT_FALSE(window->BitBtn_Cancel->Enabled());
        EXPECT_TRUE(window->BitBtn_Break->Enabled());
        EXPECT_EQ(window->Public_Pair(), c.pair);
        EXPECT_EQ(window->Private_Pair(), c.results[4]);
        const std::vector<std::string> working = window->Memo_Working->Lines();
        ASSERT_GE(working.size(), 2U);
        EXPECT_EQ(working.front(), "Pollard's rho: f(x) = x^2 + c mod n from x = 2 with c = 1, "
                                   "the next c where the gcd is n");
        EXPECT_EQ(working.back(), "Trial division tries up to \xE2\x88\x9An / 2 divisors: for a "
                                  "2048-bit modulus that is about 9 " +
                                      Times + " 10^307.");
    }

    // The first example's lines, and the sums its working ends with: 3233
    // has 12 bits, and 53 is the 27th candidate (2, then 3, 5, ..., 53).
    Break("17, 3233");
    EXPECT_TRUE(Found_Line(window->Label_Pollards_Rho->Caption(),
                           "Pollard's rho: Found 53 " + Times + " 61 after 6 steps"))
        << window->Label_Pollards_Rho->Caption();
    EXPECT_TRUE(Found_Line(window->Label_Fermat->Caption(),
                           "Fermat: Found 53 " + Times + " 61 after 1 step"))
        << window->Label_Fermat->Caption();
    EXPECT_TRUE(Found_Line(window->Label_Trial_Division->Caption(),
                           "Trial division: Found 53 " + Times + " 61 after 27 divisions"))
        << window->Label_Trial_Division->Caption();
    const std::vector<std::string> working = window->Memo_Working->Lines();
    EXPECT_EQ(working.end()[-2], "n has 12 bits: trial division needed 27 divisions.");
    const QString shown =
        static_cast<QPlainTextEdit *>(window->Memo_Working->Widget())->toPlainText();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("phi(n) = (p - 1) \xC3\x97 (q - 1) = 52 \xC3\x97 "
                                                 "60 = 3120")));

    // Typing another pair empties the results of the last.
    QTest::keyClicks(window->Edit_Public_Pair->Widget(), "9");
    EXPECT_EQ(Results(), std::vector<std::string>(5));
    EXPECT_EQ(Lines(), std::vector<std::string>(3));
    EXPECT_TRUE(window->Memo_Working->Lines().empty());
    EXPECT_FALSE(window->BitBtn_Use_Key_Set->Enabled());
    Expect_Lines_Show_Their_Text();
    window->Hide();
}

// Fermat does not look at an even n: its line stays plain between the
// found lines of the other two.
TEST_F(BreakKeyWindowTest, AMethodThatDoesNotLookStaysPlainBesideTheFoundLines) {
    Show_Window();
    Break("3, 22");
    EXPECT_EQ(Results(), (std::vector<std::string>{"2", "11", "10", "7", "7, 22"}));
    EXPECT_EQ(window->Label_Fermat->Caption(),
              "Fermat: Skipped: an even n = 2 " + Times + " q is no difference of two squares.");
    Expect_Tone(window->Label_Pollards_Rho, TTone::Success);
    Expect_Tone(window->Label_Fermat, TTone::Plain);
    Expect_Tone(window->Label_Trial_Division, TTone::Success);
    window->Hide();
}

TEST_F(BreakKeyWindowTest, EachPairThatCannotBeBrokenShowsItsOneLineOnBreak) {
    // An e that shares a factor with phi(n) leaves the primes and phi(n) that
    // the check found; every other line leaves no result.
    const std::vector<std::string> none(5);
    const struct {
        const char *pair;
        std::string message;
        std::vector<std::string> results;
    } cases[] = {
        {"3, 12345678901234567890", "n must have at most 19 digits.", none},
        {"12345678901234567890, 3233", "e must have at most 19 digits.", none},
        {"5, 4", "n must be at least 6, the smallest product of two different primes.", none},
        {"17", "Type the public pair as e, n.", none},
        {"17,", "Type the public pair as e, n.", none},
        {"3, 2147483647", "n is a prime: it has no two prime factors.", none},
        {"3, 2809", "n is the square of the prime 53: the two primes must be different.", none},
        {"7, 30", "n has more than two prime factors: 2 " + Times + " 3 " + Times + " 5.", none},
        {"7, 12", "n has more than two prime factors: 2 " + Times + " 2 " + Times + " 3.", none},
        {"3120, 3233", "e must be at least 3 and below phi(n).", none},
        {", 3233", "e must be at least 3 and below phi(n).", none},
        {"4, 3233",
         "e shares a factor with phi(n): no private exponent exists.",
         {"53", "61", "3120", "", ""}},
    };
    Show_Window();
    Break("17, 3233"); // results that each message must replace
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pair);
        Retype(window->Edit_Public_Pair, c.pair);
        EXPECT_FALSE(window->Label_Message->Visible()) << "shown before Break";
        QTest::keyClick(window->Edit_Public_Pair->Widget(), Qt::Key_Return);
        ASSERT_TRUE(Wait_Run_End());
        EXPECT_EQ(window->Label_Message->Caption(), c.message);
        EXPECT_TRUE(window->Label_Message->Visible());
        // A line instead of the methods' lines is no verdict of a method.
        for (const TLabel *line : {window->Label_Message, window->Label_Pollards_Rho,
                                   window->Label_Fermat, window->Label_Trial_Division}) {
            Expect_Tone(line, TTone::Plain);
        }
        Expect_Lines_Show_Their_Text();
        EXPECT_EQ(Lines(), std::vector<std::string>(3));
        EXPECT_EQ(Results(), c.results);
        EXPECT_TRUE(window->Memo_Working->Lines().empty());
        EXPECT_FALSE(window->BitBtn_Copy_Private->Enabled());
        EXPECT_FALSE(window->BitBtn_Use_Key_Set->Enabled());
        EXPECT_EQ(window->Private_Pair(), "");
        EXPECT_TRUE(window->Edit_Public_Pair->Focused()) << "the keyboard left the pair";
    }
    window->Hide();
}

TEST_F(BreakKeyWindowTest, RandomPublicPairWritesAPairOfTheBitsAsked) {
    Show_Window();
    TEdit *bits = window->Edit_Bits;
    QLineEdit *bits_line = static_cast<QLineEdit *>(bits->Widget());
    // Text that is a number outside 6 to 60 stays in the field and just disables the button, while
    // letters and a third digit are not let in at all. A leading zero stays in the text and the
    // value still counts as 6.
    const struct {
        const char *name;
        const char *typed;
        std::string kept;
        bool enabled;
    } inputs[] = {
        {"empty", "", "", false},
        {"below 6", "5", "5", false},
        {"above 60", "61", "61", false},
        {"the smallest", "6", "6", true},
        {"letters dropped", "x4y5", "45", true},
        {"a third digit dropped", "600", "60", true},
        {"a leading zero", "06", "06", true},
    };
    for (const auto &input : inputs) {
        SCOPED_TRACE(input.name);
        Retype(bits, input.typed);
        EXPECT_EQ(bits->Text(), input.kept);
        EXPECT_EQ(window->BitBtn_Random_Public_Pair->Enabled(), input.enabled);
    }
    Retype(bits, "31");
    // The caret is put at the start on purpose. Had the field rewritten its text to remove the
    // letter, the caret would end up elsewhere, which a caret already at the end would not show.
    QTest::keyClick(bits_line, Qt::Key_Home);
    QTest::keyClicks(bits_line, "a");
    EXPECT_EQ(bits->Text(), "31");
    EXPECT_EQ(bits_line->cursorPosition(), 0) << "a dropped letter moved the caret";

    // The sizes take in both ends of the range, small n for which 65537 is too large an exponent,
    // and 31, the last size that can be used in the main window.
    for (const unsigned size : {6U, 7U, 20U, 31U, 45U, 60U}) {
        SCOPED_TRACE(size);
        Retype(bits, std::to_string(size).c_str());
        Click(window->BitBtn_Random_Public_Pair);
        const std::string pair = window->Edit_Public_Pair->Text();
        const std::size_t comma = pair.find(", ");
        ASSERT_NE(comma, std::string::npos) << pair;
        const std::uint64_t e = std::stoull(pair.substr(0, comma));
        const std::uint64_t n = std::stoull(pair.substr(comma + 2));
        EXPECT_EQ(static_cast<unsigned>(std::bit_width(n)), size) << pair;
        const std::vector<std::uint64_t> primes = Factoring::Prime_Factors(n);
        ASSERT_EQ(primes.size(), 2U) << pair;
        EXPECT_LT(primes[0], primes[1]) << pair;
        // The two primes may differ by one bit in length at most, so a pair with one tiny factor
        // fails even if n has the right size.
        EXPECT_LE(std::bit_width(primes[1]) - std::bit_width(primes[0]), 1) << pair;
        // 65537 where it is valid, else the smallest valid exponent from 3.
        const std::uint64_t phi = (primes[0] - 1) * (primes[1] - 1);
        // Works out the exponent independently of the window. For n = 35 = 5 x 7, phi(n) is 24:
        // 65537 is too large, 3 and 4 share a factor with 24, and 5 is the answer. The search
        // needs no upper bound, because phi(n) - 1 has no common factor with phi(n) and stops it
        // below phi(n).
        std::uint64_t expected = 65537;
        if (expected >= phi || std::gcd(expected, phi) != 1) {
            for (expected = 3; std::gcd(expected, phi) != 1; ++expected) {
            }
        }
        EXPECT_EQ(e, expected) << pair;
        // A larger n would be above 2147483647, so Use Key Set would stay disabled, and trial
        // division on 45 or 60 bits would make the test slow.
        if (size <= 31) {
            Click(window->BitBtn_Break);
            ASSERT_TRUE(Wait_Run_End());
            EXPECT_EQ(window->Edit_Prime_P->Text(), std::to_string(primes[0]));
            EXPECT_EQ(window->Edit_Prime_Q->Text(), std::to_string(primes[1]));
            EXPECT_EQ(window->Public_Pair(), pair);
            EXPECT_TRUE(window->BitBtn_Use_Key_Set->Enabled());
        }
    }
    window->Hide();
}

// While the bits of n are outside 6 to 60, or none, Random Public Pair is
// disabled and a line under it says why.
TEST_F(BreakKeyWindowTest, BitsOutsideTheirRangeShowWhyRandomPublicPairIsDisabled) {
    Show_Window();
    const std::string line = "Bits of n must be from 6 to 60.";
    // Both neighbours of each end are tried, 5 and 6, 60 and 61, so a limit that is off by one
    // shows up. The order also makes the line appear and disappear again.
    const struct {
        const char *typed;
        bool shown;
    } cases[] = {
        {"31", false}, {"", true}, {"5", true}, {"61", true}, {"6", false}, {"60", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        Retype(window->Edit_Bits, c.typed);
        EXPECT_EQ(window->Label_Bits_Message->Visible(), c.shown);
        EXPECT_EQ(window->Label_Bits_Message->Caption(), c.shown ? line : "");
        EXPECT_EQ(window->BitBtn_Random_Public_Pair->Enabled(), !c.shown);
        Expect_Lines_Show_Their_Text();
    }
    EXPECT_LE(QFontMetrics(window->Label_Bits_Message->Widget()->font())
                  .horizontalAdvance(QString::fromStdString(line)),
              window->Label_Bits_Message->Width());
    window->Hide();
}

// 3119, 3233 breaks into d = 3119: a key set whose private pair is no secret.
TEST_F(BreakKeyWindowTest, APairWhosePrivateExponentIsItsPublicOneSaysItHidesNothing) {
    Show_Window();
    const std::string line =
        "d equals e: the private pair is the public pair, so this key set hides nothing.";
    // phi(3233) is 3120, and 3119 is 3120 - 1, so 3119 x 3119 leaves the remainder 1: the exponent
    // is its own inverse, and d comes out equal to e.
    Break("3119, 3233");
    EXPECT_EQ(window->Edit_Private_D->Text(), "3119");
    EXPECT_EQ(window->Label_Same_Exponents->Caption(), line);
    EXPECT_TRUE(window->Label_Same_Exponents->Visible());
    EXPECT_FALSE(window->Label_Not_Usable->Visible());
    EXPECT_TRUE(window->BitBtn_Use_Key_Set->Enabled()) << "it is still a key set";
    Expect_Lines_Show_Their_Text();
    EXPECT_LE(QFontMetrics(window->Label_Same_Exponents->Widget()->font())
                  .horizontalAdvance(QString::fromStdString(line)),
              window->Label_Same_Exponents->Width());
    // An ordinary pair afterwards must take the line away again.
    Break("17, 3233");
    EXPECT_FALSE(window->Label_Same_Exponents->Visible());
    window->Hide();
}

TEST_F(BreakKeyWindowTest, CopyPrivatePairPutsItOnTheClipboard) {
    Show_Window();
    EXPECT_FALSE(window->BitBtn_Copy_Private->Enabled());
    Break("7, 486982313");
    QLineEdit *pair = static_cast<QLineEdit *>(window->Edit_Public_Pair->Widget());
    // One character is selected so that a copy made by way of this field's own selection would be
    // noticed: the selection would then be lost or changed.
    pair->setSelection(0, 1);
    Click(window->BitBtn_Copy_Private);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "278248999, 486982313");
    EXPECT_EQ(pair->selectedText().toStdString(), "7") << "the selection in the pair was lost";
    window->Hide();
}

TEST_F(BreakKeyWindowTest, UseKeySetFillsTheMainWindowsKeyPairsAndAMessageComesBack) {
    Show_Main();
    QTest::keyClicks(main->Edit_Key_Pair_1->Widget(), "17, 3233");
    // The main window's pair, broken and used: 65 coded as 2790 comes back.
    Open([this] { Press_Ctrl_B(); },
         [&] {
             // The pair was taken from the main window and has the focus, so Enter alone breaks
             // it. A failed ASSERT leaves this lambda only; Open then closes the window, and the
             // checks on the main window's pairs fail too.
             QTest::keyClick(Focused(), Qt::Key_Return);
             ASSERT_TRUE(Wait_Run_End());
             Click(window->BitBtn_Use_Key_Set);
         });
    ASSERT_TRUE(opened_modal);
    EXPECT_FALSE(window->Widget()->isVisible());
    EXPECT_EQ(main->Edit_Key_Pair_1->Text(), "17, 3233");
    EXPECT_EQ(main->Edit_Key_Pair_2->Text(), "2753, 3233");

    // Types the message over the old one, codes it with the first pair and decodes the outcome
    // with the second. The coded number is returned; the decoded one is left in Edit_Message_2 for
    // the caller to read.
    const auto code_and_decode = [this](const char *message) {
        QTest::mouseClick(main->Edit_Message->Widget(), Qt::LeftButton);
        QTest::keyClick(main->Edit_Message->Widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(main->Edit_Message->Widget(), message);
        Click(main->KelZoomBitBtn_Encode_1);
        const std::string coded = main->Edit_Message_1->Text();
        Click(main->KelZoomBitBtn_Encode_2);
        return coded;
    };
    EXPECT_EQ(code_and_decode("65"), "2790");
    EXPECT_EQ(main->Edit_Message_2->Text(), "65");

    // A random 31-bit pair, whose n is above every nine-digit message.
    std::string public_pair, private_pair;
    // The bits are still 31, as the window starts with. Such an n is at least 2^30 = 1073741824,
    // so 999999999 and anything below it can be coded and comes back unchanged.
    Open([this] { Press_Ctrl_B(); },
         [&] {
             Click(window->BitBtn_Random_Public_Pair);
             Click(window->BitBtn_Break);
             ASSERT_TRUE(Wait_Run_End());
             // Both pairs are read before Use Key Set is clicked, so the main window is compared
             // with what this window held at that moment.
             public_pair = window->Public_Pair();
             private_pair = window->Private_Pair();
             Click(window->BitBtn_Use_Key_Set);
         });
    ASSERT_FALSE(private_pair.empty());
    EXPECT_EQ(main->Edit_Key_Pair_1->Text(), public_pair);
    EXPECT_EQ(main->Edit_Key_Pair_2->Text(), private_pair);
    // The number coded with the old pair means nothing under the new one, so taking a key set must
    // empty it.
    EXPECT_EQ(main->Edit_Message_1->Text(), "") << "the old coded message stayed";
    for (const char *message : {"123456789", "2"}) {
        // The coded text must differ from the message; otherwise two buttons that merely copied
        // their input would pass the round trip.
        EXPECT_NE(code_and_decode(message), message);
        EXPECT_EQ(main->Edit_Message_2->Text(), message) << public_pair << " then " << private_pair;
    }
}

TEST_F(BreakKeyWindowTest, CancelDuringTrialDivisionKeepsRhosKeySetAndLeavesNoThread) {
    Show_Window();
    Start_Long_Run();
    EXPECT_EQ(run_threads.size(), 1U) << "the run has one thread of its own";
    // The bar moves on while trial division goes on.
    const int position = window->ProgressBar_Run->Position();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window->ProgressBar_Run->Position() > position; }, Wait_Ms));
    // While it runs: the inputs, Break and Random Public Pair are disabled,
    // and rho's key set shows, too large for Encode / Decode.
    EXPECT_TRUE(window->Running());
    for (const TControl *input :
         {static_cast<TControl *>(window->Edit_Public_Pair),
          static_cast<TControl *>(window->Edit_Bits), static_cast<TControl *>(window->BitBtn_Break),
          static_cast<TControl *>(window->BitBtn_Random_Public_Pair)}) {
        EXPECT_FALSE(input->Enabled()) << input->Name();
    }
    EXPECT_TRUE(window->BitBtn_Cancel->Enabled());
    EXPECT_EQ(window->Edit_Private_D->Text(), "1523563027810473473");
    EXPECT_TRUE(window->BitBtn_Copy_Private->Enabled());
    EXPECT_FALSE(window->BitBtn_Use_Key_Set->Enabled());
    EXPECT_EQ(window->Label_Not_Usable->Caption(), Not_Usable);
    EXPECT_TRUE(window->Label_Trial_Division->Caption().empty());

    Click(window->BitBtn_Cancel);
    EXPECT_TRUE(All_Ended(run_threads)) << "the run's thread is still there";
    ASSERT_TRUE(Wait_Run_End());
    const std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Found_After_Some(
        lines[0], "Pollard's rho: Found 2500000001 " + Times + " 3900000007 after ", " steps"))
        << lines[0];
    EXPECT_EQ(lines[1], "Fermat: Stopped after 10000000 steps: p and q are far apart, so "
                        "Fermat is slow here.");
    const std::string divisions = Cancelled_Divisions(lines[2]);
    EXPECT_FALSE(divisions.empty()) << lines[2];
    Expect_Tone(window->Label_Pollards_Rho, TTone::Success);
    Expect_Tone(window->Label_Fermat, TTone::Failure);
    Expect_Tone(window->Label_Trial_Division, TTone::Failure);
    Expect_Rows_Whole();
    Expect_Lines_Show_Their_Text();
    EXPECT_EQ(Results(), (std::vector<std::string>{"2500000001", "3900000007",
                                                   "9750000015000000000", "1523563027810473473",
                                                   "1523563027810473473, 9750000021400000007"}));
    const std::vector<std::string> working = window->Memo_Working->Lines();
    ASSERT_GE(working.size(), 2U);
    EXPECT_EQ(working.end()[-2],
              "n has 64 bits: trial division needed " + divisions + " divisions.");
    EXPECT_EQ(window->ProgressBar_Run->Position(), 0);
    for (const TControl *input :
         {static_cast<TControl *>(window->Edit_Public_Pair),
          static_cast<TControl *>(window->Edit_Bits), static_cast<TControl *>(window->BitBtn_Break),
          static_cast<TControl *>(window->BitBtn_Random_Public_Pair)}) {
        EXPECT_TRUE(input->Enabled()) << input->Name();
    }
    EXPECT_FALSE(window->BitBtn_Cancel->Enabled());
    EXPECT_TRUE(window->BitBtn_Break->Focused()) << "the keyboard did not go back to Break";
    window->Hide();
}

// A stop asked for before the run's reports show decides, not what the
// thread found: 17, 3233 breaks at once, three times over, yet a run whose
// reports the window has not seen when it is cancelled finds nothing.
TEST_F(BreakKeyWindowTest, AStopAskedForBeforeTheReportsShowCancelsEveryMethod) {
    const struct {
        const char *how;
        std::function<void()> stop;
    } ways[] = {
        {"Cancel", [this] { Click(window->BitBtn_Cancel); }},
        {"the close box", [this] { window->Widget()->close(); }},
    };
    for (const auto &way : ways) {
        Show_Window();
        Retype(window->Edit_Public_Pair, "17, 3233");
        Click(window->BitBtn_Break);
        ASSERT_TRUE(window->Running()) << way.how;
        // The run ends while the window's thread handles no event, so its
        // reports wait in the queue.
        const std::set<std::string> run = Named_Threads(Break_Thread_Name);
        for (int i = 0; i < 500 && !None_Left(run); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(None_Left(run)) << way.how;
        way.stop();
        ASSERT_TRUE(Wait_Run_End()) << way.how;
        EXPECT_EQ(Lines(), (std::vector<std::string>{"Pollard's rho: Cancelled after 6 steps.",
                                                     "Fermat: Cancelled after 1 step.",
                                                     "Trial division: Cancelled after 27 "
                                                     "divisions."}))
            << way.how;
        for (const TLabel *line :
             {window->Label_Pollards_Rho, window->Label_Fermat, window->Label_Trial_Division}) {
            Expect_Tone(line, TTone::Failure);
        }
        Expect_Lines_Show_Their_Text();
        EXPECT_EQ(Results(), std::vector<std::string>(5)) << way.how;
        EXPECT_EQ(window->Private_Pair(), "") << way.how;
        EXPECT_FALSE(window->BitBtn_Copy_Private->Enabled()) << way.how;
        EXPECT_FALSE(window->BitBtn_Use_Key_Set->Enabled()) << way.how;
        const std::vector<std::string> working = window->Memo_Working->Lines();
        ASSERT_FALSE(working.empty()) << way.how;
        EXPECT_EQ(working.front(), "Pollard's rho: Cancelled after 6 steps.") << way.how;
        EXPECT_EQ(std::count_if(working.begin(), working.end(),
                                [](const std::string &line) { return line.starts_with("phi(n)"); }),
                  0)
            << way.how;
        window->Hide();
    }
}

TEST_F(BreakKeyWindowTest, EscapeCancelsARunAndThenClosesTheWindow) {
    bool open_after_escape = false, cancelled = false, closed_by_escape = false;
    // The steps run inside the modal loop and store what they see; the checks follow once
    // ShowModal has returned. The first Escape must cancel the run and nothing more, so visibility
    // is read right after it, before the wait. The second finds no run and closes with mrCancel.
    const TModalResult result = Show_Modal([&] {
        Start_Long_Run();
        EXPECT_TRUE(window->BitBtn_Cancel->Focused()) << "the keyboard is not on Cancel";
        QTest::keyClick(Focused(), Qt::Key_Escape);
        open_after_escape = window->Widget()->isVisible();
        cancelled = Wait_Run_End() && !Cancelled_Divisions(Lines()[2]).empty();
        QTest::keyClick(Focused(), Qt::Key_Escape);
        closed_by_escape = !window->Widget()->isVisible();
    });
    EXPECT_TRUE(open_after_escape) << "Escape closed the window during a run";
    EXPECT_TRUE(cancelled) << Lines()[2];
    EXPECT_TRUE(closed_by_escape);
    EXPECT_EQ(result, mrCancel);
    EXPECT_TRUE(All_Ended(run_threads));
}

TEST_F(BreakKeyWindowTest, TheCloseBoxClosesDuringARunAndStopsIt) {
    bool closed = false;
    const TModalResult result = Show_Modal([&] {
        Start_Long_Run();
        // Closes the Qt widget directly, as the title bar's close box does, instead of calling the
        // form's own Close.
        window->Widget()->close();
        closed = !window->Widget()->isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(result, mrCancel);
    EXPECT_TRUE(All_Ended(run_threads)) << "the run's thread is still there";
    // The stopped run's last report still shows, for the next showing.
    ASSERT_TRUE(Wait_Run_End());
    // The window is closed but still exists, so the report is delivered to it and kept. The key
    // set found by rho before the stop stays as well.
    EXPECT_FALSE(Cancelled_Divisions(Lines()[2]).empty()) << Lines()[2];
    EXPECT_EQ(window->Edit_Private_D->Text(), "1523563027810473473");
    std::string pair;
    Show_Modal([&] { pair = window->Edit_Public_Pair->Text(); });
    EXPECT_EQ(pair, Long_Pair);
}

TEST_F(BreakKeyWindowTest, AStoppedRunShowsNothingOnceThePairHasChanged) {
    Show_Window();
    Start_Long_Run();
    // Hidden, the window stops the run, whose last report is still to come
    // when the main window hands it a pair for the next showing.
    window->Close();
    // Emptying the field does two things: it changes the pair the stopped run worked on, and it
    // lets Take_Key_Pairs fill in the main window's first pair, which a field with text would
    // refuse.
    window->Edit_Public_Pair->SetText("");
    window->Take_Key_Pairs({"17, 3233", ""});
    EXPECT_EQ(window->Edit_Public_Pair->Text(), "17, 3233");
    // The window must count the run as over from the moment the pair changes, before the late
    // report has been handled.
    EXPECT_FALSE(window->Running());
    // Delivers what the stopped run has queued. The empty lines and results below then show that
    // the late report was dropped and not written beside the new pair.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(Lines(), std::vector<std::string>(3));
    EXPECT_EQ(Results(), std::vector<std::string>(5));
    EXPECT_TRUE(window->Memo_Working->Lines().empty());
    EXPECT_TRUE(window->BitBtn_Break->Enabled());
    EXPECT_TRUE(All_Ended(run_threads));
}

TEST_F(BreakKeyWindowTest, DestroyingTheWindowDuringARunLeavesNoThread) {
    Show_Window();
    Start_Long_Run();
    // With no threads recorded, the check after the window has gone would have nothing to look for
    // and would pass without proving anything.
    EXPECT_FALSE(run_threads.empty());
    window.reset();
    // TearDown has not run yet, so it is the window's own destruction that must have cleared the
    // global. The main window would otherwise keep a pointer to a form that no longer exists.
    EXPECT_EQ(Form_Break_Key, nullptr);
    EXPECT_TRUE(All_Ended(run_threads)) << "the run's thread is still there";
    // Reports queued for the window are dropped with it.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace
