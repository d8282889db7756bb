// The Text Messages window's layout: its settings and its controls in the
// order they are created. The texts and lines reach to the right margin, the
// buttons stay at it, and the table takes the rest of the window.
#include "text_messages/Text_Messages_Unit.h"

#include "handout/Save_Working.h"
#include "vcl/Layout.h"

namespace {

using Self = TForm_Text_Messages;

constexpr int Client_Width = 680;
constexpr int Client_Height = 600;
constexpr int Margin = 8;
constexpr int Label_Width = 200;
constexpr int Field_Height = 28;
constexpr int Key_Pair_Width = 260;
constexpr int Button_Width = 80;
constexpr int Button_Height = 30;
constexpr int Line_Height = 22;
constexpr int Button_Left = Client_Width - Margin - Button_Width;
constexpr int Memo_Top = 356;
// Every control shows, and a few lines of the table.
constexpr int Min_Client_Height = Memo_Top + 92 + Margin;

// The faces of the program's other windows: bold Arial for text, the
// Working window's fixed pitch for the table, whose columns must line up.
// The text, the results and the table are laid out again at every
// keystroke, hundreds of characters each: in draft quality they take about
// half the time.
const TFont_Row Text_Font = {"Arial", 16};
const TFont_Row Long_Text_Font = {"Arial", 16, true, TFontPitch::fpDefault, TFontQuality::fqDraft};
const TFont_Row Message_Font = {"Arial", 14};
const TFont_Row Table_Font = {"Liberation Mono", 13, false, TFontPitch::fpFixed,
                              TFontQuality::fqDraft};

// Table rows must not wrap; long lines scroll instead.
const TMemo_Options Table_Options = {TScrollStyle::ssBoth, false};

const char *const Caption = "Text Messages";
const TForm_Layout Layout = {.Name = "Form_Text_Messages",
                             .Caption = Caption,
                             .Border_Style = TBorderStyle::bsSizeable,
                             .Client_Width = Client_Width,
                             .Client_Height = Client_Height,
                             .Position = TPosition::poScreenCenter,
                             .Close_On_Escape = true,
                             .Min_Client_Width = Client_Width,
                             .Min_Client_Height = Min_Client_Height};

using Row = TLayout_Row<Self, TLabel, TEdit, TRadioButton, TBitBtn, TMemo>;

// The texts and results as wide as the window reach to the right margin or
// to the button beside it, and follow it as the window grows.
constexpr TLabelled_Rows<Row> Rows = {.Client_Width = Client_Width,
                                      .Margin = Margin,
                                      .Label_Width = Label_Width,
                                      .Field_Height = Field_Height,
                                      .Line_Height = Line_Height,
                                      .Button_Height = Button_Height,
                                      .Label_Font = &Text_Font,
                                      .Line_Font = &Message_Font,
                                      .Sizeable = true};

constexpr int Field_Left = Rows.Field_Left();
// Where the fields that end at the right margin end, and those with a
// button beside them.
constexpr int Wide_Width = Rows.Wide_Width();
constexpr int Beside_Width = Wide_Width - Margin - Button_Width;

Row Radio(TRadioButton *Self::*Member, const char *Name, int Left, int Width, const char *Caption,
          const char *Hint, const char *Accessible_Name, int Tab_Order) {
    return {.Member = Member,
            .Name = Name,
            .Left = Left,
            .Top = 44,
            .Width = Width,
            .Height = Field_Height,
            .Caption = Caption,
            .Hint = Hint,
            .Accessible_Name = Accessible_Name,
            .Font = &Text_Font,
            .Tab_Order = Tab_Order,
            .Event = &Self::RadioButton_CodeClick};
}

// The controls in the order in which they are created.
const Row Controls[] = {
    Rows.Label(&Self::Label_Text, "Label_Text", 8, "Text:"),
    Rows.Field(&Self::Edit_Text, "Edit_Text", 8, Wide_Width,
               "Type a short text here, at most 200 characters", "Text", 0, &Self::Edit_TextChange,
               &Long_Text_Font, TEdge_Rule::Stretch),
    Rows.Label(&Self::Label_Code, "Label_Code", 44, "Code:"),
    Radio(&Self::RadioButton_Letters, "RadioButton_Letters", Field_Left, 180, "&Letters (A = 01)",
          "Space = 00, A = 01, B = 02, ... Z = 26; small letters are read as capitals", "Letters",
          1),
    Radio(&Self::RadioButton_Character_Codes, "RadioButton_Character_Codes", Field_Left + 188,
          Client_Width - Margin - (Field_Left + 188), "&Character codes (A = 065)",
          "Each character's code, from space = 032 to ~ = 126, in three digits", "Character codes",
          2),
    Rows.Label(&Self::Label_Encode_Pair, "Label_Encode_Pair", 80, "Key pair to encode:"),
    Rows.Field(&Self::Edit_Encode_Pair, "Edit_Encode_Pair", 80, Key_Pair_Width,
               "Enter a pair of numbers here, separated by a comma", "Key pair to encode", 3,
               &Self::Edit_Encode_PairChange, &Text_Font),
    Rows.Line(&Self::Label_Block_Size, "Label_Block_Size", 112),
    Rows.Line(&Self::Label_Encode_Message, "Label_Encode_Message", 134),
    Rows.Label(&Self::Label_Coded_Blocks, "Label_Coded_Blocks", 164, "Coded blocks:"),
    Rows.Result(&Self::Edit_Coded_Blocks, "Edit_Coded_Blocks", 164, Beside_Width,
                "Each block's number to the power of the exponent, modulo the modulus",
                "Coded blocks", 4, &Long_Text_Font, TEdge_Rule::Stretch),
    Rows.Button(&Self::BitBtn_Copy, "BitBtn_Copy", Button_Left, 163, Button_Width, "Copy",
                "Copy the coded blocks to the clipboard", "Copy coded blocks", 5,
                &Self::BitBtn_CopyClick, TEdge_Rule::Move),
    Rows.Label(&Self::Label_Blocks_To_Decode, "Label_Blocks_To_Decode", 200,
               "Coded blocks to decode:"),
    Rows.Field(&Self::Edit_Blocks_To_Decode, "Edit_Blocks_To_Decode", 200, Beside_Width,
               "The numbers to decode, separated by spaces; they follow the coded blocks above",
               "Coded blocks to decode", 6, &Self::Edit_Blocks_To_DecodeChange, &Long_Text_Font,
               TEdge_Rule::Stretch),
    Rows.Button(&Self::BitBtn_Paste, "BitBtn_Paste", Button_Left, 199, Button_Width, "Paste",
                "Paste coded blocks from the clipboard here", "Paste coded blocks to decode", 7,
                &Self::BitBtn_PasteClick, TEdge_Rule::Move),
    Rows.Label(&Self::Label_Decode_Pair, "Label_Decode_Pair", 236, "Key pair to decode:"),
    Rows.Field(&Self::Edit_Decode_Pair, "Edit_Decode_Pair", 236, Key_Pair_Width,
               "Enter a pair of numbers here, separated by a comma", "Key pair to decode", 8,
               &Self::Edit_Decode_PairChange, &Text_Font),
    Rows.Line(&Self::Label_Decode_Message, "Label_Decode_Message", 268),
    Rows.Label(&Self::Label_Text_Back, "Label_Text_Back", 296, "Text back:"),
    Rows.Result(&Self::Edit_Text_Back, "Edit_Text_Back", 296, Wide_Width,
                "The coded blocks to decode, decoded and read back as text", "Text back", 9,
                &Long_Text_Font, TEdge_Rule::Stretch),
    Rows.Label(&Self::Label_Blocks, "Label_Blocks", 332, "Blocks:"),
    Save_Working_Row<Row>(Button_Left, Memo_Top - 2 - Field_Height, Button_Width, Field_Height,
                          &Text_Font, 10, TEdge_Rule::Move),
    Rows.Memo(&Self::Memo_Blocks, "Memo_Blocks", Memo_Top, Client_Height - Memo_Top - Margin,
              "How each block is coded and decoded, step by step", "Blocks", &Table_Font, 11,
              &Table_Options),
};

} // namespace

void TForm_Text_Messages::Load_Layout() {
    Apply_Form_Layout(this, Layout);
    Create_Controls(this, Controls);
}
