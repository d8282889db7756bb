#include "Key_Set_Unit.h"

#include "Clipbrd.h"
#include "Key_Set.h"
#include "Key_Set_Text.h"

#include <initializer_list>
#include <type_traits>
#include <variant>

TForm_Key_Set *Form_Key_Set = nullptr;

namespace {

using Self = TForm_Key_Set;
using Handler = void (Self::*)(TObject *);

struct Font_Row {
    const char *Name;
    int Height; // pixels
};

// The faces of the program's other windows, bold; the working is a table, so
// it takes the classic fixed-pitch face.
const Font_Row Window_Font = {"MS Sans Serif", 13};
const Font_Row Text_Font = {"Arial", 16};
const Font_Row Message_Font = {"Arial", 14};
const Font_Row Working_Font = {"Courier New", 13};

// One control of the window, as stored: where it goes, what it says, which
// handler its event runs and what assistive tools call it.
struct Control_Row {
    std::variant<TLabel * Self::*, TEdit * Self::*, TMemo * Self::*, TBitBtn * Self::*> Member;
    const char *Name;
    int Left, Top, Width, Height;
    const char *Caption;
    const Font_Row *Font;
    const char *Hint;
    int Tab_Order;
    bool Read_Only;
    Handler Event;
    const char *Accessible_Name; // null: labels read their caption
};

// Captions are UTF-8; U+00D7 is the multiplication sign.
const Control_Row Controls[] = {
    {&Self::Label_Prime_P, "Label_Prime_P", 8, 8, 180, 28, "First prime p:", &Text_Font, "", -1,
     false, nullptr, nullptr},
    {&Self::Edit_Prime_P, "Edit_Prime_P", 196, 8, 150, 28, "", &Text_Font,
     "Enter a prime number here, of up to ten digits", 0, false, &Self::Edit_Prime_PChange,
     "First prime p"},
    {&Self::Label_Prime_Q, "Label_Prime_Q", 8, 44, 180, 28, "Second prime q:", &Text_Font, "", -1,
     false, nullptr, nullptr},
    {&Self::Edit_Prime_Q, "Edit_Prime_Q", 196, 44, 150, 28, "", &Text_Font,
     "Enter a second prime number here, different from p", 1, false, &Self::Edit_Prime_QChange,
     "Second prime q"},
    {&Self::Label_Exponent_E, "Label_Exponent_E", 8, 80, 180, 28, "Public exponent e:", &Text_Font,
     "", -1, false, nullptr, nullptr},
    {&Self::Edit_Exponent_E, "Edit_Exponent_E", 196, 80, 150, 28, "", &Text_Font,
     "Enter the public exponent here, or leave it empty for the smallest that works", 2, false,
     &Self::Edit_Exponent_EChange, "Public exponent e"},
    {&Self::BitBtn_Random_Primes, "BitBtn_Random_Primes", 362, 7, 180, 30, "Random Primes",
     &Text_Font, "Put two different random primes into p and q, and empty e", 3, false,
     &Self::BitBtn_Random_PrimesClick, "Random Primes"},
    {&Self::Label_Error, "Label_Error", 8, 116, 664, 24, "", &Message_Font, "", -1, false, nullptr,
     nullptr},
    {&Self::Label_Modulus_N, "Label_Modulus_N", 8, 148, 180, 28, "Modulus n:", &Text_Font, "", -1,
     false, nullptr, nullptr},
    {&Self::Edit_Modulus_N, "Edit_Modulus_N", 196, 148, 150, 28, "", &Text_Font,
     "n = p \xC3\x97 q, the modulus of both pairs", 4, true, nullptr, "Modulus n"},
    {&Self::Label_Phi, "Label_Phi", 8, 184, 180, 28, "phi(n):", &Text_Font, "", -1, false, nullptr,
     nullptr},
    {&Self::Edit_Phi, "Edit_Phi", 196, 184, 150, 28, "", &Text_Font,
     "phi(n) = (p - 1) \xC3\x97 (q - 1)", 5, true, nullptr, "phi(n)"},
    {&Self::Label_Private_D, "Label_Private_D", 8, 220, 180, 28, "Private exponent d:", &Text_Font,
     "", -1, false, nullptr, nullptr},
    {&Self::Edit_Private_D, "Edit_Private_D", 196, 220, 150, 28, "", &Text_Font,
     "The inverse of e modulo phi(n)", 6, true, nullptr, "Private exponent d"},
    {&Self::Label_Public_Pair, "Label_Public_Pair", 8, 256, 180, 28, "Public pair:", &Text_Font, "",
     -1, false, nullptr, nullptr},
    {&Self::Edit_Public_Pair, "Edit_Public_Pair", 196, 256, 260, 28, "", &Text_Font,
     "The public pair e, n: give it to whoever sends you messages", 7, true, nullptr,
     "Public pair"},
    {&Self::BitBtn_Copy_Public, "BitBtn_Copy_Public", 472, 255, 200, 30, "Copy Public Pair",
     &Text_Font, "Copy the public pair to the clipboard", 8, false, &Self::BitBtn_Copy_PublicClick,
     "Copy Public Pair"},
    {&Self::Label_Private_Pair, "Label_Private_Pair", 8, 292, 180, 28, "Private pair:", &Text_Font,
     "", -1, false, nullptr, nullptr},
    {&Self::Edit_Private_Pair, "Edit_Private_Pair", 196, 292, 260, 28, "", &Text_Font,
     "The private pair d, n: keep it to yourself", 9, true, nullptr, "Private pair"},
    {&Self::BitBtn_Copy_Private, "BitBtn_Copy_Private", 472, 291, 200, 30, "Copy Private Pair",
     &Text_Font, "Copy the private pair to the clipboard", 10, false,
     &Self::BitBtn_Copy_PrivateClick, "Copy Private Pair"},
    {&Self::Label_Working, "Label_Working", 8, 328, 180, 24, "Working:", &Text_Font, "", -1, false,
     nullptr, nullptr},
    {&Self::Memo_Working, "Memo_Working", 8, 352, 664, 150, "", &Working_Font,
     "How the key set is worked out, step by step", 11, true, nullptr, "Working"},
    {&Self::BitBtn_Use_Key_Set, "BitBtn_Use_Key_Set", 392, 512, 140, 30, "Use Key Set", &Text_Font,
     "Put the public pair into the first key-pair field and the private pair into the second", 12,
     false, nullptr, "Use Key Set"},
    {&Self::BitBtn_Close, "BitBtn_Close", 540, 512, 132, 30, "Close", &Text_Font,
     "Close this window", 13, false, &Self::BitBtn_CloseClick, "Close"},
};

// Binds Handler of Window to an event slot.
TNotifyEvent Bind(Self *Window, Handler Event) {
    return [Window, Event](TObject *Sender) { (Window->*Event)(Sender); };
}

void Apply_Font(TControl *Control, const Font_Row &Row) {
    Control->Font()->SetName(Row.Name);
    Control->Font()->SetHeight(Row.Height);
    Control->Font()->SetBold(true);
}

void Place(TControl *Control, const Control_Row &Row) {
    Control->SetName(Row.Name);
    Control->SetBounds(Row.Left, Row.Top, Row.Width, Row.Height);
    Apply_Font(Control, *Row.Font);
    Control->SetTabOrder(Row.Tab_Order);
    if (*Row.Hint != '\0') {
        Control->SetHint(Row.Hint);
        Control->SetShowHint(true);
    }
    if (Row.Accessible_Name != nullptr) {
        Control->SetAccessibleName(Row.Accessible_Name);
    }
}

void Fill(Self *, TLabel *Label, const Control_Row &Row) {
    Label->SetCaption(Row.Caption);
}

void Fill(Self *Window, TEdit *Edit, const Control_Row &Row) {
    Edit->SetReadOnly(Row.Read_Only);
    if (Row.Event != nullptr) {
        Edit->OnChange = Bind(Window, Row.Event);
    }
}

void Fill(Self *, TMemo *Memo, const Control_Row &) {
    Memo->SetReadOnly(true);
    Memo->SetScrollBars(TScrollStyle::ssVertical);
    Memo->SetWordWrap(true);
    Memo->SetColor(TColor::clBtnFace);
}

void Fill(Self *Window, TBitBtn *Button, const Control_Row &Row) {
    Button->SetCaption(Row.Caption);
    if (Row.Event != nullptr) {
        Button->OnClick = Bind(Window, Row.Event);
    }
}

} // namespace

