// The number theory of a key set: primality against a sieve and against the
// composites that fool weaker tests, the extended Euclidean algorithm, the
// key sets of the About window's samples, every error in its order, and
// seeded random key sets whose pairs bring messages back through PowerMod.
#include "arithmetic/Key_Set.h"

#include "arithmetic/StandardUnit.h"
#include "arithmetic/Wide_Integers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <vector>

namespace {

using namespace Key_Set;
using std::nullopt;

// Checks Is_Prime on every value from 0 to ten million, with a sieve of Eratosthenes as the second
// opinion. Only a count and the first bad value are reported, so a broken primality test gives one
// readable failure instead of millions.
TEST(KeySetTest, PrimalityAgreesWithASieveUpToTenMillion) {
    constexpr std::uint64_t Limit = 10'000'000;
    // One slot more than Limit, so that Limit itself is a valid index.
    std::vector<bool> composite(Limit + 1, false);
    // The sieve strikes only multiples of primes, so it would leave 0 and 1 looking prime; they
    // are marked by hand.
    composite[0] = composite[1] = true;
    for (std::uint64_t i = 2; i * i <= Limit; ++i) {
        if (!composite[i]) {
            // Striking starts at i * i because a smaller multiple of i has a smaller prime factor
            // and is already struck: for 7, the values 14 to 42 fell to 2, 3 and 5, and 49 is the
            // first new one. The outer loop can stop at the square root of Limit for the same
            // reason.
            for (std::uint64_t j = i * i; j <= Limit; j += i) {
                composite[j] = true;
            }
        }
    }
    std::uint64_t disagreements = 0, first = 0;
    for (std::uint64_t value = 0; value <= Limit; ++value) {
        // The two flags have opposite meanings, so equality is the disagreement: a prime has
        // Is_Prime true and composite false.
        if (Is_Prime(value) == composite[value]) {
            // The condition reads the count before the increment, so only the first disagreement
            // stores its value; later ones assign first to itself.
            first = disagreements++ == 0 ? value : first;
        }
    }
    EXPECT_EQ(disagreements, 0U) << "first at " << first;
}

// A Carmichael number passes the Fermat test for every base coprime to it (561 = 3 x 11 x 17 is
// the smallest), and a strong pseudoprime passes the Miller-Rabin round for the listed bases. An
// implementation that drops a base or falls back to a plain Fermat test would call some of these
// prime. The values near 2^64 also catch modular products computed in only 64 bits.
TEST(KeySetTest, PrimalityOnCarmichaelNumbersStrongPseudoprimesAndLargeValues) {
    const struct {
        const char *Name;
        std::uint64_t value;
        bool prime;
    } cases[] = {
        // Carmichael numbers, of three to ten digits.
        {"Carmichael 561", 561, false},
        {"Carmichael 1105", 1105, false},
        {"Carmichael 1729", 1729, false},
        {"Carmichael 41041", 41041, false},
        {"Carmichael 825265", 825265, false},
        {"Carmichael 1299963601", 1299963601, false},
        {"Carmichael 2301745249", 2301745249, false},
        {"Carmichael 9624742921", 9624742921, false},
        // The smallest strong pseudoprimes to the bases 2; 2, 3; 2, 3, 5;
        // 2, 3, 5, 7 (ten digits); 2 to 11; 2 to 13; 2 to 17; 2 to 23.
        {"strong pseudoprime to base 2", 2047, false},
        {"strong pseudoprime to bases 2, 3", 1373653, false},
        {"strong pseudoprime to bases 2, 3, 5", 25326001, false},
        {"strong pseudoprime to bases 2, 3, 5, 7", 3215031751, false},
        {"strong pseudoprime to bases 2 to 11", 2152302898747, false},
        {"strong pseudoprime to bases 2 to 13", 3474749660383, false},
        {"strong pseudoprime to bases 2 to 17", 341550071728321, false},
        {"strong pseudoprime to bases 2 to 23", 3825123056546413051ULL, false},
        // Ten-digit primes and composites.
        {"prime 10^9 + 7", 1000000007, true},
        {"prime 10^9 + 9", 1000000009, true},
        {"prime 2^31 - 1", 2147483647, true},
        {"2^31 + 1 = 3 x 715827883", 2147483649, false},
        {"the largest prime below 2^32", 4294967291, true},
        {"2^32 + 1 = 641 x 6700417", 4294967297, false},
        {"99991 x 99989", 9998000099, false},
        {"ten-digit prime 9999999943", 9999999943, true},
        {"ten-digit prime 9999999967", 9999999967, true},
        {"9999999999", 9999999999, false},
        // The ends of the 64-bit range.
        {"the largest 64-bit prime", 18446744073709551557ULL, true},
        {"2^64 - 1", 18446744073709551615ULL, false},
    };
    for (const auto &c : cases) {
        // The name is attached to failures inside this loop pass only, so a failing row can be
        // found without counting table entries.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Is_Prime(c.value), c.prime) << c.value;
    }
}

// Gcd must treat 0 as divisible by everything: with one operand 0 the other comes back, and two
// zeros give 0.
TEST(KeySetTest, GcdAndTheSmallestExponent) {
    const struct {
        const char *Name;
        std::uint64_t a, b, gcd;
    } gcds[] = {
        {"both 0", 0, 0, 0},   {"first 0", 0, 9, 9},
        {"second 0", 9, 0, 9}, {"a common factor", 12, 18, 6},
        {"coprime", 17, 5, 1}, {"the first sample's phi and e", 486935748, 7, 1},
    };
    for (const auto &c : gcds) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Gcd(c.a, c.b), c.gcd) << c.a << ", " << c.b;
    }
    // The search for an exponent starts at 3 and stays below phi. Phi 3 shows the start: 2 is
    // coprime to 3 and below it, yet the expected answer is empty. For phi 30 the values 3 to 6
    // each share a factor with it, so 7 is the first that fits.
    const struct {
        const char *Name;
        std::uint64_t phi;
        std::optional<std::uint64_t> e;
    } exponents[] = {
        {"phi 2: none below it", 2, nullopt},
        {"phi 3: none below it", 3, nullopt},
        {"phi 4", 4, 3},
        {"phi 6: 3 shares a factor", 6, 5},
        {"phi 30: 3 and 5 share a factor", 30, 7},
        {"phi 210: 3, 5 and 7 share a factor", 210, 11},
        {"the first sample's phi", 486935748, 5},
    };
    for (const auto &c : exponents) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Smallest_Exponent(c.phi), c.e) << "phi " << c.phi;
    }
}

