// The "Break a Key" window: a fixed modal dialog that finds the private pair
// of a public pair by factoring its modulus with Pollard's rho, Fermat and
// trial division in turn, off the window's thread, with a progress bar and
// Cancel, then shows each method's line, the key set and the working, and
// offers the private pair for the clipboard and both pairs for the main
// window. Its texts come from Break_Key_Text and the run's methods from
// Break_Run, on the window's background run, whose reports reach the window
// on its own thread; a run stops before the window hides or goes. The main window hands it its key
// pairs when it shows it and, when it closes with mrOk, takes the two pairs. The application
// creates and owns it.
#pragma once

#include "vcl/BitBtn.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/Memo.h"
#include "vcl/ProgressBar.h"
#include "window_kit/Background_Run.h"
#include "window_values/Window_Values.h"

#include <cstdint>
#include <random>
#include <string>

struct Method_Report;
struct Run_Report;
namespace Break_Key_Text {
enum class Method;
struct Key_Set_Found;
} // namespace Break_Key_Text

class TForm_Break_Key : public TForm {
public:
    explicit TForm_Break_Key(TComponent *AOwner);
    ~TForm_Break_Key() override;

    TLabel *Label_Public_Pair = nullptr;
    TEdit *Edit_Public_Pair = nullptr;
    TLabel *Label_Bits = nullptr;
    TEdit *Edit_Bits = nullptr;
    TBitBtn *BitBtn_Random_Public_Pair = nullptr;
    TLabel *Label_Bits_Message = nullptr;
    TBitBtn *BitBtn_Break = nullptr;
    TBitBtn *BitBtn_Cancel = nullptr;
    TProgressBar *ProgressBar_Run = nullptr;
    TLabel *Label_Message = nullptr;
    TLabel *Label_Pollards_Rho = nullptr;
    TLabel *Label_Fermat = nullptr;
    TLabel *Label_Trial_Division = nullptr;
    TLabel *Label_Prime_P = nullptr;
    TEdit *Edit_Prime_P = nullptr;
    TLabel *Label_Prime_Q = nullptr;
    TEdit *Edit_Prime_Q = nullptr;
    TLabel *Label_Phi = nullptr;
    TEdit *Edit_Phi = nullptr;
    TLabel *Label_Private_D = nullptr;
    TEdit *Edit_Private_D = nullptr;
    TLabel *Label_Private_Pair = nullptr;
    TEdit *Edit_Private_Pair = nullptr;
    TBitBtn *BitBtn_Copy_Private = nullptr;
    TLabel *Label_Not_Usable = nullptr;
    TLabel *Label_Same_Exponents = nullptr;
    TLabel *Label_Working = nullptr;
    TMemo *Memo_Working = nullptr;
    TBitBtn *BitBtn_Save = nullptr;
    TBitBtn *BitBtn_Print = nullptr;
    TBitBtn *BitBtn_Use_Key_Set = nullptr;
    TBitBtn *BitBtn_Close = nullptr;

    void Edit_Public_PairChange(TObject *Sender);
    void Edit_BitsChange(TObject *Sender);
    void BitBtn_Random_Public_PairClick(TObject *Sender);
    void BitBtn_BreakClick(TObject *Sender);
    void BitBtn_CancelClick(TObject *Sender);
    void BitBtn_Copy_PrivateClick(TObject *Sender);
    void BitBtn_SaveClick(TObject *Sender);
    void BitBtn_PrintClick(TObject *Sender);
    void BitBtn_CloseClick(TObject *Sender);
    void FormHide(TObject *Sender);

    // Before a showing: an empty "Public pair to break" takes the first pair.
    void Take_Key_Pairs(const Text_Rules::Key_Pair_Texts &Pairs);
    // The broken key set's pairs as the main window's key-pair fields take
    // them; empty while there is none.
    std::string Public_Pair() const;
    std::string Private_Pair() const;
    // Whether a run goes on: from "Break" until its last report has been
    // shown, also after Cancel asked it to stop.
    bool Running() const { return run_.Running(); }

private:
    // The progress bar's steps: finer than its width in pixels.
    static constexpr int Progress_Steps = 1000;

    void Load_Layout();
    void Clear_Results();
    void Show_Key_Set(const Break_Key_Text::Key_Set_Found &Found);
    void Set_Running(bool Value);
    void Update_Buttons();
    void Start_Run(std::uint64_t E, std::uint64_t N);

    // The run's reports, on the window's thread.
    void Run_Method_Done(const Method_Report &Report);
    void Run_Finished(const Run_Report &Finished);

    // False while the layout loads, so the change events of its writes run
    // no filter and no handler.
    bool Handlers_Enabled = false;
    Background_Run run_;
    // How many of the run's methods' reports were shown before a stop was
    // asked for: a stop asked for decides, not what the thread found after
    // it.
    std::size_t methods_shown_ = 0;
    // The broken key set, kept for the buttons that use it.
    bool usable_ = false;
    // Where the keyboard was when the run started.
    TControl *focus_before_run_ = nullptr;
    std::string public_pair_, private_pair_;
    std::mt19937_64 generator_;
};

extern TForm_Break_Key *Form_Break_Key;
