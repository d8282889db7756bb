// The Working window's text, worked out from the coded rows without any
// window: headings, notes, tables and refusals.
#include "working/Working_Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Text_Rules::Coded_Row;

// The lookup can come back empty, so the failed expectation names the inputs, and the default row
// lets the test run on to its other cases instead of reading an empty optional.
Coded_Row Row(const char *message, const char *key_pair) {
    const std::optional<Coded_Row> row = Text_Rules::Transform_Row(message, key_pair);
    EXPECT_TRUE(row.has_value()) << message << " with " << key_pair;
    return row.value_or(Coded_Row{});
}

// Whether Expected's lines stand in Actual in their order.
bool In_Order(const Lines &actual, const Lines &expected) {
    // The search only moves forward from the last match. Other lines may stand between two
    // expected ones, but an expected line that occurs only before the last match counts as
    // missing.
    auto at = actual.begin();
    for (const std::string &line : expected) {
        at = std::find(at, actual.end(), line);
        if (at == actual.end()) {
            return false;
        }
        // Steps past the match, so that two equal expected lines need two lines in the text, not
        // one counted twice.
        ++at;
    }
    return true;
}

TEST(WorkingTextTest, EachRowIsWorkedOutFromTheNumbersTheTransformRead) {
    // Each case holds the inputs as typed. Worked numbers: bit 4 of the exponent 17 multiplies 65
    // by 789, and 51285 mod 3233 is 2790; 18446744073709551633 is 2^64 + 17, so it wraps to 17;
    // 5000 mod 3233 is 1767, the value in row 0.
    const struct {
        const char *name;
        // Chooses between the headings "First coded message" and "Second coded message".
        bool second;
        const char *message, *key_pair;
        Lines expected; // in this order among the lines
        Lines absent;
    } rows[] = {
        {"a whole table",
         false,
         "65",
         "17, 3233",
         {"First coded message: 65^17 mod 3233 = 2790",
          "The exponent 17 is 10001 in binary: one row per bit, lowest first.",
          " k  bit  65^(2^k) mod 3233  result", " 0    1                 65      65",
          " 4    1                789    2790"},
         {}},
        {"the second row reads the first coded message",
         true,
         "-1",
         "2753, 3233",
         {"Second coded message: 1^2753 mod 3233 = 1",
          "The first coded message -1 is read as 1: only its digits count."},
         {}},
        {"a message not below its modulus",
         false,
         "5000",
         "17, 3233",
         {"First coded message: 5000^17 mod 3233 = 139",
          "The message is not below the modulus 3233, so it cannot come back unchanged."},
         {}},
        {"digits that pass 64 bits",
         false,
         "65",
         "18446744073709551633, 3233",
         {"First coded message: 65^17 mod 3233 = 2790",
          "The exponent's digits 18446744073709551633 pass 64 bits and wrap: the value used is "
          "17."},
         {}},
        {"operands above the bound are refused, without a table",
         false,
         "123456789012",
         "2147483648, 4294967296",
         {"First coded message: 123456789012^2147483648 mod 4294967296 is refused: -1",
          "Refused: the message 123456789012 is above 2147483647, the largest operand.",
          "Refused: the exponent 2147483648 is above 2147483647, the largest operand.",
          "Refused: the modulus 4294967296 is above 2147483647, the largest operand."},
         {"The exponent 2147483648 is 10000000000000000000000000000000 in binary: one row per "
          "bit, lowest first."}},
        {"the second row refused, its operand named below",
         true,
         "123456789012",
         "17, 99999999999",
         {"Second coded message: 123456789012^17 mod 99999999999 is refused: -1",
          "Refused: the message 123456789012 is above 2147483647, the largest operand.",
          "Refused: the modulus 99999999999 is above 2147483647, the largest operand."},
         {"Second coded message: 123456789012^17 mod 99999999999 = -1"}},
        {"a message not below its modulus shows reduced in row 0",
         false,
         "5000",
         "17, 3233",
         {" k  bit  5000^(2^k) mod 3233  result", " 0    1                 1767    1767",
          " 4    1                  205     139"},
         {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const Lines lines = Working_Text::Row_Lines(row.second, Row(row.message, row.key_pair));
        EXPECT_TRUE(In_Order(lines, row.expected)) << testing::PrintToString(lines);
        // Lines are compared whole, so an absent line must be spelled exactly as the text would
        // write it; a misspelt one would pass unnoticed.
        for (const std::string &line : row.absent) {
            EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 0) << line;
        }
    }
}

TEST(WorkingTextTest, TheWholeTextShowsTheRowsThatShowOrSaysHowToGetOne) {
    const Coded_Row first = Row("65", "17, 3233");
    // This row undoes the first: 2790 is what 65 was coded as, and 17 * 2753 = 46801 is 1 modulo
    // 780.
    const Coded_Row second = Row("2790", "2753, 3233");
    EXPECT_EQ(Working_Text::Lines({}), Lines{Working_Text::No_Coded_Message});

    const Lines both = Working_Text::Lines({first, second});
    const Lines first_lines = Working_Text::Row_Lines(false, first);
    const Lines second_lines = Working_Text::Row_Lines(true, second);
    Lines expected = first_lines;
    // One empty line parts the two tables when both rows are there.
    expected.emplace_back();
    expected.insert(expected.end(), second_lines.begin(), second_lines.end());
    EXPECT_EQ(both, expected);
    // With the first row missing, the second stands alone: no empty line before it and no word
    // about the first.
    EXPECT_EQ(Working_Text::Lines({std::nullopt, second}), second_lines);
}

TEST(WorkingTextTest, TheLinesToReadWholeAreTheSampleSetsHeadingsAndTables) {
    const Lines reading = Working_Text::Reading_Lines();
    // Each message here is its modulus less 1, which acts as -1, and an odd power of -1 is -1
    // again. So 486982312 comes back unchanged under both 7 and 278248999.
    for (const char *heading : {"First coded message: 486982312^7 mod 486982313 = 486982312",
                                "Second coded message: 486982312^278248999 mod 486982313 = "
                                "486982312",
                                "First coded message: 377608290^5 mod 377608291 = 377608290"}) {
        EXPECT_EQ(std::count(reading.begin(), reading.end(), heading), 1) << heading;
    }
    for (const std::string &line : reading) {
        EXPECT_FALSE(line.empty());
        // Sentences end in a full stop while headings and table rows do not, so the last character
        // tells them apart.
        EXPECT_NE(line.back(), '.') << "a sentence may scroll: " << line;
    }
}

} // namespace