TEST(KeySetTest, ExtendedEuclidListsEveryStepAndEndsInTheInverse) {
    // The first two rows are starting values, the modulus with coefficient 0 and the value with
    // coefficient 1. Each later row divides the two remainders before it and applies the same
    // quotient to the coefficients: 486935748 = 69562249 x 7 + 5 gives 0 - 69562249 x 1, and 5 = 2
    // x 2 + 1 gives -69562249 - 2 x 69562250 = -208686749. The list ends at remainder 1; the
    // division that would leave 0 has no row.
    const Inverse_Working working = Modular_Inverse(7, 486935748);
    const std::vector<std::vector<std::int64_t>> expected = {{0, 486935748, 0},
                                                             {0, 7, 1},
                                                             {69562249, 5, -69562249},
                                                             {1, 2, 69562250},
                                                             {2, 1, -208686749}};
    // A fatal check, since the loop below indexes Steps by the length of the expected table.
    ASSERT_EQ(working.Steps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The casts bring quotient and remainder to the signed type of the table, which has to be
        // signed for its coefficients.
        EXPECT_EQ(static_cast<std::int64_t>(working.Steps[i].Quotient), expected[i][0]) << i;
        EXPECT_EQ(static_cast<std::int64_t>(working.Steps[i].Remainder), expected[i][1]) << i;
        EXPECT_EQ(working.Steps[i].Coefficient, expected[i][2]) << i;
    }
    // The last coefficient is negative, so the modulus is added once: 486935748 - 208686749 =
    // 278248999. An empty Inverse would also fail here, because an empty optional equals no value.
    EXPECT_EQ(working.Inverse, 278248999U);

    // An inverse exists only for a value from 1 to modulus - 1 that is coprime to the modulus. A
    // value outside that range is refused, not reduced: 10 mod 9 would be 1, which has an inverse,
    // but the expected answer is empty. A found inverse can be checked by hand: 3 x 5 = 15 = 2 x 7
    // + 1.
    const struct {
        const char *Name;
        std::uint64_t value, modulus;
        std::optional<std::uint64_t> inverse;
    } cases[] = {
        {"1 mod 2", 1, 2, 1},
        {"3 mod 7", 3, 7, 5},
        {"a common factor", 6, 9, nullopt},
        {"value 0, outside the range", 0, 9, nullopt},
        {"value equal to the modulus", 9, 9, nullopt},
        {"value above the modulus", 10, 9, nullopt},
        {"the second sample's d", 5, 377567872, 151027149},
        {"3 mod 2^62", 3, 1ULL << 62, 3074457345618258603ULL},
        {"a modulus above 2^62", 3, (1ULL << 62) + 1, 1537228672809129302ULL},
        // Moduli above 2^63, where a coefficient's magnitude would not fit
        // in 64 bits signed unless it stays below half the modulus.
        {"2^64 - 1", 7, 18446744073709551615ULL, 15811494920322472813ULL},
        {"a common factor with 2^64 - 1", 3, 18446744073709551615ULL, nullopt},
        {"the 64-bit example's d", 65537, 9750000015000000000ULL, 1523563027810473473ULL},
        {"the largest 64-bit prime", 65537, 18446744073709551557ULL, 12403850005954384821ULL},
        {"-1 modulo the largest 64-bit prime", 18446744073709551556ULL, 18446744073709551557ULL,
         18446744073709551556ULL}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Modular_Inverse(c.value, c.modulus).Inverse, c.inverse)
            << c.value << " mod " << c.modulus;
    }
}

