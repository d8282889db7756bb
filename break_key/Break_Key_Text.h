// The Break a Key window's rules that turn text into text: reading its two
// inputs (the public pair to break and the bits of n), a random public pair
// as text, the one line that says why a pair cannot be broken, each method's
// line and working rows, the key set once the primes are known, and the
// working under it. Texts are UTF-8. No toolkit here: the number theory is
// in Factoring, the run off the window's thread in Break_Run.
#pragma once

#include "arithmetic/Factoring.h"
#include "arithmetic/Key_Set.h"
#include "arithmetic/Key_Set_Lines.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Break_Key_Text {

// e and n are read with at most this many digits each (leading zeros not
// counted): every such number is below 2^64, so nothing wraps.
inline constexpr std::size_t Most_Digits = 19;

// What the public pair field holds: digits before the first comma are e,
// digits after it n (0 where there are none). Error is the line for a pair
// without a modulus (no digit after a comma), or for a number with more than
// Most_Digits digits, n checked first; E and N are then 0.
struct Pair_Reading {
    std::uint64_t E = 0, N = 0;
    std::string Error;
};

Pair_Reading Read_Public_Pair(std::string_view Text);

// The line shown instead of results for a pair that cannot be broken, or ""
// for one that can.
std::string Pair_Message(const Factoring::Pair_Check &Check);

// The first line that applies to the public pair text, in the order checked
// (the digits, then n, then e), or "" when it can be broken.
std::string Check_Public_Pair(std::string_view Text);

// The bits field keeps at most two digits; a size is read only from
// Factoring::Smallest_Bits to Factoring::Largest_Bits.
inline constexpr std::size_t Bits_Digits = 2;
inline constexpr unsigned First_Bits = 31;
std::string Filter_Bits(std::string_view Text);
std::optional<unsigned> Read_Bits(std::string_view Text);
// The line shown while the bits field holds no size that Read_Bits takes.
std::string Bits_Line();

// "e, n" of Factoring::Random_Public_Pair, as the public pair field holds it.
std::string Random_Public_Pair(unsigned Bits, std::mt19937_64 &Generator);

enum class Method { Pollards_Rho, Fermat, Trial_Division };
// The order they run in.
inline constexpr std::array<Method, 3> Methods = {Method::Pollards_Rho, Method::Fermat,
                                                  Method::Trial_Division};

// "Pollard's rho", "Fermat", "Trial division".
std::string Method_Name(Method Which);

// A method's outcome as text: its line ("Fermat: Found 53 × 61 after 1 step
// in 0.004 ms."), its part of the working (a heading and its rows, the first
// ten and the last three where there are more than thirteen, or only its
// line where it has no rows), and the factors where it found them.
struct Method_Text {
    Method Which = Method::Pollards_Rho;
    std::string Line;
    std::vector<std::string> Rows;
    std::optional<Factoring::Factor_Pair> Factors;
    std::uint64_t Steps = 0; // steps made; divisions for trial division
    // How it ended; none for a method that did not run.
    std::optional<Factoring::Outcome> Result;
};

Method_Text Describe(const Factoring::Search<Factoring::Rho_Row> &Search, std::uint64_t N,
                     std::chrono::nanoseconds Time);
Method_Text Describe(const Factoring::Search<Factoring::Fermat_Row> &Search, std::uint64_t N,
                     std::chrono::nanoseconds Time);
Method_Text Describe(const Factoring::Search<Factoring::Division_Row> &Search, std::uint64_t N,
                     std::chrono::nanoseconds Time);
// A method that a stop kept from beginning.
Method_Text Not_Run(Method Which);
// A method that ran as a stop found it, whatever it came to after the stop
// was asked for: "Cancelled after 12 steps.", with nothing found and only
// its line in the working. A method that did not run, or that the stop
// ended itself, stays as it is.
Method_Text Cancelled(Method_Text Method);

// Encode / Decode takes no larger modulus.
inline constexpr std::uint64_t Largest_Usable_Modulus = Key_Set::Max_Modulus;

// The results once the primes are known.
struct Key_Set_Found {
    std::string Prime_P, Prime_Q, Phi, Private_D;
    std::string Public_Pair, Private_Pair; // "e, n" and "d, n", as the key-pair fields hold them
    // Whether Encode / Decode can use the key set; where it cannot, the line
    // that says so.
    bool Usable = false;
    std::string Not_Usable;
    // Key_Set_Lines::Same_Exponents_Line: the line for d equal to e, or "".
    std::string Same_Exponents;
};

Key_Set_Found Describe(const Key_Set::Key_Set_Numbers &Set);

// What is known of a pair whose e shares a factor with phi(n): the primes and
// phi(n) that the check found, with no private exponent and no pairs.
Key_Set_Found Describe_Primes(const Factoring::Pair_Check &Check);

// The whole working: each method's part, then, where the primes were found,
// phi(n), the extended Euclidean algorithm as the key-set window writes it
// and the check e × d = k × phi(n) + 1, and last what trial division needed
// beside what it would need for a real key.
std::vector<std::string> Working(const std::vector<Method_Text> &Methods,
                                 const std::optional<Key_Set::Key_Set_Numbers> &Set,
                                 std::uint64_t N);

} // namespace Break_Key_Text
