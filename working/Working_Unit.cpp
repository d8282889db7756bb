#include "Working_Unit.h"

#include "Application.h"
#include "Layout.h"
#include "Save_Working.h"
#include "Working_Text.h"

#include <algorithm>

TForm_Working *Form_Working = nullptr;

namespace {

using Self = TForm_Working;

constexpr int Client_Width = 640;
constexpr int Client_Height = 480;
constexpr int Margin = 8;
constexpr int Button_Width = 80;
constexpr int Button_Height = 32;

// The steps are a table of numbers: their columns line up in a fixed pitch.
const TFont_Row Table_Font = {"Liberation Mono", 13, false, TFontPitch::fpFixed};

const char *const Caption = "Working";
const TForm_Layout Layout = {"Form_Working", Caption,       TBorderStyle::bsSizeable,
                             Client_Width,   Client_Height, TPosition::poDesigned};

const TLayout_Row<Self, TMemo, TBitBtn> Controls[] = {
    {.Member = &Self::Memo_Working,
     .Name = "Memo_Working",
     .Left = Margin,
     .Top = Margin,
     .Width = Client_Width - 2 * Margin,
     .Height = Client_Height - 3 * Margin - Button_Height,
     .Accessible_Name = "Working",
     .Font = &Table_Font,
     .Tab_Order = 0,
     .Read_Only = true},
    {.Member = &Self::BitBtn_Save,
     .Name = "BitBtn_Save",
     .Left = Margin,
     .Top = Client_Height - Margin - Button_Height,
     .Width = Button_Width,
     .Height = Button_Height,
     .Caption = Save_Working_Caption,
     .Hint = Save_Working_Hint,
     .Accessible_Name = Save_Working_Accessible_Name,
     .Tab_Order = 1,
     .Event = &Self::BitBtn_SaveClick,
     .Short_Cut = Save_Working_Short_Cut},
    {.Member = &Self::BitBtn_Close,
     .Name = "BitBtn_Close",
     .Left = Client_Width - Margin - Button_Width,
     .Top = Client_Height - Margin - Button_Height,
     .Width = Button_Width,
     .Height = Button_Height,
     .Caption = "&Close",
     .Accessible_Name = "Close",
     .Tab_Order = 2,
     .Event = &Self::BitBtn_CloseClick},
};

// The narrowest the window opens: its headings and the tables of the sample
// key sets (with the largest message that comes back) show without
// scrolling sideways.
int Narrowest_Client_Width(const TMemo *Memo) {
    return Memo->WidthFor(Working_Text::Reading_Lines()) + 2 * Margin;
}

} // namespace

TForm_Working::TForm_Working(TComponent *AOwner) : TForm(AOwner) {
    Apply_Form_Layout(this, Layout);
    Create_Controls(this, Controls);
    // Table rows must not wrap; long lines scroll instead.
    Memo_Working->SetWordWrap(false);
    Memo_Working->SetScrollBars(TScrollStyle::ssBoth);
    OnResize = Bind(this, &Self::FormResize);
    OnHide = Bind(this, &Self::FormHide);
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
    Memo_Working->SetLines(Working_Text::Lines(Rows));
    BitBtn_Save->SetEnabled(Rows.First || Rows.Second);
}

void TForm_Working::BitBtn_SaveClick(TObject *Sender) {
    (void)Sender;
    Save_Working(this, Memo_Working, "working.txt");
}

void TForm_Working::BitBtn_CloseClick(TObject *Sender) {
    (void)Sender;
    Close();
}

void TForm_Working::FormResize(TObject *Sender) {
    (void)Sender;
    const int width = ClientWidth();
    const int height = ClientHeight();
    Memo_Working->SetBounds(Margin, Margin, std::max(0, width - 2 * Margin),
                            std::max(0, height - 3 * Margin - Button_Height));
    BitBtn_Save->SetBounds(Margin, height - Margin - Button_Height, Button_Width, Button_Height);
    BitBtn_Close->SetBounds(width - Margin - Button_Width, height - Margin - Button_Height,
                            Button_Width, Button_Height);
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
    const int narrowest = Narrowest_Client_Width(Memo_Working) + frame;
    int width = own.Right - own.Left;
    const int height = own.Bottom - own.Top;
    const int room_right = area.Right - (main.Right + Margin);
    const int room_left = (main.Left - Margin) - area.Left;
    if (width > room_right && width > room_left) {
        const int narrower = std::max({room_right, room_left, narrowest});
        if (narrower < width) {
            SetClientSize(ClientWidth() - (width - narrower), ClientHeight());
            width = narrower;
        }
    }
    int left = main.Right + Margin;
    if (width > room_right) {
        left = width <= room_left ? main.Left - Margin - width : area.Right - width;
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
    if (Form_Working == nullptr && Application != nullptr && Application->MainForm() == Main) {
        Application->CreateForm(Form_Working);
    }
    if (Form_Working != nullptr) {
        Form_Working->Show_Beside(Main, Rows, Now);
    }
}
