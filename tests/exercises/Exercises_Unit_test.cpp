// The Exercises window as a user meets it: opened with Ctrl+E (also from a
// field of the main window, where the line edit would take it as the end of
// the line) or from the Options menu, one window however often it is chosen,
// its names, the set drawn at first, the same exercises from the same set
// number, answers typed and checked (every private exponent that decodes,
// the primes in either order), the answers and their working shown, the
// worksheet saved as a PDF with its answers on a page of their own, and
// Escape, after which it keeps its inputs.
#include "exercises/Exercises_Unit.h"

#include "Modeless_Window_Test.h"
#include "Pdf_Text.h"
#include "When_Shown.h"
#include "Window_Checks.h"
#include "exercises/Exercises_Text.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Exercises_Text::Exercise_Count;

// The numbers of a line, in their order.
std::vector<std::uint64_t> Numbers_In(const std::string &Line) {
    std::vector<std::uint64_t> numbers;
    const QRegularExpression digits(QStringLiteral("[0-9]+"));
    // The exercise's own number is part of the line, so it comes first: "1. Compute 50^15 mod
    // 713." gives 1, 50, 15, 713. The names phi(n), p and q hold no digits and add nothing.
    for (auto match = digits.globalMatch(QString::fromStdString(Line)); match.hasNext();) {
        numbers.push_back(match.next().captured().toULongLong());
    }
    return numbers;
}

// Written apart from the program: plain loops over small numbers.
std::uint64_t Power(std::uint64_t Base, std::uint64_t Exponent, std::uint64_t Modulus) {
    // There is one multiplication a round, so the work grows with the exponent. The moduli here
    // are below 997 × 997, which keeps result * Base under 2^40 and well inside 64 bits.
    std::uint64_t result = 1 % Modulus;
    for (std::uint64_t i = 0; i < Exponent; ++i) {
        result = result * Base % Modulus;
    }
    return result;
}

std::uint64_t Gcd(std::uint64_t A, std::uint64_t B) {
    return B == 0 ? A : Gcd(B, A % B);
}

std::uint64_t Smallest_Factor(std::uint64_t N) {
    // The first divisor above 1 is a prime, so no test for primes is needed: 3233 gives 53. N must
    // be at least 2, since no divisor is ever found for 1. A prime N gives N itself.
    std::uint64_t divisor = 2;
    while (N % divisor != 0) {
        ++divisor;
    }
    return divisor;
}

// What a pupil works out from the exercises' lines.
struct Worked {
    // Answers holds what a pupil would type, in the order of the exercises. P to D belong to
    // exercise 3 and the two factors to exercise 5; they are kept so that a test can build other
    // right and wrong answers from them.
    std::array<std::string, Exercise_Count> Answers;
    std::uint64_t P = 0, Q = 0, E = 0, Phi = 0, Lcm = 0, D = 0;
    std::uint64_t Factor_P = 0, Factor_Q = 0;
};

// The numbers are taken from the captions alone, so the window is judged by what it shows. Index 0
// of each list is the exercise's own number and the operands start at 1; wording that brings in
// another digit would shift them.
Worked Work_Out(const std::array<std::string, Exercise_Count> &Line) {
    Worked worked;
    const auto one = Numbers_In(Line[0]); // 1, M, E, N
    worked.Answers[0] = std::to_string(Power(one[1], one[2], one[3]));
    const auto two = Numbers_In(Line[1]); // 2, P, Q
    worked.Answers[1] = std::to_string((two[1] - 1) * (two[2] - 1));
    const auto three = Numbers_In(Line[2]); // 3, P, Q, E
    worked.P = three[1];
    worked.Q = three[2];
    worked.E = three[3];
    worked.Phi = (worked.P - 1) * (worked.Q - 1);
    worked.Lcm = worked.Phi / Gcd(worked.P - 1, worked.Q - 1);
    // Counting up from 1 finds the smallest d modulo phi, which is the program's own: for 61, 53
    // and 17 it stops at 2753 and not at 413, which is right only modulo 780. It ends because e
    // shares no factor with phi.
    for (worked.D = 1; worked.E * worked.D % worked.Phi != 1; ++worked.D) {
    }
    worked.Answers[2] = std::to_string(worked.D);
    const auto four = Numbers_In(Line[3]); // 4, C, D, N
    worked.Answers[3] = std::to_string(Power(four[1], four[2], four[3]));
    const auto five = Numbers_In(Line[4]); // 5, N
    worked.Factor_P = Smallest_Factor(five[1]);
    worked.Factor_Q = five[1] / worked.Factor_P;
    worked.Answers[4] = std::to_string(worked.Factor_P) + " " + std::to_string(worked.Factor_Q);
    const auto six = Numbers_In(Line[5]); // 6, F, D, N
    worked.Answers[5] = std::to_string(Power(six[1], six[2], six[3]));
    return worked;
}

