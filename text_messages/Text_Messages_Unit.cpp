#include "text_messages/Text_Messages_Unit.h"

#include "arithmetic/Text_Coding.h"
#include "arithmetic/Text_Rules.h"
#include "handout/Save_Working.h"
#include "text_messages/Text_Messages_Text.h"
#include "vcl/Clipbrd.h"
#include "vcl/Edit_Filter.h"
#include "vcl/Gate.h"

#include <initializer_list>

TForm_Text_Messages *Form_Text_Messages = nullptr;

namespace {

// A line shows only when it has something to say.
void Show_Line(TLabel *Line, const std::string &Text) {
    Line->SetCaption(Text);
    Line->SetVisible(!Text.empty());
}

} // namespace

TForm_Text_Messages::TForm_Text_Messages(TComponent *AOwner) : TForm(AOwner) {
    Load_Layout();
    ApplyTabOrder();
    // The filter sees each change of the text, typed or pasted, before the
    // change handler does: whether it cut the text is noted for the handler.
    Edit_Text->SetFilter(
        [this, keep = Text_Filter(Text_Messages_Text::Keep_Text)](const Filtered_Input &Input) {
            text_cut_ = Text_Messages_Text::Cuts_Text(Input.Text);
            return keep(Input);
        },
        Handlers_Enabled);
    // The key pairs are filtered as the main window filters its own.
    for (TEdit *key_pair : {Edit_Encode_Pair, Edit_Decode_Pair}) {
        key_pair->SetFilter(Text_Filter(Text_Rules::Filter_Key_Pair), Handlers_Enabled);
    }
    Edit_Blocks_To_Decode->SetFilter(Text_Filter(Text_Messages_Text::Filter_Coded_Blocks),
                                     Handlers_Enabled);
    Handlers_Enabled = true;
    // Letters are chosen at first; the check shows the empty view.
    RadioButton_Letters->SetChecked(true);
    DoCreate();
}

TForm_Text_Messages::~TForm_Text_Messages() {
    if (Form_Text_Messages == this) {
        Form_Text_Messages = nullptr;
    }
}

void TForm_Text_Messages::Show_With_Key_Pairs(const Text_Rules::Key_Pair_Texts &Pairs) {
    // A key pair typed here stays; an empty one takes the main window's.
    if (Edit_Encode_Pair->Text().empty()) {
        Edit_Encode_Pair->SetText(Pairs.First);
    }
    if (Edit_Decode_Pair->Text().empty()) {
        Edit_Decode_Pair->SetText(Pairs.Second);
    }
    Show();
}

void TForm_Text_Messages::Update_Results() {
    const Text_Coding::Code chosen = RadioButton_Character_Codes->Checked()
                                         ? Text_Coding::Code::Character_Codes
                                         : Text_Coding::Code::Letters;
    // The numbers to decode follow each new coded blocks, so that the
    // decoding row works on the encoding row's result as it changes, until
    // the user puts numbers of their own there.
    const std::string shown = Edit_Coded_Blocks->Text();
    const bool follows = blocks_to_decode_following_.Follows();
    Text_Messages_Text::Text_Messages_View view =
        follows
            ? Text_Messages_Text::Describe_Following(
                  Edit_Text->Text(), chosen, Edit_Encode_Pair->Text(), shown,
                  Edit_Blocks_To_Decode->Text(), Edit_Decode_Pair->Text())
            : Text_Messages_Text::Describe(Edit_Text->Text(), chosen, Edit_Encode_Pair->Text(),
                                           Edit_Blocks_To_Decode->Text(), Edit_Decode_Pair->Text());
    if (view.Coded_Blocks != shown) {
        const Gate_Closed gate(Handlers_Enabled);
        Edit_Coded_Blocks->SetText(view.Coded_Blocks);
        if (follows) {
            Edit_Blocks_To_Decode->SetText(view.Coded_Blocks);
        }
    }
    Show_Line(Label_Block_Size, view.Block_Size);
    Show_Line(Label_Encode_Message,
              Text_Messages_Text::Encode_Line(view.Encode_Message, text_cut_));
    Show_Line(Label_Decode_Message, view.Decode_Message);
    Edit_Text_Back->SetText(view.Text_Back);
    BitBtn_Copy->SetEnabled(!view.Coded_Blocks.empty());
    if (view.Blocks != shown_blocks_) {
        Memo_Blocks->SetLines(view.Blocks);
        shown_blocks_ = std::move(view.Blocks);
    }
    BitBtn_Save->SetEnabled(!shown_blocks_.empty());
    BitBtn_Print->SetEnabled(BitBtn_Save->Enabled());
}

void TForm_Text_Messages::Edit_TextChange(TObject * /*Sender*/) {
    Update_Results();
}

void TForm_Text_Messages::Edit_Encode_PairChange(TObject * /*Sender*/) {
    Update_Results();
}

void TForm_Text_Messages::Edit_Decode_PairChange(TObject * /*Sender*/) {
    Update_Results();
}

void TForm_Text_Messages::Edit_Blocks_To_DecodeChange(TObject * /*Sender*/) {
    blocks_to_decode_following_.User_Changed(Edit_Blocks_To_Decode->Text());
    Update_Results();
}

void TForm_Text_Messages::RadioButton_CodeClick(TObject * /*Sender*/) {
    Update_Results();
}

void TForm_Text_Messages::BitBtn_CopyClick(TObject * /*Sender*/) {
    Clipboard()->SetAsText(Edit_Coded_Blocks->Text());
}

void TForm_Text_Messages::BitBtn_SaveClick(TObject * /*Sender*/) {
    Save_Working(this, Memo_Blocks, "text-messages.txt");
}

void TForm_Text_Messages::BitBtn_PrintClick(TObject * /*Sender*/) {
    Print_Working(this, [this] { return Read_Handout(this, Memo_Blocks); });
}

void TForm_Text_Messages::BitBtn_PasteClick(TObject * /*Sender*/) {
    // As the main window's Paste buttons do: the clipboard's text replaces
    // the field's, through the field's own filter.
    Edit_Blocks_To_Decode->Clear();
    Edit_Blocks_To_Decode->PasteFromClipboard();
}
