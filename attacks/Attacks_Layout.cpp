// The Attacks on Textbook RSA window's layout: its settings, the tab row,
// and a table of its seven pages (each page's inputs and results with their
// captions, names and hints, its search button, its example), from which
// one builder makes every page the same way, top to bottom, in the area
// under the tabs. Only the chosen page's controls show.
#include "attacks/Attacks_Unit.h"

#include "handout/Save_Working.h"
#include "vcl/Layout.h"
#include "window_kit/Working_Memo.h"

#include <initializer_list>

namespace {

using Self = TForm_Attacks;
using Attacks_Text::Page_Kind;

constexpr int Client_Width = 900;
constexpr int Client_Height = 720;
constexpr int Margin = 8;
constexpr int Label_Width = 240;
constexpr int Field_Left = Margin + Label_Width + Margin;
constexpr int Field_Height = 28;
constexpr int Row_Step = 34;
constexpr int Button_Height = 30;
constexpr int Tabs_Height = 30;
// A line that may wrap once in the window at its narrowest.
constexpr int Two_Lines_Height = 40;
constexpr int Heading_Height = 24;
constexpr int Pair_Width = 380;
constexpr int Number_Width = 240;
constexpr int Wide_Number_Width = 330;
constexpr int Button_Width = 120;
// Under the memo, from the bottom edge up: the defence line, then Save.
constexpr int Defence_Top = Client_Height - Margin - Two_Lines_Height;
constexpr int Save_Top = Defence_Top - 6 - Button_Height;
constexpr int Memo_Bottom = Save_Top - 6;
// Every control of the tallest page shows, and a few lines of its working.
constexpr int Min_Client_Height = Client_Height - 80;

const TFont_Row Text_Font = {"Arial", 16};
const TFont_Row Line_Font = {"Arial", 14};
const TFont_Row Working_Font = {"Liberation Mono", 13, false, TFontPitch::fpFixed,
                                TFontQuality::fqDraft};
// Table rows must not wrap; long lines scroll instead.
const TMemo_Options Working_Options = {TScrollStyle::ssVertical, true, false, Table_Lines};

const char *const Window_Caption = "Attacks on Textbook RSA";
const TForm_Layout Layout = {.Name = "Form_Attacks",
                             .Caption = Window_Caption,
                             .Border_Style = TBorderStyle::bsSizeable,
                             .Client_Width = Client_Width,
                             .Client_Height = Client_Height,
                             .Position = TPosition::poScreenCenter,
                             .Close_On_Escape = true,
                             .Min_Client_Width = Client_Width,
                             .Min_Client_Height = Min_Client_Height};

// One input or result of a page: its label's caption, its accessible name,
// its hint and its width.
struct Field_Row {
    const char *Name; // in the control's object name
    const char *Caption;
    const char *Accessible_Name;
    const char *Hint;
    int Width;
    bool Pair = false; // a key pair "e, n"; other inputs keep digits only
};

struct Page_Row {
    Page_Kind Kind;
    const char *Name;
    std::vector<Field_Row> Inputs;
    std::vector<Field_Row> Results;
    // The search button of the two search pages.
    const char *Search_Caption = nullptr;
    const char *Search_Hint = nullptr;
    std::vector<const char *> Example;
};

const char *const Pair_Hint = "A key pair e, n: two numbers of up to 19 digits, with a comma";

const Page_Row Page_Rows[] = {
    {.Kind = Page_Kind::Chosen_Ciphertext,
     .Name = "Chosen_Ciphertext",
     .Inputs = {{"Public_Pair", "Public pair:", "Public pair", Pair_Hint, Pair_Width, true},
                {"Private_Pair", "Victim's private pair:", "Victim's private pair",
                 "The private pair d, n of the victim, who decodes anything but the coded "
                 "message itself",
                 Pair_Width, true},
                {"Coded", "Coded message to read:", "Coded message to read",
                 "The coded message that the victim will not decode", Number_Width},
                {"Blinding", "Blinding factor s:", "Blinding factor s",
                 "Any number that shares no factor with n", Number_Width}},
     .Results = {{"Sent", "Coded message sent:", "Coded message sent",
                  "c \xC3\x97 s^e mod n: what the victim is asked to decode", Number_Width},
                 {"Answer", "Victim's answer:", "Victim's answer",
                  "The coded message sent to the power d, mod n", Number_Width},
                 {"Read", "Message read:", "Message read",
                  "The answer times the inverse of s, mod n", Number_Width}},
     .Example = {"17, 3233", "2753, 3233", "2790", "2"}},
    {.Kind = Page_Kind::Small_E,
     .Name = "Small_E",
     .Inputs = {{"Public_Pair", "Public pair:", "Public pair", Pair_Hint, Pair_Width, true},
                {"Coded", "Coded message:", "Coded message", "The coded message c, below n",
                 Number_Width}},
     .Results = {{"Wraps", "Wraps k:", "Wraps k", "How often the message's power wrapped around n",
                  Number_Width},
                 {"Message", "Message found:", "Message found",
                  "The whole e-th root of c + k \xC3\x97 n", Wide_Number_Width}},
     .Search_Caption = "Find the Message",
     .Search_Hint = "Try k = 0, 1, 2, ... up to 1000000 until c + k \xC3\x97 n is a whole "
                    "number to the power e",
     .Example = {"3, 2145727459", "1562817623"}},
    {.Kind = Page_Kind::Broadcast,
     .Name = "Broadcast",
     .Inputs = {{"First_Pair", "First public pair:", "First public pair",
                 "e = 3 and a modulus up to 2147483647", Pair_Width, true},
                {"Second_Pair", "Second public pair:", "Second public pair",
                 "e = 3 and a modulus up to 2147483647", Pair_Width, true},
                {"Third_Pair", "Third public pair:", "Third public pair",
                 "e = 3 and a modulus up to 2147483647", Pair_Width, true},
                {"First_Coded", "First coded message:", "First coded message",
                 "The message coded with the first public pair", Number_Width},
                {"Second_Coded", "Second coded message:", "Second coded message",
                 "The message coded with the second public pair", Number_Width},
                {"Third_Coded", "Third coded message:", "Third coded message",
                 "The message coded with the third public pair", Number_Width}},
     .Results = {{"Combined", "Combined:", "Combined",
                  "The number below n1 \xC3\x97 n2 \xC3\x97 n3 that leaves each coded message "
                  "as its remainder",
                  Wide_Number_Width},
                 {"Message", "Message found:", "Message found",
                  "The cube root of the combined "
                  "number",
                  Number_Width}},
     .Example = {"3, 2121062989", "3, 2123550643", "3, 2126869699", "330076845", "794849713",
                 "2055993073"}},
    {.Kind = Page_Kind::Common_Modulus,
     .Name = "Common_Modulus",
     .Inputs = {{"First_Pair", "First public pair:", "First public pair", Pair_Hint, Pair_Width,
                 true},
                {"Second_Pair", "Second public pair:", "Second public pair",
                 "Another exponent with the same modulus", Pair_Width, true},
                {"First_Coded", "First coded message:", "First coded message",
                 "The message coded with the first public pair", Number_Width},
                {"Second_Coded", "Second coded message:", "Second coded message",
                 "The same message coded with the second public pair", Number_Width}},
     .Results = {{"Bezout", "Bezout pair:", "Bezout pair",
                  "a, b with a \xC3\x97 e1 + b \xC3\x97 e2 = 1", Pair_Width},
                 {"Message", "Message found:", "Message found", "c1^a \xC3\x97 c2^b mod n",
                  Number_Width}},
     .Example = {"7, 3233", "11, 3233", "1317", "2811"}},
    {.Kind = Page_Kind::Small_D,
     .Name = "Small_D",
     .Inputs = {{"Public_Pair", "Public pair:", "Public pair", Pair_Hint, Pair_Width, true}},
     .Results = {{"Private_D", "Private exponent d:", "Private exponent d",
                  "The private exponent from a convergent of e / n", Number_Width},
                 {"Prime_P", "Prime factor p:", "Prime factor p", "The smaller prime of n",
                  Number_Width},
                 {"Prime_Q", "Prime factor q:", "Prime factor q", "The larger prime of n",
                  Number_Width}},
     .Example = {"17993, 90581"}},
    {.Kind = Page_Kind::Shared_Prime,
     .Name = "Shared_Prime",
     .Inputs = {{"First_Pair", "First public pair:", "First public pair", Pair_Hint, Pair_Width,
                 true},
                {"Second_Pair", "Second public pair:", "Second public pair", Pair_Hint, Pair_Width,
                 true}},
     .Results = {{"Shared", "Shared prime:", "Shared prime",
                  "The greatest common divisor of the two moduli", Number_Width},
                 {"First_Primes", "First primes:", "First primes", "n1 = p \xC3\x97 q", Pair_Width},
                 {"Second_Primes", "Second primes:", "Second primes", "n2 = p \xC3\x97 q",
                  Pair_Width},
                 {"First_Private", "First private pair:", "First private pair",
                  "The private pair d, n of the first key", Pair_Width},
                 {"Second_Private", "Second private pair:", "Second private pair",
                  "The private pair d, n of the second key", Pair_Width}},
     .Example = {"17, 3233", "11, 4331"}},
    {.Kind = Page_Kind::Guessing,
     .Name = "Guessing",
     .Inputs = {{"Public_Pair", "Public pair:", "Public pair", Pair_Hint, Pair_Width, true},
                {"Coded", "Coded message:", "Coded message", "The coded message to read",
                 Number_Width},
                {"From", "Guesses from:", "Guesses from", "The first message to try", Number_Width},
                {"To", "Guesses to:", "Guesses to",
                 "The last message to try: at most 100000000 guesses", Number_Width}},
     .Results = {{"Message", "Message found:", "Message found",
                  "The guess that codes as the coded message", Number_Width}},
     .Search_Caption = "Try All Guesses",
     .Search_Hint = "Code every guess with the public pair and compare it with the coded "
                    "message",
     .Example = {"7, 486982313", "348013684", "0", "9999"}},
};

static_assert(std::size(Page_Rows) == Attacks_Text::Pages.size());

// Object names, kept for the window's life: the controls keep pointers to
// their texts only while they are set.
std::string Control_Name(const char *Kind, const Page_Row &Page, const char *Part) {
    return std::string(Kind) + "_" + Page.Name + "_" + Part;
}

// Makes the controls of one page, top to bottom, numbering their tab stops
// from Tab_Order.
class Page_Builder {
public:
    Page_Builder(Self *Window, TAttack_Page &Page, const Page_Row &Row, int &Tab_Order)
        : window_(Window), page_(Page), row_(Row), tab_order_(Tab_Order) {}