// The fixture works on the one window Form_Exercises points to, which lives on from test to test,
// so SetUp clears what a test may have left. The arrays below all run in the order of the
// exercises, so index i means the same exercise in each.
class ExercisesTest : public Modeless_Window_Test<TForm_Exercises> {
public:
    // Each test starts from the main window with the keyboard, and a closed
    // Exercises window, if one was built, with small numbers and no answers.
    void SetUp() override {
        // A fatal failure inside a helper only leaves that helper; this macro ends SetUp as well,
        // and the test's body is then not run on a window in an unknown state.
        ASSERT_NO_FATAL_FAILURE(
            Start_With_Window_Closed(Form_Exercises, [this](TForm_Exercises *Window) {
                Window->RadioButton_Small->SetChecked(true);
                for (TEdit *answer : Answer_Fields()) {
                    answer->SetText("");
                }
            }));
    }

    // Tests that open the window a second time hand the keyboard back to the main window first,
    // because the shortcut belongs to its menu.
    void Open() { Open_By(Qt::Key_E, Form_Exercises); }

    std::array<TEdit *, Exercise_Count> Answer_Fields() const {
        return {window->Edit_Answer_1, window->Edit_Answer_2, window->Edit_Answer_3,
                window->Edit_Answer_4, window->Edit_Answer_5, window->Edit_Answer_6};
    }
    std::array<TLabel *, Exercise_Count> Checks() const {
        return {window->Label_Check_1, window->Label_Check_2, window->Label_Check_3,
                window->Label_Check_4, window->Label_Check_5, window->Label_Check_6};
    }
    std::array<TLabel *, Exercise_Count> Solutions() const {
        return {window->Label_Solution_1, window->Label_Solution_2, window->Label_Solution_3,
                window->Label_Solution_4, window->Label_Solution_5, window->Label_Solution_6};
    }
    // The captions are returned as copies, so a test can keep the lines of one set and compare
    // them after the set has changed.
    std::array<std::string, Exercise_Count> Exercise_Lines() const {
        return {window->Label_Exercise_1->Caption(), window->Label_Exercise_2->Caption(),
                window->Label_Exercise_3->Caption(), window->Label_Exercise_4->Caption(),
                window->Label_Exercise_5->Caption(), window->Label_Exercise_6->Caption()};
    }

    // Opens the window on set Number, typed, in numbers of the size chosen.
    void Open_Set(const char *Number, bool Larger = false) {
        Open();
        // Small is clicked too, and not taken for granted, so the size does not depend on what was
        // chosen before. The number typed afterwards replaces the one in the field.
        Click(Larger ? static_cast<TControl *>(window->RadioButton_Larger)
                     : static_cast<TControl *>(window->RadioButton_Small));
        Replace(window->Edit_Set, Number);
    }

    void Check_Answers() { Click(window->BitBtn_Check); }
};

