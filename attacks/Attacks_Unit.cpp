#include "attacks/Attacks_Unit.h"

#include "attacks/Attack_Run.h"
#include "handout/Save_Working.h"
#include "vcl/Dispatch.h"
#include "vcl/Edit_Filter.h"
#include "vcl/Gate.h"
#include "vcl/Layout.h"

TForm_Attacks *Form_Attacks = nullptr;

// From the layout's table of pages.
bool Attacks_Input_Is_Pair(std::size_t Page, std::size_t Input);
const std::vector<const char *> &Attacks_Example(std::size_t Page);

namespace {

using Attacks_Text::Page_Kind;

bool Is_Search(Page_Kind Kind) {
    return Kind == Page_Kind::Small_E || Kind == Page_Kind::Guessing;
}

std::vector<std::string> Texts(const TAttack_Page &Page) {
    std::vector<std::string> texts;
    for (const TEdit *input : Page.Inputs) {
        texts.push_back(input->Text());
    }
    return texts;
}

// What a search page's inputs let it start from.
Attacks_Text::Search_Start Search_Start(const TAttack_Page &Page) {
    const std::vector<std::string> in = Texts(Page);
    return Page.Kind == Page_Kind::Small_E
               ? Attacks_Text::Check_Small_E(in[0], in[1])
               : Attacks_Text::Check_Guessing(in[0], in[1], in[2], in[3]);
}

// A live page's rule on its inputs.
Attacks_Text::Page Work_Out(const TAttack_Page &Page) {
    const std::vector<std::string> in = Texts(Page);
    switch (Page.Kind) {
    case Page_Kind::Chosen_Ciphertext:
        return Attacks_Text::Chosen_Ciphertext(in[0], in[1], in[2], in[3]);
    case Page_Kind::Broadcast:
        return Attacks_Text::Broadcast({in[0], in[1], in[2]}, {in[3], in[4], in[5]});
    case Page_Kind::Common_Modulus:
        return Attacks_Text::Common_Modulus(in[0], in[1], in[2], in[3]);
    case Page_Kind::Small_D:
        return Attacks_Text::Small_D(in[0]);
    case Page_Kind::Shared_Prime:
        return Attacks_Text::Shared_Prime(in[0], in[1]);
    case Page_Kind::Small_E:
    case Page_Kind::Guessing:
        break;
    }
    return Attacks_Text::Waiting(Search_Start(Page), Page.Kind);
}

} // namespace

TForm_Attacks::TForm_Attacks(TComponent *AOwner)
    : TForm(AOwner), search_(this, Attacks_Text::Attack_Thread_Name) {
    Load_Layout();
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        Bind_Page(i);
    }
    TabControl_Pages->OnChange = [this](TObject *) { Show_Page(TabControl_Pages->TabIndex()); };
    // The blinding factor starts at 2, the smallest that can work.
    Page(Page_Kind::Chosen_Ciphertext).Inputs[3]->SetText("2");
    Handlers_Enabled = true;
    for (TAttack_Page &page : Pages) {
        Update_Page(page);
    }
    Set_Searching(nullptr);
    Show_Page(TabControl_Pages->TabIndex());
    DoCreate();
}

TForm_Attacks::~TForm_Attacks() {
    // The search's thread goes before any control it reports to.
    search_.Forget();
    if (Form_Attacks == this) {
        Form_Attacks = nullptr;
    }
}

TAttack_Page &TForm_Attacks::Page(Page_Kind Kind) {
    for (TAttack_Page &page : Pages) {
        if (page.Kind == Kind) {
            return page;
        }
    }
    return Pages.front();
}

void TForm_Attacks::Bind_Page(std::size_t Index) {
    TAttack_Page &page = Pages[Index];
    for (std::size_t i = 0; i < page.Inputs.size(); ++i) {
        TEdit *input = page.Inputs[i];
        // Key pairs as the key-pair fields everywhere take them; numbers as
        // digits only.
        input->SetFilter(Text_Filter(Attacks_Input_Is_Pair(Index, i) ? Attacks_Text::Filter_Pair
                                                                     : Attacks_Text::Keep_Digits),
                         Handlers_Enabled);
        input->OnChange =
            Gated(Handlers_Enabled, [this, &page](TObject *) { Input_Changed(page); });
    }
    page.Example->OnClick = [this, &page](TObject *) { Fill_Example(page); };
    page.Save->OnClick = [this, &page](TObject *) {
        Save_Working(this, page.Working, Attacks_Text::File_Name(page.Kind));
    };
    if (page.Search != nullptr) {
        page.Search->OnClick = [this, &page](TObject *) { Start_Search(page); };
        page.Cancel->OnClick = [this](TObject *) { search_.Stop(); };
    }
}

