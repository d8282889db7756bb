// Options that a window may ask of the platform layer: closing on Escape or
// pressing its cancel button, centring over the main window, a placeholder
// text in an edit field, the clipboard as text, calls handed back from
// another thread and a progress bar; shown with real key presses.
#include "vcl/BitBtn.h"
#include "vcl/Clipbrd.h"
#include "vcl/Dispatch.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/ProgressBar.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

// Puts a TForm and its controls through real Qt events and compares what the wrapper classes
// report with what the Qt widgets underneath hold. SetUp builds a fresh, still hidden form with
// one edit field for each test, so no option set in one test reaches the next. The Escape tests go
// through Escape_Closes, which can show the same form modally several times in a row. Tests that
// need the keyboard or the main form make a window active first, and the queued calls run only
// once the test lets Qt process its events.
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
        // and runs inside the modal loop. The locals captured by reference are still alive then,
        // because this method is waiting in ShowModal.
        QTimer::singleShot(0, form->Widget(), [&] {
            QApplication::setActiveWindow(form->Widget());
            QTest::keyClick(edit->Widget(), Qt::Key_Escape);
            // Read before the fallback below, since after Close a form that ignored Escape would
            // look the same as one that obeyed it.
            closed = !form->Widget()->isVisible();
            if (!closed) {
                // Without this a form that ignores Escape would keep ShowModal running and the
                // test would hang.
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
    // The second round catches a position worked out only once: the owner moves by 100 and 40, so
    // a stale centre would be 140 away, while 1 is allowed for rounding to whole pixels.
    for (const QPoint place : {QPoint(50, 60), QPoint(150, 100)}) {
        owner.Widget()->move(place);
        form->Show();
        const QPoint offset =
            form->Widget()->frameGeometry().center() - owner.Widget()->frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 1) << place.x() << ", " << place.y();
        form->Hide();
        // Makes the owner the active window again, so that the next showing has it to centre on.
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
    // The reference picture, taken while the hint should be showing; typing and erasing a
    // character must bring back exactly these pixels.
    const QImage empty = line->grab().toImage();
    QTest::keyClicks(line, "1");
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(line->grab().toImage(), empty) << "the empty field looks different";
    edit->SetTextHint("");
    // Gives the comparison above its worth: if no hint were ever drawn, the two earlier pictures
    // would match as well, but removing the hint would then change nothing.
    EXPECT_NE(line->grab().toImage(), empty) << "the hint was never drawn";
    form->Hide();
}

TEST_F(FormOptionsTest, ClipboardTakesAndGivesUtf8Text) {
    Clipboard()->SetAsText("7, 486982313");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "7, 486982313");
    Clipboard()->SetAsText("5 \u00D7 3");
    // The multiplication sign is one character but two bytes in UTF-8, C3 97, so a conversion byte
    // by byte would give two characters here.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("5 \xC3\x97 3"));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\xd9\xa3 2"));
    EXPECT_EQ(Clipboard()->AsText(), "\xd9\xa3 2");
    QGuiApplication::clipboard()->clear();
    // A clipboard without text reads as an empty string and not as an error.
    EXPECT_EQ(Clipboard()->AsText(), "");
}

TEST_F(FormOptionsTest, EscapePressesAShownEnabledCancelButtonBeforeItClosesTheForm) {
    form->SetCloseOnEscape(true);
    auto *cancel = TComponent::Create<TBitBtn>(form.get());
    cancel->SetBounds(8, 40, 80, 30);
    int clicks = 0;
    cancel->OnClick = [&](TObject *) { ++clicks; };
    TModalResult result = mrNone;
    cancel->SetCancel(true);
    // The button takes the key and its handler closes nothing, so the form is still open and
    // Escape_Closes has to close it.
    EXPECT_FALSE(Escape_Closes(result)) << "Escape closed the form past its cancel button";
    EXPECT_EQ(clicks, 1);
    // Each round breaks one condition alone: first the button is hidden but enabled, then visible
    // but disabled. In both the key must pass the button by and close the form.
    for (const bool shown : {false, true}) {
        cancel->SetVisible(shown);
        cancel->SetEnabled(!shown);
        EXPECT_TRUE(Escape_Closes(result)) << (shown ? "disabled" : "hidden");
        EXPECT_EQ(result, mrCancel);
    }
    cancel->SetEnabled(true);
    cancel->SetCancel(false);
    EXPECT_TRUE(Escape_Closes(result)) << "a button that is no cancel button";
    // The count also covers the two rounds of the loop, so none of the last three Escapes pressed
    // the button.
    EXPECT_EQ(clicks, 1);
}

TEST_F(FormOptionsTest, QueuedCallsRunInOrderOnTheWindowsThreadAndGoWithTheirReceiver) {
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            // The counter is captured by value because the loop has moved on, and the worker has
            // ended, by the time the call runs. The vectors need no lock, as they are written only
            // on the receiver's thread.
            Queue_Call(edit, [&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    // Joining first means that all three calls are queued, so the empty list below shows that they
    // wait and not that the worker was slow.
    worker.join();
    EXPECT_TRUE(order.empty()) << "a call ran before the message loop";
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (const std::thread::id thread : threads) {
        EXPECT_EQ(thread, std::this_thread::get_id());
    }

    bool ran = false;
    auto gone = std::make_unique<TForm>(nullptr);
    Queue_Call(gone.get(), [&] { ran = true; });
    gone.reset();
    // Delivers whatever is still posted, so a call that had survived its receiver would run now
    // and set the flag.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran) << "a call ran after its receiver had gone";
}

TEST_F(FormOptionsTest, AProgressBarKeepsItsPositionWithinZeroToMax) {
    auto *bar = TComponent::Create<TProgressBar>(form.get());
    EXPECT_EQ(bar->Max(), 100);
    EXPECT_EQ(bar->Position(), 0);
    // The cases share one bar and build on each other: the last finds the bar at 999 under a Max
    // of 1000, lowers Max to 500 and asks for 999 again, which must give 500.
    const struct {
        const char *name;
        int max, position, shown;
    } cases[] = {
        {"within", 100, 40, 40},
        {"past Max", 100, 140, 100},
        {"below 0", 100, -5, 0},
        {"a larger Max", 1000, 999, 999},
        {"past a smaller Max", 500, 999, 500},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Max goes first, because a position is held to the Max in force: 999 set under the
        // earlier Max of 100 would end as 100.
        bar->SetMax(c.max);
        bar->SetPosition(c.position);
        EXPECT_EQ(bar->Position(), c.shown);
        EXPECT_EQ(static_cast<QProgressBar *>(bar->Widget())->value(), c.shown);
    }
    // No position is written here; lowering Max alone must pull the bar from 500 down to 200.
    bar->SetMax(200);
    EXPECT_EQ(bar->Position(), 200) << "a lower Max left the position above it";
    EXPECT_FALSE(static_cast<QProgressBar *>(bar->Widget())->isTextVisible());
}

} // namespace