    void Build() {
        int top = Margin + Tabs_Height + Margin;
        page_.Kind = row_.Kind;
        page_.Scene = Line("Scene", top, Attacks_Text::Scene_Line(row_.Kind));
        top += Two_Lines_Height + 6;
        for (const Field_Row &field : row_.Inputs) {
            page_.Input_Labels.push_back(Label(field, top));
            page_.Inputs.push_back(Field(field, top, false));
            top += Row_Step;
        }
        if (row_.Search_Caption != nullptr) {
            page_.Search = Button("Search", Margin, top, 200, row_.Search_Caption, row_.Search_Hint,
                                  row_.Search_Caption, TButton_Role::Default);
            page_.Cancel = Button("Cancel", Margin + 200 + Margin, top, Button_Width, "Cancel",
                                  "Stop the search", "Cancel", TButton_Role::Cancel);
            const int left = Margin + 200 + Margin + Button_Width + Margin;
            page_.Progress = Make<TProgressBar>("ProgressBar", "Search", left, top + 4,
                                                Client_Width - Margin - left, 22,
                                                {TEdge_Rule::Stretch, TEdge_Rule::Stay},
                                                "How far the search has come", "Progress", -1);
            top += Row_Step + 2;
        }
        for (const Field_Row &field : row_.Results) {
            page_.Result_Labels.push_back(Label(field, top));
            page_.Results.push_back(Field(field, top, true));
            top += Row_Step;
        }
        page_.Line = Line("Line", top, "");
        top += Two_Lines_Height + 6;
        page_.Example =
            Button("Example", Margin, top, Button_Width, "Example",
                   "Fill in this page's example and work it out", "Example", TButton_Role::None);
        top += Button_Height + 6;
        page_.Working_Label = Make<TLabel>("Label", "Working", Margin, top, 200, Heading_Height, {},
                                           nullptr, nullptr, -1, &Text_Font);
        page_.Working_Label->SetCaption("Working:");
        top += Heading_Height;
        page_.Working =
            Make<TMemo>("Memo", "Working", Margin, top, Client_Width - 2 * Margin,
                        Memo_Bottom - top, {TEdge_Rule::Stretch, TEdge_Rule::Stretch},
                        "Every step of the attack", "Working", tab_order_++, &Working_Font);
        page_.Working->SetReadOnly(true);
        Apply_Memo_Options(page_.Working, Working_Options);
        page_.Save = Button("Save", Margin, Save_Top, Button_Width, Save_Working_Caption,
                            Save_Working_Hint, Save_Working_Accessible_Name, TButton_Role::None,
                            {TEdge_Rule::Stay, TEdge_Rule::Move});
        page_.Save->SetShortCut(Save_Working_Short_Cut);
        page_.Defence =
            Line("Defence", Defence_Top, Attacks_Text::Defence_Line(row_.Kind), TEdge_Rule::Move);
    }

private:
    template <class Control>
    Control *Make(const char *Kind, const char *Part, int Left, int Top, int Width, int Height,
                  TAnchors Anchors, const char *Hint, const char *Accessible_Name, int Tab_Order,
                  const TFont_Row *Font = &Text_Font) {
        Control *control = TComponent::Create<Control>(window_);
        const std::string name = Control_Name(Kind, row_, Part);
        Apply_Control_Settings(control, name.c_str(), Hint, Accessible_Name, Font, Tab_Order);
        window_->PlaceControl(control, Left, Top, Width, Height, Anchors);
        page_.Controls.push_back(control);
        return control;
    }

