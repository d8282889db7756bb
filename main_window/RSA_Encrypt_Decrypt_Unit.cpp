#include "RSA_Encrypt_Decrypt_Unit.h"

#include "Application.h"
#include "Key_Set_Unit.h"
#include "RSA_Encrypt_AboutUnit.h"
#include "Text_Rules.h"
#include "Working_Unit.h"

#include <initializer_list>
#include <string>
#include <variant>

TForm_Main_Encrypt_Decrypt *Form_Main_Encrypt_Decrypt = nullptr;

namespace {

using Self = TForm_Main_Encrypt_Decrypt;
using Handler = void (Self::*)(TObject *);

// A glyph button's stored settings: its library glyph, the font size at
// 100 percent, the zoom, and the caption height in pixels stored beside them
// (which the zoom settings then replace).
struct Glyph_Setting {
    Defined_Resource Resource;
    int Base_Font_Size;
    int Zoom;
    int Stored_Font_Height;
};

const Glyph_Setting Paste_Glyph = {BMP_Edit_Paste, 12, 100, 16};
const Glyph_Setting Copy_Glyph = {BMP_Edit_Copy, 12, 100, 16};
const Glyph_Setting Encode_Glyph = {BMP_Shazam, 10, 200, 27};

// One control of the window, as stored: where the control goes, what it says
// and which handler its event runs.
struct Control_Row {
    std::variant<TLabel * Self::*, TEdit * Self::*, TKelZoomBitBtn * Self::*> Member;
    const char *Name;
    int Left, Top, Width, Height;
    const char *Caption;
    const char *Hint;
    int Tab_Order;
    bool Read_Only;
    Handler Event;
    const char *Accessible_Name;
    const Glyph_Setting *Glyph = nullptr;
};

const char *const Paste_Hint = "Paste an item from the clipboard here.";
const char *const Copy_Hint = "Copy this item to the clipboard";
const char *const Message_Hint = "Enter a short numeric message here";
const char *const Key_Hint = "Enter a pair of numbers here, separated by a comma";
const char *const Coded_Hint = "Transformed Message";
const char *const Encode_Hint =
    "Transform the previous Message and Key-Pair into the following Message";

// The controls in the order in which they are created.
const Control_Row Controls[] = {
    {&Self::Label_Message, "Label_Message", 248, 8, 369, 33, "Enter Short Digit Numeric Message",
     "", -1, false, nullptr, nullptr},
    {&Self::Label_Key_Pair_1, "Label_Key_Pair_1", 438, 56, 177, 33, "Enter Key Pair", "", -1, false,
     nullptr, nullptr},
    {&Self::Label_Decoded_1, "Label_Decoded_1", 248, 168, 364, 33, "Coded Message", "", -1, false,
     nullptr, nullptr},
    {&Self::Label_Key_Pair_2, "Label_Key_Pair_2", 438, 216, 177, 33, "Enter Key Pair", "", -1,
     false, nullptr, nullptr},
    {&Self::Label_Decoded_2, "Label_Decoded_2", 248, 328, 364, 33, "Coded Message", "", -1, false,
     nullptr, nullptr},
    {&Self::Edit_Message, "Edit_Message", 105, 8, 136, 32, "", Message_Hint, 0, false,
     &Self::Edit_MessageChange, "Message"},
    {&Self::KelZoomBitBtn_Paste_Message, "KelZoomBitBtn_Paste_Message", 8, 8, 97, 33, "Paste",
     Paste_Hint, 1, false, &Self::KelZoomBitBtn_Paste_MessageClick, "Paste message", &Paste_Glyph},
    {&Self::KelZoomBitBtn_Paste_Key_1, "KelZoomBitBtn_Paste_Key_1", 8, 56, 97, 33, "Paste",
     Paste_Hint, 2, false, &Self::KelZoomBitBtn_Paste_Key_1Click, "Paste first key pair",
     &Paste_Glyph},
    {&Self::Edit_Key_Pair_1, "Edit_Key_Pair_1", 105, 56, 328, 32, "", Key_Hint, 3, false,
     &Self::Edit_Key_Pair_1Change, "First key pair"},
    {&Self::KelZoomBitBtn_Copy_Message_1, "KelZoomBitBtn_Copy_Message_1", 8, 168, 97, 33, "Copy",
     Copy_Hint, 4, false, &Self::KelZoomBitBtn_Copy_Message_1Click, "Copy first coded message",
     &Copy_Glyph},
    {&Self::Edit_Message_1, "Edit_Message_1", 105, 168, 136, 32, "", Coded_Hint, 5, true, nullptr,
     "First coded message"},
    {&Self::KelZoomBitBtn_Paste_Key_2, "KelZoomBitBtn_Paste_Key_2", 8, 216, 97, 33, "Paste",
     Paste_Hint, 6, false, &Self::KelZoomBitBtn_Paste_Key_2Click, "Paste second key pair",
     &Paste_Glyph},
    {&Self::Edit_Key_Pair_2, "Edit_Key_Pair_2", 105, 216, 328, 32, "", Key_Hint, 7, false,
     &Self::Edit_Key_Pair_2Change, "Second key pair"},
    {&Self::KelZoomBitBtn_Copy_Message_2, "KelZoomBitBtn_Copy_Message_2", 8, 328, 97, 33, "Copy",
     Copy_Hint, 8, false, &Self::KelZoomBitBtn_Copy_Message_2Click, "Copy second coded message",
     &Copy_Glyph},
    {&Self::Edit_Message_2, "Edit_Message_2", 105, 328, 136, 32, "", Coded_Hint, 9, true, nullptr,
     "Second coded message"},
    {&Self::KelZoomBitBtn_Encode_1, "KelZoomBitBtn_Encode_1", 8, 104, 601, 49, "Encode / Decode",
     Encode_Hint, 10, false, &Self::KelZoomBitBtn_Encode_1Click,
     "Encode / Decode with the first key pair", &Encode_Glyph},
    {&Self::KelZoomBitBtn_Encode_2, "KelZoomBitBtn_Encode_2", 8, 264, 601, 49, "Encode / Decode",
     Encode_Hint, 11, false, &Self::KelZoomBitBtn_Encode_2Click,
     "Encode / Decode with the second key pair", &Encode_Glyph},
};

// Binds Handler of Window to an event slot.
TNotifyEvent Bind(Self *Window, Handler Event) {
    return [Window, Event](TObject *Sender) { (Window->*Event)(Sender); };
}

void Set_Font(TControl *Control, const char *Name, int Pixels) {
    Control->Font()->SetName(Name);
    Control->Font()->SetHeight(Pixels);
    Control->Font()->SetBold(true);
}

void Place(TControl *Control, const Control_Row &Row) {
    Control->SetName(Row.Name);
    Control->SetBounds(Row.Left, Row.Top, Row.Width, Row.Height);
    Set_Font(Control, "Arial", Row.Glyph != nullptr ? Row.Glyph->Stored_Font_Height : 21);
    Control->SetTabOrder(Row.Tab_Order);
    if (*Row.Hint != '\0') {
        Control->SetHint(Row.Hint);
        Control->SetShowHint(true);
    }
    if (Row.Accessible_Name != nullptr) {
        Control->SetAccessibleName(Row.Accessible_Name);
    }
}

struct Menu_Row {
    TMenuItem *Self::*Member;
    TMenuItem *Self::*Parent; // null: on the menu bar
    const char *Name;
    const char *Caption;
    TShortCut Short_Cut;
    Handler Event;
};

const Menu_Row Menu_Items[] = {
    {&Self::File1, nullptr, "File1", "&File", 0, nullptr},
    {&Self::Exit1, &Self::File1, "Exit1", "E&xit", scAlt | 115, &Self::Exit1Click},
    {&Self::Options1, nullptr, "Options1", "&Options", 0, nullptr},
    {&Self::ClearAll1, &Self::Options1, "ClearAll1", "&Clear All", 0, &Self::ClearAll1Click},
    {&Self::MakeKeySet1, &Self::Options1, "MakeKeySet1", "&Make Key Set...", scCtrl | 'K',
     &Self::MakeKeySet1Click},
    {&Self::Help1, nullptr, "Help1", "&Help", 0, nullptr},
    {&Self::ShowWorking1, &Self::Help1, "ShowWorking1", "Show &Working", 113,
     &Self::ShowWorking1Click},
    {&Self::About1, &Self::Help1, "About1", "&About...", 112, &Self::About1Click},
};

// Closes the handler gate for the life of a guarded handler's work and opens
// it again on every way out, so an error inside cannot leave the filters off.
class Gate_Closed {
public:
    explicit Gate_Closed(bool &Flag) : flag_(Flag) { flag_ = false; }
    Gate_Closed(const Gate_Closed &) = delete;
    Gate_Closed &operator=(const Gate_Closed &) = delete;
    ~Gate_Closed() { flag_ = true; }

private:
    bool &flag_;
};

} // namespace

