// Roots start from a floating-point estimate and are then corrected in
// integers, so they are exact whatever the estimate's rounding.
#include "arithmetic/Attack_Numbers.h"

#include "arithmetic/Key_Set.h"
#include "arithmetic/Wide_Integers.h"

#include <bit>
#include <cmath>

namespace Attack_Numbers {

namespace {

int Bit_Width(Wide Value) {
    const auto high = static_cast<std::uint64_t>(Value >> 64);
    return high != 0 ? 64 + std::bit_width(high)
                     : std::bit_width(static_cast<std::uint64_t>(Value));
}

} // namespace

std::optional<Wide> Checked_Power(Wide Base, std::uint64_t Exponent) {
    if (Base < 2 || Exponent == 0) {
        return Exponent == 0 ? Wide{1} : Base;
    }
    // A power whose bits stay within 128 cannot wrap: no division needed.
    const bool fits = static_cast<std::uint64_t>(Bit_Width(Base)) * Exponent <= 128;
    constexpr Wide most = ~Wide{0};
    Wide result = 1;
    for (std::uint64_t i = 0; i < Exponent; ++i) {
        if (!fits && result > most / Base) {
            return std::nullopt;
        }
        result *= Base;
    }
    return result;
}

namespace {

// Whether Base^Degree is at most Value, without overflow.
bool Power_At_Most(Wide Base, std::uint64_t Degree, Wide Value) {
    const std::optional<Wide> power = Checked_Power(Base, Degree);
    return power && *power <= Value;
}

} // namespace

Root Integer_Root(Wide Value, std::uint64_t Degree) {
    if (Degree == 1 || Value < 2) {
        return {Value, true};
    }
    // Past 127 the root of anything below 2^128 is 1.
    if (Degree >= 128) {
        return {1, false};
    }
    const long double estimate = Degree == 3 ? std::cbrt(static_cast<long double>(Value))
                                             : std::pow(static_cast<long double>(Value),
                                                        1.0L / static_cast<long double>(Degree));
    Wide root = static_cast<Wide>(estimate);
    while (root > 0 && !Power_At_Most(root, Degree, Value)) {
        --root;
    }
    while (Power_At_Most(root + 1, Degree, Value)) {
        ++root;
    }
    return {root, *Checked_Power(root, Degree) == Value};
}

Bezout_Working Extended_Euclid(std::uint64_t A, std::uint64_t B) {
    Bezout_Working working;
    working.Rows = {{0, A, 1, 0}, {0, B, 0, 1}};
    while (working.Rows.back().Remainder != 0) {
        const Bezout_Row &before = working.Rows[working.Rows.size() - 2];
        const Bezout_Row &last = working.Rows.back();
        const std::uint64_t quotient = before.Remainder / last.Remainder;
        // Every coefficient is at most A or B in size: within 64 bits signed.
        const auto next = [quotient](std::int64_t Before, std::int64_t Last) {
            return static_cast<std::int64_t>(static_cast<Int128>(Before) -
                                             static_cast<Int128>(quotient) * Last);
        };
        working.Rows.push_back({quotient, before.Remainder - quotient * last.Remainder,
                                next(before.A_Coefficient, last.A_Coefficient),
                                next(before.B_Coefficient, last.B_Coefficient)});
    }
    const Bezout_Row &gcd = working.Rows[working.Rows.size() - 2];
    working.Gcd = gcd.Remainder;
    working.A = gcd.A_Coefficient;
    working.B = gcd.B_Coefficient;
    return working;
}

Crt_Working Combine(const std::array<std::uint64_t, 3> &Moduli,
                    const std::array<std::uint64_t, 3> &Remainders) {
    Crt_Working working;
    working.Product = static_cast<Wide>(Moduli[0]) * Moduli[1] * Moduli[2];
    for (std::size_t i = 0; i < 3; ++i) {
        Crt_Row &row = working.Rows[i];
        row.Modulus = Moduli[i];
        row.Remainder = Remainders[i];
        row.Others = Moduli[(i + 1) % 3] * Moduli[(i + 2) % 3];
        row.Inverse =
            Key_Set::Modular_Inverse(row.Others % row.Modulus, row.Modulus).Inverse.value_or(0);
        row.Term = static_cast<Wide>(row.Remainder) * row.Inverse % row.Modulus * row.Others %
                   working.Product;
        working.Sum += row.Term;
    }
    working.Combined = working.Sum % working.Product;
    return working;
}

std::vector<Convergent> Convergents(std::uint64_t Top, std::uint64_t Bottom) {
    std::vector<Convergent> convergents;
    std::uint64_t numerator_before = 0, numerator = 1;
    std::uint64_t denominator_before = 1, denominator = 0;
    while (Bottom != 0) {
        const std::uint64_t quotient = Top / Bottom;
        const std::uint64_t rest = Top % Bottom;
        Top = Bottom;
        Bottom = rest;
        // Numerators stay at most the first Top, denominators at most the
        // first Bottom.
        const std::uint64_t next_numerator = quotient * numerator + numerator_before;
        const std::uint64_t next_denominator = quotient * denominator + denominator_before;
        numerator_before = numerator;
        numerator = next_numerator;
        denominator_before = denominator;
        denominator = next_denominator;
        convergents.push_back({quotient, numerator, denominator});
    }
    return convergents;
}

namespace {

Wiener_Row Wiener_Step(std::uint64_t E, std::uint64_t N, const Convergent &Fraction) {
    Wiener_Row row;
    row.Fraction = Fraction;
    const std::uint64_t k = Fraction.Numerator, d = Fraction.Denominator;
    if (k == 0) {
        return row;
    }
    const Wide product = static_cast<Wide>(E) * d - 1;
    if (product % k != 0 || product / k >= N) {
        return row;
    }
    const std::uint64_t phi = static_cast<std::uint64_t>(product / k);
    row.Phi = phi;
    const std::uint64_t sum = N - phi + 1;
    row.Sum = sum;
    const Wide square = static_cast<Wide>(sum) * sum;
    const Wide four_n = static_cast<Wide>(N) * 4;
    if (square < four_n) {
        return row;
    }
    const Root root = Integer_Root(square - four_n, 2);
    if (!root.Exact || (sum - root.Value) % 2 != 0) {
        return row;
    }
    const auto p = static_cast<std::uint64_t>((sum - root.Value) / 2);
    const auto q = static_cast<std::uint64_t>((sum + root.Value) / 2);
    row.Roots = Factoring::Factor_Pair{p, q};
    row.Primes = static_cast<Wide>(p) * q == N && Key_Set::Is_Prime(p) && Key_Set::Is_Prime(q);
    return row;
}

} // namespace

Wiener_Working Wiener(std::uint64_t E, std::uint64_t N) {
    Wiener_Working working;
    for (const Convergent &fraction : Convergents(E, N)) {
        working.Rows.push_back(Wiener_Step(E, N, fraction));
        if (working.Rows.back().Primes) {
            working.Found = true;
            working.D = fraction.Denominator;
            break;
        }
    }
    return working;
}

std::uint64_t Wiener_Bound_Hundredths(std::uint64_t N) {
    // round(100 n^0.25 / 3) is the largest B with 6B - 3 <= 200 n^0.25, that
    // is with 6B - 3 at most the floor of the fourth root of 16 * 10^8 * n.
    const Wide root = Integer_Root(static_cast<Wide>(N) * 1'600'000'000U, 4).Value;
    return static_cast<std::uint64_t>((root + 3) / 6);
}

Wraps_Search Find_Wraps(std::uint64_t E, std::uint64_t N, std::uint64_t C,
                        Factoring::Step_Watch &Watch, std::uint64_t Most) {
    Wraps_Search search;
    Wide value = C;
    for (std::uint64_t k = 0; k <= Most; ++k, value += N) {
        if (k % Check_Steps == 0 && !Watch.Go_On([k, Most] {
                return static_cast<double>(k) / static_cast<double>(Most);
            })) {
            search.Result = Search_Outcome::Cancelled;
            return search;
        }
        search.Tries = k + 1;
        const Root root = Integer_Root(value, E);
        if (root.Exact) {
            search.Result = Search_Outcome::Found;
            search.K = k;
            search.Root = root.Value;
            return search;
        }
    }
    search.Result = Search_Outcome::Not_Found;
    return search;
}

Guess_Search Find_Guess(std::uint64_t E, std::uint64_t N, std::uint64_t C, std::uint64_t From,
                        std::uint64_t To, Factoring::Step_Watch &Watch) {
    Guess_Search search;
    const std::uint64_t count = To - From + 1; // 0 stands for the whole 64-bit range
    for (std::uint64_t i = 0;; ++i) {
        if (i % Check_Steps == 0 && !Watch.Go_On([i, count] {
                return static_cast<double>(i) / static_cast<double>(count);
            })) {
            search.Result = Search_Outcome::Cancelled;
            return search;
        }
        search.Guesses = i + 1;
        if (Power_Mod(From + i, E, N) == C) {
            search.Result = Search_Outcome::Found;
            search.Message = From + i;
            return search;
        }
        if (From + i == To) {
            break;
        }
    }
    search.Result = Search_Outcome::Not_Found;
    return search;
}

std::string Wide_Text(Wide Value) {
    std::string digits;
    do {
        digits += static_cast<char>('0' + static_cast<int>(Value % 10));
        Value /= 10;
    } while (Value != 0);
    return {digits.rbegin(), digits.rend()};
}

} // namespace Attack_Numbers
