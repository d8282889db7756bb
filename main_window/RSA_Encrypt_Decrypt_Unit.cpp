#include "main_window/RSA_Encrypt_Decrypt_Unit.h"

#include "about/RSA_Encrypt_AboutUnit.h"
#include "app/Zoom.h"
#include "arithmetic/Text_Rules.h"
#include "attacks/Attacks_Unit.h"
#include "break_key/Break_Key_Unit.h"
#include "exercises/Exercises_Unit.h"
#include "key_set/Key_Set_Unit.h"
#include "sign_verify/Sign_Verify_Unit.h"
#include "text_messages/Text_Messages_Unit.h"
#include "vcl/Application.h"
#include "vcl/Gate.h"
#include "working/Working_Unit.h"

#include <initializer_list>
#include <string>

TForm_Main_Encrypt_Decrypt *Form_Main_Encrypt_Decrypt = nullptr;

TForm_Main_Encrypt_Decrypt::TForm_Main_Encrypt_Decrypt(TComponent *AOwner) : TForm(AOwner) {
    Load_Layout();
    Edit_Message->SetFilter(Text_Filter(Text_Rules::Filter_Message), Handlers_Enabled);
    for (TEdit *key_pair : {Edit_Key_Pair_1, Edit_Key_Pair_2}) {
        key_pair->SetFilter(Text_Filter(Text_Rules::Filter_Key_Pair), Handlers_Enabled);
    }
    Update_Zoom_Items();
    zoom_listening_ = Zoom::Changes().Listen([this](const int &) { Update_Zoom_Items(); });
    DoCreate();
}

void TForm_Main_Encrypt_Decrypt::FormCreate(TObject *Sender) {
    Handlers_Enabled = true;
    Update_All(Sender);
}

void TForm_Main_Encrypt_Decrypt::Update_All(TObject * /*Sender*/) {
    const bool row_one = !Edit_Message->Text().empty() && !Edit_Key_Pair_1->Text().empty();
    KelZoomBitBtn_Encode_1->SetVisible(row_one);

    const bool row_two = row_one && !Edit_Message_1->Text().empty();
    for (TControl *control : std::initializer_list<TControl *>{
             KelZoomBitBtn_Copy_Message_1, Edit_Message_1, Label_Decoded_1,
             KelZoomBitBtn_Paste_Key_2, Edit_Key_Pair_2, Label_Key_Pair_2,
             KelZoomBitBtn_Encode_2}) {
        control->SetVisible(row_two);
    }

    const bool row_three =
        !Edit_Message_2->Text().empty() && !Edit_Key_Pair_2->Text().empty() && row_two;
    for (TControl *control : std::initializer_list<TControl *>{KelZoomBitBtn_Copy_Message_2,
                                                               Edit_Message_2, Label_Decoded_2}) {
        control->SetVisible(row_three);
    }
}

void TForm_Main_Encrypt_Decrypt::KelZoomBitBtn_Encode_1Click(TObject *Sender) {
    first_row_ = Text_Rules::Transform_Row(Edit_Message->Text(), Edit_Key_Pair_1->Text());
    Edit_Message_1->SetText("");
    Edit_Message_1->SetText(first_row_ ? first_row_->Coded : "");
    Update_All(Sender);
    Coded_Messages_Changed();
}

void TForm_Main_Encrypt_Decrypt::KelZoomBitBtn_Encode_2Click(TObject *Sender) {
    second_row_ = Text_Rules::Transform_Row(Edit_Message_1->Text(), Edit_Key_Pair_2->Text());
    Edit_Message_2->SetText("");
    Edit_Message_2->SetText(second_row_ ? second_row_->Coded : "");
    Update_All(Sender);
    Coded_Messages_Changed();
}

void TForm_Main_Encrypt_Decrypt::Input_Changed(TObject *Sender, bool Coded_Messages_Stale) {
    if (!Handlers_Enabled) {
        return;
    }
    if (Coded_Messages_Stale) {
        const Gate_Closed gate(Handlers_Enabled);
        Empty_Coded_Messages();
    }
    Update_All(Sender);
    Coded_Messages_Changed();
}

