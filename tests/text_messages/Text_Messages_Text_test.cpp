// The Text Messages window's rules, coding a short text in RSA blocks: the
// worked examples, the block size at its edges, leading zeros coming back,
// each message for bad input and their order, a wrong key pair, repeated
// blocks and blocks coded as themselves, the coded-blocks filter and the text
// field's length, and random round trips through key sets made by the
// key-set rules.
#include "arithmetic/Key_Set.h"
#include "arithmetic/Text_Coding.h"
#include "text_messages/Text_Messages_Text.h"
#include "vcl/Edit_Filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Text_Coding::Code;
using Text_Messages_Text::Describe;
using Text_Messages_Text::Text_Messages_View;

// In the cases below, Letters gives a space 00 and A to Z 01 to 26, two digits a character, so
// "HE" is 0805. Character_Codes gives a character the three digits of its ASCII code, 032 to 126,
// so "HI " is 072073032.
constexpr Code Letters = Code::Letters;
constexpr Code Characters = Code::Character_Codes;

// The lines under the table that remark on its blocks: they alone end a
// sentence.
std::vector<std::string> Remarks(const Text_Messages_View &View) {
    // The remarks keep the order of the view's lines, and the cases compare the whole vector, so a
    // remark that is missing, extra or out of place fails the test.
    std::vector<std::string> remarks;
    for (const std::string &line : View.Blocks) {
        // The view puts an empty line between its two tables, and back() on an empty string is
        // undefined, hence the first test. Headings end in a colon, and a row whose characters
        // read as question marks ends in the closing quotation mark, so neither passes for a
        // remark. The '?' is needed for the remark that asks about the other pair of the key set.
        if (!line.empty() && (line.back() == '.' || line.back() == '?')) {
            remarks.push_back(line);
        }
    }
    return remarks;
}

// The encoding table comes first when there is one, so the first line settles it. The empty() test
// keeps front() off an empty vector, which is what a view without results holds.
bool Shows_Encoding(const Text_Messages_View &View) {
    return !View.Blocks.empty() && View.Blocks.front().starts_with("Encoding");
}

// The decoding table may stand below the encoding table and an empty line, so the search goes
// through the lines instead of looking at the first one.
bool Shows_Decoding(const Text_Messages_View &View) {
    for (const std::string &line : View.Blocks) {
        if (line.starts_with("Decoding")) {
            return true;
        }
    }
    return false;
}

// HELLO is 08 05 12 12 15. With two letters a block it is cut into 0805, 1212 and 1500, the last
// filled up with a space, and 17, 3233 codes these as 937, 1924 and 717. With four letters a block
// it is 08051212 and 15000000, so two coded blocks. HI HI in character codes is "HI " twice once
// the second block is filled up, which is why its two coded blocks are equal.
TEST(TextMessagesTextTest, TheWorkedExamplesCodeAndComeBack) {
    const struct {
        const char *what;
        std::string text;
        Code code;
        std::string encode_pair, block_size, coded, decode_pair, back;
    } cases[] = {
        {"HELLO in letters", "HELLO", Letters, "17, 3233",
         "2 letters a block: 2626 < 3233 \u2264 262626.", "937 1924 717", "2753, 3233", "HELLO"},
        {"HELLO with the sample set", "HELLO", Letters, "7, 486982313",
         "4 letters a block: 26262626 < 486982313 \u2264 2626262626.", "434455388 56936073",
         "278248999, 486982313", "HELLO"},
        {"HI HI in character codes", "HI HI", Characters, "7, 486982313",
         "3 characters a block: 126126126 < 486982313 \u2264 126126126126.", "43072819 43072819",
         "278248999, 486982313", "HI HI"},
        {"small letters read as capitals", "hello", Letters, "17, 3233",
         "2 letters a block: 2626 < 3233 \u2264 262626.", "937 1924 717", "2753, 3233", "HELLO"},
    };
    for (const auto &c : cases) {
        // The decoding fields stay empty here and the encoding fields stay empty in the second
        // call, so a fault in one direction cannot be hidden by the other.
        const Text_Messages_View encoded = Describe(c.text, c.code, c.encode_pair, "", "");
        EXPECT_EQ(encoded.Block_Size, c.block_size) << c.what;
        EXPECT_EQ(encoded.Coded_Blocks, c.coded) << c.what;
        EXPECT_EQ(encoded.Encode_Message, "") << c.what;
        // The coded blocks as given, not as the encoding row wrote them.
        const Text_Messages_View decoded = Describe("", c.code, "", c.coded, c.decode_pair);
        EXPECT_EQ(decoded.Text_Back, c.back) << c.what;
        EXPECT_EQ(decoded.Decode_Message, "") << c.what;
    }
}

// The expected lines fix the column widths as well as the numbers. The Digits column keeps the
// leading zero that the number loses: "HE" is 0805 as digits but 805 as m, and 805 is padded to
// four digits again before it is read as 08 and 05. The last block reads back as "O ", yet the
// text is HELLO because the spaces at the end are taken off.
TEST(TextMessagesTextTest, TheBlocksTableForHelloShowsEveryStep) {
    const Text_Messages_View view =
        Describe("HELLO", Letters, "17, 3233", "937 1924 717", "2753, 3233");
    const std::vector<std::string> lines = {
        "Encoding with the key pair 17, 3233, 2 letters a block:",
        "Block  Characters  Digits     m  m^17 mod 3233",
        "    1        \"HE\"    0805   805            937",
        "    2        \"LL\"    1212  1212           1924",
        "    3        \"O \"    1500  1500            717",
        "",
        "Decoding with the key pair 2753, 3233, 2 letters a block of 4 digits:",
        "Block     c  c^2753 mod 3233  Digits  Characters",
        "    1   937              805    0805        \"HE\"",
        "    2  1924             1212    1212        \"LL\"",
        "    3   717             1500    1500        \"O \"",
    };
    EXPECT_EQ(view.Blocks, lines);
    EXPECT_EQ(view.Text_Back, "HELLO");
}

