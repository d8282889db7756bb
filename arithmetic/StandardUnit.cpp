// Square-and-multiply over the exponent's bits, lowest first. The working
// values are kept unsigned so that no product or magnitude is undefined
// behaviour; on the accepted operands every product stays below 2^62, so the
// results are the same as in signed 64-bit arithmetic.
#include "StandardUnit.h"

namespace StandardUnit {

namespace {

std::uint64_t Magnitude(std::int64_t value) {
    // Unary minus on the most negative value would be undefined.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

} // namespace

std::int64_t PowerMod(std::int64_t base, std::int64_t exponent, std::int64_t modulus) {
    if (modulus == 0 || base > Max_Operand || exponent > Max_Operand || modulus > Max_Operand) {
        return -1;
    }
    std::uint64_t power = Magnitude(base);
    std::uint64_t remaining = Magnitude(exponent);
    const std::uint64_t divisor = Magnitude(modulus);
    // The accumulator starts unreduced: exponent 0 yields 1 even for modulus 1.
    std::uint64_t accumulator = 1;
    while (remaining > 0) {
        if (remaining & 1U) {
            accumulator = (accumulator * power) % divisor;
        }
        power = (power * power) % divisor;
        remaining /= 2;
    }
    return static_cast<std::int64_t>(accumulator);
}

} // namespace StandardUnit
