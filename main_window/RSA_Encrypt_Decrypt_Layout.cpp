// The main window's layout: its settings, its controls in the order they are
// created, the glyphs of its buttons and its menu.
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"

#include "vcl/Layout.h"

namespace {

using Self = TForm_Main_Encrypt_Decrypt;

const char *const Window_Caption = "Corvane's Simple RSA Encrypter/Decrypter V1.0";
const TForm_Layout Layout = {.Name = "Form_Main_Encrypt_Decrypt",
                             .Caption = Window_Caption,
                             .Border_Style = TBorderStyle::bsSingle,
                             .Client_Width = 620,
                             .Client_Height = 368,
                             .Position = TPosition::poScreenCenter};

// The fields' and labels' font, and the glyph buttons' caption heights as
// stored (which their zoom settings then replace).
const TFont_Row Field_Font = {"Arial", 21};
const TFont_Row Small_Button_Font = {"Arial", 16};
const TFont_Row Encode_Button_Font = {"Arial", 27};

// Shared by the three Paste buttons, as Copy_Hint is by the two Copy buttons, so neither may name
// a particular field. The accessible names tell the buttons apart.
const char *const Paste_Hint = "Paste an item from the clipboard here.";
const char *const Copy_Hint = "Copy this item to the clipboard";
const char *const Message_Hint = "Enter a short numeric message here";
// The form asked for here is the one Key_Set_Text::Pair_Text produces, such as "3, 55".
const char *const Key_Hint = "Enter a pair of numbers here, separated by a comma";
const char *const Coded_Hint = "Transformed Message";
// "Previous" and "following" refer to position on the window. The first button, at 104, stands
// between the key pair at 56 and the result at 168; the second, at 264, stands between 216 and
// 328. Moving a row can make this hint wrong.
const char *const Encode_Hint =
    "Transform the previous Message and Key-Pair into the following Message";

using Row = TLayout_Row<Self, TLabel, TEdit, TKelZoomBitBtn>;

// What every label, field and glyph button of the window shares; the rows
// say the rest.
Row Label(Row From) {
    From.Height = 33;
    From.Font = &Field_Font;
    return From;
}

Row Field(Row From) {
    From.Height = 32;
    From.Font = &Field_Font;
    return From;
}

// The controls in the order in which they are created.
const Row Controls[] = {
    Label({.Member = &Self::Label_Message,
           .Name = "Label_Message",
           .Left = 248,
           .Top = 8,
           .Width = 369,
           .Caption = "Enter Short Digit Numeric Message"}),
    Label({.Member = &Self::Label_Key_Pair_1,
           .Name = "Label_Key_Pair_1",
           .Left = 438,
           .Top = 56,
           .Width = 177,
           .Caption = "Enter Key Pair"}),
    Label({.Member = &Self::Label_Decoded_1,
           .Name = "Label_Decoded_1",
           .Left = 248,
           .Top = 168,
           .Width = 364,
           .Caption = "Coded Message"}),
    Label({.Member = &Self::Label_Key_Pair_2,
           .Name = "Label_Key_Pair_2",
           .Left = 438,
           .Top = 216,
           .Width = 177,
           .Caption = "Enter Key Pair"}),
    Label({.Member = &Self::Label_Decoded_2,
           .Name = "Label_Decoded_2",
           .Left = 248,
           .Top = 328,
           .Width = 364,
           .Caption = "Coded Message"}),
    Field({.Member = &Self::Edit_Message,
           .Name = "Edit_Message",
           .Left = 105,
           .Top = 8,
           .Width = 136,
           .Hint = Message_Hint,
           .Accessible_Name = "Message",
           .Tab_Order = 0,
           .Event = &Self::Edit_MessageChange}),
    {.Member = &Self::KelZoomBitBtn_Paste_Message,
     .Name = "KelZoomBitBtn_Paste_Message",
     .Left = 8,
     .Top = 8,
     .Width = 97,
     .Height = 33,
     .Caption = "Paste",
     .Hint = Paste_Hint,
     .Accessible_Name = "Paste message",
     .Font = &Small_Button_Font,
     .Tab_Order = 1,
     .Event = &Self::KelZoomBitBtn_Paste_MessageClick},
    {.Member = &Self::KelZoomBitBtn_Paste_Key_1,
     .Name = "KelZoomBitBtn_Paste_Key_1",
     .Left = 8,
     .Top = 56,
     .Width = 97,
     .Height = 33,
     .Caption = "Paste",
     .Hint = Paste_Hint,
     .Accessible_Name = "Paste first key pair",
     .Font = &Small_Button_Font,
     .Tab_Order = 2,
     .Event = &Self::KelZoomBitBtn_Paste_Key_1Click},
    Field({.Member = &Self::Edit_Key_Pair_1,
           .Name = "Edit_Key_Pair_1",
           .Left = 105,
           .Top = 56,
           .Width = 328,
           .Hint = Key_Hint,
           .Accessible_Name = "First key pair",
           .Tab_Order = 3,
           .Event = &Self::Edit_Key_Pair_1Change}),
    {.Member = &Self::KelZoomBitBtn_Copy_Message_1,
     .Name = "KelZoomBitBtn_Copy_Message_1",
     .Left = 8,
     .Top = 168,
     .Width = 97,
     .Height = 33,
     .Caption = "Copy",
     .Hint = Copy_Hint,
     .Accessible_Name = "Copy first coded message",
     .Font = &Small_Button_Font,
     .Tab_Order = 4,
     .Event = &Self::KelZoomBitBtn_Copy_Message_1Click},
    Field({.Member = &Self::Edit_Message_1,
           .Name = "Edit_Message_1",
           .Left = 105,
           .Top = 168,
           .Width = 136,
           .Hint = Coded_Hint,
           .Accessible_Name = "First coded message",
           .Tab_Order = 5,
           .Read_Only = true}),
    {.Member = &Self::KelZoomBitBtn_Paste_Key_2,
     .Name = "KelZoomBitBtn_Paste_Key_2",
     .Left = 8,
     .Top = 216,
     .Width = 97,
     .Height = 33,
     .Caption = "Paste",
     .Hint = Paste_Hint,
     .Accessible_Name = "Paste second key pair",
     .Font = &Small_Button_Font,
     .Tab_Order = 6,
     .Event = &Self::KelZoomBitBtn_Paste_Key_2Click},
    Field({.Member = &Self::Edit_Key_Pair_2,
           .Name = "Edit_Key_Pair_2",
           .Left = 105,
           .Top = 216,
           .Width = 328,
           .Hint = Key_Hint,
           .Accessible_Name = "Second key pair",
           .Tab_Order = 7,
           .Event = &Self::Edit_Key_Pair_2Change}),
    {.Member = &Self::KelZoomBitBtn_Copy_Message_2,
     .Name = "KelZoomBitBtn_Copy_Message_2",
     .Left = 8,
     .Top = 328,
     .Width = 97,
     .Height = 33,
     .Caption = "Copy",
     .Hint = Copy_Hint,
     .Accessible_Name = "Copy second coded message",
     .Font = &Small_Button_Font,
     .Tab_Order = 8,
     .Event = &Self::KelZoomBitBtn_Copy_Message_2Click},
    Field({.Member = &Self::Edit_Message_2,
           .Name = "Edit_Message_2",
           .Left = 105,
           .Top = 328,
           .Width = 136,
           .Hint = Coded_Hint,
           .Accessible_Name = "Second coded message",
           .Tab_Order = 9,
           .Read_Only = true}),
    {.Member = &Self::KelZoomBitBtn_Encode_1,
     .Name = "KelZoomBitBtn_Encode_1",
     .Left = 8,
     .Top = 104,
     .Width = 601,
     .Height = 49,
     .Caption = "Encode / Decode",
     .Hint = Encode_Hint,
     .Accessible_Name = "Encode / Decode with the first key pair",
     .Font = &Encode_Button_Font,
     .Tab_Order = 10,
     .Event = &Self::KelZoomBitBtn_Encode_1Click},
    {.Member = &Self::KelZoomBitBtn_Encode_2,
     .Name = "KelZoomBitBtn_Encode_2",
     .Left = 8,
     .Top = 264,
     .Width = 601,
     .Height = 49,
     .Caption = "Encode / Decode",
     .Hint = Encode_Hint,
     .Accessible_Name = "Encode / Decode with the second key pair",
     .Font = &Encode_Button_Font,
     .Tab_Order = 11,
     .Event = &Self::KelZoomBitBtn_Encode_2Click},
};

// A glyph button's stored settings: its library glyph, the font size at
// 100 percent and the zoom.
struct Glyph_Setting {
    Defined_Resource Resource;
    // WriteBaseFontSize raises anything below 5 to 5.
    int Base_Font_Size;
    // WriteZoom raises anything below 100 to 100, so a button can be enlarged but not shrunk.
    int Zoom;
};

const Glyph_Setting Paste_Glyph = {BMP_Edit_Paste, 12, 100};
const Glyph_Setting Copy_Glyph = {BMP_Edit_Copy, 12, 100};
// The caption ends up at size 10 * 200 / 100 = 20, while Paste and Copy stay at 12 * 100 / 100 =
// 12.
const Glyph_Setting Encode_Glyph = {BMP_Shazam, 10, 200};

// The caption is the key, so it must already be set on the button and must match exactly. Any
// caption other than "Paste" or "Copy" gets the Encode settings: rewording or translating "Copy"
// in the table alone would give that button the large Encode glyph. The reference returned is to
// one of the constants above, so it stays valid.
const Glyph_Setting &Glyph_Of(const TKelZoomBitBtn *Button) {
    const std::string caption = Button->Caption();
    return caption == "Paste" ? Paste_Glyph : caption == "Copy" ? Copy_Glyph : Encode_Glyph;
}

const TMenu_Row<Self> Menu_Items[] = {
    {.Member = &Self::File1, .Parent = nullptr, .Name = "File1", .Caption = "&File"},
    {.Member = &Self::Exit1,
     .Parent = &Self::File1,
     .Name = "Exit1",
     .Caption = "E&xit",
     .Short_Cut = scAlt | 115,
     .Event = &Self::Exit1Click},
    {.Member = &Self::Options1, .Parent = nullptr, .Name = "Options1", .Caption = "&Options"},
    {.Member = &Self::ClearAll1,
     .Parent = &Self::Options1,
     .Name = "ClearAll1",
     .Caption = "&Clear All",
     .Event = &Self::ClearAll1Click},
    {.Member = &Self::MakeKeySet1,
     .Parent = &Self::Options1,
     .Name = "MakeKeySet1",
     .Caption = "&Make Key Set...",
     .Short_Cut = scCtrl | 'K',
     .Event = &Self::MakeKeySet1Click},
    {.Member = &Self::TextMessages1,
     .Parent = &Self::Options1,
     .Name = "TextMessages1",
     .Caption = "&Text Messages...",
     .Short_Cut = scCtrl | 'T',
     .Event = &Self::TextMessages1Click},
    {.Member = &Self::BreakAKey1,
     .Parent = &Self::Options1,
     .Name = "BreakAKey1",
     .Caption = "&Break a Key...",
     .Short_Cut = scCtrl | 'B',
     .Event = &Self::BreakAKey1Click},
    {.Member = &Self::SignAndVerify1,
     .Parent = &Self::Options1,
     .Name = "SignAndVerify1",
     .Caption = "&Sign and Verify...",
     .Short_Cut = scCtrl | 'G',
     .Event = &Self::SignAndVerify1Click},
    {.Member = &Self::AttacksOnTextbookRSA1,
     .Parent = &Self::Options1,
     .Name = "AttacksOnTextbookRSA1",
     .Caption = "Attac&ks on Textbook RSA...",
     .Short_Cut = scCtrl | 'R',
     .Event = &Self::AttacksOnTextbookRSA1Click},
    {.Member = &Self::Exercises1,
     .Parent = &Self::Options1,
     .Name = "Exercises1",
     .Caption = "&Exercises...",
     .Short_Cut = scCtrl | 'E',
     .Event = &Self::Exercises1Click},
    {.Member = &Self::N1, .Parent = &Self::Options1, .Name = "N1", .Caption = "-"},
    // Ctrl+= zooms in too: every window takes it, the key without Shift.
    {.Member = &Self::ZoomIn1,
     .Parent = &Self::Options1,
     .Name = "ZoomIn1",
     .Caption = "Zoom &In",
     .Short_Cut = scCtrl | vkOemPlus,
     .Event = &Self::ZoomIn1Click},
    {.Member = &Self::ZoomOut1,
     .Parent = &Self::Options1,
     .Name = "ZoomOut1",
     .Caption = "Zoom &Out",
     .Short_Cut = scCtrl | vkOemMinus,
     .Event = &Self::ZoomOut1Click},
    {.Member = &Self::ActualSize1,
     .Parent = &Self::Options1,
     .Name = "ActualSize1",
     .Caption = "&Actual Size",
     .Short_Cut = scCtrl | '0',
     .Event = &Self::ActualSize1Click},
    {.Member = &Self::Help1, .Parent = nullptr, .Name = "Help1", .Caption = "&Help"},
    {.Member = &Self::ShowWorking1,
     .Parent = &Self::Help1,
     .Name = "ShowWorking1",
     .Caption = "Show &Working",
     .Short_Cut = 113,
     .Event = &Self::ShowWorking1Click},
    {.Member = &Self::About1,
     .Parent = &Self::Help1,
     .Name = "About1",
     .Caption = "&About...",
     .Short_Cut = 112,
     .Event = &Self::About1Click},
};

} // namespace

