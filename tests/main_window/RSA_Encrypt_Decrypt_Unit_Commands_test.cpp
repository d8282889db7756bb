// The main window's clipboard and menu commands, used as a user uses them:
// keys typed and text selected in the fields, clicks on the Paste and Copy
// buttons, the menu's commands, and the About window opened from it.
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"

#include "Main_Window_Views.h"

#include "about/RSA_Encrypt_AboutUnit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

using Texts = std::array<std::string, 5>;

// Builds the main window and an About window for each test, the latter published through
// Form_About because the menu and F1 open it from there. The helpers act by mouse and keyboard and
// read back texts, visible controls and the clipboard. Reach_View brings the window to a known
// view, and a test that repeats it triggers Clear All first.
class CommandsTest : public testing::Test {
public:
    void SetUp() override {
        window = std::make_unique<TForm_Main_Encrypt_Decrypt>(nullptr);
        about = std::make_unique<TForm_About>(nullptr);
        Form_About = about.get();
        window->Show();
        QApplication::setActiveWindow(window->Widget());
        // The clipboard is shared by the whole process, so text left by an earlier test would
        // otherwise reach this one.
        QGuiApplication::clipboard()->clear();
    }
    // Runs before the fixture's members are destroyed, so the global does not outlive the window
    // it points to.
    void TearDown() override { Form_About = nullptr; }

    QLineEdit *Line(TEdit *edit) const { return static_cast<QLineEdit *>(edit->Widget()); }

    // Clicks into the field, puts the caret at its end and types Keys.
    void Type(TEdit *edit, const char *keys) {
        QTest::mouseClick(edit->Widget(), Qt::LeftButton);
        // The click puts the caret wherever the mouse lands, so End is needed to make the typing
        // append: "0" typed after "65" gives "650".
        QTest::keyClick(edit->Widget(), Qt::Key_End);
        QTest::keyClicks(edit->Widget(), keys);
    }
    // Selects Length characters from Start with the keyboard, leaving the
    // focus in the field; a negative Length selects leftwards from Start.
    void Select(TEdit *edit, int start, int length) {
        QWidget *line = edit->Widget();
        // The click also drops any older selection, and Home gives a fixed point to count from.
        // Select(3, -2) on "2790" steps right three times and then back twice with Shift, leaving
        // "79" selected and the caret in front of the 7.
        QTest::mouseClick(line, Qt::LeftButton);
        QTest::keyClick(line, Qt::Key_Home);
        for (int i = 0; i < start; ++i) {
            QTest::keyClick(line, Qt::Key_Right);
        }
        const Qt::Key step = length < 0 ? Qt::Key_Left : Qt::Key_Right;
        for (int i = 0; i < std::abs(length); ++i) {
            QTest::keyClick(line, step, Qt::ShiftModifier);
        }
    }
    void Click(TKelZoomBitBtn *button) {
        // A hidden button is reported and not clicked. The assertion returns from Click alone, so
        // the calling test goes on with the failure recorded.
        ASSERT_TRUE(button->Visible()) << button->Name() << " is hidden";
        QTest::mouseClick(button->Widget(), Qt::LeftButton);
    }

    Names Visible() const { return Visible_Controls(*window); }
    // The order is message, first key pair, first coded message, second key pair, second coded
    // message, and the expected lists below follow it. Hidden fields are read too, so text kept
    // out of sight is compared as well.
    Texts All_Texts() const {
        return {window->Edit_Message->Text(), window->Edit_Key_Pair_1->Text(),
                window->Edit_Message_1->Text(), window->Edit_Key_Pair_2->Text(),
                window->Edit_Message_2->Text()};
    }

    // Each view reached by typing and clicking from the first.
    void Reach_View(int view) {
        // The steps add up: view 4 runs all three blocks and view 1 none. The fields must be empty
        // beforehand because Type appends. View 4 leaves "65", "17, 3233", "2790", "2753, 3233"
        // and "65".
        if (view >= 2) {
            Type(window->Edit_Message, "65");
            Type(window->Edit_Key_Pair_1, "17, 3233");
        }
        if (view >= 3) {
            Click(window->KelZoomBitBtn_Encode_1);
        }
        if (view >= 4) {
            Type(window->Edit_Key_Pair_2, "2753, 3233");
            Click(window->KelZoomBitBtn_Encode_2);
        }
    }

    static std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

    std::unique_ptr<TForm_Main_Encrypt_Decrypt> window;
    std::unique_ptr<TForm_About> about;
};

