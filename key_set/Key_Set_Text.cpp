/*
 * Turns the typed p, q and e into the strings of a Key_Set_View. Describe reads the three texts,
 * leaves the arithmetic to Key_Set::Make_Key_Set and words what comes back: Error_Message makes a
 * sentence of the error code, and Working_Lines sets out the calculation once there is a key set.
 * No state is kept here between calls, so a view depends on nothing left over from an earlier one.
 */
#include "key_set/Key_Set_Text.h"

#include "arithmetic/Factoring.h"
#include "arithmetic/Text_Rules.h"

namespace Key_Set_Text {

namespace {

using Key_Set::Key_Set_Error;
using Text_Rules::Is_Digit;
using Text_Rules::Number_Text;

constexpr std::string_view Times_Sign = "\u00D7";

std::string Times(std::uint64_t A, std::uint64_t B) {
    return Number_Text(A) + " " + std::string(Times_Sign) + " " + Number_Text(B);
}

// Needs a complete set. For p = 3, q = 11 and the smallest e = 3 it shows n = 33, phi(n) = 2 × 10
// = 20 and, with d = 7, messages from 0 to 32.
std::vector<std::string> Working_Lines(const Key_Set::Key_Set_Numbers &Set) {
    const std::string times(Times_Sign);
    std::vector<std::string> lines = {
        "n = p " + times + " q = " + Times(Set.P, Set.Q) + " = " + Number_Text(Set.N),
        "phi(n) = (p - 1) " + times + " (q - 1) = " + Times(Set.P - 1, Set.Q - 1) + " = " +
            Number_Text(Set.Phi),
        Set.E_Smallest ? "e = " + Number_Text(Set.E) +
                             ", the smallest from 3 up that shares no factor with phi(n)"
                       : "e = " + Number_Text(Set.E),
        "",
    };
    const std::vector<std::string> euclid = Euclid_Lines(Set.Steps, Set.Phi, Set.D);
    lines.insert(lines.end(), euclid.begin(), euclid.end());
    lines.push_back("");
    lines.push_back("Check: e " + times + " d = k " + times + " phi(n) + 1");
    // The left side comes from e and d, the right from k and phi(n), so the line is a real check:
    // 3 × 7 = 1 × 20 + 1 = 21.
    lines.push_back(Times(Set.E, Set.D) + " = " + Times(Set.K, Set.Phi) +
                    " + 1 = " + Number_Text(Set.E * Set.D));
    lines.push_back("");
    lines.push_back("Messages from 0 to " + Number_Text(Set.N - 1) + " come back unchanged.");
    return lines;
}

} // namespace

std::string Not_Prime_Line(std::string_view Name, std::uint64_t Value) {
    const std::string start = std::string(Name) + " is not a prime: ";
    // 0 and 1 have no prime factors to show, so they are answered before the factoring below.
    if (Value < 2) {
        return start + "primes start at 2.";
    }
    return start + Number_Text(Value) + " = " +
           Text_Rules::Product_Text(Factoring::Prime_Factors(Value)) + ".";
}

std::string Error_Message(const Key_Set::Key_Set_Result &Result, std::uint64_t P, std::uint64_t Q) {
    const Key_Set::Key_Set_Numbers &numbers = Result.Numbers;
    switch (Result.Error) {
    case Key_Set_Error::P_Not_Prime:
        return Not_Prime_Line("p", P);
    case Key_Set_Error::Q_Not_Prime:
        return Not_Prime_Line("q", Q);
    case Key_Set_Error::Same_Primes:
        return "p and q must be different primes.";
    case Key_Set_Error::Modulus_Too_Large:
        return "n = p " + std::string(Times_Sign) + " q must not be above " +
               Number_Text(Key_Set::Max_Modulus) + ", the largest modulus Encode / Decode takes.";
    case Key_Set_Error::No_Exponent:
        return "phi(n) = " + Number_Text(numbers.Phi) +
               " leaves no exponent e from 3 up: choose larger primes.";
    case Key_Set_Error::Exponent_Out_Of_Range:
        return "e must be at least 3 and below phi(n).";
    case Key_Set_Error::Exponent_Shares_Factor:
        // The greatest common divisor: dividing e by any smaller common
        // factor would still leave one.
        return "e shares the factor " + Number_Text(Key_Set::Gcd(numbers.E, numbers.Phi)) +
               " with phi(n) = " + Number_Text(numbers.Phi) + "; choose another e.";
    // Listed by name instead of under a default, so that a compiler can warn when a new error has
    // no message.
    case Key_Set_Error::None:
    case Key_Set_Error::Incomplete:
        break;
    }
    return "";
}

Key_Set_View Describe(std::string_view P, std::string_view Q, std::string_view E) {
    const std::optional<std::uint64_t> p = Read_Input(P), q = Read_Input(Q);
    const Key_Set::Key_Set_Result result = Key_Set::Make_Key_Set(p, q, Read_Input(E));
    Key_Set_View view;
    // The zeros for missing inputs matter only to the two not-prime messages; the other cases take
    // their numbers from the result.
    view.Error = Error_Message(result, p.value_or(0), q.value_or(0));
    if (result.Smallest_E) {
        view.Exponent_Hint = Number_Text(*result.Smallest_E);
    }
    const Key_Set::Key_Set_Numbers &set = result.Numbers;
    // n is set once p and q have passed their checks.
    if (set.N != 0) {
        view.Modulus_N = Number_Text(set.N);
        view.Phi = Number_Text(set.Phi);
    }
    // What is filled in so far stays in the view. With p = 3, q = 11 and e = 5, the error names
    // the shared factor 5 beside n = 33 and phi(n) = 20, while d, the pairs and the working stay
    // empty.
    if (result.Error != Key_Set_Error::None) {
        return view;
    }
    view.Complete = true;
    view.Private_D = Number_Text(set.D);
    view.Public_Pair = Pair_Text(set.E, set.N);
    view.Private_Pair = Pair_Text(set.D, set.N);
    view.Working = Working_Lines(set);
    view.Remark = Same_Exponents_Line(set);
    return view;
}

} // namespace Key_Set_Text
