// The rules that turn text into text or numbers, shared by every window:
// reading digits as numbers, splitting a key pair, the message and key-pair
// filters, writing numbers and right-aligned columns. Texts are UTF-8; only
// the ASCII digits, the comma and the space mean anything, and no byte of a
// longer character can pass for one of them. No toolkit here. The values
// that windows hand one another live in Window_Values.
#pragma once

#include "window_values/Window_Values.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Text_Rules {

// The message field holds at most this many digits.
inline constexpr std::size_t Message_Digits = 12;

// Only the ASCII digits count as digits.
constexpr bool Is_Digit(char c) {
    return c >= '0' && c <= '9';
}

// The digits of Text, first to last, as a decimal number; every other
// character is skipped. Wraps modulo 2^64 and reads back as signed.
std::int64_t Read_Number(std::string_view Text);

struct Key_Numbers {
    std::int64_t Exponent;
    std::int64_t Modulus;
};

// Digits before the first comma form the exponent, digits after it the
// modulus; both wrap as Read_Number does.
Key_Numbers Split_Key_Pair(std::string_view Text);

// Keeps the first twelve digits and drops everything else.
std::string Filter_Message(std::string_view Text);

// Keeps digits, the first comma, and one space directly after that comma.
std::string Filter_Key_Pair(std::string_view Text);

// Plain decimal, with a leading '-' for a negative value.
template <std::integral Number> std::string Number_Text(Number Value) {
    // std::to_string writes exactly this form: '-' then digits, no grouping.
    return std::to_string(Value);
}

// How many characters a UTF-8 text shows.
std::size_t Character_Count(std::string_view Text);

// Calls Visit(Character, Position) for each character of a UTF-8 text, the
// character as its bytes and its position counted in UTF-16 code units, as
// an edit field counts positions.
template <class Visitor> void For_Each_Character(std::string_view Text, Visitor &&Visit) {
    std::size_t position = 0;
    for (std::size_t start = 0; start < Text.size();) {
        std::size_t end = start + 1;
        // Only a lead byte starts a longer character; a stray continuation
        // byte stands alone.
        if (static_cast<unsigned char>(Text[start]) >= 0xC0U) {
            while (end < Text.size() && (static_cast<unsigned char>(Text[end]) & 0xC0U) == 0x80U) {
                ++end;
            }
        }
        Visit(Text.substr(start, end - start), position);
        // Four-byte characters lie beyond the Basic Multilingual Plane: two units.
        position += static_cast<unsigned char>(Text[start]) >= 0xF0U ? 2 : 1;
        start = end;
    }
}

// Text right-aligned in a column Width characters wide; a longer text is
// left as it is.
std::string Right_Aligned(std::string_view Text, std::size_t Width);

// A number's factors as the windows write them, "2 × 2 × 3" (U+00D7 in
// UTF-8), in the order given.
std::string Product_Text(const std::vector<std::uint64_t> &Factors);

// The coded message for Message under Key_Pair, or none when the key pair
// lacks a positive exponent or modulus.
std::optional<Coded_Row> Transform_Row(std::string_view Message, std::string_view Key_Pair);

// The coded message's text alone: the decimal modular power, or "" when the
// key pair lacks a positive exponent or modulus.
std::string Transform(std::string_view Message, std::string_view Key_Pair);

} // namespace Text_Rules
