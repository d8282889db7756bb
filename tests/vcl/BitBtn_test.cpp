// Button kinds: what the OK kind gives a button, and the default button and
// modal result roles on a modal window, driven by real key presses.
#include "vcl/BitBtn.h"

#include "vcl/Edit.h"
#include "vcl/Form.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class BitBtnTest : public testing::Test {
public:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetClientSize(300, 100);
        edit = TComponent::Create<TEdit>(form.get());
        edit->SetBounds(8, 8, 100, 24);
        edit->SetTabOrder(0);
        other = TComponent::Create<TBitBtn>(form.get());
        other->SetBounds(8, 40, 80, 30);
        other->SetTabOrder(1);
        other->OnClick = [this](TObject *) {
            ++other_clicks;
            result_seen_by_handler = form->ModalResult();
        };
        ok = TComponent::Create<TBitBtn>(form.get());
        ok->SetBounds(100, 40, 80, 30);
        ok->SetTabOrder(2);
        ok->SetKind(TBitBtnKind::bkOK);
    }

    // Runs Keys on the focused control inside the modal loop; a window still
    // open afterwards is closed by its close box (mrCancel).
    TModalResult Show_Modal(const std::function<void()> &Keys) {
        QTimer::singleShot(0, form->Widget(), [this, Keys] {
            QApplication::setActiveWindow(form->Widget());
            Keys();
            if (form->Widget()->isVisible()) {
                form->Close();
            }
        });
        return form->ShowModal();
    }
    void Press(Qt::Key key) { QTest::keyClick(form->Widget()->focusWidget(), key); }

    std::unique_ptr<TForm> form;
    TEdit *edit = nullptr;
    TBitBtn *other = nullptr;
    TBitBtn *ok = nullptr;
    int other_clicks = 0;
    TModalResult result_seen_by_handler = mrNone;
};

TEST_F(BitBtnTest, OkKindGivesCaptionGlyphPairDefaultRoleAndModalResult) {
    EXPECT_EQ(ok->Caption(), "OK");
    EXPECT_EQ(ok->NumGlyphs(), 2);
    EXPECT_EQ(ok->Glyph()->Width(), 36);
    EXPECT_EQ(ok->Glyph()->Height(), 18);
    EXPECT_TRUE(ok->Default());
    EXPECT_EQ(ok->ModalResult(), mrOk);
    EXPECT_FALSE(other->Default());
    EXPECT_EQ(other->ModalResult(), mrNone);
}

TEST_F(BitBtnTest, EnterPressesTheDefaultButtonUnlessAnotherButtonHasTheFocus) {
    bool in_edit = false;
    EXPECT_EQ(Show_Modal([&] {
                  in_edit = form->Widget()->focusWidget() == edit->Widget();
                  Press(Qt::Key_Return);
              }),
              mrOk);
    EXPECT_TRUE(in_edit) << "the first showing does not start at tab order 0";
    EXPECT_FALSE(form->Widget()->isVisible());

    // Enter on another button clicks that one; its modal result is none, so
    // the window stays open, and the default button keeps its role.
    bool open = false;
    EXPECT_EQ(Show_Modal([&] {
                  Press(Qt::Key_Tab);
                  Press(Qt::Key_Return);
                  Press(Qt::Key_Space);
                  open = form->Widget()->isVisible();
                  Press(Qt::Key_Tab);
                  Press(Qt::Key_Tab);
                  Press(Qt::Key_Return); // back in the edit
              }),
              mrOk);
    EXPECT_EQ(other_clicks, 2);
    EXPECT_TRUE(open);
    EXPECT_TRUE(ok->Default());

    // A modal result given to a button closes the window with it.
    other->SetModalResult(mrOk);
    EXPECT_EQ(Show_Modal([&] { QTest::mouseClick(other->Widget(), Qt::LeftButton); }), mrOk);
    EXPECT_EQ(other_clicks, 3);
    EXPECT_EQ(result_seen_by_handler, mrOk) << "the modal result is given before OnClick runs";
    ok->SetModalResult(mrNone);
    EXPECT_EQ(Show_Modal([&] {
                  QTest::mouseClick(ok->Widget(), Qt::LeftButton);
                  open = form->Widget()->isVisible();
              }),
              mrCancel);
    EXPECT_TRUE(open) << "a button without a modal result closed the window";
}

} // namespace

TEST_F(BitBtnTest, AShortCutPressesTheButtonFromAnywhereInItsWindowWhileItCanBePressed) {
    struct Case {
        const char *Name;
        TShortCut Short_Cut;
        bool Enabled, Visible;
        int Clicks;
    };
    const Case cases[] = {
        {"shown and enabled", scCtrl | 'S', true, true, 1},
        {"disabled", scCtrl | 'S', false, true, 0},
        {"hidden", scCtrl | 'S', true, false, 0},
        {"another key", scCtrl | 'D', true, true, 0},
        {"no key", 0, true, true, 0},
    };
    form->Show();
    QApplication::setActiveWindow(form->Widget());
    for (const Case &c : cases) {
        other->SetShortCut(c.Short_Cut);
        other->SetEnabled(c.Enabled);
        other->SetVisible(c.Visible);
        // The caption is written after the key: the key stays.
        other->SetCaption("&Save...");
        other_clicks = 0;
        edit->SetFocus();
        QTest::keyClick(edit->Widget(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(other_clicks, c.Clicks) << c.Name;
        EXPECT_EQ(other->ShortCut(), c.Short_Cut) << c.Name;
    }
}
