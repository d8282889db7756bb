// The About window's layout: its settings, its controls in the order they
// are created, its pictures and its usage text.
#include "about/RSA_Encrypt_AboutUnit.h"

#include "vcl/Layout.h"
#include "vcl/Stream.h"

#include <string>
#include <vector>

namespace {

using Self = TForm_About;

// Label2 and Memo1 share this font. Their rows hold its address rather than a copy, so it has to
// stay at namespace scope and last as long as the table does.
const TFont_Row Small_Font = {"MS Sans Serif", 11};
// In the window's own colour the text reads as part of the window.
const TMemo_Options Text_Options = {TScrollStyle::ssVertical, true, true};

const char *const Caption = "About Corvane's RSA Encrypter/Decrypter Program V1.0";
const TForm_Layout Layout = {.Name = "Form_About",
                             .Caption = Caption,
                             .Border_Style = TBorderStyle::bsDialog,
                             .Client_Width = 392,
                             .Client_Height = 246,
                             .Position = TPosition::poScreenCenter};

// The controls in the order in which they are created.
const TLayout_Row<Self, TImage, TLabel, TMemo, TBitBtn> Controls[] = {
    {.Member = &Self::Image1,
     .Name = "Image1",
     .Left = 8,
     .Top = 8,
     .Width = 70,
     .Height = 59,
     .Accessible_Name = "Picture of a padlock and a key"},
    {.Member = &Self::Label1,
     .Name = "Label1",
     .Left = 8,
     .Top = 168,
     .Width = 377,
     .Height = 33,
     .Caption = "Written by Corvane, 12 March 2001"},
    {.Member = &Self::Label2,
     .Name = "Label2",
     .Left = 96,
     .Top = 208,
     .Width = 289,
     .Height = 33,
     .Caption = "This program is freeware: use it and pass it on freely, but do not sell it.",
     .Font = &Small_Font},
    {.Member = &Self::Image2,
     .Name = "Image2",
     .Left = 8,
     .Top = 72,
     .Width = 70,
     .Height = 70,
     .Accessible_Name = "A key beside the letters abc"},
    {.Member = &Self::Memo1,
     .Name = "Memo1",
     .Left = 88,
     .Top = 8,
     .Width = 297,
     .Height = 153,
     .Accessible_Name = "How to use this program",
     .Font = &Small_Font,
     .Tab_Order = 0,
     .Read_Only = true,
     .Memo = &Text_Options},
    {.Member = &Self::BitBtn1,
     .Name = "BitBtn1",
     .Left = 8,
     .Top = 208,
     .Width = 81,
     .Height = 33,
     .Tab_Order = 1},
};

// The pictures, by resource name; a transparent one does not draw its
// bottom-left pixel's colour.
struct Picture_Row {
    // A pointer to member, not to a control: the table is constant and exists before any window
    // does, so the control can only be looked up once there is a window.
    TImage *Self::*Member;
    const char *Resource;
    bool Transparent;
};

const Picture_Row Pictures[] = {
    {.Member = &Self::Image1, .Resource = "ABOUT_PICTURE", .Transparent = false},
    {.Member = &Self::Image2, .Resource = "ABOUT_MOTIF", .Transparent = true},
};

// The usage text, line by line; the blanks belong to it.
const std::vector<std::string> Memo_Lines = {
    "Corvane's Simple RSA Encrypter/Decrypter",
    "Version 1.0, 12 March 2001",
    "by Corvane",
    "",
    "This program is designed as a simple ",
    "demonstrator for RSA (Rivest-Shamir-Adleman) ",
    "encryption and decryption.  A short numeric ",
    "message (usually no more than four or five ",
    "digits) is entered into the first edit box, and a ",
    "key pair (separated by commas) into the second ",
    "edit box.  Clicking the Encode/Decode button ",
    "transforms the message according to the key, ",
    "and places the result into the first Coded ",
    "Message edit box.  This process can be ",
    "repeated with a second key pair.",
    "",
    "Using the appropriate buttons, the original ",
    "message and the key pairs may be pasted into ",
    "their edit boxes from the clipboard, and the ",
    "transformed messages may be copied into the ",
    "clipboard.",
    "",
    "Here is a sample key set:",
    "   Public pair: 7, 486982313",
    "   Private pair: 278248999, 486982313",
    "",
    "Here is another key set:",
    "   Public pair: 5, 377608291",
    "   Private pair: 151027149, 377608291",
    "",
    "Person #1 encodes a message to person #2 by ",
    "using the public key belonging to person #2, ",
    "who can only decode the message with their ",
    "corresponding private key.  Person #1 can sign ",
    "the message by using their own private key; ",
    "anyone can verify the message came from ",
    "person #1 by using their public key.",
};

} // namespace

// Works from the two tables first, then sets in code what their rows leave out. The form's own
// settings come first, the controls next, and everything after that relies on the controls being
// there.
void TForm_About::Load_Layout() {
    Apply_Form_Layout(this, Layout);
    // Until this call the control members are null; the rest of the method dereferences them, so
    // nothing below may move above it.
    Create_Controls(this, Controls);
    for (const Picture_Row &row : Pictures) {
        // For the first row this yields this window's Image1, for the second its Image2.
        TImage *image = this->*row.Member;
        image->SetAutoSize(true);
        image->SetTransparent(row.Transparent);
        // A fresh stream for each row, released at the end of the pass, once the picture has been
        // read from it.
        TResourceStream stream(row.Resource, "PICTURE");
        image->Picture()->LoadFromStream(stream);
    }
    // The braces copy the two pointers as they are now, another reason to run after the controls
    // are created.
    for (TLabel *label : {Label1, Label2}) {
        label->SetAlignment(TAlignment::taCenter);
        label->SetLayout(TTextLayout::tlTop);
    }
    // Only Label2 wraps: its sentence is long for a width of 289, and the height of 33 leaves room
    // for a further line.
    Label2->SetWordWrap(true);
    Memo1->SetLines(Memo_Lines);
    // The kind supplies the button's caption and its modal result, which is why its row has no
    // caption and the window needs no click handler.
    BitBtn1->SetKind(TBitBtnKind::bkOK);
}
