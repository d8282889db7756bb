// The Break a Key window's layout: its settings, its controls in the order
// they are created, the working's memo and the buttons' roles.
#include "break_key/Break_Key_Unit.h"

#include "handout/Save_Working.h"
#include "vcl/Layout.h"
#include "window_kit/Working_Memo.h"

namespace {

using Self = TForm_Break_Key;

// The faces of the program's other windows, bold; the working is a table of
// numbers, so its columns line up in a fixed pitch.
const TFont_Row Text_Font = {"Arial", 16};
const TFont_Row Message_Font = {"Arial", 14};
const TFont_Row Working_Font = {"Courier New", 13, false, TFontPitch::fpFixed};
// Table rows must not wrap; long lines scroll instead. In the window's own
// colour the working reads as part of the window.
const TMemo_Options Working_Options = {TScrollStyle::ssVertical, true, true, Table_Lines};

const char *const Window_Caption = "Break a Key";
const TForm_Layout Layout = {"Form_Break_Key",
                             Window_Caption,
                             TBorderStyle::bsDialog,
                             760,
                             558,
                             TPosition::poMainFormCenter,
                             true};

using Row = TLayout_Row<Self, TLabel, TEdit, TMemo, TBitBtn, TProgressBar>;

Row Label(TLabel *Self::*Member, const char *Name, int Left, int Top, int Width,
          const char *Caption) {
    return {Member, Name, Left, Top, Width, 28, Caption, nullptr, nullptr, &Text_Font};
}

// The pair to break and the lines across the window; a line is hidden while
// it has no caption.
const TLabelled_Rows<Row> Rows = {.Client_Width = 760,
                                  .Margin = 8,
                                  .Label_Width = 200,
                                  .Field_Height = 28,
                                  .Line_Height = 24,
                                  .Button_Height = 30,
                                  .Label_Font = &Text_Font,
                                  .Line_Font = &Message_Font};

Row Field(TEdit *Self::*Member, const char *Name, int Left, int Top, int Width, const char *Hint,
          const char *Accessible_Name, int Tab_Order, THandler<Self> Change, bool Read_Only) {
    return {Member,          Name,       Left,      Top,    Width,    28, nullptr, Hint,
            Accessible_Name, &Text_Font, Tab_Order, Change, Read_Only};
}

// A button is read by its caption.
Row Button(TBitBtn *Self::*Member, const char *Name, int Left, int Top, int Width,
           const char *Caption, const char *Hint, int Tab_Order, THandler<Self> Click,
           TButton_Role Role = TButton_Role::None, TModalResult Result = mrNone) {
    return Rows.Button(Member, Name, Left, Top, Width, Caption, Hint, Caption, Tab_Order, Click,
                       TEdge_Rule::Stay, Role, Result);
}

// Captions are UTF-8; U+00D7 is the multiplication sign. Enter anywhere but
// on another button or in the working breaks the pair; Escape cancels a run
// before it would close the window.
const Row Controls[] = {
    Rows.Label(&Self::Label_Public_Pair, "Label_Public_Pair", 8, "Public pair to break:"),
    Rows.Field(&Self::Edit_Public_Pair, "Edit_Public_Pair", 8, 400,
               "Enter a public pair e, n here: e and n of up to 19 digits each",
               "Public pair to break", 0, &Self::Edit_Public_PairChange, &Text_Font),
    Rows.Label(&Self::Label_Bits, "Label_Bits", 44, "Bits of n:"),
    Rows.Field(&Self::Edit_Bits, "Edit_Bits", 44, 60,
               "How many bits n has in a random public pair, from 6 to 60", "Bits of n", 1,
               &Self::Edit_BitsChange, &Text_Font),
    Button(&Self::BitBtn_Random_Public_Pair, "BitBtn_Random_Public_Pair", 292, 43, 220,
           "Random Public Pair",
           "Put a random public pair whose n has that many bits into the public pair to break", 2,
           &Self::BitBtn_Random_Public_PairClick),
    // Beside the button that it explains while that is disabled.
    {&Self::Label_Bits_Message, "Label_Bits_Message", 520, 46, 232, 24, nullptr, nullptr, nullptr,
     &Message_Font},
    Button(&Self::BitBtn_Break, "BitBtn_Break", 8, 80, 120, "Break",
           "Find the two primes of n with three methods, then phi(n) and the private exponent d", 3,
           &Self::BitBtn_BreakClick, TButton_Role::Default),
    Button(&Self::BitBtn_Cancel, "BitBtn_Cancel", 136, 80, 120, "Cancel",
           "Stop the methods; what the finished ones found stays", 4, &Self::BitBtn_CancelClick,
           TButton_Role::Cancel),
    {&Self::ProgressBar_Run, "ProgressBar_Run", 272, 84, 480, 22, nullptr,
     "How far the running method has come", "Progress"},
    // The message for a pair that cannot be broken shows in place of the
    // methods' lines; the list of up to 63 prime factors takes three.
    Rows.Line(&Self::Label_Message, "Label_Message", 118, 72),
    Rows.Line(&Self::Label_Pollards_Rho, "Label_Pollards_Rho", 118),
    Rows.Line(&Self::Label_Fermat, "Label_Fermat", 142),
    Rows.Line(&Self::Label_Trial_Division, "Label_Trial_Division", 166),
    Label(&Self::Label_Prime_P, "Label_Prime_P", 8, 200, 170, "Prime factor p:"),
    Field(&Self::Edit_Prime_P, "Edit_Prime_P", 184, 200, 196, "The smaller prime factor of n",
          "Prime factor p", 5, nullptr, true),
    Label(&Self::Label_Prime_Q, "Label_Prime_Q", 396, 200, 160, "Prime factor q:"),
    Field(&Self::Edit_Prime_Q, "Edit_Prime_Q", 556, 200, 196, "The larger prime factor of n",
          "Prime factor q", 6, nullptr, true),
    Label(&Self::Label_Phi, "Label_Phi", 8, 236, 170, "phi(n):"),
    Field(&Self::Edit_Phi, "Edit_Phi", 184, 236, 196, "phi(n) = (p - 1) \xC3\x97 (q - 1)", "phi(n)",
          7, nullptr, true),
    Label(&Self::Label_Private_D, "Label_Private_D", 396, 236, 160, "Private exponent d:"),
    Field(&Self::Edit_Private_D, "Edit_Private_D", 556, 236, 196, "The inverse of e modulo phi(n)",
          "Private exponent d", 8, nullptr, true),
    Label(&Self::Label_Private_Pair, "Label_Private_Pair", 8, 272, 170, "Private pair:"),
    Field(&Self::Edit_Private_Pair, "Edit_Private_Pair", 184, 272, 368,
          "The private pair d, n that belongs to the public pair", "Private pair", 9, nullptr,
          true),
    Button(&Self::BitBtn_Copy_Private, "BitBtn_Copy_Private", 560, 271, 192, "Copy Private Pair",
           "Copy the private pair to the clipboard", 10, &Self::BitBtn_Copy_PrivateClick),
    Rows.Line(&Self::Label_Not_Usable, "Label_Not_Usable", 308),
    Rows.Line(&Self::Label_Same_Exponents, "Label_Same_Exponents", 332),
    {&Self::Label_Working, "Label_Working", 8, 360, 180, 24, "Working:", nullptr, nullptr,
     &Text_Font},
    Rows.Memo(&Self::Memo_Working, "Memo_Working", 384, 126,
              "How n was factored and d worked out, step by step", "Working", &Working_Font, 11,
              &Working_Options),
    Save_Working_Row<Row>(8, 520, 120, 30, &Text_Font, 12),
    Print_Working_Row<Row>(136, 520, 120, 30, &Text_Font, 12),
    Button(&Self::BitBtn_Use_Key_Set, "BitBtn_Use_Key_Set", 472, 520, 140, "Use Key Set",
           "Put the public pair into the first key-pair field and the private pair into the "
           "second",
           13, nullptr, TButton_Role::None, mrOk),
    Button(&Self::BitBtn_Close, "BitBtn_Close", 620, 520, 132, "Close", "Close this window", 14,
           &Self::BitBtn_CloseClick),
};

} // namespace

void TForm_Break_Key::Load_Layout() {
    Apply_Form_Layout(this, Layout);
    Create_Controls(this, Controls, Handlers_Enabled);
    ProgressBar_Run->SetMax(Progress_Steps);
    Label_Message->SetWordWrap(true);
    Label_Message->SetLayout(TTextLayout::tlTop);
    OnHide = Bind(this, &Self::FormHide);
}