void TForm_Attacks::Show_With_Values(const Text_Rules::Key_Pair_Texts &Pairs,
                                     const std::string &First_Coded) {
    // What was typed here stays; only empty fields take the main window's.
    TAttack_Page &chosen = Page(Page_Kind::Chosen_Ciphertext);
    const std::array<std::string, 3> offered = {Pairs.First, Pairs.Second, First_Coded};
    for (std::size_t i = 0; i < offered.size(); ++i) {
        if (chosen.Inputs[i]->Text().empty()) {
            chosen.Inputs[i]->SetText(offered[i]);
        }
    }
    Show();
}

void TForm_Attacks::Show_Page(int Index) {
    ShowPage(Index);
}

void TForm_Attacks::Input_Changed(TAttack_Page &Page) {
    Update_Page(Page);
}

void TForm_Attacks::Update_Page(TAttack_Page &Page) {
    Show_Outcome(Page, Work_Out(Page));
}

void TForm_Attacks::Show_Outcome(TAttack_Page &Page, const Attacks_Text::Page &Shown) {
    for (std::size_t i = 0; i < Page.Results.size() && i < Shown.Results.size(); ++i) {
        Page.Results[i]->SetText(Shown.Results[i]);
    }
    Page.Line->SetCaption(Shown.Line);
    if (Shown.Working != Page.Shown_Working) {
        Page.Working->SetLines(Shown.Working);
        Page.Shown_Working = Shown.Working;
    }
}

void TForm_Attacks::Fill_Example(TAttack_Page &Page) {
    if (searching_ != nullptr) {
        return;
    }
    const std::vector<const char *> &example =
        Attacks_Example(static_cast<std::size_t>(&Page - Pages.data()));
    {
        // The page is worked out once, with all its inputs written.
        const Gate_Closed gate(Handlers_Enabled);
        for (std::size_t i = 0; i < Page.Inputs.size(); ++i) {
            Page.Inputs[i]->SetText(example[i]);
        }
    }
    Update_Page(Page);
    if (Is_Search(Page.Kind)) {
        Start_Search(Page);
    }
}

void TForm_Attacks::Start_Search(TAttack_Page &Page) {
    if (searching_ != nullptr) {
        return;
    }
    const Attacks_Text::Search_Start start = Search_Start(Page);
    if (!start.Error.empty()) {
        Show_Outcome(Page, Attacks_Text::Waiting(start, Page.Kind));
        return;
    }
    // Called on the search's thread: each report is handed to this window's
    // thread as a value and shown there.
    const Page_Kind kind = Page.Kind;
    search_.Start(Page.Progress, [this, kind, start](std::stop_token Stop,
                                                     const Background_Run::Reports &Reports) {
        const auto progress = [&Reports](double Fraction) { Reports.Progress(Fraction); };
        const Attacks_Text::Page shown =
            kind == Page_Kind::Small_E
                ? Attacks_Text::Run_Small_E(start, std::move(Stop), progress)
                : Attacks_Text::Run_Guessing(start, std::move(Stop), progress);
        return [this, shown] { Search_Finished(shown); };
    });
    Set_Searching(&Page);
}

void TForm_Attacks::Set_Searching(TAttack_Page *Searching) {
    TAttack_Page *before = searching_;
    const bool had_cancel = before != nullptr && before->Cancel->Focused();
    searching_ = Searching;
    for (TAttack_Page &page : Pages) {
        const bool this_one = &page == Searching;
        // A search's inputs stay as it found them while it runs, and one
        // search runs at a time.
        for (TEdit *input : page.Inputs) {
            input->SetEnabled(!this_one);
        }
        page.Example->SetEnabled(Searching == nullptr);
        page.Save->SetEnabled(!this_one);
        if (page.Search != nullptr) {
            page.Search->SetEnabled(Searching == nullptr);
            page.Cancel->SetEnabled(this_one);
        }
    }
    // The keyboard waits on Cancel during a search, and comes back to the
    // search's button after it.
    if (Searching != nullptr) {
        Searching->Cancel->SetFocus();
    } else if (had_cancel) {
        before->Search->SetFocus();
    }
}

void TForm_Attacks::Search_Finished(const Attacks_Text::Page &Shown) {
    TAttack_Page &page = *searching_;
    Set_Searching(nullptr);
    Show_Outcome(page, Shown);
}

void TForm_Attacks::FormHide(TObject * /*Sender*/) {
    // A hidden window runs nothing: closed by its close box or Escape, or
    // as the program ends.
    search_.Stop();
}
