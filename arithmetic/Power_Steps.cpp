// PowerMod's own loop, with each pass written down.
#include "arithmetic/Power_Steps.h"

#include "arithmetic/Power_Loop.h"
#include "arithmetic/StandardUnit.h"

#include <utility>

namespace StandardUnit {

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
    const std::uint64_t divisor = Magnitude(modulus);
    // The loop squares the base unreduced and reduces it only with its first
    // squaring; the row shows the power as its heading names it, mod n, from
    // the first row on. Later squares are residues already.
    const auto record = [&working, divisor](const Power_Pass &pass) {
        working.Steps.push_back({pass.Position, static_cast<int>(pass.Bit),
                                 static_cast<std::int64_t>(pass.Square % divisor),
                                 static_cast<std::int64_t>(pass.Result)});
    };
    working.Result = static_cast<std::int64_t>(
        Power_Loop(Magnitude(base), Magnitude(exponent), divisor, record));
    return working;
}

} // namespace StandardUnit
