// The "Text Messages" window: a short text coded through the key pairs,
// block by block and live at every keystroke: the block size, the coded
// blocks, the text back from the coded blocks to decode, and the blocks as a
// table a learner can follow by hand. Modeless and resizable; it keeps its
// inputs between showings and writes nothing anywhere but the clipboard.
// What it shows comes from Text_Messages_Text; it knows the main window only
// by the key pairs it is handed when shown. The application creates and owns
// it when it is first chosen.
#pragma once

#include "vcl/BitBtn.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/Memo.h"
#include "vcl/RadioButton.h"
#include "window_kit/Following_Field.h"
#include "window_values/Window_Values.h"

#include <string>
#include <vector>

class TForm_Text_Messages : public TForm {
public:
    explicit TForm_Text_Messages(TComponent *AOwner);
    ~TForm_Text_Messages() override;

    TLabel *Label_Text = nullptr;
    TEdit *Edit_Text = nullptr;
    TLabel *Label_Code = nullptr;
    TRadioButton *RadioButton_Letters = nullptr;
    TRadioButton *RadioButton_Character_Codes = nullptr;
    TLabel *Label_Encode_Pair = nullptr;
    TEdit *Edit_Encode_Pair = nullptr;
    TLabel *Label_Block_Size = nullptr;
    TLabel *Label_Encode_Message = nullptr;
    TLabel *Label_Coded_Blocks = nullptr;
    TEdit *Edit_Coded_Blocks = nullptr;
    TBitBtn *BitBtn_Copy = nullptr;
    TLabel *Label_Blocks_To_Decode = nullptr;
    TEdit *Edit_Blocks_To_Decode = nullptr;
    TBitBtn *BitBtn_Paste = nullptr;
    TLabel *Label_Decode_Pair = nullptr;
    TEdit *Edit_Decode_Pair = nullptr;
    TLabel *Label_Decode_Message = nullptr;
    TLabel *Label_Text_Back = nullptr;
    TEdit *Edit_Text_Back = nullptr;
    TLabel *Label_Blocks = nullptr;
    TBitBtn *BitBtn_Save = nullptr;
    TBitBtn *BitBtn_Print = nullptr;
    TMemo *Memo_Blocks = nullptr;

    // Fills each empty key-pair input from Pairs (the first pair to encode,
    // the second to decode), then shows the window in front with the
    // keyboard, restored when it was minimised.
    void Show_With_Key_Pairs(const Text_Rules::Key_Pair_Texts &Pairs);

    void Edit_TextChange(TObject *Sender);
    void Edit_Encode_PairChange(TObject *Sender);
    void Edit_Blocks_To_DecodeChange(TObject *Sender);
    void Edit_Decode_PairChange(TObject *Sender);
    void RadioButton_CodeClick(TObject *Sender);
    void BitBtn_CopyClick(TObject *Sender);
    void BitBtn_PasteClick(TObject *Sender);
    void BitBtn_SaveClick(TObject *Sender);
    void BitBtn_PrintClick(TObject *Sender);

private:
    void Load_Layout();
    void Update_Results();

    // False while the layout loads and while a handler writes a field
    // itself, so the change events of those writes do nothing.
    bool Handlers_Enabled = false;
    // "Coded blocks to decode" follows "Coded blocks" until the user types or
    // pastes numbers of their own there.
    Following_Field blocks_to_decode_following_;
    // Whether the text's last change was cut to its first characters: the
    // line under the encoding row says so until the text changes again.
    bool text_cut_ = false;
    // The table's lines as the memo shows them, so that only a change is
    // written.
    std::vector<std::string> shown_blocks_;
};

extern TForm_Text_Messages *Form_Text_Messages;