void TForm_Main_Encrypt_Decrypt::Edit_MessageChange(TObject *Sender) {
    // The field's filter has run; the coded messages belong to the old text.
    Input_Changed(Sender, true);
}

void TForm_Main_Encrypt_Decrypt::Edit_Key_Pair_1Change(TObject *Sender) {
    Input_Changed(Sender, true);
}

void TForm_Main_Encrypt_Decrypt::Edit_Key_Pair_2Change(TObject *Sender) {
    // The coded messages stay; the second shows only while this key pair
    // holds text.
    Input_Changed(Sender, false);
}

void TForm_Main_Encrypt_Decrypt::Paste_Into(TEdit *Field) {
    Field->Clear();
    Field->PasteFromClipboard();
}

void TForm_Main_Encrypt_Decrypt::KelZoomBitBtn_Paste_MessageClick(TObject * /*Sender*/) {
    Paste_Into(Edit_Message);
}

void TForm_Main_Encrypt_Decrypt::KelZoomBitBtn_Paste_Key_1Click(TObject * /*Sender*/) {
    Paste_Into(Edit_Key_Pair_1);
}

void TForm_Main_Encrypt_Decrypt::KelZoomBitBtn_Paste_Key_2Click(TObject * /*Sender*/) {
    Paste_Into(Edit_Key_Pair_2);
}

void TForm_Main_Encrypt_Decrypt::Copy_Whole(TEdit *Field) {
    const int start = Field->SelStart();
    const int length = Field->SelLength();
    Field->SelectAll();
    Field->CopyToClipboard();
    Field->SetSelStart(start);
    Field->SetSelLength(length);
}

void TForm_Main_Encrypt_Decrypt::KelZoomBitBtn_Copy_Message_1Click(TObject * /*Sender*/) {
    Copy_Whole(Edit_Message_1);
}

void TForm_Main_Encrypt_Decrypt::KelZoomBitBtn_Copy_Message_2Click(TObject * /*Sender*/) {
    Copy_Whole(Edit_Message_2);
}

void TForm_Main_Encrypt_Decrypt::Exit1Click(TObject * /*Sender*/) {
    Close();
}

void TForm_Main_Encrypt_Decrypt::ClearAll1Click(TObject *Sender) {
    if (!Handlers_Enabled) {
        return;
    }
    {
        const Gate_Closed gate(Handlers_Enabled);
        for (TEdit *field :
             {Edit_Message, Edit_Key_Pair_1, Edit_Message_1, Edit_Key_Pair_2, Edit_Message_2}) {
            field->SetText("");
        }
        first_row_.reset();
        second_row_.reset();
    }
    Update_All(Sender);
    Coded_Messages_Changed();
}

void TForm_Main_Encrypt_Decrypt::Empty_Coded_Messages() {
    Edit_Message_1->SetText("");
    Edit_Message_2->SetText("");
    first_row_.reset();
    second_row_.reset();
}

Text_Rules::Coded_Rows TForm_Main_Encrypt_Decrypt::Shown_Coded_Rows() const {
    // A coded message shows when its field is shown and holds text.
    const auto shown = [](const TEdit *Field, const std::optional<Text_Rules::Coded_Row> &Row) {
        return Field->Visible() && !Field->Text().empty() ? Row : std::nullopt;
    };
    return {shown(Edit_Message_1, first_row_), shown(Edit_Message_2, second_row_)};
}

void TForm_Main_Encrypt_Decrypt::Coded_Messages_Changed() {
    Coded_Rows_Listeners.Tell(Shown_Coded_Rows());
}

Text_Rules::Key_Pair_Texts TForm_Main_Encrypt_Decrypt::Key_Pairs() const {
    return {Edit_Key_Pair_1->Text(), Edit_Key_Pair_2->Text()};
}

void TForm_Main_Encrypt_Decrypt::Use_Key_Pairs(const Text_Rules::Key_Pair_Texts &Pairs) {
    Edit_Key_Pair_1->SetText(Pairs.First);
    Edit_Key_Pair_2->SetText(Pairs.Second);
}