// The comparison with n is strict, since a block equal to n or above it could not be told from its
// remainder after decoding. So 2626 still holds one letter, because "ZZ" would be 2626 itself, and
// 2627 holds two. The upper number in the line is the largest block of one character more, which
// may equal n.
TEST(TextMessagesTextTest, ABlockHoldsTheMostCharactersWhoseLargestBlockIsBelowTheModulus) {
    const struct {
        const char *what;
        Code code;
        std::string pair;
        std::string block_size, message;
    } cases[] = {
        {"n = 27, letters", Letters, "3, 27", "1 letter a block: 26 < 27 \u2264 2626.", ""},
        {"n = 26, letters", Letters, "3, 26", "", "n must be above 26 to code a letter."},
        {"n = 127, character codes", Characters, "3, 127",
         "1 character a block: 126 < 127 \u2264 126126.", ""},
        {"n = 126, character codes", Characters, "3, 126", "",
         "n must be above 126 to code a character."},
        {"n = 2626, letters", Letters, "3, 2626", "1 letter a block: 26 < 2626 \u2264 2626.", ""},
        {"n = 2627, letters", Letters, "3, 2627", "2 letters a block: 2626 < 2627 \u2264 262626.",
         ""},
        {"the largest modulus, letters", Letters, "3, 2147483647",
         "4 letters a block: 26262626 < 2147483647 \u2264 2626262626.", ""},
        {"the largest modulus, character codes", Characters, "3, 2147483647",
         "3 characters a block: 126126126 < 2147483647 \u2264 126126126126.", ""},
        {"n = 0", Letters, "3, 0", "", "n must be above 26 to code a letter."},
    };
    for (const auto &c : cases) {
        // A text has to be given, because a modulus that is too small brings no message while the
        // text is empty. "A" has a code under both Letters and Character codes, so the modulus is
        // the one thing left to complain about.
        const Text_Messages_View view = Describe("A", c.code, c.pair, "", "");
        EXPECT_EQ(view.Block_Size, c.block_size) << c.what;
        EXPECT_EQ(view.Encode_Message, c.message) << c.what;
    }
    // Past every accepted modulus the block size still counts, without wrapping.
    EXPECT_EQ(Text_Coding::Block_Size(Letters, 18446744073709551615U), 9U);
    // Six character codes make the eighteen digits 126126126126126126, and a seventh would make
    // twenty-one, more than 64 bits hold. Likewise nine letters make eighteen digits, and ten make
    // 26262626262626262626, above 18446744073709551615. A count that built the next size in 64
    // bits without care would compare a wrapped value with n.
    EXPECT_EQ(Text_Coding::Block_Size(Characters, 18446744073709551615U), 6U);
}

// Read_Block pads the number with zeros to the full width of the block before cutting it into
// codes. With two letters, 1 becomes 0001 and reads as a space and A, and 72 becomes 0072, a space
// and an unknown code shown as "?". A number too long for the block, such as 100000 for four
// digits, keeps its digits as they are and gives one "?" for each character the block holds.
TEST(TextMessagesTextTest, LeadingZerosComeBack) {
    const struct {
        const char *what;
        std::uint64_t value;
        Code code;
        std::size_t size;
        std::string digits, characters;
        bool readable;
    } cases[] = {
        {"a letter after a space", 1, Letters, 2, "0001", " A", true},
        {"HE", 805, Letters, 2, "0805", "HE", true},
        {"four spaces", 0, Letters, 2, "0000", "  ", true},
        {"an exclamation mark", 33, Characters, 1, "033", "!", true},
        {"HI and a space", 72073032, Characters, 3, "072073032", "HI ", true},
        {"a code above Z", 72, Letters, 2, "0072", " ?", false},
        {"a code below space", 31, Characters, 1, "031", "?", false},
        {"a code above ~", 127, Characters, 1, "127", "?", false},
        {"more digits than a block holds", 100000, Letters, 2, "100000", "??", false},
        {"one digit more than a character code", 1000, Characters, 1, "1000", "?", false},
    };
    for (const auto &c : cases) {
        const Text_Coding::Read_Back back = Text_Coding::Read_Block(c.value, c.code, c.size);
        EXPECT_EQ(back.Digits, c.digits) << c.what;
        EXPECT_EQ(back.Characters, c.characters) << c.what;
        EXPECT_EQ(back.Readable, c.readable) << c.what;
    }
    // A block that starts with a space is the number 1, coded as itself.
    EXPECT_EQ(Describe(" A", Letters, "17, 3233", "", "").Coded_Blocks, "1");
    // The space at the start comes back because it belongs to the block's digits; the trimming of
    // the text that comes back touches its end alone.
    EXPECT_EQ(Describe("", Letters, "", "1", "2753, 3233").Text_Back, " A");
    // The last block is filled up with spaces, and only they count as filling.
    const std::vector<Text_Coding::Block> blocks = Text_Coding::Cut_Blocks({8, 5, 12}, Letters, 2);
    // The size is asserted before blocks[1] is read, because indexing past the end would be
    // undefined. The codes 8, 5, 12 at two a block give 0805 and 1200, so one padding space in the
    // second block and none in the first.
    ASSERT_EQ(blocks.size(), 2U);
    EXPECT_EQ(blocks[1].Digits, "1200");
    EXPECT_EQ(blocks[1].Number, 1200U);
    EXPECT_EQ(blocks[1].Padding, 1U);
    EXPECT_EQ(blocks[0].Padding, 0U);
}

