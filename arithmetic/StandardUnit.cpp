/*
 * Checks the operands first, since a zero Divisor would make the loop's remainder undefined, then
 * runs Power_Loop on their magnitudes with Ignore_Passes.
 */
#include "arithmetic/StandardUnit.h"

#include "arithmetic/Power_Loop.h"

namespace StandardUnit {

std::int64_t PowerMod(std::int64_t base, std::int64_t exponent, std::int64_t modulus) {
    if (modulus == 0 || base > Max_Operand || exponent > Max_Operand || modulus > Max_Operand) {
        return -1;
    }
    return static_cast<std::int64_t>(
        Power_Loop(Magnitude(base), Magnitude(exponent), Magnitude(modulus), Ignore_Passes{}));
}

} // namespace StandardUnit
