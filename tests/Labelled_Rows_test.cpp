// The rows that the added windows are built from: each maker fills in what
// its kind of row shares, a table of them builds its controls in the rows'
// order with the keyboard going the same way, a field after a label is the
// label's buddy, and a button that follows a field stays beside it while the
// row has room and goes onto the next line when it has none.
#include "window_kit/Labelled_Rows.h"

#include "vcl/BitBtn.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/Memo.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

// Builds a sample form from a table of rows and checks the makers, the order of the controls, the
// keyboard, the buddies and the reflow against it. The makers turn short descriptions into full
// rows, and the form's constructor hands the finished table to Create_Controls, which fills the
// form's pointers through each row's Member. Tests that need controls make their own form, so the
// counters and the window width start afresh. The row order carries meaning: component index, tab
// order and buddy all follow from it.
class TForm_Rows : public TForm {
public:
    explicit TForm_Rows(TComponent *AOwner);

    // These start as null before the constructor's body runs, so what Create_Controls writes into
    // them stays. A control without a row in the table would remain null.
    TLabel *Label_Number = nullptr;
    TEdit *Edit_Number = nullptr;
    TBitBtn *BitBtn_Random = nullptr;
    TLabel *Label_Message = nullptr;
    TLabel *Label_Result = nullptr;
    TEdit *Edit_Result = nullptr;
    TEdit *Edit_Second = nullptr;
    TLabel *Label_Working = nullptr;
    TMemo *Memo_Working = nullptr;

    int Changes = 0;
    int Clicks = 0;
    void Edit_NumberChange(TObject * /*Sender*/) { ++Changes; }
    void BitBtn_RandomClick(TObject * /*Sender*/) { ++Clicks; }

    // False while the controls are being created and true from then on; Create_Controls is given
    // it along with the table.
    bool Handlers_Enabled = false;
};

using Self = TForm_Rows;
using Row = TLayout_Row<Self, TLabel, TEdit, TMemo, TBitBtn>;
// Must stand above the table: objects in one source file are initialised from top to bottom, and
// the table's initialiser calls the makers on this one.
const TWindow_Rows<Row> Rows;
constexpr int Field_Width = 200;
constexpr int Button_Width = 150;

// A row's position matters as much as its content: a field directly after a label becomes that
// label's buddy, and the keyboard goes down the table. Within a row, the named members must keep
// the order in which their struct declares them, or the code does not compile.
const Row Controls[] = {
    Rows.Label({.Member = &Self::Label_Number, .Name = "Label_Number", .Caption = "Number:"}),
    Rows.Field({.Member = &Self::Edit_Number,
                .Name = "Edit_Number",
                .Width = Field_Width,
                .Accessible_Name = "Number",
                .Event = &Self::Edit_NumberChange}),
    Rows.Button({.Member = &Self::BitBtn_Random,
                 .Name = "BitBtn_Random",
                 .Width = Button_Width,
                 .Caption = "Random",
                 .Accessible_Name = "Random",
                 .Event = &Self::BitBtn_RandomClick}),
    Rows.Line({.Member = &Self::Label_Message, .Name = "Label_Message"}),
    Rows.Label({.Member = &Self::Label_Result, .Name = "Label_Result", .Caption = "Result:"}),
    Rows.Result({.Member = &Self::Edit_Result,
                 .Name = "Edit_Result",
                 .Width = Field_Width,
                 .Accessible_Name = "Result"}),
    Rows.Next_Field({.Member = &Self::Edit_Second,
                     .Name = "Edit_Second",
                     .Width = Field_Width,
                     .Accessible_Name = "Second"}),
    Rows.Heading({.Member = &Self::Label_Working, .Name = "Label_Working", .Caption = "Working:"}),
    Rows.Memo({.Member = &Self::Memo_Working,
               .Name = "Memo_Working",
               .Width = 400,
               .Height = 120,
               .Accessible_Name = "Working"}),
};

// Both client sizes are 0, so the table asks for no size of its own; the last test still expects
// the window to open wide enough for a field with its button beside it.
const TForm_Layout Layout = {.Name = "Form_Rows",
                             .Caption = "Rows",
                             .Border_Style = TBorderStyle::bsSizeable,
                             .Client_Width = 0,
                             .Client_Height = 0,
                             .Position = TPosition::poDesigned,
                             .Row_Margin = Row_Margin,
                             .Line_Spacing = Line_Spacing};