// Checks the invariant of the working on 2000 random pairs with moduli of 2^63 and more, where an
// error in coefficient size or sign would show. Each row is recomputed independently from its
// coefficient, so the quotients are not needed.
TEST(KeySetTest, EveryEuclidRowHoldsUpToTheTopOfThe64BitRange) {
    using Wide = Uint128;
    // The fixed seed draws the same sequence from the engine on each run, so a failure can be
    // repeated.
    std::mt19937_64 generator(3120);
    std::uniform_int_distribution<std::uint64_t> modulus_of(1ULL << 63, ~0ULL);
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t modulus = modulus_of(generator);
        // The range 1 to modulus - 1 is exactly what Modular_Inverse accepts, so an empty result
        // below can only mean a shared factor.
        const std::uint64_t value =
            std::uniform_int_distribution<std::uint64_t>(1, modulus - 1)(generator);
        const Inverse_Working working = Modular_Inverse(value, modulus);
        // The two starting rows are the least a working can have; without this check an empty list
        // would pass the loop below unnoticed.
        ASSERT_GE(working.Steps.size(), 2U) << value << " mod " << modulus;
        // The sign is split off first because the modular product is taken on unsigned numbers.
        // Negating after the cast to unsigned is defined for every coefficient, even the lowest
        // 64-bit one, whose magnitude has no signed form.
        for (const Euclid_Step &step : working.Steps) {
            // Remainder = Coefficient * Value (mod Modulus), all in 128 bits.
            const std::uint64_t magnitude = step.Coefficient < 0
                                                ? 0 - static_cast<std::uint64_t>(step.Coefficient)
                                                : static_cast<std::uint64_t>(step.Coefficient);
            // One factor is widened before the multiplication, since a product of two 64-bit
            // numbers may need 128 bits. The remainder is below the modulus and fits in 64 bits
            // again.
            const std::uint64_t product =
                static_cast<std::uint64_t>(static_cast<Wide>(magnitude) * value % modulus);
            // For a negative coefficient the residue is the modulus less the product. A product of
            // 0 stays 0, because modulus - 0 would be the modulus itself and not a residue.
            const std::uint64_t expected =
                step.Coefficient < 0 && product != 0 ? modulus - product : product;
            // The remainder is reduced too, for the sake of the first row: it holds the modulus
            // with coefficient 0, and both sides must come out as 0.
            ASSERT_EQ(step.Remainder % modulus, expected) << value << " mod " << modulus;
        }
        // Both outcomes are proved: an inverse must multiply back to 1, and a missing one must be
        // explained by a common factor above 1.
        if (working.Inverse) {
            EXPECT_EQ(static_cast<Wide>(*working.Inverse) * value % modulus, 1U)
                << value << " mod " << modulus;
        } else {
            EXPECT_GT(Gcd(value, modulus), 1U) << value << " mod " << modulus;
        }
    }
}

