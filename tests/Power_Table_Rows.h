// Reading a power table as a window shows it: the cells of one row under the
// headings that name its base and modulus.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

// The cells of row K (k, bit, square, result) of the first table in Lines
// whose headings name Base^(2^k) mod Modulus; none when there is no such row.
inline std::vector<std::string> Power_Table_Row(const std::vector<std::string> &Lines,
                                                const std::string &Base, const std::string &Modulus,
                                                std::size_t K) {
    const std::string square_title = Base + "^(2^k) mod " + Modulus;
    const auto headings = std::find_if(Lines.begin(), Lines.end(), [&](const std::string &line) {
        std::istringstream cells(line);
        std::string k, bit, square, mod, modulus, result;
        return cells >> k >> bit >> square >> mod >> modulus >> result && k == "k" &&
               bit == "bit" && square + " " + mod + " " + modulus == square_title &&
               result == "result";
    });
    if (headings == Lines.end() || static_cast<std::size_t>(Lines.end() - headings) <= K + 1) {
        return {};
    }
    std::istringstream row(*(headings + 1 + static_cast<std::ptrdiff_t>(K)));
    std::vector<std::string> cells;
    for (std::string cell; row >> cell;) {
        cells.push_back(cell);
    }
    return cells;
}
