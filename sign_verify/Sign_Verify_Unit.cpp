#include "sign_verify/Sign_Verify_Unit.h"

#include "handout/Save_Working.h"
#include "sign_verify/Sign_Verify_Text.h"
#include "sign_verify/Twin_Search.h"
#include "vcl/Clipbrd.h"
#include "vcl/Digest.h"
#include "vcl/Dispatch.h"
#include "vcl/Edit_Filter.h"
#include "vcl/Gate.h"
#include "vcl/Layout.h"

#include <initializer_list>

TForm_Sign_Verify *Form_Sign_Verify = nullptr;

namespace {

using Self = TForm_Sign_Verify;

// A line shows only when it has something to say.
void Show_Line(TLabel *Line, const std::string &Text) {
    Line->SetCaption(Text);
    Line->SetVisible(!Text.empty());
}

} // namespace

TForm_Sign_Verify::TForm_Sign_Verify(TComponent *AOwner)
    : TForm(AOwner), Hash(Sha256), search_(this, Sign_Verify_Text::Twin_Thread_Name) {
    Load_Layout();
    Set_Filters();
    Handlers_Enabled = true;
    Update_Results();
    Set_Searching(false);
    DoCreate();
}

TForm_Sign_Verify::~TForm_Sign_Verify() {
    // The search's thread goes before any control it reports to.
    search_.Forget();
    if (Form_Sign_Verify == this) {
        Form_Sign_Verify = nullptr;
    }
}

void TForm_Sign_Verify::Show_With_Key_Pairs(const Text_Rules::Key_Pair_Texts &Pairs) {
    // A key pair typed here stays; an empty one takes the main window's.
    if (Edit_Private_Pair->Text().empty()) {
        Edit_Private_Pair->SetText(Pairs.Second);
    }
    if (Edit_Public_Pair->Text().empty()) {
        Edit_Public_Pair->SetText(Pairs.First);
    }
    Show();
}

// The main window's key-pair filter on both pairs; typing and pasting keep
// the first 200 characters of a message and the digits of a signature.
void TForm_Sign_Verify::Set_Filters() {
    for (TEdit *message : {Edit_Message, Edit_Message_Received, Edit_Slip_In}) {
        message->SetFilter(Text_Filter(Sign_Verify_Text::Keep_Message), Handlers_Enabled);
    }
    for (TEdit *pair : {Edit_Private_Pair, Edit_Public_Pair}) {
        pair->SetFilter(Text_Filter(Text_Rules::Filter_Key_Pair), Handlers_Enabled);
    }
    Edit_Signature_Received->SetFilter(Text_Filter(Sign_Verify_Text::Keep_Digits),
                                       Handlers_Enabled);
}

void TForm_Sign_Verify::Write_Following(TEdit *Field, const Following_Field &Rule,
                                        const std::string &Text) {
    if (Rule.Follows()) {
        const Gate_Closed gate(Handlers_Enabled);
        Field->SetText(Text);
    }
}

void TForm_Sign_Verify::Update_Results() {
    using namespace Sign_Verify_Text;
    const Sign_Side sign = Describe_Sign(Edit_Message->Text(), Edit_Private_Pair->Text(), Hash);
    if (sign.Signature != Edit_Signature->Text()) {
        Edit_Signature->SetText(sign.Signature);
        Write_Following(Edit_Signature_Received, signature_received_following_, sign.Signature);
    }
    Edit_Digest->SetText(sign.Digest);
    Edit_Fingerprint->SetText(sign.Fingerprint);
    Show_Line(Label_Sign_Line, sign.Line);
    BitBtn_Copy->SetEnabled(!sign.Signature.empty());

    const Verify_Side verify =
        Describe_Verify(Edit_Message_Received->Text(), Edit_Signature_Received->Text(),
                        Edit_Public_Pair->Text(), Hash);
    Edit_Received_Fingerprint->SetText(verify.Fingerprint);
    Edit_Signature_Power->SetText(verify.Signature_Power);
    Show_Line(Label_Verify_Line, verify.Line);
    // A verdict reads from the back row; a line instead of the results does
    // not.
    Label_Verify_Line->SetTone(verify.Valid                     ? TTone::Success
                               : verify.Signature_Power.empty() ? TTone::Plain
                                                                : TTone::Failure);

    std::vector<std::string> working =
        Working(Edit_Message->Text(), Edit_Private_Pair->Text(), Edit_Message_Received->Text(),
                Edit_Signature_Received->Text(), Edit_Public_Pair->Text(), Hash);
    if (working != shown_working_) {
        Memo_Working->SetLines(working);
        shown_working_ = std::move(working);
    }
    Enable_Save();
}

void TForm_Sign_Verify::Enable_Save() {
    const bool worked_out =
        !shown_working_.empty() && shown_working_.front() != Sign_Verify_Text::Nothing_Worked_Out;
    BitBtn_Save->SetEnabled(!search_.Running() && worked_out);
    BitBtn_Print->SetEnabled(BitBtn_Save->Enabled());
}

void TForm_Sign_Verify::BitBtn_SaveClick(TObject * /*Sender*/) {
    Save_Working(this, Memo_Working, "sign-and-verify.txt");
}

