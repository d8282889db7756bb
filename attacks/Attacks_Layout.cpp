// The Attacks on Textbook RSA window's layout: its settings, the tab row,
// and a table of its seven pages (each page's inputs and results with their
// captions, names and hints, its search button, its example), from which
// one builder makes every page the same way, top to bottom, as rows on a
// page of its own under the tabs. Only the chosen page shows.
#include "attacks/Attacks_Unit.h"

#include "handout/Save_Working.h"
#include "window_kit/Labelled_Rows.h"
#include "window_kit/Working_Memo.h"

namespace {

using Self = TForm_Attacks;
using Attacks_Text::Page_Kind;

// The tabs and the working reach across the window: about 900 pixels wide
// at 100 percent.
constexpr int Across_Width = 884;
constexpr int Tabs_Least = 200;
// A line that says what was found or what is wrong keeps the room of two
// lines, so that the rows below it stay where they are as it changes.
constexpr int Two_Lines_Height = 40;
constexpr int Pair_Width = 380;
constexpr int Number_Width = 240;
constexpr int Wide_Number_Width = 330;
constexpr int Button_Width = 120;
constexpr int Search_Width = 200;
constexpr int Progress_Least = 120;
constexpr int Progress_Height = 22;
constexpr int Working_Height = 220;
constexpr int Working_Least_Height = 100;

// Table rows must not wrap; long lines scroll instead.
const TMemo_Options Working_Options = {TScrollStyle::ssVertical, true, false, Table_Lines};

const char *const Window_Caption = "Attacks on Textbook RSA";
const TForm_Layout Layout = {.Name = "Form_Attacks",
                             .Caption = Window_Caption,
                             .Border_Style = TBorderStyle::bsSizeable,
                             .Client_Width = 0,
                             .Client_Height = 0,
                             .Position = TPosition::poScreenCenter,
                             .Close_On_Escape = true,
                             .Row_Margin = Row_Margin,
                             .Line_Spacing = Line_Spacing};

using Row = TLayout_Row<Self, TLabel, TEdit, TMemo, TBitBtn, TProgressBar, TTabControl>;
const TWindow_Rows<Row> Rows;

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

// Makes the controls of one page, top to bottom, as rows of a page of the
// window, numbering their tab stops from Tab_Order.
class Page_Builder {
public:
    Page_Builder(Self *Window, TAttack_Page &Page, const Page_Row &Table_Row, int &Tab_Order)
        : window_(Window), page_(Page), row_(Table_Row), tab_order_(Tab_Order) {}

