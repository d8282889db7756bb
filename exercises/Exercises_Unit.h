// The "Exercises" window: a set of six RSA exercises drawn from a set
// number, the same on every computer, with a field for each answer, the
// check of the answers, the answers and their working on request, and the
// worksheet saved with its answers. Modeless and resizable; it keeps its
// inputs between showings. What it shows comes from Exercises_Text. The
// application creates and owns it when it is first chosen.
#pragma once

#include "exercises/Exercises_Text.h"
#include "handout/Save_Working.h"
#include "vcl/BitBtn.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/Memo.h"
#include "vcl/RadioButton.h"

#include <array>
#include <optional>
#include <random>

class TForm_Exercises : public TForm {
public:
    explicit TForm_Exercises(TComponent *AOwner);
    ~TForm_Exercises() override;

    TLabel *Label_Set = nullptr;
    TEdit *Edit_Set = nullptr;
    TBitBtn *BitBtn_New_Set = nullptr;
    TRadioButton *RadioButton_Small = nullptr;
    TRadioButton *RadioButton_Larger = nullptr;
    TLabel *Label_Exercise_1 = nullptr;
    TLabel *Label_Answer_1 = nullptr;
    TEdit *Edit_Answer_1 = nullptr;
    TLabel *Label_Check_1 = nullptr;
    TLabel *Label_Solution_1 = nullptr;
    TLabel *Label_Exercise_2 = nullptr;
    TLabel *Label_Answer_2 = nullptr;
    TEdit *Edit_Answer_2 = nullptr;
    TLabel *Label_Check_2 = nullptr;
    TLabel *Label_Solution_2 = nullptr;
    TLabel *Label_Exercise_3 = nullptr;
    TLabel *Label_Answer_3 = nullptr;
    TEdit *Edit_Answer_3 = nullptr;
    TLabel *Label_Check_3 = nullptr;
    TLabel *Label_Solution_3 = nullptr;
    TLabel *Label_Exercise_4 = nullptr;
    TLabel *Label_Answer_4 = nullptr;
    TEdit *Edit_Answer_4 = nullptr;
    TLabel *Label_Check_4 = nullptr;
    TLabel *Label_Solution_4 = nullptr;
    TLabel *Label_Exercise_5 = nullptr;
    TLabel *Label_Answer_5 = nullptr;
    TEdit *Edit_Answer_5 = nullptr;
    TLabel *Label_Check_5 = nullptr;
    TLabel *Label_Solution_5 = nullptr;
    TLabel *Label_Exercise_6 = nullptr;
    TLabel *Label_Answer_6 = nullptr;
    TEdit *Edit_Answer_6 = nullptr;
    TLabel *Label_Check_6 = nullptr;
    TLabel *Label_Solution_6 = nullptr;
    TBitBtn *BitBtn_Check = nullptr;
    TBitBtn *BitBtn_Show = nullptr;
    TLabel *Label_Score = nullptr;
    TLabel *Label_Working = nullptr;
    TMemo *Memo_Working = nullptr;
    TBitBtn *BitBtn_Save = nullptr;
    TBitBtn *BitBtn_Print = nullptr;
    TBitBtn *BitBtn_Close = nullptr;

    // Shows the window in front with the keyboard, restored when minimised.
    void Show_Exercises();

    // The set that the window shows now, if its set number has digits.
    std::optional<Exercises_Text::Exercise_Set> Shown_Set() const;
    // The worksheet as the handout holds it: the exercises with room to
    // write, then the answers with their working.
    THandout Worksheet() const;

    void Edit_SetChange(TObject *Sender);
    void RadioButton_SizeClick(TObject *Sender);
    void BitBtn_New_SetClick(TObject *Sender);
    void Edit_AnswerChange(TObject *Sender);
    void BitBtn_CheckClick(TObject *Sender);
    void BitBtn_ShowClick(TObject *Sender);
    void BitBtn_SaveClick(TObject *Sender);
    void BitBtn_PrintClick(TObject *Sender);
    void BitBtn_CloseClick(TObject *Sender);

private:
    void Load_Layout();
    // Writes the exercises of the set shown, and forgets the checks and the
    // answers shown, which were of the set before.
    void Update_Exercises();

    struct Exercise_Controls {
        TLabel *Exercise;
        TEdit *Answer;
        TLabel *Check;
        TLabel *Solution;
    };
    std::array<Exercise_Controls, Exercises_Text::Exercise_Count> Exercise_Rows() const;

    // False while the layout loads and while the window writes a field itself.
    bool Handlers_Enabled = false;
    std::mt19937_64 generator_;
};

extern TForm_Exercises *Form_Exercises;
