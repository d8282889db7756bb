// The "Make a Key Set" window: a fixed modal dialog that derives an RSA key
// set from two primes and a public exponent, recomputed at every keystroke,
// with the working written out, and offers the two pairs for the clipboard or
// for the main window. The number theory and the texts it shows are in
// Key_Set and Key_Set_Text; the main window shows it and, when it closes
// with mrOk, takes the two pairs. The application creates and owns it.
#pragma once

#include "arithmetic/Working_Steps.h"
#include "handout/Save_Working.h"
#include "vcl/BitBtn.h"
#include "vcl/CheckBox.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/Memo.h"

#include <random>
#include <string>

class TForm_Key_Set : public TForm {
public:
    explicit TForm_Key_Set(TComponent *AOwner);

    TLabel *Label_Prime_P = nullptr;
    TEdit *Edit_Prime_P = nullptr;
    TLabel *Label_Prime_Q = nullptr;
    TEdit *Edit_Prime_Q = nullptr;
    TLabel *Label_Exponent_E = nullptr;
    TEdit *Edit_Exponent_E = nullptr;
    TBitBtn *BitBtn_Random_Primes = nullptr;
    TLabel *Label_Error = nullptr;
    TLabel *Label_Modulus_N = nullptr;
    TEdit *Edit_Modulus_N = nullptr;
    TLabel *Label_Phi = nullptr;
    TEdit *Edit_Phi = nullptr;
    TLabel *Label_Private_D = nullptr;
    TEdit *Edit_Private_D = nullptr;
    TLabel *Label_Public_Pair = nullptr;
    TEdit *Edit_Public_Pair = nullptr;
    TBitBtn *BitBtn_Copy_Public = nullptr;
    TLabel *Label_Private_Pair = nullptr;
    TEdit *Edit_Private_Pair = nullptr;
    TBitBtn *BitBtn_Copy_Private = nullptr;
    TLabel *Label_Working = nullptr;
    TCheckBox *CheckBox_Step_By_Step = nullptr;
    TBitBtn *BitBtn_Next_Step = nullptr;
    TBitBtn *BitBtn_All_Steps = nullptr;
    TMemo *Memo_Working = nullptr;
    TBitBtn *BitBtn_Save = nullptr;
    TBitBtn *BitBtn_Print = nullptr;
    TBitBtn *BitBtn_Use_Key_Set = nullptr;
    TBitBtn *BitBtn_Close = nullptr;

    void Edit_Prime_PChange(TObject *Sender);
    void Edit_Prime_QChange(TObject *Sender);
    void Edit_Exponent_EChange(TObject *Sender);
    void BitBtn_Random_PrimesClick(TObject *Sender);
    void BitBtn_Copy_PublicClick(TObject *Sender);
    void BitBtn_Copy_PrivateClick(TObject *Sender);
    void BitBtn_SaveClick(TObject *Sender);
    void BitBtn_PrintClick(TObject *Sender);
    void CheckBox_Step_By_StepClick(TObject *Sender);
    void BitBtn_Next_StepClick(TObject *Sender);
    void BitBtn_All_StepsClick(TObject *Sender);

    // What Save... writes: the window as it shows, with the whole working.
    THandout Handout() const;
    void BitBtn_CloseClick(TObject *Sender);

    // The pairs as the main window's key-pair fields take them; empty while
    // the inputs make no key set.
    std::string Public_Pair() const;
    std::string Private_Pair() const;

private:
    void Load_Layout();
    void Update_Results();
    // Shows the working as far as it is revealed.
    void Show_Steps();

    // False while the layout loads, so the change events of its writes run
    // no filter and no handler.
    bool Handlers_Enabled = false;

    std::mt19937_64 generator_;
    Working_Steps::Stepper steps_;
};

extern TForm_Key_Set *Form_Key_Set;
