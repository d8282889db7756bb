// Texts are read as UTF-8 strictly, so that any bytes at all cut into
// characters the same way; the largest blocks of sizes that no accepted
// modulus reaches are capped rather than wrapped, so the block size is right
// for every 64-bit modulus.
#include "arithmetic/Text_Coding.h"

#include "arithmetic/StandardUnit.h"
#include "arithmetic/Text_Rules.h"

#include <limits>

namespace Text_Coding {

namespace {

// Stands in for a byte that cannot be decoded; Character_Code has no code for it under either
// Code.
constexpr char32_t Replacement = 0xFFFD;

bool Is_Continuation(unsigned char Byte) {
    return (Byte & 0xC0U) == 0x80U;
}

// The length of the well-formed sequence at the start of Text and its code
// point, or 0 when the first byte starts none (overlong forms, surrogates and
// points above U+10FFFF are not well-formed).
std::size_t Sequence_Length(std::string_view Text, char32_t &Point) {
    // Text must not be empty; both callers ensure it by testing their position against the size
    // first.
    const unsigned char lead = static_cast<unsigned char>(Text[0]);
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80U) {
        Point = lead;
        return 1;
    } else if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        Point = lead & 0x1FU;
        smallest = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        Point = lead & 0x0FU;
        smallest = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        Point = lead & 0x07U;
        smallest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused here, before the loop below could read
    // past that end.
    if (Text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char byte = static_cast<unsigned char>(Text[i]);
        if (!Is_Continuation(byte)) {
            return 0;
        }
        // Each continuation byte adds six low bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        Point = (Point << 6) | (byte & 0x3FU);
    }
    // The smallest point for the length exposes overlong forms: C0 80 decodes to 0, below 0x80. On
    // such a failure Point already holds a value, so callers must go by the returned length.
    if (Point < smallest || Point > 0x10FFFF || (Point >= 0xD800 && Point <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// Power of ten below 10^19, which fits in 64 bits.
std::uint64_t Power_Of_Ten(std::size_t Exponent) {
    std::uint64_t value = 1;
    for (std::size_t i = 0; i < Exponent; ++i) {
        value *= 10;
    }
    return value;
}

// Value in decimal with leading zeros up to Width digits.
std::string Zero_Padded(std::uint64_t Value, std::size_t Width) {
    std::string digits = Text_Rules::Number_Text(Value);
    // A number longer than Width comes back uncut, which is how Read_Block notices that it does
    // not fit.
    if (digits.size() < Width) {
        digits.insert(0, Width - digits.size(), '0');
    }
    return digits;
}

} // namespace

std::size_t Code_Digits(Code Chosen) {
    return Chosen == Code::Letters ? 2 : 3;
}

unsigned Largest_Code(Code Chosen) {
    return Chosen == Code::Letters ? 26 : 126;
}

std::vector<Character> Split_Characters(std::string_view Text) {
    std::vector<Character> characters;
    std::size_t at = 0;
    while (at < Text.size()) {
        char32_t point = 0;
        std::size_t length = Sequence_Length(Text.substr(at), point);
        // A failed decode consumes one byte, so the loop still advances and the next byte gets its
        // own chance: E2 82 41 becomes two replacement characters and then A.
        if (length == 0) {
            point = Replacement;
            length = 1;
        }
        // Bytes is a view into the caller's text, so that text must outlive the returned
        // characters.
        characters.push_back({point, Text.substr(at, length)});
        at += length;
    }
    return characters;
}

std::size_t Utf16_Units(const Character &One) {
    // Points from 0x10000 up need a surrogate pair in UTF-16.
    return One.Point >= 0x10000 ? 2 : 1;
}

std::string_view First_Characters(std::string_view Text, std::size_t Count) {
    std::size_t at = 0;
    for (std::size_t kept = 0; kept < Count && at < Text.size(); ++kept) {
        char32_t point = 0;
        const std::size_t length = Sequence_Length(Text.substr(at), point);
        // Steps exactly as Split_Characters does, one byte for a failed decode, so the cut falls
        // on one of its boundaries. A Count beyond the text keeps all of it.
        at += length == 0 ? 1 : length;
    }
    return Text.substr(0, at);
}

std::optional<unsigned> Character_Code(char32_t Point, Code Chosen) {
    if (Chosen == Code::Character_Codes) {
        if (Point >= 32 && Point <= 126) {
            return static_cast<unsigned>(Point);
        }
        return std::nullopt;
    }
    if (Point == ' ') {
        return 0;
    }
    if (Point >= 'A' && Point <= 'Z') {
        return static_cast<unsigned>(Point - 'A' + 1);
    }
    if (Point >= 'a' && Point <= 'z') {
        return static_cast<unsigned>(Point - 'a' + 1);
    }
    return std::nullopt;
}

// Undoes Character_Code except for case: under Letters, 'a' has code 1, which comes back as 'A'.
std::optional<char> Code_Character(unsigned Value, Code Chosen) {
    if (Chosen == Code::Character_Codes) {
        if (Value >= 32 && Value <= 126) {
            return static_cast<char>(Value);
        }
        return std::nullopt;
    }
    if (Value == 0) {
        return ' ';
    }
    if (Value <= 26) {
        return static_cast<char>('A' + Value - 1);
    }
    return std::nullopt;
}

std::uint64_t Largest_Block(Code Chosen, std::size_t Characters) {
    constexpr std::uint64_t cap = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t shift = Power_Of_Ten(Code_Digits(Chosen));
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < Characters; ++i) {
        // The bound is divided instead of multiplying value, so the test itself cannot overflow;
        // passing it guarantees that the next step stays within cap. Two Letters give 26 and then
        // 26 * 100 + 26 = 2626.
        if (value > (cap - Largest_Code(Chosen)) / shift) {
            return cap;
        }
        value = value * shift + Largest_Code(Chosen);
    }
    return value;
}

// Staying strictly below Modulus matters because a residue can stand for one block number only if
// that number is smaller than the modulus. With 3233, Letters fit two characters (2626, while
// 262626 is too large) and Character codes fit one (126, while 126126 is too large).
std::size_t Block_Size(Code Chosen, std::uint64_t Modulus) {
    std::size_t size = 0;
    // The capped largest block is never below a 64-bit modulus, so this ends.
    while (Largest_Block(Chosen, size + 1) < Modulus) {
        ++size;
    }
    return size;
}

std::vector<Block> Cut_Blocks(const std::vector<unsigned> &Codes, Code Chosen, std::size_t Size) {
    // The space has a code under both choices, so the optional can be dereferenced unchecked.
    const unsigned space = *Character_Code(' ', Chosen);
    const std::size_t width = Code_Digits(Chosen);
    std::vector<Block> blocks;
    // Size is also the step, so a Size of 0 would never get past the first block.
    for (std::size_t first = 0; first < Codes.size(); first += Size) {
        Block block;
        for (std::size_t i = first; i < first + Size; ++i) {
            // Indexes past the end occur in the last block alone: five codes with Size 2 leave one
            // place to fill, and the bool adds 1 to Padding there.
            const bool filling = i >= Codes.size();
            const unsigned code = filling ? space : Codes[i];
            block.Codes.push_back(code);
            block.Padding += filling;
            block.Digits += Zero_Padded(code, width);
        }
        // Codes 8 and 9 give the digits "0809" and the number 809; the lost leading zero is put
        // back by Read_Block.
        block.Number = static_cast<std::uint64_t>(Text_Rules::Read_Number(block.Digits));
        blocks.push_back(std::move(block));
    }
    return blocks;
}

Read_Back Read_Block(std::uint64_t Value, Code Chosen, std::size_t Size) {
    const std::size_t width = Code_Digits(Chosen);
    Read_Back back;
    back.Digits = Zero_Padded(Value, width * Size);
    // Readable is still false on this early return.
    if (back.Digits.size() > width * Size) {
        back.Characters.assign(Size, '?');
        return back;
    }
    back.Readable = true;
    for (std::size_t at = 0; at < back.Digits.size(); at += width) {
        const auto code =
            static_cast<unsigned>(Text_Rules::Read_Number(back.Digits.substr(at, width)));
        const std::optional<char> character = Code_Character(code, Chosen);
        // One bad code does not end the reading, so Characters keeps its full length. Since '?' is
        // itself character code 63, Readable is what tells a real question mark from a
        // placeholder.
        back.Characters += character.value_or('?');
        back.Readable = back.Readable && character.has_value();
    }
    return back;
}

bool Above_Max_Operand(std::string_view Digits) {
    const std::size_t first = Digits.find_first_not_of('0');
    // Covers empty digits as well as a run of zeros; both count as 0.
    if (first == std::string_view::npos) {
        return false;
    }
    const std::string_view significant = Digits.substr(first);
    // Eleven digits or more are above any ten-digit number; ten fit in 64 bits.
    if (significant.size() > 10) {
        return true;
    }
    return Text_Rules::Read_Number(significant) > StandardUnit::Max_Operand;
}

// Gathers the digits as text beside the parsed numbers, because a number that wrapped in 64 bits
// no longer shows how large it was. The digits must be divided at the first comma just as
// Split_Key_Pair does, or the flags would describe other numbers than the ones returned.
Key_Pair Read_Key_Pair(std::string_view Text) {
    Key_Pair pair;
    std::string exponent_digits, modulus_digits;
    bool comma_seen = false;
    for (const char c : Text) {
        if (c == ',') {
            comma_seen = true;
        } else if (Text_Rules::Is_Digit(c)) {
            (comma_seen ? modulus_digits : exponent_digits) += c;
        }
    }
    pair.Has_Modulus = !modulus_digits.empty();
    pair.Above_Max_Operand =
        Above_Max_Operand(exponent_digits) || Above_Max_Operand(modulus_digits);
    const Text_Rules::Key_Numbers numbers = Text_Rules::Split_Key_Pair(Text);
    pair.Exponent = numbers.Exponent;
    pair.Modulus = numbers.Modulus;
    return pair;
}

// "12, 7" gives "12" and "7". The runs are views into Text and stay valid as long as its storage
// does.
std::vector<std::string_view> Digit_Runs(std::string_view Text) {
    std::vector<std::string_view> runs;
    std::size_t at = 0;
    while (at < Text.size()) {
        if (!Text_Rules::Is_Digit(Text[at])) {
            ++at;
            continue;
        }
        const std::size_t first = at;
        while (at < Text.size() && Text_Rules::Is_Digit(Text[at])) {
            ++at;
        }
        runs.push_back(Text.substr(first, at - first));
    }
    return runs;
}

} // namespace Text_Coding
