// The Attacks on Textbook RSA window as a user meets it: opened with Ctrl+R
// or from the Options menu of the running program's main window, one window
// however often it is chosen, its seven tabs and each page's names, every
// example by its button, lines typed key by key, the first showing taking
// the main window's pairs and coded message, each page's rows in their
// order from top to bottom, whole and apart, and the two searches started by their buttons,
// by Enter and by Example, cancelled by Cancel and by Escape, and stopped by
// closing the window.
#include "attacks/Attacks_Unit.h"

#include "Modeless_Window_Test.h"
#include "Window_Checks.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"
#include "vcl/Application.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Attacks_Text::Page_Kind;

// The multiplication sign, U+00D7, in UTF-8.
const std::string Times = "\xC3\x97";

// Far more guesses than a test waits for: a 62-bit modulus and a 62-bit
// exponent, 100,000,000 guesses of which none codes as 2.
const char *const Long_Pair = "4611686018427387903, 4611686014132420609";

class AttacksTest : public Modeless_Window_Test<TForm_Attacks> {
public:
    // Each test starts from the main window with the keyboard, all empty,
    // and a closed Attacks window, if one was built, with nothing in it and
    // its first page chosen.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Start_From_Main_Window());
        if (Form_Attacks != nullptr) {
            window = Form_Attacks;
            window->Close();
            ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Searching(); }, 10000));
            for (TAttack_Page &page : window->Pages) {
                for (TEdit *input : page.Inputs) {
                    input->Clear();
                }
            }
            // As at the first showing.
            window->Page(Page_Kind::Chosen_Ciphertext).Inputs[3]->SetText("2");
            window->TabControl_Pages->SetTabIndex(0);
        }
        QTest::mouseClick(main->Edit_Message->Widget(), Qt::LeftButton);
    }

    void Open() { Open_By(Qt::Key_R, Form_Attacks); }

    // Opens the window and chooses the page by a click on its tab.
    TAttack_Page &Open_Page(Page_Kind Kind) {
        Open();
        auto *tabs = static_cast<QTabBar *>(window->TabControl_Pages->Widget());
        const int index = static_cast<int>(&window->Page(Kind) - window->Pages.data());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        EXPECT_EQ(window->TabControl_Pages->TabIndex(), index);
        return window->Page(Kind);
    }

    bool Wait_Search_Ended() const {
        return QTest::qWaitFor([this] { return !window->Searching(); }, 30000);
    }
};

std::vector<std::string> Results(const TAttack_Page &Page) {
    std::vector<std::string> results;
    for (const TEdit *result : Page.Results) {
        results.push_back(result->Text());
    }
    return results;
}

std::vector<std::string> Working(const TAttack_Page &Page) {
    return Page.Working->Lines();
}

TEST_F(AttacksTest, CtrlRAndTheMenuOpenOneModelessWindowAfterSignAndVerify) {
    EXPECT_EQ(main->AttacksOnTextbookRSA1->Name(), "AttacksOnTextbookRSA1");
    EXPECT_EQ(main->AttacksOnTextbookRSA1->Caption(), "Attac&ks on Textbook RSA...");
    EXPECT_EQ(main->AttacksOnTextbookRSA1->Action()->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_R));
    const QList<QAction *> options = main->Options1->Action()->menu()->actions();
    const int sign_verify = static_cast<int>(options.indexOf(main->SignAndVerify1->Action()));
    ASSERT_GE(sign_verify, 0);
    ASSERT_LT(sign_verify + 1, options.size());
    EXPECT_EQ(options[sign_verify + 1], main->AttacksOnTextbookRSA1->Action());

    Open();
    TForm_Attacks *const first = window;
    EXPECT_EQ(first->Owner(), Application);
    EXPECT_EQ(first->Caption(), "Attacks on Textbook RSA");
    EXPECT_FALSE(first->Widget()->isModal());
    // Resizable: it can grow past its layout's size.
    EXPECT_GT(first->Widget()->maximumWidth(), first->Widget()->width());

    // The main window stays usable beside it.
    Give_Keyboard(main);
    Type(main->Edit_Message, "65");
    EXPECT_EQ(main->Edit_Message->Text(), "65");
    EXPECT_TRUE(first->Widget()->isVisible());

    Expect_Brought_Back(Three_Ways(
                            main->Widget(), "Ctrl+R", [this] { Open(); }, Qt::Key_K,
                            main->AttacksOnTextbookRSA1->Action()),
                        Form_Attacks, first, [this] { Give_Keyboard(main); });
}

