// What a form offers beyond the fixed windows: a sizeable border that the
// user can drag, with OnResize telling the form its new client size, down to
// a smallest size; a showing that restores a minimised form; a showing that
// leaves the keyboard where it is; OnHide on every way of closing; a
// fixed-pitch font that stays fixed-pitch when its face is missing; and the
// roles and states a screen reader is told.
#include "vcl/BitBtn.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Memo.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Treats forms as a user or the desktop would, resizing, minimising, clicking and closing their Qt
// widgets, and then reads the result back from the form's own properties and events. Most checks
// follow a processEvents call, which lets Qt deliver the resize, focus and activation events that
// the step caused. The keyboard tests share a fixture with two windows, of which one is open and
// holds the focus. The font tests change a memo's font property by property and look at the QFont
// that reaches its widget.
TEST(Form, SizeableFormTakesTheUsersSizeAndReportsItsClientSize) {
    TForm form(nullptr);
    form.SetBorderStyle(TBorderStyle::bsSizeable);
    form.SetClientSize(300, 200);
    int resized = 0;
    form.OnResize = [&](TObject *Sender) {
        EXPECT_EQ(Sender, &form);
        ++resized;
    };
    form.Show();
    QApplication::processEvents();
    EXPECT_EQ(form.ClientWidth(), 300);
    EXPECT_EQ(form.ClientHeight(), 200);
    EXPECT_TRUE(form.Widget()->windowFlags() & Qt::WindowMaximizeButtonHint);

    // Showing the form may already have reported a size, so the count starts again and what
    // follows belongs to the resize alone.
    resized = 0;
    form.Widget()->resize(420, 260);
    QApplication::processEvents();
    EXPECT_EQ(form.ClientWidth(), 420) << "the resize was refused";
    EXPECT_EQ(form.ClientHeight(), 260);
    // At least one, because the number of reports for a single resize is left open.
    EXPECT_GE(resized, 1);

    // A fixed form still refuses the same resize.
    TForm fixed(nullptr);
    fixed.SetClientSize(300, 200);
    fixed.Show();
    fixed.Widget()->resize(420, 260);
    QApplication::processEvents();
    EXPECT_EQ(fixed.ClientWidth(), 300);
}

TEST(Form, ASizeableFormKeepsItsMinimumClientSize) {
    TForm form(nullptr);
    form.SetBorderStyle(TBorderStyle::bsSizeable);
    form.SetClientSize(300, 200);
    form.SetMinClientSize(250, 150);
    form.Show();
    QApplication::processEvents();
    // Below the minimum in both directions, so each is held by itself: 100 becomes 250 and 80
    // becomes 150.
    form.Widget()->resize(100, 80);
    QApplication::processEvents();
    EXPECT_EQ(form.ClientWidth(), 250);
    EXPECT_EQ(form.ClientHeight(), 150);
    form.Widget()->resize(400, 300);
    QApplication::processEvents();
    EXPECT_EQ(form.ClientWidth(), 400) << "the minimum stopped a larger size";
}

TEST(Form, AShowingRestoresAMinimisedFormAndGivesItTheKeyboard) {
    TForm form(nullptr);
    form.SetBorderStyle(TBorderStyle::bsSizeable);
    form.SetClientSize(300, 200);
    form.Show();
    form.Widget()->showMinimized();
    QApplication::processEvents();
    // If the form had never been minimised, the checks after the second Show would pass without
    // showing anything.
    ASSERT_TRUE(form.Widget()->isMinimized());
    form.Show();
    QApplication::processEvents();
    EXPECT_FALSE(form.Widget()->isMinimized());
    EXPECT_TRUE(form.Widget()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), form.Widget());
}

