// The Exercises window's layout: its settings and its rows in the order of
// the keyboard. Each exercise is its line, its answer's row with the answer,
// once shown, beside the field, and the verdict below it; the working takes
// the height to spare, with Save, Print and Close below it.
#include "exercises/Exercises_Unit.h"

#include "handout/Save_Working.h"
#include "window_kit/Labelled_Rows.h"
#include "window_kit/Working_Memo.h"

#include <array>
#include <string>
#include <vector>

namespace {

using Self = TForm_Exercises;
using Exercises_Text::Exercise_Count;

constexpr int Answer_Width = 220;
constexpr int Button_Width = 100;
// An answer beside its field takes the rest of the row, and the row's next
// line when less than this is left.
constexpr int Beside_Least = 120;
// Table rows must not wrap; long lines scroll instead.
const TMemo_Options Table_Options = {TScrollStyle::ssVertical, true, false, Table_Lines};

const TForm_Layout Layout = {.Name = "Form_Exercises",
                             .Caption = "Exercises",
                             .Border_Style = TBorderStyle::bsSizeable,
                             .Client_Width = 0,
                             .Client_Height = 0,
                             .Position = TPosition::poScreenCenter,
                             .Close_On_Escape = true,
                             .Row_Margin = Row_Margin,
                             // The six exercises stand close, as on a sheet.
                             .Line_Spacing = 4};

using Row = TLayout_Row<Self, TLabel, TEdit, TRadioButton, TBitBtn, TMemo>;
const TWindow_Rows<Row> Rows = {.Line_Height = 20};

// The controls of one exercise, in the order of its rows.
struct Exercise_Members {
    TLabel *Self::*Exercise;
    TLabel *Self::*Label;
    TEdit *Self::*Answer;
    TLabel *Self::*Solution;
    TLabel *Self::*Check;
};
const std::array<Exercise_Members, Exercise_Count> Members = {{
    {&Self::Label_Exercise_1, &Self::Label_Answer_1, &Self::Edit_Answer_1, &Self::Label_Solution_1,
     &Self::Label_Check_1},
    {&Self::Label_Exercise_2, &Self::Label_Answer_2, &Self::Edit_Answer_2, &Self::Label_Solution_2,
     &Self::Label_Check_2},
    {&Self::Label_Exercise_3, &Self::Label_Answer_3, &Self::Edit_Answer_3, &Self::Label_Solution_3,
     &Self::Label_Check_3},
    {&Self::Label_Exercise_4, &Self::Label_Answer_4, &Self::Edit_Answer_4, &Self::Label_Solution_4,
     &Self::Label_Check_4},
    {&Self::Label_Exercise_5, &Self::Label_Answer_5, &Self::Edit_Answer_5, &Self::Label_Solution_5,
     &Self::Label_Check_5},
    {&Self::Label_Exercise_6, &Self::Label_Answer_6, &Self::Edit_Answer_6, &Self::Label_Solution_6,
     &Self::Label_Check_6},
}};

// The names and texts of one exercise's controls, which its number tells:
// "Edit_Answer_3", "Answer 3:" and so on.
struct Exercise_Texts {
    std::string Exercise, Label, Caption, Answer, Accessible_Name, Solution, Check;
};
Exercise_Texts Texts_Of(int Index) {
    const std::string number = std::to_string(Index + 1);
    return {.Exercise = "Label_Exercise_" + number,
            .Label = "Label_Answer_" + number,
            .Caption = "Answer " + number + ":",
            .Answer = "Edit_Answer_" + number,
            .Accessible_Name = "Answer " + number,
            .Solution = "Label_Solution_" + number,
            .Check = "Label_Check_" + number};
}
// The rows hold pointers into these, so they last as long as the program.
const std::array<Exercise_Texts, Exercise_Count> Texts = [] {
    std::array<Exercise_Texts, Exercise_Count> texts;
    for (int index = 0; index < Exercise_Count; ++index) {
        texts[static_cast<std::size_t>(index)] = Texts_Of(index);
    }
    return texts;
}();

// Five of the answers are numbers; the fifth is the two primes.
const char *Answer_Hint(int Index) {
    return Index == 4 ? "Your answer: the two primes, in either order" : "Your answer: a number";
}

void Add_Exercise(std::vector<Row> &Table, int Index) {
    const Exercise_Members &members = Members[static_cast<std::size_t>(Index)];
    const Exercise_Texts &texts = Texts[static_cast<std::size_t>(Index)];
    Table.push_back(Rows.Line({.Member = members.Exercise, .Name = texts.Exercise.c_str()}));
    Table.push_back(Rows.Label(
        {.Member = members.Label, .Name = texts.Label.c_str(), .Caption = texts.Caption.c_str()}));
    Table.push_back(Rows.Field({.Member = members.Answer,
                                .Name = texts.Answer.c_str(),
                                .Width = Answer_Width,
                                .Hint = Answer_Hint(Index),
                                .Accessible_Name = texts.Accessible_Name.c_str(),
                                .Font = &Text_Font,
                                .Event = &Self::Edit_AnswerChange}));
    Table.push_back(Rows.Beside({.Member = members.Solution,
                                 .Name = texts.Solution.c_str(),
                                 .Width = 300,
                                 .Least = Beside_Least}));
    Table.push_back(Rows.Line({.Member = members.Check, .Name = texts.Check.c_str()}));
}

// Captions are UTF-8.
std::vector<Row> Controls() {
    std::vector<Row> table = {
        Rows.Label({.Member = &Self::Label_Set, .Name = "Label_Set", .Caption = "Exercise set:"}),
        Rows.Field({.Member = &Self::Edit_Set,
                    .Name = "Edit_Set",
                    .Width = 120,
                    .Hint = "The set's number, up to nine digits: the same number gives the same "
                            "exercises",
                    .Accessible_Name = "Exercise set",
                    .Font = &Text_Font,
                    .Event = &Self::Edit_SetChange}),
        Rows.Button({.Member = &Self::BitBtn_New_Set,
                     .Name = "BitBtn_New_Set",
                     .Width = 110,
                     .Caption = "New Set",
                     .Hint = "Draw another set number",
                     .Accessible_Name = "New Set",
                     .Event = &Self::BitBtn_New_SetClick}),
        Rows.Next_Field({.Member = &Self::RadioButton_Small,
                         .Name = "RadioButton_Small",
                         .Width = 170,
                         .Caption = "Small numbers",
                         .Hint = "Primes below 50 and every number below 2500, for working by hand",
                         .Accessible_Name = "Small numbers",
                         .Event = &Self::RadioButton_SizeClick}),
        Rows.Next_Field({.Member = &Self::RadioButton_Larger,
                         .Name = "RadioButton_Larger",
                         .Width = 190,
                         .Caption = "Larger numbers",
                         .Hint = "Primes from 53 to 997",
                         .Accessible_Name = "Larger numbers",
                         .Event = &Self::RadioButton_SizeClick}),
    };
    for (int index = 0; index < Exercise_Count; ++index) {
        Add_Exercise(table, index);
    }
    const Row rest[] = {
        // Enter anywhere but on another button or in the working checks the
        // answers.
        Rows.Buttons({.Member = &Self::BitBtn_Check,
                      .Name = "BitBtn_Check",
                      .Width = 170,
                      .Caption = "Check Answers",
                      .Hint = "Say of each answer whether it is right",
                      .Accessible_Name = "Check Answers",
                      .Event = &Self::BitBtn_CheckClick,
                      .Role = TButton_Role::Default}),
        Rows.Button({.Member = &Self::BitBtn_Show,
                     .Name = "BitBtn_Show",
                     .Width = 170,
                     .Caption = "Show Answers",
                     .Hint = "Show each answer and the working of all six",
                     .Accessible_Name = "Show Answers",
                     .Event = &Self::BitBtn_ShowClick}),
        Rows.Beside({.Member = &Self::Label_Score,
                     .Name = "Label_Score",
                     .Width = 300,
                     .Font = &Text_Font,
                     .Least = Beside_Least}),
        Rows.Heading(
            {.Member = &Self::Label_Working, .Name = "Label_Working", .Caption = "Working:"}),
        Rows.Memo({.Member = &Self::Memo_Working,
                   .Name = "Memo_Working",
                   .Width = 824,
                   .Height = 124,
                   .Hint = "How each answer is worked out, step by step",
                   .Accessible_Name = "Working",
                   .Font = &Table_Font,
                   .Memo = &Table_Options,
                   .Least_Height = 60}),
        Rows.Buttons(Save_Working_Row<Row>(0, 0, Button_Width, Rows.Button_Height, &Text_Font,
                                           Tab_In_Row_Order)),
        Rows.Button(Print_Working_Row<Row>(0, 0, Button_Width, Rows.Button_Height, &Text_Font,
                                           Tab_In_Row_Order)),
        Rows.Button({.Member = &Self::BitBtn_Close,
                     .Name = "BitBtn_Close",
                     .Width = Button_Width,
                     .Caption = "Close",
                     .Hint = "Close this window",
                     .Accessible_Name = "Close",
                     .Font = &Text_Font,
                     .Event = &Self::BitBtn_CloseClick,
                     .Push_Right = true}),
    };
    table.insert(table.end(), std::begin(rest), std::end(rest));
    return table;
}

} // namespace

void TForm_Exercises::Load_Layout() {
    Apply_Form_Layout(this, Layout);
    Create_Controls(this, Controls(), Handlers_Enabled);
}