TForm_Main_Encrypt_Decrypt::TForm_Main_Encrypt_Decrypt(TComponent *AOwner) : TForm(AOwner) {
    Load_Layout();
    DoCreate();
}

void TForm_Main_Encrypt_Decrypt::Load_Layout() {
    SetName("Form_Main_Encrypt_Decrypt");
    SetCaption("Corvane's Simple RSA Encrypter/Decrypter V1.0");
    SetIcon("MAINICON");
    Set_Font(this, "MS Sans Serif", 13);
    SetBorderStyle(TBorderStyle::bsSingle);
    SetClientSize(620, 368);
    SetPosition(TPosition::poScreenCenter);

    for (const Control_Row &row : Controls) {
        std::visit(
            [&](auto member) {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                Control *control = TComponent::Create<Control>(this);
                this->*member = control;
                Place(control, row);
                if constexpr (std::is_same_v<Control, TLabel>) {
                    control->SetCaption(row.Caption);
                } else if constexpr (std::is_same_v<Control, TEdit>) {
                    control->SetReadOnly(row.Read_Only);
                    if (row.Event != nullptr) {
                        control->OnChange = Bind(this, row.Event);
                    }
                } else {
                    control->SetCaption(row.Caption);
                    control->OnClick = Bind(this, row.Event);
                    // Applied in the stored order; each writer reloads the glyph,
                    // so the last one leaves it zoomed and the font in points.
                    control->SetNumGlyphs(2);
                    control->WriteResource(row.Glyph->Resource);
                    control->WriteBaseFontSize(row.Glyph->Base_Font_Size);
                    control->WriteZoom(row.Glyph->Zoom);
                }
            },
            row.Member);
    }

    MainMenu1 = TComponent::Create<TMainMenu>(this);
    MainMenu1->SetName("MainMenu1");
    for (const Menu_Row &row : Menu_Items) {
        TMenuItem *item = TComponent::Create<TMenuItem>(this);
        this->*row.Member = item;
        item->SetName(row.Name);
        item->SetCaption(row.Caption);
        item->SetShortCut(row.Short_Cut);
        if (row.Event != nullptr) {
            item->OnClick = Bind(this, row.Event);
        }
        if (row.Parent == nullptr) {
            MainMenu1->Add(item);
        } else {
            (this->*row.Parent)->Add(item);
        }
    }
    SetMenu(MainMenu1);
    ApplyTabOrder();
    OnCreate = Bind(this, &Self::FormCreate);
}