TForm_Key_Set::TForm_Key_Set(TComponent *AOwner)
    : TForm(AOwner), Generator(std::random_device{}()) {
    Load_Layout();
    ApplyTabOrder();
    Update_Results();
    DoCreate();
}

void TForm_Key_Set::Load_Layout() {
    SetName("Form_Key_Set");
    SetCaption("Make a Key Set");
    SetBorderStyle(TBorderStyle::bsDialog);
    SetClientSize(680, 550);
    SetPosition(TPosition::poMainFormCenter);
    SetCloseOnEscape(true);
    Apply_Font(this, Window_Font);

    for (const Control_Row &row : Controls) {
        std::visit(
            [&](auto member) {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                Control *control = TComponent::Create<Control>(this);
                this->*member = control;
                Place(control, row);
                Fill(this, control, row);
            },
            row.Member);
    }
    // Enter anywhere but on another button or in the working uses the key set.
    BitBtn_Use_Key_Set->SetDefault(true);
    BitBtn_Use_Key_Set->SetModalResult(mrOk);
}

void TForm_Key_Set::Filter_Input(TEdit *Field) {
    const Key_Set_Text::Filtered_Input filtered =
        Key_Set_Text::Filter_Input(Field->Text(), Field->SelStart(), Field->SelLength());
    if (filtered.Text != Field->Text()) {
        // The write raises this handler again, on a text it leaves alone.
        Field->SetText(filtered.Text);
        Field->SetSelStart(filtered.Sel_Start);
        Field->SetSelLength(filtered.Sel_Length);
    }
}

