#include "key_set/Key_Set_Unit.h"

#include "arithmetic/Key_Set.h"
#include "handout/Save_Working.h"
#include "key_set/Key_Set_Text.h"
#include "vcl/Clipbrd.h"

#include <initializer_list>

TForm_Key_Set *Form_Key_Set = nullptr;

TForm_Key_Set::TForm_Key_Set(TComponent *AOwner)
    : TForm(AOwner), Generator(std::random_device{}()) {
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
    Memo_Working->SetLines(view.Working);
    BitBtn_Save->SetEnabled(!view.Working.empty());
    for (TBitBtn *button : std::initializer_list<TBitBtn *>{BitBtn_Copy_Public, BitBtn_Copy_Private,
                                                            BitBtn_Use_Key_Set}) {
        button->SetEnabled(view.Complete);
    }
}

void TForm_Key_Set::Edit_Prime_PChange(TObject *Sender) {
    (void)Sender;
    if (Handlers_Enabled) {
        Update_Results();
    }
}

void TForm_Key_Set::Edit_Prime_QChange(TObject *Sender) {
    (void)Sender;
    if (Handlers_Enabled) {
        Update_Results();
    }
}

void TForm_Key_Set::Edit_Exponent_EChange(TObject *Sender) {
    (void)Sender;
    if (Handlers_Enabled) {
        Update_Results();
    }
}

void TForm_Key_Set::BitBtn_Random_PrimesClick(TObject *Sender) {
    (void)Sender;
    const auto [p, q] = Key_Set::Random_Primes(Generator);
    Edit_Prime_P->SetText(std::to_string(p));
    Edit_Prime_Q->SetText(std::to_string(q));
    // A typed e stays; where it does not suit the new phi(n), the line says so.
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
