// The Make a Key Set window's layout: its settings, its rows in the order of
// the keyboard, the working's memo and the buttons' roles.
#include "key_set/Key_Set_Unit.h"

#include "handout/Save_Working.h"
#include "window_kit/Labelled_Rows.h"

namespace {

using Self = TForm_Key_Set;
// The working is a table, so it takes the classic fixed-pitch face, bold as
// the rest of the window.
const TFont_Row Working_Font = {"Courier New", 13};
// In the window's own colour the working reads as part of the window.
const TMemo_Options Working_Options = {TScrollStyle::ssVertical, true, true, Table_Lines};

// A row of settings that Load_Layout hands to the form. The designators must stay in the order in
// which TForm_Layout declares its members, as C++20 demands, and a member that is left out takes
// its default. No size is fixed here: width and height are 0, while the rows below bring widths of
// their own. Because Close_On_Escape is set, no button in the table is given a role for Escape,
// the Close button included; whoever turns it off must give that key to something else.
const TForm_Layout Layout = {.Name = "Form_Key_Set",
                             .Caption = "Make a Key Set",
                             .Border_Style = TBorderStyle::bsDialog,
                             .Client_Width = 0,
                             .Client_Height = 0,
                             .Position = TPosition::poMainFormCenter,
                             .Close_On_Escape = true,
                             .Row_Margin = Row_Margin,
                             .Line_Spacing = Line_Spacing};

using Row = TLayout_Row<Self, TLabel, TEdit, TMemo, TBitBtn, TCheckBox>;
// Rows must stay above Controls: objects in one source file are initialised in the order of their
// definition, and Controls calls Rows while it is being filled. Being const and without an
// initialiser, it needs a type that can be default-constructed as a constant, and the helpers used
// on it must be callable on a const object. Each helper takes a partly filled row, so what an
// entry omits, such as Left, Top or Tab_Order, is left to the helper or to Row's defaults.
const TWindow_Rows<Row> Rows;
// One width for the three inputs p, q and e and the three results n, phi(n) and d, so that these
// six fields match. It has to suit the widest of them, n, which is the product of both primes. The
// Step by step box is also 150 wide, but through a number of its own, so it doesn't follow a
// change made here.
constexpr int Number_Width = 150;
// Wider than Number_Width by 110, because each of the two pair fields holds two numbers, an
// exponent and n. If larger moduli are ever let in, both this width and Number_Width need another
// look.
constexpr int Key_Pair_Width = 260;
// Shared by both copy buttons so that they are equally wide although their captions are not: "Copy
// Private Pair" is one letter longer than "Copy Public Pair" and is the one that has to fit.
constexpr int Copy_Width = 200;

// Captions are UTF-8; U+00D7 is the multiplication sign.
const Row Controls[] = {
    Rows.Label(
        {.Member = &Self::Label_Prime_P, .Name = "Label_Prime_P", .Caption = "First prime p:"}),
    Rows.Field({.Member = &Self::Edit_Prime_P,
                .Name = "Edit_Prime_P",
                .Width = Number_Width,
                .Hint = "Enter a prime number here, of up to ten digits",
                .Accessible_Name = "First prime p",
                .Event = &Self::Edit_Prime_PChange}),
    Rows.Label(
        {.Member = &Self::Label_Prime_Q, .Name = "Label_Prime_Q", .Caption = "Second prime q:"}),
    Rows.Field({.Member = &Self::Edit_Prime_Q,
                .Name = "Edit_Prime_Q",
                .Width = Number_Width,
                .Hint = "Enter a second prime number here, different from p",
                .Accessible_Name = "Second prime q",
                .Event = &Self::Edit_Prime_QChange}),
    Rows.Label({.Member = &Self::Label_Exponent_E,
                .Name = "Label_Exponent_E",
                .Caption = "Public exponent e:"}),
    Rows.Field({.Member = &Self::Edit_Exponent_E,
                .Name = "Edit_Exponent_E",
                .Width = Number_Width,
                .Hint = "Enter the public exponent here, or leave it empty for the smallest that "
                        "works",
                .Accessible_Name = "Public exponent e",
                .Event = &Self::Edit_Exponent_EChange}),
    Rows.Button({.Member = &Self::BitBtn_Random_Primes,
                 .Name = "BitBtn_Random_Primes",
                 .Width = 180,
                 .Caption = "Random Primes",
                 .Hint = "Put two different random primes into p and q",
                 .Accessible_Name = "Random Primes",
                 .Event = &Self::BitBtn_Random_PrimesClick}),
    Rows.Line({.Member = &Self::Label_Error, .Name = "Label_Error"}),
    Rows.Label(
        {.Member = &Self::Label_Modulus_N, .Name = "Label_Modulus_N", .Caption = "Modulus n:"}),
    Rows.Result({.Member = &Self::Edit_Modulus_N,
                 .Name = "Edit_Modulus_N",
                 .Width = Number_Width,
                 .Hint = "n = p \xC3\x97 q, the modulus of both pairs",
                 .Accessible_Name = "Modulus n"}),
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
    Rows.Label({.Member = &Self::Label_Public_Pair,
                .Name = "Label_Public_Pair",
                .Caption = "Public pair:"}),
    Rows.Result({.Member = &Self::Edit_Public_Pair,
                 .Name = "Edit_Public_Pair",
                 .Width = Key_Pair_Width,
                 .Hint = "The public pair e, n: give it to whoever sends you messages",
                 .Accessible_Name = "Public pair"}),
    Rows.Button({.Member = &Self::BitBtn_Copy_Public,
                 .Name = "BitBtn_Copy_Public",
                 .Width = Copy_Width,
                 .Caption = "Copy Public Pair",
                 .Hint = "Copy the public pair to the clipboard",
                 .Accessible_Name = "Copy Public Pair",
                 .Event = &Self::BitBtn_Copy_PublicClick}),
    Rows.Label({.Member = &Self::Label_Private_Pair,
                .Name = "Label_Private_Pair",
                .Caption = "Private pair:"}),
    Rows.Result({.Member = &Self::Edit_Private_Pair,
                 .Name = "Edit_Private_Pair",
                 .Width = Key_Pair_Width,
                 .Hint = "The private pair d, n: keep it to yourself",
                 .Accessible_Name = "Private pair"}),
    Rows.Button({.Member = &Self::BitBtn_Copy_Private,
                 .Name = "BitBtn_Copy_Private",
                 .Width = Copy_Width,
                 .Caption = "Copy Private Pair",
                 .Hint = "Copy the private pair to the clipboard",
                 .Accessible_Name = "Copy Private Pair",
                 .Event = &Self::BitBtn_Copy_PrivateClick}),
    // The working's heading, and beside it its tables row by row, for a
    // class to follow.
    Rows.Label({.Member = &Self::Label_Working, .Name = "Label_Working", .Caption = "Working:"}),
    Rows.Field({.Member = &Self::CheckBox_Step_By_Step,
                .Name = "CheckBox_Step_By_Step",
                .Width = 150,
                .Caption = "Step by step",
                .Hint = "Show the table's rows one at a time",
                .Accessible_Name = "Step by step",
                .Event = &Self::CheckBox_Step_By_StepClick}),
    Rows.Button({.Member = &Self::BitBtn_Next_Step,
                 .Name = "BitBtn_Next_Step",
                 .Width = 130,
                 .Caption = "Next Step",
                 .Hint = "Show the next row of the working",
                 .Accessible_Name = "Next step",
                 .Event = &Self::BitBtn_Next_StepClick}),
    Rows.Button({.Member = &Self::BitBtn_All_Steps,
                 .Name = "BitBtn_All_Steps",
                 .Width = 130,
                 .Caption = "All Steps",
                 .Hint = "Show every row of the working",
                 .Accessible_Name = "All steps",
                 .Event = &Self::BitBtn_All_StepsClick}),
    Rows.Memo({.Member = &Self::Memo_Working,
               .Name = "Memo_Working",
               .Width = 664,
               .Height = 150,
               .Hint = "How the key set is worked out, step by step",
               .Accessible_Name = "Working",
               .Font = &Working_Font,
               .Memo = &Working_Options}),
    Rows.Buttons(Save_Working_Row<Row>(0, 0, 120, 30, &Text_Font, Tab_In_Row_Order)),
    Rows.Button(Print_Working_Row<Row>(0, 0, 120, 30, &Text_Font, Tab_In_Row_Order)),
    // Enter anywhere but on another button or in the working uses the key set.
    Rows.Button({.Member = &Self::BitBtn_Use_Key_Set,
                 .Name = "BitBtn_Use_Key_Set",
                 .Width = 140,
                 .Caption = "Use Key Set",
                 .Hint = "Put the public pair into the first key-pair field and the private pair "
                         "into the second",
                 .Accessible_Name = "Use Key Set",
                 .Role = TButton_Role::Default,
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

// Builds the window from the two tables above, which are constant, so each window made this way
// starts from the same data. The tables may be filled during program start-up; a global form in
// another source file, whose constructor came here, could find them still empty. A new control
// needs a member in TForm_Key_Set and a row in Controls, plus a handler if the row names an Event.
// Save_Working_Row relies on the same: the class must have BitBtn_Save and BitBtn_SaveClick under
// exactly these names.
void TForm_Key_Set::Load_Layout() {
    // Only the form's own settings go in here, before this method has created any control of the
    // table.
    Apply_Form_Layout(this, Layout);
    // The rows name their controls and handlers through pointers to members, so this call supplies
    // the object they belong to. The memo's row also holds the addresses of Working_Font and
    // Working_Options, which therefore have to be objects that last, not locals. Use Key Set has
    // no Event: its Modal_Result of mrOk ends the modal window and tells the caller that the key
    // set was accepted, whereas Close goes through its click handler.
    Create_Controls(this, Controls, Handlers_Enabled);
}