    // A line across the page, word-wrapped; its caption is what a screen
    // reader reads.
    TLabel *Line(const char *Part, int Top, const std::string &Text,
                 TEdge_Rule Bottom = TEdge_Rule::Stay) {
        auto *line =
            Make<TLabel>("Label", Part, Margin, Top, Client_Width - 2 * Margin, Two_Lines_Height,
                         {TEdge_Rule::Stretch, Bottom}, nullptr, nullptr, -1, &Line_Font);
        line->SetWordWrap(true);
        line->SetLayout(TTextLayout::tlTop);
        line->SetMessageLine(true);
        line->SetCaption(Text);
        return line;
    }

    TLabel *Label(const Field_Row &Field, int Top) {
        auto *label = Make<TLabel>("Label", Field.Name, Margin, Top, Label_Width, Field_Height, {},
                                   nullptr, nullptr, -1);
        label->SetCaption(Field.Caption);
        return label;
    }

    TEdit *Field(const Field_Row &Field, int Top, bool Result) {
        auto *edit = Make<TEdit>("Edit", Field.Name, Field_Left, Top, Field.Width, Field_Height, {},
                                 Field.Hint, Field.Accessible_Name, tab_order_++);
        edit->SetReadOnly(Result);
        return edit;
    }

    TBitBtn *Button(const char *Part, int Left, int Top, int Width, const char *Caption,
                    const char *Hint, const char *Accessible_Name, TButton_Role Role,
                    TAnchors Anchors = {}) {
        auto *button = Make<TBitBtn>("BitBtn", Part, Left, Top, Width, Button_Height, Anchors, Hint,
                                     Accessible_Name, tab_order_++);
        button->SetCaption(Caption);
        Apply_Button_Role(button, Role, mrNone);
        return button;
    }

