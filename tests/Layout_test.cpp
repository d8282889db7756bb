// The layout builder: a table of rows makes its controls in the rows' order,
// each in its member with the tab order of the rows, and binds each row's
// handler behind the window's handler gate, so that the window's own writes
// and its loading run none of its handlers; a window in fixed pixels has
// each control where its row says, with its texts and its own tab order; a
// menu table makes its items under their parents, with their keys.
#include "vcl/BitBtn.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Gate.h"
#include "vcl/Label.h"
#include "vcl/Layout.h"
#include "vcl/Menu.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Two small forms build themselves from static tables in their constructors and count in public
// members how often their handlers run. Each test makes a form of its own, so the counts start at
// zero. The tests then act on it in two ways: as a program, through calls such as SetText, and as
// a user, with key and mouse events sent to the Qt widgets under the controls. In the first form
// one flag, Handlers_Enabled, decides whether either way reaches a handler; the second form passes
// no such flag.
class TForm_Gated : public TForm {
public:
    explicit TForm_Gated(TComponent *AOwner) : TForm(AOwner) {
        using Row = TLayout_Row<TForm_Gated, TEdit, TBitBtn>;
        // The rows hold pointers to members, not to objects, so one static table serves each
        // instance of the form.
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
        // The default member initializers have run before this body, so the flag is still false
        // here and the null pointers can be filled. The flag changes after this call, so the bound
        // handlers have to look at it when an event comes, not now.
        Create_Controls(this, Controls, Handlers_Enabled);
        // The table's own writes while loading run nothing.
        Edit_First->SetText("loading");
        // Set last: with the flag already true, the write above would run Edit_FirstChange,
        // leaving First_Changes at 1 and "loading" in Edit_Second.
        Handlers_Enabled = true;
    }

    TEdit *Edit_First = nullptr;
    TBitBtn *BitBtn_Go = nullptr;
    TEdit *Edit_Second = nullptr;
    int First_Changes = 0;
    int Second_Changes = 0;
    int Clicks = 0;

    // Runs at each change of the text, so typing 65 copies first "6" and then "65" into
    // Edit_Second. The gate lasts until the handler returns; were the flag left false, the second
    // key would no longer be counted.
    void Edit_FirstChange(TObject *Sender) {
        EXPECT_EQ(Sender, Edit_First);
        ++First_Changes;
        // The handler's own write runs no handler.
        const Gate_Closed gate(Handlers_Enabled);
        Edit_Second->SetText(Edit_First->Text());
    }
    void Edit_SecondChange(TObject * /*Sender*/) { ++Second_Changes; }
    void BitBtn_GoClick(TObject * /*Sender*/) { ++Clicks; }

    // Public, because a test also closes the gate from outside the form.
    bool Handlers_Enabled = false;
};

TEST(Layout, RowsMakeTheirControlsInOrderWithTheTabOrderOfTheRows) {
    TForm_Gated form(nullptr);
    // The assertions end the test here on a null pointer, before the lines below go through it.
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
    // The constructor has already written "loading" into Edit_First, so a zero here shows that the
    // write was held back.
    EXPECT_EQ(form.First_Changes, 0) << "a write while loading ran its handler";

    form.Show();
    auto *first = static_cast<QLineEdit *>(form.Edit_First->Widget());
    first->setFocus();
    // With "loading" selected, the first key replaces it: the text goes to "6" and then "65",
    // which makes exactly two changes.
    first->selectAll();
    QTest::keyClicks(first, "65");
    EXPECT_EQ(form.First_Changes, 2);
    EXPECT_EQ(form.Edit_Second->Text(), "65");
    EXPECT_EQ(form.Second_Changes, 0) << "the handler's own write ran a handler";

    {
        const Gate_Closed gate(form.Handlers_Enabled);
        // "7" differs from the "65" shown, so the text does change and the zero count below is due
        // to the gate.
        form.Edit_Second->SetText("7");
        QTest::mouseClick(form.BitBtn_Go->Widget(), Qt::LeftButton);
    }
    EXPECT_EQ(form.Second_Changes, 0);
    EXPECT_EQ(form.Clicks, 0);

    // The gate's scope has ended, so the same two actions now count once each. A program's write
    // is not silent in itself; only the flag holds its handler back.
    form.Edit_Second->SetText("8");
    QTest::mouseClick(form.BitBtn_Go->Widget(), Qt::LeftButton);
    EXPECT_EQ(form.Second_Changes, 1);
    EXPECT_EQ(form.Clicks, 1);
}

