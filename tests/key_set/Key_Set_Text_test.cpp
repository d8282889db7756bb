// What the key-set window shows, as text: the digit filter of its inputs and
// where it leaves the caret, the inputs read as numbers, the pairs, each
// message for bad input, and the working for the About window's first sample.
#include "key_set/Key_Set_Text.h"

#include "vcl/Edit_Filter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Key_Set_Text;

// Each row sends one text and selection through the filter and compares both the text kept and the
// selection. The rows cover dropped characters, the ten-digit limit at either end, and text that
// filters to nothing, where the caret must land on 0.
TEST(KeySetTextTest, InputsKeepTheFirstTenDigitsAndTheCaretStaysBetweenTheSameCharacters) {
    const struct {
        const char *what;
        std::string text;
        // Positions are not bytes: U+1F600 counts as two, as in UTF-16, so in its row a caret at 3
        // stands just before the digit 2.
        int start, length;
        std::string expected;
        // The new start is the number of kept digits before the old one: in "12a345" the caret at
        // 3 has 1 and 2 before it, so it moves to 2. A selection shrinks the same way: the three
        // characters selected in "1a2b3" hold only the digit 2, so start 1 and length 1 remain.
        int expected_start, expected_length;
    } cases[] = {
        {"digits stay", "12345", 3, 0, "12345", 3, 0},
        {"a letter typed inside", "12a345", 3, 0, "12345", 2, 0},
        {"a pasted mix", "No. 1-2 3!", 10, 0, "123", 3, 0},
        {"a superscript and a fraction",
         "4\u00B2\u00BD"
         "2",
         3, 0, "42", 1, 0},
        {"a character of two positions",
         "1\U0001F600"
         "2",
         3, 0, "12", 1, 0},
        {"an eleventh digit at the end", "12345678901", 11, 0, "1234567890", 10, 0},
        {"an eleventh digit at the start", "91234567890", 1, 0, "9123456789", 1, 0},
        {"a selection over dropped characters", "1a2b3", 1, 3, "123", 1, 1},
        {"an empty field", "", 0, 0, "", 0, 0},
        {"only spaces", "   ", 2, 0, "", 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // As an input field of the window keeps it, with the caret rule.
        const Filtered_Input result = Keep_With_Caret(
            [](std::string_view Text) { return Filter_Input(Text); }, {c.text, c.start, c.length});
        EXPECT_EQ(result.Text, c.expected) << c.what;
        EXPECT_EQ(result.Sel_Start, c.expected_start) << c.what;
        EXPECT_EQ(result.Sel_Length, c.expected_length) << c.what;
    }
}

// Read_Input stops after ten digits unless its second argument sets a smaller limit, so 23 nines
// read as 9999999999 instead of overflowing 64 bits.
TEST(KeySetTextTest, InputsReadAsNumbersAndPairsAreWrittenAsTheKeyPairFieldsHoldThem) {
    const struct {
        const char *Name;
        const char *text;
        // No digit at all gives nullopt, not 0, because the two are treated differently: an empty
        // p stays without a message, while a typed 0 is refused as not a prime.
        std::optional<std::uint64_t> value;
    } cases[] = {{"empty", "", std::nullopt},
                 {"no digit", "abc", std::nullopt},
                 {"leading zeros", "007", 7},
                 {"ten digits", "9999999999", 9999999999},
                 {"only the first ten digits count", "99999999999999999999999", 9999999999}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Read_Input(c.text), c.value) << c.text;
    }
    // A field of fewer digits reads only those.
    EXPECT_EQ(Read_Input("12a3456", 3), 123U);
    EXPECT_EQ(Read_Input("x", 3), std::nullopt);
    EXPECT_EQ(Pair_Text(7, 486982313), "7, 486982313");
    EXPECT_EQ(Pair_Text(278248999, 486982313), "278248999, 486982313");
}