TEST_F(ExercisesTest, CtrlEAndTheMenuOpenOneModelessWindowAfterSignAndVerify) {
    EXPECT_EQ(main->Exercises1->Name(), "Exercises1");
    EXPECT_EQ(main->Exercises1->Caption(), "&Exercises...");
    EXPECT_EQ(main->Exercises1->ShortCut(), scCtrl | 'E');
    EXPECT_EQ(main->Exercises1->Action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    const QList<QAction *> options = main->Options1->Action()->menu()->actions();
    // indexOf gives -1 for an action that is not in the menu. Sign and Verify is required to be at
    // 0 or later, so a missing Exercises item, at -1, fails the comparison with it too.
    const int sign = static_cast<int>(options.indexOf(main->SignAndVerify1->Action()));
    const int exercises = static_cast<int>(options.indexOf(main->Exercises1->Action()));
    ASSERT_GE(sign, 0);
    EXPECT_GT(exercises, sign);
    // Nothing but other windows' items between them.
    for (int i = sign + 1; i < exercises; ++i) {
        // A separator has no text, so it fails this check just as a command without dots would.
        EXPECT_TRUE(options[i]->text().endsWith(QStringLiteral("..."))) << i;
    }

    // Pressed in a field of the main window, where the line edit would move
    // to the end of the line.
    ASSERT_EQ(QApplication::focusWidget(), main->Edit_Message->Widget());
    Open();
    // The pointer is kept so that later showings can be compared with the window built here; a
    // second window would have another address.
    TForm_Exercises *const first = window;
    EXPECT_EQ(first->Owner(), Application);
    EXPECT_EQ(first->Caption(), "Exercises");
    EXPECT_FALSE(first->Widget()->isModal());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), first->Widget());

    // The main window stays usable beside it.
    Give_Keyboard(main);
    Type(main->Edit_Message, "65");
    EXPECT_EQ(main->Edit_Message->Text(), "65");
    EXPECT_TRUE(first->Widget()->isVisible());

    Expect_Brought_Back(
        Three_Ways(
            main->Widget(), "Ctrl+E", [this] { Open(); }, Qt::Key_E, main->Exercises1->Action()),
        Form_Exercises, first, [this] { Give_Keyboard(main); });
}

TEST_F(ExercisesTest, ControlsHaveTheirNamesAndTheFirstShowingDrawsASetOfSmallNumbers) {
    // This window has no owner and is never shown, so what it holds comes from its construction
    // alone, not from SetUp or an earlier test. It is destroyed at the end of the test.
    TForm_Exercises fresh(nullptr);
    Expect_Named(
        {
            {fresh.Edit_Set, "Exercise set"},
            {fresh.RadioButton_Small, "Small numbers"},
            {fresh.RadioButton_Larger, "Larger numbers"},
            {fresh.BitBtn_New_Set, "New Set"},
            {fresh.Edit_Answer_1, "Answer 1"},
            {fresh.Edit_Answer_2, "Answer 2"},
            {fresh.Edit_Answer_3, "Answer 3"},
            {fresh.Edit_Answer_4, "Answer 4"},
            {fresh.Edit_Answer_5, "Answer 5"},
            {fresh.Edit_Answer_6, "Answer 6"},
            {fresh.BitBtn_Check, "Check Answers"},
            {fresh.BitBtn_Show, "Show Answers"},
            {fresh.Memo_Working, "Working"},
            {fresh.BitBtn_Save, "Save working"},
            {fresh.BitBtn_Close, "Close"},
        },
        [](const Named_Control &n) {
            if (n.control->Name() != "BitBtn_Save") {
                Expect_Button_Says_Its_Name(n);
            }
        });
    Expect_Every_Control_Named(fresh);
    // A number from 1 to 999999999, and small numbers.
    const std::string set = fresh.Edit_Set->Text();
    ASSERT_FALSE(set.empty());
    EXPECT_LE(set.size(), 9U);
    EXPECT_TRUE(std::all_of(set.begin(), set.end(), [](char c) { return c >= '0' && c <= '9'; }));
    // With at most nine digits and no leading 0, the number lies from 1 to 999999999; a lone 0 is
    // ruled out as well.
    EXPECT_NE(set[0], '0');
    EXPECT_TRUE(fresh.RadioButton_Small->Checked());
    EXPECT_FALSE(fresh.RadioButton_Larger->Checked());
    EXPECT_TRUE(fresh.Memo_Working->ReadOnly());
    EXPECT_TRUE(QFontInfo(fresh.Memo_Working->Widget()->font()).fixedPitch());
    // An empty memo may report no line or one empty line, and both count as empty here.
    EXPECT_TRUE(fresh.Memo_Working->Lines().empty() || fresh.Memo_Working->Lines() == Lines{""});
    // Every exercise has its line, in its form, with numbers below 2500.
    const std::array<const char *, Exercise_Count> forms = {
        "^1\\. Compute [0-9]+\\^[0-9]+ mod [0-9]+\\.$",
        "^2\\. p = [0-9]+ and q = [0-9]+: what is phi\\(n\\)\\?$",
        "^3\\. p = [0-9]+, q = [0-9]+ and e = [0-9]+: find a private exponent d\\.$",
        "^4\\. Decode [0-9]+ with the private pair [0-9]+, [0-9]+\\.$",
        "^5\\. Factor n = [0-9]+ into its two primes\\.$",
        "^6\\. Sign the fingerprint [0-9]+ with the private pair [0-9]+, [0-9]+\\.$",
    };
    const std::array<TLabel *, Exercise_Count> lines = {
        fresh.Label_Exercise_1, fresh.Label_Exercise_2, fresh.Label_Exercise_3,
        fresh.Label_Exercise_4, fresh.Label_Exercise_5, fresh.Label_Exercise_6};
    for (int i = 0; i < Exercise_Count; ++i) {
        const std::string line = lines[i]->Caption();
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(forms[i]))
                        .match(QString::fromStdString(line))
                        .hasMatch())
            << line;
        const auto numbers = Numbers_In(line);
        // The exercise's own number is skipped. Small primes go up to 47, so n is at most 47 × 43
        // = 2021, and the other numbers must stay under the same limit.
        EXPECT_TRUE(std::all_of(numbers.begin() + 1, numbers.end(), [](std::uint64_t n) {
            return n < 2500;
        })) << line;
    }
    // Another window draws its own set.
    const std::string first = fresh.Edit_Set->Text();
    Click(fresh.BitBtn_New_Set);
    EXPECT_NE(fresh.Edit_Set->Text(), first);
}

