// The Sign and Verify window's layout: its settings and its rows in the
// order of the keyboard. The messages and the digest stretch to the
// window's right edge, the progress bar to it beside the search's buttons,
// and the working takes the rest of the window.
#include "sign_verify/Sign_Verify_Unit.h"

#include "handout/Save_Working.h"
#include "window_kit/Labelled_Rows.h"

namespace {

using Self = TForm_Sign_Verify;

constexpr int Number_Width = 200;
constexpr int Key_Pair_Width = 300;
constexpr int Button_Width = 90;
// Wide enough for the digest's 64 digits, and for a good part of a message
// of 200 characters.
constexpr int Wide_Width = 536;
// A line that may wrap once in a window at its narrowest.
constexpr int Two_Lines_Height = 40;

// The digest's 64 digits in a fixed pitch, as the working's columns.
const TFont_Row Digest_Font = {"Liberation Mono", 13, false, TFontPitch::fpFixed};

const TForm_Layout Layout = {.Name = "Form_Sign_Verify",
                             .Caption = "Sign and Verify",
                             .Border_Style = TBorderStyle::bsSizeable,
                             .Client_Width = 0,
                             .Client_Height = 0,
                             .Position = TPosition::poScreenCenter,
                             .Close_On_Escape = true,
                             .Row_Margin = Row_Margin,
                             // The rows keep the window's pitch of 34 pixels.
                             .Line_Spacing = 6};

// Table rows must not wrap; long lines scroll instead.
const TMemo_Options Working_Options = {TScrollStyle::ssVertical, true, false, Table_Lines};

// Shared by the private and the public pair. The comma matters: Read_Pair splits there, and a text
// without one counts as incomplete.
const char *const Key_Pair_Hint = "Enter a pair of numbers here, separated by a comma";

using Row = TLayout_Row<Self, TLabel, TEdit, TBitBtn, TMemo, TProgressBar>;
const TWindow_Rows<Row> Rows = {.Line_Height = 22};

// The rows in the order in which the keyboard visits them.
const Row Controls[] = {
    Rows.Label(
        {.Member = &Self::Label_Message, .Name = "Label_Message", .Caption = "Message to sign:"}),
    Rows.Field({.Member = &Self::Edit_Message,
                .Name = "Edit_Message",
                .Width = Wide_Width,
                .Hint = "Type a short message here, at most 200 characters",
                .Accessible_Name = "Message to sign",
                .Font = &Long_Text_Font,
                .Event = &Self::Edit_MessageChange,
                .Stretch = true}),
    Rows.Label({.Member = &Self::Label_Private_Pair,
                .Name = "Label_Private_Pair",
                .Caption = "Private pair to sign:"}),
    Rows.Field({.Member = &Self::Edit_Private_Pair,
                .Name = "Edit_Private_Pair",
                .Width = Key_Pair_Width,
                .Hint = Key_Pair_Hint,
                .Accessible_Name = "Private pair to sign",
                .Event = &Self::Edit_Private_PairChange}),
    Rows.Label({.Member = &Self::Label_Digest, .Name = "Label_Digest", .Caption = "SHA-256:"}),
    Rows.Result({.Member = &Self::Edit_Digest,
                 .Name = "Edit_Digest",
                 .Width = Wide_Width,
                 .Hint = "The SHA-256 digest of the message's UTF-8 bytes, in hexadecimal",
                 .Accessible_Name = "SHA-256",
                 .Font = &Digest_Font,
                 .Stretch = true}),
    Rows.Label({.Member = &Self::Label_Fingerprint,
                .Name = "Label_Fingerprint",
                .Caption = "Fingerprint:"}),
    Rows.Result({.Member = &Self::Edit_Fingerprint,
                 .Name = "Edit_Fingerprint",
                 .Width = Number_Width,
                 .Hint = "The digest read as one number, modulo n",
                 .Accessible_Name = "Fingerprint"}),
    Rows.Label(
        {.Member = &Self::Label_Signature, .Name = "Label_Signature", .Caption = "Signature:"}),
    Rows.Result({.Member = &Self::Edit_Signature,
                 .Name = "Edit_Signature",
                 .Width = Number_Width,
                 .Hint = "The fingerprint to the power d, modulo n",
                 .Accessible_Name = "Signature"}),
    Rows.Button({.Member = &Self::BitBtn_Copy,
                 .Name = "BitBtn_Copy",
                 .Width = Button_Width,
                 .Caption = "Copy",
                 .Hint = "Copy the signature to the clipboard",
                 .Accessible_Name = "Copy signature",
                 .Event = &Self::BitBtn_CopyClick}),
    Rows.Line({.Member = &Self::Label_Sign_Line, .Name = "Label_Sign_Line"}),
    Rows.Label({.Member = &Self::Label_Message_Received,
                .Name = "Label_Message_Received",
                .Caption = "Message received:"}),
    Rows.Field({.Member = &Self::Edit_Message_Received,
                .Name = "Edit_Message_Received",
                .Width = Wide_Width,
                .Hint = "The message to verify; it follows the message to sign until you type here",
                .Accessible_Name = "Message received",
                .Font = &Long_Text_Font,
                .Event = &Self::Edit_Message_ReceivedChange,
                .Stretch = true}),
    Rows.Label({.Member = &Self::Label_Signature_Received,
                .Name = "Label_Signature_Received",
                .Caption = "Signature received:"}),
    Rows.Field(
        {.Member = &Self::Edit_Signature_Received,
         .Name = "Edit_Signature_Received",
         .Width = Number_Width,
         .Hint = "The signature to verify, in digits; it follows the signature until you type here",
         .Accessible_Name = "Signature received",
         .Event = &Self::Edit_Signature_ReceivedChange}),
    Rows.Button({.Member = &Self::BitBtn_Paste,
                 .Name = "BitBtn_Paste",
                 .Width = Button_Width,
                 .Caption = "Paste",
                 .Hint = "Paste a signature from the clipboard here",
                 .Accessible_Name = "Paste signature received",
                 .Event = &Self::BitBtn_PasteClick}),
    Rows.Label({.Member = &Self::Label_Public_Pair,
                .Name = "Label_Public_Pair",
                .Caption = "Public pair to verify:"}),
    Rows.Field({.Member = &Self::Edit_Public_Pair,
                .Name = "Edit_Public_Pair",
                .Width = Key_Pair_Width,
                .Hint = Key_Pair_Hint,
                .Accessible_Name = "Public pair to verify",
                .Event = &Self::Edit_Public_PairChange}),
    Rows.Label({.Member = &Self::Label_Received_Fingerprint,
                .Name = "Label_Received_Fingerprint",
                .Caption = "Fingerprint of the message received:"}),
    Rows.Result({.Member = &Self::Edit_Received_Fingerprint,
                 .Name = "Edit_Received_Fingerprint",
                 .Width = Number_Width,
                 .Hint = "The message received's digest read as one number, modulo n",
                 .Accessible_Name = "Fingerprint of the message received"}),
    Rows.Label({.Member = &Self::Label_Signature_Power,
                .Name = "Label_Signature_Power",
                .Caption = "Signature to the power e:"}),
    Rows.Result({.Member = &Self::Edit_Signature_Power,
                 .Name = "Edit_Signature_Power",
                 .Width = Number_Width,
                 .Hint = "The signature received to the power e, modulo n",
                 .Accessible_Name = "Signature to the power e"}),
    Rows.Line({.Member = &Self::Label_Verify_Line,
               .Name = "Label_Verify_Line",
               .Height = Two_Lines_Height}),
    Rows.Label({.Member = &Self::Label_Slip_In,
                .Name = "Label_Slip_In",
                .Caption = "Message to slip in:"}),
    Rows.Field({.Member = &Self::Edit_Slip_In,
                .Name = "Edit_Slip_In",
                .Width = Wide_Width,
                .Hint = "A second message, to be signed unseen with the first one's signature",
                .Accessible_Name = "Message to slip in",
                .Font = &Long_Text_Font,
                .Stretch = true}),
    Rows.Buttons({.Member = &Self::BitBtn_Find_Twins,
                  .Name = "BitBtn_Find_Twins",
                  .Width = 220,
                  .Caption = "Find Twin Messages",
                  .Hint = "Try variants of both messages until two have the same fingerprint",
                  .Accessible_Name = "Find Twin Messages",
                  .Event = &Self::BitBtn_Find_TwinsClick}),
    Rows.Button({.Member = &Self::BitBtn_Cancel,
                 .Name = "BitBtn_Cancel",
                 .Width = Button_Width,
                 .Caption = "Cancel",
                 .Hint = "Stop the search; no field changes",
                 .Accessible_Name = "Cancel",
                 .Event = &Self::BitBtn_CancelClick,
                 // Escape stops a search before it would close the window.
                 .Role = TButton_Role::Cancel}),
    // Beside the search's buttons, to the window's right edge.
    {.Member = &Self::ProgressBar_Search,
     .Name = "ProgressBar_Search",
     .Width = 518,
     .Height = Rows.Line_Height,
     .Hint = "The chance that twins had turned up by now",
     .Accessible_Name = "Progress",
     .Flow = TFlow::Follow,
     .Least = 120,
     .Stretch = true},
    Rows.Line({.Member = &Self::Label_Twin_Found, .Name = "Label_Twin_Found"}),
    Rows.Line({.Member = &Self::Label_Twin_Expected,
               .Name = "Label_Twin_Expected",
               .Height = Two_Lines_Height}),
    // The working's heading, with its buttons at its right.
    Rows.Heading({.Member = &Self::Label_Working, .Name = "Label_Working", .Caption = "Working:"}),
    Rows.Button(Print_Working_Row<Row>(0, 0, Button_Width, 26, &Text_Font, Tab_In_Row_Order)),
    Rows.Button(Save_Working_Row<Row>(0, 0, Button_Width, 26, &Text_Font, Tab_In_Row_Order)),
    Rows.Memo({.Member = &Self::Memo_Working,
               .Name = "Memo_Working",
               .Width = 844,
               .Height = 134,
               .Hint = "How the message was signed and the signature checked, step by step",
               .Accessible_Name = "Working",
               .Font = &Table_Font,
               .Memo = &Working_Options,
               .Least_Height = 70}),
};

// The progress bar's steps: finer than its width in pixels.
constexpr int Progress_Steps = 1000;

} // namespace

void TForm_Sign_Verify::Load_Layout() {
    Apply_Form_Layout(this, Layout);
    Create_Controls(this, Controls, Handlers_Enabled);
    ProgressBar_Search->SetMax(Progress_Steps);
    // The lines that may take two lines start at the top of their room.
    for (TLabel *line : {Label_Verify_Line, Label_Twin_Expected}) {
        line->SetLayout(TTextLayout::tlTop);
    }
    OnHide = Bind(this, &Self::FormHide);
    ApplyTabOrder();
}
