#include "break_key/Break_Key_Text.h"

#include "arithmetic/Text_Rules.h"
#include "arithmetic/Working_Tables.h"

#include <algorithm>
#include <bit>

namespace Break_Key_Text {

namespace {

using Factoring::Outcome;
using Factoring::Pair_Error;
using Text_Rules::Is_Digit;
using Text_Rules::Number_Text;
using Text_Rules::Right_Aligned;

// The multiplication sign U+00D7 and the square root sign U+221A, in UTF-8.
constexpr std::string_view Times_Sign = "\xC3\x97";
constexpr std::string_view Root_Sign = "\xE2\x88\x9A";

std::string Times(std::uint64_t A, std::uint64_t B) {
    return Number_Text(A) + " " + std::string(Times_Sign) + " " + Number_Text(B);
}

// Plain decimal of a 128-bit value, such as e × d for a 64-bit modulus.
std::string Wide_Text(unsigned __int128 Value) {
    // The digits come out lowest first, so 3120 is collected as "0213" and returned through the
    // reverse iterators. The loop tests at its end so that zero still gives "0" rather than an
    // empty text.
    std::string digits;
    do {
        digits += static_cast<char>('0' + static_cast<int>(Value % 10));
        Value /= 10;
    } while (Value != 0);
    return {digits.rbegin(), digits.rend()};
}

// "1 step", "27 divisions".
std::string Count_Text(std::uint64_t Count, std::string_view One, std::string_view Many) {
    return Number_Text(Count) + " " + std::string(Count == 1 ? One : Many);
}

std::string Steps_Text(Method Which, std::uint64_t Steps) {
    return Which == Method::Trial_Division ? Count_Text(Steps, "division", "divisions")
                                           : Count_Text(Steps, "step", "steps");
}

// Milliseconds to the nearest microsecond: "0.004".
std::string Milliseconds_Text(std::chrono::nanoseconds Time) {
    // Adding half a microsecond before the integer division rounds to nearest: 4,499 ns gives 4
    // and 4,500 ns gives 5. The time must not be negative, as the cast to unsigned would turn it
    // into a huge number.
    const std::uint64_t microseconds = (static_cast<std::uint64_t>(Time.count()) + 500) / 1000;
    const std::string fraction = Number_Text(microseconds % 1000);
    // The remainder is below 1000 and so has one to three digits, which keeps 3 - size from
    // wrapping. The zeros hold the decimal places: 1,050 microseconds leave "50", padded to
    // "1.050" and not "1.50".
    return Number_Text(microseconds / 1000) + "." + std::string(3 - fraction.size(), '0') +
           fraction;
}

std::string Line(Method Which, Outcome Result, std::uint64_t Steps,
                 const Factoring::Factor_Pair &Factors, std::chrono::nanoseconds Time) {
    std::string line = Method_Name(Which) + ": ";
    switch (Result) {
    case Outcome::Found:
        return line + "Found " + Times(Factors.P, Factors.Q) + " after " +
               Steps_Text(Which, Steps) + " in " + Milliseconds_Text(Time) + " ms.";
    case Outcome::Gave_Up:
        // Only Fermat's step count depends on the distance between the primes, so only its line
        // gives that as the reason for stopping.
        if (Which == Method::Fermat) {
            return line + "Stopped after " + Steps_Text(Which, Steps) +
                   ": p and q are far apart, so Fermat is slow here.";
        }
        return line + "Stopped after " + Steps_Text(Which, Steps) + " without a factor.";
    case Outcome::Cancelled:
        return line + "Cancelled after " + Steps_Text(Which, Steps) + ".";
    case Outcome::Skipped:
        break;
    }
    // A difference of squares is (a - b)(a + b), whose factors are both odd or both even, so it is
    // odd or a multiple of 4. Twice an odd q, such as 14 = 2 × 7, is neither. The sentence follows
    // from the result alone, whichever method reports it.
    return line + "Skipped: an even n = 2 " + std::string(Times_Sign) +
           " q is no difference of two squares.";
}

using Cells = std::vector<std::string>;

// A table of right-aligned columns, each two characters wider than its
// widest cell, with "..." where rows were left out.
std::vector<std::string> Table(const Cells &Headings, const std::vector<Cells> &Head,
                               const std::vector<Cells> &Tail) {
    // Widths start at zero and grow over both parts, so the rows before and after the gap line up.
    // A row must not have more cells than there are headings, because its index goes straight into
    // this vector.
    std::vector<std::size_t> widths(Headings.size());
    for (const std::vector<Cells> *rows : {&Head, &Tail}) {
        for (const Cells &cells : *rows) {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                widths[i] = std::max(widths[i], Text_Rules::Character_Count(cells[i]));
            }
        }
    }
    for (std::size_t i = 0; i < Headings.size(); ++i) {
        // The gap of two is added once, after all cells have been measured. A column headed "step"
        // whose widest cell is "12" becomes 4 + 2 = 6 wide.
        widths[i] = std::max(widths[i], Text_Rules::Character_Count(Headings[i])) + 2;
    }
    const auto line = [&](const Cells &cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            text += Right_Aligned(cells[i], widths[i]);
        }
        return text;
    };
    std::vector<std::string> lines = {line(Headings)};
    for (const Cells &cells : Head) {
        lines.push_back(line(cells));
    }
    // A filled tail is the only sign that rows were left out; the dots stand in the first column
    // alone.
    if (!Tail.empty()) {
        lines.push_back(Right_Aligned("...", widths[0]));
        for (const Cells &cells : Tail) {
            lines.push_back(line(cells));
        }
    }
    return lines;
}