// Ctrl+V or Shift+Insert with no text on the clipboard pastes nothing: the
// selected characters stay, and so do both coded messages.
TEST_F(CommandsTest, KeyboardPasteWithoutClipboardTextKeepsTheFieldAndTheCodedMessages) {
    using W = TForm_Main_Encrypt_Decrypt;
    // Pointers to members let one loop cover the three input fields; with the two key combinations
    // that makes six rounds.
    for (TEdit *W::*field : {&W::Edit_Message, &W::Edit_Key_Pair_1, &W::Edit_Key_Pair_2}) {
        for (const QKeyCombination keys : {QKeyCombination(Qt::ControlModifier, Qt::Key_V),
                                           QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert)}) {
            // Empties what the previous round left, since Reach_View would otherwise append to it.
            window->ClearAll1->Action()->trigger();
            Reach_View(4);
            const Texts before = All_Texts();
            Select(window.get()->*field, 0, 2);
            QGuiApplication::clipboard()->clear();
            QTest::keyClick((window.get()->*field)->Widget(), keys.key(), keys.keyboardModifiers());
            EXPECT_EQ(All_Texts(), before) << (window.get()->*field)->Name();
            // The text alone would not show a lost selection, so its length is checked too. The
            // Paste button behaves differently: without clipboard text it empties the field.
            EXPECT_EQ((window.get()->*field)->SelLength(), 2);
            EXPECT_EQ(Visible(), View_4);
        }
    }
}

// The fields take texts of any length; the filters find what counts in them.
TEST_F(CommandsTest, LongPastesAreFilteredWhole) {
    // The digits come after 40000 letters, beyond the 32767 characters a QLineEdit holds by
    // default. A field with that limit would cut them off before the filter saw them.
    QGuiApplication::clipboard()->setText(QString(40000, 'a') + "12");
    QTest::mouseClick(window->Edit_Message->Widget(), Qt::LeftButton);
    QTest::keyClick(window->Edit_Message->Widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->Edit_Message->Text(), "12");

    const QString noise(50000, '#');
    // Here 100008 characters are pasted, with the eight that count in the middle, so neither end
    // may be cut before filtering.
    QGuiApplication::clipboard()->setText(noise + "17, 3233" + noise);
    Click(window->KelZoomBitBtn_Paste_Key_1);
    EXPECT_EQ(window->Edit_Key_Pair_1->Text(), "17, 3233");
    Click(window->KelZoomBitBtn_Encode_1);
    // 12 to the power 17, modulo 3233, is 1730, which shows that the filtered values are really
    // used.
    EXPECT_EQ(window->Edit_Message_1->Text(), "1730");
}

TEST_F(CommandsTest, PasteReplacesTheWholeFieldWithTheFilteredClipboardText) {
    struct Case {
        const char *what;
        TEdit *TForm_Main_Encrypt_Decrypt::*field;
        TKelZoomBitBtn *TForm_Main_Encrypt_Decrypt::*button;
        int select_start, select_length;
        const char *clipboard, *expected;
    };
    using W = TForm_Main_Encrypt_Decrypt;
    // The filter keeps the first twelve digits of a message, so sixteen shrink to 123456789012. A
    // key pair keeps its first comma and a space after it; later commas and spaces go and the
    // digits close up, so "486982313, 9" ends as 4869823139. The literal with escapes is split
    // before the 7 because a hex escape takes in every hex digit that follows it.
    const Case cases[] = {
        {"part of the message selected", &W::Edit_Message, &W::KelZoomBitBtn_Paste_Message, 1, 1,
         "4", "4"},
        {"caret inside the message", &W::Edit_Message, &W::KelZoomBitBtn_Paste_Message, 1, 0, "4",
         "4"},
        {"letters and sixteen digits", &W::Edit_Message, &W::KelZoomBitBtn_Paste_Message, 0, 2,
         "No. 1234-5678-9012-3456!", "123456789012"},
        {"outside Latin-1 and line ends", &W::Edit_Message, &W::KelZoomBitBtn_Paste_Message, 2, -1,
         "\xd9\xa3"
         "7\n8\t\xef\xbc\x99",
         "78"},
        {"part of the first key pair selected", &W::Edit_Key_Pair_1, &W::KelZoomBitBtn_Paste_Key_1,
         3, 2, "Public pair: 7,  486982313, 9", "7, 4869823139"},
        {"caret at the end of the first key pair", &W::Edit_Key_Pair_1,
         &W::KelZoomBitBtn_Paste_Key_1, 8, 0, "5 , 221", "5, 221"},
        {"part of the second key pair selected", &W::Edit_Key_Pair_2, &W::KelZoomBitBtn_Paste_Key_2,
         6, -4, "x2753;, 3233", "2753, 3233"},
    };
    for (const Case &c : cases) {
        window->ClearAll1->Action()->trigger();
        Reach_View(4);
        TEdit *field = window.get()->*c.field;
        Select(field, c.select_start, c.select_length);
        // Checks the preparation, not the paste: a selection other than the planned one would make
        // the case test something else.
        ASSERT_EQ(field->SelLength(), std::abs(c.select_length)) << c.what;
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        Click(window.get()->*c.button);
        EXPECT_EQ(field->Text(), c.expected) << c.what;
        // The filter works on the field only, so the clipboard must still hold the raw text,
        // letters and line ends included.
        EXPECT_EQ(Clipboard(), QString::fromUtf8(c.clipboard).toStdString())
            << c.what << ": the clipboard was changed";
    }
}

