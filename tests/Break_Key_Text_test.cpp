// What the Break a Key window shows, as text, and the run behind it: the
// public pair and the bits read, every message for a pair that cannot be
// broken in its order, random public pairs in the key-pair fields' form, the
// examples broken with their lines, results and working, a stop before and
// during a method, and the run on its own thread cancelled and destroyed while
// it works.
#include "arithmetic/Text_Rules.h"
#include "break_key/Break_Run.h"
#include "vcl/Edit_Filter.h"
#include "window_kit/Worker_Thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>
#include <unistd.h>

namespace {

using namespace Break_Key_Text;

// The multiplication sign, U+00D7, in UTF-8.
const std::string Times = "\xC3\x97";

// A case whose Error is set expects 0 for both numbers, so a caller has to look at Error before
// using E or N. A missing exponent is no error at this stage: ", 3233" reads as 0 and 3233, and it
// is Check_Public_Pair that refuses the zero later.
TEST(BreakKeyTextTest, ThePublicPairIsReadAsTheKeyPairFieldsFilterIt) {
    const struct {
        const char *name;
        std::string text;
        // Nineteen digits is the longest length that fits these fields whatever the digits are:
        // 9999999999999999999 is below 2^64 = 18446744073709551616, while a twenty-digit number
        // may be above it.
        std::uint64_t e, n;
        std::string error;
    } cases[] = {
        {"a pair", "17, 3233", 17, 3233, ""},
        {"no comma: no modulus", "17", 0, 0, "Type the public pair as e, n."},
        {"nothing after the comma", "17, ", 0, 0, "Type the public pair as e, n."},
        {"an empty field", "", 0, 0, "Type the public pair as e, n."},
        {"no exponent", ", 3233", 0, 3233, ""},
        {"only the first comma counts", "1,2,3", 1, 23, ""},
        {"other characters are dropped", "e = 17, n = 3233", 17, 3233, ""},
        {"a semicolon is no comma", "17; 3233", 0, 0, "Type the public pair as e, n."},
        {"a zero is a modulus", "17, 0", 17, 0, ""},
        {"wide digits are no digits", "1\xEF\xBC\x97, 3233", 1, 3233, ""},
        {"leading zeros are not counted", "00000000000000000000017, 00000000000000000000003233", 17,
         3233, ""},
        {"nineteen digits each", "9999999999999999999, 9999999999999999999", 9999999999999999999ULL,
         9999999999999999999ULL, ""},
        {"twenty digits in n", "3, 12345678901234567890", 0, 0, "n must have at most 19 digits."},
        {"twenty digits in e", "12345678901234567890, 3233", 0, 0,
         "e must have at most 19 digits."},
        {"both too long: n first", "12345678901234567890, 12345678901234567890", 0, 0,
         "n must have at most 19 digits."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Pair_Reading reading = Read_Public_Pair(c.text);
        EXPECT_EQ(reading.E, c.e);
        EXPECT_EQ(reading.N, c.n);
        EXPECT_EQ(reading.Error, c.error);
    }
}

// Several cases break two rules at once to pin which message wins. The lengths come first, n
// before e, then a missing modulus, then the size and the factors of n, and last the exponent: ",
// 2147483647" has no exponent, yet is told that n is a prime. With 3 and 6, phi(n) is 1 x 2 = 2,
// so no e can be both at least 3 and below it.
TEST(BreakKeyTextTest, APairThatCannotBeBrokenGetsItsOneLineInTheCheckedOrder) {
    const struct {
        const char *name;
        std::string pair;
        std::string message;
    } cases[] = {
        {"n too long", "3, 12345678901234567890", "n must have at most 19 digits."},
        {"e too long, n too small", "12345678901234567890, 4", "e must have at most 19 digits."},
        {"n four", "5, 4", "n must be at least 6, the smallest product of two different primes."},
        {"no modulus", "17", "Type the public pair as e, n."},
        {"a comma and no modulus", "17,", "Type the public pair as e, n."},
        {"a modulus of zero", "17, 0",
         "n must be at least 6, the smallest product of two different primes."},
        {"n a prime", "3, 2147483647", "n is a prime: it has no two prime factors."},
        {"n a prime, e missing", ", 2147483647", "n is a prime: it has no two prime factors."},
        {"n the square of 53", "3, 2809",
         "n is the square of the prime 53: the two primes must be different."},
        {"n three primes", "7, 30",
         "n has more than two prime factors: 2 " + Times + " 3 " + Times + " 5."},
        {"n a repeated prime", "7, 12",
         "n has more than two prime factors: 2 " + Times + " 2 " + Times + " 3."},
        {"n 2 x 3, where no e is valid", "3, 6", "e must be at least 3 and below phi(n)."},
        {"e missing", ", 3233", "e must be at least 3 and below phi(n)."},
        {"e phi", "3120, 3233", "e must be at least 3 and below phi(n)."},
        {"e shares 2", "4, 3233", "e shares a factor with phi(n): no private exponent exists."},
        {"e shares 13", "13, 3233", "e shares a factor with phi(n): no private exponent exists."},
        {"the first example", "17, 3233", ""},
        {"the 64-bit example", "65537, 9750000021400000007", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Check_Public_Pair(c.pair), c.message);
        // The run says the same and runs no method; for an e that shares a
        // factor with phi(n) it keeps the primes and phi(n) that the check
        // found, and nothing more.
        const Pair_Reading reading = Read_Public_Pair(c.pair);
        // Run_Methods takes numbers, so a pair that already fails as text has nothing to hand it.
        // Pairs that can be broken are left out too, as this part compares refusals.
        if (reading.Error.empty() && !c.message.empty()) {
            // A default stop token never reports a stop, and the empty callbacks show that a run
            // needs no listener.
            const Run_Report report = Run_Methods(reading.E, reading.N, {}, {});
            EXPECT_EQ(report.Error, c.message);
            EXPECT_TRUE(report.Lines.empty());
            EXPECT_TRUE(report.Working.empty());
            if (c.message.starts_with("e shares a factor")) {
                // Both cases that reach this branch use n = 3233, hence the fixed 53, 61 and 3120
                // = 2^4 x 3 x 5 x 13; a new case with another modulus would need its own values.
                // The ASSERT leaves the test before an empty optional is read.
                ASSERT_TRUE(report.Key_Set);
                EXPECT_EQ(report.Key_Set->Prime_P, "53");
                EXPECT_EQ(report.Key_Set->Prime_Q, "61");
                EXPECT_EQ(report.Key_Set->Phi, "3120");
                EXPECT_EQ(report.Key_Set->Private_D, "");
                EXPECT_EQ(report.Key_Set->Private_Pair, "");
                EXPECT_FALSE(report.Key_Set->Usable);
            } else {
                EXPECT_FALSE(report.Key_Set);
            }
        }
    }
}

// The filter and the reader have different limits. The filter cares for form alone, digits and at
// most two of them, so it keeps "5" and "61"; the range from 6 to 60 is applied by Read_Bits,
// which answers nullopt outside it.
TEST(BreakKeyTextTest, TheBitsOfNAreDigitsFromSixToSixty) {
    const struct {
        const char *name;
        std::string text;
        std::string kept;
        std::optional<unsigned> bits;
    } cases[] = {
        {"the first size", "31", "31", 31U},
        {"the smallest", "6", "6", 6U},
        {"the largest", "60", "60", 60U},
        {"too small", "5", "5", std::nullopt},
        {"too large", "61", "61", std::nullopt},
        {"a leading zero", "06", "06", 6U},
        {"a third digit is dropped", "600", "60", 60U},
        {"letters are dropped", "4a0", "40", 40U},
        {"empty", "", "", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Filter_Bits(c.text), c.kept);
        // Read_Bits is given the raw text, not the filtered one, so it has to drop the same
        // characters itself: "600" must give 60 and "4a0" must give 40.
        EXPECT_EQ(Read_Bits(c.text), c.bits);
    }
    // The caret stands at 2, behind "3x". Dropping the x takes away one character before the
    // caret, so it moves to 1.
    const Filtered_Input typed = Keep_With_Caret(Filter_Bits, {"3x1", 2, 0});
    EXPECT_EQ(typed.Sel_Start, 1); // the caret stays after the 3
}

TEST(BreakKeyTextTest, RandomPublicPairsAreWrittenAsThePublicPairFieldHoldsThem) {
    // The fixed seed makes the generator yield the same sequence in each run of the test, so a
    // failure can be repeated.
    std::mt19937_64 generator(65537);
    for (const unsigned bits : {6U, 7U, 31U, 40U}) {
        SCOPED_TRACE(bits);
        const std::string pair = Random_Public_Pair(bits, generator);
        // The filter must leave the pair unchanged; otherwise the field would hold something else
        // than what was generated.
        EXPECT_EQ(Text_Rules::Filter_Key_Pair(pair), pair);
        EXPECT_NE(pair.find(", "), std::string::npos);
        const Pair_Reading reading = Read_Public_Pair(pair);
        // The width has to be met exactly, not just kept below: for 6 bits n lies from 32 to 63,
        // as 35 does.
        EXPECT_EQ(static_cast<unsigned>(std::bit_width(reading.N)), bits);
        EXPECT_EQ(Check_Public_Pair(pair), "");
    }
    // Six bits leave only 5 x 7, where 65537 is above phi = 24 and 5 is the
    // smallest e that shares no factor with it.
    EXPECT_EQ(Random_Public_Pair(6, generator), "5, 35");
}

// An empty text is refused, so a line whose number is missing does not pass for one with a number.
// Signs and spaces are refused as well.
bool Is_Digits(const std::string &text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Whether text is before, a decimal number (with that many digits after a
// point), then after.
bool Number_Between(const std::string &text, const std::string &before, const std::string &after,
                    std::size_t decimals = 0) {
    // The length is checked first because before and after could overlap in a short text: "abc"
    // starts with "ab" and ends with "bc", but 3 - 2 - 2 would wrap round in the unsigned length
    // taken below.
    if (text.size() < before.size() + after.size() || !text.starts_with(before) ||
        !text.ends_with(after)) {
        return false;
    }
    const std::string number =
        text.substr(before.size(), text.size() - before.size() - after.size());
    if (decimals == 0) {
        return Is_Digits(number);
    }
    // The shortest number with a point has one digit before it, so three decimals need five
    // characters, as in "0.004". This also keeps the subtraction for the point's place from going
    // below zero.
    if (number.size() < decimals + 2) {
        return false;
    }
    // The point's place is counted from the end, which demands exactly that many decimals: in
    // "0.004" it is 5 - 3 - 1 = 1, while "0.0040" gives 2, where a 0 stands, and fails.
    const std::size_t point = number.size() - decimals - 1;
    return number[point] == '.' && Is_Digits(number.substr(0, point)) &&
           Is_Digits(number.substr(point + 1));
}

// The line of a cancelled method ends after its count and carries no time, so it is matched with
// Number_Between directly and not with Expect_Line.
const std::string Cancelled_Division = "Trial division: Cancelled after ";

// The time in a line, "in 0.004 ms.", is the only part that differs from run
// to run.
void Expect_Line(const std::string &line, const std::string &before_time) {
    // Everything before the time, the step count included, must match to the letter; the time
    // needs just the right form with three decimals.
    EXPECT_TRUE(Number_Between(line, before_time + " in ", " ms.", 3)) << line;
}

TEST(BreakKeyTextTest, TheFirstExampleWithItsLinesResultsAndWorking) {
    const Run_Report report = Run_Methods(17, 3233, {}, {});
    EXPECT_EQ(report.Error, "");
    // The lines are read by index below, so a wrong count has to end the test here.
    ASSERT_EQ(report.Lines.size(), 3U);
    // The order is fixed: rho, Fermat, trial division. Fermat needs one step since 57^2 - 3233 =
    // 16 = 4^2, giving 57 - 4 and 57 + 4. Trial division needs 27 divisions: one by 2 and 26 by
    // the odd numbers from 3 to 53.
    Expect_Line(report.Lines[0], "Pollard's rho: Found 53 " + Times + " 61 after 6 steps");
    Expect_Line(report.Lines[1], "Fermat: Found 53 " + Times + " 61 after 1 step");
    Expect_Line(report.Lines[2], "Trial division: Found 53 " + Times + " 61 after 27 divisions");
    ASSERT_TRUE(report.Key_Set);
    EXPECT_EQ(report.Key_Set->Prime_P, "53");
    EXPECT_EQ(report.Key_Set->Prime_Q, "61");
    EXPECT_EQ(report.Key_Set->Phi, "3120");
    EXPECT_EQ(report.Key_Set->Private_D, "2753");
    EXPECT_EQ(report.Key_Set->Public_Pair, "17, 3233");
    EXPECT_EQ(report.Key_Set->Private_Pair, "2753, 3233");
    EXPECT_TRUE(report.Key_Set->Usable);
    EXPECT_EQ(report.Key_Set->Not_Usable, "");
    // Rho's rows from x = 2 under x^2 + 1 mod 3233, Fermat's one a, trial
    // division's remainders and the Euclid rows of 3120 and 17, all worked
    // by hand.
    const std::vector<std::string> working = {
        "Pollard's rho: f(x) = x^2 + c mod n from x = 2 with c = 1, the next c where the gcd is n",
        "  step     x     y  gcd(|x - y|, n)",
        "     1     5    26                1",
        "     2    26  2477                1",
        "     3   677   968                1",
        "     4  2477  2823                1",
        "     5  2529   226                1",
        "     6   968   279               53",
        "",
        "Fermat: a from 57, the least integer whose square is at least n",
        "  step   a  a^2 - n    square",
        "     1  57       16  yes, 4^2",
        "",
        "Trial division of 3233 by 2, then every odd number",
        "  division  divisor  remainder",
        "         1        2          1",
        "         2        3          2",
        "         3        5          3",
        "         4        7          6",
        "         5        9          2",
        "         6       11         10",
        "         7       13          9",
        "         8       15          8",
        "         9       17          3",
        "        10       19          3",
        "       ...",
        "        25       49         48",
        "        26       51         20",
        "        27       53          0",
        "",
        "phi(n) = (p - 1) " + Times + " (q - 1) = 52 " + Times + " 60 = 3120",
        "",
        "Extended Euclidean algorithm on phi(n) and e:",
        "  quotient   remainder  coefficient",
        "                  3120            0",
        "                    17            1",
        "       183           9         -183",
        "         1           8          184",
        "         1           1         -367",
        "d = -367 + 3120 = 2753",
        "",
        "Check: e " + Times + " d = k " + Times + " phi(n) + 1",
        "17 " + Times + " 2753 = 15 " + Times + " 3120 + 1 = 46801",
        "",
        "n has 12 bits: trial division needed 27 divisions.",
        "Trial division tries up to \xE2\x88\x9An / 2 divisors: for a 2048-bit modulus that is "
        "about 9 " +
            Times + " 10^307.",
    };
    // The working holds no times, so it can be compared whole, blank lines and column widths
    // included. Of the 27 divisions, the first ten and the last three rows are written, with a row
    // of dots between them.
    EXPECT_EQ(report.Working, working);
}

// The three moduli differ in kind: one below the Encode / Decode limit of 2147483647, one above it
// (2^32 + 1), which gives a correct but unusable key set, and an even one, which Fermat cannot
// take.
TEST(BreakKeyTextTest, TheOtherExamplesBreakIntoTheirKeySets) {
    const struct {
        const char *name;
        std::uint64_t e, n;
        std::string p, q, d;
        bool usable;
    } cases[] = {
        {"the first sample key set", 7, 486982313, "15859", "30707", "278248999", true},
        {"the fifth Fermat number", 7, 4294967297ULL, "641", "6700417", "612609463", false},
        {"an even n", 7, 22, "2", "11", "3", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Run_Report report = Run_Methods(c.e, c.n, {}, {});
        ASSERT_TRUE(report.Key_Set);
        EXPECT_EQ(report.Key_Set->Prime_P, c.p);
        EXPECT_EQ(report.Key_Set->Prime_Q, c.q);
        EXPECT_EQ(report.Key_Set->Private_D, c.d);
        EXPECT_EQ(report.Key_Set->Private_Pair, c.d + ", " + std::to_string(c.n));
        EXPECT_EQ(report.Key_Set->Usable, c.usable);
        // The reason is empty exactly when the key set is usable, so the two fields have to change
        // together.
        EXPECT_EQ(report.Key_Set->Not_Usable,
                  c.usable ? ""
                           : "n is above 2147483647, the largest modulus Encode / Decode "
                             "takes: this key set cannot be used there.");
        // Each method that ran must name the same two primes, the smaller first. For 641 x
        // 6700417, Fermat goes from a = 65537 up to (641 + 6700417) / 2 = 3350529, which is
        // 3284993 steps, so a step limit lowered below that would fail here.
        for (const std::string &line : report.Lines) {
            if (line.find("Skipped") != std::string::npos) {
                continue; // Fermat on an even n, below
            }
            EXPECT_NE(line.find(": Found " + c.p + " " + Times + " " + c.q + " after "),
                      std::string::npos)
                << line;
        }
    }
    // 2 x 11: Fermat does not run, and trial division needs one division.
    const Run_Report even = Run_Methods(7, 22, {}, {});
    // Fermat writes n as a^2 - b^2 with p = a - b and q = a + b. These differ by 2b, an even
    // number, so 2 and an odd prime can never be such a pair.
    EXPECT_EQ(even.Lines[1],
              "Fermat: Skipped: an even n = 2 " + Times + " q is no difference of two squares.");
    Expect_Line(even.Lines[2], "Trial division: Found 2 " + Times + " 11 after 1 division");
    // The working closes with two lines of summary, and [-2] is the first of them, the one with
    // the count. 22 is 10110 in binary, hence 5 bits, and a count of one takes the singular.
    EXPECT_EQ(even.Working.end()[-2], "n has 5 bits: trial division needed 1 division.");
}

// Here the methods end in three different ways: rho finds the primes, Fermat gives up at its step
// limit, and trial division is stopped from its own progress callback. The key set from rho must
// survive the other two.
TEST(BreakKeyTextTest, The64BitExampleKeepsRhosKeySetWhenTrialDivisionIsCancelled) {
    std::stop_source stop;
    std::vector<Method> progress;
    std::vector<std::string> done;
    Break_Callbacks callbacks;
    callbacks.Progress = [&](Method which, double fraction) {
        EXPECT_GE(fraction, 0.0);
        EXPECT_LE(fraction, 1.0);
        progress.push_back(which);
        // The stop is asked for at the first sign of trial division. Left alone it would need
        // 1250000001 divisions to reach 2500000001.
        if (which == Method::Trial_Division) {
            stop.request_stop();
        }
    };
    callbacks.Method_Done = [&](const Method_Report &report) {
        done.push_back(report.Method.Line);
        // A method's report has a key set exactly when that method found the factors, so those of
        // Fermat and trial division come without one here.
        EXPECT_EQ(report.Key_Set.has_value(), report.Method.Factors.has_value());
    };
    int finished = 0;
    callbacks.Finished = [&](const Run_Report &) { ++finished; };
    const Run_Report report =
        Run_Methods(65537, 9750000021400000007ULL, stop.get_token(), callbacks);
    // A cancelled run still reports its end, and does so once.
    EXPECT_EQ(finished, 1);
    // Method_Done came once for each line and in the same order, also for the methods that found
    // nothing.
    EXPECT_EQ(done, report.Lines);
    ASSERT_EQ(report.Lines.size(), 3U);
    Expect_Line(report.Lines[0],
                "Pollard's rho: Found 2500000001 " + Times + " 3900000007 after 51513 steps");
    // Fermat would have to climb from about 3122499002 to the mean of the primes, 3200000004,
    // which is some 77.5 million steps and far over the limit of ten million.
    EXPECT_EQ(report.Lines[1], "Fermat: Stopped after 10000000 steps: p and q are far apart, so "
                               "Fermat is slow here.");
    EXPECT_TRUE(Number_Between(report.Lines[2], Cancelled_Division, " divisions."))
        << report.Lines[2];
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), Method::Trial_Division);
    ASSERT_TRUE(report.Key_Set);
    // Usable is false below because n is far above 2147483647; the private exponent is still
    // worked out in full.
    EXPECT_EQ(report.Key_Set->Private_D, "1523563027810473473");
    EXPECT_EQ(report.Key_Set->Phi, "9750000015000000000");
    EXPECT_FALSE(report.Key_Set->Usable);
    // The check e x d = k x phi + 1 with a product above 2^64:
    // 65537 x 1523563027810473473 = 99849750153615000000001.
    EXPECT_NE(std::find(report.Working.begin(), report.Working.end(),
                        "65537 " + Times + " 1523563027810473473 = 10241 " + Times +
                            " 9750000015000000000 + 1 = 99849750153615000000001"),
              report.Working.end());
    // The Euclid table's columns widen for nineteen-digit numbers: every row
    // as long as the headings.
    const auto table = std::find(report.Working.begin(), report.Working.end(),
                                 "Extended Euclidean algorithm on phi(n) and e:");
    // The rows are reached by counting on from this heading, so it has to be found before anything
    // is read past it.
    ASSERT_NE(table, report.Working.end());
    // table[1] is the line of column headings, and the rows start at table + 2. The line that
    // begins with "d = " ends the table and is not set in columns.
    const std::size_t width = table[1].size();
    // The narrow headings are 35 characters wide, as in the 3233 example. A wider line shows that
    // the columns really grew, and not merely that rows and headings agree.
    EXPECT_GT(width, std::string("  quotient   remainder  coefficient").size());
    for (auto row = table + 2; row != report.Working.end() && !row->starts_with("d = "); ++row) {
        EXPECT_EQ(row->size(), width) << *row;
        EXPECT_NE(row->find("  "), std::string::npos) << *row;
    }
    // The count is cut out by taking off the lengths of the text before and after it. The two
    // spaces in the second literal are the last of the front part and the first of the back part.
    // This relies on the form checked above by Number_Between.
    const std::string divisions = report.Lines[2].substr(
        std::string("Trial division: Cancelled after ").size(),
        report.Lines[2].size() - std::string("Trial division: Cancelled after  divisions.").size());
    // The summary takes the divisions made up to the stop, so it has to agree with the method's
    // own line.
    EXPECT_EQ(report.Working.end()[-2],
              "n has 64 bits: trial division needed " + divisions + " divisions.");
}

TEST(BreakKeyTextTest, MethodsNotBegunWhenStoppedAreNotRun) {
    std::stop_source stop;
    Break_Callbacks callbacks;
    // The stop comes from within rho's own report, after rho is done and before Fermat begins,
    // which is why rho keeps its result and the other two are not started.
    callbacks.Method_Done = [&](const Method_Report &) { stop.request_stop(); };
    const Run_Report report = Run_Methods(17, 3233, stop.get_token(), callbacks);
    ASSERT_EQ(report.Lines.size(), 3U);
    Expect_Line(report.Lines[0], "Pollard's rho: Found 53 " + Times + " 61 after 6 steps");
    EXPECT_EQ(report.Lines[1], "Fermat: Not run.");
    EXPECT_EQ(report.Lines[2], "Trial division: Not run.");
    ASSERT_TRUE(report.Key_Set);
    EXPECT_EQ(report.Key_Set->Private_Pair, "2753, 3233");
    EXPECT_EQ(report.Working.end()[-2], "n has 12 bits: trial division needed 0 divisions.");

    // A stop once asked for cannot be taken back, and asking again changes nothing, so this run
    // begins with its token already stopped.
    stop.request_stop();
    const Run_Report none = Run_Methods(17, 3233, stop.get_token(), {});
    EXPECT_EQ(none.Lines, (std::vector<std::string>{"Pollard's rho: Not run.", "Fermat: Not run.",
                                                    "Trial division: Not run."}));
    EXPECT_FALSE(none.Key_Set);
}

// A stop asked for once the reports of the first Shown methods had shown:
// those keep what they found, the later ones read as cancelled whatever they
// came to, and a method that did not run stays "Not run.".
TEST(BreakKeyTextTest, AStopAskedForCancelsEveryMethodNotYetShown) {
    // One full run serves as the input for each value of shown below, so the three methods have
    // finished and it is Cancelled_After alone that makes the difference.
    const Run_Report all = Run_Methods(17, 3233, {}, {});
    // A cancelled line keeps the count of work done but loses the primes and the time, and the
    // singular stays for Fermat's one step.
    const std::vector<std::string> cancelled = {"Pollard's rho: Cancelled after 6 steps.",
                                                "Fermat: Cancelled after 1 step.",
                                                "Trial division: Cancelled after 27 divisions."};
    for (std::size_t shown = 0; shown <= 3; ++shown) {
        const Run_Report report = Cancelled_After(all, shown);
        ASSERT_EQ(report.Lines.size(), 3U);
        for (std::size_t i = 0; i < 3; ++i) {
            // With shown = 1, rho's line stays as it was and the lines of Fermat and trial
            // division turn into cancelled ones.
            EXPECT_EQ(report.Lines[i], i < shown ? all.Lines[i] : cancelled[i]) << shown;
        }
        // Rho comes first and found the primes, so its report alone is enough for a key set; with
        // shown = 0 there is none, even though the run had worked it out.
        EXPECT_EQ(report.Key_Set.has_value(), shown > 0) << shown;
        if (report.Key_Set) {
            EXPECT_EQ(report.Key_Set->Private_Pair, "2753, 3233");
        }
        // The part of the working that follows from the primes must come and go with the key set,
        // or the text would give away a result that the lines call cancelled.
        const auto phi =
            std::find(report.Working.begin(), report.Working.end(),
                      "phi(n) = (p - 1) " + Times + " (q - 1) = 52 " + Times + " 60 = 3120");
        EXPECT_EQ(phi != report.Working.end(), shown > 0) << shown;
        // The number of divisions is a fact of the run and does not depend on how many reports
        // were shown.
        EXPECT_EQ(report.Working.end()[-2], "n has 12 bits: trial division needed 27 divisions.");
    }
    // At the one end the cancelled line takes the place of rho's table in the working; at the
    // other, with the three methods shown, the working comes back unchanged.
    EXPECT_EQ(Cancelled_After(all, 0).Working.front(), cancelled[0]);
    EXPECT_EQ(Cancelled_After(all, 3).Working, all.Working);

    std::stop_source stop;
    Break_Callbacks callbacks;
    callbacks.Method_Done = [&](const Method_Report &) { stop.request_stop(); };
    const Run_Report stopped =
        Cancelled_After(Run_Methods(17, 3233, stop.get_token(), callbacks), 0);
    EXPECT_EQ(stopped.Lines, (std::vector<std::string>{cancelled[0], "Fermat: Not run.",
                                                       "Trial division: Not run."}));
    EXPECT_FALSE(stopped.Key_Set);

    // A pair that cannot be broken keeps its line.
    const Run_Report prime = Cancelled_After(Run_Methods(17, 3221, {}, {}), 0);
    // A refused pair has an Error and no method lines, so Cancelled_After also has to cope with a
    // report whose Lines are empty.
    EXPECT_EQ(prime.Error, "n is a prime: it has no two prime factors.");
}

// Whether the thread with this kernel id still exists in this process. The
// kernel removes an ended thread's entry a moment after join has returned,
// so a thread that is ending is given a few seconds to go.
bool Thread_Alive(pid_t thread) {
    // Linux keeps one entry here for each thread of the process, named by its kernel id, which is
    // what gettid gives; a std::thread::id would not do. An id of 0, not yet set, has no entry and
    // would read as ended, so the tests first wait for a progress report.
    const std::filesystem::path entry = "/proc/self/task/" + std::to_string(thread);
    // 500 waits of 10 ms make five seconds at most, and the loop ends as soon as the entry is
    // gone.
    for (int i = 0; i < 500 && std::filesystem::exists(entry); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::filesystem::exists(entry);
}

std::string This_Thread_Name() {
    // Linux thread names have at most 15 characters and a closing zero, and the call fails with a
    // smaller buffer. The array starts zeroed, so a failed call gives an empty name.
    std::array<char, 16> name{};
    pthread_getname_np(pthread_self(), name.data(), name.size());
    return name.data();
}

// What a run told its callbacks, on its thread, for the test's thread.
struct Told {
    // Guards the fields below, which the callbacks write on the run's thread and the test reads on
    // its own. The callbacks hold a pointer to this object, so it must outlive the run: the tests
    // declare it before the Worker_Thread.
    std::mutex lock;
    std::condition_variable changed;
    std::vector<Method> progress;
    pid_t worker = 0; // the kernel id of the thread that calls back
    std::string worker_name;
    std::vector<std::string> lines;
    int finished = 0;
    Run_Report report;

    Break_Callbacks Callbacks() {
        Break_Callbacks callbacks;
        callbacks.Progress = [this](Method which, double) {
            const std::lock_guard<std::mutex> hold(lock);
            worker = gettid();
            worker_name = This_Thread_Name();
            progress.push_back(which);
            changed.notify_all();
        };
        // This one wakes nobody, unlike the other two callbacks, so a wait for a condition on
        // lines would not be looked at again until the next progress or the end.
        callbacks.Method_Done = [this](const Method_Report &done) {
            const std::lock_guard<std::mutex> hold(lock);
            lines.push_back(done.Method.Line);
        };
        // The count and the copy of the report change under one lock, so whoever sees finished ==
        // 1 also sees the complete report.
        callbacks.Finished = [this](const Run_Report &all) {
            const std::lock_guard<std::mutex> hold(lock);
            ++finished;
            report = all;
            changed.notify_all();
        };
        return callbacks;
    }

    template <class Condition> void Wait_For(Condition &&holds) {
        // The condition runs with the lock held: it may read the fields freely but must not lock
        // again, as the mutex is not recursive. There is no time limit, so it has to be something
        // the run is sure to reach.
        std::unique_lock<std::mutex> hold(lock);
        // The condition is tested before the first sleep and after each waking, so a change made
        // before the wait began is not missed and a chance waking does no harm.
        changed.wait(hold, holds);
    }
};

// Two primes just below 2^30: a 60-bit n that rho and Fermat break at once
// and trial division only after 2^29 divisions.
constexpr std::uint64_t Sixty_Bit_N = 1073741789ULL * 1073741783ULL;

// The run of the methods on a thread of its own, named as the window names it.
std::unique_ptr<Worker_Thread> Start_Run(std::uint64_t E, std::uint64_t N, Told &Listener) {
    // The numbers and the callbacks are held by value because the thread works on after this
    // function has returned. The report that Run_Methods returns is dropped; the test gets it
    // through Finished.
    return std::make_unique<Worker_Thread>(
        Break_Thread_Name, [E, N, callbacks = Listener.Callbacks()](std::stop_token Stop) {
            Run_Methods(E, N, std::move(Stop), callbacks);
        });
}

TEST(BreakRunTest, CancelDuringTrialDivisionKeepsTheKeySetAndLeavesNoThread) {
    Told told;
    {
        // The inner block destroys the run before the checks below, so that the thread can be
        // looked for after its end. The lock is taken after that too, when no callback can be
        // waiting for it.
        const std::unique_ptr<Worker_Thread> run = Start_Run(65537, Sixty_Bit_N, told);
        // A cancel before this point could find trial division not yet begun, and its line would
        // then read "Not run." and not give a count.
        told.Wait_For([&] {
            return !told.progress.empty() && told.progress.back() == Method::Trial_Division;
        });
        run->Cancel();
        // The run has to end through Cancel by itself, while its object still exists, and not
        // through the destruction at the end of the block.
        told.Wait_For([&] { return told.finished == 1; });
    }
    const std::lock_guard<std::mutex> hold(told.lock);
    EXPECT_NE(told.worker, gettid());
    EXPECT_EQ(told.worker_name, "rsa-break");
    EXPECT_FALSE(Thread_Alive(told.worker));
    EXPECT_EQ(told.finished, 1);
    EXPECT_EQ(told.lines, told.report.Lines);
    ASSERT_EQ(told.report.Lines.size(), 3U);
    const std::string rho = told.report.Lines[0];
    // Rho's line holds two numbers that are not fixed here, the steps and the time, and
    // Number_Between checks one, so the line is cut at this phrase and its halves are checked
    // apart.
    const std::size_t steps_end = rho.find(" steps in ");
    EXPECT_TRUE(Number_Between(rho.substr(0, steps_end),
                               "Pollard's rho: Found 1073741783 " + Times + " 1073741789 after ",
                               ""))
        << rho;
    // The test for npos has to come first: substr from npos would throw and not merely fail the
    // check.
    EXPECT_TRUE(steps_end != std::string::npos &&
                Number_Between(rho.substr(steps_end), " steps in ", " ms.", 3))
        << rho;
    // The primes differ by 6, so their mean 1073741786 is the first a tried, and a^2 - n = 9 =
    // 3^2.
    Expect_Line(told.report.Lines[1],
                "Fermat: Found 1073741783 " + Times + " 1073741789 after 1 step");
    EXPECT_TRUE(Number_Between(told.report.Lines[2], Cancelled_Division, " divisions."))
        << told.report.Lines[2];
    ASSERT_TRUE(told.report.Key_Set);
    EXPECT_EQ(told.report.Key_Set->Private_D, "511696070439736089");
}

TEST(BreakRunTest, DestroyingARunMidWayStopsItAndLeavesNoThread) {
    Told told;
    std::unique_ptr<Worker_Thread> run = Start_Run(65537, Sixty_Bit_N, told);
    // The first progress of whichever method is enough here, so the run may be destroyed at
    // different points, and the check of the last line accepts both outcomes.
    told.Wait_For([&] { return !told.progress.empty(); });
    // The lock must be free here: destruction waits for the thread, and a callback blocked on the
    // lock would keep that thread from ending. The checks below read finished without waiting, so
    // they also require that the last callback has returned by now.
    run.reset();
    const std::lock_guard<std::mutex> hold(told.lock);
    EXPECT_NE(told.worker, gettid());
    EXPECT_FALSE(Thread_Alive(told.worker));
    // Finished came before the thread ended; trial division, which would
    // take seconds, was stopped in its course or before it began.
    EXPECT_EQ(told.finished, 1);
    ASSERT_EQ(told.report.Lines.size(), 3U);
    EXPECT_TRUE(Number_Between(told.report.Lines[2], Cancelled_Division, " divisions.") ||
                told.report.Lines[2] == "Trial division: Not run.")
        << told.report.Lines[2];
}

} // namespace
