/*
 * Runs the exercises window: it turns the chosen set number and size into six exercises, checks
 * the typed answers and shows, saves or prints the solutions. The set is not stored; Shown_Set
 * builds it anew from the controls whenever a handler needs it, which works because the same
 * number and size give the same exercises. A change of number or size goes through
 * Update_Exercises, which clears the old verdicts and answers. The rows of controls and the
 * functions of Exercises_Text share one index, 0 to 5.
 */
#include "exercises/Exercises_Unit.h"

#include "exercises/Exercises_Text.h"
#include "vcl/Gate.h"

#include <string>
#include <vector>

TForm_Exercises *Form_Exercises = nullptr;

namespace {

using Exercises_Text::Exercise_Count;

// A line shows only when it has something to say.
void Show_Line(TLabel *Line, const std::string &Text) {
    // The caption is set even when Text is empty, so a hidden line does not keep its old words.
    Line->SetCaption(Text);
    Line->SetVisible(!Text.empty());
}

} // namespace

// generator_ only picks set numbers and may differ on each run; the exercises come from the number
// and size alone, through Set_Generator.
TForm_Exercises::TForm_Exercises(TComponent *AOwner)
    : TForm(AOwner), generator_(std::random_device{}()) {
    Load_Layout();
    ApplyTabOrder();
    Edit_Set->SetFilter(Text_Filter(Exercises_Text::Filter_Set_Number), Handlers_Enabled);
    for (int index = 0; index < Exercise_Count; ++index) {
        // The two primes may stand with anything between them; every other
        // answer is a number.
        if (index != 4) {
            Exercise_Rows()[index].Answer->SetFilter(Text_Filter(Exercises_Text::Filter_Answer),
                                                     Handlers_Enabled);
        }
    }
    // Small numbers are chosen at first, and a set drawn at random.
    RadioButton_Small->SetChecked(true);
    // Set only once the filters and the first size are in place, and before the first number is
    // drawn.
    Handlers_Enabled = true;
    BitBtn_New_SetClick(nullptr);
    DoCreate();
}

TForm_Exercises::~TForm_Exercises() {
    // Form_Exercises may point to another form by now, and that pointer must then stay as it is.
    if (Form_Exercises == this) {
        Form_Exercises = nullptr;
    }
}

std::array<TForm_Exercises::Exercise_Controls, Exercise_Count>
TForm_Exercises::Exercise_Rows() const {
    // The order fixes the index: row 0 belongs to exercise 1, as Index 0 does in Check_Answer and
    // Answer.
    return {{
        {Label_Exercise_1, Edit_Answer_1, Label_Check_1, Label_Solution_1},
        {Label_Exercise_2, Edit_Answer_2, Label_Check_2, Label_Solution_2},
        {Label_Exercise_3, Edit_Answer_3, Label_Check_3, Label_Solution_3},
        {Label_Exercise_4, Edit_Answer_4, Label_Check_4, Label_Solution_4},
        {Label_Exercise_5, Edit_Answer_5, Label_Check_5, Label_Solution_5},
        {Label_Exercise_6, Edit_Answer_6, Label_Check_6, Label_Solution_6},
    }};
}

void TForm_Exercises::Show_Exercises() {
    Show();
}

std::optional<Exercises_Text::Exercise_Set> TForm_Exercises::Shown_Set() const {
    const std::optional<std::uint64_t> number = Exercises_Text::Read_Set_Number(Edit_Set->Text());
    if (!number) {
        return std::nullopt;
    }
    // Only the button for larger numbers is asked; whenever it is not checked, the set is a small
    // one.
    return Exercises_Text::Make_Exercises(*number, RadioButton_Larger->Checked()
                                                       ? Exercises_Text::Number_Size::Larger
                                                       : Exercises_Text::Number_Size::Small);
}

THandout TForm_Exercises::Worksheet() const {
    THandout handout;
    handout.Title = Exercises_Text::Worksheet_Title;
    // Without a set number the handout has its title and nothing else.
    if (const std::optional<Exercises_Text::Exercise_Set> set = Shown_Set()) {
        Exercises_Text::Worksheet sheet = Exercises_Text::Make_Worksheet(*set);
        handout.Lines = std::move(sheet.Questions);
        handout.Sections.push_back({Exercises_Text::Answers_Heading, std::move(sheet.Answers)});
    }
    return handout;
}

