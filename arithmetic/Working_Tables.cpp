#include "arithmetic/Working_Tables.h"

#include "arithmetic/Power_Steps.h"
#include "arithmetic/Text_Rules.h"

#include <algorithm>
#include <utility>

namespace Working_Tables {

using Text_Rules::Number_Text;
using Text_Rules::Right_Aligned;

std::string Binary(std::int64_t Value) {
    auto magnitude = static_cast<std::uint64_t>(Value < 0 ? 0 - static_cast<std::uint64_t>(Value)
                                                          : static_cast<std::uint64_t>(Value));
    std::string bits;
    do {
        bits.insert(bits.begin(), static_cast<char>('0' + (magnitude & 1U)));
        magnitude /= 2;
    } while (magnitude > 0);
    return bits;
}

// The bit's place k, the bit, the running square and the running result,
// numbers right-aligned under their headings.
void Add_Power_Table(std::vector<std::string> &Lines, std::int64_t Base, std::int64_t Exponent,
                     std::int64_t Modulus) {
    const StandardUnit::Power_Working working = StandardUnit::Power_Steps(Base, Exponent, Modulus);
    if (working.Steps.empty()) {
        Lines.push_back("The exponent " + Number_Text(Exponent) + " has no bits: the result is 1.");
        return;
    }
    Lines.push_back("The exponent " + Number_Text(Exponent) + " is " + Binary(Exponent) +
                    " in binary: one row per bit, lowest first.");
    const std::string square_title = Number_Text(Base) + "^(2^k) mod " + Number_Text(Modulus);
    const std::string result_title = "result";
    std::size_t k_width = 2, square_width = square_title.size(), result_width = result_title.size();
    for (const StandardUnit::Power_Step &step : working.Steps) {
        k_width = std::max(k_width, Number_Text(step.Position).size());
        square_width = std::max(square_width, Number_Text(step.Square).size());
        result_width = std::max(result_width, Number_Text(step.Result).size());
    }
    const std::string gap = "  ";
    Lines.push_back(Right_Aligned("k", k_width) + gap + "bit" + gap +
                    Right_Aligned(square_title, square_width) + gap +
                    Right_Aligned(result_title, result_width));
    for (const StandardUnit::Power_Step &step : working.Steps) {
        std::string line = Right_Aligned(Number_Text(step.Position), k_width);
        line += gap;
        line += Right_Aligned(Number_Text(step.Bit), 3);
        line += gap;
        line += Right_Aligned(Number_Text(step.Square), square_width);
        line += gap;
        line += Right_Aligned(Number_Text(step.Result), result_width);
        Lines.push_back(std::move(line));
    }
}

std::vector<std::string> Euclid_Lines(const std::vector<Key_Set::Euclid_Step> &Steps,
                                      std::uint64_t Phi, std::uint64_t D) {
    // The columns are as wide as ten-digit numbers need, and wider where
    // longer numbers would otherwise run into each other.
    std::size_t quotient_width = 10, remainder_width = 12, coefficient_width = 13;
    for (const Key_Set::Euclid_Step &step : Steps) {
        quotient_width = std::max(quotient_width, Number_Text(step.Quotient).size());
        remainder_width = std::max(remainder_width, Number_Text(step.Remainder).size() + 2);
        coefficient_width = std::max(coefficient_width, Number_Text(step.Coefficient).size() + 2);
    }
    const auto row = [&](const std::string &Quotient, const std::string &Remainder,
                         const std::string &Coefficient) {
        return Right_Aligned(Quotient, quotient_width) + Right_Aligned(Remainder, remainder_width) +
               Right_Aligned(Coefficient, coefficient_width);
    };
    std::vector<std::string> lines = {
        "Extended Euclidean algorithm on phi(n) and e:",
        row("quotient", "remainder", "coefficient"),
    };
    for (std::size_t i = 0; i < Steps.size(); ++i) {
        const Key_Set::Euclid_Step &step = Steps[i];
        lines.push_back(row(i < 2 ? "" : Number_Text(step.Quotient), Number_Text(step.Remainder),
                            Number_Text(step.Coefficient)));
    }
    const std::int64_t last = Steps.back().Coefficient;
    lines.push_back(last < 0 ? "d = " + Number_Text(last) + " + " + Number_Text(Phi) + " = " +
                                   Number_Text(D)
                             : "d = " + Number_Text(D));
    return lines;
}

} // namespace Working_Tables