// A window laid out in fixed pixels, as the main window and the About window
// are, with a menu of two levels.
class TForm_Placed : public TForm {
public:
    explicit TForm_Placed(TComponent *AOwner) : TForm(AOwner) {
        using Row = TLayout_Row<TForm_Placed, TLabel, TEdit, TBitBtn>;
        // The tab orders run against the rows: the button in the last row has 0 and the edit
        // before it has 1.
        static const Row Controls[] = {
            {.Member = &TForm_Placed::Label_Name,
             .Name = "Label_Name",
             .Left = 8,
             .Top = 12,
             .Width = 60,
             .Height = 20,
             .Caption = "Name:"},
            {.Member = &TForm_Placed::Edit_Name,
             .Name = "Edit_Name",
             .Left = 76,
             .Top = 8,
             .Width = 120,
             .Height = 28,
             .Hint = "The name to show",
             .Accessible_Name = "Name",
             .Tab_Order = 1,
             .Read_Only = true},
            {.Member = &TForm_Placed::BitBtn_Show,
             .Name = "BitBtn_Show",
             .Left = 204,
             .Top = 8,
             .Width = 80,
             .Height = 28,
             .Caption = "Show",
             .Tab_Order = 0,
             .Event = &TForm_Placed::BitBtn_ShowClick},
        };
        // The second column names the member holding the parent item. Where it is null the item
        // stands on the menu bar itself, as File1 and Help1 do.
        static const TMenu_Row<TForm_Placed> Menu_Rows[] = {
            {&TForm_Placed::File1, nullptr, "File1", "&File", 0, nullptr},
            {&TForm_Placed::Show1, &TForm_Placed::File1, "Show1", "&Show", scCtrl | 'W',
             &TForm_Placed::Show1Click},
            {&TForm_Placed::Help1, nullptr, "Help1", "&Help", 0, nullptr},
        };
        // Wide enough for the rightmost control, which ends at 204 + 80 = 284.
        SetClientSize(300, 100);
        Create_Controls(this, Controls);
        Create_Menu(this, &TForm_Placed::MainMenu1, "MainMenu1", Menu_Rows);
    }

    TLabel *Label_Name = nullptr;
    TEdit *Edit_Name = nullptr;
    TBitBtn *BitBtn_Show = nullptr;
    TMainMenu *MainMenu1 = nullptr;
    TMenuItem *File1 = nullptr;
    TMenuItem *Show1 = nullptr;
    TMenuItem *Help1 = nullptr;
    int Clicks = 0;
    int Menu_Clicks = 0;

    void BitBtn_ShowClick(TObject * /*Sender*/) { ++Clicks; }
    void Show1Click(TObject * /*Sender*/) { ++Menu_Clicks; }
};

TEST(Layout, PlacedRowsStandWhereTheySayWithTheirTextsAndTheirOwnTabOrder) {
    TForm_Placed form(nullptr);
    form.Show();
    struct Expected {
        const TControl *Control;
        int Left, Top, Width, Height;
    };
    const Expected places[] = {{form.Label_Name, 8, 12, 60, 20},
                               {form.Edit_Name, 76, 8, 120, 28},
                               {form.BitBtn_Show, 204, 8, 80, 28}};
    for (const Expected &place : places) {
        EXPECT_EQ(place.Control->Left(), place.Left) << place.Control->Name();
        EXPECT_EQ(place.Control->Top(), place.Top) << place.Control->Name();
        EXPECT_EQ(place.Control->Width(), place.Width) << place.Control->Name();
        EXPECT_EQ(place.Control->Height(), place.Height) << place.Control->Name();
    }
    EXPECT_EQ(form.Label_Name->Caption(), "Name:");
    EXPECT_EQ(form.Edit_Name->Widget()->toolTip(), QStringLiteral("The name to show"));
    EXPECT_EQ(form.Edit_Name->Widget()->accessibleName(), QStringLiteral("Name"));
    EXPECT_TRUE(form.Edit_Name->ReadOnly());
    // A tab order given in the row is kept, not the rows' order.
    EXPECT_EQ(form.BitBtn_Show->TabOrder(), 0);
    EXPECT_EQ(form.Edit_Name->TabOrder(), 1);

    QTest::mouseClick(form.BitBtn_Show->Widget(), Qt::LeftButton);
    EXPECT_EQ(form.Clicks, 1) << "a row without a gate binds its handler as it is";
}

TEST(Layout, AMenuTableMakesItsItemsUnderTheirParentsWithTheirKeys) {
    TForm_Placed form(nullptr);
    ASSERT_NE(form.MainMenu1, nullptr);
    EXPECT_EQ(form.MainMenu1->Name(), "MainMenu1");
    EXPECT_EQ(form.File1->Caption(), "&File");
    EXPECT_EQ(form.Show1->Caption(), "&Show");
    EXPECT_EQ(form.Show1->ShortCut(), scCtrl | 'W');

    auto *bar = form.Widget()->findChild<QMenuBar *>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction *> on_bar = bar->actions();
    // Two and not three, since Show1 belongs to File1's menu. The size is asserted before the list
    // is indexed.
    ASSERT_EQ(on_bar.size(), 2);
    EXPECT_EQ(on_bar[0], form.File1->Action());
    EXPECT_EQ(on_bar[1], form.Help1->Action());
    ASSERT_NE(form.File1->Action()->menu(), nullptr);
    EXPECT_TRUE(form.File1->Action()->menu()->actions().contains(form.Show1->Action()));

    form.Show();
    // Qt runs a window's shortcuts only while that window is active, so the test waits for this
    // before it presses the key.
    QApplication::setActiveWindow(form.Widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    // The key goes to the edit field and not to the menu, so the item's handler can run only by
    // way of its shortcut.
    QTest::keyClick(form.Edit_Name->Widget(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(form.Menu_Clicks, 1) << "Ctrl+W did not run the item's handler";
}

} // namespace