void TForm_Main_Encrypt_Decrypt::FormCreate(TObject *Sender) {
    (void)Sender;
    Handlers_Enabled = true;
    Update_All(Sender);
}

void TForm_Main_Encrypt_Decrypt::Update_All(TObject *Sender) {
    (void)Sender;
    const bool row_one = !Edit_Message->Text().empty() && !Edit_Key_Pair_1->Text().empty();
    KelZoomBitBtn_Encode_1->SetVisible(row_one);

    const bool row_two = row_one && !Edit_Message_1->Text().empty();
    for (TControl *control : std::initializer_list<TControl *>{
             KelZoomBitBtn_Copy_Message_1, Edit_Message_1, Label_Decoded_1,
             KelZoomBitBtn_Paste_Key_2, Edit_Key_Pair_2, Label_Key_Pair_2,
             KelZoomBitBtn_Encode_2}) {
        control->SetVisible(row_two);
    }

    const bool row_three =
        !Edit_Message_2->Text().empty() && !Edit_Key_Pair_2->Text().empty() && row_two;
    for (TControl *control : std::initializer_list<TControl *>{KelZoomBitBtn_Copy_Message_2,
                                                               Edit_Message_2, Label_Decoded_2}) {
        control->SetVisible(row_three);
    }
}

void TForm_Main_Encrypt_Decrypt::KelZoomBitBtn_Encode_1Click(TObject *Sender) {
    Edit_Message_1->SetText("");
    Edit_Message_1->SetText(Text_Rules::Transform(Edit_Message->Text(), Edit_Key_Pair_1->Text()));
    Update_All(Sender);
    Coded_Messages_Changed(Edit_Message_1);
}

