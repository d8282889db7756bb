// The Break a Key window's texts on an arbitrary public pair text: the outcome
// must be a message whose claim holds (the digits counted here, a prime, a
// square, factors that multiply back to n and are prime, an e out of range or
// sharing a factor with phi), or a pair whose n is the product of two
// different primes that the methods find, with the steps their formulas give
// and a private exponent that inverts e. The methods run only where their
// work stays small, so that one input stays fast.
#include "Require.h"
#include "arithmetic/Text_Rules.h"
#include "arithmetic/Wide_Integers.h"
#include "break_key/Break_Key_Text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Fuzz::Require;
using Wide = Uint128;

// value is the whole number only while count is at most 19. Beyond that it holds just the first 19
// digits, so count has to be looked at first.
struct Digits {
    std::uint64_t value = 0;
    std::size_t count = 0; // leading zeros not counted
};

// Zeros are skipped until the first other digit, and characters that are not digits are skipped
// throughout: "0012a3" gives the value 123 and the count 3, and "000" gives 0 and 0.
Digits Count_Digits(const std::string &text) {
    Digits digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9' && (digits.count > 0 || c != '0')) {
            // Nineteen digits stay below 10^19, which fits in 64 bits. Later digits are still
            // counted, so the caller can tell that the number is too long.
            if (++digits.count <= 19) {
                digits.value = digits.value * 10 + static_cast<std::uint64_t>(c - '0');
            }
        }
    }
    return digits;
}

// Each step multiplies a product that has passed the 64-bit check by a 64-bit factor, so the
// 128-bit type cannot overflow before the next check. An empty list gives 1.
std::uint64_t Product(const std::vector<std::uint64_t> &factors) {
    Wide product = 1;
    for (const std::uint64_t factor : factors) {
        product *= factor;
        Require(product <= ~std::uint64_t{0}, "the factors multiply past 64 bits");
    }
    return static_cast<std::uint64_t>(product);
}