TEST(TextMessagesTextTest, TheTextComesBackInBlocksOfTheDecodingPairsSize) {
    // Exponent 1 leaves each number as it is; a modulus of nine digits holds
    // four letters, eight digits, where 3233 holds two.
    const Text_Messages_View view = Describe("", Letters, "", "805 1212 1500", "1, 486982313");
    // 805 is padded to 00000805, which reads as two spaces, H and E, and 1212 likewise as two
    // spaces and LL. 1500 gives two spaces, O and a space, and that last space is trimmed. The
    // characters a block yields thus depend on the modulus typed for decoding, not on how the text
    // was cut when it was coded.
    EXPECT_EQ(view.Text_Back, "  HE  LL  O");
}

// A row reports one message at a time. For encoding the order is a number above the largest
// operand, then a modulus too small for one character, then the first character without a code.
// For decoding the first two are the same and the third is the first coded block above the largest
// operand.
TEST(TextMessagesTextTest, BadInputShowsTheFirstMessageInOrderAndNoResultsForItsRow) {
    const char *above_encode =
        "The key pair to encode has a number above 2147483647, the largest operand.";
    const char *above_decode =
        "The key pair to decode has a number above 2147483647, the largest operand.";
    // The wrapping cases show that size has to be judged from the digits as typed:
    // 18446744073709551633 is 2^64 + 17 and would pass for 17 in 64 bits, and 18446744073709551617
    // would pass for 1. The count of digits alone will not do either, since 00000000000017 is
    // accepted. Character positions count whole characters from 1, so an emoji of four bytes is
    // character 1, and the advice to choose Character codes appears where the character has such a
    // code.
    const struct {
        const char *what;
        std::string text;
        Code code;
        std::string encode_pair, coded, decode_pair;
        std::string encode_message, decode_message;
    } cases[] = {
        {"digits that wrap to a usable exponent", "HELLO", Letters, "18446744073709551633, 3233",
         "", "", above_encode, ""},
        {"a modulus one above the largest operand", "HELLO", Letters, "17, 2147483648", "", "",
         above_encode, ""},
        {"a large number comes before a small modulus", "HELLO", Letters, "99999999999, 20", "", "",
         above_encode, ""},
        {"a small modulus comes before a bad character", "HELLO!", Letters, "17, 26", "", "",
         "n must be above 26 to code a letter.", ""},
        {"a small modulus for character codes", "HELLO", Characters, "17, 126", "", "",
         "n must be above 126 to code a character.", ""},
        {"the first character without a letter code", "HI!?", Letters, "17, 3233", "", "",
         "Character 3, \"!\", has no code in Letters; choose Character codes.", ""},
        {"a character without a character code", "Caf\u00e9", Characters, "17, 3233", "", "",
         "Character 4, \"\u00e9\", has no code in Character codes.", ""},
        {"no advice where character codes cannot help", "Caf\u00e9!", Letters, "17, 3233", "", "",
         "Character 4, \"\u00e9\", has no code in Letters.", ""},
        {"a character outside the basic plane counts once", "\U0001F600A!", Letters, "17, 3233", "",
         "", "Character 1, \"\U0001F600\", has no code in Letters.", ""},
        {"a malformed byte shows as the replacement character", "A\xFF", Letters, "17, 3233", "",
         "", "Character 2, \"\uFFFD\", has no code in Letters.", ""},
        {"a digit has a character code", "HI3", Letters, "17, 3233", "", "",
         "Character 3, \"3\", has no code in Letters; choose Character codes.", ""},
        {"leading zeros make no number large", "HELLO", Letters, "00000000000017, 00000000003233",
         "", "", "", ""},
        {"a large number in the key pair to decode", "", Letters, "", "937", "2753, 99999999999",
         "", above_decode},
        {"a large number comes before a small modulus to decode", "", Letters, "", "937",
         "99999999999, 3", "", above_decode},
        {"a small modulus to decode", "", Letters, "", "937", "1, 26", "",
         "n must be above 26 to code a letter."},
        {"a small modulus to decode character codes", "", Characters, "", "937", "1, 126", "",
         "n must be above 126 to code a character."},
        {"a small modulus comes before a large coded block", "", Letters, "", "9999999999", "1, 20",
         "", "n must be above 26 to code a letter."},
        {"the first coded block above the largest operand", "", Letters, "",
         "937 9999999999 12345678901234567890123", "2753, 3233", "",
         "Coded block 2, 9999999999, is above 2147483647, the largest operand."},
        {"a coded block one above the largest operand", "", Letters, "", "2147483648", "2753, 3233",
         "", "Coded block 1, 2147483648, is above 2147483647, the largest operand."},
        {"a coded block that wraps to 1", "", Letters, "", "18446744073709551617", "2753, 3233", "",
         "Coded block 1, 18446744073709551617, is above 2147483647, the largest operand."},
    };
    for (const auto &c : cases) {
        const Text_Messages_View view =
            Describe(c.text, c.code, c.encode_pair, c.coded, c.decode_pair);
        EXPECT_EQ(view.Encode_Message, c.encode_message) << c.what;
        EXPECT_EQ(view.Decode_Message, c.decode_message) << c.what;
        // A message goes with an empty result and no table for its own row, so old or partial
        // numbers cannot be read as an answer. The other row is not looked at here.
        if (!c.encode_message.empty()) {
            EXPECT_EQ(view.Coded_Blocks, "") << c.what;
            EXPECT_FALSE(Shows_Encoding(view)) << c.what;
        }
        if (!c.decode_message.empty()) {
            EXPECT_EQ(view.Text_Back, "") << c.what;
            EXPECT_FALSE(Shows_Decoding(view)) << c.what;
        }
    }
}

