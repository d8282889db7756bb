// The "Attacks on Textbook RSA" window: seven pages, one per attack, each
// with the line that sets its scene, its inputs, its results, the line that
// says what was found or what is wrong, an Example button, the working step
// by step, Save... for a handout and the line on what real RSA does against
// it. Five pages work out their results at every keystroke; Small e and
// Guessing search on one run off the window's thread, with a progress bar
// and Cancel. Modeless and resizable; it keeps its inputs between showings.
// What it shows comes from Attacks_Text, the searches run on the window's
// background run, which hands their reports to the window's thread, and a
// search stops before the window hides or goes. Its layout is in Attacks_Layout. It knows the main
// window only by the key pairs and the coded message it is handed when shown; the application
// creates and owns it.
#pragma once

#include "attacks/Attacks_Text.h"
#include "vcl/BitBtn.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/Memo.h"
#include "vcl/ProgressBar.h"
#include "vcl/TabControl.h"
#include "window_kit/Background_Run.h"
#include "window_values/Window_Values.h"

#include <array>
#include <string>
#include <vector>

// The controls of one page, top to bottom. Only the chosen page's show.
struct TAttack_Page {
    Attacks_Text::Page_Kind Kind = Attacks_Text::Page_Kind::Chosen_Ciphertext;
    TLabel *Scene = nullptr;
    std::vector<TLabel *> Input_Labels;
    std::vector<TEdit *> Inputs;
    // The two search pages only.
    TBitBtn *Search = nullptr;
    TBitBtn *Cancel = nullptr;
    TProgressBar *Progress = nullptr;
    std::vector<TLabel *> Result_Labels;
    std::vector<TEdit *> Results;
    TLabel *Line = nullptr;
    TBitBtn *Example = nullptr;
    TLabel *Working_Label = nullptr;
    TMemo *Working = nullptr;
    TBitBtn *Save = nullptr;
    TLabel *Defence = nullptr;
    // Every control above, in the order they were made.
    std::vector<TControl *> Controls;
    std::vector<std::string> Shown_Working;
};

class TForm_Attacks : public TForm {
public:
    explicit TForm_Attacks(TComponent *AOwner);
    ~TForm_Attacks() override;

    TTabControl *TabControl_Pages = nullptr;
    std::array<TAttack_Page, Attacks_Text::Pages.size()> Pages;

    // Shows the window; where Chosen Ciphertext's pairs or coded message are
    // empty, they take the main window's first and second key pairs and its
    // first coded message.
    void Show_With_Values(const Text_Rules::Key_Pair_Texts &Pairs, const std::string &First_Coded);

    TAttack_Page &Page(Attacks_Text::Page_Kind Kind);
    // Whether a search goes on: from its button until its last report has
    // been shown.
    bool Searching() const { return searching_ != nullptr; }

private:
    // The progress bar's steps: finer than its width in pixels.
    static constexpr int Progress_Steps = 1000;

    void Load_Layout();
    void Bind_Page(std::size_t Index);
    void Show_Page(int Index);
    void Input_Changed(TAttack_Page &Page);
    void Show_Outcome(TAttack_Page &Page, const Attacks_Text::Page &Shown);
    void Update_Page(TAttack_Page &Page);
    void Fill_Example(TAttack_Page &Page);
    void Start_Search(TAttack_Page &Page);
    void Set_Searching(TAttack_Page *Searching);
    void Search_Finished(const Attacks_Text::Page &Shown);
    void FormHide(TObject *Sender);

    // False while the layout loads and while the window writes its own
    // fields, so their change events run no filter and no handler.
    bool Handlers_Enabled = false;
    // The page whose search goes on, while one does.
    TAttack_Page *searching_ = nullptr;
    Background_Run search_;
};

extern TForm_Attacks *Form_Attacks;
