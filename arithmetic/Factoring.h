// The number theory of breaking a public pair: the prime factors of any
// 64-bit number, the check of a public pair, the three methods that look for
// the two primes of a modulus (Pollard's rho, Fermat's difference of squares,
// trial division) as step loops that can be stopped and report how far they
// have come, the key set once the primes are known, and random public pairs of
// a given size. Plain C++; the Break a Key window writes these numbers as text
// and runs the methods on a thread of their own.
#pragma once

#include "arithmetic/Key_Set.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <stop_token>
#include <utility>
#include <vector>

namespace Factoring {

// The floor of the square root, exact for every 64-bit value.
std::uint64_t Square_Root(std::uint64_t Value);

// Every prime factor of Value, smallest first, each as often as it divides;
// none for 0 and 1. Fast for any 64-bit value: small factors by division, the
// rest by Pollard's rho, each part tested by Key_Set::Is_Prime.
std::vector<std::uint64_t> Prime_Factors(std::uint64_t Value);

// What is wrong with a public pair, in the order checked.
enum class Pair_Error {
    None,
    Modulus_Too_Small, // below 6, the smallest product of two different primes
    Modulus_Prime,
    Modulus_Square,       // the square of a prime
    Modulus_More_Factors, // more than two prime factors, counted as often as they divide
    Exponent_Out_Of_Range,
    Exponent_Shares_Factor,
};

struct Pair_Check {
    Pair_Error Error = Pair_Error::None;
    // The prime factors of n, smallest first (none below 6).
    std::vector<std::uint64_t> Factors;
    // (p - 1)(q - 1) once n is known to be p * q with p < q.
    std::uint64_t Phi = 0;
};

// Whether E, N is a public pair whose modulus is the product of two different
// primes and whose exponent has a private one. Exact on the whole 64-bit range.
Pair_Check Check_Pair(std::uint64_t E, std::uint64_t N);

// Two factors of n, the smaller first.
struct Factor_Pair {
    std::uint64_t P = 0, Q = 0;
    friend bool operator==(const Factor_Pair &, const Factor_Pair &) = default;
};

// The key set of the public pair E, P * Q: phi, d, k and the Euclid rows, as
// Key_Set::Make_Key_Set gives them but for any 64-bit modulus. E must pass
// Check_Pair with that modulus.
Key_Set::Key_Set_Numbers Key_Set_Of(std::uint64_t E, Factor_Pair Primes);

// A method looks at its stop token and the clock once every this many steps.
inline constexpr std::uint64_t Check_Steps = 4096;

// How a method is stopped and how it tells how far it has come: at most about
// thirty times a second, the first time a thirtieth of a second after the
// watch was made. A watch made without arguments never stops and tells nothing.
class Step_Watch {
public:
    using Clock = std::chrono::steady_clock;
    using Progress = std::function<void(double Fraction)>;
    static constexpr Clock::duration Report_Interval = std::chrono::microseconds(33'334);

    Step_Watch() = default;
    Step_Watch(std::stop_token Stop, Progress Report)
        : stop_(std::move(Stop)), report_(std::move(Report)) {}

    // False once a stop is asked for. Otherwise true, after reporting
    // Measure(), a fraction from 0 to 1, when a report is due; Measure is
    // only called then.
    template <class Fraction> bool Go_On(Fraction &&Measure) {
        if (stop_.stop_requested()) {
            return false;
        }
        if (report_) {
            const Clock::time_point now = Clock::now();
            if (now - last_report_ >= Report_Interval) {
                last_report_ = now;
                report_(std::clamp(static_cast<double>(Measure()), 0.0, 1.0));
            }
        }
        return true;
    }

private:
    std::stop_token stop_;
    Progress report_;
    Clock::time_point last_report_ = Clock::now();
};

enum class Outcome {
    Found,
    Gave_Up,   // came to its end without the factors
    Cancelled, // stopped by the watch
    Skipped,   // not for this n (Fermat on an even n)
};

// The rows of a method's working: all of them where there are at most
// thirteen, else the first ten in Head and the last three in Tail.
inline constexpr std::size_t Head_Rows = 10, Tail_Rows = 3;
template <class Row> struct Row_Sample { std::vector<Row> Head, Tail; };

// One step of Pollard's rho: the slow value x, the fast value y and
// gcd(|x - y|, n).
struct Rho_Row {
    std::uint64_t Step, X, Y, Gcd;
};

// One step of Fermat: a, a^2 - n, and its square root where it is a square.
struct Fermat_Row {
    std::uint64_t Step, A, Difference;
    bool Square;
    std::uint64_t Root; // floor of the square root of Difference
};

// One division of trial division: the divisor and what is left over.
struct Division_Row {
    std::uint64_t Step, Divisor, Remainder;
};

template <class Row> struct Search {
    Outcome Result = Outcome::Cancelled;
    std::uint64_t Steps = 0; // steps made; divisions for trial division
    Factor_Pair Factors;     // when Found
    Row_Sample<Row> Rows;
};

// Floyd's cycle finding on f(x) = x^2 + c mod N from x = 2 with c = 1; a step
// moves the slow value once and the fast value twice and takes
// gcd(|x - y|, N). Where that gcd is N the search starts again from x = 2
// with the next c, and the steps keep counting. N must be composite: for a
// prime it would only end when stopped (below 4 it gives up at once).
// Progress: the chance, by the birthday bound, that s steps have met a repeat
// modulo a prime factor as large as the square root of N,
// 1 - exp(-s^2 / (2 sqrt N)); it nears 1 where rho usually has finished.
Search<Rho_Row> Pollards_Rho(std::uint64_t N, Step_Watch &Watch);

// Fermat gives up after this many steps.
inline constexpr std::uint64_t Fermat_Step_Limit = 10'000'000;

// From a = the least integer whose square is at least N, each step tries one
// a and ends where a^2 - N is a square b^2: N = (a - b)(a + b). An even N is
// skipped (2 * q is no difference of two squares), and after Step_Limit
// steps (at most Fermat_Step_Limit) it gives up. For N = p * q with odd
// primes p < q it finds them at a = (p + q) / 2.
// Progress: the share of the Step_Limit steps made.
Search<Fermat_Row> Fermat(std::uint64_t N, Step_Watch &Watch,
                          std::uint64_t Step_Limit = Fermat_Step_Limit);

// Divides N by 2, then by 3, 5, 7, ... (every odd number) until one divides
// it; a division is one candidate tried, the one that divides included. It
// gives up past the square root of N (N prime, or below 4).
// Progress: how far the divisor has come towards the square root of N, where
// the smaller factor lies at the latest.
Search<Division_Row> Trial_Division(std::uint64_t N, Step_Watch &Watch);

// The sizes of modulus that random public pairs come in.
inline constexpr unsigned Smallest_Bits = 6, Largest_Bits = 60;
// The exponent a random public pair takes where it is valid.
inline constexpr std::uint64_t Preferred_Exponent = 65537;

struct Public_Pair {
    std::uint64_t E = 0, N = 0;
    Factor_Pair Primes;
};

// Two different random primes of about half of Bits each (their bit lengths
// differ by at most one) whose product has exactly Bits bits, with
// e = Preferred_Exponent where it is below phi and shares no factor with it,
// else Key_Set::Smallest_Exponent. Bits is taken within Smallest_Bits to
// Largest_Bits.
Public_Pair Random_Public_Pair(unsigned Bits, std::mt19937_64 &Generator);

} // namespace Factoring