void TForm_Sign_Verify::BitBtn_PrintClick(TObject * /*Sender*/) {
    Print_Working(this, [this] { return Read_Handout(this, Memo_Working); });
}

void TForm_Sign_Verify::Edit_MessageChange(TObject * /*Sender*/) {
    Write_Following(Edit_Message_Received, message_received_following_, Edit_Message->Text());
    Update_Results();
}

void TForm_Sign_Verify::Edit_Private_PairChange(TObject * /*Sender*/) {
    Update_Results();
}

void TForm_Sign_Verify::Edit_Message_ReceivedChange(TObject * /*Sender*/) {
    message_received_following_.User_Changed(Edit_Message_Received->Text());
    Update_Results();
}

void TForm_Sign_Verify::Edit_Signature_ReceivedChange(TObject * /*Sender*/) {
    signature_received_following_.User_Changed(Edit_Signature_Received->Text());
    Update_Results();
}

void TForm_Sign_Verify::Edit_Public_PairChange(TObject * /*Sender*/) {
    Update_Results();
}

void TForm_Sign_Verify::BitBtn_CopyClick(TObject * /*Sender*/) {
    Clipboard()->SetAsText(Edit_Signature->Text());
}

void TForm_Sign_Verify::BitBtn_PasteClick(TObject * /*Sender*/) {
    // As the main window's Paste buttons do: the clipboard's text replaces
    // the field's, through the field's own filter.
    Edit_Signature_Received->Clear();
    Edit_Signature_Received->PasteFromClipboard();
}

void TForm_Sign_Verify::BitBtn_Find_TwinsClick(TObject * /*Sender*/) {
    if (search_.Running()) {
        return;
    }
    const std::string message = Edit_Message->Text();
    const std::string slip_in = Edit_Slip_In->Text();
    const std::string error =
        Sign_Verify_Text::Twin_Error(message, Edit_Private_Pair->Text(), slip_in);
    Show_Line(Label_Twin_Found, error);
    Show_Line(Label_Twin_Expected, "");
    if (!error.empty()) {
        return;
    }
    const auto modulus =
        static_cast<std::uint64_t>(Sign_Verify_Text::Read_Pair(Edit_Private_Pair->Text()).Modulus);
    // Called on the search's thread: each report is handed to this window's
    // thread as a value and shown there.
    const Sign_Verify_Text::Digest_Function hash = Hash;
    search_.Start(ProgressBar_Search,
                  [this, message, slip_in, modulus, hash](std::stop_token Stop,
                                                          const Background_Run::Reports &Reports) {
                      const Sign_Verify_Text::Twin_Report report = Sign_Verify_Text::Find_Twins(
                          message, slip_in, modulus, hash, std::move(Stop),
                          [&Reports](double Fraction) { Reports.Progress(Fraction); });
                      return [this, report] { Search_Finished(report); };
                  });
    Set_Searching(true);
}

void TForm_Sign_Verify::Set_Searching(bool Value) {
    const bool had_cancel = BitBtn_Cancel->Focused();
    // The search's inputs stay as it found them while it runs.
    for (TControl *input : std::initializer_list<TControl *>{Edit_Message, Edit_Private_Pair,
                                                             Edit_Slip_In, BitBtn_Find_Twins}) {
        input->SetEnabled(!Value);
    }
    BitBtn_Cancel->SetEnabled(Value);
    Enable_Save();
    // The keyboard waits on Cancel during a search, and comes back to the
    // search's button after it.
    if (Value) {
        BitBtn_Cancel->SetFocus();
    } else if (had_cancel) {
        BitBtn_Find_Twins->SetFocus();
    }
}

void TForm_Sign_Verify::Search_Finished(const Sign_Verify_Text::Twin_Report &Report) {
    Set_Searching(false);
    if (search_.Stop_Asked()) {
        Show_Line(Label_Twin_Found, Sign_Verify_Text::Cancelled_Line(Report.Variants));
        Show_Line(Label_Twin_Expected, "");
        return;
    }
    Show_Line(Label_Twin_Found, Report.Lines.empty() ? "" : Report.Lines[0]);
    Show_Line(Label_Twin_Expected, Report.Lines.size() > 1 ? Report.Lines[1] : "");
    if (!Report.Found) {
        return;
    }
    // The twins are written whole, past the typing limit, with the new
    // signature; the fields they are written into follow nothing any more.
    const std::string signature =
        Sign_Verify_Text::Describe_Sign(Report.Sign_Variant, Edit_Private_Pair->Text(), Hash)
            .Signature;
    {
        const Gate_Closed gate(Handlers_Enabled);
        Edit_Message->SetText(Report.Sign_Variant);
        Edit_Message_Received->SetText(Report.Slip_Variant);
        Edit_Signature_Received->SetText(signature);
    }
    // Written as if typed: they keep these texts from now on.
    message_received_following_.User_Changed(Report.Slip_Variant);
    signature_received_following_.User_Changed(signature);
    Update_Results();
}

void TForm_Sign_Verify::BitBtn_CancelClick(TObject * /*Sender*/) {
    search_.Stop();
}

void TForm_Sign_Verify::FormHide(TObject * /*Sender*/) {
    // A hidden window runs nothing: closed by its close box or Escape, or
    // as the program ends.
    search_.Stop();
}
