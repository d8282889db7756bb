// The Working window: beside the main window, it shows how each coded
// message there was computed, step by step, and follows the main window live
// while it is open. Its lines come from Working_Text. The main window tells it
// through one hook when its coded messages change and knows nothing else of
// it; the window reads the main window's fields only through the source it
// is given. The application creates and owns it when it is first chosen.
#pragma once

#include "BitBtn.h"
#include "Edit.h"
#include "Form.h"
#include "Memo.h"
#include "Working_Text.h"

#include <optional>
#include <string>
#include <vector>

// What the window follows: the main window, its five fields, and its hook,
// which the main window runs after it wrote or emptied a coded message or
// showed or hid one, with the coded-message field it wrote (or another
// control) as Sender. The window sets the hook while it is open and empties
// it when it closes.
struct TWorking_Source {
    TForm *Main;
    TEdit *Message;
    TEdit *Key_Pair_1;
    TEdit *Coded_1;
    TEdit *Key_Pair_2;
    TEdit *Coded_2;
    TNotifyEvent *Changed;
};

class TForm_Working : public TForm {
public:
    explicit TForm_Working(TComponent *AOwner);
    ~TForm_Working() override;

    TMemo *Memo_Working = nullptr;
    TBitBtn *BitBtn_Close = nullptr;

    // Follows Source from now on, until the window is hidden, and shows the
    // working of what it holds now.
    void Follow(const TWorking_Source &Source);
    bool Following() const { return source_.has_value(); }

    void Coded_Messages_Change(TObject *Sender);
    void BitBtn_CloseClick(TObject *Sender);
    void FormResize(TObject *Sender);
    void FormHide(TObject *Sender);

private:
    void Stop_Following();
    void Show_Lines(std::vector<std::string> Lines);
    void Show_Rows(const std::optional<Working_Text::Coded_Row> &First,
                   const std::optional<Working_Text::Coded_Row> &Second);

    std::optional<TWorking_Source> source_;
    // What the second coded message was computed from, learnt when it was
    // written: its key pair may change later while the coded message stays.
    std::optional<Working_Text::Coded_Row> second_;
    std::vector<std::string> shown_;
    // The rows whose working shows (none at first); the same rows are not
    // worked out again.
    std::optional<Working_Text::Coded_Row> shown_first_, shown_second_;
    bool placed_ = false;

    friend void Show_Working(const TWorking_Source &Source);
};

extern TForm_Working *Form_Working;

// Opens the Working window beside Source.Main, or brings it to the front,
// without taking the keyboard from the main window. The program's main window
// creates it on first choice, owned by the application; another window (as
// in a test) shows only a Working window it was given.
void Show_Working(const TWorking_Source &Source);
