// The Sign and Verify window's layout: its settings, its controls in the
// order they are created, and how the rows follow the window's edges as it
// is resized (the form moves them).
#include "sign_verify/Sign_Verify_Unit.h"

#include "handout/Save_Working.h"
#include "vcl/Layout.h"

namespace {

using Self = TForm_Sign_Verify;

constexpr int Client_Width = 860;
constexpr int Client_Height = 720;
constexpr int Margin = 8;
constexpr int Label_Width = 300;
constexpr int Field_Height = 28;
constexpr int Number_Width = 200;
constexpr int Key_Pair_Width = 300;
constexpr int Button_Width = 90;
constexpr int Button_Height = 30;
constexpr int Line_Height = 22;
// A line that may wrap once in a window at its narrowest.
constexpr int Two_Lines_Height = 40;
constexpr int Search_Top = 452;
constexpr int Progress_Left = 334;
constexpr int Memo_Top = 578;
// Every control shows, and a few lines of the working.
constexpr int Min_Client_Height = Memo_Top + 70 + Margin;

// The faces of the program's other windows: bold Arial for text, fixed
// pitch for the digest's 64 digits and for the working, whose columns must
// line up. The messages are laid out again at every keystroke, up to 200
// characters each: draft quality halves that time.
const TFont_Row Text_Font = {"Arial", 16};
const TFont_Row Long_Text_Font = {"Arial", 16, true, TFontPitch::fpDefault, TFontQuality::fqDraft};
const TFont_Row Message_Font = {"Arial", 14};
const TFont_Row Digest_Font = {"Liberation Mono", 13, false, TFontPitch::fpFixed};
const TFont_Row Working_Font = {"Liberation Mono", 13, false, TFontPitch::fpFixed,
                                TFontQuality::fqDraft};

const char *const Caption = "Sign and Verify";
const TForm_Layout Layout = {.Name = "Form_Sign_Verify",
                             .Caption = Caption,
                             .Border_Style = TBorderStyle::bsSizeable,
                             .Client_Width = Client_Width,
                             .Client_Height = Client_Height,
                             .Position = TPosition::poScreenCenter,
                             .Close_On_Escape = true,
                             .Min_Client_Width = Client_Width,
                             .Min_Client_Height = Min_Client_Height};

// Table rows must not wrap; long lines scroll instead.
const TMemo_Options Working_Options = {TScrollStyle::ssBoth, false};

const char *const Key_Pair_Hint = "Enter a pair of numbers here, separated by a comma";

using Row = TLayout_Row<Self, TLabel, TEdit, TBitBtn, TMemo, TProgressBar>;

constexpr TLabelled_Rows<Row> Rows = {.Client_Width = Client_Width,
                                      .Margin = Margin,
                                      .Label_Width = Label_Width,
                                      .Field_Height = Field_Height,
                                      .Line_Height = Line_Height,
                                      .Button_Height = Button_Height,
                                      .Label_Font = &Text_Font,
                                      .Line_Font = &Message_Font,
                                      .Sizeable = true};

constexpr int Field_Left = Rows.Field_Left();
constexpr int Wide_Width = Rows.Wide_Width();
constexpr int Beside_Left = Field_Left + Number_Width + Margin;

// The controls in the order in which they are created.
const Row Controls[] = {
    Rows.Label(&Self::Label_Message, "Label_Message", 8, "Message to sign:"),
    Rows.Field(&Self::Edit_Message, "Edit_Message", 8, Wide_Width,
               "Type a short message here, at most 200 characters", "Message to sign", 0,
               &Self::Edit_MessageChange, &Long_Text_Font, TEdge_Rule::Stretch),
    Rows.Label(&Self::Label_Private_Pair, "Label_Private_Pair", 42, "Private pair to sign:"),
    Rows.Field(&Self::Edit_Private_Pair, "Edit_Private_Pair", 42, Key_Pair_Width, Key_Pair_Hint,
               "Private pair to sign", 1, &Self::Edit_Private_PairChange, &Text_Font),
    Rows.Label(&Self::Label_Digest, "Label_Digest", 76, "SHA-256:"),
    Rows.Result(&Self::Edit_Digest, "Edit_Digest", 76, Wide_Width,
                "The SHA-256 digest of the message's UTF-8 bytes, in hexadecimal", "SHA-256", 2,
                &Digest_Font, TEdge_Rule::Stretch),
    Rows.Label(&Self::Label_Fingerprint, "Label_Fingerprint", 110, "Fingerprint:"),
    Rows.Result(&Self::Edit_Fingerprint, "Edit_Fingerprint", 110, Number_Width,
                "The digest read as one number, modulo n", "Fingerprint", 3, &Text_Font),
    Rows.Label(&Self::Label_Signature, "Label_Signature", 144, "Signature:"),
    Rows.Result(&Self::Edit_Signature, "Edit_Signature", 144, Number_Width,
                "The fingerprint to the power d, modulo n", "Signature", 4, &Text_Font),
    Rows.Button(&Self::BitBtn_Copy, "BitBtn_Copy", Beside_Left, 143, Button_Width, "Copy",
                "Copy the signature to the clipboard", "Copy signature", 5,
                &Self::BitBtn_CopyClick),
    Rows.Line(&Self::Label_Sign_Line, "Label_Sign_Line", 178),
    Rows.Label(&Self::Label_Message_Received, "Label_Message_Received", 204, "Message received:"),
    Rows.Field(&Self::Edit_Message_Received, "Edit_Message_Received", 204, Wide_Width,
               "The message to verify; it follows the message to sign until you type here",
               "Message received", 6, &Self::Edit_Message_ReceivedChange, &Long_Text_Font,
               TEdge_Rule::Stretch),
    Rows.Label(&Self::Label_Signature_Received, "Label_Signature_Received", 238,
               "Signature received:"),
    Rows.Field(&Self::Edit_Signature_Received, "Edit_Signature_Received", 238, Number_Width,
               "The signature to verify, in digits; it follows the signature until you type here",
               "Signature received", 7, &Self::Edit_Signature_ReceivedChange, &Text_Font),
    Rows.Button(&Self::BitBtn_Paste, "BitBtn_Paste", Beside_Left, 237, Button_Width, "Paste",
                "Paste a signature from the clipboard here", "Paste signature received", 8,
                &Self::BitBtn_PasteClick),
    Rows.Label(&Self::Label_Public_Pair, "Label_Public_Pair", 272, "Public pair to verify:"),
    Rows.Field(&Self::Edit_Public_Pair, "Edit_Public_Pair", 272, Key_Pair_Width, Key_Pair_Hint,
               "Public pair to verify", 9, &Self::Edit_Public_PairChange, &Text_Font),
    Rows.Label(&Self::Label_Received_Fingerprint, "Label_Received_Fingerprint", 306,
               "Fingerprint of the message received:"),
    Rows.Result(&Self::Edit_Received_Fingerprint, "Edit_Received_Fingerprint", 306, Number_Width,
                "The message received's digest read as one number, modulo n",
                "Fingerprint of the message received", 10, &Text_Font),
    Rows.Label(&Self::Label_Signature_Power, "Label_Signature_Power", 340,
               "Signature to the power e:"),
    Rows.Result(&Self::Edit_Signature_Power, "Edit_Signature_Power", 340, Number_Width,
                "The signature received to the power e, modulo n", "Signature to the power e", 11,
                &Text_Font),
    Rows.Line(&Self::Label_Verify_Line, "Label_Verify_Line", 374, Two_Lines_Height),
    Rows.Label(&Self::Label_Slip_In, "Label_Slip_In", 418, "Message to slip in:"),
    Rows.Field(&Self::Edit_Slip_In, "Edit_Slip_In", 418, Wide_Width,
               "A second message, to be signed unseen with the first one's signature",
               "Message to slip in", 12, nullptr, &Long_Text_Font, TEdge_Rule::Stretch),
    Rows.Button(&Self::BitBtn_Find_Twins, "BitBtn_Find_Twins", Margin, Search_Top, 220,
                "Find Twin Messages",
                "Try variants of both messages until two have the same fingerprint",
                "Find Twin Messages", 13, &Self::BitBtn_Find_TwinsClick),
    Rows.Button(&Self::BitBtn_Cancel, "BitBtn_Cancel", 236, Search_Top, Button_Width, "Cancel",
                "Stop the search; no field changes", "Cancel", 14, &Self::BitBtn_CancelClick,
                TEdge_Rule::Stay,
                // Escape stops a search before it would close the window.
                TButton_Role::Cancel),
    {.Member = &Self::ProgressBar_Search,
     .Name = "ProgressBar_Search",
     .Left = Progress_Left,
     .Top = Search_Top + 4,
     .Width = Client_Width - Margin - Progress_Left,
     .Height = Line_Height,
     .Hint = "The chance that twins had turned up by now",
     .Accessible_Name = "Progress",
     .Right = TEdge_Rule::Stretch},
    Rows.Line(&Self::Label_Twin_Found, "Label_Twin_Found", 488),
    Rows.Line(&Self::Label_Twin_Expected, "Label_Twin_Expected", 510, Two_Lines_Height),
    Rows.Heading(&Self::Label_Working, "Label_Working", Memo_Top - 24, "Working:"),
    // Beside "Working:", in the gap between the lines above and the memo.
    Print_Working_Row<Row>(Client_Width - 2 * (Margin + Button_Width), Memo_Top - 27, Button_Width,
                           26, &Text_Font, 15, TEdge_Rule::Move),
    Save_Working_Row<Row>(Client_Width - Margin - Button_Width, Memo_Top - 27, Button_Width, 26,
                          &Text_Font, 15, TEdge_Rule::Move),
    Rows.Memo(&Self::Memo_Working, "Memo_Working", Memo_Top, Client_Height - Memo_Top - Margin,
              "How the message was signed and the signature checked, step by step", "Working",
              &Working_Font, 16, &Working_Options),
};

// The progress bar's steps: finer than its width in pixels.
constexpr int Progress_Steps = 1000;

} // namespace

void TForm_Sign_Verify::Load_Layout() {
    Apply_Form_Layout(this, Layout);
    Create_Controls(this, Controls, Handlers_Enabled);
    ProgressBar_Search->SetMax(Progress_Steps);
    // The long lines wrap rather than run past the window's edge.
    for (TLabel *line : {Label_Verify_Line, Label_Twin_Expected}) {
        line->SetWordWrap(true);
        line->SetLayout(TTextLayout::tlTop);
    }
    OnHide = Bind(this, &Self::FormHide);
    ApplyTabOrder();
}
