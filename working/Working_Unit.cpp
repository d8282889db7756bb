#include "working/Working_Unit.h"

#include "vcl/Application.h"
#include "vcl/Save_Working.h"
#include "working/Working_Text.h"

#include <algorithm>
#include <cmath>

TForm_Working *Form_Working = nullptr;

namespace {

// The gap between the main window and this one, at 100 percent.
constexpr int Gap = 8;

// The narrowest the window opens: its headings and the tables of the sample
// key sets (with the largest message that comes back) show without
// scrolling sideways, and the buttons along the bottom stand side by side.
int Narrowest_Client_Width(const TMemo *Memo, const TControl *Last_Step, const TControl *Close) {
    return std::max(Memo->WidthFor(Working_Text::Reading_Lines()) + 2 * Memo->Left(),
                    Last_Step->Left() + Last_Step->Width() + Close->Width() + 2 * Memo->Left());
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

void TForm_Working::CheckBox_Step_By_StepClick(TObject *Sender) {
    (void)Sender;
    steps_.Set_Stepping(CheckBox_Step_By_Step->Checked());
    Show_Steps();
}

void TForm_Working::BitBtn_Next_StepClick(TObject *Sender) {
    (void)Sender;
    steps_.Next();
    Show_Steps();
}

void TForm_Working::BitBtn_All_StepsClick(TObject *Sender) {
    (void)Sender;
    steps_.All();
    Show_Steps();
}

void TForm_Working::BitBtn_SaveClick(TObject *Sender) {
    (void)Sender;
    Save_Handout(
        this, [this] { return Handout(); }, "working.txt");
}

void TForm_Working::BitBtn_PrintClick(TObject *Sender) {
    (void)Sender;
    Print_Working(this, [this] { return Handout(); });
}

void TForm_Working::BitBtn_CloseClick(TObject *Sender) {
    (void)Sender;
    Close();
}

void TForm_Working::FormHide(TObject *Sender) {
    (void)Sender;
    // A closed window costs the main window nothing.
    listening_.Reset();
}

// To the right of Main where the screen has room, else to its left; where
// neither side has room for the whole window, narrowed to the wider side
// when that still leaves it readable, else at the narrowest readable width
// at the screen's right edge, over Main. Level with Main's top where it fits.
void TForm_Working::Place_Beside(const TForm *Main) {
    const TRect main = Main->BoundsRect();
    const TRect area = Main->WorkAreaRect();
    const TRect own = BoundsRect();
    const int frame = (own.Right - own.Left) - ClientWidth();
    const int narrowest =
        Narrowest_Client_Width(Memo_Working, BitBtn_All_Steps, BitBtn_Close) + frame;
    int width = own.Right - own.Left;
    const int height = own.Bottom - own.Top;
    const int gap = static_cast<int>(std::lround(Gap * Zoom()));
    const int room_right = area.Right - (main.Right + gap);
    const int room_left = (main.Left - gap) - area.Left;
    if (width > room_right && width > room_left) {
        const int narrower = std::max({room_right, room_left, narrowest});
        if (narrower < width) {
            SetClientSize(ClientWidth() - (width - narrower), ClientHeight());
            width = narrower;
        }
    }
    int left = main.Right + gap;
    if (width > room_right) {
        left = width <= room_left ? main.Left - gap - width : area.Right - width;
    }
    const int top = std::min(main.Top, area.Bottom - height);
    SetFramePosition(std::max(left, area.Left), std::max(top, area.Top));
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
