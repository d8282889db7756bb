// The tables that several windows' working shows, as lines of plain text: the
// steps of a modular power, one row per bit of the exponent, and the extended
// Euclidean algorithm that makes a private exponent. The windows write the
// prose around them; the numbers come from Power_Steps and Key_Set.
#pragma once

#include "arithmetic/Key_Set.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Working_Tables {

// Value in binary, as its magnitude's digits.
std::string Binary(std::int64_t Value);

// The steps of Base^Exponent mod Modulus, for operands PowerMod accepts: a
// line with the exponent in binary, then the column headings and one row per
// bit, added to Lines.
void Add_Power_Table(std::vector<std::string> &Lines, std::int64_t Base, std::int64_t Exponent,
                     std::int64_t Modulus);

// The extended Euclidean algorithm on phi(n) and e: a heading, the table of
// quotients, remainders and coefficients of Steps (as
// Key_Set::Modular_Inverse lists them, ending in remainder 1), and the line
// that makes d from the last coefficient. Plain ASCII.
std::vector<std::string> Euclid_Lines(const std::vector<Key_Set::Euclid_Step> &Steps,
                                      std::uint64_t Phi, std::uint64_t D);

} // namespace Working_Tables
