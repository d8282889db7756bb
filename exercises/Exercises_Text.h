// The rules of the Exercises window without a toolkit: a set of six RSA
// exercises drawn from a set number by the program's own generator (the same
// set on every computer), the check of an answer by the property that makes
// it right, the answers and their working as lines of text, and the
// worksheet. The number theory comes from Key_Set, the tables from
// Working_Tables.
#pragma once

#include "arithmetic/Key_Set.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Exercises_Text {

// SplitMix64: a tiny generator whose every output is fixed by its seed, with
// a mapping to ranges of its own, so that a set number gives the same
// exercises whatever the compiler and its library.
class Set_Generator {
public:
    explicit Set_Generator(std::uint64_t Seed) : state_(Seed) {}

    std::uint64_t Next();
    // Evenly from 0 to Count - 1 (Count at least 1), by rejecting the few
    // outputs past the last whole multiple of Count.
    std::uint64_t Below(std::uint64_t Count);
    // Evenly from Low to High, both included.
    std::uint64_t Between(std::uint64_t Low, std::uint64_t High);

private:
    std::uint64_t state_;
};

// The set number has at most this many digits.
inline constexpr std::size_t Set_Digits = 9;
inline constexpr std::uint64_t Largest_Set = 999'999'999;
inline constexpr int Exercise_Count = 6;

enum class Number_Size {
    Small,  // primes below 50, every number below 2500: for working by hand
    Larger, // primes from 53 to 997
};

// A key set of the exercises: two primes, n, phi(n), e and the d of the
// extended Euclidean algorithm, with its rows.
struct Exercise_Key {
    Key_Set::Key_Set_Numbers Numbers;
    // lcm(p - 1, q - 1): every d with e * d mod Lcm = 1 decodes.
    std::uint64_t Lcm = 0;
};

struct Exercise_Set {
    std::uint64_t Number = 0;
    Number_Size Size = Number_Size::Small;
    // 1: Power_Base^Power_Exponent mod Power_Modulus.
    std::uint64_t Power_Base = 0, Power_Exponent = 0, Power_Modulus = 0;
    // 2: phi(n) of Phi_P and Phi_Q.
    std::uint64_t Phi_P = 0, Phi_Q = 0;
    // 3: a private exponent of p, q and e.
    Exercise_Key Private_Key;
    // 4: Coded decoded with the private pair of Decode_Key.
    Exercise_Key Decode_Key;
    std::uint64_t Coded = 0;
    // 5: Factor_P * Factor_Q (the smaller first) to factor.
    std::uint64_t Factor_P = 0, Factor_Q = 0;
    // 6: Fingerprint signed with the private pair of Sign_Key.
    Exercise_Key Sign_Key;
    std::uint64_t Fingerprint = 0;
};

// The key set of p, q and e (two different primes, e from 3 below phi(n)
// sharing no factor with it), as the exercises hold it.
Exercise_Key Key_Of(std::uint64_t P, std::uint64_t Q, std::uint64_t E);

// The six exercises of set Number (any 64-bit value) in numbers of Size.
Exercise_Set Make_Exercises(std::uint64_t Number, Number_Size Size);

// The set number that the field Text holds: its digits, the first nine; none
// for a field without digits.
std::string Filter_Set_Number(std::string_view Text);
std::optional<std::uint64_t> Read_Set_Number(std::string_view Text);

// The answer fields keep digits only, at most this many (every answer has
// fewer), except the field for the two primes, which keeps anything.
inline constexpr std::size_t Answer_Digits = 20;
std::string Filter_Answer(std::string_view Text);

// Each exercise as its line, "1. Compute M^E mod N." and so on.
std::array<std::string, Exercise_Count> Exercise_Lines(const Exercise_Set &Set);

enum class Verdict {
    No_Answer,
    Right,
    Decodes_Too, // a private exponent other than Euclid's that still decodes
    Not_Right,
};

// The verdict on Answer to exercise Index (0 to 5). Exercise 3 takes every
// d with e * d mod lcm(p - 1, q - 1) = 1, exercise 5 the two primes in
// either order with anything between them; the others the one number that
// their digits make.
Verdict Check_Answer(const Exercise_Set &Set, int Index, std::string_view Answer);

// "Right.", "Not right.", "No answer yet." or the line for another d that
// decodes.
std::string Verdict_Line(Verdict Result);

// "4 of 6 right."; Decodes_Too counts as right.
std::string Score_Line(const std::array<Verdict, Exercise_Count> &Verdicts);

// The answer to exercise Index: a number, or "53 × 61" for the two primes.
std::string Answer(const Exercise_Set &Set, int Index);
// "Answer: X."
std::string Answer_Line(const Exercise_Set &Set, int Index);

// The working of all six, headed by their numbers, with an empty line between
// them.
std::vector<std::string> Working_Lines(const Exercise_Set &Set);

// "Set 12345, small numbers"
std::string Set_Line(const Exercise_Set &Set);

inline constexpr const char *Worksheet_Title = "RSA Exercises";
inline constexpr const char *Name_Line = "Name: ______________________   Date: ______________";
inline constexpr const char *Answers_Heading = "Answers";

// The sheet as its parts: the questions (the set's line, the name line and
// each exercise followed by room to write) and the answers (each answer and
// then the working). The title and the "Answers" heading are the handout's.
struct Worksheet {
    std::vector<std::string> Questions;
    std::vector<std::string> Answers;
};
Worksheet Make_Worksheet(const Exercise_Set &Set);

} // namespace Exercises_Text
