// What the Attacks on Textbook RSA window shows, as text, and the searches
// behind it: every example worked out with its results and line, every
// line that says what is wrong in the order checked, each rule against
// numbers that Python's big integers worked out (Attacks_Table.h), the
// number theory against slow loops, and the searches stopped before and
// during their run, on their own thread and destroyed while they work.
#include "Attacks_Table.h"
#include "arithmetic/Attack_Numbers.h"
#include "attacks/Attack_Run.h"
#include "window_kit/Worker_Thread.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Attacks_Text;
using Attack_Numbers::Wide;

// The multiplication sign, U+00D7, in UTF-8.
const std::string Times = "\xC3\x97";

Page Small_E(std::string_view Pair, std::string_view Coded) {
    const Search_Start start = Check_Small_E(Pair, Coded);
    EXPECT_EQ(start.Error, "");
    return Run_Small_E(start, {}, {});
}

Page Guessing(std::string_view Pair, std::string_view Coded, std::string_view From,
              std::string_view To) {
    const Search_Start start = Check_Guessing(Pair, Coded, From, To);
    EXPECT_EQ(start.Error, "");
    return Run_Guessing(start, {}, {});
}

void Expect_Page(const Page &Shown, const std::vector<std::string> &Results,
                 const std::string &Line, bool Found) {
    EXPECT_EQ(Shown.Results, Results);
    EXPECT_EQ(Shown.Line, Line);
    EXPECT_EQ(Shown.Found, Found);
    // The working ends with the line, so a handout says what came of it.
    ASSERT_FALSE(Shown.Working.empty());
    EXPECT_EQ(Shown.Working.back(), Line);
}