TEST_F(CommandsTest, PasteIntoTheInputsEmptiesTheCodedMessagesButIntoTheSecondKeyPairDoesNot) {
    Reach_View(4);
    // Nothing in "x" passes the filter, so the second key pair becomes empty and its row is
    // hidden. The coded "65" stays in the hidden field and reappears as soon as a key pair is
    // pasted.
    QGuiApplication::clipboard()->setText("x");
    Click(window->KelZoomBitBtn_Paste_Key_2);
    EXPECT_EQ(All_Texts(), (Texts{"65", "17, 3233", "2790", "", "65"}));
    EXPECT_EQ(Visible(), View_3) << "an empty second key pair hides the third row";
    QGuiApplication::clipboard()->setText("9, 3233");
    Click(window->KelZoomBitBtn_Paste_Key_2);
    EXPECT_EQ(All_Texts(), (Texts{"65", "17, 3233", "2790", "9, 3233", "65"}));
    EXPECT_EQ(Visible(), View_4) << "the old second coded message shows again";

    QGuiApplication::clipboard()->setText("65");
    // Pasting counts as a change even when the text is the same, so both coded messages are
    // emptied. The second key pair is kept, though its row is no longer shown.
    Click(window->KelZoomBitBtn_Paste_Message); // the same message, pasted again
    EXPECT_EQ(All_Texts(), (Texts{"65", "17, 3233", "", "9, 3233", ""}));
    EXPECT_EQ(Visible(), View_2);
    // Fills both coded messages again so that the next paste has something to empty. The first
    // click must come first, as it brings back the row with the second button.
    Click(window->KelZoomBitBtn_Encode_1);
    Click(window->KelZoomBitBtn_Encode_2);
    QGuiApplication::clipboard()->setText("17,3233");
    Click(window->KelZoomBitBtn_Paste_Key_1);
    // The pair stays "17,3233": the filter keeps a space after the comma but does not add one.
    EXPECT_EQ(All_Texts(), (Texts{"65", "17,3233", "", "9, 3233", ""}));
    EXPECT_EQ(Visible(), View_2);
}

TEST_F(CommandsTest, PasteWithoutTextOnTheClipboardEmptiesTheField) {
    struct Case {
        const char *what;
        TKelZoomBitBtn *TForm_Main_Encrypt_Decrypt::*button;
        Texts after;
        const Names *view;
    };
    using W = TForm_Main_Encrypt_Decrypt;
    // Emptying the message or the first key pair also empties both coded messages and leads back
    // to the first view, while the second key pair survives unseen. Emptying the second key pair
    // touches nothing else and only hides the third row.
    const Case cases[] = {
        {"message",
         &W::KelZoomBitBtn_Paste_Message,
         {"", "17, 3233", "", "2753, 3233", ""},
         &View_1},
        {"first key pair",
         &W::KelZoomBitBtn_Paste_Key_1,
         {"65", "", "", "2753, 3233", ""},
         &View_1},
        {"second key pair",
         &W::KelZoomBitBtn_Paste_Key_2,
         {"65", "17, 3233", "2790", "", "65"},
         &View_3},
    };
    // Two ways for the clipboard to have no text: nothing on it at all, or a picture without a
    // text form.
    const std::function<void()> empty_clipboards[] = {
        [] { QGuiApplication::clipboard()->clear(); },
        [] {
            auto *picture_only = new QMimeData;
            picture_only->setImageData(QImage(4, 4, QImage::Format_RGB32));
            // The clipboard takes ownership of the object, so it is not deleted here.
            QGuiApplication::clipboard()->setMimeData(picture_only);
        },
    };
    for (const auto &empty_clipboard : empty_clipboards) {
        for (const Case &c : cases) {
            window->ClearAll1->Action()->trigger();
            Reach_View(4);
            empty_clipboard();
            Click(window.get()->*c.button);
            EXPECT_EQ(All_Texts(), c.after) << c.what;
            EXPECT_EQ(Visible(), *c.view) << c.what;
        }
    }
}