// The two rows are worked out separately. A text that cannot be coded leaves the decoding of given
// blocks intact, and a decoding modulus of 9 leaves HELLO coded as 937 1924 717.
TEST(TextMessagesTextTest, OneRowsMessageLeavesTheOtherRowWorking) {
    const Text_Messages_View view =
        Describe("HI!", Letters, "17, 3233", "937 1924 717", "2753, 3233");
    EXPECT_EQ(view.Encode_Message,
              "Character 3, \"!\", has no code in Letters; choose Character codes.");
    EXPECT_EQ(view.Coded_Blocks, "");
    EXPECT_EQ(view.Text_Back, "HELLO");
    const Text_Messages_View other = Describe("HELLO", Letters, "17, 3233", "1 2", "1, 9");
    EXPECT_EQ(other.Coded_Blocks, "937 1924 717");
    EXPECT_EQ(other.Decode_Message, "n must be above 26 to code a letter.");
}

// A row stays silent until its text or blocks and its modulus are there, so half-typed input is
// not called wrong. Even a number above the largest operand passes without a message while the
// other field is empty or the pair has no digits after its comma. Exponent 0 counts as not
// computable rather than as an error.
TEST(TextMessagesTextTest, AnEmptyFieldShowsNoResultsAndNoMessage) {
    const struct {
        const char *what;
        std::string text, encode_pair, coded, decode_pair;
        // Says whether the block size line is expected. It needs a usable modulus in the pair to
        // encode, but neither a text nor an exponent: ", 3233" and "0, 3233" show it, while a pair
        // with no modulus, one that is too small or one that is too large does not.
        bool block_size;
    } cases[] = {
        {"an empty text", "", "17, 3233", "", "", true},
        {"an empty key pair to encode", "HELLO", "", "", "", false},
        {"a key pair without a comma", "HELLO", "17", "", "", false},
        {"a long exponent without a comma", "HELLO", "99999999999", "", "", false},
        {"a key pair ending in its comma", "HELLO", "17,", "", "", false},
        {"a key pair ending in the space after its comma", "HELLO", "17, ", "", "", false},
        {"no exponent: the transform does not compute", "HELLO", ", 3233", "", "", true},
        {"exponent 0: the transform does not compute", "HELLO", "0, 3233", "", "", true},
        {"no coded blocks", "", "", "", "2753, 3233", false},
        {"only a space to decode", "", "", " ", "2753, 3233", false},
        {"an empty key pair to decode", "", "", "937", "", false},
        {"a key pair to decode without its modulus", "", "", "937", "2753,", false},
        {"exponent 0 to decode", "", "", "937", "0, 3233", false},
        {"a bad character before the key pair is typed", "HI!", "", "", "", false},
        {"a bad character before the modulus is typed", "HI!", "17, ", "", "", false},
        {"a large key pair to encode and no text", "", "17, 99999999999", "", "", false},
        {"a small modulus and no text", "", "17, 26", "", "", false},
        {"a large coded block before the key pair is typed", "", "", "9999999999", "", false},
        {"a large coded block before its modulus is typed", "", "", "9999999999", "2753, ", false},
        {"a large key pair to decode and no coded blocks", "", "", "", "2753, 99999999999", false},
        {"a small modulus to decode and no coded blocks", "", "", "", "1, 26", false},
    };
    for (const auto &c : cases) {
        const Text_Messages_View view =
            Describe(c.text, Letters, c.encode_pair, c.coded, c.decode_pair);
        EXPECT_EQ(view.Encode_Message, "") << c.what;
        EXPECT_EQ(view.Decode_Message, "") << c.what;
        EXPECT_EQ(view.Coded_Blocks, "") << c.what;
        EXPECT_EQ(view.Text_Back, "") << c.what;
        EXPECT_TRUE(view.Blocks.empty()) << c.what;
        EXPECT_EQ(!view.Block_Size.empty(), c.block_size) << c.what;
    }
}

TEST(TextMessagesTextTest, AWrongKeyPairShowsQuestionMarksAndSaysWhy) {
    // Builds the full remark from the block's place, counted from 1, the number it decoded to and
    // the name of the code, so the cases below list just what differs.
    const auto remark = [](int block, const char *value, const char *code) {
        return "Block " + std::to_string(block) + " decodes to " + value +
               ", which is no text in " + code +
               ": was it coded with the other pair of this key set?";
    };
    const struct {
        const char *what;
        Code code;
        std::string coded, decode_pair, back;
        std::vector<std::string> remarks;
    } cases[] = {
        {"a code above Z", Letters, "72", "1, 3233", " ?", {remark(1, "72", "Letters")}},
        {"more digits than two letters",
         Letters,
         "805 100000",
         "1, 262626",
         "HE??",
         {remark(2, "100000", "Letters")}},
        {"character codes out of range",
         Characters,
         "31 33 127 1000",
         "1, 3233",
         "?!??",
         {remark(1, "31", "Character codes"), remark(3, "127", "Character codes"),
          remark(4, "1000", "Character codes")}},
        {"trailing spaces go, question marks stay", Characters, "63 32 32", "1, 3233", "?", {}},
    };
    for (const auto &c : cases) {
        const Text_Messages_View view = Describe("", c.code, "", c.coded, c.decode_pair);
        EXPECT_EQ(view.Text_Back, c.back) << c.what;
        // The whole list is compared, so a readable block between two bad ones, such as 33 for
        // "!", must bring no remark.
        EXPECT_EQ(Remarks(view), c.remarks) << c.what;
    }
}