TEST_F(ExercisesTest, TabVisitsEveryControlInOrder) {
    TForm_Exercises fresh(nullptr);
    std::vector<std::pair<int, std::string>> stops;
    for (int i = 0; i < fresh.ComponentCount(); ++i) {
        auto *control = dynamic_cast<TControl *>(fresh.Components(i));
        if (control->TabOrder() >= 0) {
            stops.emplace_back(control->TabOrder(), control->Name());
        }
    }
    // A stable sort leaves controls with an equal tab order as the component list has them, so the
    // result is the same on each run.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto &A, const auto &B) { return A.first < B.first; });
    std::vector<std::string> order;
    for (const auto &stop : stops) {
        order.push_back(stop.second);
    }
    const std::vector<std::string> expected = {
        "Edit_Set",      "BitBtn_New_Set", "RadioButton_Small", "RadioButton_Larger",
        "Edit_Answer_1", "Edit_Answer_2",  "Edit_Answer_3",     "Edit_Answer_4",
        "Edit_Answer_5", "Edit_Answer_6",  "BitBtn_Check",      "BitBtn_Show",
        "Memo_Working",  "BitBtn_Save",    "BitBtn_Print",      "BitBtn_Close"};
    EXPECT_EQ(order, expected);

    // The keyboard goes the same way; of the two sizes it visits the chosen one.
    Open_Set("12345");
    QTest::mouseClick(window->Edit_Set->Widget(), Qt::LeftButton);
    std::vector<std::string> visited = {"Edit_Set"};
    // Sixteen names make 15 presses of Tab. The size that is not chosen is passed over, so the
    // other 14 controls take 14 presses and the last one comes round to Edit_Set again, which is
    // why by_keyboard loses one name and gains one.
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    std::vector<std::string> by_keyboard = expected;
    std::erase(by_keyboard, "RadioButton_Larger");
    by_keyboard.push_back("Edit_Set");
    EXPECT_EQ(visited, by_keyboard);
}

