#include "arithmetic/Key_Set_Lines.h"

#include "arithmetic/Text_Rules.h"

namespace Key_Set_Lines {

using Text_Rules::Is_Digit;
using Text_Rules::Number_Text;

std::string Filter_Input(std::string_view Text, std::size_t Digits) {
    std::string kept;
    // A byte of a longer character is never below 0x80, so never a digit.
    for (const char c : Text) {
        if (Is_Digit(c) && kept.size() < Digits) {
            kept += c;
        }
    }
    return kept;
}

std::optional<std::uint64_t> Read_Input(std::string_view Text, std::size_t Digits) {
    const std::string digits = Filter_Input(Text, Digits);
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

std::string Pair_Text(std::uint64_t Exponent, std::uint64_t Modulus) {
    return Number_Text(Exponent) + ", " + Number_Text(Modulus);
}

std::string Same_Exponents_Line(const Key_Set::Key_Set_Numbers &Set) {
    // A message coded with one pair and then with the other comes back, but
    // the private pair is no secret: anyone with the public pair has it.
    return Set.D == Set.E
               ? "d equals e: the private pair is the public pair, so this key set hides nothing."
               : "";
}

} // namespace Key_Set_Lines
