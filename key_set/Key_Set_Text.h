// The key-set window's rules that turn text into text: the digit filter of
// its three inputs, reading them as numbers, and everything the window shows
// for a p, q and e: the results, the pairs as the main window's key-pair
// fields hold them, the message for bad input and the working. No toolkit
// here; the number theory itself is in Key_Set.
#pragma once

#include "arithmetic/Key_Set.h"
#include "arithmetic/Key_Set_Lines.h"
#include "arithmetic/Working_Tables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Key_Set_Text {

// The extended Euclidean algorithm on phi(n) and e as the working shows it.
using Working_Tables::Euclid_Lines;

// The rules that the windows showing key sets share.
using Key_Set_Lines::Filter_Input;
using Key_Set_Lines::Input_Digits;
using Key_Set_Lines::Pair_Text;
using Key_Set_Lines::Read_Input;
using Key_Set_Lines::Same_Exponents_Line;

// The line for a p or q (Name) that is not a prime: its prime factors,
// smallest first, or for 0 and 1 that primes start at 2.
std::string Not_Prime_Line(std::string_view Name, std::uint64_t Value);

// The line that says what is wrong with the inputs P and Q (as read, 0 for
// an empty field) that gave Result; empty when nothing is wrong or nothing
// can be said yet. Where e is at fault, the line names phi(n), and the
// factor that e shares with it.
std::string Error_Message(const Key_Set::Key_Set_Result &Result, std::uint64_t P = 0,
                          std::uint64_t Q = 0);

// Everything the window shows for the three input texts.
struct Key_Set_View {
    bool Complete = false; // a key set: results, pairs and working are filled
    std::string Error;
    // What to note about a complete key set: Same_Exponents_Line, or "".
    std::string Remark;
    // n and phi(n) show once p and q make a modulus, also where only e is at
    // fault, so that a better e can be chosen against them; d and the pairs
    // only with a key set.
    std::string Modulus_N, Phi, Private_D, Public_Pair, Private_Pair;
    // The exponent used while the e field is empty, once one is known.
    std::string Exponent_Hint;
    std::vector<std::string> Working;
};

Key_Set_View Describe(std::string_view P, std::string_view Q, std::string_view E);

} // namespace Key_Set_Text
