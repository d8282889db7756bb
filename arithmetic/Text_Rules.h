// The rules that turn text into text or numbers, shared by every window:
// reading digits as numbers, splitting a key pair, the message and key-pair
// filters, writing numbers and right-aligned columns. Texts are UTF-8; only
// the ASCII digits, the comma and the space mean anything, and no byte of a
// longer character can pass for one of them. No toolkit here.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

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

// Text right-aligned in a column Width characters wide; a longer text is
// left as it is.
std::string Right_Aligned(std::string_view Text, std::size_t Width);

// The coded message for Message under Key_Pair: the decimal modular power, or
// "" when the key pair lacks a positive exponent or modulus.
std::string Transform(std::string_view Message, std::string_view Key_Pair);

} // namespace Text_Rules
