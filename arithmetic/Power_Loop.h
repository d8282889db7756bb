// The one square-and-multiply loop behind PowerMod and its steps: PowerMod
// runs it with an observer that does nothing, which the compiler removes, and
// Power_Steps with one that writes each pass down, so the two cannot drift
// apart. Plain C++.
#pragma once

#include <cstdint>

namespace StandardUnit {

// |value| in unsigned arithmetic: unary minus on the most negative value
// would be undefined.
constexpr std::uint64_t Magnitude(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// One pass of the loop, as an observer sees it after the pass.
struct Power_Pass {
    int Position;         // which bit of the exponent, 0 the lowest
    unsigned Bit;         // that bit
    std::uint64_t Square; // the running power the pass used
    std::uint64_t Result; // the accumulator after the pass
};

// Base to the power Exponent modulo Divisor (not 0), over Exponent's bits
// lowest first; Observe(Power_Pass) is called after every pass. The working
// values are unsigned so that no product is undefined behaviour; on operands
// of at most 2147483647 every product stays below 2^62, as in signed 64-bit
// arithmetic. The accumulator starts unreduced, and the base is reduced only
// by its first squaring: exponent 0 yields 1 even for divisor 1.
template <class Observer>
constexpr std::uint64_t Power_Loop(std::uint64_t Base, std::uint64_t Exponent,
                                   std::uint64_t Divisor, Observer &&Observe) {
    std::uint64_t power = Base;
    std::uint64_t accumulator = 1;
    for (int position = 0; Exponent > 0; ++position) {
        const unsigned bit = static_cast<unsigned>(Exponent & 1U);
        const std::uint64_t square = power;
        if (bit != 0) {
            accumulator = (accumulator * power) % Divisor;
        }
        power = (power * power) % Divisor;
        Exponent /= 2;
        Observe(Power_Pass{position, bit, square, accumulator});
    }
    return accumulator;
}

// For the plain result: nothing to write down.
struct Ignore_Passes {
    constexpr void operator()(const Power_Pass &) const {}
};

} // namespace StandardUnit
