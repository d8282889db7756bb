#include "Key_Set_Unit.h"

#include "Clipbrd.h"
#include "Key_Set.h"
#include "Key_Set_Text.h"
#include "Save_Working.h"

#include <initializer_list>

TForm_Key_Set *Form_Key_Set = nullptr;

TForm_Key_Set::TForm_Key_Set(TComponent *AOwner)
    : TForm(AOwner), Generator(std::random_device{}()) {
    Load_Layout();
    ApplyTabOrder();
    Update_Results();
    DoCreate();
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
    BitBtn_Save->SetEnabled(!view.Working.empty());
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

void TForm_Key_Set::BitBtn_SaveClick(TObject *Sender) {
    (void)Sender;
    Save_Working(this, Memo_Working, "key-set.txt");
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
