#include "working/Working_Unit.h"

#include "handout/Save_Working.h"
#include "vcl/Application.h"
#include "window_kit/Labelled_Rows.h"
#include "working/Working_Place.h"
#include "working/Working_Text.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

TForm_Working *Form_Working = nullptr;

namespace {

// The gap between the main window and this one, at 100 percent.
constexpr int Gap = 8;
// The lowest the window opens, at 100 percent: a heading, a few rows of a
// table and the buttons.
constexpr int Smallest_Client_Height = 200;

// The narrowest the window opens: its headings and the tables of the sample
// key sets (with the largest message that comes back) show without
// scrolling sideways, and the buttons along the bottom stand side by side.
int Narrowest_Client_Width(const TMemo *Memo, std::initializer_list<const TControl *> Buttons,
                           int Margin) {
    int buttons = -Margin;
    for (const TControl *button : Buttons) {
        buttons += button->Width() + Margin;
    }
    return std::max(Memo->WidthFor(Working_Text::Reading_Lines()), buttons) + 2 * Margin;
}

} // namespace

TForm_Working::TForm_Working(TComponent *AOwner) : TForm(AOwner) {
    Load_Layout();
    ApplyTabOrder();
    Coded_Rows_Change({});
    DoCreate();
}

TForm_Working::~TForm_Working() {
    if (Form_Working == this) {
        Form_Working = nullptr;
    }
}

void TForm_Working::Coded_Rows_Change(const Text_Rules::Coded_Rows &Rows) {
    // The same rows are not worked out again: only a change is written.
    if (shown_ == Rows) {
        return;
    }
    shown_ = Rows;
    steps_.Set_Lines(Working_Text::Lines(Rows));
    Show_Steps();
    BitBtn_Save->SetEnabled(Rows.First || Rows.Second);
    BitBtn_Print->SetEnabled(BitBtn_Save->Enabled());
}

THandout TForm_Working::Handout() const {
    // A handout holds the whole working, however far it is revealed.
    THandout handout = Read_Handout(this, Memo_Working);
    handout.Working = steps_.Whole();
    return handout;
}

void TForm_Working::Show_Steps() {
    Memo_Working->SetLines(steps_.Shown());
    BitBtn_Next_Step->SetEnabled(steps_.More());
    BitBtn_All_Steps->SetEnabled(steps_.More());
}

void TForm_Working::CheckBox_Step_By_StepClick(TObject * /*Sender*/) {
    steps_.Set_Stepping(CheckBox_Step_By_Step->Checked());
    Show_Steps();
}

void TForm_Working::BitBtn_Next_StepClick(TObject * /*Sender*/) {
    steps_.Next();
    Show_Steps();
}

void TForm_Working::BitBtn_All_StepsClick(TObject * /*Sender*/) {
    steps_.All();
    Show_Steps();
}

void TForm_Working::BitBtn_SaveClick(TObject * /*Sender*/) {
    Save_Handout(
        this, [this] { return Handout(); }, "working.txt");
}

void TForm_Working::BitBtn_PrintClick(TObject * /*Sender*/) {
    Print_Working(this, [this] { return Handout(); });
}

void TForm_Working::BitBtn_CloseClick(TObject * /*Sender*/) {
    Close();
}

void TForm_Working::FormHide(TObject * /*Sender*/) {
    // A closed window costs the main window nothing.
    listening_.Reset();
}

// In the larger free part of the screen beside Main, to its right or below
// it, filling it; without room for the window at its smallest, against the
// screen's right or bottom edge, over as little of Main as it can.
void TForm_Working::Place_Beside(const TForm *Main) {
    const TMargins frame = FrameMargins();
    const int across = frame.Left + frame.Right;
    const int down = frame.Top + frame.Bottom;
    const int margin = static_cast<int>(std::lround(Row_Margin * Zoom()));
    const Working_Place::Size smallest = {
        Narrowest_Client_Width(Memo_Working,
                               {BitBtn_Save, BitBtn_Print, CheckBox_Step_By_Step, BitBtn_Next_Step,
                                BitBtn_All_Steps, BitBtn_Close},
                               margin) +
            across,
        static_cast<int>(std::lround(Smallest_Client_Height * Zoom())) + down};
    const int gap = static_cast<int>(std::lround(Gap * Zoom()));
    SetFrameBounds(Working_Place::Beside(Main->BoundsRect(), Main->WorkAreaRect(), smallest, gap));
}

void TForm_Working::Show_Beside(TForm *Main, TListeners<Text_Rules::Coded_Rows> &Rows,
                                const Text_Rules::Coded_Rows &Now) {
    if (!placed_) {
        placed_ = true;
        Place_Beside(Main);
    }
    if (!listening_.Active()) {
        listening_ = Rows.Listen(
            [this](const Text_Rules::Coded_Rows &Rows_Now) { Coded_Rows_Change(Rows_Now); });
    }
    Coded_Rows_Change(Now);
    ShowNoActivate();
}

void Show_Working(TForm *Main, TListeners<Text_Rules::Coded_Rows> &Rows,
                  const Text_Rules::Coded_Rows &Now) {
    if (TForm_Working *working = Owned_Form(Form_Working, Main)) {
        working->Show_Beside(Main, Rows, Now);
    }
}
