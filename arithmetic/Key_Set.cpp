// Miller-Rabin with fixed bases is exact below known bounds: the bases 2, 3,
// 5, 7 and 11 below 2,152,302,898,747 (every ten-digit input), the first
// twelve primes as bases for every 64-bit value. Products of two residues are
// taken in 128 bits, so no step can wrap.
#include "arithmetic/Key_Set.h"
#include "arithmetic/Wide_Integers.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Key_Set {

std::uint64_t Power_Mod(std::uint64_t Base, std::uint64_t Exponent, std::uint64_t Modulus) {
    std::uint64_t result = 1 % Modulus;
    Base %= Modulus;
    for (; Exponent > 0; Exponent /= 2) {
        if (Exponent % 2 == 1) {
            result = Multiply_Mod(result, Base, Modulus);
        }
        // The square after the highest bit would go unused.
        if (Exponent > 1) {
            Base = Multiply_Mod(Base, Base, Modulus);
        }
    }
    return result;
}

namespace {

using Wide = Uint128;

// Whether Value (odd, above every base) passes the strong probable-prime
// test to Base.
bool Strong_Probable_Prime(std::uint64_t Value, std::uint64_t Base) {
    std::uint64_t odd = Value - 1;
    int twos = 0;
    while (odd % 2 == 0) {
        odd /= 2;
        ++twos;
    }
    std::uint64_t x = Power_Mod(Base, odd, Value);
    if (x == 1 || x == Value - 1) {
        return true;
    }
    for (int i = 1; i < twos; ++i) {
        x = Multiply_Mod(x, x, Value);
        if (x == Value - 1) {
            return true;
        }
    }
    return false;
}

constexpr std::array<std::uint64_t, 12> Bases = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
// Below this bound the first five bases decide exactly.
constexpr std::uint64_t Five_Bases_Bound = 2152302898747ULL;

} // namespace

bool Is_Prime(std::uint64_t Value) {
    if (Value < 2) {
        return false;
    }
    for (const std::uint64_t base : Bases) {
        if (Value % base == 0) {
            return Value == base;
        }
    }
    const std::size_t count = Value < Five_Bases_Bound ? 5 : Bases.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!Strong_Probable_Prime(Value, Bases[i])) {
            return false;
        }
    }
    return true;
}

std::uint64_t Gcd(std::uint64_t A, std::uint64_t B) {
    // Binary: shifts and subtractions instead of 64-bit divisions, several
    // times faster, which Pollard's rho feels as it takes a gcd every step.
    if (A == 0 || B == 0) {
        return A | B;
    }
    const int common_twos = std::countr_zero(A | B);
    A >>= std::countr_zero(A);
    B >>= std::countr_zero(B);
    while (A != B) {
        const std::uint64_t smaller = std::min(A, B);
        const std::uint64_t difference = std::max(A, B) - smaller;
        A = smaller;
        B = difference >> std::countr_zero(difference);
    }
    return A << common_twos;
}

Inverse_Working Modular_Inverse(std::uint64_t Value, std::uint64_t Modulus) {
    Inverse_Working working;
    if (Value == 0 || Value >= Modulus) {
        return working;
    }
    // Every coefficient written lies within Modulus / 2 of zero (the row with
    // remainder 0 holds Modulus / gcd, and the gcd is then at least 2), so it
    // fits in 64 bits signed even for a modulus near 2^64; only the product
    // of quotient and coefficient on the way needs 128 bits.
    working.Steps.push_back({0, Modulus, 0});
    working.Steps.push_back({0, Value, 1});
    while (working.Steps.back().Remainder > 1) {
        const Euclid_Step &before = working.Steps[working.Steps.size() - 2];
        const Euclid_Step &last = working.Steps.back();
        const std::uint64_t quotient = before.Remainder / last.Remainder;
        const std::uint64_t remainder = before.Remainder % last.Remainder;
        const Int128 coefficient =
            before.Coefficient - static_cast<Int128>(quotient) * last.Coefficient;
        working.Steps.push_back({quotient, remainder, static_cast<std::int64_t>(coefficient)});
    }
    const Euclid_Step &last = working.Steps.back();
    if (last.Remainder == 1) {
        // The magnitude of a negative coefficient is taken unsigned: Modulus
        // itself may not fit in 64 bits signed.
        working.Inverse = last.Coefficient < 0
                              ? Modulus - (0 - static_cast<std::uint64_t>(last.Coefficient))
                              : static_cast<std::uint64_t>(last.Coefficient);
    }
    return working;
}

std::optional<std::uint64_t> Smallest_Exponent(std::uint64_t Phi) {
    for (std::uint64_t e = 3; e < Phi; ++e) {
        if (Gcd(e, Phi) == 1) {
            return e;
        }
    }
    return std::nullopt;
}

Key_Set_Result Make_Key_Set(std::optional<std::uint64_t> P, std::optional<std::uint64_t> Q,
                            std::optional<std::uint64_t> E) {
    Key_Set_Result result;
    if (!P) {
        return result;
    }
    if (!Is_Prime(*P)) {
        result.Error = Key_Set_Error::P_Not_Prime;
        return result;
    }
    if (!Q) {
        return result;
    }
    if (!Is_Prime(*Q)) {
        result.Error = Key_Set_Error::Q_Not_Prime;
        return result;
    }
    if (*P == *Q) {
        result.Error = Key_Set_Error::Same_Primes;
        return result;
    }
    if (static_cast<Wide>(*P) * *Q > Max_Modulus) {
        result.Error = Key_Set_Error::Modulus_Too_Large;
        return result;
    }
    // Both primes are now below 2^31, so every product below fits in 64 bits.
    Key_Set_Numbers &numbers = result.Numbers;
    numbers.P = *P;
    numbers.Q = *Q;
    numbers.N = *P * *Q;
    numbers.Phi = (*P - 1) * (*Q - 1);
    result.Smallest_E = Smallest_Exponent(numbers.Phi);
    numbers.E_Smallest = !E;
    if (!E && !result.Smallest_E) {
        result.Error = Key_Set_Error::No_Exponent;
        return result;
    }
    const std::optional<std::uint64_t> e = E ? E : result.Smallest_E;
    if (!e || *e < 3 || *e >= numbers.Phi) {
        result.Error = Key_Set_Error::Exponent_Out_Of_Range;
        return result;
    }
    numbers.E = *e;
    Inverse_Working working = Modular_Inverse(numbers.E, numbers.Phi);
    if (!working.Inverse) {
        result.Error = Key_Set_Error::Exponent_Shares_Factor;
        return result;
    }
    numbers.D = *working.Inverse;
    numbers.K = (numbers.E * numbers.D - 1) / numbers.Phi;
    numbers.Steps = std::move(working.Steps);
    result.Error = Key_Set_Error::None;
    return result;
}

std::pair<std::uint64_t, std::uint64_t> Random_Primes(std::mt19937_64 &Generator) {
    static const std::vector<std::uint64_t> primes = [] {
        std::vector<std::uint64_t> found;
        for (std::uint64_t value = Smallest_Random_Prime; value <= Largest_Random_Prime; ++value) {
            if (Is_Prime(value)) {
                found.push_back(value);
            }
        }
        return found;
    }();
    std::uniform_int_distribution<std::size_t> pick(0, primes.size() - 1);
    const std::size_t first = pick(Generator);
    // The second is drawn from the others, so the two always differ.
    std::uniform_int_distribution<std::size_t> other(0, primes.size() - 2);
    std::size_t second = other(Generator);
    if (second >= first) {
        ++second;
    }
    return {primes[first], primes[second]};
}

} // namespace Key_Set
