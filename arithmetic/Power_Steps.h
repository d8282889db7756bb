// The working of the modular power, step by step, for showing to a learner:
// which operands are refused, or one row per bit of the exponent with the
// running square and the running result. Plain C++, like PowerMod beside it,
// and computed by PowerMod's own loop (Power_Loop.h), so the two never disagree.
#pragma once

#include <cstdint>
#include <vector>

namespace StandardUnit {

enum class Power_Operand { Base, Exponent, Modulus };

// One pass of square-and-multiply, for bit Position of the exponent (0 is the
// lowest bit).
struct Power_Step {
    int Position;
    int Bit;
    // The running power used in this pass: |base| to the power 2^Position,
    // mod |modulus|, the first pass included.
    std::int64_t Square;
    // The accumulator after this bit: multiplied by Square when the bit is 1.
    std::int64_t Result;
};

struct Power_Working {
    // Why PowerMod answers -1: modulus 0, and each operand above Max_Operand
    // (in the order base, exponent, modulus).
    bool Modulus_Zero = false;
    std::vector<Power_Operand> Above_Bound;
    // One row per significant bit of |exponent|, lowest first; none when refused.
    std::vector<Power_Step> Steps;
    // What PowerMod returns for the same operands.
    std::int64_t Result = -1;

    bool Refused() const { return Modulus_Zero || !Above_Bound.empty(); }
};

Power_Working Power_Steps(std::int64_t base, std::int64_t exponent, std::int64_t modulus);

} // namespace StandardUnit
