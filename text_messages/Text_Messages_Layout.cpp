// The Text Messages window's layout: its settings and its rows in the order
// of the keyboard. The texts and the results stretch to the window's right
// edge or to the button beside them, and the table takes the rest of the
// window.
#include "text_messages/Text_Messages_Unit.h"

#include "handout/Save_Working.h"
#include "window_kit/Labelled_Rows.h"

namespace {

using Self = TForm_Text_Messages;

// Shared by the two key pair fields, so that the pair to encode and the pair to decode have the
// same width. Neither field is marked to stretch, so this is also the width they are meant to keep
// when the window grows.
constexpr int Key_Pair_Width = 260;
// One width for Copy, Paste, Save and Print. It also enters Beside_Width below, so a wider button
// makes the two fields of coded blocks narrower by the same amount.
constexpr int Button_Width = 80;
// Wide enough for a text of 200 characters to show a good part of it, and
// for the coded blocks beside their button.
constexpr int Wide_Width = 464;
// What is left of the wide fields' width after one margin and one button: 464 - 80 = 384, less
// Row_Margin. Field, margin and button thus add up to 464 again, the width of the text and of the
// text back. Both fields of coded blocks take this width, since each has a button after it.
constexpr int Beside_Width = Wide_Width - Row_Margin - Button_Width;

// Table rows must not wrap; long lines scroll instead.
const TMemo_Options Table_Options = {TScrollStyle::ssVertical, true, false, Table_Lines};

// The border can be dragged, which is what gives the stretching fields and the table's
// Least_Height their use. Both client sizes are left at 0, so no fixed size is stated here and the
// widths and heights in the rows below are the only ones given. Designated initialisers must
// follow the order in which the struct declares its fields, so a new setting has to go in at its
// own place, not at the end.
const TForm_Layout Layout = {.Name = "Form_Text_Messages",
                             .Caption = "Text Messages",
                             .Border_Style = TBorderStyle::bsSizeable,
                             .Client_Width = 0,
                             .Client_Height = 0,
                             .Position = TPosition::poScreenCenter,
                             .Close_On_Escape = true,
                             .Row_Margin = Row_Margin,
                             .Line_Spacing = Line_Spacing};

using Row = TLayout_Row<Self, TLabel, TEdit, TRadioButton, TBitBtn, TMemo>;
// Builds the entries of Controls, so it must stay defined above that array, whose initialiser
// calls it. The array's order is the order of the Tab key: a new control goes in where the
// keyboard should reach it, not at the end. The rows keep pointers to fonts and to Table_Options
// rather than copies, so what they point at has to outlive them, as objects at namespace scope do.
const TWindow_Rows<Row> Rows = {.Line_Height = 22};

// The rows in the order in which the keyboard visits them.
const Row Controls[] = {
    Rows.Label({.Member = &Self::Label_Text, .Name = "Label_Text", .Caption = "Text:"}),
    Rows.Field({.Member = &Self::Edit_Text,
                .Name = "Edit_Text",
                .Width = Wide_Width,
                .Hint = "Type a short text here, at most 200 characters",
                .Accessible_Name = "Text",
                .Font = &Long_Text_Font,
                .Event = &Self::Edit_TextChange,
                .Stretch = true}),
    Rows.Label({.Member = &Self::Label_Code, .Name = "Label_Code", .Caption = "Code:"}),
    Rows.Field(
        {.Member = &Self::RadioButton_Letters,
         .Name = "RadioButton_Letters",
         .Width = 180,
         .Caption = "&Letters (A = 01)",
         .Hint = "Space = 00, A = 01, B = 02, ... Z = 26; small letters are read as capitals",
         .Accessible_Name = "Letters",
         .Event = &Self::RadioButton_CodeClick}),
    Rows.Next_Field({.Member = &Self::RadioButton_Character_Codes,
                     .Name = "RadioButton_Character_Codes",
                     .Width = 268,
                     .Caption = "&Character codes (A = 065)",
                     .Hint = "Each character's code, from space = 032 to ~ = 126, in three digits",
                     .Accessible_Name = "Character codes",
                     .Event = &Self::RadioButton_CodeClick}),
    Rows.Label({.Member = &Self::Label_Encode_Pair,
                .Name = "Label_Encode_Pair",
                .Caption = "Key pair to encode:"}),
    Rows.Field({.Member = &Self::Edit_Encode_Pair,
                .Name = "Edit_Encode_Pair",
                .Width = Key_Pair_Width,
                .Hint = "Enter a pair of numbers here, separated by a comma",
                .Accessible_Name = "Key pair to encode",
                .Event = &Self::Edit_Encode_PairChange}),
    Rows.Line({.Member = &Self::Label_Block_Size, .Name = "Label_Block_Size"}),
    Rows.Line({.Member = &Self::Label_Encode_Message, .Name = "Label_Encode_Message"}),
    Rows.Label({.Member = &Self::Label_Coded_Blocks,
                .Name = "Label_Coded_Blocks",
                .Caption = "Coded blocks:"}),
    Rows.Result({.Member = &Self::Edit_Coded_Blocks,
                 .Name = "Edit_Coded_Blocks",
                 .Width = Beside_Width,
                 .Hint = "Each block's number to the power of the exponent, modulo the modulus",
                 .Accessible_Name = "Coded blocks",
                 .Font = &Long_Text_Font,
                 .Stretch = true}),
    Rows.Button({.Member = &Self::BitBtn_Copy,
                 .Name = "BitBtn_Copy",
                 .Width = Button_Width,
                 .Caption = "Copy",
                 .Hint = "Copy the coded blocks to the clipboard",
                 .Accessible_Name = "Copy coded blocks",
                 .Event = &Self::BitBtn_CopyClick}),
    Rows.Label({.Member = &Self::Label_Blocks_To_Decode,
                .Name = "Label_Blocks_To_Decode",
                .Caption = "Coded blocks to decode:"}),
    Rows.Field(
        {.Member = &Self::Edit_Blocks_To_Decode,
         .Name = "Edit_Blocks_To_Decode",
         .Width = Beside_Width,
         .Hint = "The numbers to decode, separated by spaces; they follow the coded blocks above",
         .Accessible_Name = "Coded blocks to decode",
         .Font = &Long_Text_Font,
         .Event = &Self::Edit_Blocks_To_DecodeChange,
         .Stretch = true}),
    Rows.Button({.Member = &Self::BitBtn_Paste,
                 .Name = "BitBtn_Paste",
                 .Width = Button_Width,
                 .Caption = "Paste",
                 .Hint = "Paste coded blocks from the clipboard here",
                 .Accessible_Name = "Paste coded blocks to decode",
                 .Event = &Self::BitBtn_PasteClick}),
    Rows.Label({.Member = &Self::Label_Decode_Pair,
                .Name = "Label_Decode_Pair",
                .Caption = "Key pair to decode:"}),
    Rows.Field({.Member = &Self::Edit_Decode_Pair,
                .Name = "Edit_Decode_Pair",
                .Width = Key_Pair_Width,
                .Hint = "Enter a pair of numbers here, separated by a comma",
                .Accessible_Name = "Key pair to decode",
                .Event = &Self::Edit_Decode_PairChange}),
    Rows.Line({.Member = &Self::Label_Decode_Message, .Name = "Label_Decode_Message"}),
    Rows.Label(
        {.Member = &Self::Label_Text_Back, .Name = "Label_Text_Back", .Caption = "Text back:"}),
    Rows.Result({.Member = &Self::Edit_Text_Back,
                 .Name = "Edit_Text_Back",
                 .Width = Wide_Width,
                 .Hint = "The coded blocks to decode, decoded and read back as text",
                 .Accessible_Name = "Text back",
                 .Font = &Long_Text_Font,
                 .Stretch = true}),
    // The table's heading, with the Save button at its right.
    Rows.Heading({.Member = &Self::Label_Blocks, .Name = "Label_Blocks", .Caption = "Blocks:"}),
    Rows.Button(
        Save_Working_Row<Row>(0, 0, Button_Width, Rows.Field_Height, &Text_Font, Tab_In_Row_Order)),
    Rows.Button(Print_Working_Row<Row>(0, 0, Button_Width, Rows.Field_Height, &Text_Font,
                                       Tab_In_Row_Order)),
    Rows.Memo({.Member = &Self::Memo_Blocks,
               .Name = "Memo_Blocks",
               .Width = 664,
               .Height = 204,
               .Hint = "How each block is coded and decoded, step by step",
               .Accessible_Name = "Blocks",
               .Font = &Table_Font,
               .Memo = &Table_Options,
               .Least_Height = 92}),
};

} // namespace

// Builds the window from the two constants above: first the form's own settings, then its
// controls. Nothing about the look is decided here, so a change of caption, width or order belongs
// in Layout or Controls. A row can only name a member or a handler that the form's class declares,
// so a new control needs its field there as well as its row.
void TForm_Text_Messages::Load_Layout() {
    Apply_Form_Layout(this, Layout);
    // Passes the whole table in one call, in keyboard order. Handlers_Enabled goes along because
    // many rows name an event handler, such as those for a changed text, a clicked radio button,
    // Copy and Paste.
    Create_Controls(this, Controls, Handlers_Enabled);
}