// Two windows for the question of who gets the keys. SetUp shows only the main one and clicks into
// its edit field, so the keyboard has a known owner; the other window stays hidden until a test
// shows it in the way under test. Each window has a single control, so a lost focus can be told
// from where the typed digits end up.
class ShowNoActivateTest : public testing::Test {
public:
    void SetUp() override {
        main = std::make_unique<TForm>(nullptr);
        main->SetClientSize(300, 100);
        edit = TComponent::Create<TEdit>(main.get());
        edit->SetBounds(10, 10, 200, 30);
        edit->SetTabOrder(0);
        other = std::make_unique<TForm>(nullptr);
        other->SetClientSize(300, 200);
        memo = TComponent::Create<TMemo>(other.get());
        memo->SetBounds(10, 10, 280, 180);
        memo->SetTabOrder(0);
        main->Show();
        QApplication::setActiveWindow(main->Widget());
        QTest::mouseClick(edit->Widget(), Qt::LeftButton);
    }

    // Keys go where the application sends them: to the focused control.
    static void Type(const char *keys) {
        // Looked up for each call instead of naming the edit field: had the other window taken the
        // focus, the digits would land in its memo and be missing from the edit's text.
        QWidget *focused = QApplication::focusWidget();
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes
        // on.
        ASSERT_NE(focused, nullptr);
        QTest::keyClicks(focused, keys);
    }

    std::unique_ptr<TForm> main;
    TEdit *edit = nullptr;
    std::unique_ptr<TForm> other;
    TMemo *memo = nullptr;
};

TEST_F(ShowNoActivateTest, TheKeyboardStaysWithTheWindowThatHadIt) {
    Type("12");
    other->ShowNoActivate();
    QApplication::processEvents();
    EXPECT_TRUE(other->Widget()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), main->Widget());
    EXPECT_EQ(QApplication::focusWidget(), edit->Widget());
    Type("34");
    // Writing to a control in the other window must not draw the focus there either, which the
    // digit typed next confirms.
    memo->SetLines({"changed while the user types"});
    QApplication::processEvents();
    Type("5");
    // The three portions 12, 34 and 5 must all have arrived, in order, in the one field.
    EXPECT_EQ(edit->Text(), "12345");

    // Shown again while open, it stays in front and still takes nothing.
    other->ShowNoActivate();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), edit->Widget());
}

TEST_F(ShowNoActivateTest, AnOrdinaryShowingTakesTheKeyboard) {
    other->Show();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), other->Widget());
    // The contrast to the test above: with Show the keyboard goes to the window's only control,
    // without a click.
    EXPECT_EQ(QApplication::focusWidget(), memo->Widget());
}

TEST(Form, OnHideRunsOnEveryWayOfClosing) {
    TForm form(nullptr);
    form.SetClientSize(200, 100);
    TBitBtn *button = TComponent::Create<TBitBtn>(&form);
    button->SetBounds(10, 10, 80, 30);
    button->OnClick = [&](TObject *) { form.Close(); };
    int hidden = 0;
    form.OnHide = [&](TObject *Sender) {
        EXPECT_EQ(Sender, &form);
        ++hidden;
    };
    // The plus turns each captureless lambda into a plain function pointer. Lambdas have distinct
    // types, and the list can be deduced only if its elements share one.
    const auto ways = {
        +[](TForm &f, TBitBtn *) { f.Widget()->close(); }, // the close box
        +[](TForm &, TBitBtn *b) { QTest::mouseClick(b->Widget(), Qt::LeftButton); },
        +[](TForm &f, TBitBtn *) { f.Hide(); },
    };
    int expected = 0;
    for (void (*close)(TForm &, TBitBtn *) : ways) {
        // The same form is shown again for each way, so the handler must also keep working after
        // an earlier closing.
        form.Show();
        QApplication::processEvents();
        close(form, button);
        EXPECT_FALSE(form.Widget()->isVisible());
        // The expected count rises by one per round, 1, 2, 3, so a closing that reports twice
        // fails just as one that reports nothing.
        EXPECT_EQ(hidden, ++expected);
    }
}

