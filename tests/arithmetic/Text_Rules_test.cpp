/*
 * Checks the text side of the calculation: filtering what is typed, reading numbers from it,
 * splitting a key into exponent and modulus, and writing the result back as text. Transform is
 * tested on whole strings, from message and key text to result text, so its cases also show how
 * wrapped numbers and refusals come out. Each test is a table of inputs and expected values and
 * keeps no state between rows.
 */
#include "arithmetic/Text_Rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace Text_Rules;

namespace {

// The strings are std::string and not char pointers, so that an input can hold a NUL byte and
// still keep its full length.
struct Text_Case {
    const char *Name;
    std::string input, expected;
};

TEST(Filter_Message, KeepsTheFirstTwelveDigitsOnly) {
    // Two literals are split on purpose. Written together, \0 followed by 2 would be read as one
    // octal escape, and \x91 followed by 5 as one longer hexadecimal escape. The NUL case also
    // passes its length of 3, since the string would otherwise end at the NUL.
    const Text_Case cases[] = {
        {"empty", "", ""},
        {"leading zeros stay", "0042", "0042"},
        {"a letter between digits", "12a3", "123"},
        {"a minus sign", "-1", "1"},
        {"spaces, comma, point, tab and newline", "1 2,3.4\t5\n6", "123456"},
        {"a thirteenth digit", "1234567890123", "123456789012"},
        {"the thirteenth digit is dropped, not the first", "9123456789012", "912345678901"},
        {"digits among letters, more than twelve", "ab12345678901234567cd", "123456789012"},
        {"a NUL byte",
         std::string("1\0"
                     "2",
                     3),
         "12"},
        {"bytes above 127 are never digits",
         "\xef\xbc\x91"
         "5",
         "5"},
    };
    for (const Text_Case &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Filter_Message(c.input), c.expected) << c.input;
    }
}

// The first comma is kept even with no digits before it, and later ones are dropped. A space
// survives only directly after the kept comma, and only once. Dropping a second comma joins the
// digits around it, so 1,2, 3 becomes 1,23.
TEST(Filter_Key_Pair, KeepsDigitsOneCommaAndOneSpaceAfterIt) {
    const Text_Case cases[] = {
        {"empty", "", ""},
        {"a pair with its space", "17, 3233", "17, 3233"},
        {"a pair without a space", "17,3233", "17,3233"},
        {"a second space after the comma", "17,  3233", "17, 3233"},
        {"a space between digits", "1 7,3233", "17,3233"},
        {"a space before the comma", "17 ,3233", "17,3233"},
        {"a leading comma and a second one", ",17,32", ",1732"},
        {"a space after the second comma", "1,2, 3", "1,23"},
        {"only a comma and its space", ", ", ", "},
        {"a space before a lone comma", " ,", ","},
        {"letters and signs", "abc -+.", ""},
        {"only spaces", "   ", ""},
        {"tab and line ends", "17,\t3233\r\n", "17,3233"},
        {"a space between modulus digits", "1,2 3", "1,23"},
    };
    for (const Text_Case &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Filter_Key_Pair(c.input), c.expected) << c.input;
    }
}

// Characters other than digits are skipped, so the minus sign of -1 has no effect and 1 is read.
// The value is built modulo 2^64 and then taken as signed, which makes 2^63 the lowest 64-bit
// number instead of an error.
TEST(Read_Number, ReadsDigitsAndWrapsIn64Bits) {
    EXPECT_EQ(Read_Number(""), 0);
    EXPECT_EQ(Read_Number("-1"), 1);
    EXPECT_EQ(Read_Number("007"), 7);
    EXPECT_EQ(Read_Number("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Read_Number("9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Read_Number("18446744073709551616"), 0);  // 2^64 wraps to zero
    EXPECT_EQ(Read_Number("18446744073709551617"), 1);  // 2^64 + 1
    EXPECT_EQ(Read_Number("18446744073709551615"), -1); // 2^64 - 1
    EXPECT_EQ(Read_Number("36893488147419103232"), 0);  // 2^65
}

// Everything after the first comma belongs to the modulus, and further commas are skipped like any
// other character that is not a digit: 1,2,3 gives modulus 23. A side without digits reads as 0.
TEST(Split_Key_Pair, ExponentBeforeTheFirstCommaModulusAfter) {
    struct {
        const char *Name;
        const char *text;
        std::int64_t exponent, modulus;
    } const cases[] = {
        {"a pair", "17, 3233", 17, 3233},     {"no comma: no modulus", "17", 17, 0},
        {"no exponent", ",3233", 0, 3233},    {"a second comma is skipped", "1,2,3", 1, 23},
        {"leading zeros", "007,0011", 7, 11}, {"empty", "", 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const Key_Numbers key = Split_Key_Pair(c.text);
        EXPECT_EQ(key.Exponent, c.exponent) << c.text;
        EXPECT_EQ(key.Modulus, c.modulus) << c.text;
    }
}

// Two kinds of failure must stay apart. An exponent or modulus that is not positive after reading
// gives empty text, even for exponent 0, where PowerMod alone would return 1. An operand above the
// bound gives the text -1. The test is made on the wrapped value: 2^64 + 7 is read as modulus 7,
// and 65^17 = 2^17 = 4 (mod 7).
TEST(Transform, ModularPowerOrNothingWithoutPositiveKeyNumbers) {
    struct {
        const char *Name;
        const char *message, *key, *expected;
    } const cases[] = {
        {"encode with the public pair", "65", "17, 3233", "2790"},
        {"decode with the private pair", "2790", "2753, 3233", "65"},
        {"leading zeros", "0065", "0017, 03233", "2790"},
        {"no comma: modulus 0", "65", "17", ""},
        {"exponent 0", "65", ", 3233", ""},
        {"both 0", "65", "0,0", ""},
        {"modulus wraps to zero", "65", "17, 18446744073709551616", ""},
        {"modulus wraps negative", "65", "17, 9223372036854775808", ""},
        {"modulus wraps to 7", "65", "17, 18446744073709551623", "4"},
        {"positive modulus above the bound", "65", "17, 9223372036854775807", "-1"},
        {"message above the bound", "123456789012", "3, 1000", "-1"},
        {"a refusal read as a message is 1", "-1", "5, 7", "1"},
        {"an empty message is 0", "", "3, 7", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Transform(c.message, c.key), c.expected) << c.message << " with " << c.key;
    }
}

// The -1 of a refusal must keep its sign in the text, although Read_Number would read it back as
// 1. The last value is the largest result possible within the bound.
TEST(Number_Text, PlainDecimal) {
    EXPECT_EQ(Number_Text(0), "0");
    EXPECT_EQ(Number_Text(-1), "-1");
    EXPECT_EQ(Number_Text(2147483646), "2147483646");
}

} // namespace
