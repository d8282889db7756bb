#include "Break_Key_Unit.h"

#include "Break_Key_Text.h"
#include "Break_Run.h"
#include "Clipbrd.h"
#include "Dispatch.h"
#include "Layout.h"

#include <cmath>
#include <initializer_list>

TForm_Break_Key *Form_Break_Key = nullptr;

namespace {

using Self = TForm_Break_Key;
using Break_Key_Text::Method;

// The faces of the program's other windows, bold; the working is a table of
// numbers, so its columns line up in a fixed pitch.
const TFont_Row Text_Font = {"Arial", 16};
const TFont_Row Message_Font = {"Arial", 14};
const TFont_Row Working_Font = {"Courier New", 13, false, TFontPitch::fpFixed};

const char *const Caption = "Break a Key";
const TForm_Layout Layout = {
    "Form_Break_Key", Caption, TBorderStyle::bsDialog, 760, 558, TPosition::poMainFormCenter, true};

// The progress bar's steps: finer than its width in pixels.
constexpr int Progress_Steps = 1000;

using Row = TLayout_Row<Self, TLabel, TEdit, TMemo, TBitBtn, TProgressBar>;

Row Label(TLabel *Self::*Member, const char *Name, int Left, int Top, int Width,
          const char *Caption) {
    return {Member, Name, Left, Top, Width, 28, Caption, nullptr, nullptr, &Text_Font};
}

// A line whose caption is its accessible name, hidden while it has none.
Row Line(TLabel *Self::*Member, const char *Name, int Top, int Height = 24) {
    return {Member, Name, 8, Top, 744, Height, nullptr, nullptr, nullptr, &Message_Font};
}

Row Field(TEdit *Self::*Member, const char *Name, int Left, int Top, int Width, const char *Hint,
          const char *Accessible_Name, int Tab_Order, THandler<Self> Change, bool Read_Only) {
    return {Member,          Name,       Left,      Top,    Width,    28, nullptr, Hint,
            Accessible_Name, &Text_Font, Tab_Order, Change, Read_Only};
}

Row Button(TBitBtn *Self::*Member, const char *Name, int Left, int Top, int Width,
           const char *Caption, const char *Hint, int Tab_Order, THandler<Self> Click) {
    return {Member,  Name, Left,    Top,        Width,     30,
            Caption, Hint, Caption, &Text_Font, Tab_Order, Click};
}

// Captions are UTF-8; U+00D7 is the multiplication sign.
const Row Controls[] = {
    Label(&Self::Label_Public_Pair, "Label_Public_Pair", 8, 8, 200, "Public pair to break:"),
    Field(&Self::Edit_Public_Pair, "Edit_Public_Pair", 216, 8, 400,
          "Enter a public pair e, n here: e and n of up to 19 digits each", "Public pair to break",
          0, &Self::Edit_Public_PairChange, false),
    Label(&Self::Label_Bits, "Label_Bits", 8, 44, 200, "Bits of n:"),
    Field(&Self::Edit_Bits, "Edit_Bits", 216, 44, 60,
          "How many bits n has in a random public pair, from 6 to 60", "Bits of n", 1,
          &Self::Edit_BitsChange, false),
    Button(&Self::BitBtn_Random_Public_Pair, "BitBtn_Random_Public_Pair", 292, 43, 220,
           "Random Public Pair",
           "Put a random public pair whose n has that many bits into the public pair to break", 2,
           &Self::BitBtn_Random_Public_PairClick),
    // Beside the button that it explains while that is disabled.
    {&Self::Label_Bits_Message, "Label_Bits_Message", 520, 46, 232, 24, nullptr, nullptr, nullptr,
     &Message_Font},
    Button(&Self::BitBtn_Break, "BitBtn_Break", 8, 80, 120, "Break",
           "Find the two primes of n with three methods, then phi(n) and the private exponent d", 3,
           &Self::BitBtn_BreakClick),
    Button(&Self::BitBtn_Cancel, "BitBtn_Cancel", 136, 80, 120, "Cancel",
           "Stop the methods; what the finished ones found stays", 4, &Self::BitBtn_CancelClick),
    {&Self::ProgressBar_Run, "ProgressBar_Run", 272, 84, 480, 22, nullptr,
     "How far the running method has come", "Progress"},
    // The message for a pair that cannot be broken shows in place of the
    // methods' lines; the list of up to 63 prime factors takes three.
    Line(&Self::Label_Message, "Label_Message", 118, 72),
    Line(&Self::Label_Pollards_Rho, "Label_Pollards_Rho", 118),
    Line(&Self::Label_Fermat, "Label_Fermat", 142),
    Line(&Self::Label_Trial_Division, "Label_Trial_Division", 166),
    Label(&Self::Label_Prime_P, "Label_Prime_P", 8, 200, 170, "Prime factor p:"),
    Field(&Self::Edit_Prime_P, "Edit_Prime_P", 184, 200, 196, "The smaller prime factor of n",
          "Prime factor p", 5, nullptr, true),
    Label(&Self::Label_Prime_Q, "Label_Prime_Q", 396, 200, 160, "Prime factor q:"),
    Field(&Self::Edit_Prime_Q, "Edit_Prime_Q", 556, 200, 196, "The larger prime factor of n",
          "Prime factor q", 6, nullptr, true),
    Label(&Self::Label_Phi, "Label_Phi", 8, 236, 170, "phi(n):"),
    Field(&Self::Edit_Phi, "Edit_Phi", 184, 236, 196, "phi(n) = (p - 1) \xC3\x97 (q - 1)", "phi(n)",
          7, nullptr, true),
    Label(&Self::Label_Private_D, "Label_Private_D", 396, 236, 160, "Private exponent d:"),
    Field(&Self::Edit_Private_D, "Edit_Private_D", 556, 236, 196, "The inverse of e modulo phi(n)",
          "Private exponent d", 8, nullptr, true),
    Label(&Self::Label_Private_Pair, "Label_Private_Pair", 8, 272, 170, "Private pair:"),
    Field(&Self::Edit_Private_Pair, "Edit_Private_Pair", 184, 272, 368,
          "The private pair d, n that belongs to the public pair", "Private pair", 9, nullptr,
          true),
    Button(&Self::BitBtn_Copy_Private, "BitBtn_Copy_Private", 560, 271, 192, "Copy Private Pair",
           "Copy the private pair to the clipboard", 10, &Self::BitBtn_Copy_PrivateClick),
    Line(&Self::Label_Not_Usable, "Label_Not_Usable", 308),
    Line(&Self::Label_Same_Exponents, "Label_Same_Exponents", 332),
    {&Self::Label_Working, "Label_Working", 8, 360, 180, 24, "Working:", nullptr, nullptr,
     &Text_Font},
    {&Self::Memo_Working, "Memo_Working", 8, 384, 744, 126, nullptr,
     "How n was factored and d worked out, step by step", "Working", &Working_Font, 11, nullptr,
     true},
    Button(&Self::BitBtn_Use_Key_Set, "BitBtn_Use_Key_Set", 472, 520, 140, "Use Key Set",
           "Put the public pair into the first key-pair field and the private pair into the "
           "second",
           12, nullptr),
    Button(&Self::BitBtn_Close, "BitBtn_Close", 620, 520, 132, "Close", "Close this window", 13,
           &Self::BitBtn_CloseClick),
};

// A line shows only while it has something to say.
void Show_Line(TLabel *Line, const std::string &Text) {
    Line->SetCaption(Text);
    Line->SetVisible(!Text.empty());
}

TLabel *Line_Of(const Self *Window, Method Which) {
    switch (Which) {
    case Method::Pollards_Rho:
        return Window->Label_Pollards_Rho;
    case Method::Fermat:
        return Window->Label_Fermat;
    case Method::Trial_Division:
        break;
    }
    return Window->Label_Trial_Division;
}

} // namespace

