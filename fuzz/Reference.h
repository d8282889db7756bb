// What the fuzz targets hold the program's code to: a modular power computed
// in 128 bits, so no product can overflow whatever the operands, and a check
// that stops the run with the failing input saved when a result is wrong.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Reference {

// |base|^|exponent| mod |modulus|, and 1 for exponent 0 whatever the modulus;
// modulus must not be 0.
inline std::uint64_t Power(std::uint64_t base, std::uint64_t exponent, std::uint64_t modulus) {
    using Wide = unsigned __int128;
    if (exponent == 0) {
        return 1;
    }
    Wide result = 1;
    Wide power = base % modulus;
    for (; exponent > 0; exponent /= 2) {
        if (exponent % 2 == 1) {
            result = result * power % modulus;
        }
        power = power * power % modulus;
    }
    return static_cast<std::uint64_t>(result % modulus);
}

inline std::uint64_t Magnitude(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// A wrong result is a finding like a crash: libFuzzer saves the input.
inline void Require(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "wrong result: %s\n", what);
        std::abort();
    }
}

} // namespace Reference