    Self *window_;
    TAttack_Page &page_;
    const Page_Row &row_;
    int &tab_order_;
};

} // namespace

// Which inputs hold key pairs, and the example's texts, for the window's
// behaviour.
bool Attacks_Input_Is_Pair(std::size_t Page, std::size_t Input) {
    return Page_Rows[Page].Inputs[Input].Pair;
}

const std::vector<const char *> &Attacks_Example(std::size_t Page) {
    return Page_Rows[Page].Example;
}

void TForm_Attacks::Load_Layout() {
    Apply_Form_Layout(this, Layout);
    TabControl_Pages = TComponent::Create<TTabControl>(this);
    Apply_Control_Settings(TabControl_Pages, "TabControl_Pages", nullptr, "Attacks", &Text_Font, 0);
    PlaceControl(TabControl_Pages, Margin, Margin, Client_Width - 2 * Margin, Tabs_Height,
                 {TEdge_Rule::Stretch, TEdge_Rule::Stay});
    int tab_order = 1;
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        TabControl_Pages->AddTab(Attacks_Text::Page_Name(Page_Rows[i].Kind));
        Page_Builder(this, Pages[i], Page_Rows[i], tab_order).Build();
        for (TProgressBar *bar : {Pages[i].Progress}) {
            if (bar != nullptr) {
                bar->SetMax(Progress_Steps);
            }
        }
    }
    OnHide = Bind(this, &Self::FormHide);
    ApplyTabOrder();
}
