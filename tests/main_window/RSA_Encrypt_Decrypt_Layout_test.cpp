// The main window as laid out, read back from the live widgets: places,
// sizes, fonts, captions, hints, tab order, menu shortcuts, and the keyboard
// paths a user takes through it.
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"

#include "about/RSA_Encrypt_AboutUnit.h"
#include "app/Program.h"
#include "vcl/Application.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One row of the layout table, compared field by field with a live widget in
// EveryControlAsLaidOut. The edits carry an empty caption and the labels an empty hint, and both
// are still compared, so an unexpected text there fails too. The hint serves three checks: the
// tool tip, the accessible description and, for an edit, whether it must be read-only.
struct Expected_Control {
    const char *name;
    int left, top, width, height;
    const char *caption, *hint, *accessible_name;
    // Exactly one of the two is non-zero in every row. A zero pixel_height sends the check to
    // points, since a QFont set in one unit reports -1 when asked for the other.
    int pixel_height, points; // font A in pixels, or font B in points
};

const char *const Paste = "Paste an item from the clipboard here.";
const char *const Copy = "Copy this item to the clipboard";
const char *const Encode = "Transform the previous Message and Key-Pair into the following Message";

// Seventeen rows: five labels, then the twelve controls that take the focus. Places are relative
// to the parent widget. The rightmost edge is that of Label_Message, 248 + 369 = 617, and the
// lowest that of the third row, 328 + 33 = 361, so the table fits the 620 by 368 client area
// checked in WindowSettings. A control that moves must change here as well.
const Expected_Control Layout[] = {
    {"Label_Message", 248, 8, 369, 33, "Enter Short Digit Numeric Message", "",
     "Enter Short Digit Numeric Message", 21, 0},
    {"Label_Key_Pair_1", 438, 56, 177, 33, "Enter Key Pair", "", "Enter Key Pair", 21, 0},
    {"Label_Decoded_1", 248, 168, 364, 33, "Coded Message", "", "Coded Message", 21, 0},
    {"Label_Key_Pair_2", 438, 216, 177, 33, "Enter Key Pair", "", "Enter Key Pair", 21, 0},
    {"Label_Decoded_2", 248, 328, 364, 33, "Coded Message", "", "Coded Message", 21, 0},
    {"Edit_Message", 105, 8, 136, 32, "", "Enter a short numeric message here", "Message", 21, 0},
    {"KelZoomBitBtn_Paste_Message", 8, 8, 97, 33, "Paste", Paste, "Paste message", 0, 12},
    {"KelZoomBitBtn_Paste_Key_1", 8, 56, 97, 33, "Paste", Paste, "Paste first key pair", 0, 12},
    {"Edit_Key_Pair_1", 105, 56, 328, 32, "", "Enter a pair of numbers here, separated by a comma",
     "First key pair", 21, 0},
    {"KelZoomBitBtn_Copy_Message_1", 8, 168, 97, 33, "Copy", Copy, "Copy first coded message", 0,
     12},
    {"Edit_Message_1", 105, 168, 136, 32, "", "Transformed Message", "First coded message", 21, 0},
    {"KelZoomBitBtn_Paste_Key_2", 8, 216, 97, 33, "Paste", Paste, "Paste second key pair", 0, 12},
    {"Edit_Key_Pair_2", 105, 216, 328, 32, "", "Enter a pair of numbers here, separated by a comma",
     "Second key pair", 21, 0},
    {"KelZoomBitBtn_Copy_Message_2", 8, 328, 97, 33, "Copy", Copy, "Copy second coded message", 0,
     12},
    {"Edit_Message_2", 105, 328, 136, 32, "", "Transformed Message", "Second coded message", 21, 0},
    {"KelZoomBitBtn_Encode_1", 8, 104, 601, 49, "Encode / Decode", Encode,
     "Encode / Decode with the first key pair", 0, 20},
    {"KelZoomBitBtn_Encode_2", 8, 264, 601, 49, "Encode / Decode", Encode,
     "Encode / Decode with the second key pair", 0, 20},
};

