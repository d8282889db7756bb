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

const char *const Caption = "Working";
const TForm_Layout Layout = {"Form_Working", Caption,       TBorderStyle::bsSizeable,
                             Client_Width,   Client_Height, TPosition::poDesigned};

using Row = TLayout_Row<Self, TMemo, TBitBtn>;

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
    {.Member = &Self::BitBtn_Close,
     .Name = "BitBtn_Close",
     .Left = Client_Width - Margin - Button_Width,
     .Top = Client_Height - Margin - Button_Height,
     .Width = Button_Width,
     .Height = Button_Height,
     .Caption = "&Close",
     .Accessible_Name = "Close",
     .Tab_Order = 2,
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
