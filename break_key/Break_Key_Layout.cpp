// The Break a Key window's layout: its settings, its rows in the order of the
// keyboard, the working's memo and the buttons' roles. Every line keeps its
// room while it is hidden, so that the rows below stay where they are as
// each method reports.
#include "break_key/Break_Key_Unit.h"

#include "handout/Save_Working.h"
#include "window_kit/Labelled_Rows.h"
#include "window_kit/Working_Memo.h"

namespace {

using Self = TForm_Break_Key;

// The working is a table of numbers, so its columns line up in a fixed
// pitch.
const TFont_Row Working_Font = {"Courier New", 13, false, TFontPitch::fpFixed};
// Its prose wraps, its tables' rows stay whole. In the window's own colour
// the working reads as part of the window.
const TMemo_Options Working_Options = {TScrollStyle::ssVertical, true, true, Table_Lines};

const TForm_Layout Layout = {.Name = "Form_Break_Key",
                             .Caption = "Break a Key",
                             .Border_Style = TBorderStyle::bsDialog,
                             .Client_Width = 0,
                             .Client_Height = 0,
                             .Position = TPosition::poMainFormCenter,
                             .Close_On_Escape = true,
                             .Row_Margin = Row_Margin,
                             .Line_Spacing = Line_Spacing};

using Row = TLayout_Row<Self, TLabel, TEdit, TMemo, TBitBtn, TProgressBar>;
const TWindow_Rows<Row> Rows;

// Wide enough for a pair of two 19-digit numbers, and for one such number;
// the pairs stretch to the window's edge or to the button beside them.
constexpr int Pair_Width = 400;
constexpr int Number_Width = 196;
constexpr int Private_Pair_Width = 368;
// The progress bar ends at the right margin of a window 760 wide.
constexpr int Progress_Width = 488;

// Captions are UTF-8; U+00D7 is the multiplication sign. Enter anywhere but
// on another button or in the working breaks the pair; Escape cancels a run
// before it would close the window.
const Row Controls[] = {
    Rows.Label({.Member = &Self::Label_Public_Pair,
                .Name = "Label_Public_Pair",
                .Caption = "Public pair to break:"}),
    Rows.Field({.Member = &Self::Edit_Public_Pair,
                .Name = "Edit_Public_Pair",
                .Width = Pair_Width,
                .Hint = "Enter a public pair e, n here: e and n of up to 19 digits each",
                .Accessible_Name = "Public pair to break",
                .Event = &Self::Edit_Public_PairChange,
                .Stretch = true}),
    Rows.Label({.Member = &Self::Label_Bits, .Name = "Label_Bits", .Caption = "Bits of n:"}),
    Rows.Field({.Member = &Self::Edit_Bits,
                .Name = "Edit_Bits",
                .Width = 60,
                .Hint = "How many bits n has in a random public pair, from 6 to 60",
                .Accessible_Name = "Bits of n",
                .Event = &Self::Edit_BitsChange}),
    Rows.Button({.Member = &Self::BitBtn_Random_Public_Pair,
                 .Name = "BitBtn_Random_Public_Pair",
                 .Width = 220,
                 .Caption = "Random Public Pair",
                 .Hint = "Put a random public pair whose n has that many bits into the public "
                         "pair to break",
                 .Accessible_Name = "Random Public Pair",
                 .Event = &Self::BitBtn_Random_Public_PairClick}),
    // Why Random Public Pair is disabled, under it.
    Rows.Line({.Member = &Self::Label_Bits_Message, .Name = "Label_Bits_Message"}),
    Rows.Buttons({.Member = &Self::BitBtn_Break,
                  .Name = "BitBtn_Break",
                  .Width = 120,
                  .Caption = "Break",
                  .Hint = "Find the two primes of n with three methods, then phi(n) and the "
                          "private exponent d",
                  .Accessible_Name = "Break",
                  .Event = &Self::BitBtn_BreakClick,
                  .Role = TButton_Role::Default}),
    Rows.Button({.Member = &Self::BitBtn_Cancel,
                 .Name = "BitBtn_Cancel",
                 .Width = 120,
                 .Caption = "Cancel",
                 .Hint = "Stop the methods; what the finished ones found stays",
                 .Accessible_Name = "Cancel",
                 .Event = &Self::BitBtn_CancelClick,
                 .Role = TButton_Role::Cancel}),
    {.Member = &Self::ProgressBar_Run,
     .Name = "ProgressBar_Run",
     .Width = Progress_Width,
     .Height = 22,
     .Hint = "How far the running method has come",
     .Accessible_Name = "Progress",
     .Flow = TFlow::Follow,
     .Least = 120,
     .Stretch = true},
    // The message for a pair that cannot be broken, then each method's line.
    Rows.Line({.Member = &Self::Label_Message, .Name = "Label_Message"}),
    Rows.Line({.Member = &Self::Label_Pollards_Rho, .Name = "Label_Pollards_Rho"}),
    Rows.Line({.Member = &Self::Label_Fermat, .Name = "Label_Fermat"}),
    Rows.Line({.Member = &Self::Label_Trial_Division, .Name = "Label_Trial_Division"}),
    Rows.Label(
        {.Member = &Self::Label_Prime_P, .Name = "Label_Prime_P", .Caption = "Prime factor p:"}),
    Rows.Result({.Member = &Self::Edit_Prime_P,
                 .Name = "Edit_Prime_P",
                 .Width = Number_Width,
                 .Hint = "The smaller prime factor of n",
                 .Accessible_Name = "Prime factor p"}),
    Rows.Label(
        {.Member = &Self::Label_Prime_Q, .Name = "Label_Prime_Q", .Caption = "Prime factor q:"}),
    Rows.Result({.Member = &Self::Edit_Prime_Q,
                 .Name = "Edit_Prime_Q",
                 .Width = Number_Width,
                 .Hint = "The larger prime factor of n",
                 .Accessible_Name = "Prime factor q"}),
    Rows.Label({.Member = &Self::Label_Phi, .Name = "Label_Phi", .Caption = "phi(n):"}),
    Rows.Result({.Member = &Self::Edit_Phi,
                 .Name = "Edit_Phi",
                 .Width = Number_Width,
                 .Hint = "phi(n) = (p - 1) \xC3\x97 (q - 1)",
                 .Accessible_Name = "phi(n)"}),
    Rows.Label({.Member = &Self::Label_Private_D,
                .Name = "Label_Private_D",
                .Caption = "Private exponent d:"}),
    Rows.Result({.Member = &Self::Edit_Private_D,
                 .Name = "Edit_Private_D",
                 .Width = Number_Width,
                 .Hint = "The inverse of e modulo phi(n)",
                 .Accessible_Name = "Private exponent d"}),
    Rows.Label({.Member = &Self::Label_Private_Pair,
                .Name = "Label_Private_Pair",
                .Caption = "Private pair:"}),
    Rows.Result({.Member = &Self::Edit_Private_Pair,
                 .Name = "Edit_Private_Pair",
                 .Width = Private_Pair_Width,
                 .Hint = "The private pair d, n that belongs to the public pair",
                 .Accessible_Name = "Private pair",
                 .Stretch = true}),
    Rows.Button({.Member = &Self::BitBtn_Copy_Private,
                 .Name = "BitBtn_Copy_Private",
                 .Width = 192,
                 .Caption = "Copy Private Pair",
                 .Hint = "Copy the private pair to the clipboard",
                 .Accessible_Name = "Copy Private Pair",
                 .Event = &Self::BitBtn_Copy_PrivateClick}),
    Rows.Line({.Member = &Self::Label_Not_Usable, .Name = "Label_Not_Usable"}),
    Rows.Line({.Member = &Self::Label_Same_Exponents, .Name = "Label_Same_Exponents"}),
    Rows.Heading({.Member = &Self::Label_Working, .Name = "Label_Working", .Caption = "Working:"}),
    Rows.Memo({.Member = &Self::Memo_Working,
               .Name = "Memo_Working",
               .Width = 744,
               .Height = 126,
               .Hint = "How n was factored and d worked out, step by step",
               .Accessible_Name = "Working",
               .Font = &Working_Font,
               .Memo = &Working_Options}),
    Rows.Buttons(Save_Working_Row<Row>(0, 0, 120, 30, &Text_Font, Tab_In_Row_Order)),
    Rows.Button(Print_Working_Row<Row>(0, 0, 120, 30, &Text_Font, Tab_In_Row_Order)),
    Rows.Button({.Member = &Self::BitBtn_Use_Key_Set,
                 .Name = "BitBtn_Use_Key_Set",
                 .Width = 140,
                 .Caption = "Use Key Set",
                 .Hint = "Put the public pair into the first key-pair field and the private pair "
                         "into the second",
                 .Accessible_Name = "Use Key Set",
                 .Modal_Result = mrOk,
                 .Push_Right = true}),
    Rows.Button({.Member = &Self::BitBtn_Close,
                 .Name = "BitBtn_Close",
                 .Width = 132,
                 .Caption = "Close",
                 .Hint = "Close this window",
                 .Accessible_Name = "Close",
                 .Event = &Self::BitBtn_CloseClick}),
};

} // namespace

void TForm_Break_Key::Load_Layout() {
    Apply_Form_Layout(this, Layout);
    Create_Controls(this, Controls, Handlers_Enabled);
    ProgressBar_Run->SetMax(Progress_Steps);
    OnHide = Bind(this, &Self::FormHide);
}