TEST(AttacksTextTest, TheExamplesAreWorkedOut) {
    const struct {
        const char *name;
        Page shown;
        std::vector<std::string> results;
        std::string line;
        bool found;
    } cases[] = {
        {"chosen ciphertext, s = 2",
         Chosen_Ciphertext("17, 3233", "2753, 3233", "2790", "2"),
         {"3017", "130", "65"},
         "The message is 65: the victim's answer 130 times the inverse of 2, modulo 3233.",
         true},
        {"chosen ciphertext, s = 3",
         Chosen_Ciphertext("17, 3233", "2753, 3233", "2790", "3"),
         {"205", "195", "65"},
         "The message is 65: the victim's answer 195 times the inverse of 3, modulo 3233.",
         true},
        {"small e with three wraps",
         Small_E("3, 2145727459", "1562817623"),
         {"3", "2000"},
         "c + 3 " + Times + " n = 2000^3: the message is 2000.",
         true},
        {"small e without a wrap",
         Small_E("3, 2145727459", "1000000000"),
         {"0", "1000"},
         "c = 1000^3 without wrapping: the message is 1000.",
         true},
        {"small e with 876924 wraps",
         Small_E("3, 2145727459", "388946700"),
         {"876924", "123456"},
         "c + 876924 " + Times + " n = 123456^3: the message is 123456.",
         true},
        {"small e wrapped too often",
         Small_E("3, 2145727459", "268718556"),
         {"", ""},
         "No c + k " + Times +
             " n with k up to 1000000 is r^3 for a whole number r: the message wrapped around n "
             "too often.",
         false},
        {"broadcast",
         Broadcast({"3, 2121062989", "3, 2123550643", "3, 2126869699"},
                   {"330076845", "794849713", "2055993073"}),
         {"1881676371789154860897069", "123456789"},
         "The combined number is 123456789^3: the message is 123456789.",
         true},
        {"broadcast with small moduli",
         Broadcast({"3, 55", "3, 391", "3, 1189"}, {"6", "105", "1148"}),
         {"68921", "41"},
         "The combined number is 41^3: the message is 41.",
         true},
        {"common modulus",
         Common_Modulus("7, 3233", "11, 3233", "1317", "2811"),
         {"-3, 2", "65"},
         "a " + Times + " e1 + b " + Times + " e2 = 1 with a = -3 and b = 2, so the message is 65.",
         true},
        {"common modulus with the message 53",
         Common_Modulus("7, 3233", "11, 3233", "1431", "3180"),
         {"", ""},
         "c1 shares the factor 53 with n, so n = 53 " + Times + " 61 is broken.",
         false},
        {"small d",
         Small_D("17993, 90581"),
         {"5", "239", "379"},
         "d = 5 comes from the convergent 1/5 of e / n; Wiener's bound n^0.25 / 3 is 5.78.",
         true},
        {"small d on 63 bits",
         Small_D("2000939517815501783, 4800000048400000121"),
         {"12347", "2000000011", "2400000011"},
         "d = 12347 comes from the convergent 5147/12347 of e / n; Wiener's bound n^0.25 / 3 is "
         "15602.32.",
         true},
        {"d not small enough",
         Small_D("3692124318595058747, 4800000048400000121"),
         {"", "", ""},
         "No convergent of e / n gives two primes of n: d is not small enough (Wiener's bound "
         "n^0.25 / 3 is 15602.32).",
         false},
        {"shared prime",
         Shared_Prime("17, 3233", "11, 4331"),
         {"61", "53 " + Times + " 61", "61 " + Times + " 71", "2753, 3233", "2291, 4331"},
         "gcd(3233, 4331) = 61: both moduli are broken.",
         true},
        {"no shared prime",
         Shared_Prime("17, 3233", "11, 2773"),
         {"", "", "", "", ""},
         "The moduli share no prime: gcd(3233, 2773) = 1.",
         false},
        {"guessing a PIN",
         Guessing("7, 486982313", "348013684", "0", "9999"),
         {"4821"},
         "Found 4821 after 4822 guesses: 4821^7 mod 486982313 = 348013684.",
         true},
        {"no guess",
         Guessing("7, 486982313", "348013685", "0", "9999"),
         {""},
         "No guess from 0 to 9999 codes as 348013685.",
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Expect_Page(c.shown, c.results, c.line, c.found);
    }
}

// Where a line says what is wrong, the page shows no results.
void Expect_Line(const Page &Shown, const std::string &Line) {
    EXPECT_EQ(Shown.Line, Line);
    EXPECT_FALSE(Shown.Found);
    for (const std::string &result : Shown.Results) {
        EXPECT_EQ(result, "");
    }
}

TEST(AttacksTextTest, ChosenCiphertextSaysWhatIsWrongInItsOrder) {
    const struct {
        const char *pub, *priv, *coded, *s;
        std::string line;
    } cases[] = {
        {"", "", "", "", "Type the public pair as e, n."},
        {"17", "2753, 3233", "2790", "2", "Type the public pair as e, n."},
        {"17, 3233", "2753,", "2790", "2", "Type the victim's private pair as d, n."},
        {"17, 3233", "2753, 3233", "", "2", "Type the coded message to read."},
        {"17, 3233", "2753, 3233", "2790", "", "Type the blinding factor s."},
        {"17, 1", "2753, 3233", "2790", "2", "In the public pair, n must be at least 2."},
        {"0, 3233", "2753, 3233", "2790", "2", "In the public pair, e must be at least 1."},
        {"17, 3233", "0, 3233", "2790", "2", "In the victim's private pair, d must be at least 1."},
        {"17, 9223372036854775808", "2753, 3233", "2790", "2", Too_Large_Line},
        {"17, 3233", "2753, 3233", "12345678901234567890", "2", Too_Large_Line},
        {"17, 3233", "2753, 3234", "9999", "0", "The two pairs must share one modulus n."},
        {"17, 3233", "2753, 3233", "3233", "2", "The coded message to read must be below n."},
        {"17, 3233", "2753, 3233", "2790", "61", "s shares a factor with n: choose another s."},
        {"17, 3233", "2753, 3233", "2790", "0", "s shares a factor with n: choose another s."},
        {"17, 3233", "2753, 3233", "2790", "1",
         "With this s the coded message sent is the coded message itself, which the victim "
         "refuses: choose another s."},
        {"17, 3233", "2753, 3233", "2790", "3234",
         "With this s the coded message sent is the coded message itself, which the victim "
         "refuses: choose another s."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.pub) + " | " + c.priv + " | " + c.coded + " | " + c.s);
        Expect_Line(Chosen_Ciphertext(c.pub, c.priv, c.coded, c.s), c.line);
    }
    // A private pair that does not belong to the public pair still gives an
    // answer, but the message read does not code back.
    const Page wrong = Chosen_Ciphertext("17, 3233", "2751, 3233", "2790", "2");
    EXPECT_FALSE(wrong.Found);
    EXPECT_EQ(wrong.Line, "The message read does not code as the coded message: the victim's "
                          "private pair does not belong to the public pair.");
    EXPECT_EQ(wrong.Results[0], "3017");
}

