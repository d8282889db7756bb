// The same square-and-multiply as PowerMod, in the same unsigned working
// values, with each pass written down.
#include "Power_Steps.h"

#include "StandardUnit.h"

#include <utility>

namespace StandardUnit {

namespace {

std::uint64_t Magnitude(std::int64_t value) {
    // Unary minus on the most negative value would be undefined.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

} // namespace

Power_Working Power_Steps(std::int64_t base, std::int64_t exponent, std::int64_t modulus) {
    Power_Working working;
    working.Modulus_Zero = modulus == 0;
    const std::pair<Power_Operand, std::int64_t> operands[] = {
        {Power_Operand::Base, base},
        {Power_Operand::Exponent, exponent},
        {Power_Operand::Modulus, modulus},
    };
    for (const auto &[operand, value] : operands) {
        if (value > Max_Operand) {
            working.Above_Bound.push_back(operand);
        }
    }
    if (working.Refused()) {
        working.Result = -1;
        return working;
    }

    std::uint64_t power = Magnitude(base);
    std::uint64_t remaining = Magnitude(exponent);
    const std::uint64_t divisor = Magnitude(modulus);
    // Unreduced, as in PowerMod: exponent 0 yields 1 even for modulus 1.
    std::uint64_t accumulator = 1;
    for (int position = 0; remaining > 0; ++position) {
        const int bit = static_cast<int>(remaining & 1U);
        const std::uint64_t square = power;
        if (bit != 0) {
            accumulator = (accumulator * power) % divisor;
        }
        power = (power * power) % divisor;
        remaining /= 2;
        working.Steps.push_back({position, bit, static_cast<std::int64_t>(square),
                                 static_cast<std::int64_t>(accumulator)});
    }
    working.Result = static_cast<std::int64_t>(accumulator);
    return working;
}

} // namespace StandardUnit
