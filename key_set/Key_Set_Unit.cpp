#include "key_set/Key_Set_Unit.h"

#include "arithmetic/Key_Set.h"
#include "handout/Save_Working.h"
#include "key_set/Key_Set_Text.h"
#include "vcl/Clipbrd.h"

#include <initializer_list>

TForm_Key_Set *Form_Key_Set = nullptr;

TForm_Key_Set::TForm_Key_Set(TComponent *AOwner)
    : TForm(AOwner), generator_(std::random_device{}()) {
    Load_Layout();
    ApplyTabOrder();
    for (TEdit *input : {Edit_Prime_P, Edit_Prime_Q, Edit_Exponent_E}) {
        input->SetFilter(
            Text_Filter([](std::string_view Text) { return Key_Set_Text::Filter_Input(Text); }),
            Handlers_Enabled);
    }
    Handlers_Enabled = true;
    Update_Results();
    DoCreate();
}

void TForm_Key_Set::Update_Results() {
    const Key_Set_Text::Key_Set_View view =
        Key_Set_Text::Describe(Edit_Prime_P->Text(), Edit_Prime_Q->Text(), Edit_Exponent_E->Text());
    // The window's one line: what is wrong, or what to note about the key set.
    Label_Error->SetCaption(view.Error.empty() ? view.Remark : view.Error);
    Edit_Modulus_N->SetText(view.Modulus_N);
    Edit_Phi->SetText(view.Phi);
    Edit_Private_D->SetText(view.Private_D);
    Edit_Public_Pair->SetText(view.Public_Pair);
    Edit_Private_Pair->SetText(view.Private_Pair);
    Edit_Exponent_E->SetTextHint(view.Exponent_Hint);
    steps_.Set_Lines(view.Working);
    Show_Steps();
    BitBtn_Save->SetEnabled(!view.Working.empty());
    BitBtn_Print->SetEnabled(BitBtn_Save->Enabled());
    for (TBitBtn *button : std::initializer_list<TBitBtn *>{BitBtn_Copy_Public, BitBtn_Copy_Private,
                                                            BitBtn_Use_Key_Set}) {
        button->SetEnabled(view.Complete);
    }
}

THandout TForm_Key_Set::Handout() const {
    // A handout holds the whole working, however far it is revealed.
    THandout handout = Read_Handout(this, Memo_Working);
    handout.Working = steps_.Whole();
    return handout;
}

void TForm_Key_Set::Show_Steps() {
    Memo_Working->SetLines(steps_.Shown());
    BitBtn_Next_Step->SetEnabled(steps_.More());
    BitBtn_All_Steps->SetEnabled(steps_.More());
}

void TForm_Key_Set::CheckBox_Step_By_StepClick(TObject * /*Sender*/) {
    steps_.Set_Stepping(CheckBox_Step_By_Step->Checked());
    Show_Steps();
}

void TForm_Key_Set::BitBtn_Next_StepClick(TObject * /*Sender*/) {
    steps_.Next();
    Show_Steps();
}

void TForm_Key_Set::BitBtn_All_StepsClick(TObject * /*Sender*/) {
    steps_.All();
    Show_Steps();
}

void TForm_Key_Set::Edit_Prime_PChange(TObject * /*Sender*/) {
    Update_Results();
}

void TForm_Key_Set::Edit_Prime_QChange(TObject * /*Sender*/) {
    Update_Results();
}

void TForm_Key_Set::Edit_Exponent_EChange(TObject * /*Sender*/) {
    Update_Results();
}

void TForm_Key_Set::BitBtn_Random_PrimesClick(TObject * /*Sender*/) {
    const auto [p, q] = Key_Set::Random_Primes(generator_);
    Edit_Prime_P->SetText(std::to_string(p));
    Edit_Prime_Q->SetText(std::to_string(q));
    // A typed e stays; where it does not suit the new phi(n), the line says so.
}

void TForm_Key_Set::BitBtn_Copy_PublicClick(TObject * /*Sender*/) {
    Clipboard()->SetAsText(Public_Pair());
}

void TForm_Key_Set::BitBtn_Copy_PrivateClick(TObject * /*Sender*/) {
    Clipboard()->SetAsText(Private_Pair());
}

void TForm_Key_Set::BitBtn_SaveClick(TObject * /*Sender*/) {
    Save_Handout(
        this, [this] { return Handout(); }, "key-set.txt");
}

void TForm_Key_Set::BitBtn_PrintClick(TObject * /*Sender*/) {
    Print_Working(this, [this] { return Handout(); });
}

void TForm_Key_Set::BitBtn_CloseClick(TObject * /*Sender*/) {
    Close();
}

// Returns what the last Update_Results wrote, so it always agrees with what the user sees.
std::string TForm_Key_Set::Public_Pair() const {
    return Edit_Public_Pair->Text();
}

std::string TForm_Key_Set::Private_Pair() const {
    return Edit_Private_Pair->Text();
}
