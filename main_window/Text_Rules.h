// The main window's rules that turn text into text or numbers: reading digits
// as numbers, splitting a key pair, the two input filters and writing a result.
// No toolkit here; the window's handlers call these on their fields' texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Text_Rules {

// The message field holds at most this many digits.
inline constexpr std::size_t Message_Digits = 12;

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
std::string Number_Text(std::int64_t Value);

// The coded message for Message under Key_Pair: the decimal modular power, or
// "" when the key pair lacks a positive exponent or modulus.
std::string Transform(std::string_view Message, std::string_view Key_Pair);

} // namespace Text_Rules
