// Options that a window may ask of the platform layer: closing on Escape,
// centring over the main window, a placeholder text in an edit field, and
// the clipboard as text; shown with real key presses.
#include "Clipbrd.h"
#include "Edit.h"
#include "Form.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each test a fresh form with one edit field, drives it through simulated key presses and
// reads the outcome from the Qt widgets beneath. The Escape test runs the form modally and acts
// from inside its event loop, while the centring and hint tests use Show and Hide. The clipboard
// test leaves the form alone and compares the wrapper with Qt's own clipboard in both directions.
class FormOptionsTest : public testing::Test {
public:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetClientSize(200, 100);
        edit = TComponent::Create<TEdit>(form.get());
        edit->SetBounds(8, 8, 120, 24);
        edit->SetTabOrder(0);
    }

    // Shows the form modally, presses Escape in the edit field and reports
    // whether that closed it; a form still open is closed by its close box.
    bool Escape_Closes(TModalResult &result) {
        bool closed = false;
        // ShowModal does not return until the form closes, so the key press is queued beforehand
        // and runs inside the modal loop. The lambda may hold references to locals because this
        // function is still waiting in ShowModal then.
        QTimer::singleShot(0, form->Widget(), [&] {
            QApplication::setActiveWindow(form->Widget());
            QTest::keyClick(edit->Widget(), Qt::Key_Escape);
            closed = !form->Widget()->isVisible();
            // The outcome is stored before this fallback, so a close made here does not count as
            // Escape's. Without it a form that ignores Escape would keep ShowModal waiting.
            if (!closed) {
                form->Close();
            }
        });
        result = form->ShowModal();
        return closed;
    }

    std::unique_ptr<TForm> form;
    TEdit *edit = nullptr;
};

TEST_F(FormOptionsTest, EscapeClosesOnlyAFormThatAsksForItWithCancel) {
    EXPECT_FALSE(form->CloseOnEscape());
    TModalResult result = mrNone;
    EXPECT_FALSE(Escape_Closes(result)) << "Escape closed a form by default";
    form->SetCloseOnEscape(true);
    EXPECT_TRUE(Escape_Closes(result));
    EXPECT_EQ(result, mrCancel);
}

TEST_F(FormOptionsTest, MainFormCentreFollowsTheActiveWindowAtEveryShowing) {
    TForm owner(nullptr);
    owner.SetClientSize(400, 300);
    owner.Show();
    QApplication::setActiveWindow(owner.Widget());
    form->SetPosition(TPosition::poMainFormCenter);
    // The places lie 100 across and 40 down apart, so a centre worked out once and kept would miss
    // at the second showing by far more than the one pixel allowed for rounding.
    for (const QPoint place : {QPoint(50, 60), QPoint(150, 100)}) {
        owner.Widget()->move(place);
        form->Show();
        const QPoint offset =
            form->Widget()->frameGeometry().center() - owner.Widget()->frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 1) << place.x() << ", " << place.y();
        form->Hide();
        QApplication::setActiveWindow(owner.Widget());
    }
    owner.Hide();
}

TEST_F(FormOptionsTest, TextHintShowsOnlyInAnEmptyFieldAndIsNeverItsText) {
    form->Show();
    QApplication::setActiveWindow(form->Widget());
    auto *line = static_cast<QLineEdit *>(edit->Widget());
    edit->SetTextHint("65537");
    EXPECT_EQ(edit->TextHint(), "65537");
    EXPECT_EQ(line->placeholderText().toStdString(), "65537");
    EXPECT_EQ(edit->Text(), "");
    // This picture has the hint in it: typing and erasing must bring it back, and removing the
    // hint must change it.
    const QImage empty = line->grab().toImage();
    QTest::keyClicks(line, "1");
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(line->grab().toImage(), empty) << "the empty field looks different";
    edit->SetTextHint("");
    EXPECT_NE(line->grab().toImage(), empty) << "the hint was never drawn";
    form->Hide();
}

TEST_F(FormOptionsTest, ClipboardTakesAndGivesUtf8Text) {
    Clipboard()->SetAsText("7, 486982313");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "7, 486982313");
    Clipboard()->SetAsText("5 \u00D7 3");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("5 \xC3\x97 3"));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\xd9\xa3 2"));
    EXPECT_EQ(Clipboard()->AsText(), "\xd9\xa3 2");
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(Clipboard()->AsText(), "");
}

} // namespace