TEST(TextMessagesTextTest, RepeatedBlocksAndBlocksCodedAsThemselvesAreRemarkedOn) {
    // A remark stands at the place of the first block it speaks of, and a group of equal blocks
    // gets one line. "  AB  AB" is 0, 102, 0, 102: block 1 is first said to be coded as itself and
    // then to equal block 3, and block 3 adds no line of its own. Blocks are compared after small
    // letters become capitals, so "ab" and "AB" are equal.
    const struct {
        const char *what;
        std::string text;
        Code code;
        std::string pair;
        std::vector<std::string> remarks;
    } cases[] = {
        {"HI HI",
         "HI HI",
         Characters,
         "7, 486982313",
         {"Blocks 1 and 2 are the same, so their coded blocks are the same."}},
        {"a block again after another",
         "ABCDAB",
         Letters,
         "17, 3233",
         {"Blocks 1 and 3 are the same, so their coded blocks are the same."}},
        {"one line for a group of three",
         "ABABAB",
         Letters,
         "17, 3233",
         {"Blocks 1, 2 and 3 are the same, so their coded blocks are the same."}},
        {"two groups, each at its first block",
         "ABCDABCDAB",
         Letters,
         "17, 3233",
         {"Blocks 1, 3 and 5 are the same, so their coded blocks are the same.",
          "Blocks 2 and 4 are the same, so their coded blocks are the same."}},
        {"five equal blocks",
         "ABABABABAB",
         Letters,
         "17, 3233",
         {"Blocks 1, 2, 3, 4 and 5 are the same, so their coded blocks are the same."}},
        {"a block coded as itself and repeated",
         "  AB  AB",
         Letters,
         "17, 3233",
         {"Block 1 is coded as itself: 0^17 mod 3233 = 0.",
          "Blocks 1 and 3 are the same, so their coded blocks are the same.",
          "Blocks 2 and 4 are the same, so their coded blocks are the same."}},
        {"small and capital letters are the same block",
         "abAB",
         Letters,
         "17, 3233",
         {"Blocks 1 and 2 are the same, so their coded blocks are the same."}},
        {"a block of spaces",
         "HE  ",
         Letters,
         "17, 3233",
         {"Block 2 is coded as itself: 0^17 mod 3233 = 0."}},
        {"a block that is 1",
         " A",
         Letters,
         "17, 3233",
         {"Block 1 is coded as itself: 1^17 mod 3233 = 1."}},
        {"exponent 1 codes every block as itself",
         "HI",
         Letters,
         "1, 3233",
         {"Block 1 is coded as itself: 809^1 mod 3233 = 809."}},
        {"nothing to remark", "HELLO", Letters, "17, 3233", {}},
    };
    for (const auto &c : cases) {
        // With the decoding fields empty, the remarks found here come from the encoding table
        // alone.
        EXPECT_EQ(Remarks(Describe(c.text, c.code, c.pair, "", "")), c.remarks) << c.what;
    }
}

// A long text repeats many blocks: five groups are named, then one line
// counts the others, and the other remarks still follow in block order.
TEST(TextMessagesTextTest, AtMostFiveGroupsOfEqualBlocksAreNamed) {
    // Two letters a block under 3233: "AA", "BB", ... each a block of its own.
    const auto doubled = [](int blocks) {
        // The half holds one pair of equal letters per block, and returning it twice makes block i
        // equal to block i + blocks. doubled(6) is twelve blocks with the groups 1 and 7 up to 6
        // and 12. The argument must not go above 26, or the characters would run past Z, which has
        // no letter code after it.
        std::string half;
        for (int i = 0; i < blocks; ++i) {
            half += std::string(2, static_cast<char>('A' + i));
        }
        return half + half;
    };
    const auto group = [](int first, int second) {
        return "Blocks " + std::to_string(first) + " and " + std::to_string(second) +
               " are the same, so their coded blocks are the same.";
    };
    // Five groups still fit without a counting line, so the sixth is the first to bring one, in
    // the singular; seventeen groups leave 17 - 5 = 12. In the last case the two spaces form block
    // 13, whose remark is not held back by the limit on groups.
    const struct {
        const char *what;
        std::string text;
        std::vector<std::string> remarks;
    } cases[] = {
        {"five groups: all named",
         doubled(5),
         {group(1, 6), group(2, 7), group(3, 8), group(4, 9), group(5, 10)}},
        {"six groups",
         doubled(6),
         {group(1, 7), group(2, 8), group(3, 9), group(4, 10), group(5, 11),
          "... and 1 more group of equal blocks."}},
        {"seventeen groups",
         doubled(17),
         {group(1, 18), group(2, 19), group(3, 20), group(4, 21), group(5, 22),
          "... and 12 more groups of equal blocks."}},
        {"a block coded as itself after the groups named",
         doubled(6) + "  ",
         {group(1, 7), group(2, 8), group(3, 9), group(4, 10), group(5, 11),
          "... and 1 more group of equal blocks.",
          "Block 13 is coded as itself: 0^17 mod 3233 = 0."}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Remarks(Describe(c.text, Letters, "17, 3233", "", "")), c.remarks) << c.what;
    }
}