TEST_F(AttacksTest, EscapeAndTheCloseBoxCloseItAndItKeepsItsInputs) {
    TAttack_Page &page = Open_Page(Page_Kind::Small_D);
    Type(page.Inputs[0], "17993, 90581");
    QTest::keyClick(page.Inputs[0]->Widget(), Qt::Key_Escape);
    EXPECT_FALSE(window->Widget()->isVisible());
    Give_Keyboard(main);
    Open();
    EXPECT_EQ(window->TabControl_Pages->TabIndex(), 4);
    EXPECT_EQ(page.Inputs[0]->Text(), "17993, 90581");
    EXPECT_EQ(page.Results[0]->Text(), "5");
    window->Widget()->close();
    EXPECT_FALSE(window->Widget()->isVisible());
}

TEST_F(AttacksTest, SevenTabsNamedAsTheAttacksEachShowingOnlyItsPage) {
    Open();
    const std::vector<std::string> names = {"Chosen Ciphertext", "Small e", "Broadcast",
                                            "Common Modulus",    "Small d", "Shared Prime",
                                            "Guessing"};
    ASSERT_EQ(window->TabControl_Pages->TabCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(window->TabControl_Pages->TabCaption(i), names[static_cast<std::size_t>(i)]);
    }
    auto *tabs = static_cast<QTabBar *>(window->TabControl_Pages->Widget());
    for (int chosen = 0; chosen < 7; ++chosen) {
        SCOPED_TRACE(names[static_cast<std::size_t>(chosen)]);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(chosen).center());
        for (int i = 0; i < 7; ++i) {
            for (TControl *control : window->Pages[static_cast<std::size_t>(i)].Controls) {
                EXPECT_EQ(control->Widget()->isVisible(), i == chosen) << control->Name();
            }
        }
    }
    // The arrow keys on the tabs and Ctrl+Tab anywhere move between pages.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    tabs->setFocus();
    QTest::keyClick(tabs, Qt::Key_Right);
    EXPECT_EQ(window->TabControl_Pages->TabIndex(), 1);
    QTest::keyClick(window->Pages[1].Inputs[0]->Widget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window->TabControl_Pages->TabIndex(), 2);
    QTest::keyClick(window->Pages[2].Inputs[0]->Widget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->TabControl_Pages->TabIndex(), 1);
}