TEST_F(ExercisesTest, TheSameSetNumberGivesTheSameExercisesAndEveryKeystrokeChangesThem) {
    Open_Set("12345");
    const auto first = Exercise_Lines();
    // A second window, as a second start of the program would make.
    TForm_Exercises other(nullptr);
    // Text set by the program and not typed must draw the set as well. The new window has small
    // numbers chosen from the start, so only the set number has to match.
    other.Edit_Set->SetText("12345");
    EXPECT_EQ(other.Label_Exercise_1->Caption(), first[0]);
    EXPECT_EQ(other.Label_Exercise_6->Caption(), first[5]);
    // The program's rules say the same.
    const auto expected = Exercises_Text::Exercise_Lines(
        Exercises_Text::Make_Exercises(12345, Exercises_Text::Number_Size::Small));
    EXPECT_EQ(first, expected);

    Type(window->Edit_Set, "6");
    EXPECT_NE(Exercise_Lines(), first) << "123456";
    QTest::keyClick(window->Edit_Set->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(Exercise_Lines(), first);
    QTest::keyClick(window->Edit_Set->Widget(), Qt::Key_Backspace);
    QTest::keyClicks(window->Edit_Set->Widget(), "6");
    ASSERT_EQ(window->Edit_Set->Text(), "12346");
    const auto next = Exercise_Lines();
    // All six exercises must change, not just one. Sets are fixed by their numbers, so this pair
    // gives the same outcome on every run.
    for (int i = 0; i < Exercise_Count; ++i) {
        EXPECT_NE(next[i], first[i]) << i;
    }
    // Digits only, at most nine.
    Replace(window->Edit_Set, "12a3456789012");
    EXPECT_EQ(window->Edit_Set->Text(), "123456789");
    // Larger numbers: primes from 53 up.
    Replace(window->Edit_Set, "12345");
    Click(window->RadioButton_Larger);
    const auto larger = Exercise_Lines();
    EXPECT_NE(larger, first);
    const auto primes = Numbers_In(larger[1]);
    EXPECT_GE(primes[1], 53U);
    EXPECT_LE(primes[2], 997U);
}

TEST_F(ExercisesTest, CheckAnswersJudgesEachAnswerAndCountsTheRightOnes) {
    Open_Set("12345", true);
    const Worked worked = Work_Out(Exercise_Lines());
    const auto fields = Answer_Fields();
    const auto checks = Checks();

    // Nothing typed: no answer yet, by Enter in a field.
    QTest::mouseClick(fields[0]->Widget(), Qt::LeftButton);
    QTest::keyClick(fields[0]->Widget(), Qt::Key_Return);
    for (TLabel *check : checks) {
        EXPECT_EQ(check->Caption(), "No answer yet.");
    }
    EXPECT_EQ(window->Label_Score->Caption(), "0 of 6 right.");

    for (int i = 0; i < Exercise_Count; ++i) {
        Type(fields[i], worked.Answers[i].c_str());
    }
    // A typed answer has no verdict and the score is gone until the check.
    EXPECT_EQ(checks[5]->Caption(), "");
    EXPECT_EQ(window->Label_Score->Caption(), "");
    Check_Answers();
    for (TLabel *check : checks) {
        EXPECT_EQ(check->Caption(), "Right.") << check->Name();
    }
    EXPECT_EQ(window->Label_Score->Caption(), "6 of 6 right.");

    // Two wrong: 4 of 6; the edited answer loses its line only.
    Replace(fields[0], (worked.Answers[0] + "0").c_str());
    // The added 0 makes the answer ten times as large, which is wrong unless the answer is 0. This
    // set asks for 251^17 mod 50419, and 251 shares no factor with 50419, so it is not.
    EXPECT_EQ(checks[0]->Caption(), "");
    EXPECT_EQ(checks[1]->Caption(), "Right.");
    EXPECT_EQ(window->Label_Score->Caption(), "");
    Replace(fields[3], "1");
    // The 1 typed for exercise 4 is the decoded message only when the coded number is 1 itself, so
    // it serves as the second wrong answer and leaves 6 - 2 = 4 right.
    Check_Answers();
    EXPECT_EQ(checks[0]->Caption(), "Not right.");
    EXPECT_EQ(checks[3]->Caption(), "Not right.");
    EXPECT_EQ(window->Label_Score->Caption(), "4 of 6 right.");
    // Digits only in the number fields.
    Replace(fields[1], "1x2");
    EXPECT_EQ(fields[1]->Text(), "12");
}

TEST_F(ExercisesTest, EveryPrivateExponentThatDecodesIsRightAndThePrimesInEitherOrder) {
    Open_Set("777", true);
    const Worked worked = Work_Out(Exercise_Lines());
    // Another d that decodes: Euclid's reduced modulo the lcm, or one lcm on.
    const std::uint64_t other =
        worked.D % worked.Lcm != worked.D ? worked.D % worked.Lcm : worked.D + worked.Lcm;
    // other is a second d that decodes: for p = 61, q = 53 and e = 17 it would be 2753 mod 780 =
    // 413. If d is already below the lcm, one lcm is added, as 11 becomes 31 for p = 5, q = 11 and
    // e = 11. The test stops here if it does not decode, as the second case rests on it.
    ASSERT_EQ(worked.E * other % worked.Lcm, 1U);
    const std::string p = std::to_string(worked.Factor_P), q = std::to_string(worked.Factor_Q);
    const struct {
        int Index;
        std::string Answer;
        const char *Line;
    } cases[] = {
        {2, std::to_string(worked.D), "Right."},
        {2, std::to_string(other),
         "Right: it decodes too, since e \u00D7 d mod lcm(p - 1, q - 1) = 1."},
        {2, std::to_string(worked.D + 1), "Not right."},
        {2, "", "No answer yet."},
        {4, p + " " + q, "Right."},
        {4, q + ", " + p, "Right."},
        {4, q + " \u00D7 " + p, "Right."},
        {4, p, "Not right."},
        {4, "", "No answer yet."},
    };
    const auto fields = Answer_Fields();
    const auto checks = Checks();
    // Fields keep their text from case to case, and the score covers all six. The empty answer
    // that ends the cases for exercise 3 clears its field before those for exercise 5 begin; a
    // right d left there would make the score 2 of 6.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Answer);
        Replace(fields[c.Index], c.Answer.c_str());
        Check_Answers();
        EXPECT_EQ(checks[c.Index]->Caption(), c.Line);
        EXPECT_EQ(window->Label_Score->Caption(),
                  std::string(c.Line).starts_with("Right") ? "1 of 6 right." : "0 of 6 right.");
    }
}

