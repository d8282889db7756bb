// The Working window's layout: its settings and its rows in the order of the
// keyboard. The table takes the window's width and the height it has to
// spare; the buttons follow along the bottom, Close at the right.
#include "working/Working_Unit.h"

#include "handout/Save_Working.h"
#include "window_kit/Labelled_Rows.h"

namespace {

using Self = TForm_Working;

constexpr int Button_Width = 80;
constexpr int Step_Box_Width = 120;
constexpr int Step_Button_Width = 90;

// The steps are a table of numbers: their columns line up in a fixed pitch.
const TFont_Row Steps_Font = {"Liberation Mono", 13, false, TFontPitch::fpFixed};
// Its prose wraps; the tables' lines never do, a wide table scrolls instead.
const TMemo_Options Table_Options = {TScrollStyle::ssVertical, true, false, Table_Lines};

const char *const Window_Caption = "Working";
const TForm_Layout Layout = {.Name = "Form_Working",
                             .Caption = Window_Caption,
                             .Border_Style = TBorderStyle::bsSizeable,
                             .Client_Width = 0,
                             .Client_Height = 0,
                             .Position = TPosition::poDesigned,
                             .Row_Margin = Row_Margin,
                             .Line_Spacing = Line_Spacing};

using Row = TLayout_Row<Self, TMemo, TBitBtn, TCheckBox>;
// The buttons keep the window's own face.
const TWindow_Rows<Row> Rows = {.Button_Height = 32, .Label_Font = nullptr};

const Row Controls[] = {
    Rows.Memo({.Member = &Self::Memo_Working,
               .Name = "Memo_Working",
               .Width = 624,
               .Height = 424,
               .Accessible_Name = "Working",
               .Font = &Steps_Font,
               .Memo = &Table_Options,
               .Least_Height = 120}),
    Rows.Buttons(Save_Working_Row<Row>(0, 0, Button_Width, 32, nullptr, Tab_In_Row_Order)),
    Rows.Button(Print_Working_Row<Row>(0, 0, Button_Width, 32, nullptr, Tab_In_Row_Order)),
    Rows.Button({.Member = &Self::CheckBox_Step_By_Step,
                 .Name = "CheckBox_Step_By_Step",
                 .Width = Step_Box_Width,
                 .Caption = "Step by step",
                 .Hint = "Show each table's rows one at a time",
                 .Accessible_Name = "Step by step",
                 .Event = &Self::CheckBox_Step_By_StepClick}),
    Rows.Button({.Member = &Self::BitBtn_Next_Step,
                 .Name = "BitBtn_Next_Step",
                 .Width = Step_Button_Width,
                 .Caption = "Next Step",
                 .Hint = "Show the next row of the working",
                 .Accessible_Name = "Next step",
                 .Event = &Self::BitBtn_Next_StepClick}),
    Rows.Button({.Member = &Self::BitBtn_All_Steps,
                 .Name = "BitBtn_All_Steps",
                 .Width = Step_Button_Width,
                 .Caption = "All Steps",
                 .Hint = "Show every row of the working",
                 .Accessible_Name = "All steps",
                 .Event = &Self::BitBtn_All_StepsClick}),
    Rows.Button({.Member = &Self::BitBtn_Close,
                 .Name = "BitBtn_Close",
                 .Width = Button_Width,
                 .Caption = "&Close",
                 .Accessible_Name = "Close",
                 .Event = &Self::BitBtn_CloseClick,
                 .Push_Right = true}),
};

} // namespace

void TForm_Working::Load_Layout() {
    Apply_Form_Layout(this, Layout);
    Create_Controls(this, Controls);
    OnHide = Bind(this, &Self::FormHide);
}