TEST_F(AttacksTest, EachPageHasItsFieldsButtonsAndLinesUnderTheirNames) {
    const struct {
        Page_Kind kind;
        std::vector<std::string> inputs, results;
        std::string search;
    } pages[] = {
        {Page_Kind::Chosen_Ciphertext,
         {"Public pair", "Victim's private pair", "Coded message to read", "Blinding factor s"},
         {"Coded message sent", "Victim's answer", "Message read"},
         ""},
        {Page_Kind::Small_E,
         {"Public pair", "Coded message"},
         {"Wraps k", "Message found"},
         "Find the Message"},
        {Page_Kind::Broadcast,
         {"First public pair", "Second public pair", "Third public pair", "First coded message",
          "Second coded message", "Third coded message"},
         {"Combined", "Message found"},
         ""},
        {Page_Kind::Common_Modulus,
         {"First public pair", "Second public pair", "First coded message", "Second coded message"},
         {"Bezout pair", "Message found"},
         ""},
        {Page_Kind::Small_D,
         {"Public pair"},
         {"Private exponent d", "Prime factor p", "Prime factor q"},
         ""},
        {Page_Kind::Shared_Prime,
         {"First public pair", "Second public pair"},
         {"Shared prime", "First primes", "Second primes", "First private pair",
          "Second private pair"},
         ""},
        {Page_Kind::Guessing,
         {"Public pair", "Coded message", "Guesses from", "Guesses to"},
         {"Message found"},
         "Try All Guesses"},
    };
    TForm_Attacks fresh(nullptr);
    for (const auto &p : pages) {
        const TAttack_Page &page = fresh.Page(p.kind);
        SCOPED_TRACE(Attacks_Text::Page_Name(p.kind));
        ASSERT_EQ(page.Inputs.size(), p.inputs.size());
        ASSERT_EQ(page.Results.size(), p.results.size());
        for (std::size_t i = 0; i < p.inputs.size(); ++i) {
            Expect_Named({{page.Inputs[i], p.inputs[i].c_str()}});
        }
        for (std::size_t i = 0; i < p.results.size(); ++i) {
            Expect_Named({{page.Results[i], p.results[i].c_str(), true}});
        }
        Expect_Named({{page.Example, "Example"}, {page.Working, "Working"}},
                     Expect_Button_Says_Its_Name);
        Expect_Named({{page.Save, "Save working"}});
        EXPECT_EQ(page.Save->Caption(), "Save...");
        EXPECT_TRUE(static_cast<QPlainTextEdit *>(page.Working->Widget())->isReadOnly());
        EXPECT_TRUE(page.Working->Widget()->font().fixedPitch());
        if (p.search.empty()) {
            EXPECT_EQ(page.Search, nullptr);
        } else {
            ASSERT_NE(page.Search, nullptr);
            Expect_Named({{page.Search, p.search.c_str()},
                          {page.Cancel, "Cancel"},
                          {page.Progress, "Progress"}},
                         Expect_Button_Says_Its_Name);
        }
        // Every line is read by what it says.
        for (const TLabel *line : {page.Scene, page.Defence}) {
            EXPECT_FALSE(line->Caption().empty());
            EXPECT_EQ(line->Widget()->accessibleName().toStdString(), line->Caption());
        }
        EXPECT_EQ(page.Defence->Caption(), Attacks_Text::Defence_Line(p.kind));
        EXPECT_EQ(page.Scene->Caption(), Attacks_Text::Scene_Line(p.kind));
    }
    EXPECT_EQ(fresh.Page(Page_Kind::Chosen_Ciphertext).Inputs[3]->Text(), "2");
    EXPECT_EQ(fresh.TabControl_Pages->Widget()->accessibleName().toStdString(), "Attacks");
}

// Where a control stands in the window's client area.
QRect In_Client(const TForm_Attacks *Window, const TControl *Control) {
    return {Control->Widget()->mapTo(Window->ClientWidget(), QPoint(0, 0)),
            Control->Widget()->size()};
}

TEST_F(AttacksTest, EachPagesRowsStandInTheirOrderFromTopToBottomWholeAndApart) {
    Open();
    for (TAttack_Page &page : window->Pages) {
        SCOPED_TRACE(Attacks_Text::Page_Name(page.Kind));
        Open_Page(page.Kind);
        std::vector<TControl *> order = {window->TabControl_Pages, page.Scene};
        order.insert(order.end(), page.Inputs.begin(), page.Inputs.end());
        if (page.Search != nullptr) {
            order.push_back(page.Search);
        }
        order.insert(order.end(), page.Results.begin(), page.Results.end());
        for (TControl *control : std::initializer_list<TControl *>{
                 page.Line, page.Example, page.Working, page.Save, page.Defence}) {
            order.push_back(control);
        }
        for (std::size_t i = 1; i < order.size(); ++i) {
            EXPECT_GE(In_Client(window, order[i]).top(), In_Client(window, order[i - 1]).bottom())
                << order[i]->Name() << " is not below " << order[i - 1]->Name();
        }
        // No two of the page's controls share a pixel, and each shows whole
        // inside the window, a line as high as its text.
        const QRect client = window->ClientWidget()->rect();
        std::vector<TControl *> controls = page.Controls;
        controls.push_back(window->TabControl_Pages);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const QRect place = In_Client(window, controls[i]);
            EXPECT_TRUE(controls[i]->Widget()->isVisible()) << controls[i]->Name();
            EXPECT_TRUE(client.contains(place)) << controls[i]->Name();
            if (const auto *label = qobject_cast<const QLabel *>(controls[i]->Widget())) {
                EXPECT_GE(place.height(), label->heightForWidth(place.width()))
                    << controls[i]->Name();
            }
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                EXPECT_FALSE(place.intersects(In_Client(window, controls[j])))
                    << controls[i]->Name() << " overlaps " << controls[j]->Name();
            }
        }
    }
}

