// The steps of a modular power as the windows show them: the exponent in
// binary, then one row per bit with the running square and the running
// result. Every window that works a power out shows this one table. Plain
// C++, from Power_Steps.
#pragma once

#include "arithmetic/Power_Steps.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Power_Table {

// Working's table for Base^Exponent mod Modulus, added to Lines: a line
// with the exponent in binary (or that it has no bits), the headings, then
// one row per step. Working must not be refused.
void Add_Power_Table(std::vector<std::string> &Lines, const StandardUnit::Power_Working &Working,
                     std::int64_t Base, std::int64_t Exponent, std::int64_t Modulus);

// The same for operands that PowerMod accepts, worked out here.
void Add_Power_Table(std::vector<std::string> &Lines, std::int64_t Base, std::int64_t Exponent,
                     std::int64_t Modulus);

} // namespace Power_Table
