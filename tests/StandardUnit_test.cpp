#include "StandardUnit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

using StandardUnit::PowerMod;

namespace {

struct Case {
    std::int64_t base, exponent, modulus, result;
};

const Case Cases[] = {
    {5, 0, 7, 1},
    {5, 0, 1, 1},
    {0, 0, 7, 1},
    {5, 1, 1, 0},
    {123, 5, 1, 0},
    {0, 1, 7, 0},
    {0, 10, 7, 0},
    {10, 1, 7, 3},
    {10, 2, 7, 2},
    {14, 3, 7, 0},
    {3, 5, 2, 1},
    {2, 10, 1000, 24},
    {4, 13, 497, 445},
    {2147483647, 2, 2147483647, 0},
    {2147483647, 2147483647, 2147483647, 0},
    {2147483646, 2147483647, 2147483647, 2147483646},
    {2147483648, 1, 7, -1},
    {123456789012, 3, 1000, -1},
    {999999999999, 3, 1000, -1},
    {2, 2147483648, 7, -1},
    {2, 3, 2147483648, -1},
    {2, 3, 0, -1},
    {2147483648, 3, 0, -1},
    {-2, 3, 5, 3},
    {2, -3, 5, 3},
    {2, 3, -5, 3},
};

TEST(PowerMod, TableOfCases) {
    for (const Case &c : Cases) {
        EXPECT_EQ(PowerMod(c.base, c.exponent, c.modulus), c.result)
            << c.base << " ^ " << c.exponent << " mod " << c.modulus;
    }
}

// An independent computation: left-to-right binary powering in 128 bits.
std::int64_t Reference(std::int64_t base, std::int64_t exponent, std::int64_t modulus) {
    if (modulus == 0 || base > StandardUnit::Max_Operand || exponent > StandardUnit::Max_Operand ||
        modulus > StandardUnit::Max_Operand) {
        return -1;
    }
    const unsigned __int128 b = base < 0 ? -static_cast<__int128>(base) : base;
    const unsigned __int128 m = modulus < 0 ? -static_cast<__int128>(modulus) : modulus;
    const std::uint64_t e = exponent < 0 ? -static_cast<__int128>(exponent) : exponent;
    if (e == 0) {
        return 1;
    }
    unsigned __int128 result = 1;
    for (int bit = 63; bit >= 0; --bit) {
        result = result * result % m;
        if ((e >> bit) & 1U) {
            result = result * (b % m) % m;
        }
    }
    return static_cast<std::int64_t>(result);
}

// Draws values of every bit length, so small operands are as common as large.
std::int64_t Draw(std::mt19937_64 &random, std::int64_t limit) {
    const int bits = static_cast<int>(random() % 32);
    // The first shift leaves 31 random bits and the second keeps the top ones: with bits at 5 the
    // magnitude lies between 0 and 31, with bits at 0 it is 0.
    const std::int64_t magnitude = static_cast<std::int64_t>(random() >> (64 - 31)) >> (31 - bits);
    const std::int64_t value = std::min(magnitude, limit);
    return (random() & 1U) ? -value : value;
}

TEST(PowerMod, AgreesWithIndependentReferenceOnAMillionTriples) {
    std::mt19937_64 random(20261215);
    int checked = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const std::int64_t base = Draw(random, StandardUnit::Max_Operand);
        const std::int64_t exponent = Draw(random, StandardUnit::Max_Operand);
        std::int64_t modulus = Draw(random, StandardUnit::Max_Operand);
        if (modulus == 0) {
            modulus = 1;
        }
        const std::int64_t expected = Reference(base, exponent, modulus);
        const std::int64_t actual = PowerMod(base, exponent, modulus);
        if (actual != expected) {
            ADD_FAILURE() << base << " ^ " << exponent << " mod " << modulus << ": " << actual
                          << " instead of " << expected;
            if (++checked > 10) {
                break;
            }
        }
    }
}

TEST(PowerMod, RefusesOnlyAboveTheBoundOrModulusZero) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 100'000; ++i) {
        const auto any = [&] { return static_cast<std::int64_t>(random()); };
        const std::int64_t base = any(), exponent = any(), modulus = any();
        const bool refused = modulus == 0 || base > StandardUnit::Max_Operand ||
                             exponent > StandardUnit::Max_Operand ||
                             modulus > StandardUnit::Max_Operand;
        const std::int64_t result = PowerMod(base, exponent, modulus);
        if (refused) {
            ASSERT_EQ(result, -1) << base << " " << exponent << " " << modulus;
        } else {
            ASSERT_GE(result, 0) << base << " " << exponent << " " << modulus;
        }
    }
}

} // namespace
