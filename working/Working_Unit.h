// The Working window: beside the main window, it shows how each coded
// message there was computed, step by step, and follows the main window live
// while it is open. Its lines come from Working_Text. It knows the main
// window only by the values it is told: the coded rows as they are now and
// whenever they change, for as long as it listens. The application creates
// and owns it when it is first chosen.
#pragma once

#include "arithmetic/Working_Steps.h"
#include "handout/Save_Working.h"
#include "vcl/BitBtn.h"
#include "vcl/CheckBox.h"
#include "vcl/Form.h"
#include "vcl/Listeners.h"
#include "vcl/Memo.h"
#include "window_values/Window_Values.h"

#include <optional>

class TForm_Working : public TForm {
public:
    explicit TForm_Working(TComponent *AOwner);
    ~TForm_Working() override;

    TMemo *Memo_Working = nullptr;
    TBitBtn *BitBtn_Save = nullptr;
    TBitBtn *BitBtn_Print = nullptr;
    TCheckBox *CheckBox_Step_By_Step = nullptr;
    TBitBtn *BitBtn_Next_Step = nullptr;
    TBitBtn *BitBtn_All_Steps = nullptr;
    TBitBtn *BitBtn_Close = nullptr;

    // Shows the window beside Main, or brings it to the front, restored when
    // minimised, without taking the keyboard from Main; shows Now and listens
    // to Rows until it is hidden.
    void Show_Beside(TForm *Main, TListeners<Text_Rules::Coded_Rows> &Rows,
                     const Text_Rules::Coded_Rows &Now);

    void Coded_Rows_Change(const Text_Rules::Coded_Rows &Rows);
    void BitBtn_SaveClick(TObject *Sender);
    void BitBtn_PrintClick(TObject *Sender);
    void CheckBox_Step_By_StepClick(TObject *Sender);
    void BitBtn_Next_StepClick(TObject *Sender);
    void BitBtn_All_StepsClick(TObject *Sender);
    void BitBtn_CloseClick(TObject *Sender);

    // What Save... writes: the window as it shows, with the whole working.
    THandout Handout() const;
    void FormHide(TObject *Sender);

private:
    void Load_Layout();
    void Place_Beside(const TForm *Main);
    // Shows the working as far as it is revealed.
    void Show_Steps();

    TSubscription listening_;
    // The rows whose working shows; the same rows are not worked out again.
    std::optional<Text_Rules::Coded_Rows> shown_;
    bool placed_ = false;
    Working_Steps::Stepper steps_;
};

extern TForm_Working *Form_Working;

// Opens the Working window beside Main, creating it on first choice, owned by
// the application, when Main is the program's main window; another window (as
// in a test) shows only a Working window it was given.
void Show_Working(TForm *Main, TListeners<Text_Rules::Coded_Rows> &Rows,
                  const Text_Rules::Coded_Rows &Now);
