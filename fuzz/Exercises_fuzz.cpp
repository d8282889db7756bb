// The Exercises window's rules on any set number, size and answer text: the
// exercises lie within their ranges, the program's own answers are right,
// and the verdict on an answer is the one its property gives, worked out
// here by plain arithmetic on the answer's digits.
#include "Require.h"
#include "arithmetic/Wide_Integers.h"
#include "exercises/Exercises_Text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace Exercises_Text;
using Fuzz::Require;

// The answer's digits as one number, none without digits; true in Fits when
// it stays below 2^64.
struct Read {
    bool Any = false, Fits = true;
    std::uint64_t Value = 0;
};

// Once a digit takes the number past 64 bits, Fits stays false and Value goes on wrapped, so Value
// may be used only while Fits is true. Leading zeros change nothing: "007" reads as 7.
Read Digits_Of(const std::string &Text) {
    Read read;
    for (const char c : Text) {
        if (c < '0' || c > '9') {
            continue;
        }
        read.Any = true;
        const Uint128 next = static_cast<Uint128>(read.Value) * 10 + (c - '0');
        if (next > UINT64_MAX) {
            read.Fits = false;
        }
        read.Value = static_cast<std::uint64_t>(next);
    }
    return read;
}

// Works out the verdict for the exercise at index 2, which asks for a private exponent.
void Check_Private_Exponent(const Exercise_Set &Set, const std::string &Text) {
    const Verdict verdict = Check_Answer(Set, 2, Text);
    const Read read = Digits_Of(Text);
    if (!read.Any) {
        Require(verdict == Verdict::No_Answer, "an answer without digits is judged");
        return;
    }
    // Value has wrapped here and says nothing about the answer, so no verdict is expected of it.
    if (!read.Fits) {
        return;
    }
    const Exercise_Key &key = Set.Private_Key;
    // A number decodes when it inverts e modulo Lcm, which is weaker than modulo phi. With p = 7
    // and q = 13, phi is 72 and the least common multiple of 6 and 12 is 12: for e = 5, d is 29,
    // yet 5 decodes too, since 25 leaves 1 modulo 12.
    const bool decodes =
        read.Value > 0 && static_cast<Uint128>(key.Numbers.E) * read.Value % key.Lcm == 1;
    // The key's own d is tested first, because it satisfies the decoding property as well and
    // would otherwise count as Decodes_Too.
    const Verdict expected = read.Value == key.Numbers.D ? Verdict::Right
                             : decodes                   ? Verdict::Decodes_Too
                                                         : Verdict::Not_Right;
    Require(verdict == expected, "a private exponent is judged against its property");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::uint64_t number = input.ConsumeIntegral<std::uint64_t>();
    const Number_Size size_chosen = input.ConsumeBool() ? Number_Size::Larger : Number_Size::Small;
    const int index = input.ConsumeIntegralInRange(0, Exercise_Count - 1);
    const std::string answer = input.ConsumeRandomLengthString();

    const Exercise_Set set = Make_Exercises(number, size_chosen);
    // The limit that each n must stay below: 2500 for small numbers and 997 * 997 = 994009 for
    // larger ones.
    const std::uint64_t bound = size_chosen == Number_Size::Small ? 2500 : 997 * 997;
    for (const Exercise_Key *key : {&set.Private_Key, &set.Decode_Key, &set.Sign_Key}) {
        Require(key->Numbers.N < bound && key->Numbers.E * key->Numbers.D % key->Numbers.Phi == 1,
                "a key set is out of range or its d does not invert e");
    }
    Require(set.Power_Base >= 2 && set.Power_Base < set.Power_Modulus && set.Power_Exponent >= 3 &&
                set.Power_Exponent <= 19,
            "the modular power is out of range");
    // The set is made a second time from the same inputs and compared by its fingerprint, not
    // field by field.
    Require(Make_Exercises(number, size_chosen).Fingerprint == set.Fingerprint,
            "the same set number gives another set");
    for (int i = 0; i < Exercise_Count; ++i) {
        // The answer goes through the same check as a typed one, so its format has to be one that
        // Check_Answer reads.
        Require(Check_Answer(set, i, Answer(set, i)) == Verdict::Right,
                "the program's own answer is not right");
    }
    const Verdict verdict = Check_Answer(set, index, answer);
    Require(!Verdict_Line(verdict).empty(), "a verdict without its line");
    // For the other exercises an arbitrary answer needs only a verdict that has a line.
    if (index == 2) {
        Check_Private_Exponent(set, answer);
    }
    Require(Filter_Answer(answer).size() <= Answer_Digits, "an answer keeps too many digits");
    Require(Working_Lines(set).size() > 20, "the working is missing");
    return 0;
}
