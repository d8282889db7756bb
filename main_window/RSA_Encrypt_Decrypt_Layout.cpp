// The main window's layout: its settings, its controls in the order they are
// created, the glyphs of its buttons and its menu.
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"

#include "vcl/Layout.h"

namespace {

using Self = TForm_Main_Encrypt_Decrypt;

const char *const Window_Caption = "Corvane's Simple RSA Encrypter/Decrypter V1.0";
const TForm_Layout Layout = {
    "Form_Main_Encrypt_Decrypt", Window_Caption, TBorderStyle::bsSingle, 620, 368,
    TPosition::poScreenCenter};

// The fields' and labels' font, and the glyph buttons' caption heights as
// stored (which their zoom settings then replace).
const TFont_Row Field_Font = {"Arial", 21};
const TFont_Row Small_Button_Font = {"Arial", 16};
const TFont_Row Encode_Button_Font = {"Arial", 27};

const char *const Paste_Hint = "Paste an item from the clipboard here.";
const char *const Copy_Hint = "Copy this item to the clipboard";
const char *const Message_Hint = "Enter a short numeric message here";
const char *const Key_Hint = "Enter a pair of numbers here, separated by a comma";
const char *const Coded_Hint = "Transformed Message";
const char *const Encode_Hint =
    "Transform the previous Message and Key-Pair into the following Message";

using Row = TLayout_Row<Self, TLabel, TEdit, TKelZoomBitBtn>;

Row Label(TLabel *Self::*Member, const char *Name, int Left, int Top, int Width,
          const char *Caption) {
    return {Member, Name, Left, Top, Width, 33, Caption, nullptr, nullptr, &Field_Font};
}

Row Field(TEdit *Self::*Member, const char *Name, int Left, int Top, int Width, const char *Hint,
          const char *Accessible_Name, int Tab_Order, THandler<Self> Change, bool Read_Only) {
    return {Member,          Name,        Left,      Top,    Width,    32, nullptr, Hint,
            Accessible_Name, &Field_Font, Tab_Order, Change, Read_Only};
}

Row Button(TKelZoomBitBtn *Self::*Member, const char *Name, int Left, int Top, int Width,
           int Height, const char *Caption, const char *Hint, const char *Accessible_Name,
           const TFont_Row *Font, int Tab_Order, THandler<Self> Click) {
    return {Member,          Name, Left,      Top,  Width, Height, Caption, Hint,
            Accessible_Name, Font, Tab_Order, Click};
}

// The controls in the order in which they are created.
const Row Controls[] = {
    Label(&Self::Label_Message, "Label_Message", 248, 8, 369, "Enter Short Digit Numeric Message"),
    Label(&Self::Label_Key_Pair_1, "Label_Key_Pair_1", 438, 56, 177, "Enter Key Pair"),
    Label(&Self::Label_Decoded_1, "Label_Decoded_1", 248, 168, 364, "Coded Message"),
    Label(&Self::Label_Key_Pair_2, "Label_Key_Pair_2", 438, 216, 177, "Enter Key Pair"),
    Label(&Self::Label_Decoded_2, "Label_Decoded_2", 248, 328, 364, "Coded Message"),
    Field(&Self::Edit_Message, "Edit_Message", 105, 8, 136, Message_Hint, "Message", 0,
          &Self::Edit_MessageChange, false),
    Button(&Self::KelZoomBitBtn_Paste_Message, "KelZoomBitBtn_Paste_Message", 8, 8, 97, 33, "Paste",
           Paste_Hint, "Paste message", &Small_Button_Font, 1,
           &Self::KelZoomBitBtn_Paste_MessageClick),
    Button(&Self::KelZoomBitBtn_Paste_Key_1, "KelZoomBitBtn_Paste_Key_1", 8, 56, 97, 33, "Paste",
           Paste_Hint, "Paste first key pair", &Small_Button_Font, 2,
           &Self::KelZoomBitBtn_Paste_Key_1Click),
    Field(&Self::Edit_Key_Pair_1, "Edit_Key_Pair_1", 105, 56, 328, Key_Hint, "First key pair", 3,
          &Self::Edit_Key_Pair_1Change, false),
    Button(&Self::KelZoomBitBtn_Copy_Message_1, "KelZoomBitBtn_Copy_Message_1", 8, 168, 97, 33,
           "Copy", Copy_Hint, "Copy first coded message", &Small_Button_Font, 4,
           &Self::KelZoomBitBtn_Copy_Message_1Click),
    Field(&Self::Edit_Message_1, "Edit_Message_1", 105, 168, 136, Coded_Hint, "First coded message",
          5, nullptr, true),
    Button(&Self::KelZoomBitBtn_Paste_Key_2, "KelZoomBitBtn_Paste_Key_2", 8, 216, 97, 33, "Paste",
           Paste_Hint, "Paste second key pair", &Small_Button_Font, 6,
           &Self::KelZoomBitBtn_Paste_Key_2Click),
    Field(&Self::Edit_Key_Pair_2, "Edit_Key_Pair_2", 105, 216, 328, Key_Hint, "Second key pair", 7,
          &Self::Edit_Key_Pair_2Change, false),
    Button(&Self::KelZoomBitBtn_Copy_Message_2, "KelZoomBitBtn_Copy_Message_2", 8, 328, 97, 33,
           "Copy", Copy_Hint, "Copy second coded message", &Small_Button_Font, 8,
           &Self::KelZoomBitBtn_Copy_Message_2Click),
    Field(&Self::Edit_Message_2, "Edit_Message_2", 105, 328, 136, Coded_Hint,
          "Second coded message", 9, nullptr, true),
    Button(&Self::KelZoomBitBtn_Encode_1, "KelZoomBitBtn_Encode_1", 8, 104, 601, 49,
           "Encode / Decode", Encode_Hint, "Encode / Decode with the first key pair",
           &Encode_Button_Font, 10, &Self::KelZoomBitBtn_Encode_1Click),
    Button(&Self::KelZoomBitBtn_Encode_2, "KelZoomBitBtn_Encode_2", 8, 264, 601, 49,
           "Encode / Decode", Encode_Hint, "Encode / Decode with the second key pair",
           &Encode_Button_Font, 11, &Self::KelZoomBitBtn_Encode_2Click),
};

// A glyph button's stored settings: its library glyph, the font size at
// 100 percent and the zoom.
struct Glyph_Setting {
    Defined_Resource Resource;
    int Base_Font_Size;
    int Zoom;
};

const Glyph_Setting Paste_Glyph = {BMP_Edit_Paste, 12, 100};
const Glyph_Setting Copy_Glyph = {BMP_Edit_Copy, 12, 100};
const Glyph_Setting Encode_Glyph = {BMP_Shazam, 10, 200};

const Glyph_Setting &Glyph_Of(const TKelZoomBitBtn *Button) {
    const std::string caption = Button->Caption();
    return caption == "Paste" ? Paste_Glyph : caption == "Copy" ? Copy_Glyph : Encode_Glyph;
}

const TMenu_Row<Self> Menu_Items[] = {
    {&Self::File1, nullptr, "File1", "&File", 0, nullptr},
    {&Self::Exit1, &Self::File1, "Exit1", "E&xit", scAlt | 115, &Self::Exit1Click},
    {&Self::Options1, nullptr, "Options1", "&Options", 0, nullptr},
    {&Self::ClearAll1, &Self::Options1, "ClearAll1", "&Clear All", 0, &Self::ClearAll1Click},
    {&Self::MakeKeySet1, &Self::Options1, "MakeKeySet1", "&Make Key Set...", scCtrl | 'K',
     &Self::MakeKeySet1Click},
    {&Self::TextMessages1, &Self::Options1, "TextMessages1", "&Text Messages...", scCtrl | 'T',
     &Self::TextMessages1Click},
    {&Self::BreakAKey1, &Self::Options1, "BreakAKey1", "&Break a Key...", scCtrl | 'B',
     &Self::BreakAKey1Click},
    {&Self::SignAndVerify1, &Self::Options1, "SignAndVerify1", "&Sign and Verify...", scCtrl | 'G',
     &Self::SignAndVerify1Click},
    {&Self::AttacksOnTextbookRSA1, &Self::Options1, "AttacksOnTextbookRSA1",
     "Attac&ks on Textbook RSA...", scCtrl | 'R', &Self::AttacksOnTextbookRSA1Click},
    {&Self::Exercises1, &Self::Options1, "Exercises1", "&Exercises...", scCtrl | 'E',
     &Self::Exercises1Click},
    {&Self::N1, &Self::Options1, "N1", "-", 0, nullptr},
    // Ctrl+= zooms in too: every window takes it, the key without Shift.
    {&Self::ZoomIn1, &Self::Options1, "ZoomIn1", "Zoom &In", scCtrl | vkOemPlus,
     &Self::ZoomIn1Click},
    {&Self::ZoomOut1, &Self::Options1, "ZoomOut1", "Zoom &Out", scCtrl | vkOemMinus,
     &Self::ZoomOut1Click},
    {&Self::ActualSize1, &Self::Options1, "ActualSize1", "&Actual Size", scCtrl | '0',
     &Self::ActualSize1Click},
    {&Self::Help1, nullptr, "Help1", "&Help", 0, nullptr},
    {&Self::ShowWorking1, &Self::Help1, "ShowWorking1", "Show &Working", 113,
     &Self::ShowWorking1Click},
    {&Self::About1, &Self::Help1, "About1", "&About...", 112, &Self::About1Click},
};

} // namespace

void TForm_Main_Encrypt_Decrypt::Load_Layout() {
    Apply_Form_Layout(this, Layout);
    SetIcon("MAINICON");
    Create_Controls(this, Controls, [](auto *Control, const Row &) {
        if constexpr (std::is_same_v<decltype(Control), TKelZoomBitBtn *>) {
            // Applied in the stored order; each writer reloads the glyph, so
            // the last one leaves it zoomed and the caption's font in points.
            const Glyph_Setting &glyph = Glyph_Of(Control);
            Control->SetNumGlyphs(2);
            Control->WriteResource(glyph.Resource);
            Control->WriteBaseFontSize(glyph.Base_Font_Size);
            Control->WriteZoom(glyph.Zoom);
        }
    });
    Create_Menu(this, &Self::MainMenu1, "MainMenu1", Menu_Items);
    ApplyTabOrder();
    OnCreate = Bind(this, &Self::FormCreate);
}