TEST(AttacksTextTest, BroadcastSaysWhatIsWrongInItsOrder) {
    const struct {
        std::array<std::string_view, 3> pairs, coded;
        std::string line;
    } cases[] = {
        {{"3, 55", "3, 391", ""}, {"6", "105", "1148"}, "Type the third public pair as e, n."},
        {{"3, 55", "3, 391", "3, 1189"}, {"6", "", "1148"}, "Type the second coded message."},
        {{"3, 55", "5, 391", "3, 1189"},
         {"6", "105", "1148"},
         "Broadcast needs e = 3 in all three public pairs."},
        {{"3, 55", "3, 2147483648", "3, 1189"},
         {"6", "105", "1148"},
         "Broadcast takes moduli up to 2147483647."},
        {{"3, 55", "3, 391", "3, 1189"},
         {"6", "105", "1189"},
         "The third coded message must be below n3."},
        {{"3, 3233", "3, 4331", "3, 1189"},
         {"6", "105", "1148"},
         "n1 and n2 share the factor 61: see Shared Prime."},
        {{"3, 55", "3, 391", "3, 1265"},
         {"6", "105", "1148"},
         "n1 and n3 share the factor 55: see Shared Prime."},
        {{"3, 55", "3, 391", "3, 1173"},
         {"6", "105", "1148"},
         "n2 and n3 share the factor 391: see Shared Prime."},
        {{"3, 55", "3, 391", "3, 1189"},
         {"7", "105", "1148"},
         "The combined number is not r^3 for a whole number r: these are not one message coded "
         "three times with e = 3."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const Page shown = Broadcast(c.pairs, c.coded);
        EXPECT_EQ(shown.Line, c.line);
        EXPECT_FALSE(shown.Found);
        EXPECT_EQ(shown.Results[1], "");
    }
}

TEST(AttacksTextTest, CommonModulusSaysWhatIsWrongInItsOrder) {
    const struct {
        const char *first, *second, *c1, *c2;
        std::string line;
    } cases[] = {
        {"7, 3233", "", "1317", "2811", "Type the second public pair as e, n."},
        {"7, 3233", "11, 3233", "1317", "", "Type the second coded message."},
        {"7, 3233", "11, 4331", "1317", "2811", "Both public pairs must have the same modulus n."},
        {"9, 3233", "15, 3233", "1317", "2811",
         "e1 and e2 share the factor 3: the attack needs exponents without a common factor."},
        {"7, 3233", "11, 3233", "1317", "3233", "The second coded message must be below n."},
        {"7, 3233", "11, 3233", "1431", "3180",
         "c1 shares the factor 53 with n, so n = 53 " + Times + " 61 is broken."},
        {"7, 3233", "11, 3233", "1317", "3050",
         "c2 shares the factor 61 with n, so n = 53 " + Times + " 61 is broken."},
        {"7, 3233", "11, 3233", "1317", "2812",
         "The two coded messages are not one message coded with e1 and e2 under n."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const Page shown = Common_Modulus(c.first, c.second, c.c1, c.c2);
        EXPECT_EQ(shown.Line, c.line);
        EXPECT_FALSE(shown.Found);
    }
}

TEST(AttacksTextTest, SharedPrimeSaysWhatIsWrongInItsOrder) {
    const struct {
        const char *first, *second;
        std::string line;
        std::vector<std::string> results;
    } cases[] = {
        {"17, 3233", "11", "Type the second public pair as e, n.", {"", "", "", "", ""}},
        {"17, 3233",
         "11, 3233",
         "Both pairs have the same modulus: see Common Modulus.",
         {"", "", "", "", ""}},
        {"3, 3233",
         "11, 4331",
         "e1 shares a factor with phi(n1): no private exponent exists.",
         {"61", "53 " + Times + " 61", "61 " + Times + " 71", "", "2291, 4331"}},
        {"17, 3233",
         "7, 4331",
         "e2 shares a factor with phi(n2): no private exponent exists.",
         {"61", "53 " + Times + " 61", "61 " + Times + " 71", "2753, 3233", ""}},
        {"17, 3233",
         "11, 3721",
         "n2 = 61 " + Times +
             " 61 is not the product of two different primes: no private "
             "exponent comes from it.",
         {"61", "53 " + Times + " 61", "61 " + Times + " 61", "2753, 3233", ""}},
        {"17, 3233",
         "11, 6466",
         "gcd(3233, 6466) = 3233: one modulus divides the other, so the gcd splits neither into "
         "two primes.",
         {"", "", "", "", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const Page shown = Shared_Prime(c.first, c.second);
        EXPECT_EQ(shown.Line, c.line);
        EXPECT_EQ(shown.Results, c.results);
    }
}

TEST(AttacksTextTest, TheSearchesSayWhyTheyCannotStart) {
    const struct {
        Search_Start start;
        std::string line;
    } cases[] = {
        {Check_Small_E("3", "1562817623"), "Type the public pair as e, n."},
        {Check_Small_E("3, 2145727459", ""), "Type the coded message."},
        {Check_Small_E("3, 2145727459", "2145727459"), "The coded message must be below n."},
        {Check_Guessing("7, 486982313", "", "0", "9999"), "Type the coded message."},
        {Check_Guessing("7, 486982313", "348013684", "", "9999"),
         "Type the first guess in Guesses from."},
        {Check_Guessing("7, 486982313", "348013684", "0", ""),
         "Type the last guess in Guesses to."},
        {Check_Guessing("7, 486982313", "348013684", "10", "9"),
         "Guesses to must not be below Guesses from."},
        {Check_Guessing("7, 486982313", "348013684", "1", "100000000"), ""},
        {Check_Guessing("7, 486982313", "348013684", "0", "100000000"),
         "At most 100000000 guesses: bring Guesses from and Guesses to closer."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(c.start.Error, c.line);
    }
    EXPECT_EQ(Waiting(Check_Small_E("3, 2145727459", "1"), Page_Kind::Small_E).Line,
              "Press Find the Message to search.");
    EXPECT_EQ(Waiting(Check_Guessing("7, 33", "", "0", "1"), Page_Kind::Guessing).Line,
              "Type the coded message.");
}

std::vector<std::string_view> Views(const std::vector<std::string> &Texts) {
    return {Texts.begin(), Texts.end()};
}

TEST(AttacksTextTest, EveryRuleAgreesWithPythonsBigIntegers) {
    for (const Reference::Attack_Case &c : Reference::Chosen_Ciphertext_Cases) {
        const auto in = Views(c.Inputs);
        const Page shown = Chosen_Ciphertext(in[0], in[1], in[2], in[3]);
        EXPECT_EQ(shown.Results, c.Expected) << c.Inputs[0];
        EXPECT_TRUE(shown.Found) << shown.Line;
    }
    for (const Reference::Attack_Case &c : Reference::Broadcast_Cases) {
        const auto in = Views(c.Inputs);
        const Page shown = Broadcast({in[0], in[1], in[2]}, {in[3], in[4], in[5]});
        EXPECT_EQ(shown.Results, c.Expected) << c.Inputs[0];
    }
    for (const Reference::Attack_Case &c : Reference::Common_Modulus_Cases) {
        const auto in = Views(c.Inputs);
        const Page shown = Common_Modulus(in[0], in[1], in[2], in[3]);
        EXPECT_EQ(shown.Results, c.Expected) << c.Inputs[0];
        EXPECT_TRUE(shown.Found) << shown.Line;
    }
    for (const Reference::Attack_Case &c : Reference::Small_D_Cases) {
        EXPECT_EQ(Small_D(c.Inputs[0]).Results, c.Expected) << c.Inputs[0];
    }
    for (const Reference::Attack_Case &c : Reference::Shared_Prime_Cases) {
        const Page shown = Shared_Prime(c.Inputs[0], c.Inputs[1]);
        EXPECT_EQ(shown.Results, c.Expected) << c.Inputs[0];
        EXPECT_TRUE(shown.Found) << shown.Line;
    }
    for (const Reference::Attack_Case &c : Reference::Small_E_Cases) {
        EXPECT_EQ(Small_E(c.Inputs[0], c.Inputs[1]).Results, c.Expected) << c.Inputs[0];
    }
    for (const Reference::Attack_Case &c : Reference::Guessing_Cases) {
        const auto in = Views(c.Inputs);
        const Page shown = Guessing(in[0], in[1], in[2], in[3]);
        EXPECT_EQ(shown.Results, std::vector<std::string>{c.Expected[0]}) << c.Inputs[0];
        EXPECT_NE(shown.Line.find(" after " + c.Expected[1] + " guess"), std::string::npos)
            << shown.Line;
    }
}

// The largest r with r^Degree at most Value, one r at a time from below.
Wide Slow_Root(Wide Value, std::uint64_t Degree) {
    Wide root = 0;
    for (;;) {
        Wide power = 1;
        bool past = false;
        for (std::uint64_t i = 0; i < Degree && !past; ++i) {
            past = power > Value / (root + 1);
            power *= root + 1;
        }
        if (past || power > Value) {
            return root;
        }
        ++root;
    }
}

TEST(AttackNumbersTest, RootsAreExactNextToPowersAndAtTheEdgeOf128Bits) {
    for (const std::uint64_t degree : {2U, 3U, 4U, 5U, 7U, 13U}) {
        for (Wide base : {Wide{2}, Wide{3}, Wide{10}, Wide{1000}, Wide{123456}}) {
            const std::optional<Wide> power = Attack_Numbers::Checked_Power(base, degree);
            if (!power || *power > (Wide{1} << 100)) {
                continue;
            }
            for (const Wide value : {*power - 1, *power, *power + 1}) {
                const Attack_Numbers::Root root = Attack_Numbers::Integer_Root(value, degree);
                EXPECT_EQ(root.Value, value == *power - 1 ? base - 1 : base);
                EXPECT_EQ(root.Exact, value == *power);
            }
        }
    }
    for (const Wide value :
         {Wide{0}, Wide{1}, Wide{2}, Wide{26}, Wide{27}, Wide{28}, Wide{4095}, Wide{999999}}) {
        for (const std::uint64_t degree : {2U, 3U, 6U}) {
            EXPECT_EQ(Attack_Numbers::Integer_Root(value, degree).Value, Slow_Root(value, degree));
        }
    }
    const Wide most = ~Wide{0};
    // 2^128 - 1 lies just below 2^128 = (2^64)^2 = (2^32)^4.
    EXPECT_EQ(Attack_Numbers::Integer_Root(most, 2).Value, ~std::uint64_t{0});
    EXPECT_EQ(Attack_Numbers::Integer_Root(most, 4).Value, 0xFFFFFFFFU);
    EXPECT_FALSE(Attack_Numbers::Integer_Root(most, 3).Exact);
    EXPECT_EQ(Attack_Numbers::Integer_Root(most, 127).Value, 2U);
    EXPECT_EQ(Attack_Numbers::Integer_Root(most, 200).Value, 1U);
    EXPECT_FALSE(Attack_Numbers::Checked_Power(Wide{1} << 64, 2));
    // 3^80 is about 1.5 * 10^38, 3^81 past 2^128.
    EXPECT_TRUE(Attack_Numbers::Checked_Power(3, 80));
    EXPECT_FALSE(Attack_Numbers::Checked_Power(3, 81));
}

TEST(AttackNumbersTest, WienersBoundIsRoundedToTheNearestHundredth) {
    const struct {
        std::uint64_t n, hundredths;
    } cases[] = {
        {90581, 578},
        {4800000048400000121ULL, 1560232},
        {81, 100},                         // 81^0.25 / 3 = 1 exactly
        {9223372036854775807ULL, 1836966}, // 55108.98... / 3 = 18369.66
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Attack_Numbers::Wiener_Bound_Hundredths(c.n), c.hundredths) << c.n;
    }
}

TEST(AttackNumbersTest, ThePowerModuloALargeModulusAgreesWithPython) {
    // pow(123456789123, 987654321987, 9223372036854775783) in Python.
    EXPECT_EQ(Attack_Numbers::Power_Mod(123456789123ULL, 987654321987ULL, 9223372036854775783ULL),
              5825731426609417314ULL);
}

// What a search tells, from its own thread.
struct Search_Callbacks {
    Search_Progress Progress;
    std::function<void(const Page &Result)> Finished;
};

// One search on a thread of its own, named as the window names it, telling
// Callbacks.
class Attack_Run {
public:
    Attack_Run(Page_Kind Kind, Search_Start Start, Search_Callbacks Callbacks)
        : thread_(Attack_Thread_Name, [Kind, start = std::move(Start),
                                       callbacks = std::move(Callbacks)](std::stop_token Stop) {
              callbacks.Finished(Kind == Page_Kind::Small_E
                                     ? Run_Small_E(start, std::move(Stop), callbacks.Progress)
                                     : Run_Guessing(start, std::move(Stop), callbacks.Progress));
          }) {}
    void Cancel() { thread_.Cancel(); }

private:
    Worker_Thread thread_;
};

// What a search told its callbacks, on its thread, for the test's thread.
struct Told {
    std::mutex lock;
    std::condition_variable changed;
    int progress = 0;
    int finished = 0;
    std::thread::id worker;
    Page page;

    Search_Callbacks Callbacks() {
        Search_Callbacks callbacks;
        callbacks.Progress = [this](double) {
            const std::lock_guard<std::mutex> hold(lock);
            ++progress;
            worker = std::this_thread::get_id();
            changed.notify_all();
        };
        callbacks.Finished = [this](const Page &Result) {
            const std::lock_guard<std::mutex> hold(lock);
            ++finished;
            page = Result;
            changed.notify_all();
        };
        return callbacks;
    }

    template <class Condition> void Wait_For(Condition &&Holds) {
        std::unique_lock<std::mutex> hold(lock);
        changed.wait(hold, Holds);
    }
};

bool Cancelled_Line(const std::string &Line, const std::string &Unit) {
    const std::string head = "Cancelled after ";
    if (Line.rfind(head, 0) != 0 || !Line.ends_with(" " + Unit + ".")) {
        return false;
    }
    const std::string number =
        Line.substr(head.size(), Line.size() - head.size() - Unit.size() - 2);
    return !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
}

TEST(AttackRunTest, AStopBeforeTheStartCancelsAtOnce) {
    std::stop_source stop;
    stop.request_stop();
    const Page wraps =
        Run_Small_E(Check_Small_E("3, 2145727459", "268718556"), stop.get_token(), {});
    EXPECT_EQ(wraps.Line, "Cancelled after 0 tries.");
    EXPECT_EQ(wraps.Results, (std::vector<std::string>{"", ""}));
    const Page guesses =
        Run_Guessing(Check_Guessing("7, 486982313", "1", "0", "99999999"), stop.get_token(), {});
    EXPECT_EQ(guesses.Line, "Cancelled after 0 guesses.");
}

// Guesses that take seconds: 100,000,000 of them under a 62-bit modulus with a
// large exponent, none of which codes as 2.
Search_Start Long_Guessing() {
    return Check_Guessing("4611686018427387903, 4611686014132420609", "2", "1000", "100000999");
}

TEST(AttackRunTest, CancelDuringTheGuessesEndsTheSearchOnItsThread) {
    Told told;
    {
        Attack_Run run(Page_Kind::Guessing, Long_Guessing(), told.Callbacks());
        told.Wait_For([&] { return told.progress >= 2; });
        run.Cancel();
        told.Wait_For([&] { return told.finished == 1; });
    }
    const std::lock_guard<std::mutex> hold(told.lock);
    EXPECT_NE(told.worker, std::this_thread::get_id());
    EXPECT_EQ(told.finished, 1);
    EXPECT_TRUE(Cancelled_Line(told.page.Line, "guesses")) << told.page.Line;
    EXPECT_FALSE(told.page.Found);
}

TEST(AttackRunTest, DestroyingASearchMidWayStopsIt) {
    Told told;
    auto run = std::make_unique<Attack_Run>(
        Page_Kind::Small_E, Check_Small_E("5, 9223372036854775783", "2"), told.Callbacks());
    told.Wait_For([&] { return told.progress >= 1 || told.finished == 1; });
    run.reset();
    const std::lock_guard<std::mutex> hold(told.lock);
    EXPECT_EQ(told.finished, 1);
    EXPECT_TRUE(Cancelled_Line(told.page.Line, "tries") || told.page.Line.starts_with("No c + k"))
        << told.page.Line;
}

TEST(AttackRunTest, AFinishedSearchReportsItsPage) {
    Told told;
    {
        Attack_Run run(Page_Kind::Guessing,
                       Check_Guessing("7, 486982313", "348013684", "0", "9999"), told.Callbacks());
        told.Wait_For([&] { return told.finished == 1; });
    }
    EXPECT_EQ(told.page.Results, std::vector<std::string>{"4821"});
}

TEST(AttacksTextTest, EachPageHasItsNameItsLinesAndItsFile) {
    const std::vector<std::string> names = {"Chosen Ciphertext", "Small e", "Broadcast",
                                            "Common Modulus",    "Small d", "Shared Prime",
                                            "Guessing"};
    const std::vector<std::string> defences = {
        "OAEP", "65537", "OAEP", "good random source", "65537", "good random source", "OAEP"};
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        EXPECT_EQ(Page_Name(Pages[i]), names[i]);
        EXPECT_NE(Defence_Line(Pages[i]).find(defences[i]), std::string::npos);
        EXPECT_FALSE(Scene_Line(Pages[i]).empty());
    }
    EXPECT_EQ(File_Name(Page_Kind::Chosen_Ciphertext), "attacks-chosen-ciphertext.txt");
    EXPECT_EQ(File_Name(Page_Kind::Small_E), "attacks-small-e.txt");
}

} // namespace