// What is wrong is said with the numbers that show it: a p or q that is not
// a prime with its prime factors, an e with the factor it shares with phi(n).
// Where only e is at fault, n and phi(n) show, so that a better e can be
// chosen against them; d and the pairs never show without a key set.
TEST(KeySetTextTest, BadInputShowsItsMessageAndNoKeySet) {
    const struct {
        const char *Name;
        // Checks run in the order p, q, the two together, then e, and the first that fails gives
        // the only message: with p empty nothing is said about q = 4, and p = 0 hides that q = 9
        // is composite too.
        const char *p, *q, *e;
        std::string message;
        // The smallest valid exponent, present even when the typed e is bad. phi(n) = 120 = 2 * 2
        // * 2 * 3 * 5 rules out 3 to 6, so the hint is 7; phi(n) = 2 has none and leaves it empty.
        std::string hint;
        std::string n, phi;
    } cases[] = {
        {"p empty: nothing to say", "", "4", "4", "", "", "", ""},
        {"p composite", "15", "", "", "p is not a prime: 15 = 3 \xC3\x97 5.", "", "", ""},
        {"p 91", "91", "53", "", "p is not a prime: 91 = 7 \xC3\x97 13.", "", "", ""},
        {"p the square of a prime", "49", "", "", "p is not a prime: 49 = 7 \xC3\x97 7.", "", "",
         ""},
        {"p a strong pseudoprime to the first four prime bases", "3215031751", "7", "",
         "p is not a prime: 3215031751 = 151 \xC3\x97 751 \xC3\x97 28351.", "", "", ""},
        {"p 1", "1", "", "", "p is not a prime: primes start at 2.", "", "", ""},
        {"p 0", "0", "9", "", "p is not a prime: primes start at 2.", "", "", ""},
        {"q empty: nothing to say", "7", "", "", "", "", "", ""},
        {"q 12", "61", "12", "", "q is not a prime: 12 = 2 \xC3\x97 2 \xC3\x97 3.", "", "", ""},
        {"q ten digits", "61", "9999999999", "",
         "q is not a prime: 9999999999 = 3 \xC3\x97 3 \xC3\x97 11 \xC3\x97 41 \xC3\x97 271 "
         "\xC3\x97 9091.",
         "", "", ""},
        {"q 1", "7", "1", "", "q is not a prime: primes start at 2.", "", "", ""},
        {"q 0", "7", "0", "", "q is not a prime: primes start at 2.", "", "", ""},
        {"p equal to q", "7", "7", "", "p and q must be different primes.", "", "", ""},
        {"n above the bound", "9999999967", "9999999943", "",
         "n = p \xC3\x97 q must not be above 2147483647, the largest modulus Encode / Decode "
         "takes.",
         "", "", ""},
        {"phi 2: no valid e", "2", "3", "",
         "phi(n) = 2 leaves no exponent e from 3 up: choose larger primes.", "", "6", "2"},
        {"phi 2 with a typed e", "2", "3", "3", "e must be at least 3 and below phi(n).", "", "6",
         "2"},
        {"e below 3", "11", "13", "2", "e must be at least 3 and below phi(n).", "7", "143", "120"},
        {"e phi itself", "11", "13", "120", "e must be at least 3 and below phi(n).", "7", "143",
         "120"},
        {"e shares 3 with phi", "11", "13", "9",
         "e shares the factor 3 with phi(n) = 120; choose another e.", "7", "143", "120"},
        {"e shares 4, the greatest common divisor, not 2", "61", "53", "4",
         "e shares the factor 4 with phi(n) = 3120; choose another e.", "7", "3233", "3120"},
        {"e shares 60 with phi", "61", "53", "60",
         "e shares the factor 60 with phi(n) = 3120; choose another e.", "7", "3233", "3120"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const Key_Set_View view = Describe(c.p, c.q, c.e);
        const std::string what = std::string(c.p) + " " + c.q + " " + c.e;
        EXPECT_EQ(view.Error, c.message) << what;
        EXPECT_EQ(view.Exponent_Hint, c.hint) << what;
        EXPECT_FALSE(view.Complete) << what;
        EXPECT_EQ(view.Modulus_N, c.n) << what;
        EXPECT_EQ(view.Phi, c.phi) << what;
        for (const std::string &result : {view.Private_D, view.Public_Pair, view.Private_Pair}) {
            EXPECT_EQ(result, "") << what;
        }
        EXPECT_TRUE(view.Working.empty()) << what;
    }
}

TEST(KeySetTextTest, TheFirstSampleKeySetWithItsWorking) {
    const Key_Set_View view = Describe("15859", "30707", "7");
    ASSERT_TRUE(view.Complete);
    EXPECT_EQ(view.Error, "");
    EXPECT_EQ(view.Modulus_N, "486982313");
    EXPECT_EQ(view.Phi, "486935748");
    EXPECT_EQ(view.Private_D, "278248999");
    EXPECT_EQ(view.Public_Pair, "7, 486982313");
    EXPECT_EQ(view.Private_Pair, "278248999, 486982313");
    // The hint does not depend on the typed 7: phi(n) is a multiple of 3 and of 4, so 5 is the
    // smallest exponent that fits.
    EXPECT_EQ(view.Exponent_Hint, "5");
    EXPECT_EQ(view.Remark, "");
    // In the table each new remainder is the one two rows up minus the quotient times the one
    // above, and the coefficient follows the same rule: 486935748 - 69562249 * 7 = 5 and 0 -
    // 69562249 * 1 = -69562249. The rows end at remainder 1, whose coefficient is the inverse of
    // e; being negative here, it gets phi(n) added to become d.
    const std::vector<std::string> working = {
        "n = p \u00D7 q = 15859 \u00D7 30707 = 486982313",
        "phi(n) = (p - 1) \u00D7 (q - 1) = 15858 \u00D7 30706 = 486935748",
        "e = 7",
        "",
        "Extended Euclidean algorithm on phi(n) and e:",
        "  quotient   remainder  coefficient",
        "             486935748            0",
        "                     7            1",
        "  69562249           5    -69562249",
        "         1           2     69562250",
        "         2           1   -208686749",
        "d = -208686749 + 486935748 = 278248999",
        "",
        "Check: e \u00D7 d = k \u00D7 phi(n) + 1",
        "7 \u00D7 278248999 = 4 \u00D7 486935748 + 1 = 1947742993",
        "",
        "Messages from 0 to 486982312 come back unchanged.",
    };
    EXPECT_EQ(view.Working, working);
}

// phi(n) = 52 * 60 = 3120 and e is one less, so e * e leaves 1 when divided by phi(n) and e is its
// own inverse. The set is valid, so the notice goes to Remark and Error stays empty.
TEST(KeySetTextTest, AKeySetWhosePrivateExponentEqualsItsPublicOneIsRemarked) {
    const Key_Set_View view = Describe("53", "61", "3119");
    ASSERT_TRUE(view.Complete);
    EXPECT_EQ(view.Error, "");
    EXPECT_EQ(view.Private_Pair, view.Public_Pair);
    EXPECT_EQ(view.Remark,
              "d equals e: the private pair is the public pair, so this key set hides nothing.");
}

TEST(KeySetTextTest, AnEmptyExponentUsesTheSmallestValidOneAndSaysSo) {
    // phi(n) = 14656 * 25762 is no multiple of 3, so 3 already fits and the pair is built from it
    // as if it had been typed.
    const Key_Set_View view = Describe("14657", "25763", "");
    ASSERT_TRUE(view.Complete);
    EXPECT_EQ(view.Exponent_Hint, "3");
    EXPECT_EQ(view.Public_Pair, "3, 377608291");
    // Guards the index below: reading Working[2] of a shorter vector would be undefined. The line
    // for e is the third, after n and phi(n).
    ASSERT_GE(view.Working.size(), 3U);
    EXPECT_EQ(view.Working[2], "e = 3, the smallest from 3 up that shares no factor with phi(n)");
    EXPECT_EQ(view.Working.back(), "Messages from 0 to 377608290 come back unchanged.");
    // The second sample's own e gives its own d.
    EXPECT_EQ(Describe("14657", "25763", "5").Private_Pair, "151027149, 377608291");
}

} // namespace
