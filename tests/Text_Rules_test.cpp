#include "Text_Rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace Text_Rules;

namespace {

struct Text_Case {
    // Held as std::string because one input contains a NUL byte: that row passes its length, 3,
    // since construction from a bare literal would stop at the NUL.
    std::string input, expected;
};

TEST(Filter_Message, KeepsTheFirstTwelveDigitsOnly) {
    const Text_Case cases[] = {
        {"", ""},
        {"0042", "0042"},
        {"12a3", "123"},
        {"-1", "1"},
        {"1 2,3.4\t5\n6", "123456"},
        {"1234567890123", "123456789012"},
        {"9123456789012", "912345678901"},
        {"ab12345678901234567cd", "123456789012"},
        {std::string("1\0"
                     "2",
                     3),
         "12"},
        {"\xef\xbc\x91"
         "5",
         "5"}, // bytes above 127 are never digits
    };
    for (const Text_Case &c : cases) {
        EXPECT_EQ(Filter_Message(c.input), c.expected) << c.input;
    }
}

TEST(Filter_Key_Pair, KeepsDigitsOneCommaAndOneSpaceAfterIt) {
    const Text_Case cases[] = {
        {"", ""},
        {"17, 3233", "17, 3233"},
        {"17,3233", "17,3233"},
        {"17,  3233", "17, 3233"},
        {"1 7,3233", "17,3233"},
        {"17 ,3233", "17,3233"},
        {",17,32", ",1732"},
        {"1,2, 3", "1,23"},
        {", ", ", "},
        {" ,", ","},
        {"abc -+.", ""},
        {"   ", ""},
        {"17,\t3233\r\n", "17,3233"},
        {"1,2 3", "1,23"},
    };
    for (const Text_Case &c : cases) {
        EXPECT_EQ(Filter_Key_Pair(c.input), c.expected) << c.input;
    }
}

// Non-digits are skipped, so "-1" reads as 1, and a negative result can come only from wrapping:
// 2^64 - 1 reads as -1.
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

TEST(Split_Key_Pair, ExponentBeforeTheFirstCommaModulusAfter) {
    struct {
        const char *text;
        std::int64_t exponent, modulus;
    } const cases[] = {
        {"17, 3233", 17, 3233}, {"17", 17, 0},       {",3233", 0, 3233},
        {"1,2,3", 1, 23},       {"007,0011", 7, 11}, {"", 0, 0},
    };
    for (const auto &c : cases) {
        const Key_Numbers key = Split_Key_Pair(c.text);
        EXPECT_EQ(key.Exponent, c.exponent) << c.text;
        EXPECT_EQ(key.Modulus, c.modulus) << c.text;
    }
}

TEST(Transform, ModularPowerOrNothingWithoutPositiveKeyNumbers) {
    struct {
        const char *message, *key, *expected;
    } const cases[] = {
        {"65", "17, 3233", "2790"},
        {"2790", "2753, 3233", "65"},
        {"0065", "0017, 03233", "2790"},
        {"65", "17", ""},     // no comma: modulus 0
        {"65", ", 3233", ""}, // exponent 0
        {"65", "0,0", ""},
        {"65", "17, 18446744073709551616", ""},  // modulus wraps to zero
        {"65", "17, 9223372036854775808", ""},   // modulus wraps negative
        {"65", "17, 18446744073709551623", "4"}, // wraps to 7
        {"65", "17, 9223372036854775807", "-1"}, // positive, above the bound
        {"123456789012", "3, 1000", "-1"},
        {"-1", "5, 7", "1"},
        {"", "3, 7", "0"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Transform(c.message, c.key), c.expected) << c.message << " with " << c.key;
    }
}

// The sign must be written, since "-1" is the text Transform gives for a refusal.
TEST(Number_Text, PlainDecimal) {
    EXPECT_EQ(Number_Text(0), "0");
    EXPECT_EQ(Number_Text(-1), "-1");
    EXPECT_EQ(Number_Text(2147483646), "2147483646");
}

} // namespace