    void Build() {
        window_->AddPage();
        page_.Kind = row_.Kind;
        page_.Scene = Line("Scene", Attacks_Text::Scene_Line(row_.Kind), 0);
        for (const Field_Row &field : row_.Inputs) {
            page_.Input_Labels.push_back(Label(field));
            page_.Inputs.push_back(Field(field, false));
        }
        if (row_.Search_Caption != nullptr) {
            page_.Search = Button(Rows.Buttons({.Member = {},
                                                .Name = nullptr,
                                                .Width = Search_Width,
                                                .Caption = row_.Search_Caption,
                                                .Hint = row_.Search_Hint,
                                                .Accessible_Name = row_.Search_Caption,
                                                .Role = TButton_Role::Default}),
                                  "Search");
            page_.Cancel = Button(Rows.Button({.Member = {},
                                               .Name = nullptr,
                                               .Width = Button_Width,
                                               .Caption = "Cancel",
                                               .Hint = "Stop the search",
                                               .Accessible_Name = "Cancel",
                                               .Role = TButton_Role::Cancel}),
                                  "Cancel");
            page_.Progress = Make<TProgressBar>("ProgressBar", "Search",
                                                {.Member = {},
                                                 .Name = nullptr,
                                                 .Height = Progress_Height,
                                                 .Hint = "How far the search has come",
                                                 .Accessible_Name = "Progress",
                                                 .Font = &Text_Font,
                                                 .Flow = TFlow::Follow,
                                                 .Least = Progress_Least,
                                                 .Stretch = true});
        }
        for (const Field_Row &field : row_.Results) {
            page_.Result_Labels.push_back(Label(field));
            page_.Results.push_back(Field(field, true));
        }
        page_.Line = Line("Line", "", Two_Lines_Height);
        page_.Example = Button(Rows.Buttons({.Member = {},
                                             .Name = nullptr,
                                             .Width = Button_Width,
                                             .Caption = "Example",
                                             .Hint = "Fill in this page's example and work it out",
                                             .Accessible_Name = "Example"}),
                               "Example");
        page_.Working_Label =
            Make<TLabel>("Label", "Working", Rows.Heading({.Member = {}, .Name = nullptr}));
        page_.Working_Label->SetCaption("Working:");
        page_.Working = Make<TMemo>("Memo", "Working",
                                    Rows.Memo({.Member = {},
                                               .Name = nullptr,
                                               .Width = Across_Width,
                                               .Height = Working_Height,
                                               .Hint = "Every step of the attack",
                                               .Accessible_Name = "Working",
                                               .Font = &Table_Font,
                                               .Least_Height = Working_Least_Height}));
        page_.Working->SetReadOnly(true);
        Apply_Memo_Options(page_.Working, Working_Options);
        page_.Save = Button(Rows.Buttons({.Member = {},
                                          .Name = nullptr,
                                          .Width = Button_Width,
                                          .Caption = Save_Working_Caption,
                                          .Hint = Save_Working_Hint,
                                          .Accessible_Name = Save_Working_Accessible_Name}),
                            "Save");
        page_.Save->SetShortCut(Save_Working_Short_Cut);
        page_.Defence = Line("Defence", Attacks_Text::Defence_Line(row_.Kind), 0);
    }

private:
    template <class Control> Control *Make(const char *Kind, const char *Part, const Row &From) {
        Control *control = TComponent::Create<Control>(window_);
        const std::string name = Control_Name(Kind, row_, Part);
        const int tab = From.Tab_Order == Tab_In_Row_Order ? tab_order_++ : From.Tab_Order;
        Apply_Control_Settings(control, name.c_str(), From.Hint, From.Accessible_Name, From.Font,
                               tab);
        Place_Row(window_, control, From);
        page_.Controls.push_back(control);
        return control;
    }

    // A line across the page, word-wrapped; its caption is what a screen
    // reader reads.
    TLabel *Line(const char *Part, const std::string &Text, int Height) {
        auto *line = Make<TLabel>("Label", Part,
                                  Rows.Line({.Member = {}, .Name = nullptr, .Height = Height}));
        line->SetWordWrap(true);
        line->SetLayout(TTextLayout::tlTop);
        line->SetMessageLine(true);
        line->SetCaption(Text);
        return line;
    }

    TLabel *Label(const Field_Row &Field) {
        auto *label =
            Make<TLabel>("Label", Field.Name, Rows.Label({.Member = {}, .Name = nullptr}));
        label->SetCaption(Field.Caption);
        return label;
    }

    // A field wider than a number's reaches to the window's edge, and gets
    // as narrow as a number's where the window is narrow.
    TEdit *Field(const Field_Row &Field, bool Result) {
        const bool wide = Field.Width > Number_Width;
        const Row from = {.Member = {},
                          .Name = nullptr,
                          .Width = Field.Width,
                          .Hint = Field.Hint,
                          .Accessible_Name = Field.Accessible_Name,
                          .Least = wide ? Number_Width : 0,
                          .Stretch = wide};
        auto *edit = Make<TEdit>("Edit", Field.Name, Result ? Rows.Result(from) : Rows.Field(from));
        edit->SetReadOnly(Result);
        return edit;
    }

    TBitBtn *Button(const Row &From, const char *Part) {
        auto *button = Make<TBitBtn>("BitBtn", Part, From);
        button->SetCaption(From.Caption);
        Apply_Button_Role(button, From.Role, mrNone);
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
    AddRow(nullptr);
    AddToRow(TabControl_Pages,
             {.Width = Across_Width, .Least = Tabs_Least, .Height = 30, .Stretch = true});
    AddPages();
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
    EndPages();
    RowsDone();
    OnHide = Bind(this, &Self::FormHide);
    ApplyTabOrder();
}
