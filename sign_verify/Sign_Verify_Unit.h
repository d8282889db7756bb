// The "Sign and Verify" window: a short message signed with a private pair
// over its fingerprint (its SHA-256 digest modulo n), checked with a public
// pair, live at every keystroke, with the working; and a search for twin
// messages, two different texts with one fingerprint, that one signature
// fits. Modeless and resizable; it keeps its inputs between showings and
// writes nothing anywhere but the clipboard. What it shows comes from
// Sign_Verify_Text, the search runs on the window's background run, which
// hands its reports to the window's thread, and it stops before the window
// hides or goes. Its layout is in
// Sign_Verify_Layout. It knows the main window only by the key pairs it is
// handed when shown; the application creates and owns it.
#pragma once

#include "arithmetic/Text_Rules.h"
#include "sign_verify/Sign_Verify_Text.h"
#include "vcl/BitBtn.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/Memo.h"
#include "vcl/ProgressBar.h"
#include "window_kit/Background_Run.h"
#include "window_kit/Following_Field.h"

#include <string>
#include <vector>

namespace Sign_Verify_Text {
struct Twin_Report;
} // namespace Sign_Verify_Text

class TForm_Sign_Verify : public TForm {
public:
    explicit TForm_Sign_Verify(TComponent *AOwner);
    ~TForm_Sign_Verify() override;

    TLabel *Label_Message = nullptr;
    TEdit *Edit_Message = nullptr;
    TLabel *Label_Private_Pair = nullptr;
    TEdit *Edit_Private_Pair = nullptr;
    TLabel *Label_Digest = nullptr;
    TEdit *Edit_Digest = nullptr;
    TLabel *Label_Fingerprint = nullptr;
    TEdit *Edit_Fingerprint = nullptr;
    TLabel *Label_Signature = nullptr;
    TEdit *Edit_Signature = nullptr;
    TBitBtn *BitBtn_Copy = nullptr;
    TLabel *Label_Sign_Line = nullptr;
    TLabel *Label_Message_Received = nullptr;
    TEdit *Edit_Message_Received = nullptr;
    TLabel *Label_Signature_Received = nullptr;
    TEdit *Edit_Signature_Received = nullptr;
    TBitBtn *BitBtn_Paste = nullptr;
    TLabel *Label_Public_Pair = nullptr;
    TEdit *Edit_Public_Pair = nullptr;
    TLabel *Label_Received_Fingerprint = nullptr;
    TEdit *Edit_Received_Fingerprint = nullptr;
    TLabel *Label_Signature_Power = nullptr;
    TEdit *Edit_Signature_Power = nullptr;
    TLabel *Label_Verify_Line = nullptr;
    TLabel *Label_Slip_In = nullptr;
    TEdit *Edit_Slip_In = nullptr;
    TBitBtn *BitBtn_Find_Twins = nullptr;
    TBitBtn *BitBtn_Cancel = nullptr;
    TProgressBar *ProgressBar_Search = nullptr;
    TLabel *Label_Twin_Found = nullptr;
    TLabel *Label_Twin_Expected = nullptr;
    TLabel *Label_Working = nullptr;
    TBitBtn *BitBtn_Save = nullptr;
    TBitBtn *BitBtn_Print = nullptr;
    TMemo *Memo_Working = nullptr;

    // Fills each empty key-pair input from Pairs (the second pair to sign,
    // the first to verify), then shows the window in front with the
    // keyboard, restored when it was minimised.
    void Show_With_Key_Pairs(const Text_Rules::Key_Pair_Texts &Pairs);

    void Edit_MessageChange(TObject *Sender);
    void Edit_Private_PairChange(TObject *Sender);
    void Edit_Message_ReceivedChange(TObject *Sender);
    void Edit_Signature_ReceivedChange(TObject *Sender);
    void Edit_Public_PairChange(TObject *Sender);
    void BitBtn_CopyClick(TObject *Sender);
    void BitBtn_PasteClick(TObject *Sender);
    void BitBtn_Find_TwinsClick(TObject *Sender);
    void BitBtn_CancelClick(TObject *Sender);
    void BitBtn_SaveClick(TObject *Sender);
    void BitBtn_PrintClick(TObject *Sender);
    void FormHide(TObject *Sender);

    // Whether a search goes on: from "Find Twin Messages" until its last
    // report has been shown, also after Cancel asked it to stop.
    bool Searching() const { return search_.Running(); }

    // The digest behind every fingerprint: SHA-256. A test may slow it down
    // to watch a search while it runs.
    Sign_Verify_Text::Digest_Function Hash;

private:
    // In Sign_Verify_Layout: the controls from the table, in their rows.
    void Load_Layout();

    void Update_Results();
    void Set_Filters();
    void Write_Following(TEdit *Field, const Following_Field &Rule, const std::string &Text);
    void Set_Searching(bool Value);
    // Save... waits for a working and for the search to end.
    void Enable_Save();
    void Search_Finished(const Sign_Verify_Text::Twin_Report &Report);

    // False while the layout loads and while a handler writes a field
    // itself, so the change events of those writes do nothing and the
    // fields' filters leave them alone.
    bool Handlers_Enabled = false;
    // "Message received" and "Signature received" follow "Message to sign"
    // and "Signature" until the user types or pastes into one.
    Following_Field message_received_following_;
    Following_Field signature_received_following_;
    // The working as the memo shows it: writing the memo resets its
    // scrolling, so only a change is written.
    std::vector<std::string> shown_working_;

    // A stop asked for during the search in hand decides: then it ends
    // cancelled, even where the thread found twins in its last moments.
    Background_Run search_;
};

extern TForm_Sign_Verify *Form_Sign_Verify;
