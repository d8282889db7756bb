// What the windows that show key sets share: the digit rule of a number's
// input field, reading such a field as a number, a pair written as the main
// window's key-pair fields hold it, and the line for a key set whose private
// exponent is its public one. No toolkit here.
#pragma once

#include "arithmetic/Key_Set.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Key_Set_Lines {

// Each input keeps at most this many digits, the first ones.
inline constexpr std::size_t Input_Digits = 10;

// Keeps the first ten digits of Text (or the first Digits) and drops
// everything else.
std::string Filter_Input(std::string_view Text, std::size_t Digits = Input_Digits);

// The number that Text holds as filtered to Digits digits, or none for a
// field without digits.
std::optional<std::uint64_t> Read_Input(std::string_view Text, std::size_t Digits = Input_Digits);

// "exponent, modulus", as the main window's key-pair fields hold a pair.
std::string Pair_Text(std::uint64_t Exponent, std::uint64_t Modulus);

// The line for a key set whose private exponent equals its public one, or ""
// for any other.
std::string Same_Exponents_Line(const Key_Set::Key_Set_Numbers &Set);

} // namespace Key_Set_Lines
