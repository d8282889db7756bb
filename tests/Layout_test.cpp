// The layout builder: a table of rows makes its controls in the rows' order,
// each in its member with the tab order of the rows, and binds each row's
// handler behind the window's handler gate, so that the window's own writes
// and its loading run none of its handlers.
#include "vcl/BitBtn.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Gate.h"
#include "vcl/Layout.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TForm_Gated : public TForm {
public:
    explicit TForm_Gated(TComponent *AOwner) : TForm(AOwner) {
        using Row = TLayout_Row<TForm_Gated, TEdit, TBitBtn>;
        static const Row Controls[] = {
            {.Member = &TForm_Gated::Edit_First,
             .Name = "Edit_First",
             .Width = 100,
             .Height = 24,
             .Tab_Order = Tab_In_Row_Order,
             .Event = &TForm_Gated::Edit_FirstChange},
            {.Member = &TForm_Gated::BitBtn_Go,
             .Name = "BitBtn_Go",
             .Top = 30,
             .Width = 80,
             .Height = 28,
             .Caption = "Go",
             .Tab_Order = Tab_In_Row_Order,
             .Event = &TForm_Gated::BitBtn_GoClick},
            {.Member = &TForm_Gated::Edit_Second,
             .Name = "Edit_Second",
             .Top = 60,
             .Width = 100,
             .Height = 24,
             .Tab_Order = Tab_In_Row_Order,
             .Event = &TForm_Gated::Edit_SecondChange},
        };
        Create_Controls(this, Controls, Handlers_Enabled);
        // The table's own writes while loading run nothing.
        Edit_First->SetText("loading");
        Handlers_Enabled = true;
    }

    TEdit *Edit_First = nullptr;
    TBitBtn *BitBtn_Go = nullptr;
    TEdit *Edit_Second = nullptr;
    int First_Changes = 0;
    int Second_Changes = 0;
    int Clicks = 0;

    void Edit_FirstChange(TObject *Sender) {
        EXPECT_EQ(Sender, Edit_First);
        ++First_Changes;
        // The handler's own write runs no handler.
        const Gate_Closed gate(Handlers_Enabled);
        Edit_Second->SetText(Edit_First->Text());
    }
    void Edit_SecondChange(TObject * /*Sender*/) { ++Second_Changes; }
    void BitBtn_GoClick(TObject * /*Sender*/) { ++Clicks; }

    bool Handlers_Enabled = false;
};

TEST(Layout, RowsMakeTheirControlsInOrderWithTheTabOrderOfTheRows) {
    TForm_Gated form(nullptr);
    ASSERT_NE(form.Edit_First, nullptr);
    ASSERT_NE(form.BitBtn_Go, nullptr);
    ASSERT_NE(form.Edit_Second, nullptr);
    EXPECT_EQ(form.Components(0), form.Edit_First);
    EXPECT_EQ(form.Components(1), form.BitBtn_Go);
    EXPECT_EQ(form.Components(2), form.Edit_Second);
    EXPECT_EQ(form.Edit_First->TabOrder(), 0);
    EXPECT_EQ(form.BitBtn_Go->TabOrder(), 1);
    EXPECT_EQ(form.Edit_Second->TabOrder(), 2);
    EXPECT_EQ(form.Edit_Second->Widget()->objectName(), QStringLiteral("Edit_Second"));
}

TEST(Layout, TheHandlerGateKeepsTheWindowsOwnWritesFromItsHandlers) {
    TForm_Gated form(nullptr);
    EXPECT_EQ(form.First_Changes, 0) << "a write while loading ran its handler";

    form.Show();
    auto *first = static_cast<QLineEdit *>(form.Edit_First->Widget());
    first->setFocus();
    first->selectAll();
    QTest::keyClicks(first, "65");
    EXPECT_EQ(form.First_Changes, 2);
    EXPECT_EQ(form.Edit_Second->Text(), "65");
    EXPECT_EQ(form.Second_Changes, 0) << "the handler's own write ran a handler";

    {
        const Gate_Closed gate(form.Handlers_Enabled);
        form.Edit_Second->SetText("7");
        QTest::mouseClick(form.BitBtn_Go->Widget(), Qt::LeftButton);
    }
    EXPECT_EQ(form.Second_Changes, 0);
    EXPECT_EQ(form.Clicks, 0);

    form.Edit_Second->SetText("8");
    QTest::mouseClick(form.BitBtn_Go->Widget(), Qt::LeftButton);
    EXPECT_EQ(form.Second_Changes, 1);
    EXPECT_EQ(form.Clicks, 1);
}

} // namespace
