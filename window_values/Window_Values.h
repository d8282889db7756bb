// The values that windows hand one another: the coded rows that the main
// window shows, each with what it came from, and the texts of a pair of
// key-pair fields. Plain values, with no toolkit and no rules: the rules
// that make them live in Text_Rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Text_Rules {

// What one coded message was computed from and what came of it: the texts
// of the message and the key pair, the numbers the transform read from them,
// and the coded message written ("-1" for a refused request).
struct Coded_Row {
    std::string Message_Text;
    std::string Key_Pair_Text;
    std::int64_t Message = 0;
    std::int64_t Exponent = 0;
    std::int64_t Modulus = 0;
    std::string Coded;

    bool operator==(const Coded_Row &) const = default;
};

// The texts of a window's two key-pair fields, as one window hands them to
// another: a key set's public pair first, its private pair second.
struct Key_Pair_Texts {
    std::string First;
    std::string Second;
};

// The coded messages that a window shows, each with what it came from; a
// row that does not show is absent.
struct Coded_Rows {
    std::optional<Coded_Row> First;
    std::optional<Coded_Row> Second;

    bool operator==(const Coded_Rows &) const = default;
};

} // namespace Text_Rules