TForm_Rows::TForm_Rows(TComponent *AOwner) : TForm(AOwner) {
    Apply_Form_Layout(this, Layout);
    // Comes after the form's own layout and before the flag is raised, so the controls are built
    // with the flag still false.
    Create_Controls(this, Controls, Handlers_Enabled);
    Handlers_Enabled = true;
}

// Gives a control's rectangle in the coordinates of its window, so that controls can be compared
// whatever their direct parents are. QRect counts its last pixel as inside: a control 200 wide at
// left 10 has its right at 209. The result is a copy and does not follow later moves.
QRect Place(const TControl *Control) {
    const QWidget *widget = Control->Widget();
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

TEST(Labelled_Rows, EachMakerFillsInWhatItsKindOfRowShares) {
    const Row field = Rows.Field({.Member = &Self::Edit_Number, .Name = "Field"});
    EXPECT_EQ(field.Flow, TFlow::Field);
    EXPECT_EQ(field.Height, Rows.Field_Height);
    EXPECT_EQ(field.Font, Rows.Label_Font);
    EXPECT_EQ(field.Tab_Order, Tab_In_Row_Order);
    EXPECT_FALSE(field.Read_Only);
    EXPECT_EQ(field.Least, 0) << "only a stretching field keeps a least width";
    EXPECT_EQ(Rows.Field({.Member = &Self::Edit_Number, .Name = "Wide", .Stretch = true}).Least,
              Rows.Stretch_Least);

    const Row result = Rows.Result({.Member = &Self::Edit_Result, .Name = "Result"});
    EXPECT_TRUE(result.Read_Only);
    EXPECT_EQ(result.Tab_Order, Tab_In_Row_Order) << "a result takes the keyboard for copying";
    EXPECT_EQ(Rows.Next_Field({.Member = &Self::Edit_Second, .Name = "Next"}).Flow, TFlow::Follow);

    // The height is given here and left out in the second button below, which shows that the
    // maker's default fills only a gap.
    const Row button =
        Rows.Button({.Member = &Self::BitBtn_Random, .Name = "Button", .Height = 40});
    EXPECT_EQ(button.Flow, TFlow::Follow);
    EXPECT_EQ(button.Height, 40) << "a height the row gives stays";
    EXPECT_EQ(Rows.Button({.Member = &Self::BitBtn_Random, .Name = "Button"}).Height,
              Rows.Button_Height);
    EXPECT_EQ(Rows.Buttons({.Member = &Self::BitBtn_Random, .Name = "First"}).Flow, TFlow::Row);

    const Row line = Rows.Line({.Member = &Self::Label_Message, .Name = "Line"});
    EXPECT_EQ(line.Flow, TFlow::Across);
    EXPECT_TRUE(line.Stretch);
    EXPECT_EQ(line.Height, Rows.Line_Height);
    EXPECT_EQ(line.Font, Rows.Line_Font);
    EXPECT_EQ(line.Tab_Order, -1) << "a line takes no focus";
    EXPECT_EQ(Rows.Heading({.Member = &Self::Label_Working, .Name = "Heading"}).Font,
              Rows.Label_Font);

    const Row memo = Rows.Memo({.Member = &Self::Memo_Working, .Name = "Memo"});
    EXPECT_EQ(memo.Flow, TFlow::Across);
    EXPECT_TRUE(memo.Grows);
    EXPECT_TRUE(memo.Read_Only);
    EXPECT_EQ(memo.Least, 1);
    EXPECT_EQ(memo.Tab_Order, Tab_In_Row_Order);

    const Row label = Rows.Label({.Member = &Self::Label_Number, .Name = "Label"});
    EXPECT_EQ(label.Flow, TFlow::Label);
    EXPECT_EQ(label.Tab_Order, -1);
}

TEST(Labelled_Rows, ATableBuildsItsControlsInRowOrderAndTabFollowsTheRows) {
    TForm_Rows form(nullptr);
    // Written out by hand instead of being taken from the table, so a row that points to the wrong
    // member shows up as a mismatch.
    const TControl *in_order[] = {form.Label_Number,  form.Edit_Number,   form.BitBtn_Random,
                                  form.Label_Message, form.Label_Result,  form.Edit_Result,
                                  form.Edit_Second,   form.Label_Working, form.Memo_Working};
    // Has to stop the test on a mismatch, because the loop below uses the form's count to index
    // both arrays.
    ASSERT_EQ(form.ComponentCount(), static_cast<int>(std::size(in_order)));
    for (int i = 0; i < form.ComponentCount(); ++i) {
        ASSERT_NE(in_order[i], nullptr);
        EXPECT_EQ(form.Components(i), in_order[i]) << "control " << i;
        EXPECT_EQ(in_order[i]->Widget()->objectName().toStdString(), Controls[i].Name);
    }
    // Only rows that take the keyboard are counted: the table's second, third, sixth, seventh and
    // ninth rows get 0 to 4, and the labels between them leave no gaps.
    EXPECT_EQ(form.Edit_Number->TabOrder(), 0);
    EXPECT_EQ(form.BitBtn_Random->TabOrder(), 1);
    EXPECT_EQ(form.Edit_Result->TabOrder(), 2);
    EXPECT_EQ(form.Edit_Second->TabOrder(), 3);
    EXPECT_EQ(form.Memo_Working->TabOrder(), 4);

    form.Show();
    QApplication::setActiveWindow(form.Widget());
    form.Edit_Number->SetFocus();
    // Starts after the number field, which already has the focus, and ends with it, so the fifth
    // Tab must leave the memo and wrap round to the start.
    const TControl *tab_order[] = {form.BitBtn_Random, form.Edit_Result, form.Edit_Second,
                                   form.Memo_Working, form.Edit_Number};
    for (const TControl *next : tab_order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(next->Focused()) << "Tab should reach " << next->Name() << ", reached "
                                     << QApplication::focusWidget()->objectName().toStdString();
    }

    // The rows' handlers are bound: typing changes, Space clicks.
    form.Edit_Number->SetFocus();
    // One change for each character. The counter is not reset beforehand, so 2 also means that
    // building and showing the form counted none.
    QTest::keyClicks(QApplication::focusWidget(), "12");
    EXPECT_EQ(form.Changes, 2);
    form.BitBtn_Random->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(form.Clicks, 1);
}

TEST(Labelled_Rows, AFieldAfterALabelIsItsBuddyAndTheNextFieldDoesNotTakeIt) {
    TForm_Rows form(nullptr);
    // The cast is unchecked and relies on a label's widget being a QLabel; buddy() gives null
    // where none was set.
    const auto buddy = [](const TLabel *Label) {
        return static_cast<const QLabel *>(Label->Widget())->buddy();
    };
    EXPECT_EQ(buddy(form.Label_Number), form.Edit_Number->Widget());
    EXPECT_EQ(buddy(form.Label_Result), form.Edit_Result->Widget());
    EXPECT_EQ(buddy(form.Label_Message), nullptr) << "a line across the window labels nothing";
    EXPECT_EQ(buddy(form.Label_Working), nullptr);
}

TEST(Labelled_Rows, AButtonFollowsItsFieldWhileTheRowHasRoomAndGoesBelowItWhenNot) {
    TForm_Rows form(nullptr);
    form.Show();
    // Lets the layout place the controls before they are measured; the same is needed after each
    // resize below.
    QApplication::processEvents();
    QRect field = Place(form.Edit_Number);
    QRect button = Place(form.BitBtn_Random);
    EXPECT_GE(button.left(), field.right()) << "the window opens wide enough for its rows";
    // Beside means that the button starts above the field's bottom edge. Equal tops are not asked
    // for, since the two may differ in height.
    EXPECT_LT(button.top(), field.bottom());

    // Narrower than a label, a field and a button side by side.
    form.Widget()->resize(Field_Width + 3 * Row_Margin + 40, form.Widget()->height());
    QApplication::processEvents();
    // Both rectangles are read anew, as the earlier ones still hold the wide placing. The field
    // and button together need 200 + 150 = 350, while the window was asked for 240 plus three
    // margins.
    field = Place(form.Edit_Number);
    button = Place(form.BitBtn_Random);
    EXPECT_GE(button.top(), field.bottom()) << "the button stays beside its field";
    EXPECT_LE(button.right(), form.Widget()->width()) << "the button is cut off";

    // Wide again, the button comes back beside its field.
    form.Widget()->resize(900, form.Widget()->height());
    QApplication::processEvents();
    field = Place(form.Edit_Number);
    button = Place(form.BitBtn_Random);
    EXPECT_GE(button.left(), field.right());
    EXPECT_LT(button.top(), field.bottom());
}

} // namespace
