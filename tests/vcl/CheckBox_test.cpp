// Check boxes: ticked and unticked by a click anywhere in the box and by
// Space, each change telling OnClick once; the program's own writes tell it
// a change too, and an equal write does nothing.
#include "vcl/CheckBox.h"

#include "vcl/Form.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class CheckBoxTest : public testing::Test {
public:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetClientSize(300, 100);
        box = TComponent::Create<TCheckBox>(form.get());
        box->SetBounds(8, 8, 200, 24);
        box->SetCaption("Step by step");
        box->SetTabOrder(0);
        box->OnClick = [this](TObject *) { states.push_back(box->Checked()); };
        form->Show();
        QApplication::setActiveWindow(form->Widget());
    }

    std::unique_ptr<TForm> form;
    TCheckBox *box = nullptr;
    std::vector<bool> states;
};

TEST_F(CheckBoxTest, AClickAnywhereInTheBoxAndSpaceTickAndUntickIt) {
    EXPECT_EQ(box->Caption(), "Step by step");
    EXPECT_FALSE(box->Checked());
    // Far right of the box, past the caption's text.
    QTest::mouseClick(box->Widget(), Qt::LeftButton, {}, QPoint(190, 12));
    EXPECT_TRUE(box->Checked());
    box->Widget()->setFocus();
    QTest::keyClick(box->Widget(), Qt::Key_Space);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(CheckBoxTest, TheProgramsWritesTellAChangeOnly) {
    box->SetChecked(false);
    EXPECT_TRUE(states.empty());
    box->SetChecked(true);
    EXPECT_TRUE(box->Checked());
    box->SetChecked(true);
    box->SetChecked(false);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

} // namespace