// Builds the whole window from the tables above. The form's own settings come first, then the
// controls with their glyphs, then the menu, and the tab order once the controls it arranges
// exist.
void TForm_Main_Encrypt_Decrypt::Load_Layout() {
    Apply_Form_Layout(this, Layout);
    SetIcon("MAINICON");
    Create_Controls(this, Controls, [](auto *Control, const Row &) {
        // The lambda is compiled once for each control type. Labels and edit fields have none of
        // the zoom writers, so the test must be made at compile time; an ordinary if would not
        // build.
        if constexpr (std::is_same_v<decltype(Control), TKelZoomBitBtn *>) {
            // Applied in the stored order; each writer reloads the glyph, so
            // the last one leaves it zoomed and the caption's font in points.
            const Glyph_Setting &glyph = Glyph_Of(Control);
            Control->SetNumGlyphs(2);
            // Loads the picture and runs ApplyZoom with the values from the button's constructor,
            // so the font size is not final until the two writes below.
            Control->WriteResource(glyph.Resource);
            Control->WriteBaseFontSize(glyph.Base_Font_Size);
            // For an Encode button the font goes from 10 to 20 here, and the glyph is loaded again
            // at 200 percent.
            Control->WriteZoom(glyph.Zoom);
        }
    });
    Create_Menu(this, &Self::MainMenu1, "MainMenu1", Menu_Items);
    // The tab positions follow the table, not the window from top to bottom: the two Encode
    // buttons hold 10 and 11 and so come after the last result field, although they stand higher
    // up.
    ApplyTabOrder();
    // This only stores the handler. It has to be in place before the form raises its create event,
    // or FormCreate would not run.
    OnCreate = Bind(this, &Self::FormCreate);
}