// A number to decode that is not below n was never a coded block: it is not
// decoded, gives no text back, and its line names it; the others decode.
TEST(TextMessagesTextTest, NumbersNotBelowTheDecodingModulusAreNotDecoded) {
    // The number and n are passed as text and put into the remark as they are, so the expected
    // line shows exactly the digits typed.
    const auto line = [](int block, const char *number, const char *n) {
        return "Coded block " + std::to_string(block) + ", " + number + ", is not below n = " + n +
               ", so no block was coded as it.";
    };
    // The bound is strict: 3233 is refused and 3232 is decoded. 3232 is -1 modulo 3233, and an odd
    // power leaves it so, hence it decodes to itself and reads as 32 and 32, both above 26. A
    // refused number adds no characters, not even question marks, so 937 99999 717 gives HE and O,
    // "HEO".
    const struct {
        const char *what;
        std::string coded, decode_pair, back;
        std::vector<std::string> remarks;
    } cases[] = {
        {"one number above n", "937 99999 717", "2753, 3233", "HEO", {line(2, "99999", "3233")}},
        {"n itself", "937 1924 3233", "2753, 3233", "HELL", {line(3, "3233", "3233")}},
        {"just below n decodes",
         "3232",
         "2753, 3233",
         "??",
         {"Block 1 decodes to 3232, which is no text in Letters: was it coded with the other "
          "pair of this key set?"}},
        {"every number above n",
         "5000 6000",
         "2753, 3233",
         "",
         {line(1, "5000", "3233"), line(2, "6000", "3233")}},
        {"with a number that decodes to no text",
         "99999 72",
         "1, 3233",
         " ?",
         {line(1, "99999", "3233"),
          "Block 2 decodes to 72, which is no text in Letters: was it coded with the other pair "
          "of this key set?"}},
    };
    for (const auto &c : cases) {
        const Text_Messages_View view = Describe("", Letters, "", c.coded, c.decode_pair);
        // A number from n up to the largest operand is remarked on under the table and does not
        // stop the row, unlike a number above 2147483647, which brings a message and no table at
        // all.
        EXPECT_EQ(view.Decode_Message, "") << c.what;
        EXPECT_EQ(view.Text_Back, c.back) << c.what;
        EXPECT_EQ(Remarks(view), c.remarks) << c.what;
        EXPECT_TRUE(Shows_Decoding(view)) << c.what;
    }
    // Its row in the table holds only its place and its number.
    const Text_Messages_View view = Describe("", Letters, "", "937 99999 717", "2753, 3233");
    // 99999 also stands in the remark under the table, so the line that says "not below" is passed
    // over to reach the row itself.
    const auto row = std::find_if(view.Blocks.begin(), view.Blocks.end(), [](const std::string &l) {
        return l.find("99999") != std::string::npos && l.find("not below") == std::string::npos;
    });
    // The iterator is dereferenced next, which is undefined at end(), so a missing row has to stop
    // the test here.
    ASSERT_NE(row, view.Blocks.end());
    // Splitting at white space drops the padding, so the check does not depend on column widths.
    // Two words and no more mean that the columns for the power, the digits and the characters are
    // blank.
    std::istringstream cells(*row);
    std::vector<std::string> words;
    for (std::string word; cells >> word;) {
        words.push_back(word);
    }
    EXPECT_EQ(words, (std::vector<std::string>{"2", "99999"}));
}

TEST(TextMessagesTextTest, TheNumbersToDecodeFollowTheCodedBlocksWhenTheyChange) {
    // shown is the coded blocks before the change and typed is what the field to decode holds.
    // HELLO codes to 937 1924 717: when that differs from shown it replaces what was typed, and
    // when it equals shown the typed 1924 937 stays and reads LLHE. Coded blocks that vanish are a
    // change too, so the typed numbers go with them.
    const struct {
        const char *what;
        std::string text, shown, typed;
        std::string decoded, back; // the numbers decoded, and their text
    } cases[] = {
        {"new coded blocks", "HELLO", "", "1924 937", "937 1924 717", "HELLO"},
        {"other coded blocks", "HELLO", "937", "1924 937", "937 1924 717", "HELLO"},
        {"the same coded blocks", "HELLO", "937 1924 717", "1924 937", "1924 937", "LLHE"},
        {"coded blocks gone", "", "937 1924 717", "1924 937", "", ""},
        {"still no coded blocks", "", "", "1924 937", "1924 937", "LLHE"},
    };
    for (const auto &c : cases) {
        const Text_Messages_View view = Text_Messages_Text::Describe_Following(
            c.text, Letters, "17, 3233", c.shown, c.typed, "2753, 3233");
        EXPECT_EQ(view.Text_Back, c.back) << c.what;
        // Describe with the expected numbers given outright serves as the measure, so following
        // the coded blocks may change which numbers are decoded but nothing else in the view.
        const Text_Messages_View held =
            Describe(c.text, Letters, "17, 3233", c.decoded, "2753, 3233");
        EXPECT_EQ(view.Coded_Blocks, held.Coded_Blocks) << c.what;
        EXPECT_EQ(view.Text_Back, held.Text_Back) << c.what;
        EXPECT_EQ(view.Decode_Message, held.Decode_Message) << c.what;
        EXPECT_EQ(view.Blocks, held.Blocks) << c.what;
    }
}