TEST_F(AttacksTest, EveryExampleIsWorkedOutByItsButton) {
    const struct {
        Page_Kind kind;
        std::vector<std::string> results;
        std::string line;
    } examples[] = {
        {Page_Kind::Chosen_Ciphertext,
         {"3017", "130", "65"},
         "The message is 65: the victim's answer 130 times the inverse of 2, modulo 3233."},
        {Page_Kind::Small_E, {"3", "2000"}, "c + 3 " + Times + " n = 2000^3: the message is 2000."},
        {Page_Kind::Broadcast,
         {"1881676371789154860897069", "123456789"},
         "The combined number is 123456789^3: the message is 123456789."},
        {Page_Kind::Common_Modulus,
         {"-3, 2", "65"},
         "a " + Times + " e1 + b " + Times +
             " e2 = 1 with a = -3 and b = 2, so the message is 65."},
        {Page_Kind::Small_D,
         {"5", "239", "379"},
         "d = 5 comes from the convergent 1/5 of e / n; Wiener's bound n^0.25 / 3 is 5.78."},
        {Page_Kind::Shared_Prime,
         {"61", "53 " + Times + " 61", "61 " + Times + " 71", "2753, 3233", "2291, 4331"},
         "gcd(3233, 4331) = 61: both moduli are broken."},
        {Page_Kind::Guessing,
         {"4821"},
         "Found 4821 after 4822 guesses: 4821^7 mod 486982313 = 348013684."},
    };
    for (const auto &e : examples) {
        SCOPED_TRACE(Attacks_Text::Page_Name(e.kind));
        TAttack_Page &page = Open_Page(e.kind);
        Click(page.Example);
        ASSERT_TRUE(Wait_Search_Ended());
        EXPECT_EQ(Results(page), e.results);
        EXPECT_EQ(page.Line->Caption(), e.line);
        EXPECT_TRUE(page.Line->Visible());
        const std::vector<std::string> working = Working(page);
        ASSERT_GT(working.size(), 3U);
        EXPECT_EQ(working.back(), e.line);
        EXPECT_TRUE(page.Save->Enabled());
    }
}

TEST_F(AttacksTest, ChosenCiphertextIsWorkedOutAtEveryKeystroke) {
    TAttack_Page &page = Open_Page(Page_Kind::Chosen_Ciphertext);
    Type(page.Inputs[0], "17x, 3233");
    EXPECT_EQ(page.Inputs[0]->Text(), "17, 3233");
    EXPECT_EQ(page.Line->Caption(), "Type the victim's private pair as d, n.");
    Type(page.Inputs[1], "2753, 3233");
    Type(page.Inputs[2], "27a90");
    EXPECT_EQ(page.Inputs[2]->Text(), "2790");
    EXPECT_EQ(Results(page), (std::vector<std::string>{"3017", "130", "65"}));
    Replace(page.Inputs[3], "3");
    EXPECT_EQ(Results(page), (std::vector<std::string>{"205", "195", "65"}));
    EXPECT_EQ(page.Line->Caption(),
              "The message is 65: the victim's answer 195 times the inverse of 3, modulo 3233.");
    Replace(page.Inputs[3], "61");
    EXPECT_EQ(page.Line->Caption(), "s shares a factor with n: choose another s.");
    EXPECT_EQ(Results(page), (std::vector<std::string>{"", "", ""}));
    Replace(page.Inputs[3], "1");
    EXPECT_EQ(page.Line->Caption(),
              "With this s the coded message sent is the coded message itself, which the "
              "victim refuses: choose another s.");
    Replace(page.Inputs[1], "2753, 3234");
    EXPECT_EQ(page.Line->Caption(), "The two pairs must share one modulus n.");
}

