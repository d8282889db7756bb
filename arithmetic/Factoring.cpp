// Every product below that could pass 2^64 is taken in 128 bits (squares
// modulo n through Key_Set::Multiply_Mod, a^2 in Fermat's method), so no step
// wraps, whatever the 64-bit input.
#include "arithmetic/Factoring.h"
#include "arithmetic/Wide_Integers.h"

#include <array>
#include <bit>
#include <cmath>

namespace Factoring {

namespace {

using Wide = Uint128;

// The rows a method shows, from the number of rows and a way to make row i
// (counted from 0) again: Fermat's and trial division's rows follow from the
// step alone, so their loops keep nothing.
template <class Row, class Make_Row>
Row_Sample<Row> Sample_Rows(std::uint64_t Count, Make_Row &&Row_At) {
    Row_Sample<Row> sample;
    const bool cut = Count > Head_Rows + Tail_Rows;
    const std::uint64_t head = cut ? Head_Rows : Count;
    for (std::uint64_t i = 0; i < head; ++i) {
        sample.Head.push_back(Row_At(i));
    }
    if (cut) {
        for (std::uint64_t i = Count - Tail_Rows; i < Count; ++i) {
            sample.Tail.push_back(Row_At(i));
        }
    }
    return sample;
}

// Keeps the first ten rows and the last three of the rest while rho runs,
// whose rows cannot be made again from the step alone.
class Rho_Rows {
public:
    void Add(const Rho_Row &Row) {
        if (count_ < Head_Rows) {
            head_[count_] = Row;
        } else {
            tail_[(count_ - Head_Rows) % Tail_Rows] = Row;
        }
        ++count_;
    }