// A screen reader meets a main window as a frame and a dialog as a dialog,
// the latter modal exactly while it is shown modally.
TEST(Form, RolesAndTheModalStateForScreenReaders) {
    TForm main_window(nullptr);
    TForm dialog(nullptr);
    dialog.SetBorderStyle(TBorderStyle::bsDialog);
    QAccessibleInterface *main_view = QAccessible::queryAccessibleInterface(main_window.Widget());
    QAccessibleInterface *dialog_view = QAccessible::queryAccessibleInterface(dialog.Widget());
    ASSERT_NE(main_view, nullptr);
    ASSERT_NE(dialog_view, nullptr);
    EXPECT_EQ(main_view->role(), QAccessible::Window); // "frame" over AT-SPI
    EXPECT_EQ(dialog_view->role(), QAccessible::Dialog);

    main_window.Show();
    EXPECT_FALSE(main_view->state().modal);
    bool modal_while_shown = false;
    // Queued before ShowModal, which blocks; it runs inside the modal loop, the only time the
    // state can be seen as modal, and its Close lets ShowModal return.
    QTimer::singleShot(0, [&] {
        modal_while_shown = dialog_view->state().modal;
        dialog.Close();
    });
    dialog.ShowModal();
    EXPECT_TRUE(modal_while_shown);
    // The same interface object is asked again, so the state has to follow the window and not be
    // fixed when the interface was made.
    EXPECT_FALSE(dialog_view->state().modal);
    EXPECT_FALSE(main_view->state().modal);
}

TEST(Font, DraftQualityStaysWithAnyPitchAndLeavesItsFace) {
    TForm form(nullptr);
    TMemo *memo = TComponent::Create<TMemo>(&form);
    // Asks the widget anew each time, as every change to the font may give it another QFont.
    const auto strategy = [memo] { return memo->Widget()->font().styleStrategy(); };
    memo->Font()->SetQuality(TFontQuality::fqDraft);
    EXPECT_EQ(memo->Font()->Quality(), TFontQuality::fqDraft);
    EXPECT_EQ(strategy(), QFont::PreferNoShaping);
    memo->Font()->SetPitch(TFontPitch::fpFixed);
    // QFont's setStyleHint takes the strategy as a second argument that defaults to PreferDefault,
    // so setting the pitch's hint alone would wipe out the draft quality.
    EXPECT_EQ(strategy(), QFont::PreferNoShaping) << "the pitch took the quality back";
    EXPECT_EQ(memo->Widget()->font().styleHint(), QFont::Monospace);
    memo->Font()->SetName("Liberation Mono");
    EXPECT_EQ(strategy(), QFont::PreferNoShaping);
    memo->Font()->SetQuality(TFontQuality::fqDefault);
    EXPECT_EQ(strategy(), QFont::PreferDefault);
    // The same dependence the other way round: returning to the default quality must leave the
    // Monospace hint in place.
    EXPECT_EQ(memo->Widget()->font().styleHint(), QFont::Monospace) << "the quality took the pitch";
}

TEST(Font, FixedPitchFallsBackToAFixedPitchFace) {
    TForm form(nullptr);
    TMemo *memo = TComponent::Create<TMemo>(&form);
    memo->Font()->SetName("No Such Face");
    memo->Font()->SetHeight(13);
    // Establishes that the substitute for the missing face is proportional, so the fixed pitch
    // found later comes from SetPitch.
    EXPECT_FALSE(QFontInfo(memo->Widget()->font()).fixedPitch());
    memo->Font()->SetPitch(TFontPitch::fpFixed);
    EXPECT_EQ(memo->Font()->Pitch(), TFontPitch::fpFixed);
    EXPECT_TRUE(QFontInfo(memo->Widget()->font()).fixedPitch());
    memo->Font()->SetName("Liberation Mono");
    // With a pitch set, a face that is installed must still be chosen by its name; this needs
    // Liberation Mono on the machine.
    EXPECT_EQ(QFontInfo(memo->Widget()->font()).family().toStdString(), "Liberation Mono");
    EXPECT_TRUE(QFontInfo(memo->Widget()->font()).fixedPitch());
}

} // namespace