TForm_Break_Key::TForm_Break_Key(TComponent *AOwner)
    : TForm(AOwner), Generator(std::random_device{}()) {
    Load_Layout();
    ApplyTabOrder();
    // The public pair is filtered as the main window filters its key-pair
    // fields.
    Edit_Public_Pair->SetFilter(Text_Filter(Text_Rules::Filter_Key_Pair), Handlers_Enabled);
    Edit_Bits->SetFilter(Text_Filter(Break_Key_Text::Filter_Bits), Handlers_Enabled);
    Handlers_Enabled = true;
    Edit_Bits->SetText(std::to_string(Break_Key_Text::First_Bits));
    Clear_Results();
    Update_Buttons();
    DoCreate();
}

TForm_Break_Key::~TForm_Break_Key() {
    // The run's thread goes before any control it reports to.
    Stop_Run();
    if (Form_Break_Key == this) {
        Form_Break_Key = nullptr;
    }
}

void TForm_Break_Key::Load_Layout() {
    Apply_Form_Layout(this, Layout);
    Create_Controls(this, Controls);
    ProgressBar_Run->SetMax(Progress_Steps);
    Label_Message->SetWordWrap(true);
    Label_Message->SetLayout(TTextLayout::tlTop);
    // Table rows must not wrap; long lines scroll instead.
    Memo_Working->SetWordWrap(false);
    Memo_Working->SetScrollBars(TScrollStyle::ssBoth);
    Memo_Working->SetColor(TColor::clBtnFace);
    // Enter anywhere but on another button or in the working breaks the
    // pair; Escape cancels a run before it would close the window.
    BitBtn_Break->SetDefault(true);
    BitBtn_Cancel->SetCancel(true);
    BitBtn_Use_Key_Set->SetModalResult(mrOk);
    OnHide = Bind(this, &Self::FormHide);
}