void TForm_Main_Encrypt_Decrypt::ShowWorking1Click(TObject * /*Sender*/) {
    Show_Working(this, Coded_Rows_Listeners, Shown_Coded_Rows());
}

void TForm_Main_Encrypt_Decrypt::About1Click(TObject * /*Sender*/) {
    // The program builds its About window just after the main window first
    // shows; chosen before that, it is built here. That one window serves
    // every showing.
    if (TForm_About *about = Owned_Form(Form_About, this)) {
        about->ShowModal();
    }
}

void TForm_Main_Encrypt_Decrypt::MakeKeySet1Click(TObject * /*Sender*/) {
    // "Use Key Set" hands its pairs to the key-pair fields, whose own
    // handlers then filter them and empty the coded messages.
    TForm_Key_Set *key_set = Owned_Form(Form_Key_Set, this);
    if (key_set != nullptr && key_set->ShowModal() == mrOk) {
        Use_Key_Pairs({key_set->Public_Pair(), key_set->Private_Pair()});
    }
}

void TForm_Main_Encrypt_Decrypt::TextMessages1Click(TObject * /*Sender*/) {
    // It takes the key pairs in use here into its empty key-pair fields and
    // stays open beside this window.
    if (TForm_Text_Messages *text_messages = Owned_Form(Form_Text_Messages, this)) {
        text_messages->Show_With_Key_Pairs(Key_Pairs());
    }
}

void TForm_Main_Encrypt_Decrypt::BreakAKey1Click(TObject * /*Sender*/) {
    // It starts from the first key pair when it has no pair of its own, and
    // "Use Key Set" hands the broken key set to the key-pair fields.
    TForm_Break_Key *break_key = Owned_Form(Form_Break_Key, this);
    if (break_key == nullptr) {
        return;
    }
    break_key->Take_Key_Pairs(Key_Pairs());
    if (break_key->ShowModal() == mrOk) {
        Use_Key_Pairs({break_key->Public_Pair(), break_key->Private_Pair()});
    }
}

void TForm_Main_Encrypt_Decrypt::SignAndVerify1Click(TObject * /*Sender*/) {
    // It signs with the second key pair and verifies with the first when it
    // has no pairs of its own, and stays open beside this window.
    if (TForm_Sign_Verify *sign_verify = Owned_Form(Form_Sign_Verify, this)) {
        sign_verify->Show_With_Key_Pairs(Key_Pairs());
    }
}

void TForm_Main_Encrypt_Decrypt::AttacksOnTextbookRSA1Click(TObject * /*Sender*/) {
    // Chosen Ciphertext starts from the key pairs and the first coded
    // message shown here when it has none of its own; the window stays open
    // beside this one.
    if (TForm_Attacks *attacks = Owned_Form(Form_Attacks, this)) {
        const Text_Rules::Coded_Rows rows = Shown_Coded_Rows();
        attacks->Show_With_Values(Key_Pairs(), rows.First ? rows.First->Coded : "");
    }
}

void TForm_Main_Encrypt_Decrypt::Exercises1Click(TObject * /*Sender*/) {
    // It needs nothing of this window and stays open beside it.
    if (TForm_Exercises *exercises = Owned_Form(Form_Exercises, this)) {
        exercises->Show_Exercises();
    }
}

void TForm_Main_Encrypt_Decrypt::ZoomIn1Click(TObject * /*Sender*/) {
    Zoom::Zoom_In();
}

void TForm_Main_Encrypt_Decrypt::ZoomOut1Click(TObject * /*Sender*/) {
    Zoom::Zoom_Out();
}

void TForm_Main_Encrypt_Decrypt::ActualSize1Click(TObject * /*Sender*/) {
    Zoom::Actual_Size();
}

void TForm_Main_Encrypt_Decrypt::Update_Zoom_Items() {
    ZoomIn1->SetEnabled(Zoom::Can_Zoom_In());
    ZoomOut1->SetEnabled(Zoom::Can_Zoom_Out());
    ActualSize1->SetEnabled(Zoom::Can_Zoom_Out());
}
