// The Exercises window's layout: its settings and its controls in the order
// they are created. The exercise lines and the working follow the window's
// right edge, the working its bottom edge too; Save and Close keep to the
// bottom corners.
#include "exercises/Exercises_Unit.h"

#include "handout/Save_Working.h"
#include "vcl/Layout.h"
#include "window_kit/Working_Memo.h"

namespace {

using Self = TForm_Exercises;

constexpr int Client_Width = 840;
constexpr int Client_Height = 720;
constexpr int Margin = 8;
constexpr int Label_Width = 150;
constexpr int Field_Height = 28;
constexpr int Line_Height = 20;
constexpr int Button_Height = 30;
constexpr int Answer_Width = 220;
// Each exercise: its line, its answer field with the answer, once shown,
// beside it, and the verdict below the field.
constexpr int Exercise_Top = 44;
constexpr int Exercise_Height = 74;
constexpr int Field_Offset = 22;
constexpr int Verdict_Offset = 52;
constexpr int Exercise_Row(int Index) {
    return Exercise_Top + Index * Exercise_Height;
}
constexpr int Buttons_Top = Exercise_Row(6) + 4;
constexpr int Heading_Top = Buttons_Top + Button_Height + 6;
constexpr int Memo_Top = Heading_Top + Line_Height + 2;
constexpr int Bottom_Top = Client_Height - Margin - Button_Height;
// Every control shows, and a few lines of the working: the window fits a
// screen 768 pixels high with its frame.
constexpr int Min_Client_Height = Memo_Top + 60 + Margin + Button_Height + Margin;

// The faces of the program's other windows; the working is a table in a
// fixed pitch, whose columns must line up.
const TFont_Row Text_Font = {"Arial", 16};
const TFont_Row Message_Font = {"Arial", 14};
const TFont_Row Table_Font = {"Liberation Mono", 13, false, TFontPitch::fpFixed};
// Table rows must not wrap; long lines scroll instead.
const TMemo_Options Table_Options = {TScrollStyle::ssVertical, true, false, Table_Lines};

const char *const Window_Caption = "Exercises";
const TForm_Layout Layout = {.Name = "Form_Exercises",
                             .Caption = Window_Caption,
                             .Border_Style = TBorderStyle::bsSizeable,
                             .Client_Width = Client_Width,
                             .Client_Height = Client_Height,
                             .Position = TPosition::poScreenCenter,
                             .Close_On_Escape = true,
                             .Min_Client_Width = Client_Width,
                             .Min_Client_Height = Min_Client_Height};

using Row = TLayout_Row<Self, TLabel, TEdit, TRadioButton, TBitBtn, TMemo>;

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
constexpr int Solution_Left = Field_Left + Answer_Width + Margin;

Row Radio(TRadioButton *Self::*Member, const char *Name, int Left, int Width, const char *Caption,
          const char *Hint, const char *Accessible_Name, int Tab_Order) {
    return {.Member = Member,
            .Name = Name,
            .Left = Left,
            .Top = 8,
            .Width = Width,
            .Height = Field_Height,
            .Caption = Caption,
            .Hint = Hint,
            .Accessible_Name = Accessible_Name,
            .Font = &Text_Font,
            .Tab_Order = Tab_Order,
            .Event = &Self::RadioButton_SizeClick};
}

// The verdict on an answer, below its field.
Row Check_Line(TLabel *Self::*Member, const char *Name, int Top) {
    Row row = Rows.Line(Member, Name, Top);
    row.Left = Field_Left;
    row.Width = Client_Width - Margin - Field_Left;
    return row;
}

// The answer, once shown, beside its field.
Row Solution_Line(TLabel *Self::*Member, const char *Name, int Top) {
    Row row = Rows.Line(Member, Name, Top + (Field_Height - Line_Height) / 2);
    row.Left = Solution_Left;
    row.Width = Client_Width - Margin - Solution_Left;
    return row;
}

// Captions are UTF-8.
const Row Controls[] = {
    Rows.Label(&Self::Label_Set, "Label_Set", 8, "Exercise set:"),
    Rows.Field(&Self::Edit_Set, "Edit_Set", 8, 120,
               "The set's number, up to nine digits: the same number gives the same exercises",
               "Exercise set", 0, &Self::Edit_SetChange, &Text_Font),
    Rows.Button(&Self::BitBtn_New_Set, "BitBtn_New_Set", Field_Left + 128, 7, 110, "New Set",
                "Draw another set number", "New Set", 1, &Self::BitBtn_New_SetClick),
    Radio(&Self::RadioButton_Small, "RadioButton_Small", Field_Left + 254, 170, "Small numbers",
          "Primes below 50 and every number below 2500, for working by hand", "Small numbers", 2),
    Radio(&Self::RadioButton_Larger, "RadioButton_Larger", Field_Left + 432, 190, "Larger numbers",
          "Primes from 53 to 997", "Larger numbers", 3),
    Rows.Line(&Self::Label_Exercise_1, "Label_Exercise_1", Exercise_Row(0)),
    Rows.Label(&Self::Label_Answer_1, "Label_Answer_1", Exercise_Row(0) + Field_Offset,
               "Answer 1:"),
    Rows.Field(&Self::Edit_Answer_1, "Edit_Answer_1", Exercise_Row(0) + Field_Offset, Answer_Width,
               "Your answer: a number", "Answer 1", 4, &Self::Edit_AnswerChange, &Text_Font),
    Check_Line(&Self::Label_Check_1, "Label_Check_1", Exercise_Row(0) + Verdict_Offset),
    Solution_Line(&Self::Label_Solution_1, "Label_Solution_1", Exercise_Row(0) + Field_Offset),
    Rows.Line(&Self::Label_Exercise_2, "Label_Exercise_2", Exercise_Row(1)),
    Rows.Label(&Self::Label_Answer_2, "Label_Answer_2", Exercise_Row(1) + Field_Offset,
               "Answer 2:"),
    Rows.Field(&Self::Edit_Answer_2, "Edit_Answer_2", Exercise_Row(1) + Field_Offset, Answer_Width,
               "Your answer: a number", "Answer 2", 5, &Self::Edit_AnswerChange, &Text_Font),
    Check_Line(&Self::Label_Check_2, "Label_Check_2", Exercise_Row(1) + Verdict_Offset),
    Solution_Line(&Self::Label_Solution_2, "Label_Solution_2", Exercise_Row(1) + Field_Offset),
    Rows.Line(&Self::Label_Exercise_3, "Label_Exercise_3", Exercise_Row(2)),
    Rows.Label(&Self::Label_Answer_3, "Label_Answer_3", Exercise_Row(2) + Field_Offset,
               "Answer 3:"),
    Rows.Field(&Self::Edit_Answer_3, "Edit_Answer_3", Exercise_Row(2) + Field_Offset, Answer_Width,
               "Your answer: a number", "Answer 3", 6, &Self::Edit_AnswerChange, &Text_Font),
    Check_Line(&Self::Label_Check_3, "Label_Check_3", Exercise_Row(2) + Verdict_Offset),
    Solution_Line(&Self::Label_Solution_3, "Label_Solution_3", Exercise_Row(2) + Field_Offset),
    Rows.Line(&Self::Label_Exercise_4, "Label_Exercise_4", Exercise_Row(3)),
    Rows.Label(&Self::Label_Answer_4, "Label_Answer_4", Exercise_Row(3) + Field_Offset,
               "Answer 4:"),
    Rows.Field(&Self::Edit_Answer_4, "Edit_Answer_4", Exercise_Row(3) + Field_Offset, Answer_Width,
               "Your answer: a number", "Answer 4", 7, &Self::Edit_AnswerChange, &Text_Font),
    Check_Line(&Self::Label_Check_4, "Label_Check_4", Exercise_Row(3) + Verdict_Offset),
    Solution_Line(&Self::Label_Solution_4, "Label_Solution_4", Exercise_Row(3) + Field_Offset),
    Rows.Line(&Self::Label_Exercise_5, "Label_Exercise_5", Exercise_Row(4)),
    Rows.Label(&Self::Label_Answer_5, "Label_Answer_5", Exercise_Row(4) + Field_Offset,
               "Answer 5:"),
    Rows.Field(&Self::Edit_Answer_5, "Edit_Answer_5", Exercise_Row(4) + Field_Offset, Answer_Width,
               "Your answer: the two primes, in either order", "Answer 5", 8,
               &Self::Edit_AnswerChange, &Text_Font),
    Check_Line(&Self::Label_Check_5, "Label_Check_5", Exercise_Row(4) + Verdict_Offset),
    Solution_Line(&Self::Label_Solution_5, "Label_Solution_5", Exercise_Row(4) + Field_Offset),
    Rows.Line(&Self::Label_Exercise_6, "Label_Exercise_6", Exercise_Row(5)),
    Rows.Label(&Self::Label_Answer_6, "Label_Answer_6", Exercise_Row(5) + Field_Offset,
               "Answer 6:"),
    Rows.Field(&Self::Edit_Answer_6, "Edit_Answer_6", Exercise_Row(5) + Field_Offset, Answer_Width,
               "Your answer: a number", "Answer 6", 9, &Self::Edit_AnswerChange, &Text_Font),
    Check_Line(&Self::Label_Check_6, "Label_Check_6", Exercise_Row(5) + Verdict_Offset),
    Solution_Line(&Self::Label_Solution_6, "Label_Solution_6", Exercise_Row(5) + Field_Offset),
    // Enter anywhere but on another button or in the working checks the
    // answers.
    Rows.Button(&Self::BitBtn_Check, "BitBtn_Check", Margin, Buttons_Top, 170, "Check Answers",
                "Say of each answer whether it is right", "Check Answers", 10,
                &Self::BitBtn_CheckClick, TEdge_Rule::Stay, TButton_Role::Default),
    Rows.Button(&Self::BitBtn_Show, "BitBtn_Show", Margin + 178, Buttons_Top, 170, "Show Answers",
                "Show each answer and the working of all six", "Show Answers", 11,
                &Self::BitBtn_ShowClick),
    {.Member = &Self::Label_Score,
     .Name = "Label_Score",
     .Left = Margin + 356,
     .Top = Buttons_Top + 4,
     .Width = Client_Width - Margin - (Margin + 356),
     .Height = Line_Height,
     .Font = &Text_Font,
     .Right = TEdge_Rule::Stretch},
    Rows.Heading(&Self::Label_Working, "Label_Working", Heading_Top, "Working:"),
    Rows.Memo(&Self::Memo_Working, "Memo_Working", Memo_Top, Bottom_Top - Margin - Memo_Top,
              "How each answer is worked out, step by step", "Working", &Table_Font, 12,
              &Table_Options),
    Save_Working_Row<Row>(Margin, Bottom_Top, 100, Button_Height, &Text_Font, 13, TEdge_Rule::Stay,
                          TEdge_Rule::Move),
    Print_Working_Row<Row>(2 * Margin + 100, Bottom_Top, 100, Button_Height, &Text_Font, 13,
                           TEdge_Rule::Stay, TEdge_Rule::Move),
    {.Member = &Self::BitBtn_Close,
     .Name = "BitBtn_Close",
     .Left = Client_Width - Margin - 100,
     .Top = Bottom_Top,
     .Width = 100,
     .Height = Button_Height,
     .Caption = "Close",
     .Hint = "Close this window",
     .Accessible_Name = "Close",
     .Font = &Text_Font,
     .Tab_Order = 14,
     .Event = &Self::BitBtn_CloseClick,
     .Right = TEdge_Rule::Move,
     .Bottom = TEdge_Rule::Move},
};

} // namespace

void TForm_Exercises::Load_Layout() {
    Apply_Form_Layout(this, Layout);
    Create_Controls(this, Controls, Handlers_Enabled);
}
