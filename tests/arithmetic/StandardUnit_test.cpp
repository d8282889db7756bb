/*
 * Checks modular powering in two forms that must agree: PowerMod, which returns only the number,
 * and Power_Steps, which also lists a row for each exponent bit. Hand-made tables cover the edge
 * cases and the refusals, and random triples are compared with a separate reference computation.
 * The table test and both random tests pass their triples to Expect_Steps_Agree, which rebuilds
 * the expected bits and squares itself. Throughout, -1 stands for a refusal, which cannot be
 * mistaken for a result because results are never negative.
 */
#include "arithmetic/StandardUnit.h"

#include "Reference.h"
#include "arithmetic/Power_Steps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

using StandardUnit::Power_Operand;
using StandardUnit::Power_Steps;
using StandardUnit::PowerMod;

namespace {

struct Case {
    const char *Name;
    std::int64_t base, exponent, modulus, result;
};

// The rows fix conventions that a rewrite could easily change. Exponent 0 returns 1 before any
// reduction, even for modulus 1, where a residue would be 0. Signs are dropped: -2 cubed mod 5 is
// taken as 8 mod 5 = 3, not as the residue 2 of -8. Refusal starts at 2147483648, one above the
// largest accepted operand. For (n - 1)^odd the base is -1 modulo n, so the result is n - 1 again.
const Case Cases[] = {
    {"exponent 0", 5, 0, 7, 1},
    {"exponent 0 keeps 1 unreduced for modulus 1", 5, 0, 1, 1},
    {"0 to the power 0", 0, 0, 7, 1},
    {"modulus 1", 5, 1, 1, 0},
    {"modulus 1, several bits", 123, 5, 1, 0},
    {"base 0", 0, 1, 7, 0},
    {"base 0, several bits", 0, 10, 7, 0},
    {"base above the modulus, exponent 1", 10, 1, 7, 3},
    {"base above the modulus, squared", 10, 2, 7, 2},
    {"base a multiple of the modulus", 14, 3, 7, 0},
    {"modulus 2", 3, 5, 2, 1},
    {"2^10 mod 1000", 2, 10, 1000, 24},
    {"4^13 mod 497", 4, 13, 497, 445},
    {"largest base and modulus, equal", 2147483647, 2, 2147483647, 0},
    {"every operand the largest", 2147483647, 2147483647, 2147483647, 0},
    {"(n - 1)^odd mod n", 2147483646, 2147483647, 2147483647, 2147483646},
    {"base just above the bound", 2147483648, 1, 7, -1},
    {"twelve-digit base", 123456789012, 3, 1000, -1},
    {"largest twelve-digit base", 999999999999, 3, 1000, -1},
    {"exponent just above the bound", 2, 2147483648, 7, -1},
    {"modulus just above the bound", 2, 3, 2147483648, -1},
    {"modulus 0", 2, 3, 0, -1},
    {"modulus 0 and base above the bound", 2147483648, 3, 0, -1},
    {"negative base counts by its magnitude", -2, 3, 5, 3},
    {"negative exponent counts by its magnitude", 2, -3, 5, 3},
    {"negative modulus counts by its magnitude", 2, 3, -5, 3},
};

// What Power_Steps must say of a triple besides its result: the refusals,
// or that its rows are one per bit of |exponent| ending at the result.
void Expect_Steps_Agree(std::int64_t base, std::int64_t exponent, std::int64_t modulus,
                        std::int64_t power_mod) {
    const StandardUnit::Power_Working working = Power_Steps(base, exponent, modulus);
    ASSERT_EQ(working.Result, power_mod) << base << " ^ " << exponent << " mod " << modulus;
    std::vector<Power_Operand> above;
    // The order of this list matters, because Above_Bound is compared as a whole vector: base,
    // exponent, modulus. The comparison is signed, so a negative operand is never listed, however
    // large its magnitude.
    for (const auto &[operand, value] :
         {std::pair{Power_Operand::Base, base}, std::pair{Power_Operand::Exponent, exponent},
          std::pair{Power_Operand::Modulus, modulus}}) {
        if (value > StandardUnit::Max_Operand) {
            above.push_back(operand);
        }
    }
    ASSERT_EQ(working.Above_Bound, above) << base << " ^ " << exponent << " mod " << modulus;
    ASSERT_EQ(working.Modulus_Zero, modulus == 0);
    ASSERT_EQ(working.Refused(), power_mod == -1);
    // A refused triple must carry no rows. The return also protects the code below, which divides
    // by the modulus and would meet 0 here.
    if (working.Refused()) {
        ASSERT_TRUE(working.Steps.empty());
        return;
    }
    // The exponent is halved to read its bits from the lowest up, which must match the rows in
    // order. For 13 the values 13, 6, 3, 1 give the bits 1, 0, 1, 1.
    std::uint64_t bits = Reference::Magnitude(exponent);
    std::size_t row = 0;
    for (; bits > 0; bits /= 2, ++row) {
        // Fatal, so that a working with too few rows stops here instead of being read past its
        // end.
        ASSERT_LT(row, working.Steps.size());
        ASSERT_EQ(working.Steps[row].Position, static_cast<int>(row));
        ASSERT_EQ(working.Steps[row].Bit, static_cast<int>(bits & 1U));
    }
    // After the loop row equals the number of bits, so this catches surplus rows, which the loop
    // cannot see.
    ASSERT_EQ(working.Steps.size(), row);
    // Exponent 0 has no rows, and calling back() on an empty vector is undefined.
    if (row > 0) {
        ASSERT_EQ(working.Steps.back().Result, working.Result);
    }
    // The square column is |base|^(2^k) mod |modulus|: the base reduced in
    // row 0, then each square of the one before. (Negative operands of a
    // magnitude above the bound are not refused, and their products wrap in
    // 64 bits as PowerMod's do; only their row 0 is the plain remainder.)
    const std::uint64_t n = Reference::Magnitude(modulus);
    std::uint64_t square = Reference::Magnitude(base) % n;
    // Both magnitudes must be within the bound for the later squares to be predictable. The
    // exponent does not matter, since it only decides how many rows there are.
    const bool in_bound =
        Reference::Magnitude(base) <= StandardUnit::Max_Operand && n <= StandardUnit::Max_Operand;
    for (const StandardUnit::Power_Step &step : working.Steps) {
        ASSERT_EQ(static_cast<std::uint64_t>(step.Square), square)
            << base << " ^ " << exponent << " mod " << modulus << " k " << step.Position;
        // The check of row 0 has already run at this point; only the later rows are left out.
        if (!in_bound) {
            break;
        }
        // Square is below n, and n is within the bound, so the product stays under 2^62 and cannot
        // wrap.
        square = square * square % n;
    }
}

// Each triple goes through both functions. The helper receives the result from the table and not
// the one PowerMod returned, so an error shared by both functions is still found.
TEST(PowerMod, TableOfCases) {
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PowerMod(c.base, c.exponent, c.modulus), c.result)
            << c.base << " ^ " << c.exponent << " mod " << c.modulus;
        Expect_Steps_Agree(c.base, c.exponent, c.modulus, c.result);
    }
}