template <class Row, class Make_Cells>
std::vector<Cells> Cells_Of(const std::vector<Row> &Rows, Make_Cells &&Cells_Of_Row) {
    std::vector<Cells> cells;
    cells.reserve(Rows.size());
    for (const Row &row : Rows) {
        cells.push_back(Cells_Of_Row(row));
    }
    return cells;
}

// A method's part of the working: its heading and table, or only its line
// where it made no step.
template <class Row, class Make_Cells>
Method_Text Describe_Search(Method Which, const Factoring::Search<Row> &Search,
                            std::chrono::nanoseconds Time, const std::string &Heading,
                            const Cells &Headings, Make_Cells &&Cells_Of_Row) {
    Method_Text text;
    text.Which = Which;
    text.Steps = Search.Steps;
    text.Result = Search.Result;
    text.Line = Line(Which, Search.Result, Search.Steps, Search.Factors, Time);
    if (Search.Result == Outcome::Found) {
        text.Factors = Search.Factors;
    }
    if (Search.Rows.Head.empty()) {
        text.Rows = {text.Line};
        return text;
    }
    text.Rows = Table(Headings, Cells_Of(Search.Rows.Head, Cells_Of_Row),
                      Cells_Of(Search.Rows.Tail, Cells_Of_Row));
    text.Rows.insert(text.Rows.begin(), Heading);
    return text;
}

// Only the digits count; the first is dropped while it is a leading zero.
struct Digits {
    std::uint64_t Value = 0;
    std::size_t Count = 0;
};

