#include "Working_Unit.h"

#include "Application.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

TForm_Working *Form_Working = nullptr;

namespace {

using Self = TForm_Working;
using Handler = void (Self::*)(TObject *);

struct Font_Row {
    const char *Name;
    int Height; // pixels
    bool Bold;
    TFontPitch Pitch;
};

const Font_Row Window_Font = {"MS Sans Serif", 13, true, TFontPitch::fpDefault};
// The steps are a table of numbers: their columns line up in a fixed pitch.
const Font_Row Table_Font = {"Liberation Mono", 13, false, TFontPitch::fpFixed};

// One control of the window, as stored.
struct Control_Row {
    std::variant<TMemo * Self::*, TBitBtn * Self::*> Member;
    const char *Name;
    int Left, Top, Width, Height;
    const char *Caption;
    const Font_Row *Font;
    int Tab_Order;
    Handler Event;
    const char *Accessible_Name;
};

constexpr int Client_Width = 640;
constexpr int Client_Height = 480;
constexpr int Margin = 8;
constexpr int Button_Width = 80;
constexpr int Button_Height = 32;

// The controls in the order in which they are created.
const Control_Row Controls[] = {
    {&Self::Memo_Working, "Memo_Working", Margin, Margin, Client_Width - 2 * Margin,
     Client_Height - 3 * Margin - Button_Height, nullptr, &Table_Font, 0, nullptr, "Working"},
    {&Self::BitBtn_Close, "BitBtn_Close", Client_Width - Margin - Button_Width,
     Client_Height - Margin - Button_Height, Button_Width, Button_Height, "&Close", &Window_Font, 1,
     &Self::BitBtn_CloseClick, "Close"},
};

TNotifyEvent Bind(Self *Window, Handler Event) {
    return [Window, Event](TObject *Sender) { (Window->*Event)(Sender); };
}

void Apply_Font(TFont *Font, const Font_Row &Row) {
    Font->SetName(Row.Name);
    Font->SetHeight(Row.Height);
    Font->SetBold(Row.Bold);
    Font->SetPitch(Row.Pitch);
}

void Fill(Self *, TMemo *Memo, const Control_Row &) {
    Memo->SetReadOnly(true);
    // Table rows must not wrap; long lines scroll instead.
    Memo->SetWordWrap(false);
    Memo->SetScrollBars(TScrollStyle::ssBoth);
}

void Fill(Self *Window, TBitBtn *Button, const Control_Row &Row) {
    Button->SetCaption(Row.Caption);
    Button->OnClick = Bind(Window, Row.Event);
}

void Load_Layout(Self *Window) {
    Window->SetName("Form_Working");
    Window->SetCaption("Working");
    Window->SetBorderStyle(TBorderStyle::bsSizeable);
    Window->SetClientSize(Client_Width, Client_Height);
    Apply_Font(Window->Font(), Window_Font);
    for (const Control_Row &row : Controls) {
        std::visit(
            [&](auto member) {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(Window->*member)>>;
                Control *control = TComponent::Create<Control>(Window);
                Window->*member = control;
                control->SetName(row.Name);
                control->SetBounds(row.Left, row.Top, row.Width, row.Height);
                control->SetTabOrder(row.Tab_Order);
                Apply_Font(control->Font(), *row.Font);
                control->SetAccessibleName(row.Accessible_Name);
                Fill(Window, control, row);
            },
            row.Member);
    }
    Window->OnResize = Bind(Window, &Self::FormResize);
    Window->OnHide = Bind(Window, &Self::FormHide);
}

// A coded message shows when its field is shown and holds text.
bool Showing(const TEdit *Field) {
    return Field->Visible() && !Field->Text().empty();
}

// The narrowest the window starts when it has to share a small screen (a
// laptop's 1280 or 1366 pixels): the table's columns of small numbers still
// show, longer rows scroll.
constexpr int Narrowest_Width = 300;

// To the right of Main where the screen has room, else to its left; where
// neither side has room for the whole window, narrowed to the wider side
// when that still leaves it readable, else as far right as the screen allows.
// Level with Main's top where it fits.
void Place_Beside(TForm *Window, const TForm *Main) {
    const TRect main = Main->BoundsRect();
    const TRect area = Main->WorkAreaRect();
    const TRect own = Window->BoundsRect();
    int width = own.Right - own.Left;
    const int height = own.Bottom - own.Top;
    const int room_right = area.Right - (main.Right + Margin);
    const int room_left = (main.Left - Margin) - area.Left;
    if (width > room_right && width > room_left &&
        std::max(room_right, room_left) >= Narrowest_Width) {
        const int narrower = std::max(room_right, room_left);
        Window->SetClientSize(Window->ClientWidth() - (width - narrower), Window->ClientHeight());
        width = narrower;
    }
    int left = main.Right + Margin;
    if (width > room_right) {
        left = width <= room_left ? main.Left - Margin - width : area.Right - width;
    }
    const int top = std::min(main.Top, area.Bottom - height);
    Window->SetFramePosition(std::max(left, area.Left), std::max(top, area.Top));
}

} // namespace