TEST_F(AttacksTest, TheFirstShowingTakesTheMainWindowsPairsAndCodedMessage) {
    main->Edit_Key_Pair_1->SetText("17, 3233");
    main->Edit_Key_Pair_2->SetText("2753, 3233");
    main->Edit_Message->SetText("65");
    Click(main->KelZoomBitBtn_Encode_1);
    ASSERT_EQ(main->Edit_Message_1->Text(), "2790");
    Open();
    TAttack_Page &page = window->Page(Page_Kind::Chosen_Ciphertext);
    EXPECT_EQ(page.Inputs[0]->Text(), "17, 3233");
    EXPECT_EQ(page.Inputs[1]->Text(), "2753, 3233");
    EXPECT_EQ(page.Inputs[2]->Text(), "2790");
    EXPECT_EQ(page.Inputs[3]->Text(), "2");
    EXPECT_EQ(page.Results[2]->Text(), "65");
    // What was typed here stays at the next showing.
    Replace(page.Inputs[3], "3");
    window->Close();
    main->Edit_Key_Pair_1->SetText("7, 486982313");
    Give_Keyboard(main);
    Open();
    EXPECT_EQ(page.Inputs[0]->Text(), "17, 3233");
    EXPECT_EQ(page.Inputs[3]->Text(), "3");
}

TEST_F(AttacksTest, LivePagesSayWhatIsWrongAsTheUserTypes) {
    TAttack_Page &broadcast = Open_Page(Page_Kind::Broadcast);
    Type(broadcast.Inputs[0], "3, 55");
    EXPECT_EQ(broadcast.Line->Caption(), "Type the second public pair as e, n.");
    Type(broadcast.Inputs[1], "5, 391");
    Type(broadcast.Inputs[2], "3, 1189");
    for (std::size_t i = 3; i < 6; ++i) {
        Type(broadcast.Inputs[i], "1");
    }
    EXPECT_EQ(broadcast.Line->Caption(), "Broadcast needs e = 3 in all three public pairs.");

    TAttack_Page &common = Open_Page(Page_Kind::Common_Modulus);
    Type(common.Inputs[0], "7, 3233");
    Type(common.Inputs[1], "11, 3233");
    Type(common.Inputs[2], "1431");
    Type(common.Inputs[3], "3180");
    EXPECT_EQ(common.Line->Caption(),
              "c1 shares the factor 53 with n, so n = 53 " + Times + " 61 is broken.");

    TAttack_Page &shared = Open_Page(Page_Kind::Shared_Prime);
    Type(shared.Inputs[0], "17, 3233");
    Type(shared.Inputs[1], "11, 2773");
    EXPECT_EQ(shared.Line->Caption(), "The moduli share no prime: gcd(3233, 2773) = 1.");

    TAttack_Page &small_d = Open_Page(Page_Kind::Small_D);
    Type(small_d.Inputs[0], "3692124318595058747, 4800000048400000121");
    EXPECT_EQ(small_d.Line->Caption(),
              "No convergent of e / n gives two primes of n: d is not small enough (Wiener's "
              "bound n^0.25 / 3 is 15602.32).");
}

