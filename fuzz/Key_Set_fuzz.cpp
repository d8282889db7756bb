// The key-set window's texts on arbitrary p, q and e texts: the outcome must
// be the first error in the checked order, found here by trial division and
// plain arithmetic, or a key set whose two pairs, read as the main window
// reads a key pair, bring messages back through the modular power both ways.
#include "Require.h"
#include "arithmetic/StandardUnit.h"
#include "arithmetic/Text_Rules.h"
#include "key_set/Key_Set_Text.h"
#include "vcl/Edit_Filter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using Fuzz::Require;
using Key_Set::Key_Set_Error;

// Kept apart from the key set's own primality test, so that a mistake there cannot hide here. A
// composite number has a divisor no larger than its root, so the loop may stop there; 0 and 1 are
// turned away first.
bool Prime_By_Trial_Division(std::uint64_t value) {
    if (value < 2) {
        return false;
    }
    for (std::uint64_t divisor = 2; divisor * divisor <= value; ++divisor) {
        if (value % divisor == 0) {
            return false;
        }
    }
    return true;
}

// Euclid's algorithm; when b is 0 the result is a.
std::uint64_t Gcd(std::uint64_t a, std::uint64_t b) {
    while (b != 0) {
        const std::uint64_t rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// The order of the tests is the rule under test: p is judged completely before q is looked at, and
// e comes last. A p of 9 with an empty q must give P_Not_Prime, not Incomplete.
Key_Set_Error Expected_Error(std::optional<std::uint64_t> p, std::optional<std::uint64_t> q,
                             std::optional<std::uint64_t> e) {
    if (!p) {
        return Key_Set_Error::Incomplete;
    }
    if (!Prime_By_Trial_Division(*p)) {
        return Key_Set_Error::P_Not_Prime;
    }
    if (!q) {
        return Key_Set_Error::Incomplete;
    }
    if (!Prime_By_Trial_Division(*q)) {
        return Key_Set_Error::Q_Not_Prime;
    }
    if (*p == *q) {
        return Key_Set_Error::Same_Primes;
    }
    // Two ten-digit primes can multiply past 64 bits, so the product is taken in 128. After this
    // test n is at most 2^31 - 1, and plain 64-bit arithmetic is enough for phi.
    if (static_cast<unsigned __int128>(*p) * *q > 2147483647U) {
        return Key_Set_Error::Modulus_Too_Large;
    }
    const std::uint64_t phi = (*p - 1) * (*q - 1);
    // For two different primes phi is 2 (from 2 and 3) or an even number from 4 up. In the second
    // case phi - 1 is at least 3 and shares no factor with phi, so some e always exists.
    if (!e) {
        // The smallest valid e exists unless phi is 2.
        return phi > 2 ? Key_Set_Error::None : Key_Set_Error::No_Exponent;
    }
    if (*e < 3 || *e >= phi) {
        return Key_Set_Error::Exponent_Out_Of_Range;
    }
    return Gcd(*e, phi) == 1 ? Key_Set_Error::None : Key_Set_Error::Exponent_Shares_Factor;
}

// "7 × 13" for 91, by trial division: each prime as often as it divides.
std::string Factors_By_Trial_Division(std::uint64_t value) {
    std::string product;
    const auto add = [&product](std::uint64_t factor) {
        product += (product.empty() ? "" : " \xC3\x97 ") + std::to_string(factor);
    };
    for (std::uint64_t divisor = 2; divisor * divisor <= value; ++divisor) {
        for (; value % divisor == 0; value /= divisor) {
            add(divisor);
        }
    }
    // What is left above 1 has no divisor up to its root, so it is the last and largest prime.
    if (value > 1) {
        add(value);
    }
    return product;
}

// The line for the expected error, written here for the errors that name
// numbers and taken from the window's rules for the fixed ones.
std::string Expected_Line(Key_Set_Error error, std::optional<std::uint64_t> p,
                          std::optional<std::uint64_t> q, std::optional<std::uint64_t> e) {
    // 0 and 1 have no factors to show, so they get the fixed wording; 91 gives "p is not a prime:
    // 91 = 7 × 13."
    const auto not_prime = [](const char *name, std::uint64_t value) {
        return std::string(name) + " is not a prime: " +
               (value < 2 ? std::string("primes start at 2")
                          : std::to_string(value) + " = " + Factors_By_Trial_Division(value)) +
               ".";
    };
    // The optionals are read only under errors that Expected_Error gives after finding those
    // numbers present, so none is empty where it is used.
    switch (error) {
    case Key_Set_Error::P_Not_Prime:
        return not_prime("p", *p);
    case Key_Set_Error::Q_Not_Prime:
        return not_prime("q", *q);
    case Key_Set_Error::No_Exponent:
        // An empty e finds no exponent only where phi(n) is 2.
        return "phi(n) = 2 leaves no exponent e from 3 up: choose larger primes.";
    // With p = 5 and q = 7, phi is 24, and e = 9 must be told that it shares the factor 3.
    case Key_Set_Error::Exponent_Shares_Factor: {
        const std::uint64_t phi = (*p - 1) * (*q - 1);
        return "e shares the factor " + std::to_string(Gcd(*e, phi)) +
               " with phi(n) = " + std::to_string(phi) + "; choose another e.";
    }
    // For the errors without numbers the wording itself is not tested, only that the window picked
    // the right one.
    default:
        return Key_Set_Text::Error_Message(Key_Set::Key_Set_Result{.Error = error});
    }
}

// The selection may lie beyond the end of the raw text. What comes back must still lie inside the
// filtered text, whose length can be much shorter.
void Check_Filter(const std::string &raw, int start, int length) {
    const Filtered_Input kept =
        Keep_With_Caret([](std::string_view Text) { return Key_Set_Text::Filter_Input(Text); },
                        {raw, start, length});
    std::string digits;
    for (const char c : raw) {
        if (c >= '0' && c <= '9' && digits.size() < Key_Set_Text::Input_Digits) {
            digits += c;
        }
    }
    Require(kept.Text == digits, "the filter keeps other than the first ten digits");
    Require(kept.Sel_Start >= 0 && kept.Sel_Length >= 0 &&
                kept.Sel_Start + kept.Sel_Length <= static_cast<int>(kept.Text.size()),
            "the filter leaves the selection outside the text");
}

// Tries the ends of the message range, two small values and one drawn from the seed. The least n
// with a valid e is 10, from 2 and 5, so the fixed messages are all below n.
void Check_Round_Trips(std::int64_t e, std::int64_t d, std::int64_t n, std::uint64_t seed) {
    for (const std::int64_t m : {std::int64_t{0}, std::int64_t{1}, std::int64_t{2}, n - 1,
                                 static_cast<std::int64_t>(seed % static_cast<std::uint64_t>(n))}) {
        Require(StandardUnit::PowerMod(StandardUnit::PowerMod(m, e, n), d, n) == m,
                "a message encoded with the public pair does not come back");
        // The same two exponents in the other order, as a signature uses them: d first, then e.
        Require(StandardUnit::PowerMod(StandardUnit::PowerMod(m, d, n), e, n) == m,
                "a message signed with the private pair does not verify");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string p = input.ConsumeRandomLengthString();
    const std::string q = input.ConsumeRandomLengthString();
    const std::string e = input.ConsumeRandomLengthString();
    const std::uint64_t seed = input.ConsumeIntegral<std::uint64_t>();
    // One number gives both the selection's start and its length, each from 0 to 15, so they often
    // point past the end of a short text.
    Check_Filter(p, static_cast<int>(seed % 16), static_cast<int>(seed / 16 % 16));

    const Key_Set_Text::Key_Set_View view = Key_Set_Text::Describe(p, q, e);
    const std::optional<std::uint64_t> p_read = Key_Set_Text::Read_Input(p),
                                       q_read = Key_Set_Text::Read_Input(q),
                                       e_read = Key_Set_Text::Read_Input(e);
    // The expected error is worked out from the numbers as the window reads them, so this target
    // tests the rules on the numbers and not the reading of the texts.
    const Key_Set_Error expected = Expected_Error(p_read, q_read, e_read);
    Require(view.Error == Expected_Line(expected, p_read, q_read, e_read),
            "the wrong error is shown");
    Require(view.Complete == (expected == Key_Set_Error::None), "a key set where none may be");
    // n and phi(n) show wherever p and q make a modulus, whatever e is.
    const bool modulus_made = expected == Key_Set_Error::None ||
                              expected == Key_Set_Error::No_Exponent ||
                              expected == Key_Set_Error::Exponent_Out_Of_Range ||
                              expected == Key_Set_Error::Exponent_Shares_Factor;
    // p_read and q_read are read only where a modulus is made, which implies that both hold
    // primes. A product that is too large counts as no modulus, so both fields must then be empty.
    Require(view.Modulus_N == (modulus_made ? std::to_string(*p_read * *q_read) : "") &&
                view.Phi == (modulus_made ? std::to_string((*p_read - 1) * (*q_read - 1)) : ""),
            "n and phi(n) are not shown exactly where p and q make a modulus");
    // Past this point p and q are present and valid; only e may still be empty.
    if (!view.Complete) {
        Require(view.Private_D.empty() && view.Public_Pair.empty() && view.Private_Pair.empty() &&
                    view.Working.empty(),
                "results shown with an error");
        return 0;
    }

    // The pairs as the main window reads them from its key-pair fields.
    Require(Text_Rules::Filter_Key_Pair(view.Public_Pair) == view.Public_Pair &&
                Text_Rules::Filter_Key_Pair(view.Private_Pair) == view.Private_Pair,
            "a pair is not in the key-pair fields' form");
    // The pairs are split again by the main window's own rule, so the numbers tested below are the
    // ones that window would work with.
    const Text_Rules::Key_Numbers public_pair = Text_Rules::Split_Key_Pair(view.Public_Pair);
    const Text_Rules::Key_Numbers private_pair = Text_Rules::Split_Key_Pair(view.Private_Pair);
    const std::uint64_t n = *Key_Set_Text::Read_Input(p) * *Key_Set_Text::Read_Input(q);
    Require(public_pair.Modulus == static_cast<std::int64_t>(n) &&
                private_pair.Modulus == static_cast<std::int64_t>(n),
            "a pair's modulus is not p times q");
    // The comparison is by number and not by text, so leading zeros typed in e make no difference.
    if (Key_Set_Text::Read_Input(e)) {
        Require(public_pair.Exponent == static_cast<std::int64_t>(*Key_Set_Text::Read_Input(e)),
                "the public pair does not hold the given e");
    } else {
        // With e left empty, the key set picks an exponent itself, and the hint has to show that
        // same number.
        Require(std::to_string(public_pair.Exponent) == view.Exponent_Hint,
                "an empty e does not use the exponent its hint shows");
    }
    Check_Round_Trips(public_pair.Exponent, private_pair.Exponent, public_pair.Modulus, seed);
    // The largest message is n - 1, so for n = 91 the last line has to name 0 to 90.
    Require(view.Working.back() ==
                "Messages from 0 to " + std::to_string(n - 1) + " come back unchanged.",
            "the working does not end with the messages that come back");
    return 0;
}