void TForm_Key_Set::Update_Results() {
    const Key_Set_Text::Key_Set_View view =
        Key_Set_Text::Describe(Edit_Prime_P->Text(), Edit_Prime_Q->Text(), Edit_Exponent_E->Text());
    Label_Error->SetCaption(view.Error);
    Edit_Modulus_N->SetText(view.Modulus_N);
    Edit_Phi->SetText(view.Phi);
    Edit_Private_D->SetText(view.Private_D);
    Edit_Public_Pair->SetText(view.Public_Pair);
    Edit_Private_Pair->SetText(view.Private_Pair);
    Edit_Exponent_E->SetTextHint(view.Exponent_Hint);
    Memo_Working->SetLines(view.Working);
    for (TBitBtn *button : std::initializer_list<TBitBtn *>{BitBtn_Copy_Public, BitBtn_Copy_Private,
                                                            BitBtn_Use_Key_Set}) {
        button->SetEnabled(view.Complete);
    }
}

void TForm_Key_Set::Edit_Prime_PChange(TObject *Sender) {
    (void)Sender;
    Filter_Input(Edit_Prime_P);
    Update_Results();
}

void TForm_Key_Set::Edit_Prime_QChange(TObject *Sender) {
    (void)Sender;
    Filter_Input(Edit_Prime_Q);
    Update_Results();
}

void TForm_Key_Set::Edit_Exponent_EChange(TObject *Sender) {
    (void)Sender;
    Filter_Input(Edit_Exponent_E);
    Update_Results();
}

void TForm_Key_Set::BitBtn_Random_PrimesClick(TObject *Sender) {
    (void)Sender;
    const auto [p, q] = Key_Set::Random_Primes(Generator);
    Edit_Prime_P->SetText(std::to_string(p));
    Edit_Prime_Q->SetText(std::to_string(q));
    Edit_Exponent_E->SetText("");
}

void TForm_Key_Set::BitBtn_Copy_PublicClick(TObject *Sender) {
    (void)Sender;
    Clipboard()->SetAsText(Public_Pair());
}

void TForm_Key_Set::BitBtn_Copy_PrivateClick(TObject *Sender) {
    (void)Sender;
    Clipboard()->SetAsText(Private_Pair());
}

void TForm_Key_Set::BitBtn_CloseClick(TObject *Sender) {
    (void)Sender;
    Close();
}

std::string TForm_Key_Set::Public_Pair() const {
    return Edit_Public_Pair->Text();
}

std::string TForm_Key_Set::Private_Pair() const {
    return Edit_Private_Pair->Text();
}