void TForm_Exercises::Update_Exercises() {
    const std::optional<Exercises_Text::Exercise_Set> set = Shown_Set();
    const auto rows = Exercise_Rows();
    // Without a set the six lines are empty strings, and Show_Line then hides them.
    const auto lines =
        set ? Exercises_Text::Exercise_Lines(*set) : std::array<std::string, Exercise_Count>{};
    for (int index = 0; index < Exercise_Count; ++index) {
        Show_Line(rows[index].Exercise, lines[index]);
        // The verdicts and answers were of the set before.
        Show_Line(rows[index].Check, "");
        Show_Line(rows[index].Solution, "");
    }
    Show_Line(Label_Score, "");
    Memo_Working->SetLines({});
    // These four buttons work on a set, so they are off while the field holds no number.
    for (TBitBtn *button : {BitBtn_Check, BitBtn_Show, BitBtn_Save, BitBtn_Print}) {
        button->SetEnabled(set.has_value());
    }
}

void TForm_Exercises::Edit_SetChange(TObject * /*Sender*/) {
    Update_Exercises();
}

void TForm_Exercises::RadioButton_SizeClick(TObject * /*Sender*/) {
    Update_Exercises();
}

void TForm_Exercises::BitBtn_New_SetClick(TObject * /*Sender*/) {
    // Both ends are included, so the number has at most nine digits and fits the limit of the
    // field.
    std::uniform_int_distribution<std::uint64_t> pick(1, Exercises_Text::Largest_Set);
    std::string number = std::to_string(pick(generator_));
    // Another number each time, so that the exercises always change.
    while (number == Edit_Set->Text()) {
        number = std::to_string(pick(generator_));
    }
    Edit_Set->SetText(number);
}

void TForm_Exercises::Edit_AnswerChange(TObject *Sender) {
    // An edited answer loses its verdict, and the score its count, until the
    // next check.
    for (const Exercise_Controls &row : Exercise_Rows()) {
        if (row.Answer == Sender) {
            Show_Line(row.Check, "");
        }
    }
    Show_Line(Label_Score, "");
}

void TForm_Exercises::BitBtn_CheckClick(TObject * /*Sender*/) {
    const std::optional<Exercises_Text::Exercise_Set> set = Shown_Set();
    if (!set) {
        return;
    }
    // Value-initialised, so each verdict starts as No_Answer, the first of the enum.
    std::array<Exercises_Text::Verdict, Exercise_Count> verdicts{};
    const auto rows = Exercise_Rows();
    for (int index = 0; index < Exercise_Count; ++index) {
        // All six are checked at each click; a field left empty gets "No answer yet." and does not
        // count as right in the score.
        verdicts[index] = Exercises_Text::Check_Answer(*set, index, rows[index].Answer->Text());
        Show_Line(rows[index].Check, Exercises_Text::Verdict_Line(verdicts[index]));
    }
    Show_Line(Label_Score, Exercises_Text::Score_Line(verdicts));
}

void TForm_Exercises::BitBtn_ShowClick(TObject * /*Sender*/) {
    const std::optional<Exercises_Text::Exercise_Set> set = Shown_Set();
    if (!set) {
        return;
    }
    const auto rows = Exercise_Rows();
    for (int index = 0; index < Exercise_Count; ++index) {
        Show_Line(rows[index].Solution, Exercises_Text::Answer_Line(*set, index));
    }
    Memo_Working->SetLines(Exercises_Text::Working_Lines(*set));
}

void TForm_Exercises::BitBtn_SaveClick(TObject * /*Sender*/) {
    const std::optional<Exercises_Text::Exercise_Set> set = Shown_Set();
    if (!set) {
        return;
    }
    // The set built above only gives the file name; the lines come from Worksheet when the
    // callback runs. The callback holds this, so the form must still exist at that time.
    Save_Handout(
        this, [this] { return Worksheet(); }, "exercises-" + std::to_string(set->Number) + ".pdf");
}

void TForm_Exercises::BitBtn_PrintClick(TObject * /*Sender*/) {
    // No set is needed for a file name here, and Worksheet itself handles a field without a
    // number.
    Print_Working(this, [this] { return Worksheet(); });
}

void TForm_Exercises::BitBtn_CloseClick(TObject * /*Sender*/) {
    Close();
}