// Gives each test a fresh main window, shown and active, with its fields empty. The helpers drive
// it through the real widgets, so a test sees what the window's own handlers make of the keys and
// clicks. No About window is built here; a test that opens it must supply one through Form_About.
class LayoutTest : public testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TForm_Main_Encrypt_Decrypt>(nullptr);
        window->Show();
        // Focus checks depend on this: QApplication::focusWidget() returns null while no window of
        // the application is active, and Tab_Path uses its result directly.
        QApplication::setActiveWindow(window->Widget());
    }
    // Searches the whole widget tree by object name, hidden widgets included, and returns null
    // when nothing matches.
    QWidget *Find(const char *name) const {
        return window->Widget()->findChild<QWidget *>(QString::fromLatin1(name));
    }
    // Sets the focus without a click and types at the caret. The keys arrive one at a time, so the
    // window's handlers also see the unfinished texts on the way, such as "17," before "17, 3233".
    void Type(TEdit *edit, const char *keys) {
        edit->Widget()->setFocus();
        QTest::keyClicks(edit->Widget(), keys);
    }
    // Everything typed, both rows transformed: all seventeen controls shown.
    void Fourth_View() {
        // The order counts: the first row must be transformed before the second key pair is typed,
        // because the second transformation starts from the first coded message. With these
        // numbers 65 becomes 2790, and 2790 becomes 65 again.
        Type(window->Edit_Message, "65");
        Type(window->Edit_Key_Pair_1, "17, 3233");
        QTest::mouseClick(window->KelZoomBitBtn_Encode_1->Widget(), Qt::LeftButton);
        Type(window->Edit_Key_Pair_2, "2753, 3233");
        QTest::mouseClick(window->KelZoomBitBtn_Encode_2->Widget(), Qt::LeftButton);
    }
    // Returns the names of the controls reached by pressing Tab, in order. The starting control is
    // not recorded, so it appears in the path only when the focus has come round to it again.
    std::vector<std::string> Tab_Path(const char *from, int presses) {
        QWidget *focus = Find(from);
        focus->setFocus();
        std::vector<std::string> path;
        for (int i = 0; i < presses; ++i) {
            // The key goes to whichever widget has the focus now, fetched again on each pass
            // because the previous Tab moved it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            path.push_back(QApplication::focusWidget()->objectName().toStdString());
        }
        return path;
    }

    std::unique_ptr<TForm_Main_Encrypt_Decrypt> window;
};

TEST_F(LayoutTest, WindowSettings) {
    QWidget *frame = window->Widget();
    EXPECT_EQ(frame->windowTitle().toStdString(), "Corvane's Simple RSA Encrypter/Decrypter V1.0");
    EXPECT_EQ(frame->objectName(), "Form_Main_Encrypt_Decrypt");
    // The client size leaves out the menu bar, which is why the client widget's top is compared
    // with the bar's height below.
    EXPECT_EQ(window->ClientWidth(), 620);
    EXPECT_EQ(window->ClientHeight(), 368);
    EXPECT_EQ(window->ClientWidget()->geometry().top(), frame->findChild<QMenuBar *>()->height())
        << "the client area lies below the menu bar";
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize()) << "not resizable";
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(frame->windowIcon().isNull());
    // value(0) yields an invalid size for an empty list, so an icon without sizes fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(frame->windowIcon().availableSizes().value(0), QSize(32, 32));
    // SetUp gives no field the focus, so this shows where the window itself puts it on opening.
    EXPECT_EQ(QApplication::focusWidget(), Find("Edit_Message")) << "first in the tab order";
}

TEST_F(LayoutTest, EveryControlAsLaidOut) {
    for (const Expected_Control &c : Layout) {
        SCOPED_TRACE(c.name);
        // The window is still in its first view here. Controls it does not show yet are found and
        // measured as well, so their places must already be set while they are hidden.
        QWidget *widget = Find(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), QRect(c.left, c.top, c.width, c.height));
        EXPECT_EQ(widget->toolTip().toStdString(), c.hint);
        EXPECT_EQ(widget->accessibleDescription().toStdString(), c.hint);
        EXPECT_EQ(widget->accessibleName().toStdString(), c.accessible_name);
        EXPECT_TRUE(widget->font().bold());
        // QFontInfo tells which family is really used for drawing, whereas font() would only
        // repeat the family that was asked for.
        EXPECT_EQ(QFontInfo(widget->font()).family(), "Liberation Sans") << "Arial, substituted";
        if (c.pixel_height != 0) {
            EXPECT_EQ(widget->font().pixelSize(), c.pixel_height);
        } else {
            EXPECT_EQ(widget->font().pointSize(), c.points);
        }
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            EXPECT_EQ(label->text().toStdString(), c.caption);
            EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
            // Keeps the labels out of the Tab path, which the tab order test counts on.
            EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            EXPECT_EQ(button->text().toStdString(), c.caption);
        } else {
            // What is neither a label nor a button has to be a line edit; any other widget type
            // stops the test here.
            auto *edit = qobject_cast<QLineEdit *>(widget);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->text(), "");
            // Only the two coded message fields carry this hint, so the other three edits must
            // accept typing. The std::string makes this a comparison of characters, not of
            // pointers.
            EXPECT_EQ(edit->isReadOnly(), std::string(c.hint) == "Transformed Message");
        }
    }
}

