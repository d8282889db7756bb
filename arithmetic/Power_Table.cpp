#include "arithmetic/Power_Table.h"

#include "arithmetic/Power_Loop.h"
#include "arithmetic/Text_Rules.h"

#include <algorithm>
#include <utility>

namespace Power_Table {

namespace {

using Text_Rules::Number_Text;
using Text_Rules::Right_Aligned;

std::string Binary(std::int64_t Value) {
    std::uint64_t magnitude = StandardUnit::Magnitude(Value);
    std::string bits;
    do {
        bits.insert(bits.begin(), static_cast<char>('0' + (magnitude & 1U)));
        magnitude /= 2;
    } while (magnitude > 0);
    return bits;
}

} // namespace

// The bit's place k, the bit, the running square and the running result,
// numbers right-aligned under their headings.
void Add_Power_Table(std::vector<std::string> &Lines, const StandardUnit::Power_Working &Working,
                     std::int64_t Base, std::int64_t Exponent, std::int64_t Modulus) {
    if (Working.Steps.empty()) {
        Lines.push_back("The exponent " + Number_Text(Exponent) + " has no bits: the result is 1.");
        return;
    }
    Lines.push_back("The exponent " + Number_Text(Exponent) + " is " + Binary(Exponent) +
                    " in binary: one row per bit, lowest first.");
    const std::string square_title = Number_Text(Base) + "^(2^k) mod " + Number_Text(Modulus);
    const std::string result_title = "result";
    std::size_t k_width = 2, square_width = square_title.size(), result_width = result_title.size();
    for (const StandardUnit::Power_Step &step : Working.Steps) {
        k_width = std::max(k_width, Number_Text(step.Position).size());
        square_width = std::max(square_width, Number_Text(step.Square).size());
        result_width = std::max(result_width, Number_Text(step.Result).size());
    }
    const std::string gap = "  ";
    Lines.push_back(Right_Aligned("k", k_width) + gap + "bit" + gap +
                    Right_Aligned(square_title, square_width) + gap +
                    Right_Aligned(result_title, result_width));
    for (const StandardUnit::Power_Step &step : Working.Steps) {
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

void Add_Power_Table(std::vector<std::string> &Lines, std::int64_t Base, std::int64_t Exponent,
                     std::int64_t Modulus) {
    Add_Power_Table(Lines, StandardUnit::Power_Steps(Base, Exponent, Modulus), Base, Exponent,
                    Modulus);
}

} // namespace Power_Table