void TForm_Break_Key::Take_Key_Pairs(const Text_Rules::Key_Pair_Texts &Pairs) {
    if (Edit_Public_Pair->Text().empty()) {
        Edit_Public_Pair->SetText(Pairs.First);
    }
}

std::string TForm_Break_Key::Public_Pair() const {
    return public_pair_;
}

std::string TForm_Break_Key::Private_Pair() const {
    return private_pair_;
}

void TForm_Break_Key::Clear_Results() {
    for (TLabel *line : {Label_Message, Label_Pollards_Rho, Label_Fermat, Label_Trial_Division,
                         Label_Not_Usable, Label_Same_Exponents}) {
        Show_Line(line, "");
    }
    for (TEdit *field : {Edit_Prime_P, Edit_Prime_Q, Edit_Phi, Edit_Private_D, Edit_Private_Pair}) {
        field->SetText("");
    }
    Memo_Working->SetLines({});
    public_pair_.clear();
    private_pair_.clear();
    usable_ = false;
}

void TForm_Break_Key::Show_Key_Set(const Break_Key_Text::Key_Set_Found &Found) {
    Edit_Prime_P->SetText(Found.Prime_P);
    Edit_Prime_Q->SetText(Found.Prime_Q);
    Edit_Phi->SetText(Found.Phi);
    Edit_Private_D->SetText(Found.Private_D);
    Edit_Private_Pair->SetText(Found.Private_Pair);
    Show_Line(Label_Not_Usable, Found.Not_Usable);
    Show_Line(Label_Same_Exponents, Found.Same_Exponents);
    public_pair_ = Found.Public_Pair;
    private_pair_ = Found.Private_Pair;
    usable_ = Found.Usable;
    Update_Buttons();
}

void TForm_Break_Key::Update_Buttons() {
    for (TControl *input :
         std::initializer_list<TControl *>{Edit_Public_Pair, Edit_Bits, BitBtn_Break}) {
        input->SetEnabled(!running_);
    }
    const bool bits_read = Break_Key_Text::Read_Bits(Edit_Bits->Text()).has_value();
    BitBtn_Random_Public_Pair->SetEnabled(!running_ && bits_read);
    // The button says nothing of why it is disabled; the line does.
    Show_Line(Label_Bits_Message, bits_read ? "" : Break_Key_Text::Bits_Line());
    BitBtn_Cancel->SetEnabled(running_);
    BitBtn_Copy_Private->SetEnabled(!private_pair_.empty());
    BitBtn_Use_Key_Set->SetEnabled(!private_pair_.empty() && usable_);
}

void TForm_Break_Key::Set_Running(bool Value) {
    running_ = Value;
    // The keyboard goes to Cancel while a run goes on, and afterwards back
    // to the field or button it came from (Break where it came from
    // elsewhere), rather than to whatever follows in the tab order.
    if (Value) {
        focus_before_run_ = BitBtn_Break;
        for (TControl *input : std::initializer_list<TControl *>{Edit_Public_Pair, Edit_Bits}) {
            if (input->Focused()) {
                focus_before_run_ = input;
            }
        }
        BitBtn_Cancel->SetEnabled(true);
        BitBtn_Cancel->SetFocus();
    } else if (BitBtn_Cancel->Focused()) {
        focus_before_run_->SetEnabled(true);
        focus_before_run_->SetFocus();
    }
    Update_Buttons();
}

void TForm_Break_Key::Edit_Public_PairChange(TObject *Sender) {
    (void)Sender;
    if (!Handlers_Enabled) {
        return;
    }
    // Results belong to the pair they were found for: a run still under way
    // for another pair (one stopped as the window hid, whose last report is
    // yet to come) shows nothing more.
    if (running_) {
        Stop_Run();
        ++run_number_;
        Set_Running(false);
    }
    Clear_Results();
    Update_Buttons();
}