TEST(TextMessagesTextTest, TheCodedBlocksFilterKeepsNumbersAndSingleSpaces) {
    // Start and length count UTF-16 units, while the text is UTF-8. In "1\U0001F6002" the emoji
    // takes units 1 and 2, so a caret at 3 stands just after it and moves to 2, after the one
    // space that replaces it. Both ends of a selection are mapped this way: 1 to 5 in "12ab34"
    // becomes 1 to 4 in "12 34", a length of 3. A space at the end has to stay, or a second number
    // could not be typed.
    const struct {
        const char *what;
        std::string text;
        int start, length;
        std::string expected;
        int expected_start, expected_length;
    } cases[] = {
        {"numbers stay", "937 1924", 8, 0, "937 1924", 8, 0},
        {"a letter typed inside a number", "93a7", 3, 0, "93 7", 3, 0},
        {"a run becomes one space", "937, ;1924", 10, 0, "937 1924", 8, 0},
        {"a second space typed", "937  1924", 5, 0, "937 1924", 4, 0},
        {"a space at the start goes", " 937", 1, 0, "937", 0, 0},
        {"a run at the start goes", "ab937", 5, 0, "937", 3, 0},
        {"a space at the end stays while typing", "937 ", 4, 0, "937 ", 4, 0},
        {"a pasted tab and line break", "937\t\r\n1924", 10, 0, "937 1924", 8, 0},
        {"a selection over a run", "1ab2", 1, 2, "1 2", 1, 1},
        {"a selection over digits and a run", "12ab34", 1, 4, "12 34", 1, 3},
        {"a character of one UTF-16 unit and three bytes", "12\u20AC34", 4, 0, "12 34", 4, 0},
        {"a character of two UTF-16 units", "1\U0001F6002", 3, 0, "1 2", 2, 0},
        {"after the digit past two units", "1\U0001F6002", 4, 0, "1 2", 3, 0},
        {"digits of other scripts are no digits",
         "4\u00B2\u0663"
         "2",
         4, 0, "4 2", 3, 0},
        {"an empty field", "", 0, 0, "", 0, 0},
        {"a start before the text", "12", -1, 0, "12", 0, 0},
        {"a selection past the end", "1 2", 1, 100, "1 2", 1, 2},
    };
    for (const auto &c : cases) {
        // As the field of coded blocks to decode keeps it, with the caret rule.
        const Filtered_Input result =
            Keep_With_Caret(Text_Messages_Text::Filter_Coded_Blocks, {c.text, c.start, c.length});
        EXPECT_EQ(result.Text, c.expected) << c.what;
        EXPECT_EQ(result.Sel_Start, c.expected_start) << c.what;
        EXPECT_EQ(result.Sel_Length, c.expected_length) << c.what;
    }
}

TEST(TextMessagesTextTest, TheTextFieldKeepsItsFirst200Characters) {
    // Repeats a whole piece, so a character of several bytes is not cut and the byte length can
    // differ from the count of characters.
    const auto repeated = [](const std::string &piece, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += piece;
        }
        return text;
    };
    // The limit counts characters, not bytes: 200 euro signs are 600 bytes and stay whole. An
    // emoji as character 200 is kept with its four bytes and the b after it goes. A malformed byte
    // uses up one place of the 200, as it does when the text is split for coding.
    const struct {
        const char *what;
        std::string text, kept;
    } cases[] = {
        {"a short text", "HELLO", "HELLO"},
        {"ASCII", repeated("a", 250), repeated("a", 200)},
        {"two bytes a character", repeated("\u00e9", 250), repeated("\u00e9", 200)},
        {"a last character of four bytes", repeated("a", 199) + "\U0001F600b",
         repeated("a", 199) + "\U0001F600"},
        {"malformed bytes count one each", repeated("\xFF", 250), repeated("\xFF", 200)},
        {"exactly 200", repeated("\u20AC", 200), repeated("\u20AC", 200)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Text_Messages_Text::Keep_Text(c.text), c.kept) << c.what;
        // Cuts_Text must agree with Keep_Text at the edge: exactly 200 characters are not a cut,
        // so no line about it may appear.
        EXPECT_EQ(Text_Messages_Text::Cuts_Text(c.text), c.kept != c.text) << c.what;
    }
    // The line under the encoding row says so, before the row's own message.
    using Text_Messages_Text::Encode_Line;
    EXPECT_EQ(Encode_Line("", false), "");
    EXPECT_EQ(Encode_Line("", true), "Only the first 200 characters are kept.");
    EXPECT_EQ(Encode_Line("n must be above 26 to code a letter.", false),
              "n must be above 26 to code a letter.");
    EXPECT_EQ(Encode_Line("n must be above 26 to code a letter.", true),
              "Only the first 200 characters are kept. n must be above 26 to code a letter.");
}

