// The demonstrator's main window: five edit fields hold the whole working
// state, Update_All derives which rows are visible from them, the filters keep
// the inputs clean, and the "Encode / Decode" commands transform a message
// with a key pair. The text rules themselves live in Text_Rules; the layout
// is in RSA_Encrypt_Decrypt_Layout. Other windows learn the coded rows as
// values through Coded_Rows_Listeners and hand key pairs back through
// Use_Key_Pairs.
#pragma once

#include "glyphs/KelZoomBitBtn.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/Listeners.h"
#include "vcl/Menu.h"
#include "window_values/Window_Values.h"

#include <optional>
#include <string>

class TForm_Main_Encrypt_Decrypt : public TForm {
public:
    explicit TForm_Main_Encrypt_Decrypt(TComponent *AOwner);

    TEdit *Edit_Message = nullptr;
    TKelZoomBitBtn *KelZoomBitBtn_Paste_Message = nullptr;
    TLabel *Label_Message = nullptr;
    TKelZoomBitBtn *KelZoomBitBtn_Paste_Key_1 = nullptr;
    TEdit *Edit_Key_Pair_1 = nullptr;
    TLabel *Label_Key_Pair_1 = nullptr;
    TKelZoomBitBtn *KelZoomBitBtn_Copy_Message_1 = nullptr;
    TEdit *Edit_Message_1 = nullptr;
    TLabel *Label_Decoded_1 = nullptr;
    TKelZoomBitBtn *KelZoomBitBtn_Paste_Key_2 = nullptr;
    TEdit *Edit_Key_Pair_2 = nullptr;
    TLabel *Label_Key_Pair_2 = nullptr;
    TKelZoomBitBtn *KelZoomBitBtn_Copy_Message_2 = nullptr;
    TEdit *Edit_Message_2 = nullptr;
    TLabel *Label_Decoded_2 = nullptr;
    TKelZoomBitBtn *KelZoomBitBtn_Encode_1 = nullptr;
    TKelZoomBitBtn *KelZoomBitBtn_Encode_2 = nullptr;
    TMainMenu *MainMenu1 = nullptr;
    TMenuItem *File1 = nullptr;
    TMenuItem *Exit1 = nullptr;
    TMenuItem *Options1 = nullptr;
    TMenuItem *Help1 = nullptr;
    TMenuItem *ShowWorking1 = nullptr;
    TMenuItem *About1 = nullptr;
    TMenuItem *ClearAll1 = nullptr;
    TMenuItem *MakeKeySet1 = nullptr;
    TMenuItem *TextMessages1 = nullptr;
    TMenuItem *BreakAKey1 = nullptr;
    TMenuItem *SignAndVerify1 = nullptr;
    TMenuItem *AttacksOnTextbookRSA1 = nullptr;
    TMenuItem *Exercises1 = nullptr;
    TMenuItem *N1 = nullptr;
    TMenuItem *ZoomIn1 = nullptr;
    TMenuItem *ZoomOut1 = nullptr;
    TMenuItem *ActualSize1 = nullptr;

    void FormCreate(TObject *Sender);
    void Update_All(TObject *Sender);
    void KelZoomBitBtn_Paste_MessageClick(TObject *Sender);
    void KelZoomBitBtn_Paste_Key_1Click(TObject *Sender);
    void KelZoomBitBtn_Encode_1Click(TObject *Sender);
    void KelZoomBitBtn_Copy_Message_1Click(TObject *Sender);
    void KelZoomBitBtn_Paste_Key_2Click(TObject *Sender);
    void KelZoomBitBtn_Encode_2Click(TObject *Sender);
    void KelZoomBitBtn_Copy_Message_2Click(TObject *Sender);
    void Edit_MessageChange(TObject *Sender);
    void Edit_Key_Pair_1Change(TObject *Sender);
    void Edit_Key_Pair_2Change(TObject *Sender);
    void Exit1Click(TObject *Sender);
    void ClearAll1Click(TObject *Sender);
    void ShowWorking1Click(TObject *Sender);
    void About1Click(TObject *Sender);
    void MakeKeySet1Click(TObject *Sender);
    void TextMessages1Click(TObject *Sender);
    void BreakAKey1Click(TObject *Sender);
    void SignAndVerify1Click(TObject *Sender);
    void AttacksOnTextbookRSA1Click(TObject *Sender);
    void Exercises1Click(TObject *Sender);
    void ZoomIn1Click(TObject *Sender);
    void ZoomOut1Click(TObject *Sender);
    void ActualSize1Click(TObject *Sender);

    // The coded messages that show, each with what it was computed from.
    Text_Rules::Coded_Rows Shown_Coded_Rows() const;
    // Told Shown_Coded_Rows after a coded message was written or emptied, or
    // shown or hidden.
    TListeners<Text_Rules::Coded_Rows> Coded_Rows_Listeners;

    // The key-pair fields' texts, for a window that starts from them.
    Text_Rules::Key_Pair_Texts Key_Pairs() const;
    // Writes a key set's two pairs into the key-pair fields, through the
    // fields' own text writes, so their handlers filter them and empty the
    // coded messages as typing would.
    void Use_Key_Pairs(const Text_Rules::Key_Pair_Texts &Pairs);

    // The handler gate, for checks from outside; only the window changes it.
    bool HandlersEnabled() const { return Handlers_Enabled; }

private:
    void Load_Layout();
    static void Paste_Into(TEdit *Field);
    static void Copy_Whole(TEdit *Field);
    void Empty_Coded_Messages();
    // The message or a key pair changed: the window follows, emptying first
    // the coded messages when they belong to the old input.
    void Input_Changed(TObject *Sender, bool Coded_Messages_Stale);
    void Coded_Messages_Changed();
    // The zoom items are enabled where they would change the zoom.
    void Update_Zoom_Items();

    // False while the layout loads and while a guarded handler writes texts,
    // so the change events of those writes run no filter and no handler.
    bool Handlers_Enabled = false;
    // What each coded message was computed from, recorded when it was
    // written: the second key pair may change while its coded message stays.
    std::optional<Text_Rules::Coded_Row> first_row_, second_row_;
    TSubscription zoom_listening_;
};

extern TForm_Main_Encrypt_Decrypt *Form_Main_Encrypt_Decrypt;