void TForm_Break_Key::Edit_BitsChange(TObject *Sender) {
    (void)Sender;
    if (Handlers_Enabled) {
        Update_Buttons();
    }
}

void TForm_Break_Key::BitBtn_Random_Public_PairClick(TObject *Sender) {
    (void)Sender;
    if (const std::optional<unsigned> bits = Break_Key_Text::Read_Bits(Edit_Bits->Text())) {
        Edit_Public_Pair->SetText(Break_Key_Text::Random_Public_Pair(*bits, Generator));
    }
}

void TForm_Break_Key::BitBtn_BreakClick(TObject *Sender) {
    (void)Sender;
    if (running_) {
        return;
    }
    Clear_Results();
    const Break_Key_Text::Pair_Reading reading =
        Break_Key_Text::Read_Public_Pair(Edit_Public_Pair->Text());
    if (!reading.Error.empty()) {
        Show_Line(Label_Message, reading.Error);
        Update_Buttons();
        return;
    }
    Start_Run(reading.E, reading.N);
}

void TForm_Break_Key::Start_Run(std::uint64_t E, std::uint64_t N) {
    const unsigned number = ++run_number_;
    ProgressBar_Run->SetPosition(0);
    Set_Running(true);
    // Called on the run's thread: each report is handed to this window's
    // thread as a value and shown there.
    Break_Callbacks callbacks;
    callbacks.Progress = [this, number](Method Which, double Fraction) {
        Queue_Call(this,
                   [this, number, Which, Fraction] { Run_Progress(number, Which, Fraction); });
    };
    callbacks.Method_Done = [this, number](const Method_Report &Report) {
        Queue_Call(this, [this, number, Report] { Run_Method_Done(number, Report); });
    };
    callbacks.Finished = [this, number](const Run_Report &Report) {
        Queue_Call(this, [this, number, Report] { Run_Finished(number, Report); });
    };
    run_ = std::make_unique<Break_Run>(E, N, std::move(callbacks));
}

void TForm_Break_Key::Stop_Run() {
    if (run_ != nullptr) {
        run_->Cancel();
        // Waits only for the step in hand; the run's last reports are queued
        // by then and still show, unless the window goes first.
        run_.reset();
    }
}

void TForm_Break_Key::Run_Progress(unsigned Number, Method Which, double Fraction) {
    (void)Which;
    if (Number == run_number_ && running_) {
        ProgressBar_Run->SetPosition(static_cast<int>(std::lround(Fraction * Progress_Steps)));
    }
}

void TForm_Break_Key::Run_Method_Done(unsigned Number, const Method_Report &Report) {
    if (Number != run_number_ || !running_) {
        return;
    }
    Show_Line(Line_Of(this, Report.Method.Which), Report.Method.Line);
    // The next method starts from nothing.
    ProgressBar_Run->SetPosition(0);
    if (Report.Key_Set && private_pair_.empty()) {
        Show_Key_Set(*Report.Key_Set);
    }
}

void TForm_Break_Key::Run_Finished(unsigned Number, const Run_Report &Report) {
    if (Number != run_number_ || !running_) {
        return;
    }
    // The thread has nothing left to do but end.
    run_.reset();
    Show_Line(Label_Message, Report.Error);
    for (std::size_t i = 0; i < Report.Lines.size() && i < Break_Key_Text::Methods.size(); ++i) {
        Show_Line(Line_Of(this, Break_Key_Text::Methods[i]), Report.Lines[i]);
    }
    if (Report.Key_Set && private_pair_.empty()) {
        Show_Key_Set(*Report.Key_Set);
    }
    Memo_Working->SetLines(Report.Working);
    ProgressBar_Run->SetPosition(0);
    Set_Running(false);
}

void TForm_Break_Key::BitBtn_CancelClick(TObject *Sender) {
    (void)Sender;
    Stop_Run();
}

void TForm_Break_Key::BitBtn_Copy_PrivateClick(TObject *Sender) {
    (void)Sender;
    Clipboard()->SetAsText(private_pair_);
}

void TForm_Break_Key::BitBtn_CloseClick(TObject *Sender) {
    (void)Sender;
    Close();
}

void TForm_Break_Key::FormHide(TObject *Sender) {
    (void)Sender;
    // A hidden window runs nothing: closed by its close box, Close, Escape
    // or "Use Key Set", or as the program ends.
    Stop_Run();
}
