// PowerMod on arbitrary 64-bit triples. The refusal rules must hold on the
// whole range; the value must match a 128-bit computation wherever every
// operand lies within 2147483647 of zero. Each input is also folded into that
// working domain, so every run checks values, not only refusals.
#include "Reference.h"
#include "Require.h"
#include "arithmetic/StandardUnit.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

using Fuzz::Require;

constexpr std::int64_t Bound = StandardUnit::Max_Operand;

bool In_Working_Domain(std::int64_t value) {
    return value >= -Bound && value <= Bound;
}

void Check(std::int64_t base, std::int64_t exponent, std::int64_t modulus) {
    const std::int64_t result = StandardUnit::PowerMod(base, exponent, modulus);
    const bool refused = modulus == 0 || base > Bound || exponent > Bound || modulus > Bound;
    if (refused) {
        Require(result == -1, "a refused request must give -1");
        return;
    }
    if (!In_Working_Domain(base) || !In_Working_Domain(exponent) || !In_Working_Domain(modulus)) {
        // An operand below -2147483647: the value is not settled, only that
        // the call returns without undefined behaviour.
        return;
    }
    Require(result >= 0, "no accepted request may give a negative result");
    Require(result == Reference::Power_Mod(base, exponent, modulus),
            "the modular power differs from the 128-bit reference");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // Three little-endian 64-bit numbers: base, exponent, modulus; missing
    // bytes are zero.
    std::int64_t operands[3] = {0, 0, 0};
    std::memcpy(operands, data, size < sizeof operands ? size : sizeof operands);
    const auto [base, exponent, modulus] = operands;
    Check(base, exponent, modulus);
    // The same operands folded to at most 2147483647 in magnitude.
    constexpr std::int64_t span = Bound + 1;
    Check(base % span, exponent % span, modulus % span);
    return 0;
}