    Row_Sample<Rho_Row> Sample() const {
        return Sample_Rows<Rho_Row>(count_, [this](std::uint64_t i) {
            return i < Head_Rows ? head_[i] : tail_[(i - Head_Rows) % Tail_Rows];
        });
    }

private:
    std::array<Rho_Row, Head_Rows> head_{};
    std::array<Rho_Row, Tail_Rows> tail_{};
    std::uint64_t count_ = 0;
};

// Does not keep rows, for the factorisation that only needs a factor.
struct No_Rows {
    void Add(const Rho_Row &) {}
};

struct Rho_End {
    bool Found;
    std::uint64_t Steps;
    std::uint64_t Factor; // a factor strictly between 1 and N when Found
};

template <class Rows> Rho_End Rho_Steps(std::uint64_t N, Step_Watch &Watch, Rows &Kept) {
    const double root = std::sqrt(static_cast<double>(N));
    const auto progress = [&](std::uint64_t steps) {
        const double s = static_cast<double>(steps);
        return 1.0 - std::exp(-s * s / (2.0 * root));
    };
    std::uint64_t c = 1, steps = 0;
    std::uint64_t shift = c % N;
    // x^2 + c mod N; the sum is taken apart from its wrap past 2^64.
    const auto f = [&](std::uint64_t x) {
        const std::uint64_t square = Key_Set::Multiply_Mod(x, x, N);
        const std::uint64_t sum = square + shift;
        return sum < square || sum >= N ? sum - N : sum;
    };
    std::uint64_t x = 2 % N, y = x;
    while (true) {
        if (steps % Check_Steps == 0 && !Watch.Go_On([&] { return progress(steps); })) {
            return {false, steps, 0};
        }
        ++steps;
        x = f(x);
        y = f(f(y));
        const std::uint64_t gcd = Key_Set::Gcd(x > y ? x - y : y - x, N);
        Kept.Add({steps, x, y, gcd});
        if (gcd == N) {
            ++c;
            shift = c % N;
            x = y = 2 % N;
        } else if (gcd > 1) {
            return {true, steps, gcd};
        }
    }
}

Factor_Pair Ordered(std::uint64_t A, std::uint64_t B) {
    return A < B ? Factor_Pair{A, B} : Factor_Pair{B, A};
}

// Squares modulo 64 are 0, 1, 4, 9, 16, 17, 25, 33, 36, 41, 49 and 57: one
// look at this mask rules out four values in five before a square root.
constexpr std::uint64_t Squares_Mod_64 = 0x0202021202030213ULL;

bool Is_Square(std::uint64_t Value, std::uint64_t &Root) {
    if ((Squares_Mod_64 >> (Value % 64) & 1) == 0) {
        return false;
    }
    Root = Square_Root(Value);
    return Root * Root == Value;
}

// The least integer whose square is at least Value.
std::uint64_t Ceiling_Root(std::uint64_t Value) {
    const std::uint64_t root = Square_Root(Value);
    return static_cast<Wide>(root) * root < Value ? root + 1 : root;
}

// The first odd divisor of N from First (odd) up to Last, or 0. The loop is
// the plain one of the method, in the narrowest word that holds N: a 32-bit
// division is much faster than a 64-bit one.
template <class Word> Word First_Odd_Divisor(Word N, Word First, Word Last) {
    for (Word divisor = First; divisor <= Last; divisor += 2) {
        if (N % divisor == 0) {
            return divisor;
        }
    }
    return 0;
}

std::uint64_t First_Odd_Divisor_Of(std::uint64_t N, std::uint64_t First, std::uint64_t Last) {
    if (N <= 0xFFFFFFFFU) {
        return First_Odd_Divisor<std::uint32_t>(static_cast<std::uint32_t>(N),
                                                static_cast<std::uint32_t>(First),
                                                static_cast<std::uint32_t>(Last));
    }
    return First_Odd_Divisor<std::uint64_t>(N, First, Last);
}

// Trial division's loop: Divisions counts the candidates tried so far.
Outcome Divide(std::uint64_t N, Step_Watch &Watch, std::uint64_t &Divisions, Factor_Pair &Factors) {
    if (N < 4) {
        return Outcome::Gave_Up;
    }
    if (!Watch.Go_On([] { return 0.0; })) {
        return Outcome::Cancelled;
    }
    Divisions = 1;
    if (N % 2 == 0) {
        Factors = {2, N / 2};
        return Outcome::Found;
    }
    // 2 is tried, then every odd number: before the odd divisor d come
    // (d - 1) / 2 divisions.
    const std::uint64_t last = Square_Root(N);
    for (std::uint64_t divisor = 3; divisor <= last;) {
        if (!Watch.Go_On(
                [&] { return static_cast<double>(divisor) / static_cast<double>(last); })) {
            return Outcome::Cancelled;
        }
        const std::uint64_t chunk_last = std::min(last, divisor + 2 * (Check_Steps - 1));
        const std::uint64_t found = First_Odd_Divisor_Of(N, divisor, chunk_last);
        if (found != 0) {
            Divisions = (found - 1) / 2 + 1;
            Factors = {found, N / found};
            return Outcome::Found;
        }
        divisor = chunk_last + 2;
        Divisions = (divisor - 1) / 2;
    }
    return Outcome::Gave_Up;
}

// Adds the prime factors of Value, which has no factor below 64, to Factors.
void Split(std::uint64_t Value, std::vector<std::uint64_t> &Factors) {
    if (Value == 1) {
        return;
    }
    if (Key_Set::Is_Prime(Value)) {
        Factors.push_back(Value);
        return;
    }
    Step_Watch never_stops;
    No_Rows no_rows;
    const std::uint64_t factor = Rho_Steps(Value, never_stops, no_rows).Factor;
    Split(factor, Factors);
    Split(Value / factor, Factors);
}

std::uint64_t Random_Prime(unsigned Bits, std::mt19937_64 &Generator) {
    std::uniform_int_distribution<std::uint64_t> draw(std::uint64_t{1} << (Bits - 1),
                                                      (std::uint64_t{1} << Bits) - 1);
    while (true) {
        const std::uint64_t value = draw(Generator) | 1;
        if (Key_Set::Is_Prime(value)) {
            return value;
        }
    }
}

} // namespace

std::uint64_t Square_Root(std::uint64_t Value) {
    // The double's root is within one of the true one; the products that
    // correct it are taken in 128 bits, as (2^32)^2 does not fit in 64.
    std::uint64_t root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(Value)));
    while (static_cast<Wide>(root) * root > Value) {
        --root;
    }
    while (static_cast<Wide>(root + 1) * (root + 1) <= Value) {
        ++root;
    }
    return root;
}

std::vector<std::uint64_t> Prime_Factors(std::uint64_t Value) {
    std::vector<std::uint64_t> factors;
    if (Value < 2) {
        return factors;
    }
    // Small factors first: rho cannot split a power of two, and the division
    // is quicker for them anyway.
    for (std::uint64_t divisor = 2; divisor < 64 && divisor * divisor <= Value; ++divisor) {
        while (Value % divisor == 0) {
            factors.push_back(divisor);
            Value /= divisor;
        }
    }
    if (Value > 1 && Value < std::uint64_t{64} * 64) {
        factors.push_back(Value); // no factor below 64, so a prime
    } else {
        Split(Value, factors);
    }
    std::sort(factors.begin(), factors.end());
    return factors;
}

Pair_Check Check_Pair(std::uint64_t E, std::uint64_t N) {
    Pair_Check check;
    if (N < 6) {
        check.Error = Pair_Error::Modulus_Too_Small;
        return check;
    }
    check.Factors = Prime_Factors(N);
    if (check.Factors.size() == 1) {
        check.Error = Pair_Error::Modulus_Prime;
        return check;
    }
    if (check.Factors.size() > 2) {
        check.Error = Pair_Error::Modulus_More_Factors;
        return check;
    }
    if (check.Factors[0] == check.Factors[1]) {
        check.Error = Pair_Error::Modulus_Square;
        return check;
    }
    // (p - 1)(q - 1) < p * q = N, so it fits in 64 bits.
    check.Phi = (check.Factors[0] - 1) * (check.Factors[1] - 1);
    if (E < 3 || E >= check.Phi) {
        check.Error = Pair_Error::Exponent_Out_Of_Range;
    } else if (Key_Set::Gcd(E, check.Phi) != 1) {
        check.Error = Pair_Error::Exponent_Shares_Factor;
    }
    return check;
}

