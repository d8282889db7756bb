// The Make a Key Set window's layout: its settings, its controls in the order
// they are created, the working's memo and the buttons' roles.
#include "key_set/Key_Set_Unit.h"

#include "vcl/Layout.h"
#include "vcl/Save_Working.h"

namespace {

using Self = TForm_Key_Set;
// The faces of the program's other windows, bold; the working is a table, so
// it takes the classic fixed-pitch face.
const TFont_Row Text_Font = {"Arial", 16};
const TFont_Row Message_Font = {"Arial", 14};
const TFont_Row Working_Font = {"Courier New", 13};
// In the window's own colour the working reads as part of the window.
const TMemo_Options Working_Options = {TScrollStyle::ssVertical, true, true};

const char *const Caption = "Make a Key Set";
const TForm_Layout Layout = {
    "Form_Key_Set", Caption, TBorderStyle::bsDialog, 680, 550, TPosition::poMainFormCenter, true};

using Row = TLayout_Row<Self, TLabel, TEdit, TMemo, TBitBtn, TCheckBox>;

const TLabelled_Rows<Row> Rows = {.Client_Width = 680,
                                  .Margin = 8,
                                  .Label_Width = 180,
                                  .Field_Height = 28,
                                  .Line_Height = 24,
                                  .Button_Height = 30,
                                  .Label_Font = &Text_Font,
                                  .Line_Font = &Message_Font};
constexpr int Number_Width = 150;
constexpr int Key_Pair_Width = 260;

// A button of the step-by-step showing, in the heading's row above the
// working.
Row Step_Button(TBitBtn *Self::*Member, const char *Name, int Left, const char *Caption,
                const char *Hint, const char *Accessible_Name, int Tab_Order,
                THandler<Self> Click) {
    Row row =
        Rows.Button(Member, Name, Left, 324, 150, Caption, Hint, Accessible_Name, Tab_Order, Click);
    row.Height = 28;
    return row;
}

// Captions are UTF-8; U+00D7 is the multiplication sign.
const Row Controls[] = {
    Rows.Label(&Self::Label_Prime_P, "Label_Prime_P", 8, "First prime p:"),
    Rows.Field(&Self::Edit_Prime_P, "Edit_Prime_P", 8, Number_Width,
               "Enter a prime number here, of up to ten digits", "First prime p", 0,
               &Self::Edit_Prime_PChange, &Text_Font),
    Rows.Label(&Self::Label_Prime_Q, "Label_Prime_Q", 44, "Second prime q:"),
    Rows.Field(&Self::Edit_Prime_Q, "Edit_Prime_Q", 44, Number_Width,
               "Enter a second prime number here, different from p", "Second prime q", 1,
               &Self::Edit_Prime_QChange, &Text_Font),
    Rows.Label(&Self::Label_Exponent_E, "Label_Exponent_E", 80, "Public exponent e:"),
    Rows.Field(&Self::Edit_Exponent_E, "Edit_Exponent_E", 80, Number_Width,
               "Enter the public exponent here, or leave it empty for the smallest that works",
               "Public exponent e", 2, &Self::Edit_Exponent_EChange, &Text_Font),
    Rows.Button(&Self::BitBtn_Random_Primes, "BitBtn_Random_Primes", 362, 7, 180, "Random Primes",
                "Put two different random primes into p and q", "Random Primes", 3,
                &Self::BitBtn_Random_PrimesClick),
    Rows.Line(&Self::Label_Error, "Label_Error", 116),
    Rows.Label(&Self::Label_Modulus_N, "Label_Modulus_N", 148, "Modulus n:"),
    Rows.Result(&Self::Edit_Modulus_N, "Edit_Modulus_N", 148, Number_Width,
                "n = p \xC3\x97 q, the modulus of both pairs", "Modulus n", 4, &Text_Font),
    Rows.Label(&Self::Label_Phi, "Label_Phi", 184, "phi(n):"),
    Rows.Result(&Self::Edit_Phi, "Edit_Phi", 184, Number_Width, "phi(n) = (p - 1) \xC3\x97 (q - 1)",
                "phi(n)", 5, &Text_Font),
    Rows.Label(&Self::Label_Private_D, "Label_Private_D", 220, "Private exponent d:"),
    Rows.Result(&Self::Edit_Private_D, "Edit_Private_D", 220, Number_Width,
                "The inverse of e modulo phi(n)", "Private exponent d", 6, &Text_Font),
    Rows.Label(&Self::Label_Public_Pair, "Label_Public_Pair", 256, "Public pair:"),
    Rows.Result(&Self::Edit_Public_Pair, "Edit_Public_Pair", 256, Key_Pair_Width,
                "The public pair e, n: give it to whoever sends you messages", "Public pair", 7,
                &Text_Font),
    Rows.Button(&Self::BitBtn_Copy_Public, "BitBtn_Copy_Public", 472, 255, 200, "Copy Public Pair",
                "Copy the public pair to the clipboard", "Copy Public Pair", 8,
                &Self::BitBtn_Copy_PublicClick),
    Rows.Label(&Self::Label_Private_Pair, "Label_Private_Pair", 292, "Private pair:"),
    Rows.Result(&Self::Edit_Private_Pair, "Edit_Private_Pair", 292, Key_Pair_Width,
                "The private pair d, n: keep it to yourself", "Private pair", 9, &Text_Font),
    Rows.Button(&Self::BitBtn_Copy_Private, "BitBtn_Copy_Private", 472, 291, 200,
                "Copy Private Pair", "Copy the private pair to the clipboard", "Copy Private Pair",
                10, &Self::BitBtn_Copy_PrivateClick),
    Rows.Heading(&Self::Label_Working, "Label_Working", 328, "Working:"),
    // Beside the heading, the step-by-step showing of the working.
    {.Member = &Self::CheckBox_Step_By_Step,
     .Name = "CheckBox_Step_By_Step",
     .Left = 200,
     .Top = 324,
     .Width = 160,
     .Height = 28,
     .Caption = "Step by step",
     .Hint = "Show the table's rows one at a time",
     .Accessible_Name = "Step by step",
     .Font = &Text_Font,
     .Tab_Order = 11,
     .Event = &Self::CheckBox_Step_By_StepClick},
    Step_Button(&Self::BitBtn_Next_Step, "BitBtn_Next_Step", 368, "Next Step",
                "Show the next row of the working", "Next step", 12, &Self::BitBtn_Next_StepClick),
    Step_Button(&Self::BitBtn_All_Steps, "BitBtn_All_Steps", 522, "All Steps",
                "Show every row of the working", "All steps", 13, &Self::BitBtn_All_StepsClick),
    Rows.Memo(&Self::Memo_Working, "Memo_Working", 356, 148,
              "How the key set is worked out, step by step", "Working", &Working_Font, 14,
              &Working_Options),
    Save_Working_Row<Row>(8, 512, 120, 30, &Text_Font, 15),
    // Enter anywhere but on another button or in the working uses the key set.
    Rows.Button(&Self::BitBtn_Use_Key_Set, "BitBtn_Use_Key_Set", 392, 512, 140, "Use Key Set",
                "Put the public pair into the first key-pair field and the private pair into the "
                "second",
                "Use Key Set", 16, nullptr, TEdge_Rule::Stay, TButton_Role::Default, mrOk),
    Rows.Button(&Self::BitBtn_Close, "BitBtn_Close", 540, 512, 132, "Close", "Close this window",
                "Close", 17, &Self::BitBtn_CloseClick),
};

} // namespace

void TForm_Key_Set::Load_Layout() {
    Apply_Form_Layout(this, Layout);
    Create_Controls(this, Controls);
}