// Rows worked out by hand: bit k of the exponent, lowest first, the running
// square base^(2^k) mod n (the base reduced at k = 0), and the running result
// after that bit.
TEST(PowerSteps, RowsWorkedOutByHand) {
    struct Row {
        int bit;
        std::int64_t square, result;
    };
    // The result column changes only in rows whose bit is 1, and otherwise repeats the row above.
    // In the first case 65^2 = 4225 = 3233 + 992 gives the second square, and the last row
    // multiplies 65 x 789 = 51285 = 15 x 3233 + 2790.
    const struct {
        const char *Name;
        std::int64_t base, exponent, modulus;
        std::vector<Row> rows;
    } cases[] = {
        // 17 is 10001 in binary.
        {"65^17 mod 3233",
         65,
         17,
         3233,
         {{1, 65, 65}, {0, 992, 65}, {0, 1232, 65}, {0, 1547, 65}, {1, 789, 2790}}},
        // 13 is 1101: 4, 4 * 256 = 1024 = 30, 30 * 429 = 12870 = 445 (mod 497).
        {"4^13 mod 497", 4, 13, 497, {{1, 4, 4}, {0, 16, 4}, {1, 256, 30}, {1, 429, 445}}},
        // A base above the modulus shows reduced from the first row on.
        {"base above the modulus", 10, 2, 7, {{0, 3, 1}, {1, 2, 2}}},
        {"5000^17 mod 3233",
         5000,
         17,
         3233,
         {{1, 1767, 1767}, {0, 2444, 1767}, {0, 1785, 1767}, {0, 1720, 1767}, {1, 205, 139}}},
        {"modulus 1", 5, 1, 1, {{1, 0, 0}}},
        {"65^17 mod 1", 65, 17, 1, {{1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
        {"exponent 0: no rows", 5, 0, 1, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const StandardUnit::Power_Working working = Power_Steps(c.base, c.exponent, c.modulus);
        // Fatal, because the loop below indexes Steps by the number of expected rows.
        ASSERT_EQ(working.Steps.size(), c.rows.size()) << c.base << "^" << c.exponent;
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            EXPECT_EQ(working.Steps[k].Position, static_cast<int>(k));
            EXPECT_EQ(working.Steps[k].Bit, c.rows[k].bit)
                << c.base << "^" << c.exponent << " k " << k;
            EXPECT_EQ(working.Steps[k].Square, c.rows[k].square)
                << c.base << "^" << c.exponent << " k " << k;
            EXPECT_EQ(working.Steps[k].Result, c.rows[k].result)
                << c.base << "^" << c.exponent << " k " << k;
        }
        // Without rows the result is the starting value 1, even for modulus 1.
        EXPECT_EQ(working.Result, c.rows.empty() ? 1 : c.rows.back().result);
        EXPECT_FALSE(working.Refused());
    }
}

// A zero modulus has its own flag and is not part of Above_Bound, so both reasons can be reported
// for one triple, as the last row shows. With several operands above the bound every one must be
// named, not just the first one found.
TEST(PowerSteps, NamesEveryRefusedOperand) {
    const struct {
        const char *Name;
        std::int64_t base, exponent, modulus;
        bool modulus_zero;
        std::vector<Power_Operand> above;
    } cases[] = {
        {"base above the bound", 2147483648, 1, 7, false, {Power_Operand::Base}},
        {"exponent above the bound", 2, 2147483648, 7, false, {Power_Operand::Exponent}},
        {"modulus above the bound", 2, 3, 2147483648, false, {Power_Operand::Modulus}},
        {"all three above the bound",
         999999999999,
         2147483648,
         2147483648,
         false,
         {Power_Operand::Base, Power_Operand::Exponent, Power_Operand::Modulus}},
        {"modulus 0", 2, 3, 0, true, {}},
        {"modulus 0 and base above the bound", 2147483648, 3, 0, true, {Power_Operand::Base}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const StandardUnit::Power_Working working = Power_Steps(c.base, c.exponent, c.modulus);
        EXPECT_EQ(working.Modulus_Zero, c.modulus_zero) << c.base << " " << c.exponent;
        EXPECT_EQ(working.Above_Bound, c.above) << c.base << " " << c.exponent;
        EXPECT_TRUE(working.Refused());
        EXPECT_TRUE(working.Steps.empty());
        EXPECT_EQ(working.Result, -1);
    }
}

// Draws values of every bit length, so small operands are as common as large.
std::int64_t Draw(std::mt19937_64 &random, std::int64_t limit) {
    // The length is 0 to 31 bits, each equally likely, because 32 divides the range of the
    // generator evenly.
    const int bits = static_cast<int>(random() % 32);
    // The first shift keeps the top 31 bits of the draw and the second leaves only the chosen
    // number of them. With 3 bits the second shift is 28 and the value lies between 0 and 7; with
    // 0 bits it is always 0.
    const std::int64_t magnitude = static_cast<std::int64_t>(random() >> (64 - 31)) >> (31 - bits);
    const std::int64_t value = std::min(magnitude, limit);
    // The sign comes from a fresh draw, so it does not depend on the size. Drawing is split over
    // separate statements, which keeps the order of the calls, and with it the seeded sequence,
    // fixed.
    return (random() & 1U) ? -value : value;
}

TEST(PowerMod, AgreesWithIndependentReferenceOnAMillionTriples) {
    std::mt19937_64 random(20261215);
    int checked = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const std::int64_t base = Draw(random, StandardUnit::Max_Operand);
        const std::int64_t exponent = Draw(random, StandardUnit::Max_Operand);
        std::int64_t modulus = Draw(random, StandardUnit::Max_Operand);
        // Draw returns 0 about once in sixteen calls. A zero modulus would be refused and leave no
        // power to compare, so it becomes 1, which also tests that edge often.
        if (modulus == 0) {
            modulus = 1;
        }
        // An independent computation: left-to-right binary powering in 128 bits.
        const std::int64_t expected = Reference::Power_Mod(base, exponent, modulus);
        const std::int64_t actual = PowerMod(base, exponent, modulus);
        // The steps shown to the user end where PowerMod does.
        Expect_Steps_Agree(base, exponent, modulus, actual);
        // A fatal failure inside the helper returns only from the helper. Without this check the
        // loop would go on and could repeat the failure up to a million times.
        if (HasFatalFailure()) {
            return;
        }
        if (actual != expected) {
            ADD_FAILURE() << base << " ^ " << exponent << " mod " << modulus << ": " << actual
                          << " instead of " << expected;
            // The counter holds mismatches, not triples checked. The failure above is not fatal,
            // so several examples are shown, and the loop ends at the eleventh.
            if (++checked > 10) {
                break;
            }
        }
    }
}

// Draws from the whole signed 64-bit range, unlike Draw, to show that refusal depends on nothing
// but a positive operand above the bound or a zero modulus. Nearly every positive draw is above
// the bound, so almost all accepted triples have three negative operands, about one in eight.
TEST(PowerMod, RefusesOnlyAboveTheBoundOrModulusZero) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 100'000; ++i) {
        const auto any = [&] { return static_cast<std::int64_t>(random()); };
        const std::int64_t base = any(), exponent = any(), modulus = any();
        const bool refused = modulus == 0 || base > StandardUnit::Max_Operand ||
                             exponent > StandardUnit::Max_Operand ||
                             modulus > StandardUnit::Max_Operand;
        const std::int64_t result = PowerMod(base, exponent, modulus);
        Expect_Steps_Agree(base, exponent, modulus, result);
        if (HasFatalFailure()) {
            return;
        }
        if (refused) {
            ASSERT_EQ(result, -1) << base << " " << exponent << " " << modulus;
        } else {
            // Only the sign is checked here. Magnitudes this large make the products wrap, so
            // there is no true power to compare with.
            ASSERT_GE(result, 0) << base << " " << exponent << " " << modulus;
        }
    }
}

} // namespace
