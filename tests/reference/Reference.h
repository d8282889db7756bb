// What the tests and the fuzz targets hold the program's arithmetic to,
// written independently of it: the modular power in 128 bits, so no product
// can overflow whatever the operands, and the transform of a message and a
// key pair into a coded message as "Encode / Decode" computes it. Plain C++,
// header only.
#pragma once
#include "arithmetic/Wide_Integers.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Reference {

// |value| without the undefined unary minus on the most negative value.
inline std::uint64_t Magnitude(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// Base^Exponent mod Modulus by left-to-right binary powering in 128 bits, and
// 1 for exponent 0 whatever the modulus; Modulus must not be 0.
inline std::uint64_t Power(std::uint64_t Base, std::uint64_t Exponent, std::uint64_t Modulus) {
    using Wide = Uint128;
    if (Exponent == 0) {
        return 1;
    }
    const Wide base = Base % Modulus;
    Wide result = 1;
    for (int bit = 63; bit >= 0; --bit) {
        result = result * result % Modulus;
        if ((Exponent >> bit) & 1U) {
            result = result * base % Modulus;
        }
    }
    return static_cast<std::uint64_t>(result);
}

// The largest operand the program's modular power takes.
inline constexpr std::int64_t Bound = 2147483647;

// The program's modular power on signed operands: -1 for modulus 0 or an
// operand above Bound, else |base|^|exponent| mod |modulus|.
inline std::int64_t Power_Mod(std::int64_t Base, std::int64_t Exponent, std::int64_t Modulus) {
    if (Modulus == 0 || Base > Bound || Exponent > Bound || Modulus > Bound) {
        return -1;
    }
    return static_cast<std::int64_t>(
        Power(Magnitude(Base), Magnitude(Exponent), Magnitude(Modulus)));
}

// The ASCII digits of Text as a decimal number, every other byte skipped,
// wrapping modulo 2^64 and read back as signed.
inline std::int64_t Number(std::string_view Text) {
    std::uint64_t value = 0;
    for (const char c : Text) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    return static_cast<std::int64_t>(value);
}

// A key pair's numbers: the digits before its first comma, and those after it
// (0 without a comma).
struct Key_Pair {
    std::int64_t Exponent;
    std::int64_t Modulus;
};

inline Key_Pair Split(std::string_view Text) {
    const std::size_t comma = Text.find(',');
    if (comma == std::string_view::npos) {
        return {Number(Text), 0};
    }
    return {Number(Text.substr(0, comma)), Number(Text.substr(comma + 1))};
}

// The coded message for Message under Key_Pair: "" unless the exponent and
// the modulus are both positive, "-1" when an operand is above Bound, else
// the modular power in decimal (a message that wraps negative counts by its
// magnitude).
inline std::string Transform(std::string_view Message, std::string_view Key_Pair_Text) {
    const Key_Pair key = Split(Key_Pair_Text);
    if (key.Exponent <= 0 || key.Modulus <= 0) {
        return "";
    }
    return std::to_string(Power_Mod(Number(Message), key.Exponent, key.Modulus));
}

} // namespace Reference