TEST_F(CommandsTest, CopyPutsTheWholeCodedMessageOnTheClipboardAndKeepsCaretAndSelection) {
    // A caret alone, or a selection made rightwards or leftwards; the copy
    // restores it as a start and a length, the caret at its end.
    struct Case {
        int start, length; // a negative length selects leftwards
    };
    const Case selections[] = {{0, 0}, {2, 0}, {4, 0}, {1, 2}, {3, -2}, {0, 4}};
    Reach_View(4);
    struct Row {
        TEdit *field;
        TKelZoomBitBtn *button;
        const char *text;
    } const rows[] = {{window->Edit_Message_1, window->KelZoomBitBtn_Copy_Message_1, "2790"},
                      {window->Edit_Message_2, window->KelZoomBitBtn_Copy_Message_2, "65"}};
    for (const Row &row : rows) {
        for (const Case &s : selections) {
            const int length = static_cast<int>(std::string(row.text).size());
            // Leaves out selections that do not fit the text. All six fit "2790", but only {0, 0}
            // and {2, 0} fit the two characters of "65".
            if (s.start > length || s.start + s.length > length) {
                continue;
            }
            // A marker that differs from both coded messages, so a copy that did nothing cannot
            // pass on the text left by the previous round.
            QGuiApplication::clipboard()->setText("before");
            Select(row.field, s.start, s.length);
            // Asked of the field because s.start is only where selecting began: {3, -2} begins at
            // 3 but covers the characters from 1 to 3.
            const int start = row.field->SelStart(), selected = row.field->SelLength();
            Click(row.button);
            const std::string where = row.field->Name() + " selection " + std::to_string(s.start) +
                                      "+" + std::to_string(s.length);
            EXPECT_EQ(Clipboard(), row.text) << where;
            EXPECT_EQ(row.field->Text(), row.text) << where;
            EXPECT_EQ(row.field->SelStart(), start) << where;
            EXPECT_EQ(row.field->SelLength(), selected) << where;
            EXPECT_EQ(Visible(), View_4) << where;
        }
    }
    EXPECT_EQ(All_Texts(), (Texts{"65", "17, 3233", "2790", "2753, 3233", "65"}));
}

TEST_F(CommandsTest, ClearAllFromEveryViewLeadsToTheFirstViewAndLeavesTheClipboard) {
    const auto erase = [this](TEdit *edit) {
        QTest::mouseClick(edit->Widget(), Qt::LeftButton);
        QTest::keyClick(edit->Widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit->Widget(), Qt::Key_Delete);
    };
    // Each view reached from the fourth, so that hidden fields still hold text.
    const struct {
        const Names *view;
        std::function<void()> from_the_fourth;
    } views[] = {
        {&View_4, [] {}},
        {&View_3, [&] { erase(window->Edit_Key_Pair_2); }},
        {&View_2, [&] { Type(window->Edit_Message, "0"); }},
        {&View_1, [&] { erase(window->Edit_Key_Pair_1); }},
    };
    for (const auto &v : views) {
        window->ClearAll1->Action()->trigger();
        Reach_View(4);
        v.from_the_fourth();
        ASSERT_EQ(Visible(), *v.view);
        QGuiApplication::clipboard()->setText("kept");
        // The second time clears a window that is already empty, which must work just as well and
        // leave the handlers enabled.
        for (int time = 1; time <= 2; ++time) {
            window->ClearAll1->Action()->trigger();
            EXPECT_EQ(All_Texts(), Texts{}) << v.view->size() << " controls shown, time " << time;
            EXPECT_EQ(Visible(), View_1) << v.view->size() << " controls shown, time " << time;
            EXPECT_TRUE(window->HandlersEnabled());
        }
        EXPECT_EQ(Clipboard(), "kept");
        // HandlersEnabled is only what the window reports; typing a letter that must vanish shows
        // that the filter really runs.
        Type(window->Edit_Message, "7a");
        EXPECT_EQ(window->Edit_Message->Text(), "7") << "the filters run again afterwards";
    }
}