// Follows known primes through the whole of Make_Key_Set. In the first sample phi is 15858 x 30706
// = 486935748. Neither given e is the smallest valid one, which would be 5 for the first sample
// and 3 for the second, so E_Smallest must be false in both.
TEST(KeySetTest, TheAboutWindowsSampleKeySetsComeOutOfTheirPrimes) {
    const struct {
        const char *Name;
        std::uint64_t p, q, e, n, phi, d;
    } samples[] = {{"first sample", 15859, 30707, 7, 486982313, 486935748, 278248999},
                   {"second sample", 14657, 25763, 5, 377608291, 377567872, 151027149}};
    for (const auto &s : samples) {
        SCOPED_TRACE(s.Name);
        const Key_Set_Result result = Make_Key_Set(s.p, s.q, s.e);
        ASSERT_EQ(result.Error, Key_Set_Error::None) << s.p;
        const Key_Set_Numbers &set = result.Numbers;
        EXPECT_EQ(set.N, s.n);
        EXPECT_EQ(set.Phi, s.phi);
        EXPECT_EQ(set.E, s.e);
        EXPECT_FALSE(set.E_Smallest);
        EXPECT_EQ(set.D, s.d);
        // K is the number of whole phis in E x D. In the first sample 7 x 278248999 = 1947742993 =
        // 4 x 486935748 + 1, so K is 4; in the second it is 2.
        EXPECT_EQ(static_cast<Uint128>(set.E) * set.D, static_cast<Uint128>(set.K) * set.Phi + 1);
        // The last remainder is the greatest common divisor of e and phi, so it must be 1 whenever
        // d exists.
        EXPECT_EQ(set.Steps.back().Remainder, 1U);
    }
    // An empty e takes the smallest valid one: 3 divides 486935748, 5 does not.
    const Key_Set_Result smallest = Make_Key_Set(15859, 30707, nullopt);
    ASSERT_EQ(smallest.Error, Key_Set_Error::None);
    EXPECT_EQ(smallest.Numbers.E, 5U);
    EXPECT_TRUE(smallest.Numbers.E_Smallest);
    EXPECT_EQ(smallest.Smallest_E, 5U);
    // Checked by 5 x 292161449 = 1460807245 = 3 x 486935748 + 1.
    EXPECT_EQ(smallest.Numbers.D, 292161449U);
}