Key_Set::Key_Set_Numbers Key_Set_Of(std::uint64_t E, Factor_Pair Primes) {
    Key_Set::Key_Set_Numbers set;
    set.P = Primes.P;
    set.Q = Primes.Q;
    set.N = Primes.P * Primes.Q;
    set.Phi = (Primes.P - 1) * (Primes.Q - 1);
    set.E = E;
    Key_Set::Inverse_Working working = Key_Set::Modular_Inverse(E, set.Phi);
    set.D = working.Inverse.value_or(0);
    // k < e, as d < phi.
    set.K = static_cast<std::uint64_t>((static_cast<Wide>(E) * set.D - 1) / set.Phi);
    set.Steps = std::move(working.Steps);
    return set;
}

Search<Rho_Row> Pollards_Rho(std::uint64_t N, Step_Watch &Watch) {
    Search<Rho_Row> search;
    if (N < 4) {
        search.Result = Outcome::Gave_Up;
        return search;
    }
    Rho_Rows rows;
    const Rho_End end = Rho_Steps(N, Watch, rows);
    search.Result = end.Found ? Outcome::Found : Outcome::Cancelled;
    search.Steps = end.Steps;
    if (end.Found) {
        search.Factors = Ordered(end.Factor, N / end.Factor);
    }
    search.Rows = rows.Sample();
    return search;
}

Search<Fermat_Row> Fermat(std::uint64_t N, Step_Watch &Watch, std::uint64_t Step_Limit) {
    Search<Fermat_Row> search;
    if (N % 2 == 0) {
        search.Result = Outcome::Skipped;
        return search;
    }
    // Within the limit a stays below 2^32 + 10^7 and a^2 - N below 2^57, so
    // both fit in 64 bits; only the first square needs 128.
    Step_Limit = std::min(Step_Limit, Fermat_Step_Limit);
    const std::uint64_t first = Ceiling_Root(N);
    std::uint64_t a = first;
    std::uint64_t difference = static_cast<std::uint64_t>(static_cast<Wide>(a) * a - N);
    std::uint64_t root = 0;
    search.Result = Outcome::Gave_Up;
    while (search.Steps < Step_Limit) {
        if (search.Steps % Check_Steps == 0 && !Watch.Go_On([&] {
                return static_cast<double>(search.Steps) / static_cast<double>(Step_Limit);
            })) {
            search.Result = Outcome::Cancelled;
            break;
        }
        ++search.Steps;
        if (Is_Square(difference, root)) {
            search.Result = Outcome::Found;
            search.Factors = {a - root, a + root};
            break;
        }
        // (a + 1)^2 - N = a^2 - N + 2a + 1
        difference += 2 * a + 1;
        ++a;
    }
    search.Rows = Sample_Rows<Fermat_Row>(search.Steps, [&](std::uint64_t i) {
        const std::uint64_t row_a = first + i;
        const auto row_difference =
            static_cast<std::uint64_t>(static_cast<Wide>(row_a) * row_a - N);
        const std::uint64_t row_root = Square_Root(row_difference);
        return Fermat_Row{i + 1, row_a, row_difference, row_root * row_root == row_difference,
                          row_root};
    });
    return search;
}

Search<Division_Row> Trial_Division(std::uint64_t N, Step_Watch &Watch) {
    Search<Division_Row> search;
    search.Result = Divide(N, Watch, search.Steps, search.Factors);
    search.Rows = Sample_Rows<Division_Row>(search.Steps, [&](std::uint64_t i) {
        const std::uint64_t divisor = i == 0 ? 2 : 2 * i + 1;
        return Division_Row{i + 1, divisor, N % divisor};
    });
    return search;
}

Public_Pair Random_Public_Pair(unsigned Bits, std::mt19937_64 &Generator) {
    Bits = std::clamp(Bits, Smallest_Bits, Largest_Bits);
    const unsigned smaller_bits = Bits / 2;
    while (true) {
        const std::uint64_t first = Random_Prime(smaller_bits, Generator);
        const std::uint64_t second = Random_Prime(Bits - smaller_bits, Generator);
        // Both below 2^30, so the product fits in 64 bits.
        const std::uint64_t n = first * second;
        if (first == second || static_cast<unsigned>(std::bit_width(n)) != Bits) {
            continue;
        }
        Public_Pair pair;
        pair.N = n;
        pair.Primes = Ordered(first, second);
        const std::uint64_t phi = (first - 1) * (second - 1);
        pair.E = Preferred_Exponent < phi && Key_Set::Gcd(Preferred_Exponent, phi) == 1
                     ? Preferred_Exponent
                     : Key_Set::Smallest_Exponent(phi).value_or(0);
        return pair;
    }
}

} // namespace Factoring
