// Modular power for the RSA demonstrator: base to the power exponent, modulo
// modulus, on operands of at most 2147483647. Plain C++; the windows call it
// and show the result as text.
#pragma once

#include <cstdint>

namespace StandardUnit {

// The largest operand accepted; its square still fits in 64 bits.
inline constexpr std::int64_t Max_Operand = 2147483647;

// |base|^|exponent| mod |modulus|, from 0 to |modulus| - 1, and 1 for exponent 0.
// -1 when the request is refused: modulus 0, or any argument above Max_Operand.
std::int64_t PowerMod(std::int64_t base, std::int64_t exponent, std::int64_t modulus);

} // namespace StandardUnit