TEST_F(LayoutTest, GlyphButtonsShowTheirLibraryGlyphs) {
    // Zoom is a percentage on the base font size, and the product agrees with the points in
    // Layout: 12 at 100 gives 12, and 10 at 200 gives 20. The icon does not grow in the same
    // proportion, 20 against 36, so its size is listed separately.
    const struct {
        TKelZoomBitBtn *button;
        Defined_Resource resource;
        int zoom, base, glyph_width, glyph_height;
    } cases[] = {
        {window->KelZoomBitBtn_Paste_Message, BMP_Edit_Paste, 100, 12, 20, 20},
        {window->KelZoomBitBtn_Paste_Key_2, BMP_Edit_Paste, 100, 12, 20, 20},
        {window->KelZoomBitBtn_Copy_Message_1, BMP_Edit_Copy, 100, 12, 20, 20},
        {window->KelZoomBitBtn_Encode_2, BMP_Shazam, 200, 10, 36, 36},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.button->Resource(), c.resource);
        EXPECT_EQ(c.button->Zoom(), c.zoom);
        EXPECT_EQ(c.button->BaseFontSize(), c.base);
        EXPECT_EQ(c.button->NumGlyphs(), 2);
        EXPECT_EQ(static_cast<QAbstractButton *>(c.button->Widget())->iconSize(),
                  QSize(c.glyph_width, c.glyph_height));
    }
}