TEST_F(ExercisesTest, TheExampleKeySetOfTheClassroomIsCheckedByProperty) {
    // p = 61, q = 53, e = 17, as the rules give it for any set.
    Exercises_Text::Exercise_Set set =
        Exercises_Text::Make_Exercises(1, Exercises_Text::Number_Size::Larger);
    set.Private_Key = Exercises_Text::Key_Of(61, 53, 17);
    set.Factor_P = 53;
    set.Factor_Q = 61;
    const struct {
        int Index;
        const char *Answer;
        const char *Line;
    } cases[] = {
        {2, "2753", "Right."},
        {2, "413", "Right: it decodes too, since e \u00D7 d mod lcm(p - 1, q - 1) = 1."},
        {2, "414", "Not right."},
        {4, "53 61", "Right."},
        {4, "61, 53", "Right."},
        {4, "61 \u00D7 53", "Right."},
        {4, "53", "Not right."},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(
            Exercises_Text::Verdict_Line(Exercises_Text::Check_Answer(set, c.Index, c.Answer)),
            c.Line)
            << c.Answer;
    }
}

TEST_F(ExercisesTest, ShowAnswersWritesEachAnswerAndTheWorkingOfAllSix) {
    Open_Set("4242");
    const Worked worked = Work_Out(Exercise_Lines());
    const auto solutions = Solutions();
    for (TLabel *solution : solutions) {
        EXPECT_EQ(solution->Caption(), "");
    }
    Click(window->BitBtn_Show);
    for (int i = 0; i < Exercise_Count; ++i) {
        // Worked joins the two primes with a blank, as they may be typed, while the window writes
        // them with a multiplication sign, so exercise 5 gets its own text.
        const std::string expected =
            i == 4 ? std::to_string(worked.Factor_P) + " \u00D7 " + std::to_string(worked.Factor_Q)
                   : worked.Answers[i];
        EXPECT_EQ(solutions[i]->Caption(), "Answer: " + expected + ".");
    }
    const Lines working = window->Memo_Working->Lines();
    // The memo must match, line for line, the working the rules give for a set 4242 made afresh.
    // The two lines looked up after it make sure that the working for exercise 3 is really there
    // and that the two sides are not both empty.
    EXPECT_EQ(working, Exercises_Text::Working_Lines(Exercises_Text::Make_Exercises(
                           4242, Exercises_Text::Number_Size::Small)));
    for (const char *line : {"Extended Euclidean algorithm on phi(n) and e:",
                             "Check: e \u00D7 d = k \u00D7 phi(n) + 1"}) {
        EXPECT_NE(std::find(working.begin(), working.end(), line), working.end()) << line;
    }
    // Another set: the answers shown go, they were of the set before.
    Type(window->Edit_Set, "1");
    EXPECT_EQ(solutions[0]->Caption(), "");
    EXPECT_TRUE(window->Memo_Working->Lines().empty() ||
                window->Memo_Working->Lines() == Lines{""});
}