TEST_F(AttacksTest, EnterStartsASearchAndItsPageShowsTheOutcome) {
    TAttack_Page &page = Open_Page(Page_Kind::Small_E);
    Type(page.Inputs[0], "3, 2145727459");
    Type(page.Inputs[1], "388946700");
    EXPECT_EQ(page.Line->Caption(), "Press Find the Message to search.");
    QTest::keyClick(page.Inputs[1]->Widget(), Qt::Key_Return);
    ASSERT_TRUE(Wait_Search_Ended());
    EXPECT_EQ(Results(page), (std::vector<std::string>{"876924", "123456"}));
    EXPECT_EQ(page.Line->Caption(),
              "c + 876924 " + Times + " n = 123456^3: the message is 123456.");
    // A change of an input puts the search's outcome away.
    Type(page.Inputs[1], "1");
    EXPECT_EQ(Results(page), (std::vector<std::string>{"", ""}));

    TAttack_Page &guessing = Open_Page(Page_Kind::Guessing);
    Type(guessing.Inputs[0], "7, 486982313");
    Type(guessing.Inputs[1], "348013685");
    Type(guessing.Inputs[2], "0");
    Type(guessing.Inputs[3], "9999");
    QTest::keyClick(guessing.Inputs[3]->Widget(), Qt::Key_Enter);
    ASSERT_TRUE(Wait_Search_Ended());
    EXPECT_EQ(guessing.Line->Caption(), "No guess from 0 to 9999 codes as 348013685.");
    Replace(guessing.Inputs[3], "");
    Type(guessing.Inputs[3], "1");
    Replace(guessing.Inputs[2], "5");
    Click(guessing.Search);
    EXPECT_FALSE(window->Searching());
    EXPECT_EQ(guessing.Line->Caption(), "Guesses to must not be below Guesses from.");
}

TEST_F(AttacksTest, EscapeCancelsARunningSearchAndLeavesTheWindowOpen) {
    TAttack_Page &page = Open_Page(Page_Kind::Guessing);
    Type(page.Inputs[0], Long_Pair);
    Type(page.Inputs[1], "2");
    Type(page.Inputs[2], "1000");
    Type(page.Inputs[3], "100000999");
    Click(page.Search);
    ASSERT_TRUE(window->Searching());
    // The inputs stay as the search found them; the keyboard waits on Cancel.
    EXPECT_FALSE(page.Inputs[0]->Enabled());
    EXPECT_FALSE(page.Example->Enabled());
    EXPECT_TRUE(page.Cancel->Focused());
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Progress->Position() > 0; }, 10000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(Wait_Search_Ended());
    EXPECT_TRUE(window->Widget()->isVisible());
    const std::string line = page.Line->Caption();
    EXPECT_EQ(line.rfind("Cancelled after ", 0), 0U) << line;
    EXPECT_TRUE(line.ends_with(" guesses.")) << line;
    EXPECT_TRUE(page.Inputs[0]->Enabled());
    EXPECT_TRUE(page.Search->Focused());
    EXPECT_EQ(page.Progress->Position(), 0);

    // Cancel by a click does the same.
    Click(page.Search);
    ASSERT_TRUE(window->Searching());
    Click(page.Cancel);
    ASSERT_TRUE(Wait_Search_Ended());
    EXPECT_EQ(page.Line->Caption().rfind("Cancelled after ", 0), 0U);
}

TEST_F(AttacksTest, ClosingTheWindowStopsARunningSearch) {
    TAttack_Page &page = Open_Page(Page_Kind::Guessing);
    Type(page.Inputs[0], Long_Pair);
    Type(page.Inputs[1], "2");
    Type(page.Inputs[2], "1000");
    Type(page.Inputs[3], "100000999");
    Click(page.Search);
    ASSERT_TRUE(window->Searching());
    window->Widget()->close();
    EXPECT_FALSE(window->Widget()->isVisible());
    ASSERT_TRUE(Wait_Search_Ended());
    EXPECT_EQ(page.Line->Caption().rfind("Cancelled after ", 0), 0U);
}

TEST_F(AttacksTest, ExampleOnASearchPageStartsTheSearch) {
    TAttack_Page &page = Open_Page(Page_Kind::Guessing);
    Click(page.Example);
    EXPECT_EQ(page.Inputs[0]->Text(), "7, 486982313");
    EXPECT_EQ(page.Inputs[1]->Text(), "348013684");
    EXPECT_EQ(page.Inputs[2]->Text(), "0");
    EXPECT_EQ(page.Inputs[3]->Text(), "9999");
    ASSERT_TRUE(Wait_Search_Ended());
    EXPECT_EQ(page.Results[0]->Text(), "4821");
}

} // namespace
