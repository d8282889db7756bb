// The number theory of the attacks on textbook RSA: the modular power on the
// whole 63-bit range, exact integer roots of 128-bit values, the extended
// Euclidean algorithm with both Bezout coefficients, the Chinese remainder
// theorem for three moduli, the convergents of a continued fraction, and the
// two searches (the wrap-arounds of a small exponent, the guessing of a
// message) as step loops that a stop token ends and that report how far they
// have come. Every product is taken in 128 bits, so nothing wraps. Plain C++.
#pragma once

#include "arithmetic/Factoring.h"
#include "arithmetic/Key_Set.h"
#include "arithmetic/Wide_Integers.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Attack_Numbers {

using Wide = Uint128;

// The modular power of the number theory, on the whole 64-bit range.
using Key_Set::Power_Mod;

// The floor of the Degree-th root (Degree at least 1) of Value, and whether it
// is exact: Root^Degree == Value.
struct Root {
    Wide Value = 0;
    bool Exact = false;
};
Root Integer_Root(Wide Value, std::uint64_t Degree);

// Base^Exponent, or none where it passes 2^128 - 1.
std::optional<Wide> Checked_Power(Wide Base, std::uint64_t Exponent);

// One row of the extended Euclidean algorithm on (A, B): the remainder as
// A_Coefficient * A + B_Coefficient * B, and the quotient that produced it (0
// for the two starting rows).
struct Bezout_Row {
    std::uint64_t Quotient = 0;
    std::uint64_t Remainder = 0;
    std::int64_t A_Coefficient = 0, B_Coefficient = 0;
};

struct Bezout_Working {
    // (A, 1, 0), (B, 0, 1), then one row per division until the remainder is
    // 0; the last row before it holds the gcd and its coefficients.
    std::vector<Bezout_Row> Rows;
    std::uint64_t Gcd = 0;
    std::int64_t A = 0, B = 0; // A * a + B * b = Gcd
};

// For A and B from 1 to 2^63 - 1.
Bezout_Working Extended_Euclid(std::uint64_t A, std::uint64_t B);

// The Chinese remainder theorem for three pairwise coprime moduli, each from
// 2 to Largest_Crt_Modulus, and remainders below them.
inline constexpr std::uint64_t Largest_Crt_Modulus = 2147483647;

struct Crt_Row {
    std::uint64_t Modulus = 0, Remainder = 0;
    std::uint64_t Others = 0;  // the product of the other two moduli
    std::uint64_t Inverse = 0; // of Others modulo Modulus
    Wide Term = 0;             // Remainder * Others * Inverse modulo the product of all three
};

struct Crt_Working {
    std::array<Crt_Row, 3> Rows;
    Wide Product = 0;  // n1 * n2 * n3
    Wide Sum = 0;      // of the terms
    Wide Combined = 0; // Sum modulo Product
};

Crt_Working Combine(const std::array<std::uint64_t, 3> &Moduli,
                    const std::array<std::uint64_t, 3> &Remainders);

// One convergent Numerator / Denominator of a continued fraction, with the
// quotient that made it.
struct Convergent {
    std::uint64_t Quotient = 0;
    std::uint64_t Numerator = 0, Denominator = 0;
};

// Every convergent of Top / Bottom (Bottom above 0), first to last; the last
// is Top / Bottom in lowest terms.
std::vector<Convergent> Convergents(std::uint64_t Top, std::uint64_t Bottom);

// What a convergent k/d of e / n tells in Wiener's attack: phi = (e d - 1) / k
// where that is whole and below n, and the roots of
// x^2 - (n - phi + 1) x + n where they are whole.
struct Wiener_Row {
    Convergent Fraction;
    std::optional<std::uint64_t> Phi;
    std::optional<std::uint64_t> Sum; // n - phi + 1
    std::optional<Factoring::Factor_Pair> Roots;
    bool Primes = false; // the roots are two primes that multiply to n
};

struct Wiener_Working {
    // The convergents up to the first that gives the primes, or all of them.
    std::vector<Wiener_Row> Rows;
    bool Found = false;
    std::uint64_t D = 0; // the found row's denominator
};

// For 1 <= E and 2 <= N.
Wiener_Working Wiener(std::uint64_t E, std::uint64_t N);

// Wiener's bound n^0.25 / 3 in hundredths, rounded to the nearest.
std::uint64_t Wiener_Bound_Hundredths(std::uint64_t N);

// A search looks at its stop token and the clock once every this many steps.
inline constexpr std::uint64_t Check_Steps = 4096;

enum class Search_Outcome { Found, Not_Found, Cancelled };

// The wrap-arounds of a small exponent: k = 0, 1, ..., Most_Wraps until
// C + k * N is r^E for a whole r. Progress: the share of the wraps tried.
inline constexpr std::uint64_t Most_Wraps = 1'000'000;

struct Wraps_Search {
    Search_Outcome Result = Search_Outcome::Cancelled;
    std::uint64_t Tries = 0; // values of k tried, the found one included
    std::uint64_t K = 0;     // when found
    Wide Root = 0;           // when found
};

// For 1 <= E, 2 <= N and C below N.
Wraps_Search Find_Wraps(std::uint64_t E, std::uint64_t N, std::uint64_t C,
                        Factoring::Step_Watch &Watch, std::uint64_t Most = Most_Wraps);

// Guessing: From, From + 1, ..., To until one codes as C under E, N.
// Progress: the share of the guesses made.
inline constexpr std::uint64_t Most_Guesses = 100'000'000;

struct Guess_Search {
    Search_Outcome Result = Search_Outcome::Cancelled;
    std::uint64_t Guesses = 0; // guesses made, the found one included
    std::uint64_t Message = 0; // when found
};

// For 2 <= N and From <= To.
Guess_Search Find_Guess(std::uint64_t E, std::uint64_t N, std::uint64_t C, std::uint64_t From,
                        std::uint64_t To, Factoring::Step_Watch &Watch);

// Decimal text of a 128-bit value.
std::string Wide_Text(Wide Value);

} // namespace Attack_Numbers