TForm_Working::TForm_Working(TComponent *AOwner) : TForm(AOwner) {
    Load_Layout(this);
    ApplyTabOrder();
    // No rows yet: what the working of no coded message reads.
    Show_Lines(Working_Text::Lines(std::nullopt, std::nullopt));
    DoCreate();
}

TForm_Working::~TForm_Working() {
    Stop_Following();
    if (Form_Working == this) {
        Form_Working = nullptr;
    }
}

void TForm_Working::Follow(const TWorking_Source &Source) {
    Stop_Following();
    source_ = Source;
    *Source.Changed = Bind(this, &Self::Coded_Messages_Change);
    // What a second coded message written before now came from is read at
    // the first change seen, now: the window could not learn it earlier.
    second_.reset();
    Coded_Messages_Change(nullptr);
}

void TForm_Working::Stop_Following() {
    if (source_) {
        *source_->Changed = nullptr;
        source_.reset();
    }
}

void TForm_Working::Coded_Messages_Change(TObject *Sender) {
    if (!source_) {
        return;
    }
    const TWorking_Source &source = *source_;
    const std::string coded_2 = source.Coded_2->Text();
    if (coded_2.empty()) {
        second_.reset();
    } else if (Sender == source.Coded_2 || !second_) {
        second_ =
            Working_Text::Coded_Row{source.Coded_1->Text(), source.Key_Pair_2->Text(), coded_2};
    }
    std::optional<Working_Text::Coded_Row> first;
    if (Showing(source.Coded_1)) {
        // Any change of the message or the first key pair empties the first
        // coded message, so while it shows they are what it came from.
        first = Working_Text::Coded_Row{source.Message->Text(), source.Key_Pair_1->Text(),
                                        source.Coded_1->Text()};
    }
    std::optional<Working_Text::Coded_Row> second;
    if (Showing(source.Coded_2)) {
        second = second_;
    }
    Show_Rows(first, second);
}

void TForm_Working::Show_Rows(const std::optional<Working_Text::Coded_Row> &First,
                              const std::optional<Working_Text::Coded_Row> &Second) {
    if (First == shown_first_ && Second == shown_second_) {
        return;
    }
    shown_first_ = First;
    shown_second_ = Second;
    Show_Lines(Working_Text::Lines(First, Second));
}

void TForm_Working::Show_Lines(std::vector<std::string> Lines) {
    // Writing the memo resets its scrolling and selection: only a change is
    // written.
    if (Lines != shown_) {
        shown_ = std::move(Lines);
        Memo_Working->SetLines(shown_);
    }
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
    BitBtn_Close->SetBounds(width - Margin - Button_Width, height - Margin - Button_Height,
                            Button_Width, Button_Height);
}

void TForm_Working::FormHide(TObject *Sender) {
    (void)Sender;
    // A closed window costs the main window nothing.
    Stop_Following();
}

void Show_Working(const TWorking_Source &Source) {
    if (Form_Working == nullptr && Application != nullptr &&
        Application->MainForm() == Source.Main) {
        Application->CreateForm(Form_Working);
    }
    if (Form_Working == nullptr) {
        return;
    }
    if (!Form_Working->placed_) {
        Form_Working->placed_ = true;
        Place_Beside(Form_Working, Source.Main);
    }
    if (!Form_Working->source_ || Form_Working->source_->Main != Source.Main) {
        Form_Working->Follow(Source);
    }
    Form_Working->ShowNoActivate();
}