TEST_F(ExercisesTest, EscapeAndTheCloseBoxCloseItAndItKeepsItsInputs) {
    Open_Set("31337", true);
    Type(window->Edit_Answer_2, "99");
    QTest::keyClick(window->Edit_Answer_2->Widget(), Qt::Key_Escape);
    // Closing only hides the window: the same object is used again below, and its fields must
    // still hold what was typed.
    EXPECT_FALSE(window->Widget()->isVisible());
    Give_Keyboard(main);
    Open();
    EXPECT_EQ(window->Edit_Set->Text(), "31337");
    EXPECT_TRUE(window->RadioButton_Larger->Checked());
    EXPECT_EQ(window->Edit_Answer_2->Text(), "99");
    // The close box closes it too; the set stays.
    window->Widget()->close();
    EXPECT_FALSE(window->Widget()->isVisible());
    Give_Keyboard(main);
    Open();
    EXPECT_EQ(window->Edit_Set->Text(), "31337");
}

TEST_F(ExercisesTest, TheWorksheetIsSavedWithTheExercisesAndThenTheAnswersOnAPageOfTheirOwn) {
    // The application's name, which Qt would use, holds a slash.
    const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/exercises_window_test-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    Open_Set("12345");
    const auto lines = Exercise_Lines();
    for (const char *kind : {"pdf", "txt"}) {
        SCOPED_TRACE(kind);
        const QString path = folder.filePath(QStringLiteral("sheet.%1").arg(QLatin1String(kind)));
        QString proposed;
        // The handler has to be set up before the click below, since it is the click that opens
        // the dialog, and proposed is read only after the click has returned.
        When_Shown<QFileDialog>([&](QFileDialog *dialog) {
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            ASSERT_TRUE(name != nullptr && buttons != nullptr);
            proposed = name->text();
            name->setText(path);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
        });
        Click(window->BitBtn_Save);
        // The proposal names the set and is a PDF in both rounds; typing sheet.txt over it is what
        // chooses the text form in the second.
        EXPECT_EQ(proposed, QStringLiteral("exercises-12345.pdf"));
        ASSERT_TRUE(QFileInfo::exists(path));
        Lines text;
        if (std::string(kind) == "pdf") {
            EXPECT_EQ(Pdf_Text::Info(path, QStringLiteral("Pages")).toInt() >= 2, true);
            text = Pdf_Text::Lines(path, 1, 1);
            const Lines second = Pdf_Text::Lines(path, 2, 2);
            ASSERT_FALSE(second.empty());
            // The heading at the very top of page 2 shows that the exercises fit on page 1 and
            // that the answers do not start below them.
            EXPECT_EQ(second[0], "Answers");
            EXPECT_NE(
                std::find(second.begin(), second.end(),
                          Pdf_Text::Simplified(QString::fromStdString(
                              "3. Answer: " +
                              Exercises_Text::Answer(Exercises_Text::Make_Exercises(
                                                         12345, Exercises_Text::Number_Size::Small),
                                                     2) +
                              "."))),
                second.end());
        } else {
            const QString all = QString::fromStdString(Pdf_Text::File_Bytes(path));
            for (const QString &line : all.split(u'\n')) {
                text.push_back(line.toStdString());
            }
            EXPECT_NE(std::find(text.begin(), text.end(), "Answers"), text.end());
        }
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text[0], "RSA Exercises");
        // The lines seen are simplified before they are compared, so the Name line is expected
        // with one blank before Date where the worksheet itself has three.
        for (const std::string &expected :
             {std::string("Set 12345, small numbers"),
              std::string("Name: ______________________ Date: ______________")}) {
            EXPECT_TRUE(std::any_of(text.begin(), text.end(), [&](const std::string &line) {
                return Pdf_Text::Simplified(QString::fromStdString(line)) == expected;
            })) << expected;
        }
        for (const std::string &line : lines) {
            EXPECT_TRUE(std::any_of(text.begin(), text.end(), [&](const std::string &seen) {
                return Pdf_Text::Simplified(QString::fromStdString(seen)) ==
                       Pdf_Text::Simplified(QString::fromStdString(line));
            })) << line;
        }
        // The dialog has had the keyboard, so the window is made active again for the next round.
        QApplication::setActiveWindow(window->Widget());
    }
}

