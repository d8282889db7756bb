// The Working window's layout: its settings and its controls in the order
// they are created; the table follows the window's edges, Save its
// bottom-left corner and Close its bottom-right corner.
#include "working/Working_Unit.h"

#include "handout/Save_Working.h"
#include "vcl/Layout.h"

namespace {

using Self = TForm_Working;

constexpr int Client_Width = 640;
constexpr int Client_Height = 480;
constexpr int Margin = 8;
constexpr int Button_Width = 80;
constexpr int Button_Height = 32;

// The steps are a table of numbers: their columns line up in a fixed pitch.
const TFont_Row Table_Font = {"Liberation Mono", 13, false, TFontPitch::fpFixed};
// Table rows must not wrap; long lines scroll instead.
const TMemo_Options Table_Options = {TScrollStyle::ssBoth, false};

const char *const Window_Caption = "Working";
const TForm_Layout Layout = {"Form_Working", Window_Caption, TBorderStyle::bsSizeable,
                             Client_Width,   Client_Height,  TPosition::poDesigned};

using Row = TLayout_Row<Self, TMemo, TBitBtn, TCheckBox>;

constexpr int Bottom_Top = Client_Height - Margin - Button_Height;
constexpr int Print_Left = Margin + Button_Width + Margin;
constexpr int Step_Left = Print_Left + Button_Width + Margin;
constexpr int Step_Box_Width = 120;
constexpr int Step_Button_Width = 90;

// The controls of the step-by-step showing, along the bottom edge.
Row Step_Button(TBitBtn *Self::*Member, const char *Name, int Left, const char *Caption,
                const char *Hint, const char *Accessible_Name, int Tab_Order,
                THandler<Self> Click) {
    return {.Member = Member,
            .Name = Name,
            .Left = Left,
            .Top = Bottom_Top,
            .Width = Step_Button_Width,
            .Height = Button_Height,
            .Caption = Caption,
            .Hint = Hint,
            .Accessible_Name = Accessible_Name,
            .Tab_Order = Tab_Order,
            .Event = Click,
            .Bottom = TEdge_Rule::Move};
}

const Row Controls[] = {
    {.Member = &Self::Memo_Working,
     .Name = "Memo_Working",
     .Left = Margin,
     .Top = Margin,
     .Width = Client_Width - 2 * Margin,
     .Height = Client_Height - 3 * Margin - Button_Height,
     .Accessible_Name = "Working",
     .Font = &Table_Font,
     .Tab_Order = 0,
     .Read_Only = true,
     .Right = TEdge_Rule::Stretch,
     .Bottom = TEdge_Rule::Stretch,
     .Memo = &Table_Options},
    Save_Working_Row<Row>(Margin, Client_Height - Margin - Button_Height, Button_Width,
                          Button_Height, nullptr, 1, TEdge_Rule::Stay, TEdge_Rule::Move),
    Print_Working_Row<Row>(Print_Left, Client_Height - Margin - Button_Height, Button_Width,
                           Button_Height, nullptr, 1, TEdge_Rule::Stay, TEdge_Rule::Move),
    {.Member = &Self::CheckBox_Step_By_Step,
     .Name = "CheckBox_Step_By_Step",
     .Left = Step_Left,
     .Top = Bottom_Top,
     .Width = Step_Box_Width,
     .Height = Button_Height,
     .Caption = "Step by step",
     .Hint = "Show each table's rows one at a time",
     .Accessible_Name = "Step by step",
     .Tab_Order = 2,
     .Event = &Self::CheckBox_Step_By_StepClick,
     .Bottom = TEdge_Rule::Move},
    Step_Button(&Self::BitBtn_Next_Step, "BitBtn_Next_Step", Step_Left + Step_Box_Width + Margin,
                "Next Step", "Show the next row of the working", "Next step", 3,
                &Self::BitBtn_Next_StepClick),
    Step_Button(&Self::BitBtn_All_Steps, "BitBtn_All_Steps",
                Step_Left + Step_Box_Width + Step_Button_Width + 2 * Margin, "All Steps",
                "Show every row of the working", "All steps", 4, &Self::BitBtn_All_StepsClick),
    {.Member = &Self::BitBtn_Close,
     .Name = "BitBtn_Close",
     .Left = Client_Width - Margin - Button_Width,
     .Top = Client_Height - Margin - Button_Height,
     .Width = Button_Width,
     .Height = Button_Height,
     .Caption = "&Close",
     .Accessible_Name = "Close",
     .Tab_Order = 5,
     .Event = &Self::BitBtn_CloseClick,
     .Right = TEdge_Rule::Move,
     .Bottom = TEdge_Rule::Move},
};

} // namespace

void TForm_Working::Load_Layout() {
    Apply_Form_Layout(this, Layout);
    Create_Controls(this, Controls);
    OnHide = Bind(this, &Self::FormHide);
}
