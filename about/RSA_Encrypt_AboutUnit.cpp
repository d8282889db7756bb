#include "RSA_Encrypt_AboutUnit.h"

#include "Stream.h"

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

TForm_About *Form_About = nullptr;

namespace {

using Self = TForm_About;

struct Font_Row {
    const char *Name;
    int Height; // pixels
    bool Bold;
};

const Font_Row Window_Font = {"MS Sans Serif", 13, true};
const Font_Row Small_Font = {"MS Sans Serif", 11, true};

// One control of the window, as stored: where it goes, what it shows and in
// which font. Content is a caption, or the resource name of a picture.
struct Control_Row {
    std::variant<TImage * Self::*, TLabel * Self::*, TMemo * Self::*, TBitBtn * Self::*> Member;
    const char *Name;
    int Left, Top, Width, Height;
    const char *Content;
    const Font_Row *Font; // null: the window's
    bool Transparent;     // pictures: the bottom-left pixel's colour is not drawn
    bool Word_Wrap;       // labels and the memo
    int Tab_Order;
    const char *Accessible_Name;
};

// The controls in the order in which they are created.
const Control_Row Controls[] = {
    {&Self::Image1, "Image1", 8, 8, 70, 59, "ABOUT_PICTURE", nullptr, false, false, -1,
     "Picture of a padlock and a key"},
    {&Self::Label1, "Label1", 8, 168, 377, 33, "Written by Corvane, 12 March 2001", nullptr, false,
     false, -1, nullptr},
    {&Self::Label2, "Label2", 96, 208, 289, 33,
     "This program is freeware: use it and pass it on freely, but do not sell it.", &Small_Font,
     false, true, -1, nullptr},
    {&Self::Image2, "Image2", 8, 72, 70, 70, "ABOUT_MOTIF", nullptr, true, false, -1,
     "A key beside the letters abc"},
    {&Self::Memo1, "Memo1", 88, 8, 297, 153, nullptr, &Small_Font, false, true, 0,
     "How to use this program"},
    {&Self::BitBtn1, "BitBtn1", 8, 208, 81, 33, nullptr, &Window_Font, false, false, 1, nullptr},
};

// The usage text, line by line; the blanks belong to it.
const std::vector<std::string> Memo_Lines = {
    "Corvane's Simple RSA Encrypter/Decrypter",
    "Version 1.0, 12 March 2001",
    "by Corvane",
    "",
    "This program is designed as a simple ",
    "demonstrator for RSA (Rivest-Shamir-Adelman) ",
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

void Apply_Font(TFont *Font, const Font_Row &Row) {
    Font->SetName(Row.Name);
    Font->SetHeight(Row.Height);
    Font->SetBold(Row.Bold);
}

void Place(TControl *Control, const Control_Row &Row) {
    Control->SetName(Row.Name);
    Control->SetBounds(Row.Left, Row.Top, Row.Width, Row.Height);
    Control->SetTabOrder(Row.Tab_Order);
    if (Row.Font != nullptr) {
        Apply_Font(Control->Font(), *Row.Font);
    }
    if (Row.Accessible_Name != nullptr) {
        Control->SetAccessibleName(Row.Accessible_Name);
    }
}

void Fill(TImage *Image, const Control_Row &Row) {
    Image->SetAutoSize(true);
    Image->SetTransparent(Row.Transparent);
    TResourceStream stream(Row.Content, "PICTURE");
    Image->Picture()->LoadFromStream(stream);
}

void Fill(TLabel *Label, const Control_Row &Row) {
    Label->SetAlignment(TAlignment::taCenter);
    Label->SetLayout(TTextLayout::tlTop);
    Label->SetWordWrap(Row.Word_Wrap);
    Label->SetCaption(Row.Content);
}

void Fill(TMemo *Memo, const Control_Row &Row) {
    Memo->SetReadOnly(true);
    Memo->SetScrollBars(TScrollStyle::ssVertical);
    Memo->SetWordWrap(Row.Word_Wrap);
    // In the window's own colour the text reads as part of the window.
    Memo->SetColor(TColor::clBtnFace);
    Memo->SetLines(Memo_Lines);
}

void Fill(TBitBtn *Button, const Control_Row &) {
    Button->SetKind(TBitBtnKind::bkOK);
}

void Load_Layout(TForm_About *Window) {
    Window->SetName("Form_About");
    Window->SetCaption("About Corvane's RSA Encrypter/Decrypter Program V1.0");
    Window->SetBorderStyle(TBorderStyle::bsDialog);
    Window->SetClientSize(392, 246);
    Window->SetPosition(TPosition::poScreenCenter);
    // The window keeps the style's face colour, which is also the memo's.
    Apply_Font(Window->Font(), Window_Font);

    for (const Control_Row &row : Controls) {
        std::visit(
            [&](auto member) {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(Window->*member)>>;
                Control *control = TComponent::Create<Control>(Window);
                Window->*member = control;
                Place(control, row);
                Fill(control, row);
            },
            row.Member);
    }
}

} // namespace

TForm_About::TForm_About(TComponent *AOwner) : TForm(AOwner) {
    Load_Layout(this);
    ApplyTabOrder();
    DoCreate();
}
