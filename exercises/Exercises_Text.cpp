/*
 * Draws six RSA exercises from a set number, checks typed answers to them and writes the answers,
 * the working and a printable worksheet as lines of text. Make_Exercises seeds a Set_Generator and
 * fills an Exercise_Set; the checks and texts read that set as const, so the same set gives the
 * same result each time. The order of the draws is part of the result: adding, removing or moving
 * one changes the exercises drawn after it. Answers are compared as digit text or by modular
 * arithmetic on their digits, so a long one cannot overflow an integer.
 */
#include "exercises/Exercises_Text.h"

#include "arithmetic/Factoring.h"
#include "arithmetic/Key_Set_Lines.h"
#include "arithmetic/StandardUnit.h"
#include "arithmetic/Text_Rules.h"
#include "arithmetic/Working_Tables.h"

#include <algorithm>
#include <numeric>

namespace Exercises_Text {

namespace {

using Text_Rules::Is_Digit;
using Text_Rules::Number_Text;
using Text_Rules::Right_Aligned;

// A std::string rather than a char pointer, because it is joined straight to string literals, and
// a literal plus a pointer does not compile.
const std::string Times = "\u00D7";

// The primes of each size, smallest first.
const std::vector<std::uint64_t> &Primes(Number_Size Size) {
    const auto between = [](std::uint64_t Low, std::uint64_t High) {
        std::vector<std::uint64_t> found;
        for (std::uint64_t value = Low; value <= High; ++value) {
            if (Key_Set::Is_Prime(value)) {
                found.push_back(value);
            }
        }
        return found;
    };
    // Small sets leave out 2 and 3: with them phi(n) can be too small to
    // leave a public exponent, or the exercise too plain to be worth doing.
    static const std::vector<std::uint64_t> small = between(5, 49);
    // Each table is built once, on the first call, and lives until the program ends, so the
    // reference returned stays valid. The largest product of two different primes here is 991 *
    // 997 = 988027, which keeps the product of two residues far inside 64 bits.
    static const std::vector<std::uint64_t> larger = between(53, 997);
    return Size == Number_Size::Small ? small : larger;
}

struct Prime_Pair {
    std::uint64_t P, Q;
};

// Two different primes of Size, in the order drawn.
Prime_Pair Draw_Primes(Set_Generator &Generator, Number_Size Size) {
    const std::vector<std::uint64_t> &primes = Primes(Size);
    const std::uint64_t first = Generator.Below(primes.size());
    // The second is drawn from the others, so the two always differ.
    std::uint64_t second = Generator.Below(primes.size() - 1);
    // Drawing from one place fewer and stepping over first gives each other prime the same chance
    // without a redraw. With first = 2 in 5, 7, 11, 13, a second of 1 stays at 7, while a second
    // of 2 moves on to 13.
    if (second >= first) {
        ++second;
    }
    return {primes[first], primes[second]};
}

// A key set of two primes of Size and an e drawn from 3 to phi(n) - 1 until
// it shares no factor with phi(n) (phi(n) - 1 always does, so the draw ends).
// A key set whose d equals its e is drawn again: it hides nothing, and
// decoding would be the same sum as encoding.
Exercise_Key Draw_Key(Set_Generator &Generator, Number_Size Size) {
    // The primes are drawn again along with e, and the loop needs that to end: for p = 5 and q =
    // 7, phi(n) is 24, and every e that shares no factor with 24 is its own inverse (5 * 5 = 24 +
    // 1, 7 * 7 = 2 * 24 + 1), so a new e alone would never pass the test below.
    for (;;) {
        const Prime_Pair primes = Draw_Primes(Generator, Size);
        const std::uint64_t phi = (primes.P - 1) * (primes.Q - 1);
        std::uint64_t e = 0;
        do {
            // phi(n) is the product of two even numbers, so an even e is always refused here. The
            // smallest phi(n) is 4 * 6 = 24, which leaves 3 to 23 to draw from.
            e = Generator.Between(3, phi - 1);
        } while (Key_Set::Gcd(e, phi) != 1);
        Exercise_Key key = Key_Of(primes.P, primes.Q, e);
        if (key.Numbers.D != key.Numbers.E) {
            return key;
        }
    }
}

// PowerMod is given signed numbers; the bases, exponents and moduli of a drawn set are all below a
// million, so the casts keep their values.
std::uint64_t Power(std::uint64_t Base, std::uint64_t Exponent, std::uint64_t Modulus) {
    return static_cast<std::uint64_t>(StandardUnit::PowerMod(static_cast<std::int64_t>(Base),
                                                             static_cast<std::int64_t>(Exponent),
                                                             static_cast<std::int64_t>(Modulus)));
}

// The digits of Text without leading zeros ("0" for zeros only), or "" for
// a text without digits.
std::string Number_Seen(std::string_view Text) {
    // Characters other than digits are passed over and do not end the number, so "1 234" gives
    // "1234" and "-5" gives "5". Zeros are dropped only while nothing has been kept: "0070" gives
    // "70".
    std::string digits;
    // Tells "000", which is an answer of zero, from a text with no digit at all; digits is empty
    // after both.
    bool any = false;
    for (const char c : Text) {
        if (Is_Digit(c)) {
            any = true;
            if (!(digits.empty() && c == '0')) {
                digits += c;
            }
        }
    }
    return !any ? "" : digits.empty() ? "0" : digits;
}

// Each run of digits in Text, as Number_Seen reads it.
std::vector<std::string> Numbers_Seen(std::string_view Text) {
    std::vector<std::string> numbers;
    std::size_t start = 0;
    while (start < Text.size()) {
        if (!Is_Digit(Text[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < Text.size() && Is_Digit(Text[end])) {
            ++end;
        }
        numbers.push_back(Number_Seen(Text.substr(start, end - start)));
        // The search goes on where the run ended, so no digit is read twice: "53, 061" gives "53"
        // and "61".
        start = end;
    }
    return numbers;
}

// The number that Digits (decimal, any length) stands for, modulo Modulus.
std::uint64_t Digits_Mod(std::string_view Digits, std::uint64_t Modulus) {
    // Works from the left and reduces at each step, so rest stays below Modulus however long the
    // text is: "125" modulo 12 goes 1, then 12 mod 12 = 0, then 5. Digits must hold digits only,
    // as Number_Seen leaves them, and Modulus must not be 0.
    std::uint64_t rest = 0;
    for (const char c : Digits) {
        rest = (rest * 10 + static_cast<std::uint64_t>(c - '0')) % Modulus;
    }
    return rest;
}

Verdict Same_Number(std::string_view Answer, std::uint64_t Expected) {
    const std::string seen = Number_Seen(Answer);
    if (seen.empty()) {
        return Verdict::No_Answer;
    }
    // An answer can have more digits than 64 bits hold, so the expected number is turned into text
    // instead of the answer into a number.
    return seen == Number_Text(Expected) ? Verdict::Right : Verdict::Not_Right;
}

Verdict Check_Private_Exponent(const Exercise_Key &Key, std::string_view Answer) {
    const std::string seen = Number_Seen(Answer);
    if (seen.empty()) {
        return Verdict::No_Answer;
    }
    // Euclid's d would pass the test below as well; it is compared first so that it gets Right and
    // not Decodes_Too.
    if (seen == Number_Text(Key.Numbers.D)) {
        return Verdict::Right;
    }
    // e * d mod lcm(p - 1, q - 1) = 1 from d's digits, whatever their number:
    // such a d brings every message back, as Euclid's does.
    const std::uint64_t rest = Digits_Mod(seen, Key.Lcm);
    // With p = 5, q = 11 and e = 3, Lcm is 20 and Euclid's d is 27 (3 * 27 = 2 * 40 + 1). An
    // answer of 7 gives 21, which leaves 1 modulo 20, so it decodes too; 9 gives 27, which leaves
    // 7, and is not right. E is reduced first because it can be above Lcm, which is at most half
    // of phi(n).
    return seen != "0" && Key_Set::Multiply_Mod(Key.Numbers.E % Key.Lcm, rest, Key.Lcm) == 1
               ? Verdict::Decodes_Too
               : Verdict::Not_Right;
}

Verdict Check_Factors(const Exercise_Set &Set, std::string_view Answer) {
    const std::vector<std::string> numbers = Numbers_Seen(Answer);
    if (numbers.empty()) {
        return Verdict::No_Answer;
    }
    // One number, or three, is a wrong answer rather than a missing one. So "3233 = 53 x 61"
    // fails, since 3233 is read as a number too.
    if (numbers.size() != 2) {
        return Verdict::Not_Right;
    }
    const std::string p = Number_Text(Set.Factor_P), q = Number_Text(Set.Factor_Q);
    return (numbers[0] == p && numbers[1] == q) || (numbers[0] == q && numbers[1] == p)
               ? Verdict::Right
               : Verdict::Not_Right;
}

std::string Product(std::uint64_t A, std::uint64_t B) {
    return Number_Text(A) + " " + Times + " " + Number_Text(B);
}

std::string Power_Text(std::uint64_t Base, std::uint64_t Exponent, std::uint64_t Modulus) {
    return Number_Text(Base) + "^" + Number_Text(Exponent) + " mod " + Number_Text(Modulus);
}

void Add_Power_Working(std::vector<std::string> &Lines, std::uint64_t Base, std::uint64_t Exponent,
                       std::uint64_t Modulus) {
    Working_Tables::Add_Power_Table(Lines, static_cast<std::int64_t>(Base),
                                    static_cast<std::int64_t>(Exponent),
                                    static_cast<std::int64_t>(Modulus));
    // The result comes from Power, which Check_Answer uses as well, so the working ends in the
    // number that is accepted.
    Lines.push_back(Power_Text(Base, Exponent, Modulus) + " = " +
                    Number_Text(Power(Base, Exponent, Modulus)));
}

std::string Key_Line(const Key_Set::Key_Set_Numbers &Key) {
    return "The key set: p = " + Number_Text(Key.P) + ", q = " + Number_Text(Key.Q) +
           ", n = " + Number_Text(Key.N) + ", e = " + Number_Text(Key.E) +
           ", d = " + Number_Text(Key.D) + ".";
}

void Add_Private_Exponent_Working(std::vector<std::string> &Lines, const Exercise_Key &Key) {
    const Key_Set::Key_Set_Numbers &set = Key.Numbers;
    Lines.push_back("phi(n) = (p - 1) " + Times + " (q - 1) = " + Product(set.P - 1, set.Q - 1) +
                    " = " + Number_Text(set.Phi));
    // set.Steps holds the rows kept from making the key set, so the table shows the run that gave
    // this d.
    const std::vector<std::string> euclid = Working_Tables::Euclid_Lines(set.Steps, set.Phi, set.D);
    Lines.insert(Lines.end(), euclid.begin(), euclid.end());
    Lines.push_back("Check: e " + Times + " d = k " + Times + " phi(n) + 1");
    // For p = 5, q = 11 and e = 3 the two sides are 3 * 27 and 2 * 40 + 1, both 81.
    Lines.push_back(Product(set.E, set.D) + " = " + Product(set.K, set.Phi) +
                    " + 1 = " + Number_Text(set.E * set.D));
    // D % Lcm is the smallest d of the family: for p = 5, q = 11 and e = 3 it is 27 mod 20 = 7,
    // and 7 + 20 * j covers 7, 27, 47 and so on. These are the answers that Check_Private_Exponent
    // accepts.
    Lines.push_back("Every d with e " + Times + " d mod lcm(p - 1, q - 1) = 1 decodes too: lcm(" +
                    Number_Text(set.P - 1) + ", " + Number_Text(set.Q - 1) +
                    ") = " + Number_Text(Key.Lcm) + ", so d = " + Number_Text(set.D % Key.Lcm) +
                    " + " + Number_Text(Key.Lcm) + " " + Times + " j for any j from 0 up.");
}

// Trial division by the primes from 2 up, one row each, until one divides.
void Add_Factor_Search(std::vector<std::string> &Lines, std::uint64_t P, std::uint64_t Q) {
    const std::uint64_t n = P * Q;
    const std::uint64_t root = Factoring::Square_Root(n);
    Lines.push_back("The smaller prime is at most the square root of n, " + Number_Text(root) +
                    " (rounded down): try the primes from 2 up.");
    const std::string prime_title = "prime", rest_title = "n mod prime";
    // The first column must fit root, the largest number it can hold; the second needs only its
    // title, which is wider than any rest of these small divisors.
    const std::size_t prime_width = std::max(prime_title.size(), Number_Text(root).size());
    const std::size_t rest_width = rest_title.size();
    Lines.push_back(Right_Aligned(prime_title, prime_width) + "  " +
                    Right_Aligned(rest_title, rest_width));
    // The smaller prime is never above root, so the search always meets it. For n = 35, root is 5
    // and the rows are 2 with rest 1, 3 with rest 2 and 5 with rest 0, where it stops.
    for (std::uint64_t divisor = 2; divisor <= root; ++divisor) {
        if (!Key_Set::Is_Prime(divisor)) {
            continue;
        }
        Lines.push_back(Right_Aligned(Number_Text(divisor), prime_width) + "  " +
                        Right_Aligned(Number_Text(n % divisor), rest_width));
        if (n % divisor == 0) {
            break;
        }
    }
    // P and Q may come in either order here; dividing n by the smaller gives the other exactly.
    const std::uint64_t smaller = std::min(P, Q);
    Lines.push_back("n = " + Number_Text(n) + " = " + Product(smaller, n / smaller));
}

} // namespace

// Each call moves state_ on by a fixed odd step, wrapping modulo 2^64, and mixes a copy of it, so
// the mixing never feeds back into state_. The constants and shifts fix the sequence: changing one
// would give the set numbers other exercises.
std::uint64_t Set_Generator::Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// If the outputs ran only from 0 to 15 and Count were 6, limit would be 15 - 3 = 12: 12 to 15 are
// drawn again, and 0 to 11 hold each residue twice. A redraw takes a further step of the
// generator, but the same seed redraws at the same places, so a set stays repeatable.
std::uint64_t Set_Generator::Below(std::uint64_t Count) {
    // The outputs from Limit up would favour the smallest residues.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % Count;
    std::uint64_t value = 0;
    do {
        value = Next();
    } while (value >= limit);
    return value % Count;
}

// Low must not be above High. Between(3, 19) draws one of 19 - 3 + 1 = 17 values, 0 to 16, and
// moves it up by 3.
std::uint64_t Set_Generator::Between(std::uint64_t Low, std::uint64_t High) {
    return Low + Below(High - Low + 1);
}

Exercise_Key Key_Of(std::uint64_t P, std::uint64_t Q, std::uint64_t E) {
    Exercise_Key key;
    // Nothing here tests that e shares no factor with phi(n); the caller sees to it, as Draw_Key
    // does with Gcd.
    key.Numbers = Key_Set::Make_Key_Set(P, Q, E).Numbers;
    // Both p - 1 and q - 1 are even, so this is smaller than phi(n): for 5 and 11 it is lcm(4, 10)
    // = 20, where phi(n) is 40.
    key.Lcm = std::lcm(P - 1, Q - 1);
    return key;
}

Exercise_Set Make_Exercises(std::uint64_t Number, Number_Size Size) {
    // Each size has a stream of its own; the set numbers stay far below the
    // offset, so no small set repeats a larger one.
    Set_Generator generator(Number ^ (Size == Number_Size::Larger ? 0x4C41524745520000ULL : 0));
    Exercise_Set set;
    set.Number = Number;
    set.Size = Size;

    const Prime_Pair modulus = Draw_Primes(generator, Size);
    set.Power_Modulus = modulus.P * modulus.Q;
    // From 2, because 0 and 1 stay themselves under these powers, and up to n - 1, so that the
    // base is already reduced.
    set.Power_Base = generator.Between(2, set.Power_Modulus - 1);
    set.Power_Exponent = generator.Between(3, 19);

    const Prime_Pair phi = Draw_Primes(generator, Size);
    set.Phi_P = phi.P;
    set.Phi_Q = phi.Q;

    set.Private_Key = Draw_Key(generator, Size);

    set.Decode_Key = Draw_Key(generator, Size);
    // The coded number is drawn directly and not made from a message. With two different primes
    // and an e that has an inverse, each number below n is the code of exactly one message, so any
    // draw can be decoded.
    set.Coded = generator.Between(2, set.Decode_Key.Numbers.N - 1);

    const Prime_Pair factors = Draw_Primes(generator, Size);
    // Draw_Primes gives the pair in the order drawn; it is sorted here because Answer writes
    // Factor_P first.
    set.Factor_P = std::min(factors.P, factors.Q);
    set.Factor_Q = std::max(factors.P, factors.Q);

    set.Sign_Key = Draw_Key(generator, Size);
    set.Fingerprint = generator.Between(2, set.Sign_Key.Numbers.N - 1);
    return set;
}

std::string Filter_Set_Number(std::string_view Text) {
    return Key_Set_Lines::Filter_Input(Text, Set_Digits);
}

std::optional<std::uint64_t> Read_Set_Number(std::string_view Text) {
    return Key_Set_Lines::Read_Input(Text, Set_Digits);
}

std::string Filter_Answer(std::string_view Text) {
    // Twenty digits can pass the largest 64-bit number, so an answer is handed on as text and not
    // converted.
    return Key_Set_Lines::Filter_Input(Text, Answer_Digits);
}

std::array<std::string, Exercise_Count> Exercise_Lines(const Exercise_Set &Set) {
    const Key_Set::Key_Set_Numbers &key = Set.Private_Key.Numbers;
    const Key_Set::Key_Set_Numbers &decode = Set.Decode_Key.Numbers;
    const Key_Set::Key_Set_Numbers &sign = Set.Sign_Key.Numbers;
    // The place in this array is the Index of Check_Answer and Answer, and the printed number is
    // one more. A change of order has to be made in those two and in Working_Lines as well.
    return {
        "1. Compute " + Number_Text(Set.Power_Base) + "^" + Number_Text(Set.Power_Exponent) +
            " mod " + Number_Text(Set.Power_Modulus) + ".",
        "2. p = " + Number_Text(Set.Phi_P) + " and q = " + Number_Text(Set.Phi_Q) +
            ": what is phi(n)?",
        "3. p = " + Number_Text(key.P) + ", q = " + Number_Text(key.Q) +
            " and e = " + Number_Text(key.E) + ": find a private exponent d.",
        "4. Decode " + Number_Text(Set.Coded) + " with the private pair " + Number_Text(decode.D) +
            ", " + Number_Text(decode.N) + ".",
        "5. Factor n = " + Number_Text(Set.Factor_P * Set.Factor_Q) + " into its two primes.",
        "6. Sign the fingerprint " + Number_Text(Set.Fingerprint) + " with the private pair " +
            Number_Text(sign.D) + ", " + Number_Text(sign.N) + ".",
    };
}

// The expected number is worked out from Set at each call. Any Index outside 0 to 4 is taken as
// the sixth exercise, so the caller has to keep to 0 to 5.
Verdict Check_Answer(const Exercise_Set &Set, int Index, std::string_view Answer) {
    switch (Index) {
    case 0:
        return Same_Number(Answer, Power(Set.Power_Base, Set.Power_Exponent, Set.Power_Modulus));
    case 1:
        return Same_Number(Answer, (Set.Phi_P - 1) * (Set.Phi_Q - 1));
    case 2:
        return Check_Private_Exponent(Set.Private_Key, Answer);
    case 3:
        return Same_Number(Answer,
                           Power(Set.Coded, Set.Decode_Key.Numbers.D, Set.Decode_Key.Numbers.N));
    case 4:
        return Check_Factors(Set, Answer);
    default:
        return Same_Number(Answer,
                           Power(Set.Fingerprint, Set.Sign_Key.Numbers.D, Set.Sign_Key.Numbers.N));
    }
}

std::string Verdict_Line(Verdict Result) {
    switch (Result) {
    case Verdict::Right:
        return "Right.";
    case Verdict::Decodes_Too:
        return "Right: it decodes too, since e " + Times + " d mod lcm(p - 1, q - 1) = 1.";
    case Verdict::Not_Right:
        return "Not right.";
    // Leaves the switch for the return below, which also gives the function a result for a value
    // outside the enum.
    case Verdict::No_Answer:
        break;
    }
    return "No answer yet.";
}

std::string Score_Line(const std::array<Verdict, Exercise_Count> &Verdicts) {
    const auto right = std::count_if(Verdicts.begin(), Verdicts.end(), [](Verdict Result) {
        return Result == Verdict::Right || Result == Verdict::Decodes_Too;
    });
    // The count is out of all exercises, so a missing answer lowers the score just as a wrong one
    // does.
    return Number_Text(right) + " of " + Number_Text(Exercise_Count) + " right.";
}

// Has to keep to the same formulas as Check_Answer, or the answer shown would be marked wrong.
// Exercise 3 has many right answers; the one given is Euclid's d, which gets Right.
std::string Answer(const Exercise_Set &Set, int Index) {
    switch (Index) {
    case 0:
        return Number_Text(Power(Set.Power_Base, Set.Power_Exponent, Set.Power_Modulus));
    case 1:
        return Number_Text((Set.Phi_P - 1) * (Set.Phi_Q - 1));
    case 2:
        return Number_Text(Set.Private_Key.Numbers.D);
    case 3:
        return Number_Text(Power(Set.Coded, Set.Decode_Key.Numbers.D, Set.Decode_Key.Numbers.N));
    case 4:
        return Product(Set.Factor_P, Set.Factor_Q);
    default:
        return Number_Text(Power(Set.Fingerprint, Set.Sign_Key.Numbers.D, Set.Sign_Key.Numbers.N));
    }
}

std::string Answer_Line(const Exercise_Set &Set, int Index) {
    return "Answer: " + Answer(Set, Index) + ".";
}

std::vector<std::string> Working_Lines(const Exercise_Set &Set) {
    std::vector<std::string> lines;
    lines.push_back("1. " + Power_Text(Set.Power_Base, Set.Power_Exponent, Set.Power_Modulus));
    Add_Power_Working(lines, Set.Power_Base, Set.Power_Exponent, Set.Power_Modulus);
    lines.emplace_back();

    lines.push_back("2. phi(n) = (p - 1) " + Times +
                    " (q - 1) = " + Product(Set.Phi_P - 1, Set.Phi_Q - 1) + " = " +
                    Number_Text((Set.Phi_P - 1) * (Set.Phi_Q - 1)));
    lines.emplace_back();

    lines.push_back("3. A private exponent d for p = " + Number_Text(Set.Private_Key.Numbers.P) +
                    ", q = " + Number_Text(Set.Private_Key.Numbers.Q) +
                    " and e = " + Number_Text(Set.Private_Key.Numbers.E));
    Add_Private_Exponent_Working(lines, Set.Private_Key);
    lines.emplace_back();

    const Key_Set::Key_Set_Numbers &decode = Set.Decode_Key.Numbers;
    lines.push_back("4. Decoding: " + Power_Text(Set.Coded, decode.D, decode.N));
    // The question gives only d and n; this line adds p, q and e, so that a reader can raise the
    // result to e and come back to Coded.
    lines.push_back(Key_Line(decode));
    Add_Power_Working(lines, Set.Coded, decode.D, decode.N);
    lines.emplace_back();

    lines.push_back("5. The factors of n = " + Number_Text(Set.Factor_P * Set.Factor_Q));
    Add_Factor_Search(lines, Set.Factor_P, Set.Factor_Q);
    lines.emplace_back();

    const Key_Set::Key_Set_Numbers &sign = Set.Sign_Key.Numbers;
    // Signing is the same sum as decoding, with Fingerprint in place of Coded; raising the
    // signature to e modulo n gives the fingerprint back.
    lines.push_back("6. Signing: " + Power_Text(Set.Fingerprint, sign.D, sign.N));
    lines.push_back(Key_Line(sign));
    Add_Power_Working(lines, Set.Fingerprint, sign.D, sign.N);
    return lines;
}

std::string Set_Line(const Exercise_Set &Set) {
    return "Set " + Number_Text(Set.Number) + ", " +
           (Set.Size == Number_Size::Small ? "small numbers" : "larger numbers");
}

Worksheet Make_Worksheet(const Exercise_Set &Set) {
    Worksheet sheet;
    sheet.Questions = {Set_Line(Set), "", Name_Line};
    // Room to write under each exercise: a few empty lines.
    constexpr int Room_Lines = 4;
    // Each exercise adds six entries: an empty line, its text and the four lines to write on. With
    // the three at the head, the questions come to 3 + 6 * 6 = 39 lines.
    for (const std::string &line : Exercise_Lines(Set)) {
        sheet.Questions.emplace_back();
        sheet.Questions.push_back(line);
        sheet.Questions.insert(sheet.Questions.end(), Room_Lines, "");
    }
    // The set's line is repeated because the answers are a part of their own and must still be
    // matched with their questions.
    sheet.Answers.push_back(Set_Line(Set));
    sheet.Answers.emplace_back();
    for (int index = 0; index < Exercise_Count; ++index) {
        // index counts from 0 and the sheet from 1, in step with the numbers in Exercise_Lines and
        // in the working below.
        sheet.Answers.push_back(Number_Text(index + 1) + ". " + Answer_Line(Set, index));
    }
    sheet.Answers.emplace_back();
    const std::vector<std::string> working = Working_Lines(Set);
    sheet.Answers.insert(sheet.Answers.end(), working.begin(), working.end());
    return sheet;
}

} // namespace Exercises_Text