// Many rows hold several bad inputs, so they fix the order of the checks as well as the errors: p
// present, p prime, q present, q prime, p and q different, n within the bound, then the exponent.
// Equal ten-digit primes must report Same_Primes and not the oversized modulus, and e 2 with phi
// 120 must be out of range before its shared factor counts. The pair 46337 and 46327 gives n =
// 2146654199, just inside the bound.
TEST(KeySetTest, BadInputGivesTheFirstErrorInTheCheckedOrder) {
    using E = Key_Set_Error;
    const struct {
        const char *Name;
        std::optional<std::uint64_t> p, q, e;
        Key_Set_Error error;
    } cases[] = {
        {"all empty", nullopt, nullopt, nullopt, E::Incomplete},
        {"with p empty nothing is checked", nullopt, 4, 4, E::Incomplete},
        {"p 0", 0, nullopt, nullopt, E::P_Not_Prime},
        {"p 1", 1, 7, nullopt, E::P_Not_Prime},
        {"p first of three bad inputs", 4, 6, 2, E::P_Not_Prime},
        {"p a strong pseudoprime", 3215031751, 7, nullopt, E::P_Not_Prime},
        {"with q empty only p is checked", 7, nullopt, 4, E::Incomplete},
        {"q 0", 7, 0, nullopt, E::Q_Not_Prime},
        {"q 1", 7, 1, nullopt, E::Q_Not_Prime},
        {"q 9", 7, 9, nullopt, E::Q_Not_Prime},
        {"p equal to q", 7, 7, nullopt, E::Same_Primes},
        {"ten-digit p equal to q", 9999999967, 9999999967, 3, E::Same_Primes},
        {"n 2147673613", 46337, 46349, nullopt, E::Modulus_Too_Large},
        {"n past 64 bits", 9999999967, 9999999943, 2, E::Modulus_Too_Large},
        {"n twice the bound", 2147483647, 2, 3, E::Modulus_Too_Large},
        {"phi 2: no valid e", 2, 3, nullopt, E::No_Exponent},
        {"phi 2 with e 3", 2, 3, 3, E::Exponent_Out_Of_Range},
        {"e 0", 11, 13, 0, E::Exponent_Out_Of_Range},
        {"e 2", 11, 13, 2, E::Exponent_Out_Of_Range},
        {"e phi itself", 11, 13, 120, E::Exponent_Out_Of_Range},
        {"e ten digits", 11, 13, 9999999999, E::Exponent_Out_Of_Range},
        {"e shares 3 with phi", 11, 13, 9, E::Exponent_Shares_Factor},
        {"e phi - 1", 11, 13, 119, E::None},
        {"e 7", 11, 13, 7, E::None},
        {"phi 4 takes e 3", 2, 5, nullopt, E::None},
        {"the largest random primes", 46337, 46327, nullopt, E::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const Key_Set_Result result = Make_Key_Set(c.p, c.q, c.e);
        // An empty input is printed as 0 in the message; the case name tells it apart from a real
        // 0.
        EXPECT_EQ(result.Error, c.error)
            << c.p.value_or(0) << " " << c.q.value_or(0) << " " << c.e.value_or(0);
    }
}

// Messages below n, encoded with one pair and decoded with the other, in both
// orders, as the main window transforms them.
void Expect_Round_Trips(const Key_Set_Numbers &set, std::mt19937_64 &generator) {
    // PowerMod takes signed operands. The casts lose nothing, because an accepted set has its n
    // within the bound and e and d below n.
    const auto n = static_cast<std::int64_t>(set.N);
    const auto e = static_cast<std::int64_t>(set.E);
    const auto d = static_cast<std::int64_t>(set.D);
    std::uniform_int_distribution<std::int64_t> message(0, n - 1);
    for (int i = 0; i < 20; ++i) {
        // The first message is always n - 1, the largest allowed; the others are drawn at random.
        // Messages sharing a factor with n need no exception, since n is a product of two
        // different primes.
        const std::int64_t m = i == 0 ? n - 1 : message(generator);
        // A fatal failure leaves only this helper, so the caller goes on with its next key set.
        ASSERT_EQ(StandardUnit::PowerMod(StandardUnit::PowerMod(m, e, n), d, n), m)
            << "e " << e << ", d " << d << ", n " << n;
        ASSERT_EQ(StandardUnit::PowerMod(StandardUnit::PowerMod(m, d, n), e, n), m)
            << "e " << e << ", d " << d << ", n " << n;
    }
}

// Runs 10000 key sets from drawing the primes to decoding messages. The engine is shared with
// Expect_Round_Trips, so changing the number of messages there also changes the primes drawn
// afterwards.
TEST(KeySetTest, SeededRandomKeySetsBringMessagesBack) {
    std::mt19937_64 generator(20010312);
    std::set<std::uint64_t> seen;
    for (int i = 0; i < 10000; ++i) {
        const auto [p, q] = Random_Primes(generator);
        ASSERT_NE(p, q);
        for (const std::uint64_t prime : {p, q}) {
            ASSERT_TRUE(Is_Prime(prime)) << prime;
            ASSERT_GE(prime, Smallest_Random_Prime);
            ASSERT_LE(prime, Largest_Random_Prime);
            seen.insert(prime);
        }
        ASSERT_GE(p * q, 100000000U) << "n has fewer than nine digits";
        // Every other set takes a random e instead of the smallest.
        std::optional<std::uint64_t> e;
        const std::uint64_t phi = (p - 1) * (q - 1);
        if (i % 2 == 1) {
            // The range keeps e between 3 and phi - 1, so a shared factor is the only error left
            // to expect. It is common: phi is even, so every even e has one.
            e = std::uniform_int_distribution<std::uint64_t>(3, phi - 1)(generator);
        }
        const Key_Set_Result result = Make_Key_Set(p, q, e);
        if (result.Error == Key_Set_Error::Exponent_Shares_Factor) {
            // The refusal is confirmed by a separate Gcd, and the set is skipped because it has no
            // d to test with.
            EXPECT_NE(Gcd(*e, phi), 1U);
            continue;
        }
        ASSERT_EQ(result.Error, Key_Set_Error::None) << p << " " << q;
        // The product fits in 64 bits, since both factors are below phi and phi is below the
        // bounded n.
        EXPECT_EQ(result.Numbers.E * result.Numbers.D % phi, 1U);
        Expect_Round_Trips(result.Numbers, generator);
    }
    // Of the 3,563 primes in the range, nearly every one is drawn.
    EXPECT_GT(seen.size(), 3500U);
}

} // namespace