Digits Read_Digits(std::string_view Text) {
    Digits digits;
    for (const char c : Text) {
        // Zeros are skipped only until the first counted digit: "0170" gives the value 170 with a
        // count of 3, while "000" leaves both at zero. Commas and spaces are passed over in the
        // same way.
        if (!Is_Digit(c) || (digits.Count == 0 && c == '0')) {
            continue;
        }
        // Past Most_Digits the value is no longer needed, and would wrap.
        if (++digits.Count <= Most_Digits) {
            digits.Value = digits.Value * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    return digits;
}

} // namespace

Pair_Reading Read_Public_Pair(std::string_view Text) {
    const std::string pair = Text_Rules::Filter_Key_Pair(Text);
    const std::size_t comma = pair.find(',');
    Pair_Reading reading;
    if (comma == std::string::npos ||
        pair.find_first_of("0123456789", comma) == std::string::npos) {
        reading.Error = "Type the public pair as e, n.";
        return reading;
    }
    // The second part begins at the comma itself, which Read_Digits passes over. A missing e is no
    // error here: ", 15" reads as E = 0 and N = 15, and judging that e is left to
    // Factoring::Check_Pair.
    const Digits e = Read_Digits(std::string_view(pair).substr(0, comma));
    const Digits n =
        comma == std::string::npos ? Digits{} : Read_Digits(std::string_view(pair).substr(comma));
    if (n.Count > Most_Digits) {
        reading.Error = "n must have at most 19 digits.";
    } else if (e.Count > Most_Digits) {
        reading.Error = "e must have at most 19 digits.";
    } else {
        reading.E = e.Value;
        reading.N = n.Value;
    }
    return reading;
}

std::string Pair_Message(const Factoring::Pair_Check &Check) {
    switch (Check.Error) {
    case Pair_Error::Modulus_Too_Small:
        return "n must be at least 6, the smallest product of two different primes.";
    case Pair_Error::Modulus_Prime:
        return "n is a prime: it has no two prime factors.";
    case Pair_Error::Modulus_Square:
        return "n is the square of the prime " + Number_Text(Check.Factors.front()) +
               ": the two primes must be different.";
    case Pair_Error::Modulus_More_Factors:
        return "n has more than two prime factors: " + Text_Rules::Product_Text(Check.Factors) +
               ".";
    case Pair_Error::Exponent_Out_Of_Range:
        return "e must be at least 3 and below phi(n).";
    case Pair_Error::Exponent_Shares_Factor:
        return "e shares a factor with phi(n): no private exponent exists.";
    case Pair_Error::None:
        break;
    }
    return "";
}

std::string Check_Public_Pair(std::string_view Text) {
    const Pair_Reading reading = Read_Public_Pair(Text);
    // A pair that could not be read carries zeros for E and N, so its own error must be returned
    // before those numbers reach the check.
    if (!reading.Error.empty()) {
        return reading.Error;
    }
    return Pair_Message(Factoring::Check_Pair(reading.E, reading.N));
}

std::string Filter_Bits(std::string_view Text) {
    return Key_Set_Lines::Filter_Input(Text, Bits_Digits);
}

std::optional<unsigned> Read_Bits(std::string_view Text) {
    const std::optional<std::uint64_t> bits = Key_Set_Lines::Read_Input(Filter_Bits(Text));
    if (!bits || *bits < Factoring::Smallest_Bits || *bits > Factoring::Largest_Bits) {
        return std::nullopt;
    }
    return static_cast<unsigned>(*bits);
}

std::string Bits_Line() {
    return "Bits of n must be from " + Number_Text(Factoring::Smallest_Bits) + " to " +
           Number_Text(Factoring::Largest_Bits) + ".";
}

std::string Random_Public_Pair(unsigned Bits, std::mt19937_64 &Generator) {
    const Factoring::Public_Pair pair = Factoring::Random_Public_Pair(Bits, Generator);
    return Key_Set_Lines::Pair_Text(pair.E, pair.N);
}

std::string Method_Name(Method Which) {
    switch (Which) {
    case Method::Pollards_Rho:
        return "Pollard's rho";
    case Method::Fermat:
        return "Fermat";
    case Method::Trial_Division:
        break;
    }
    return "Trial division";
}

// The modulus is left unnamed because this heading does not print it; the parameter lets all three
// search overloads be called with the same arguments.
Method_Text Describe(const Factoring::Search<Factoring::Rho_Row> &Search, std::uint64_t,
                     std::chrono::nanoseconds Time) {
    return Describe_Search(
        Method::Pollards_Rho, Search, Time,
        "Pollard's rho: f(x) = x^2 + c mod n from x = 2 with c = 1, the next c where the gcd is n",
        {"step", "x", "y", "gcd(|x - y|, n)"}, [](const Factoring::Rho_Row &row) {
            return Cells{Number_Text(row.Step), Number_Text(row.X), Number_Text(row.Y),
                         Number_Text(row.Gcd)};
        });
}

Method_Text Describe(const Factoring::Search<Factoring::Fermat_Row> &Search, std::uint64_t,
                     std::chrono::nanoseconds Time) {
    // A search without rows has no first a, and front() would be undefined on it. The gap this
    // leaves in the heading is never seen, because Describe_Search then returns only the outcome
    // line. For n = 3233 the first a is 57: 57^2 - n = 16 = 4^2, so the row ends in "yes, 4^2" and
    // the factors are 57 - 4 = 53 and 57 + 4 = 61.
    const std::string first =
        Search.Rows.Head.empty() ? std::string() : Number_Text(Search.Rows.Head.front().A);
    return Describe_Search(
        Method::Fermat, Search, Time,
        "Fermat: a from " + first + ", the least integer whose square is at least n",
        {"step", "a", "a^2 - n", "square"}, [](const Factoring::Fermat_Row &row) {
            return Cells{Number_Text(row.Step), Number_Text(row.A), Number_Text(row.Difference),
                         row.Square ? "yes, " + Number_Text(row.Root) + "^2" : "no"};
        });
}

Method_Text Describe(const Factoring::Search<Factoring::Division_Row> &Search, std::uint64_t N,
                     std::chrono::nanoseconds Time) {
    return Describe_Search(Method::Trial_Division, Search, Time,
                           "Trial division of " + Number_Text(N) + " by 2, then every odd number",
                           {"division", "divisor", "remainder"},
                           [](const Factoring::Division_Row &row) {
                               return Cells{Number_Text(row.Step), Number_Text(row.Divisor),
                                            Number_Text(row.Remainder)};
                           });
}

// Steps stays 0 and Factors empty. The line is also stored as the only row, so the method still
// has its place in the working.
Method_Text Not_Run(Method Which) {
    Method_Text text;
    text.Which = Which;
    text.Line = Method_Name(Which) + ": Not run.";
    text.Rows = {text.Line};
    return text;
}

Method_Text Cancelled(Method_Text Method) {
    if (!Method.Result || *Method.Result == Outcome::Cancelled) {
        return Method;
    }
    Method.Result = Outcome::Cancelled;
    Method.Factors.reset();
    Method.Line = Line(Method.Which, Outcome::Cancelled, Method.Steps, {}, {});
    Method.Rows = {Method.Line};
    return Method;
}

Key_Set_Found Describe(const Key_Set::Key_Set_Numbers &Set) {
    Key_Set_Found found;
    found.Prime_P = Number_Text(Set.P);
    found.Prime_Q = Number_Text(Set.Q);
    found.Phi = Number_Text(Set.Phi);
    found.Private_D = Number_Text(Set.D);
    found.Public_Pair = Key_Set_Lines::Pair_Text(Set.E, Set.N);
    found.Private_Pair = Key_Set_Lines::Pair_Text(Set.D, Set.N);
    found.Usable = Set.N <= Largest_Usable_Modulus;
    if (!found.Usable) {
        found.Not_Usable = "n is above " + Number_Text(Largest_Usable_Modulus) +
                           ", the largest modulus Encode / Decode takes: this key set cannot be "
                           "used there.";
    }
    found.Same_Exponents = Key_Set_Lines::Same_Exponents_Line(Set);
    return found;
}

Key_Set_Found Describe_Primes(const Factoring::Pair_Check &Check) {
    Key_Set_Found found;
    // Other factor counts give an empty result, since there is no p and q to show. Private_Pair
    // stays empty and Usable false, which keeps the window's copy and use buttons disabled.
    if (Check.Factors.size() == 2) {
        found.Prime_P = Number_Text(Check.Factors[0]);
        found.Prime_Q = Number_Text(Check.Factors[1]);
        found.Phi = Number_Text(Check.Phi);
    }
    return found;
}

std::vector<std::string> Working(const std::vector<Method_Text> &Methods,
                                 const std::optional<Key_Set::Key_Set_Numbers> &Set,
                                 std::uint64_t N) {
    const std::string times(Times_Sign);
    std::vector<std::string> lines;
    std::uint64_t divisions = 0;
    for (const Method_Text &method : Methods) {
        lines.insert(lines.end(), method.Rows.begin(), method.Rows.end());
        lines.push_back("");
        if (method.Which == Method::Trial_Division) {
            divisions = method.Steps;
        }
    }
    if (Set) {
        lines.push_back("phi(n) = (p - 1) " + times + " (q - 1) = " +
                        Times(Set->P - 1, Set->Q - 1) + " = " + Number_Text(Set->Phi));
        lines.push_back("");
        const std::vector<std::string> euclid =
            Working_Tables::Euclid_Lines(Set->Steps, Set->Phi, Set->D);
        lines.insert(lines.end(), euclid.begin(), euclid.end());
        lines.push_back("");
        lines.push_back("Check: e " + times + " d = k " + times + " phi(n) + 1");
        lines.push_back(Times(Set->E, Set->D) + " = " + Times(Set->K, Set->Phi) +
                        " + 1 = " + Wide_Text(static_cast<unsigned __int128>(Set->E) * Set->D));
        lines.push_back("");
    }
    lines.push_back("n has " + Number_Text(std::bit_width(N)) + " bits: trial division needed " +
                    Count_Text(divisions, "division", "divisions") + ".");
    lines.push_back("Trial division tries up to " + std::string(Root_Sign) +
                    "n / 2 divisors: for a 2048-bit modulus that is about 9 " + times + " 10^307.");
    return lines;
}

} // namespace Break_Key_Text
