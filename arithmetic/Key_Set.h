// The number theory of an RSA key set: primality, gcd, the modular inverse by
// the extended Euclidean algorithm with its steps, the key set made from two
// primes and a public exponent, and random primes for a modulus that the
// modular power accepts. Plain C++; the key-set window turns these numbers
// into text.
#pragma once

#include "arithmetic/StandardUnit.h"
#include "arithmetic/Wide_Integers.h"

#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace Key_Set {

// The largest modulus that the modular power takes.
inline constexpr std::uint64_t Max_Modulus = StandardUnit::Max_Operand;

// Random primes lie in this range: any two of them multiply to a modulus of
// nine or ten digits that is at most Max_Modulus.
inline constexpr std::uint64_t Smallest_Random_Prime = 10000;
inline constexpr std::uint64_t Largest_Random_Prime = 46340;

// Exact for every 64-bit value; 0 and 1 are not prime.
bool Is_Prime(std::uint64_t Value);

// The greatest common divisor; Gcd(0, 0) is 0.
std::uint64_t Gcd(std::uint64_t A, std::uint64_t B);

// A * B mod Modulus for residues A, B below Modulus (not 0), on the whole
// 64-bit range: the product is taken in 128 bits where 64 could wrap.
inline std::uint64_t Multiply_Mod(std::uint64_t A, std::uint64_t B, std::uint64_t Modulus) {
    // Below 2^32 the product of two residues fits in 64 bits, which is faster.
    if (Modulus <= 0xFFFFFFFFU) {
        return A * B % Modulus;
    }
    return static_cast<std::uint64_t>(static_cast<Uint128>(A) * B % Modulus);
}

// Base^Exponent mod Modulus (not 0) for any 64-bit operands; 1 % Modulus for
// exponent 0. Unlike StandardUnit's PowerMod it refuses nothing: the number
// theory and the attacks work on the whole 64-bit range.
std::uint64_t Power_Mod(std::uint64_t Base, std::uint64_t Exponent, std::uint64_t Modulus);

// One row of the extended Euclidean algorithm on (Modulus, Value): the
// remainder and its coefficient, Remainder = Coefficient * Value (mod
// Modulus), and the quotient that produced it (0 for the two starting rows).
struct Euclid_Step {
    std::uint64_t Quotient;
    std::uint64_t Remainder;
    std::int64_t Coefficient;
};

struct Inverse_Working {
    // The starting rows (Modulus, 0) and (Value, 1), then one row per
    // division until the remainder is 1 or 0.
    std::vector<Euclid_Step> Steps;
    // The inverse of Value modulo Modulus, from 1 to Modulus - 1, or none
    // when the two share a factor.
    std::optional<std::uint64_t> Inverse;
};

// The extended Euclidean algorithm for Value modulo Modulus, with
// 1 <= Value < Modulus (outside that: no steps and no inverse); any 64-bit
// Modulus.
Inverse_Working Modular_Inverse(std::uint64_t Value, std::uint64_t Modulus);

// What is wrong with the inputs of a key set, in the order checked.
enum class Key_Set_Error {
    None,
    Incomplete, // p empty, or p a prime and q empty: nothing to report yet
    P_Not_Prime,
    Q_Not_Prime,
    Same_Primes,
    Modulus_Too_Large,
    No_Exponent, // e empty, and phi(n) leaves no exponent from 3 up
    Exponent_Out_Of_Range,
    Exponent_Shares_Factor,
};

struct Key_Set_Numbers {
    std::uint64_t P = 0, Q = 0;
    std::uint64_t N = 0;   // p * q
    std::uint64_t Phi = 0; // (p - 1)(q - 1)
    std::uint64_t E = 0;
    bool E_Smallest = false; // e was not given: the smallest valid one is used
    std::uint64_t D = 0;     // the inverse of e modulo phi
    std::uint64_t K = 0;     // e * d = k * phi + 1
    std::vector<Euclid_Step> Steps;
};

struct Key_Set_Result {
    Key_Set_Error Error = Key_Set_Error::Incomplete;
    // Complete only when Error is None; where only e is at fault (No_Exponent
    // on), P, Q, N and Phi are set, and E too where it shares a factor.
    Key_Set_Numbers Numbers;
    // The exponent used for an empty e once phi is known, when one exists.
    std::optional<std::uint64_t> Smallest_E;
};

// The smallest integer from 3 up that is below Phi and shares no factor with
// it, if any.
std::optional<std::uint64_t> Smallest_Exponent(std::uint64_t Phi);

// The key set from p, q and e, an empty field being nullopt. Products are
// taken in 128 bits: a modulus above Max_Modulus is reported, never wrapped.
Key_Set_Result Make_Key_Set(std::optional<std::uint64_t> P, std::optional<std::uint64_t> Q,
                            std::optional<std::uint64_t> E);

// Two different primes, each drawn evenly from the primes from
// Smallest_Random_Prime to Largest_Random_Prime.
std::pair<std::uint64_t, std::uint64_t> Random_Primes(std::mt19937_64 &Generator);

} // namespace Key_Set
