// The number rules of coding a short text in RSA blocks: a text cut into
// characters, each character's code (Letters or Character codes), how many
// characters a block holds under a modulus, the blocks and their numbers, a
// decoded number read back into characters, and reading the key pairs and
// the numbers to decode with every operand checked against the modular
// power's limit. Plain C++; the Text Messages window's texts are made from
// these in Text_Messages_Text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Text_Coding {

enum class Code {
    Letters,         // space = 00, A = 01, ... Z = 26; small letters read as capitals
    Character_Codes, // space = 032 to ~ = 126
};

// How many digits one character's code takes: 2 for Letters, 3 for
// Character codes.
std::size_t Code_Digits(Code Chosen);

// The largest code: 26 for Letters, 126 for Character codes.
unsigned Largest_Code(Code Chosen);

// One character of a UTF-8 text. A byte that starts no well-formed sequence
// is a character of its own, read as U+FFFD, as a line edit would show it.
struct Character {
    char32_t Point;
    std::string_view Bytes; // as it stands in the text
};

// The characters of Text, first to last.
std::vector<Character> Split_Characters(std::string_view Text);

// How many UTF-16 code units the character takes, as a line edit counts it.
std::size_t Utf16_Units(const Character &One);

// The first Count characters of Text, cut at a character's end.
std::string_view First_Characters(std::string_view Text, std::size_t Count);

// The character's code, or none when the code cannot write it.
std::optional<unsigned> Character_Code(char32_t Point, Code Chosen);

// The character that a code stands for (capitals for Letters), or none.
std::optional<char> Code_Character(unsigned Value, Code Chosen);

// The largest block of Characters characters read as one number: Characters
// times "26" or "126"; capped at the largest 64-bit value where it would not
// fit.
std::uint64_t Largest_Block(Code Chosen, std::size_t Characters);

// How many characters a block holds under Modulus: the most whose largest
// block is below it; 0 when not even one character fits.
std::size_t Block_Size(Code Chosen, std::uint64_t Modulus);

struct Block {
    std::vector<unsigned> Codes; // the last block filled up with spaces' codes
    std::size_t Padding = 0;     // how many of them are filling
    std::string Digits;          // the codes written one after the other
    std::uint64_t Number = 0;    // the digits read as one number
};

// Codes cut into blocks of Size characters from the left. Size is at least 1
// and at most what Block_Size gives for a 64-bit modulus, so that a block's
// number fits in 64 bits.
std::vector<Block> Cut_Blocks(const std::vector<unsigned> &Codes, Code Chosen, std::size_t Size);

struct Read_Back {
    std::string Digits;     // with the block's leading zeros, when it fits
    std::string Characters; // Size characters, '?' for a code that is none
    bool Readable = false;  // every code is a character
};

// A decoded number written back in a block of Size characters and read as
// codes. A number with more digits than the block holds reads as Size '?'.
Read_Back Read_Block(std::uint64_t Value, Code Chosen, std::size_t Size);

// Whether digits stand for a number above StandardUnit::Max_Operand. The
// digits' own value counts, leading zeros aside: digits so long that reading
// them in 64 bits would wrap stand for a number far above it, whatever the
// wrapped value.
bool Above_Max_Operand(std::string_view Digits);

// A key pair's text as the main window's "Encode / Decode" reads it
// (Text_Rules::Split_Key_Pair), and what can be said of it.
struct Key_Pair {
    bool Has_Modulus = false; // a digit after the first comma
    bool Above_Max_Operand = false;
    std::int64_t Exponent = 0; // exact when no number is above the limit
    std::int64_t Modulus = 0;
};

Key_Pair Read_Key_Pair(std::string_view Text);

// The runs of ASCII digits in Text, first to last.
std::vector<std::string_view> Digit_Runs(std::string_view Text);

} // namespace Text_Coding