TEST(TextMessagesTextTest, MalformedUtf8IsCutIntoCharactersOfOneByte) {
    // A malformed sequence is not taken as one character: its bytes give one U+FFFD each. The
    // three bytes of a surrogate therefore give three, and the four bytes of a value above
    // U+10FFFF give four. A good letter after a stray byte is still read, which keeps the
    // character positions in the messages predictable.
    const struct {
        const char *what;
        std::string text;
        std::vector<char32_t> points;
    } cases[] = {
        {"well-formed", "A\u00e9\u20AC\U0001F600", {U'A', 0xE9, 0x20AC, 0x1F600}},
        {"a lead byte cut off", "\xC3", {0xFFFD}},
        {"an overlong form", "\xC0\x80", {0xFFFD, 0xFFFD}},
        {"a surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        {"a lone continuation byte before a letter", "\x80Z", {0xFFFD, U'Z'}},
    };
    for (const auto &c : cases) {
        std::vector<char32_t> points;
        for (const Text_Coding::Character &one : Text_Coding::Split_Characters(c.text)) {
            points.push_back(one.Point);
        }
        EXPECT_EQ(points, c.points) << c.what;
    }
}

// The text as it comes back: letters as capitals, the spaces at the end gone.
std::string Expected_Back(std::string Text, Code Chosen) {
    // The letter code has one number for a small letter and its capital, so the case is lost in
    // coding. Character codes keep it, and there the text is compared as it is.
    if (Chosen == Letters) {
        for (char &c : Text) {
            // toupper is undefined for a negative value other than EOF, which a plain char can
            // hold, hence the cast to unsigned char.
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    // Spaces typed at the end cannot be told from the filling of the last block, so both go. For a
    // text of nothing but spaces find_last_not_of returns npos, and npos + 1 wraps to 0, so the
    // whole text is erased.
    Text.erase(Text.find_last_not_of(' ') + 1);
    return Text;
}

std::string Random_Text(std::mt19937_64 &Generator, Code Chosen) {
    // The string holds just the characters that have a letter code, and the range 32 to 126 below
    // does the same for character codes, so no random text can bring the message about a character
    // without a code.
    const std::string letters = " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // At least one character, because an empty text gives no coded blocks, and far fewer than the
    // 200 the field keeps.
    std::uniform_int_distribution<std::size_t> length(1, 40);
    std::uniform_int_distribution<std::size_t> letter(0, letters.size() - 1);
    std::uniform_int_distribution<int> character(32, 126);
    std::string text;
    for (std::size_t i = length(Generator); i > 0; --i) {
        text += Chosen == Letters ? letters[letter(Generator)]
                                  : static_cast<char>(character(Generator));
    }
    return text;
}

std::string Pair_Text(std::uint64_t Exponent, std::uint64_t Modulus) {
    return std::to_string(Exponent) + ", " + std::to_string(Modulus);
}

// Codes the text with the public pair e, n and decodes the result with d, n, in two separate
// calls. The decoding call gets nothing but the coded blocks, so the text cannot come back by way
// of the encoding fields.
void Expect_Round_Trip(const Key_Set::Key_Set_Numbers &Set, const std::string &Text, Code Chosen) {
    const std::string what =
        Text + " with n = " + std::to_string(Set.N) + ", e = " + std::to_string(Set.E);
    const Text_Messages_View encoded = Describe(Text, Chosen, Pair_Text(Set.E, Set.N), "", "");
    // A message would leave no coded blocks and make the checks below meaningless. The assertion
    // leaves this helper alone; the loops that call it go on with the next text.
    ASSERT_EQ(encoded.Encode_Message, "") << what;
    const Text_Messages_View decoded =
        Describe("", Chosen, "", encoded.Coded_Blocks, Pair_Text(Set.D, Set.N));
    EXPECT_EQ(decoded.Text_Back, Expected_Back(Text, Chosen)) << what;
    // The view describes decoding alone, so remarks about repeated blocks in the random text
    // cannot appear. What is left would be a block that reads as no text or a number not below n,
    // and the right pair must give neither.
    EXPECT_TRUE(Remarks(decoded).empty()) << what;
}

TEST(TextMessagesTextTest, RandomTextsComeBackWithTheOtherPairOfRandomKeySets) {
    // The fixed seed makes the engine give the same numbers in each run. The distributions are not
    // fixed by the standard, so another standard library may draw other texts and exponents from
    // them.
    std::mt19937_64 generator(20240613);
    for (int round = 0; round < 200; ++round) {
        const auto [p, q] = Key_Set::Random_Primes(generator);
        // Half the sets use the smallest exponent, half a random one if valid.
        std::optional<std::uint64_t> e;
        if (round % 2 == 1) {
            e = std::uniform_int_distribution<std::uint64_t>(3, 1000000)(generator);
        }
        Key_Set::Key_Set_Result set = Key_Set::Make_Key_Set(p, q, e);
        // A random exponent may not suit these two primes, and the set is then made again with the
        // exponent left to Make_Key_Set, so the round is not lost.
        if (set.Error != Key_Set::Key_Set_Error::None) {
            set = Key_Set::Make_Key_Set(p, q, std::nullopt);
        }
        // Without this check a failed set would be used for coding. No test of n follows, so the
        // round trips rely on Random_Primes giving products above 126 and not above 2147483647.
        ASSERT_EQ(set.Error, Key_Set::Key_Set_Error::None);
        for (const Code chosen : {Letters, Characters}) {
            Expect_Round_Trip(set.Numbers, Random_Text(generator, chosen), chosen);
        }
    }
}

TEST(TextMessagesTextTest, RandomTextsComeBackWithEverySmallKeySet) {
    std::mt19937_64 generator(7);
    // The primes below 80 make products up to 73 * 79 = 5767, which covers moduli that hold one
    // letter, two letters or one character code.
    std::vector<std::uint64_t> primes;
    for (std::uint64_t value = 2; value < 80; ++value) {
        if (Key_Set::Is_Prime(value)) {
            primes.push_back(value);
        }
    }
    for (std::size_t i = 0; i < primes.size(); ++i) {
        // Starting at i + 1 takes each pair once and leaves out a prime paired with itself.
        for (std::size_t j = i + 1; j < primes.size(); ++j) {
            const Key_Set::Key_Set_Result set =
                Key_Set::Make_Key_Set(primes[i], primes[j], std::nullopt);
            // Some small pairs give no key set. They are passed over here, as this test is about
            // coding text and not about which primes are accepted.
            if (set.Error != Key_Set::Key_Set_Error::None) {
                continue;
            }
            for (const Code chosen : {Letters, Characters}) {
                // The modulus must be above the largest code, 26 or 126, for a block to hold one
                // character. So 3 * 11 = 33 is tried with letters but not with character codes,
                // where the encoding would stop with a message.
                if (set.Numbers.N > Text_Coding::Largest_Code(chosen)) {
                    Expect_Round_Trip(set.Numbers, Random_Text(generator, chosen), chosen);
                }
            }
        }
    }
}

} // namespace