TEST_F(CommandsTest, ExitClosesTheMainWindow) {
    Reach_View(3);
    window->Exit1->Action()->trigger();
    EXPECT_FALSE(window->Widget()->isVisible());
}

TEST_F(CommandsTest, AboutIsShownModallyAndLeavesTheMainWindowAsItWas) {
    Reach_View(4);
    const Texts texts = All_Texts();
    QGuiApplication::clipboard()->setText("kept");
    for (const char *route : {"menu", "F1"}) {
        bool modal = false;
        // Has to be queued before the window is opened, because both routes block until it closes.
        // It runs inside the modal loop, and its Close lets the route return.
        QTimer::singleShot(0, [&] {
            modal = QApplication::activeModalWidget() == about->Widget() &&
                    about->Widget()->isVisible();
            about->Close();
        });
        if (std::string(route) == "menu") {
            window->About1->Action()->trigger();
        } else {
            QTest::keyClick(window->Widget(), Qt::Key_F1);
        }
        EXPECT_TRUE(modal) << route;
        EXPECT_FALSE(about->Widget()->isVisible()) << route;
        // Closing a modal window must hand activation back, or the next keys typed would not reach
        // the main window.
        EXPECT_EQ(QApplication::activeWindow(), window->Widget())
            << route << ": the main window did not get the keyboard back";
        EXPECT_EQ(All_Texts(), texts) << route;
        EXPECT_EQ(Visible(), View_4) << route;
        EXPECT_TRUE(window->HandlersEnabled()) << route;
        EXPECT_EQ(Clipboard(), "kept") << route;
    }
}

// Copies one line of the About window's memo with the keyboard, then closes
// the window with its OK button.
std::string Copy_About_Line(TForm_About &about, int line_number) {
    std::string copied;
    // These steps wait in the queue until ShowModal runs its loop, and the click on BitBtn1 at
    // their end makes ShowModal return. Only then does copied hold the line.
    QTimer::singleShot(0, [&] {
        auto *memo = static_cast<QPlainTextEdit *>(about.Memo1->Widget());
        memo->setFocus();
        QTextCursor cursor(memo->document()->findBlockByNumber(line_number - 1));
        memo->setTextCursor(cursor);
        QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text().toStdString();
        QTest::mouseClick(about.BitBtn1->Widget(), Qt::LeftButton);
    });
    about.ShowModal();
    return copied;
}

TEST_F(CommandsTest, SampleKeySetsCopiedFromTheAboutWindowTurnAMessageRoundTrip) {
    // Each pair gives the memo lines of one key set, the public pair first and the private one
    // second. Lines added or removed above them in the About text shift these numbers.
    for (const auto &[public_line, private_line] : {std::pair{24, 25}, std::pair{28, 29}}) {
        window->ClearAll1->Action()->trigger();
        // RSA returns a message whole only if it is smaller than the modulus, so both sample key
        // sets need a modulus above 123456.
        Type(window->Edit_Message, "123456");
        // This does more than check: copying puts the line on the clipboard, and the Paste click
        // below depends on it. The search for the words confirms that the right line was taken;
        // the filter then removes them.
        ASSERT_NE(Copy_About_Line(*about, public_line).find("Public pair"), std::string::npos);
        Click(window->KelZoomBitBtn_Paste_Key_1);
        Click(window->KelZoomBitBtn_Encode_1);
        const std::string coded = window->Edit_Message_1->Text();
        // Without this, a transformation that passed the message through unchanged would also
        // satisfy the round trip.
        EXPECT_NE(coded, "123456");
        ASSERT_NE(Copy_About_Line(*about, private_line).find("Private pair"), std::string::npos);
        Click(window->KelZoomBitBtn_Paste_Key_2);
        Click(window->KelZoomBitBtn_Encode_2);
        EXPECT_EQ(window->Edit_Message_2->Text(), "123456")
            << "key pairs " << window->Edit_Key_Pair_1->Text() << " and "
            << window->Edit_Key_Pair_2->Text() << ", coded " << coded;
        Click(window->KelZoomBitBtn_Copy_Message_2);
        EXPECT_EQ(Clipboard(), "123456");
    }
}

} // namespace