TEST_F(ExercisesTest, PrintOpensThePrintDialogAndPrintsTheWorksheetsPages) {
    // The application's name, which Qt would use, holds a slash.
    const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/exercises_window_test-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    Open_Set("12345");
    EXPECT_EQ(window->BitBtn_Print->Caption(), "Print...");
    EXPECT_EQ(window->BitBtn_Print->Widget()->accessibleName().toStdString(), "Print working");

    // Ctrl+P opens the dialog; Cancel prints nothing.
    QString title;
    When_Shown<QPrintDialog>([&](QPrintDialog *dialog) {
        title = dialog->windowTitle();
        dialog->reject();
    });
    QTest::keyClick(window->Edit_Answer_1->Widget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(title, QStringLiteral("Print Working"));

    // Printed to a PDF file through the dialog: the pages of the saved PDF.
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    // This turns true only once the handler has found all it needs, which lets the check after the
    // click tell a dialog without PDF printing from a print that failed.
    bool chosen = false;
    When_Shown<QPrintDialog>([&](QPrintDialog *dialog) {
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        auto *file_name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        // On a failed lookup the dialog is rejected and not just left, because the click that
        // opened it would otherwise go on waiting for it.
        if (printers == nullptr || file_name == nullptr || buttons == nullptr) {
            dialog->reject();
            return;
        }
        const int to_file = printers->findText(QStringLiteral("Print to File (PDF)"));
        if (to_file < 0) {
            dialog->reject();
            return;
        }
        // The printer is chosen first and the path typed last, so that whatever the change of
        // printer does to the file name, this path stands.
        printers->setCurrentIndex(to_file);
        file_name->setText(printed);
        chosen = true;
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    Click(window->BitBtn_Print);
    ASSERT_TRUE(chosen) << "the dialog offers no printing to a PDF file";
    ASSERT_TRUE(QFileInfo::exists(printed));
    const Lines first = Pdf_Text::Lines(printed, 1, 1);
    const Lines second = Pdf_Text::Lines(printed, 2, 2);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(first[0], "RSA Exercises");
    EXPECT_EQ(second[0], "Answers");
    const QString saved = folder.filePath(QStringLiteral("saved.pdf"));
    // An empty result stands for success here. The sheet comes from the same window and the same
    // set as the printed one, so the two files may differ only by the way they were made.
    ASSERT_EQ(Write_Handout(window->Worksheet(), "", {saved.toStdString(), THandout_Kind::Pdf}),
              "");
    // The same pages but for the moment of printing on the first.
    Lines first_saved = Pdf_Text::Lines(saved, 1, 1);
    Lines first_printed = first;
    // The second line of the printed first page holds the moment of printing, which a saved file
    // lacks. It is taken out of a copy, and the rest must match line for line.
    first_printed.erase(first_printed.begin() + 1);
    EXPECT_EQ(first_printed, first_saved);
    EXPECT_EQ(second, Pdf_Text::Lines(saved, 2, 2));
    QApplication::setActiveWindow(window->Widget());
}

} // namespace