void TForm_Main_Encrypt_Decrypt::KelZoomBitBtn_Encode_2Click(TObject *Sender) {
    Edit_Message_2->SetText("");
    Edit_Message_2->SetText(Text_Rules::Transform(Edit_Message_1->Text(), Edit_Key_Pair_2->Text()));
    Update_All(Sender);
    Coded_Messages_Changed(Edit_Message_2);
}

void TForm_Main_Encrypt_Decrypt::Edit_MessageChange(TObject *Sender) {
    if (!Handlers_Enabled) {
        return;
    }
    {
        const Gate_Closed gate(Handlers_Enabled);
        Edit_Message->SetText(Text_Rules::Filter_Message(Edit_Message->Text()));
        Edit_Message_1->SetText("");
        Edit_Message_2->SetText("");
    }
    Update_All(Sender);
    Coded_Messages_Changed(Edit_Message_1);
}

void TForm_Main_Encrypt_Decrypt::Filter_Key_Pair_Field(TEdit *Field) {
    const int start = Field->SelStart();
    const int length = Field->SelLength();
    Field->SetText(Text_Rules::Filter_Key_Pair(Field->Text()));
    Field->SetSelStart(start);
    Field->SetSelLength(length);
}

void TForm_Main_Encrypt_Decrypt::Edit_Key_Pair_1Change(TObject *Sender) {
    if (!Handlers_Enabled) {
        return;
    }
    {
        const Gate_Closed gate(Handlers_Enabled);
        Filter_Key_Pair_Field(Edit_Key_Pair_1);
        Edit_Message_1->SetText("");
        Edit_Message_2->SetText("");
    }
    Update_All(Sender);
    Coded_Messages_Changed(Edit_Message_1);
}

void TForm_Main_Encrypt_Decrypt::Edit_Key_Pair_2Change(TObject *Sender) {
    if (!Handlers_Enabled) {
        return;
    }
    {
        const Gate_Closed gate(Handlers_Enabled);
        Filter_Key_Pair_Field(Edit_Key_Pair_2);
    }
    Update_All(Sender);
    // The second coded message shows only while this key pair holds text.
    Coded_Messages_Changed(Edit_Key_Pair_2);
}

void TForm_Main_Encrypt_Decrypt::Paste_Into(TEdit *Field) {
    Field->Clear();
    Field->PasteFromClipboard();
}

