#include "break_key/Break_Key_Unit.h"

#include "arithmetic/Text_Rules.h"
#include "break_key/Break_Key_Text.h"
#include "break_key/Break_Run.h"
#include "handout/Save_Working.h"
#include "vcl/Clipbrd.h"
#include "vcl/Dispatch.h"

#include <initializer_list>

TForm_Break_Key *Form_Break_Key = nullptr;

namespace {

using Self = TForm_Break_Key;
using Break_Key_Text::Method;

// A line shows only while it has something to say; a method's line reads
// from the back row in its tone.
void Show_Line(TLabel *Line, const std::string &Text, TTone Tone = TTone::Plain) {
    Line->SetCaption(Text);
    Line->SetTone(Tone);
    Line->SetVisible(!Text.empty());
}

// Green for a method that found the primes, red for one that looked and
// did not; a method that did not look (not run, or not for this n) stays
// plain. The line says which in words too.
TTone Tone_Of(const Break_Key_Text::Method_Text &Text) {
    if (!Text.Result) {
        return TTone::Plain;
    }
    switch (*Text.Result) {
    case Factoring::Outcome::Found:
        return TTone::Success;
    case Factoring::Outcome::Gave_Up:
    case Factoring::Outcome::Cancelled:
        return TTone::Failure;
    case Factoring::Outcome::Skipped:
        break;
    }
    return TTone::Plain;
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

void Show_Method_Line(const Self *Window, const Break_Key_Text::Method_Text &Text) {
    Show_Line(Line_Of(Window, Text.Which), Text.Line, Tone_Of(Text));
}

} // namespace

TForm_Break_Key::TForm_Break_Key(TComponent *AOwner)
    : TForm(AOwner), run_(this, Break_Thread_Name), generator_(std::random_device{}()) {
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
    run_.Forget();
    if (Form_Break_Key == this) {
        Form_Break_Key = nullptr;
    }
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
    const bool running = run_.Running();
    for (TControl *input :
         std::initializer_list<TControl *>{Edit_Public_Pair, Edit_Bits, BitBtn_Break}) {
        input->SetEnabled(!running);
    }
    const bool bits_read = Break_Key_Text::Read_Bits(Edit_Bits->Text()).has_value();
    BitBtn_Random_Public_Pair->SetEnabled(!running && bits_read);
    // The button says nothing of why it is disabled; the line does.
    Show_Line(Label_Bits_Message, bits_read ? "" : Break_Key_Text::Bits_Line());
    BitBtn_Cancel->SetEnabled(running);
    BitBtn_Copy_Private->SetEnabled(!private_pair_.empty());
    BitBtn_Use_Key_Set->SetEnabled(!private_pair_.empty() && usable_);
    BitBtn_Save->SetEnabled(!running && !Memo_Working->Lines().empty());
    BitBtn_Print->SetEnabled(BitBtn_Save->Enabled());
}

void TForm_Break_Key::Set_Running(bool Value) {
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

void TForm_Break_Key::Edit_Public_PairChange(TObject * /*Sender*/) {
    // Results belong to the pair they were found for: a run still under way
    // for another pair (one stopped as the window hid, whose last report is
    // yet to come) shows nothing more.
    if (run_.Running()) {
        run_.Forget();
        Set_Running(false);
    }
    Clear_Results();
    Update_Buttons();
}

void TForm_Break_Key::Edit_BitsChange(TObject * /*Sender*/) {
    Update_Buttons();
}

void TForm_Break_Key::BitBtn_Random_Public_PairClick(TObject * /*Sender*/) {
    if (const std::optional<unsigned> bits = Break_Key_Text::Read_Bits(Edit_Bits->Text())) {
        Edit_Public_Pair->SetText(Break_Key_Text::Random_Public_Pair(*bits, generator_));
    }
}

void TForm_Break_Key::BitBtn_BreakClick(TObject * /*Sender*/) {
    if (run_.Running()) {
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
    methods_shown_ = 0;
    // Called on the run's thread: each report is handed to this window's
    // thread as a value and shown there.
    run_.Start(ProgressBar_Run, [this, E, N](std::stop_token Stop,
                                             const Background_Run::Reports &Reports) {
        Break_Callbacks callbacks;
        callbacks.Progress = [&Reports](Method, double Fraction) { Reports.Progress(Fraction); };
        callbacks.Method_Done = [this, &Reports](const Method_Report &Report) {
            Reports.Show([this, Report] { Run_Method_Done(Report); });
        };
        const Run_Report report = Run_Methods(E, N, std::move(Stop), callbacks);
        return [this, report] { Run_Finished(report); };
    });
    Set_Running(true);
}

void TForm_Break_Key::Run_Method_Done(const Method_Report &Report) {
    // After a stop, the last report tells what became of this method.
    if (run_.Stop_Asked()) {
        return;
    }
    ++methods_shown_;
    Show_Method_Line(this, Report.Method);
    // The next method starts from nothing.
    ProgressBar_Run->SetPosition(0);
    if (Report.Key_Set && private_pair_.empty()) {
        Show_Key_Set(*Report.Key_Set);
    }
}

void TForm_Break_Key::Run_Finished(const Run_Report &Finished) {
    // The run has ended: the keyboard goes back before Cancel is disabled.
    Set_Running(false);
    // A method whose report had not shown when the stop was asked for is
    // cancelled, even where the thread found the primes in its last steps.
    const Run_Report Report =
        run_.Stop_Asked() ? Cancelled_After(Finished, methods_shown_) : Finished;
    Show_Line(Label_Message, Report.Error);
    for (const Break_Key_Text::Method_Text &method : Report.Methods) {
        Show_Method_Line(this, method);
    }
    if (Report.Key_Set && private_pair_.empty()) {
        Show_Key_Set(*Report.Key_Set);
    }
    Memo_Working->SetLines(Report.Working);
    Update_Buttons();
}

void TForm_Break_Key::BitBtn_CancelClick(TObject * /*Sender*/) {
    run_.Stop();
}

void TForm_Break_Key::BitBtn_Copy_PrivateClick(TObject * /*Sender*/) {
    Clipboard()->SetAsText(private_pair_);
}

void TForm_Break_Key::BitBtn_SaveClick(TObject * /*Sender*/) {
    Save_Working(this, Memo_Working, "break-a-key.txt");
}

void TForm_Break_Key::BitBtn_PrintClick(TObject * /*Sender*/) {
    Print_Working(this, [this] { return Read_Handout(this, Memo_Working); });
}

void TForm_Break_Key::BitBtn_CloseClick(TObject * /*Sender*/) {
    Close();
}

void TForm_Break_Key::FormHide(TObject * /*Sender*/) {
    // A hidden window runs nothing: closed by its close box, Close, Escape
    // or "Use Key Set", or as the program ends.
    run_.Stop();
}