TEST_F(LayoutTest, MenusWithAccessLettersAndShortcuts) {
    // Empty braces stand for an empty key sequence: such an item must have no shortcut at all. The
    // captions are compared with their ampersands, so moving an access letter fails the test too.
    const struct {
        TMenuItem *item;
        const char *caption;
        QKeySequence shortcut;
    } items[] = {
        {window->File1, "&File", {}},
        {window->Exit1, "E&xit", QKeySequence(Qt::ALT | Qt::Key_F4)},
        {window->Options1, "&Options", {}},
        {window->ClearAll1, "&Clear All", {}},
        {window->MakeKeySet1, "&Make Key Set...", QKeySequence(Qt::CTRL | Qt::Key_K)},
        {window->TextMessages1, "&Text Messages...", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {window->BreakAKey1, "&Break a Key...", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {window->SignAndVerify1, "&Sign and Verify...", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {window->AttacksOnTextbookRSA1, "Attac&ks on Textbook RSA...",
         QKeySequence(Qt::CTRL | Qt::Key_R)},
        {window->Exercises1, "&Exercises...", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {window->N1, "-", {}},
        // Every window also takes Ctrl+= for Zoom In, the key without Shift.
        {window->ZoomIn1, "Zoom &In", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {window->ZoomOut1, "Zoom &Out", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {window->ActualSize1, "&Actual Size", QKeySequence(Qt::CTRL | Qt::Key_0)},
        {window->Help1, "&Help", {}},
        {window->ShowWorking1, "Show &Working", QKeySequence(Qt::Key_F2)},
        {window->About1, "&About...", QKeySequence(Qt::Key_F1)},
    };
    for (const auto &i : items) {
        EXPECT_EQ(i.item->Action()->text().toStdString(), i.caption);
        EXPECT_EQ(i.item->Action()->shortcut(), i.shortcut) << i.caption;
    }
    // The same shortcuts as numbers. F1 is 112 and F2 is 113, so F4 is 115, and 32768 + 115 =
    // 32883 adds the bit for Alt.
    EXPECT_EQ(window->Exit1->ShortCut(), 32883);
    EXPECT_EQ(window->About1->ShortCut(), 112);
    EXPECT_EQ(window->ShowWorking1->ShortCut(), 113);
    // The assertions on the menu and its size come first because the lines after them dereference
    // the menu and index the list.
    ASSERT_NE(window->Help1->Action()->menu(), nullptr);
    const QList<QAction *> help = window->Help1->Action()->menu()->actions();
    ASSERT_EQ(help.size(), 2);
    EXPECT_EQ(help[0], window->ShowWorking1->Action());
    EXPECT_EQ(help[1], window->About1->Action());
    // The Options menu in the table's order, the zoom after a separator.
    const QList<QAction *> options = window->Options1->Action()->menu()->actions();
    // Compared by address, so the menu must hold the very actions of these items in this order; a
    // second action with the same caption would not do. The separator N1 stands at index 7, with
    // the three zoom items after it.
    const TMenuItem *const option_items[] = {window->ClearAll1,      window->MakeKeySet1,
                                             window->TextMessages1,  window->BreakAKey1,
                                             window->SignAndVerify1, window->AttacksOnTextbookRSA1,
                                             window->Exercises1,     window->N1,
                                             window->ZoomIn1,        window->ZoomOut1,
                                             window->ActualSize1};
    ASSERT_EQ(options.size(), static_cast<qsizetype>(std::size(option_items)));
    for (std::size_t index = 0; index < std::size(option_items); ++index) {
        EXPECT_EQ(options[static_cast<qsizetype>(index)], option_items[index]->Action()) << index;
    }
    EXPECT_TRUE(window->N1->Action()->isSeparator());
    const QList<QAction *> bar = window->Widget()->findChild<QMenuBar *>()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), "&File");
    EXPECT_EQ(bar[1]->text(), "&Options");
    EXPECT_EQ(bar[2]->text(), "&Help");
}

TEST_F(LayoutTest, TabVisitsTheVisibleControlsInTabOrder) {
    const std::vector<std::string> first_view = {"KelZoomBitBtn_Paste_Message",
                                                 "KelZoomBitBtn_Paste_Key_1", "Edit_Key_Pair_1",
                                                 "Edit_Message"};
    // Four presses visit the three other controls that can take the focus in the first view and
    // come back to the start, which shows that hidden controls are skipped and that the order is a
    // ring.
    EXPECT_EQ(Tab_Path("Edit_Message", 4), first_view);

    Fourth_View();
    // Both Encode buttons come last, although the first of them sits between the first and second
    // rows on the screen: the tab order does not follow the places in Layout.
    const std::vector<std::string> fourth_view = {"KelZoomBitBtn_Paste_Message",
                                                  "KelZoomBitBtn_Paste_Key_1",
                                                  "Edit_Key_Pair_1",
                                                  "KelZoomBitBtn_Copy_Message_1",
                                                  "Edit_Message_1",
                                                  "KelZoomBitBtn_Paste_Key_2",
                                                  "Edit_Key_Pair_2",
                                                  "KelZoomBitBtn_Copy_Message_2",
                                                  "Edit_Message_2",
                                                  "KelZoomBitBtn_Encode_1",
                                                  "KelZoomBitBtn_Encode_2",
                                                  "Edit_Message"};
    // Twelve presses for the seventeen controls less the five labels, ending where they began.
    EXPECT_EQ(Tab_Path("Edit_Message", 12), fourth_view);
}

TEST_F(LayoutTest, CodedMessageFieldsTakeFocusButNoTyping) {
    Fourth_View();
    QWidget *coded = Find("Edit_Message_1");
    coded->setFocus();
    EXPECT_TRUE(coded->hasFocus());
    // A read-only line edit can hold the focus and a caret but ignores digits and Backspace, so
    // 2790, the result for 65 with the pair 17, 3233, must still be there.
    QTest::keyClicks(coded, "123");
    QTest::keyClick(coded, Qt::Key_Backspace);
    EXPECT_EQ(window->Edit_Message_1->Text(), "2790");
}

TEST_F(LayoutTest, F1OpensTheAboutWindowAndTheMainWindowIsUnchanged) {
    TForm_About about(nullptr);
    // The main window reaches the About window through this global. It is set back to null before
    // the local window goes out of scope, and the start-up test further down also expects to find
    // it null.
    Form_About = &about;
    Type(window->Edit_Message, "42");
    bool shown = false;
    // Queued before the key press because that press does not return while the modal window is
    // open. The timer fires inside the modal loop, notes which window is active and closes it,
    // which lets the test go on.
    QTimer::singleShot(0, [&] {
        shown = QApplication::activeModalWidget() == about.Widget();
        about.Close();
    });
    QTest::keyClick(window->Widget(), Qt::Key_F1);
    Form_About = nullptr;
    EXPECT_TRUE(shown);
    EXPECT_EQ(window->Edit_Message->Text(), "42");
}

TEST_F(LayoutTest, AnErrorInAHandlerIsReportedAndTheProgramGoesOn) {
    // Replaces the button's own handler, so the click does nothing but throw. Edit_Message
    // therefore stays empty for the typing at the end.
    window->KelZoomBitBtn_Paste_Message->OnClick = [](TObject *) {
        throw Exception("Resource EditPast not found");
    };
    std::string caption, text;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failed assertion leaves only this lambda, not the test around it.
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle().toStdString();
        text = box->text().toStdString();
        box->accept();
    });
    QTest::mouseClick(window->KelZoomBitBtn_Paste_Message->Widget(), Qt::LeftButton);
    EXPECT_EQ(caption, "Corvane's RSA Encrypter/Decrypter Program");
    EXPECT_EQ(text, "Resource EditPast not found");
    // The letter is dropped as usual, which shows that the exception did not leave the window's
    // handlers switched off.
    Type(window->Edit_Message, "7a");
    EXPECT_EQ(window->Edit_Message->Text(), "7") << "the filters still run";
}

// Runs the application's loop with the program's own start-up; every way of
// closing the main window must end it, also after the About window was shown.
TEST(Application, ClosingTheMainWindowEndsTheLoop) {
    // Holds only because the fixture builds its windows directly, with a null owner, and so does
    // not make one of them the application's main form.
    ASSERT_EQ(Application->MainForm(), nullptr);
    Start_Program();
    ASSERT_EQ(Application->MainForm(), Form_Main_Encrypt_Decrypt);
    EXPECT_EQ(Form_About, nullptr) << "the About window must not delay the main window";

    // Once the loop runs and the main window has shown, the About window
    // exists, hidden, before anyone chose About.
    TForm_About *at_start = nullptr;
    bool about_hidden = false;
    QTimer poll;
    // The About window is built only while the loop runs, so it has to be watched for from inside.
    // The first tick that finds it stores its address and visibility and closes the main window,
    // which ends Run. The null check on at_start keeps later ticks from doing this again.
    poll.callOnTimeout([&] {
        if (Form_About != nullptr && at_start == nullptr) {
            at_start = Form_About;
            about_hidden = !Form_About->Widget()->isVisible();
            Form_Main_Encrypt_Decrypt->Close();
        }
    });
    poll.start(5);
    // A way out when no About window appears: after ten seconds the main window closes, Run
    // returns, and the assertion on at_start reports the failure instead of the test hanging.
    QTimer::singleShot(10000, [] { Form_Main_Encrypt_Decrypt->Close(); });
    Application->Run();
    poll.stop();
    ASSERT_NE(at_start, nullptr) << "no About window was built at start-up";
    EXPECT_TRUE(about_hidden);
    EXPECT_EQ(Form_About->Owner(), Application);
    EXPECT_EQ(Application->ComponentCount(), 2) << "the main window and the About window";

    // Chosen twice: the window built at start-up serves both times.
    std::vector<TForm_About *> shown;
    // Both passes must meet the window built at start-up, so closing it may hide it but must not
    // destroy or replace it. The timer is queued first because triggering About blocks until the
    // window closes.
    for (int time = 0; time < 2; ++time) {
        QTimer::singleShot(0, [&] {
            shown.push_back(Form_About);
            Form_About->Close();
        });
        Form_Main_Encrypt_Decrypt->About1->Action()->trigger();
    }
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0], at_start);
    EXPECT_EQ(shown[1], at_start);

    // The unary plus turns each lambda, which captures nothing, into a plain function pointer.
    // Without it the three would have different types and could not share one initializer list.
    const auto closers = {
        +[] { Form_Main_Encrypt_Decrypt->Widget()->close(); }, // close box
        +[] { QTest::keyClick(Form_Main_Encrypt_Decrypt->Widget(), Qt::Key_F4, Qt::AltModifier); },
        +[] { Form_Main_Encrypt_Decrypt->Exit1->Action()->trigger(); }, // File > Exit
    };
    // Run is entered again for each way of closing, so it must also show the main window again
    // after the previous pass hid it; visible_while_running checks this from inside the loop. A
    // closer that did not end the loop would keep Run from returning.
    for (void (*close)() : closers) {
        bool visible_while_running = false;
        QTimer::singleShot(0, [&] {
            visible_while_running = Form_Main_Encrypt_Decrypt->Widget()->isVisible();
            close();
        });
        Application->Run();
        EXPECT_TRUE(visible_while_running);
        EXPECT_FALSE(Form_Main_Encrypt_Decrypt->Widget()->isVisible());
    }
}

} // namespace