void TForm_Main_Encrypt_Decrypt::KelZoomBitBtn_Paste_MessageClick(TObject *Sender) {
    (void)Sender;
    Paste_Into(Edit_Message);
}

void TForm_Main_Encrypt_Decrypt::KelZoomBitBtn_Paste_Key_1Click(TObject *Sender) {
    (void)Sender;
    Paste_Into(Edit_Key_Pair_1);
}

void TForm_Main_Encrypt_Decrypt::KelZoomBitBtn_Paste_Key_2Click(TObject *Sender) {
    (void)Sender;
    Paste_Into(Edit_Key_Pair_2);
}

void TForm_Main_Encrypt_Decrypt::Copy_Whole(TEdit *Field) {
    const int start = Field->SelStart();
    const int length = Field->SelLength();
    Field->SelectAll();
    Field->CopyToClipboard();
    Field->SetSelStart(start);
    Field->SetSelLength(length);
}

void TForm_Main_Encrypt_Decrypt::KelZoomBitBtn_Copy_Message_1Click(TObject *Sender) {
    (void)Sender;
    Copy_Whole(Edit_Message_1);
}

void TForm_Main_Encrypt_Decrypt::KelZoomBitBtn_Copy_Message_2Click(TObject *Sender) {
    (void)Sender;
    Copy_Whole(Edit_Message_2);
}

void TForm_Main_Encrypt_Decrypt::Exit1Click(TObject *Sender) {
    (void)Sender;
    Close();
}

void TForm_Main_Encrypt_Decrypt::ClearAll1Click(TObject *Sender) {
    if (!Handlers_Enabled) {
        return;
    }
    {
        const Gate_Closed gate(Handlers_Enabled);
        for (TEdit *field :
             {Edit_Message, Edit_Key_Pair_1, Edit_Message_1, Edit_Key_Pair_2, Edit_Message_2}) {
            field->SetText("");
        }
    }
    Update_All(Sender);
    Coded_Messages_Changed(Edit_Message_1);
}

void TForm_Main_Encrypt_Decrypt::Coded_Messages_Changed(TObject *Written) {
    if (OnCodedMessagesChange) {
        OnCodedMessagesChange(Written);
    }
}

void TForm_Main_Encrypt_Decrypt::ShowWorking1Click(TObject *Sender) {
    (void)Sender;
    Show_Working({this, Edit_Message, Edit_Key_Pair_1, Edit_Message_1, Edit_Key_Pair_2,
                  Edit_Message_2, &OnCodedMessagesChange});
}

void TForm_Main_Encrypt_Decrypt::About1Click(TObject *Sender) {
    (void)Sender;
    // The program builds its About window just after the main window first
    // shows; chosen before that, it is built here. The application owns it
    // and that one window serves every showing. A window that is not the
    // program's main window (as in a test) shows only an About window it was
    // given.
    if (Form_About == nullptr && Application != nullptr && Application->MainForm() == this) {
        Application->CreateForm(Form_About);
    }
    if (Form_About != nullptr) {
        Form_About->ShowModal();
    }
}

void TForm_Main_Encrypt_Decrypt::MakeKeySet1Click(TObject *Sender) {
    (void)Sender;
    // Built when first chosen, so that it costs the start-up nothing, and
    // owned by the application; "Use Key Set" hands its pairs to the key-pair
    // fields, whose own handlers then filter them and empty the coded
    // messages.
    if (Form_Key_Set == nullptr && Application != nullptr && Application->MainForm() == this) {
        Application->CreateForm(Form_Key_Set);
    }
    if (Form_Key_Set != nullptr && Form_Key_Set->ShowModal() == mrOk) {
        Edit_Key_Pair_1->SetText(Form_Key_Set->Public_Pair());
        Edit_Key_Pair_2->SetText(Form_Key_Set->Private_Pair());
    }
}
