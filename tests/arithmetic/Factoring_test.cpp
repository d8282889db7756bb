// The number theory of breaking a public pair: square roots and prime factors
// against plain references, the check of a pair in its order, the steps that
// each method needs (trial division and Fermat counted by formula, rho on
// every product of two primes below 1000 and on random 60-bit products), a
// stop ending every method, the key set of a 64-bit modulus, and random
// public pairs of every size.
#include "arithmetic/Factoring.h"
#include "arithmetic/Wide_Integers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <stop_token>
#include <vector>

namespace {

using namespace Factoring;
using Wide = Uint128;

// The least r with r * r >= n, by bisection: a reference apart from
// Square_Root.
std::uint64_t Ceiling_Root(std::uint64_t n) {
    // The answer stays in low..high: every value below low has a square under n, and high either
    // squares to n or more or is still 2^32, whose square is above any 64-bit n. For n = 69 the
    // two meet at 9, as 8 * 8 = 64 is too small and 9 * 9 = 81 is enough. Zero gives 0.
    std::uint64_t low = 0, high = std::uint64_t{1} << 32;
    while (low < high) {
        // Rounding down keeps middle below high, so each pass shrinks the range and the loop ends.
        const std::uint64_t middle = low + (high - low) / 2;
        if (static_cast<Wide>(middle) * middle >= n) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

// Prime factors by plain trial division, for values small enough.
std::vector<std::uint64_t> Factors_By_Division(std::uint64_t n) {
    std::vector<std::uint64_t> factors;
    // Composite divisors need no test of their own: their primes are already divided out of n by
    // then. The bound is read again against the shrinking n, so 12 gives 2 and 2, leaves 3, and
    // stops before trying 3.
    for (std::uint64_t divisor = 2; divisor * divisor <= n; ++divisor) {
        while (n % divisor == 0) {
            factors.push_back(divisor);
            n /= divisor;
        }
    }
    // What is left has no divisor up to its root, so it is a prime. Zero and one come here
    // unchanged and give an empty list, which is what the tests below expect of Prime_Factors too.
    if (n > 1) {
        factors.push_back(n);
    }
    return factors;
}

// In rising order, which the rho test relies on to know the smaller prime of a product. A value
// counts when its factor list holds one entry; 4 gives {2, 2} and is left out.
std::vector<std::uint64_t> Primes_Below(std::uint64_t limit) {
    std::vector<std::uint64_t> primes;
    for (std::uint64_t value = 2; value < limit; ++value) {
        if (Factors_By_Division(value).size() == 1) {
            primes.push_back(value);
        }
    }
    return primes;
}

TEST(FactoringTest, SquareRootsAreExactOverThe64BitRange) {
    const struct {
        const char *name;
        std::uint64_t value;
    } cases[] = {
        {"zero", 0},
        {"one", 1},
        {"three", 3},
        {"four", 4},
        {"the largest square of 32 bits", 0xFFFFFFFE00000001ULL},
        {"just below it", 0xFFFFFFFE00000000ULL},
        {"just above it", 0xFFFFFFFE00000002ULL},
        {"the top of the range", ~0ULL},
        {"where a double rounds up", (1ULL << 53) + 1},
        {"the square of 2^31 - 1", 4611686014132420609ULL},
    };
    // The largest 32-bit root squares to 0xFFFFFFFE00000001. One below that value the root must
    // drop by one, and from there to the top of the range it must stay at 2^32 - 1.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t root = Square_Root(c.value);
        EXPECT_LE(static_cast<Wide>(root) * root, c.value);
        // The root must be the floor: its square fits and the next one does not. For the largest
        // values root + 1 is 2^32, whose square is 2^64 and would wrap to 0 in 64 bits, hence the
        // wide product.
        EXPECT_GT(static_cast<Wide>(root + 1) * (root + 1), c.value);
    }
    std::mt19937_64 generator(57);
    for (int i = 0; i < 100000; ++i) {
        // The shift runs from 0 to 63, so small values are drawn as often as large ones; unshifted
        // draws would nearly all be close to 64 bits long. A shift by 64 would be undefined.
        const std::uint64_t value = generator() >> (i % 64);
        const std::uint64_t root = Square_Root(value);
        ASSERT_LE(static_cast<Wide>(root) * root, value) << value;
        ASSERT_GT(static_cast<Wide>(root + 1) * (root + 1), value) << value;
    }
}

TEST(FactoringTest, PrimeFactorsOfValuesWithKnownFactors) {
    // Factors are expected in rising order, with a repeated prime listed as often as it divides
    // the value.
    const struct {
        const char *name;
        std::uint64_t value;
        std::vector<std::uint64_t> factors;
    } cases[] = {
        {"zero", 0, {}},
        {"one", 1, {}},
        {"two", 2, {2}},
        {"2 x 2 x 3", 12, {2, 2, 3}},
        {"a power of two", 1ULL << 63, std::vector<std::uint64_t>(63, 2)},
        {"the fifth Fermat number", 4294967297ULL, {641, 6700417}},
        {"2^64 - 1", ~0ULL, {3, 5, 17, 257, 641, 65537, 6700417}},
        {"the largest 64-bit prime", 18446744073709551557ULL, {18446744073709551557ULL}},
        {"the square of a 31-bit prime", 4611686014132420609ULL, {2147483647, 2147483647}},
        {"the cube of a prime above 64", 67ULL * 67 * 67, {67, 67, 67}},
        {"the square of the largest 32-bit prime",
         18446744030759878681ULL,
         {4294967291ULL, 4294967291ULL}},
        {"the 64-bit example", 9750000021400000007ULL, {2500000001ULL, 3900000007ULL}},
        {"twin primes near 10^9", 1000000016000000063ULL, {1000000007, 1000000009}},
        {"a strong pseudoprime to bases 2 to 23",
         3825123056546413051ULL,
         {149491, 747451, 34233211}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Prime_Factors(c.value), c.factors);
    }
}

TEST(FactoringTest, PrimeFactorsAgreeWithTrialDivision) {
    for (std::uint64_t value = 0; value < 20000; ++value) {
        ASSERT_EQ(Prime_Factors(value), Factors_By_Division(value)) << value;
    }
    std::mt19937_64 generator(641);
    // The bound keeps the reference quick: the root of 10^10 is 100000, so plain division tries at
    // most about that many divisors for a value.
    std::uniform_int_distribution<std::uint64_t> draw(1, 10'000'000'000ULL);
    for (int i = 0; i < 500; ++i) {
        const std::uint64_t value = draw(generator);
        ASSERT_EQ(Prime_Factors(value), Factors_By_Division(value)) << value;
    }
}

// Several rows break more than one rule, and the error expected tells which is tested first: the
// size of n, then its factors, then the range of e, then a factor shared with phi. So 4 is too
// small rather than a square, and a cube with e = 0 is reported for its factors.
TEST(FactoringTest, APairGivesTheFirstErrorInTheCheckedOrder) {
    using E = Pair_Error;
    const struct {
        const char *name;
        std::uint64_t e, n;
        Pair_Error error;
        // Stays 0 while the modulus is refused, and is (p - 1) * (q - 1) once n is two different
        // primes, even when e is then refused: 52 * 60 = 3120 for 3233.
        std::uint64_t phi;
    } cases[] = {
        {"n zero", 17, 0, E::Modulus_Too_Small, 0},
        {"n four", 5, 4, E::Modulus_Too_Small, 0},
        {"n five, a prime", 3, 5, E::Modulus_Too_Small, 0},
        {"n a prime", 3, 2147483647, E::Modulus_Prime, 0},
        {"n the largest prime", 3, 18446744073709551557ULL, E::Modulus_Prime, 0},
        {"n the square of 53", 3, 2809, E::Modulus_Square, 0},
        {"n the square of 3", 3, 9, E::Modulus_Square, 0},
        {"n 2 x 3 x 5", 7, 30, E::Modulus_More_Factors, 0},
        {"n 2 x 2 x 2", 3, 8, E::Modulus_More_Factors, 0},
        {"n a cube with a bad e too", 0, 67ULL * 67 * 67, E::Modulus_More_Factors, 0},
        {"n 2 x 3: phi 2 leaves no e", 3, 6, E::Exponent_Out_Of_Range, 2},
        {"e zero", 0, 3233, E::Exponent_Out_Of_Range, 3120},
        {"e two", 2, 3233, E::Exponent_Out_Of_Range, 3120},
        {"e phi", 3120, 3233, E::Exponent_Out_Of_Range, 3120},
        {"e above n", 9999, 3233, E::Exponent_Out_Of_Range, 3120},
        {"e even", 4, 3233, E::Exponent_Shares_Factor, 3120},
        {"e a factor of phi", 13, 3233, E::Exponent_Shares_Factor, 3120},
        {"the first example", 17, 3233, E::None, 3120},
        {"phi - 1", 3119, 3233, E::None, 3120},
        {"the 64-bit example", 65537, 9750000021400000007ULL, E::None, 9750000015000000000ULL},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Pair_Check check = Check_Pair(c.e, c.n);
        EXPECT_EQ(check.Error, c.error);
        EXPECT_EQ(check.Phi, c.phi);
    }
}

TEST(FactoringTest, TrialDivisionCountsEveryCandidateUpToTheSmallerPrime) {
    const struct {
        const char *name;
        // The smaller prime comes first in each row, since the step formula counts up to p and the
        // factors are compared in that order.
        std::uint64_t p, q;
    } cases[] = {
        {"2 x 3", 2, 3},
        {"2 x a large prime", 2, 4611686018427387847ULL},
        {"3 x 5", 3, 5},
        {"the first example", 53, 61},
        {"the first sample key set", 15859, 30707},
        {"the fifth Fermat number", 641, 6700417},
        {"odd p just above 2^16, n above 2^32", 65537, 65539},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Step_Watch watch;
        const Search<Division_Row> search = Trial_Division(c.p * c.q, watch);
        EXPECT_EQ(search.Result, Outcome::Found);
        // The inner parentheses keep the macro from splitting its arguments at the comma between
        // the braces.
        EXPECT_EQ(search.Factors, (Factor_Pair{c.p, c.q}));
        // 2, then every odd number from 3 up to p: 1 + (p - 1) / 2.
        EXPECT_EQ(search.Steps, c.p == 2 ? 1 : 1 + (c.p - 1) / 2);
    }
    // A prime has no divisor up to its root: 2, 3, 5, 7 and 9 for 97.
    Step_Watch watch;
    const Search<Division_Row> prime = Trial_Division(97, watch);
    // The search ends once the next candidate squares above n: 9 * 9 = 81 is still tried for 97,
    // while 11 * 11 = 121 is not. Running out of candidates is reported as giving up, not as a
    // result of its own.
    EXPECT_EQ(prime.Result, Outcome::Gave_Up);
    EXPECT_EQ(prime.Steps, 5U);
}

TEST(FactoringTest, FermatTriesEveryAUpToTheMeanOfThePrimes) {
    const struct {
        const char *name;
        // Both primes are odd, so their mean is a whole number. These rows must also finish within
        // the default limit; the fifth Fermat number needs the most steps, 3350529 - 65537 + 1 =
        // 3284993.
        std::uint64_t p, q;
    } cases[] = {
        {"3 x 5", 3, 5},
        {"3 x 7", 3, 7},
        {"3 x 23", 3, 23},
        {"the first example", 53, 61},
        {"the first sample key set", 15859, 30707},
        {"3 x a seven-digit prime", 3, 1000003},
        {"the fifth Fermat number", 641, 6700417},
        {"twin primes near 10^9", 1000000007, 1000000009},
        {"primes near 2^16, n above 2^32", 65521, 65537},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Step_Watch watch;
        const Search<Fermat_Row> search = Fermat(c.p * c.q, watch);
        EXPECT_EQ(search.Result, Outcome::Found);
        EXPECT_EQ(search.Factors, (Factor_Pair{c.p, c.q}));
        // No a below (p + q) / 2 makes a square, as p * q has no other split
        // into two odd factors but 1 * n.
        EXPECT_EQ(search.Steps, (c.p + c.q) / 2 - Ceiling_Root(c.p * c.q) + 1);
    }
}

TEST(FactoringTest, FermatSkipsAnEvenModulusAndGivesUpAtItsLimit) {
    Step_Watch watch;
    // Twice an odd number leaves 2 when divided by 4, which no difference of two squares does, so
    // no a could ever succeed. The method must see this before its first step, leaving no rows.
    const Search<Fermat_Row> even = Fermat(2 * 1000003, watch);
    EXPECT_EQ(even.Result, Outcome::Skipped);
    EXPECT_EQ(even.Steps, 0U);
    EXPECT_TRUE(even.Rows.Head.empty());

    // 2500000001 x 3900000007 would take (p + q) / 2 - 3122499003 + 1,
    // some 77.5 million steps.
    const Search<Fermat_Row> far = Fermat(9750000021400000007ULL, watch);
    EXPECT_EQ(far.Result, Outcome::Gave_Up);
    EXPECT_EQ(far.Steps, Fermat_Step_Limit);
    ASSERT_EQ(far.Rows.Tail.size(), Tail_Rows);
    EXPECT_EQ(far.Rows.Tail.back().Step, Fermat_Step_Limit);
    // Step 1 tries the rounded-up root itself, so step s tries that root plus s - 1.
    EXPECT_EQ(far.Rows.Tail.back().A, Ceiling_Root(9750000021400000007ULL) + Fermat_Step_Limit - 1);

    // 3 x 23 takes five steps: a smaller limit ends it just before.
    EXPECT_EQ(Fermat(69, watch, 5).Result, Outcome::Found);
    // Four steps reach a = 12, one short of the 13 that gives the square.
    const Search<Fermat_Row> short_of_it = Fermat(69, watch, 4);
    EXPECT_EQ(short_of_it.Result, Outcome::Gave_Up);
    EXPECT_EQ(short_of_it.Steps, 4U);
}

TEST(FactoringTest, MethodsKeepTheFirstTenAndTheLastThreeRows) {
    Step_Watch watch;
    // 53 x 61: 27 divisions, the last by 53 with nothing left over.
    const Search<Division_Row> division = Trial_Division(3233, watch);
    // Asserted rather than expected, because the lines below index into both lists.
    ASSERT_EQ(division.Rows.Head.size(), Head_Rows);
    ASSERT_EQ(division.Rows.Tail.size(), Tail_Rows);
    for (std::size_t i = 0; i < Head_Rows; ++i) {
        // The head holds 2 and then the odd numbers 3 to 19. The index starts at 0 while steps
        // start at 1, so step s from the second on divides by 2 * s - 1.
        const std::uint64_t divisor = i == 0 ? 2 : 2 * i + 1;
        EXPECT_EQ(division.Rows.Head[i].Step, i + 1);
        EXPECT_EQ(division.Rows.Head[i].Divisor, divisor);
        EXPECT_EQ(division.Rows.Head[i].Remainder, 3233 % divisor);
    }
    // The tail is steps 25, 26 and 27, oldest first, which divide by 49, 51 and 53.
    EXPECT_EQ(division.Rows.Tail[0].Divisor, 49U);
    EXPECT_EQ(division.Rows.Tail[2].Divisor, 53U);
    EXPECT_EQ(division.Rows.Tail[2].Remainder, 0U);

    // 3 x 23 in Fermat: a = 9, 10, 11, 12, 13; 13^2 - 69 = 100 = 10^2.
    const Search<Fermat_Row> fermat = Fermat(69, watch);
    ASSERT_EQ(fermat.Rows.Head.size(), 5U);
    // A search short enough to fit in the head leaves the tail empty, so no row is shown twice.
    EXPECT_TRUE(fermat.Rows.Tail.empty());
    const std::uint64_t differences[] = {12, 31, 52, 75, 100};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(fermat.Rows.Head[i].A, 9 + i);
        EXPECT_EQ(fermat.Rows.Head[i].Difference, differences[i]);
        EXPECT_EQ(fermat.Rows.Head[i].Square, i == 4);
    }
    // The factors follow from this root: 13 - 10 = 3 and 13 + 10 = 23.
    EXPECT_EQ(fermat.Rows.Head[4].Root, 10U);

    // Rho on 3 x 7: f(2) = 5 = f(f(2)) mod 21, so the gcd is n and c = 2
    // starts again from 2: x = 6, y = f(6) = 38 = 17, then x = 38 = 17,
    // y = f(f(17)) = 11, and gcd(6, 21) = 3. Worked by hand.
    const Search<Rho_Row> restart = Pollards_Rho(21, watch);
    EXPECT_EQ(restart.Result, Outcome::Found);
    EXPECT_EQ(restart.Factors, (Factor_Pair{3, 7}));
    // The count runs on through the restart: the failed step with c = 1 is step 1, and the two
    // with c = 2 are steps 2 and 3.
    EXPECT_EQ(restart.Steps, 3U);
    const std::vector<std::vector<std::uint64_t>> rows = {
        {1, 5, 5, 21}, {2, 6, 17, 1}, {3, 17, 11, 3}};
    ASSERT_EQ(restart.Rows.Head.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Rho_Row &row = restart.Rows.Head[i];
        EXPECT_EQ((std::vector<std::uint64_t>{row.Step, row.X, row.Y, row.Gcd}), rows[i]) << i;
    }

    // Rho on the 64-bit example: the last of its 51513 steps finds
    // 2500000001 (a separate 128-bit simulation gives the same).
    const Search<Rho_Row> big = Pollards_Rho(9750000021400000007ULL, watch);
    EXPECT_EQ(big.Steps, 51513U);
    ASSERT_EQ(big.Rows.Tail.size(), Tail_Rows);
    // The second value moves two places along the sequence at each step, 2 to 26 and then 26 to
    // 458330. These are still below n, so no reduction shows in them yet.
    EXPECT_EQ(big.Rows.Head[1].Y, 458330U); // f(f(26)) = 677^2 + 1
    EXPECT_EQ(big.Rows.Tail[0].Step, 51511U);
    EXPECT_EQ(big.Rows.Tail[2].Step, 51513U);
    EXPECT_EQ(big.Rows.Tail[2].Gcd, 2500000001U);
}

TEST(FactoringTest, RhoFactorsEveryProductOfTwoPrimesBelow1000) {
    const std::vector<std::uint64_t> primes = Primes_Below(1000);
    for (std::size_t i = 0; i < primes.size(); ++i) {
        // Starting at i + 1 takes each pair once, leaves out squares, and puts the smaller prime
        // first as the factors are expected. The 168 primes make 14028 products, the even ones
        // included.
        for (std::size_t j = i + 1; j < primes.size(); ++j) {
            Step_Watch watch;
            const Search<Rho_Row> search = Pollards_Rho(primes[i] * primes[j], watch);
            ASSERT_EQ(search.Result, Outcome::Found) << primes[i] << " x " << primes[j];
            ASSERT_EQ(search.Factors, (Factor_Pair{primes[i], primes[j]}))
                << primes[i] << " x " << primes[j];
        }
    }
}

TEST(FactoringTest, RhoFactorsRandom60BitProducts) {
    std::mt19937_64 generator(60);
    // Each prime is at least 2^29 and below 2^30, so the products lie from 2^58 to just under 2^60
    // and cannot overflow. Testing a draw by division stays cheap, with divisors below 2^15.
    std::uniform_int_distribution<std::uint64_t> draw(1ULL << 29, (1ULL << 30) - 1);
    const auto prime = [&] {
        std::uint64_t value;
        do {
            value = draw(generator);
        } while (Factors_By_Division(value).size() != 1);
        return value;
    };
    for (int i = 0; i < 12; ++i) {
        const std::uint64_t p = prime(), q = prime();
        // Equal draws would make a square, which is not a product of two different primes, so that
        // round is passed over.
        if (p == q) {
            continue;
        }
        Step_Watch watch;
        const Search<Rho_Row> search = Pollards_Rho(p * q, watch);
        ASSERT_EQ(search.Result, Outcome::Found) << p << " x " << q;
        // The draws come in either order, while the factors are expected smaller first.
        EXPECT_EQ(search.Factors, (Factor_Pair{std::min(p, q), std::max(p, q)})) << p << " x " << q;
    }
}

TEST(FactoringTest, AStopEndsEveryMethodAtItsNextLook) {
    std::stop_source stop;
    stop.request_stop();
    Step_Watch stopped(stop.get_token(), {});
    EXPECT_EQ(Pollards_Rho(3233, stopped).Result, Outcome::Cancelled);
    // Fermat would split 3233 at its very first a, 57, so a cancelled result shows that the stop
    // is looked at before that step is judged.
    EXPECT_EQ(Fermat(3233, stopped).Result, Outcome::Cancelled);
    const Search<Division_Row> division = Trial_Division(3233, stopped);
    EXPECT_EQ(division.Result, Outcome::Cancelled);
    EXPECT_EQ(division.Steps, 0U);
    EXPECT_TRUE(division.Rows.Head.empty());

    // Stopped from its own progress report, long before the 2^29 divisions
    // that two primes just below 2^30 need: it ends with the count made so
    // far and its rows.
    const std::uint64_t n = 1073741789ULL * 1073741783ULL;
    std::stop_source later;
    std::vector<double> fractions;
    // The callback holds references to the stop source and the list, so both are declared before
    // the watch and outlive it.
    Step_Watch watch(later.get_token(), [&](double fraction) {
        fractions.push_back(fraction);
        later.request_stop();
    });
    const Search<Division_Row> cancelled = Trial_Division(n, watch);
    EXPECT_EQ(cancelled.Result, Outcome::Cancelled);
    // One report only: the stop asked for inside it is seen before another report is due.
    ASSERT_EQ(fractions.size(), 1U);
    EXPECT_GT(fractions[0], 0.0);
    EXPECT_LT(fractions[0], 1.0);
    EXPECT_GT(cancelled.Steps, Check_Steps);
    // The full search would take 1 + (p - 1) / 2 divisions for the smaller prime, so a count below
    // this shows that it was cut short.
    EXPECT_LT(cancelled.Steps, (1073741783ULL - 1) / 2);
    ASSERT_EQ(cancelled.Rows.Tail.size(), Tail_Rows);
    // The tail must be brought up to the last division made even when the search is cancelled, so
    // that the rows and the step count agree.
    EXPECT_EQ(cancelled.Rows.Tail.back().Step, cancelled.Steps);
    EXPECT_EQ(cancelled.Rows.Tail.back().Divisor, 2 * cancelled.Steps - 1);
}

TEST(FactoringTest, TheKeySetOfA64BitModulus) {
    const struct {
        const char *name;
        std::uint64_t e, p, q, phi, d;
    } cases[] = {
        {"the first example", 17, 53, 61, 3120, 2753},
        {"the first sample key set", 7, 15859, 30707, 486935748, 278248999},
        {"the fifth Fermat number", 7, 641, 6700417, 4288266240ULL, 612609463},
        {"the 64-bit example", 65537, 2500000001ULL, 3900000007ULL, 9750000015000000000ULL,
         1523563027810473473ULL},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Key_Set::Key_Set_Numbers set = Key_Set_Of(c.e, {c.p, c.q});
        EXPECT_EQ(set.N, c.p * c.q);
        EXPECT_EQ(set.Phi, c.phi);
        EXPECT_EQ(set.D, c.d);
        // E times D leaves 1 when divided by Phi, with K as the quotient: 17 * 2753 = 46801 = 15 *
        // 3120 + 1. The product is taken in 128 bits, as the last row's goes far beyond 64.
        EXPECT_EQ(static_cast<Wide>(set.E) * set.D, static_cast<Wide>(set.K) * set.Phi + 1);
        // The last remainder is 1, the greatest common divisor of an e and phi that share no
        // factor; without that D would not exist.
        EXPECT_EQ(set.Steps.back().Remainder, 1U);
    }
}

TEST(FactoringTest, RandomPublicPairsHaveEverySizeFromTwoPrimesOfHalfIt) {
    std::mt19937_64 generator(31);
    for (unsigned bits = Smallest_Bits; bits <= Largest_Bits; ++bits) {
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE(bits);
            const Public_Pair pair = Random_Public_Pair(bits, generator);
            const auto [p, q] = pair.Primes;
            ASSERT_LT(p, q);
            // Multiplied wide, so a product that wrapped round 2^64 could not pass for N.
            ASSERT_EQ(static_cast<Wide>(p) * q, pair.N);
            EXPECT_EQ(static_cast<unsigned>(std::bit_width(pair.N)), bits);
            // With p below q the difference is never negative; the lengths may differ by one bit
            // at most, which leaves room for odd sizes.
            EXPECT_LE(std::bit_width(q) - std::bit_width(p), 1);
            EXPECT_TRUE(Key_Set::Is_Prime(p)) << p;
            EXPECT_TRUE(Key_Set::Is_Prime(q)) << q;
            // 65537 where it is valid, else the smallest valid e from 3.
            const std::uint64_t phi = (p - 1) * (q - 1);
            std::uint64_t e = 65537;
            // Small moduli take the first branch: 3233 has phi 3120, far below 65537. A larger phi
            // can still be a multiple of 65537, which is itself a prime.
            if (e >= phi || Key_Set::Gcd(e, phi) != 1) {
                // For phi = 3120 the loop passes 3, 4, 5 and 6, which each share a factor with it,
                // and stops at 7. It ends for any phi, since phi + 1 shares no factor with phi;
                // the check against phi below makes sure that e stayed in range.
                for (e = 3; Key_Set::Gcd(e, phi) != 1; ++e) {
                }
            }
            EXPECT_EQ(pair.E, e) << pair.N;
            EXPECT_LT(pair.E, phi) << pair.N;
        }
    }
}

} // namespace
