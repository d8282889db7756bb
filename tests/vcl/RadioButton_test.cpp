// Radio buttons: the buttons of one window form one group, chosen by mouse,
// by the arrow keys and by Space, each choice telling OnClick once; the
// program's own checking tells it too, its unchecking does not.
#include "vcl/RadioButton.h"

#include "vcl/Edit.h"
#include "vcl/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Checks how radio buttons share one choice and when they report it. Every button made by Add
// appends its caption to a common list when OnClick runs, so comparing that list shows which
// buttons reported, how often and in what order. SetUp opens a window with an edit field and two
// buttons, the first of them checked, and leaves the list empty. The tests then choose by mouse,
// by key or from code and compare both the checked states and the list.
class RadioButtonTest : public testing::Test {
public:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetClientSize(300, 100);
        edit = TComponent::Create<TEdit>(form.get());
        edit->SetBounds(8, 8, 100, 24);
        edit->SetTabOrder(0);
        first = Add("&First", 40, 1);
        second = Add("&Second", 64, 2);
        first->SetChecked(true);
        clicks.clear();
        form->Show();
        QApplication::setActiveWindow(form->Widget());
    }

    TRadioButton *Add(const char *caption, int top, int tab_order) {
        auto *button = TComponent::Create<TRadioButton>(form.get());
        button->SetBounds(8, top, 120, 20);
        button->SetCaption(caption);
        button->SetTabOrder(tab_order);
        button->OnClick = [this, caption](TObject *Sender) {
            clicks.push_back(caption);
            // Checked inside the handler, so a button that reported first and changed its state
            // afterwards would fail on any path that chooses it.
            EXPECT_TRUE(static_cast<TRadioButton *>(Sender)->Checked())
                << caption << " tells its click before it is checked";
        };
        return button;
    }

    using Strings = std::vector<std::string>;

    std::unique_ptr<TForm> form;
    TEdit *edit = nullptr;
    TRadioButton *first = nullptr;
    TRadioButton *second = nullptr;
    Strings clicks;
};

TEST_F(RadioButtonTest, TakesItsCaptionAndOneButtonOfTheWindowIsChecked) {
    EXPECT_EQ(first->Caption(), "&First");
    EXPECT_EQ(static_cast<QAbstractButton *>(second->Widget())->text().toStdString(), "&Second");
    EXPECT_TRUE(first->Checked());
    EXPECT_FALSE(second->Checked());
}

TEST_F(RadioButtonTest, AClickAnywhereInItsBoxChoosesTheButtonAndUnchecksTheOther) {
    // The middle of the box lies past the end of the first caption's text.
    QTest::mouseClick(second->Widget(), Qt::LeftButton);
    EXPECT_TRUE(second->Checked());
    EXPECT_FALSE(first->Checked());
    // Only the chosen button reports; the first one loses its check without adding an entry.
    EXPECT_EQ(clicks, Strings{"&Second"});
    QTest::mouseClick(first->Widget(), Qt::LeftButton);
    EXPECT_TRUE(first->Checked());
    EXPECT_FALSE(second->Checked());
    EXPECT_EQ(clicks, (Strings{"&Second", "&First"}));
}

TEST_F(RadioButtonTest, TheArrowKeysAndSpaceChooseFromTheKeyboard) {
    first->Widget()->setFocus(Qt::TabFocusReason);
    // One arrow key has to do three things: check the next button, uncheck this one and carry the
    // focus along.
    QTest::keyClick(first->Widget(), Qt::Key_Down);
    EXPECT_TRUE(second->Checked());
    EXPECT_FALSE(first->Checked());
    EXPECT_EQ(QApplication::focusWidget(), second->Widget());
    EXPECT_EQ(clicks, Strings{"&Second"});
    QTest::keyClick(second->Widget(), Qt::Key_Up);
    EXPECT_TRUE(first->Checked());
    EXPECT_EQ(clicks, (Strings{"&Second", "&First"}));

    // Space on an unchecked button that has the focus chooses it.
    first->SetChecked(false);
    clicks.clear();
    QTest::keyClick(first->Widget(), Qt::Key_Space);
    EXPECT_TRUE(first->Checked());
    EXPECT_EQ(clicks, Strings{"&First"});
}

TEST_F(RadioButtonTest, TheProgramsCheckTellsOnClickOnceAndItsUncheckNever) {
    second->SetChecked(true);
    EXPECT_TRUE(second->Checked());
    EXPECT_FALSE(first->Checked());
    EXPECT_EQ(clicks, Strings{"&Second"});
    // The button is checked already, so nothing changes and the list must stay at one entry.
    second->SetChecked(true);
    EXPECT_EQ(clicks, Strings{"&Second"}) << "an equal write tells again";

    // Qt by itself refuses to uncheck the checked button of an exclusive group, yet here the group
    // must end up with no choice, and the first button must not step in.
    second->SetChecked(false);
    EXPECT_FALSE(second->Checked());
    EXPECT_FALSE(first->Checked());
    EXPECT_EQ(clicks, Strings{"&Second"});
    // The group still holds both: a click checks one of them alone again.
    QTest::mouseClick(first->Widget(), Qt::LeftButton);
    // Checking from code after the click shows that exclusion works again in both directions once
    // the group has been empty.
    second->SetChecked(true);
    EXPECT_FALSE(first->Checked());
    // One entry each for the first check, the click and the last check; the repeated check and the
    // uncheck added none.
    EXPECT_EQ(clicks, (Strings{"&Second", "&First", "&Second"}));
}

TEST_F(RadioButtonTest, TheButtonsOfAnotherWindowFormAGroupOfTheirOwn) {
    TForm other(nullptr);
    auto *elsewhere = TComponent::Create<TRadioButton>(&other);
    // If the two windows shared a group, this would uncheck the first button; the check of the
    // second button below tries the same in the other direction.
    elsewhere->SetChecked(true);
    EXPECT_TRUE(elsewhere->Checked());
    EXPECT_TRUE(first->Checked());
    second->SetChecked(true);
    EXPECT_TRUE(elsewhere->Checked());
}

} // namespace