// Euclid's algorithm: Gcd(4, 6) goes through (6, 4) and (4, 2) to (2, 0) and gives 2. When a is
// the smaller number, the first round only swaps the two.
std::uint64_t Gcd(std::uint64_t a, std::uint64_t b) {
    while (b != 0) {
        const std::uint64_t rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// The least r with r * r >= n, by bisection.
std::uint64_t Ceiling_Root(std::uint64_t n) {
    // The answer stays between low and high throughout. 2^32 is a valid upper end because its
    // square, 2^64, exceeds any n. For n = 91 the result is 10, as 81 is too small and 100 is
    // enough.
    std::uint64_t low = 0, high = std::uint64_t{1} << 32;
    while (low < high) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (static_cast<Wide>(middle) * middle >= n) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

const std::string Times = "\xC3\x97";

// Judges the error that Check_Pair reports by the factors it returns. The factors are proved
// first, and each kind of error is then derived from their number and values.
void Check_Message(const std::string &message, std::uint64_t e, std::uint64_t n) {
    const Factoring::Pair_Check check = Factoring::Check_Pair(e, n);
    // This ties the window's text to the check's result, so what is proved about check.Error below
    // holds for the message as well.
    Require(Break_Key_Text::Pair_Message(check) == message, "the message is not the check's");
    // 6 = 2 * 3 is the least product of two different primes. The function returns here, so
    // nothing is asked of the factors of a smaller n.
    if (n < 6) {
        Require(check.Error == Factoring::Pair_Error::Modulus_Too_Small, "n below 6 passes");
        return;
    }
    // Factors that are all prime and multiply back to n are its one factorisation, so counting
    // them settles whether n is a prime, a square or has more factors.
    Require(Product(check.Factors) == n, "the factors do not multiply back to n");
    for (std::size_t i = 0; i < check.Factors.size(); ++i) {
        Require(Key_Set::Is_Prime(check.Factors[i]), "a factor is not prime");
        Require(i == 0 || check.Factors[i - 1] <= check.Factors[i], "the factors are out of order");
    }
    const std::size_t count = check.Factors.size();
    const bool two_different = count == 2 && check.Factors[0] != check.Factors[1];
    // Comparing the two conditions with == tests both ways: the error must be given for a prime
    // and must not be given for any other n.
    Require((check.Error == Factoring::Pair_Error::Modulus_Prime) == (count == 1),
            "a prime told wrongly");
    Require((check.Error == Factoring::Pair_Error::Modulus_Square) ==
                (count == 2 && check.Factors[0] == check.Factors[1]),
            "a square told wrongly");
    Require((check.Error == Factoring::Pair_Error::Modulus_More_Factors) == (count > 2),
            "more factors told wrongly");
    // The formula for phi below holds for two different primes only, and a prime n has no second
    // factor to read.
    if (!two_different) {
        return;
    }
    const std::uint64_t phi = (check.Factors[0] - 1) * (check.Factors[1] - 1);
    // With n = 15, phi is 8 and e may run from 3 to 7: 7 passes, 4 shares a factor, and 8 is out
    // of range. An e outside the range must be told as that, even when it shares a factor too.
    const bool in_range = e >= 3 && e < phi;
    Require((check.Error == Factoring::Pair_Error::Exponent_Out_Of_Range) == !in_range,
            "e out of range told wrongly");
    Require((check.Error == Factoring::Pair_Error::Exponent_Shares_Factor) ==
                (in_range && Gcd(e, phi) != 1),
            "e sharing a factor told wrongly");
}

// Breaks e, n (a valid pair) with the methods whose work stays small here.
void Check_Break(std::uint64_t e, std::uint64_t n) {
    const Factoring::Pair_Check check = Factoring::Check_Pair(e, n);
    const std::uint64_t p = check.Factors[0], q = check.Factors[1];
    std::vector<Break_Key_Text::Method_Text> methods;
    Factoring::Step_Watch watch;
    // Trial division takes about p / 2 steps, so a small p bounds its work however large q is. For
    // a larger p only Fermat's method runs, under its own limit.
    if (p < (1U << 20)) {
        const auto rho = Factoring::Pollards_Rho(n, watch);
        Require(rho.Result == Factoring::Outcome::Found && rho.Factors.P == p && rho.Factors.Q == q,
                "rho does not find the two primes");
        methods.push_back(Break_Key_Text::Describe(rho, n, {}));
        const auto division = Factoring::Trial_Division(n, watch);
        Require(division.Result == Factoring::Outcome::Found && division.Factors.P == p,
                "trial division does not find p");
        // Trying 2 is one step, and the odd numbers from 3 to p are (p - 1) / 2 more: p = 7 is
        // reached through 2, 3, 5 and 7, which is 1 + 3 = 4 steps.
        Require(division.Steps == (p == 2 ? 1 : 1 + (p - 1) / 2),
                "trial division's count is not 1 + (p - 1) / 2");
        methods.push_back(Break_Key_Text::Describe(division, n, {}));
    }
    constexpr std::uint64_t limit = 20000;
    const auto fermat = Factoring::Fermat(n, watch, limit);
    // An even n has p = 2 and an odd q, so p + q is odd and n has no middle (p + q) / 2 in whole
    // numbers for the method to reach.
    if (n % 2 == 0) {
        Require(fermat.Result == Factoring::Outcome::Skipped, "Fermat runs on an even n");
    } else {
        // The search goes up from the rounded-up root of n to the middle of the two primes, both
        // ends counted. For 51 = 3 * 17 it tries 8, 9 and 10, so 10 - 8 + 1 = 3 steps.
        const std::uint64_t steps = (p + q) / 2 - Ceiling_Root(n) + 1;
        Require(fermat.Steps == std::min(steps, limit),
                "Fermat's count is not (p + q) / 2 - a + 1");
        // A pair that needs exactly the limit is still found; one step more and the method must
        // give up.
        Require((fermat.Result == Factoring::Outcome::Found) == (steps <= limit),
                "Fermat finds or gives up wrongly");
    }
    methods.push_back(Break_Key_Text::Describe(fermat, n, {}));
    for (const Break_Key_Text::Method_Text &method : methods) {
        const std::string found =
            "Found " + std::to_string(p) + " " + Times + " " + std::to_string(q) + " after ";
        // A method without factors, such as Fermat's after giving up, has no primes to name and is
        // excused.
        Require(!method.Factors || method.Line.find(found) != std::string::npos,
                "a method's line does not name the primes");
        Require(!method.Rows.empty() && method.Rows.size() <= 1 + 1 + 13 + 1,
                "a method shows other than its heading and at most fourteen rows");
    }

    const Key_Set::Key_Set_Numbers set = Factoring::Key_Set_Of(e, {p, q});
    Require(set.Phi == check.Phi && static_cast<Wide>(e) * set.D % set.Phi == 1,
            "d does not invert e modulo phi");
    const Break_Key_Text::Key_Set_Found shown = Break_Key_Text::Describe(set);
    // The filter must leave the pair as it is, so that it can go into a key-pair field without
    // losing a character.
    Require(Text_Rules::Filter_Key_Pair(shown.Private_Pair) == shown.Private_Pair &&
                shown.Private_Pair == std::to_string(set.D) + ", " + std::to_string(n),
            "the private pair is not \"d, n\"");
    Require(shown.Usable == (n <= 2147483647), "Use Key Set allowed wrongly");
    const std::vector<std::string> working = Break_Key_Text::Working(methods, set, n);
    // The line with the bits is the last but one, hence end()[-2], and rfind from position 0 tests
    // only the beginning of it. For n = 91 it has to begin with "n has 7 bits".
    Require(working.end()[-2].rfind("n has " + std::to_string(std::bit_width(n)) + " bits", 0) == 0,
            "the working does not end with the bits of n");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string text = input.ConsumeRandomLengthString();
    const std::string message = Break_Key_Text::Check_Public_Pair(text);

    // The expected outcome is read from the filtered text, while the window's check gets the raw
    // one, so both have to agree on what the filter keeps.
    const std::string pair = Text_Rules::Filter_Key_Pair(text);
    const std::size_t comma = pair.find(',');
    const Digits e = Count_Digits(pair.substr(0, comma));
    // The part for n still begins with the comma, which Count_Digits skips.
    const Digits n = comma == std::string::npos ? Digits{} : Count_Digits(pair.substr(comma));
    if (comma == std::string::npos ||
        pair.find_first_of("0123456789", comma) == std::string::npos) {
        Require(message == "Type the public pair as e, n.", "a pair without a modulus passes");
        return 0;
    }
    // The order matters: when both numbers are too long, the message has to be the one about n.
    if (n.count > 19) {
        Require(message == "n must have at most 19 digits.", "a long n passes");
        return 0;
    }
    if (e.count > 19) {
        Require(message == "e must have at most 19 digits.", "a long e passes");
        return 0;
    }
    // Both counts are at most 19 here, so the two values are complete numbers.
    Check_Message(message, e.value, n.value);
    if (message.empty()) {
        Check_Break(e.value, n.value);
    }
    return 0;
}
