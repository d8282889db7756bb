// The rules of the Exercises window: the generator's fixed outputs, each
// exercise's numbers within their ranges for many sets of both sizes, the
// checks of answers (every d that decodes, the primes in either order), the
// answer texts, the working and the worksheet.
#include "arithmetic/Wide_Integers.h"
#include "exercises/Exercises_Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Exercises_Text;

// Written apart from the program, by plain loops.
bool Prime(std::uint64_t Value) {
    if (Value < 2) {
        return false;
    }
    // A composite number has a divisor no greater than its square root, so the search may stop
    // there: for 997 it tries 2 to 31, as 32 × 32 = 1024 is past it.
    for (std::uint64_t divisor = 2; divisor * divisor <= Value; ++divisor) {
        if (Value % divisor == 0) {
            return false;
        }
    }
    return true;
}

// The greatest common divisor stays the same while the pair shrinks: (60, 52), (52, 8), (8, 4),
// (4, 0) gives 4.
std::uint64_t Gcd(std::uint64_t A, std::uint64_t B) {
    while (B != 0) {
        const std::uint64_t rest = A % B;
        A = B;
        B = rest;
    }
    return A;
}

// Base^Exponent mod Modulus, from the highest bit down, in 128 bits.
std::uint64_t Slow_Power(std::uint64_t Base, std::uint64_t Exponent, std::uint64_t Modulus) {
    // For a modulus of 1 this starts at 0, the only remainder there is. Later values are
    // remainders below 2^64, so a product of two fits in 128 bits.
    Uint128 result = 1 % Modulus;
    // Leading zero bits only square the starting value, so the highest set bit need not be
    // searched for. Exponent 5, binary 101, goes Base, Base^2, Base^4 and then Base^5.
    for (int bit = 63; bit >= 0; --bit) {
        result = result * result % Modulus;
        if ((Exponent >> bit) & 1U) {
            result = result * (Base % Modulus) % Modulus;
        }
    }
    return static_cast<std::uint64_t>(result);
}

// The set is drawn as usual and then gets a known key in exercise 3 and known primes in exercise
// 5; the others keep their drawn numbers. Factor_P has to be the smaller prime, so 61 and 53 are
// stored as 53 and 61.
Exercise_Set Set_With_Key(std::uint64_t P, std::uint64_t Q, std::uint64_t E) {
    Exercise_Set set = Make_Exercises(1, Number_Size::Larger);
    set.Private_Key = Key_Of(P, Q, E);
    set.Factor_P = std::min(P, Q);
    set.Factor_Q = std::max(P, Q);
    return set;
}

TEST(ExercisesTextTest, TheGeneratorIsSplitMix64AndItsRangesAreFixed) {
    // SplitMix64's published first outputs from the seed 0.
    Set_Generator zero(0);
    EXPECT_EQ(zero.Next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(zero.Next(), 0x6E789E6AA1B965F4ULL);
    Set_Generator a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const std::uint64_t value = a.Between(3, 19);
        EXPECT_GE(value, 3U);
        EXPECT_LE(value, 19U);
        EXPECT_EQ(value, b.Between(3, 19));
    }
    // Every value of a small range turns up.
    std::set<std::uint64_t> seen;
    // The seed is fixed, so this cannot fail by chance on some runs. The count of exactly 7 also
    // fails if a draw goes past 6 while 0 to 6 all turn up.
    for (int i = 0; i < 1000; ++i) {
        seen.insert(a.Below(7));
    }
    EXPECT_EQ(seen.size(), 7U);
}

// A change of the generator or of its mapping to ranges shows here: the
// first exercise of each set, as every computer must give it.
TEST(ExercisesTextTest, SetNumbersGiveTheSameFirstExerciseEverywhere) {
    // Both sizes are pinned, since one number gives unrelated exercises in each. A worksheet
    // carries its set number and size, so a change here would make a printed sheet disagree with
    // the window.
    const struct {
        std::uint64_t Number;
        Number_Size Size;
        const char *First;
    } cases[] = {
        {1, Number_Size::Small, "1. Compute 50^15 mod 713."},
        {1, Number_Size::Larger, "1. Compute 557101^18 mod 584299."},
        {12345, Number_Size::Small, "1. Compute 122^4 mod 287."},
        {12345, Number_Size::Larger, "1. Compute 251^17 mod 50419."},
        {12346, Number_Size::Small, "1. Compute 1204^9 mod 1457."},
        {12346, Number_Size::Larger, "1. Compute 122636^16 mod 393457."},
        {314159, Number_Size::Small, "1. Compute 125^17 mod 205."},
        {999999999, Number_Size::Small, "1. Compute 92^3 mod 119."},
        {999999999, Number_Size::Larger, "1. Compute 156264^17 mod 637981."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Number);
        EXPECT_EQ(Exercise_Lines(Make_Exercises(c.Number, c.Size))[0], c.First);
    }
}

void Expect_Key_In_Range(const Exercise_Key &Key, std::uint64_t Low, std::uint64_t High) {
    const Key_Set::Key_Set_Numbers &k = Key.Numbers;
    EXPECT_TRUE(Prime(k.P) && Prime(k.Q)) << k.P << " " << k.Q;
    EXPECT_NE(k.P, k.Q);
    EXPECT_TRUE(k.P >= Low && k.P <= High && k.Q >= Low && k.Q <= High) << k.P << " " << k.Q;
    EXPECT_EQ(k.N, k.P * k.Q);
    EXPECT_EQ(k.Phi, (k.P - 1) * (k.Q - 1));
    EXPECT_GE(k.E, 3U);
    EXPECT_LT(k.E, k.Phi);
    EXPECT_EQ(Gcd(k.E, k.Phi), 1U);
    // D is held to the inverse modulo phi, which is stricter than decoding needs: for 61, 53 and
    // 17, the 413 that works modulo 780 fails, as 7021 mod 3120 is 781.
    EXPECT_EQ(k.E * k.D % k.Phi, 1U);
    EXPECT_EQ(Key.Lcm, (k.P - 1) * (k.Q - 1) / Gcd(k.P - 1, k.Q - 1));
}

TEST(ExercisesTextTest, EveryExerciseOfManySetsLiesWithinItsRanges) {
    // The last number of a row is a strict limit on n. Small primes reach 47, so n is at most 47 ×
    // 43 = 2021; the larger ones give at most 997 × 991 = 988027, under 997 × 997.
    const struct {
        Number_Size Size;
        std::uint64_t Low, High, Every_Number_Below;
    } sizes[] = {{Number_Size::Small, 2, 49, 2500}, {Number_Size::Larger, 53, 997, 997 * 997}};
    for (const auto &size : sizes) {
        for (std::uint64_t number = 1; number <= 2000; number += 1) {
            SCOPED_TRACE(number);
            // The factor spreads the 2000 rounds over the nine-digit range: the first set number
            // is 499979 and the last 999958000. All of them differ and none is 0.
            const Exercise_Set set = Make_Exercises(number * 499'979 % 1'000'000'000, size.Size);
            EXPECT_GE(set.Power_Base, 2U);
            EXPECT_LT(set.Power_Base, set.Power_Modulus);
            EXPECT_GE(set.Power_Exponent, 3U);
            EXPECT_LE(set.Power_Exponent, 19U);
            EXPECT_LT(set.Power_Modulus, size.Every_Number_Below);
            EXPECT_TRUE(Prime(set.Phi_P) && Prime(set.Phi_Q));
            EXPECT_NE(set.Phi_P, set.Phi_Q);
            EXPECT_TRUE(set.Phi_P >= size.Low && set.Phi_P <= size.High && set.Phi_Q >= size.Low &&
                        set.Phi_Q <= size.High);
            for (const Exercise_Key *key : {&set.Private_Key, &set.Decode_Key, &set.Sign_Key}) {
                Expect_Key_In_Range(*key, size.Low, size.High);
                EXPECT_LT(key->Numbers.N, size.Every_Number_Below);
            }
            EXPECT_LT(set.Coded, set.Decode_Key.Numbers.N);
            EXPECT_LT(set.Fingerprint, set.Sign_Key.Numbers.N);
            EXPECT_TRUE(Prime(set.Factor_P) && Prime(set.Factor_Q));
            EXPECT_LT(set.Factor_P, set.Factor_Q);
            EXPECT_TRUE(set.Factor_P >= size.Low && set.Factor_Q <= size.High);
            // Every answer is right by its own check, and a number beside it
            // is not.
            for (int index = 0; index < Exercise_Count; ++index) {
                const std::string answer = Answer(set, index);
                EXPECT_EQ(Check_Answer(set, index, answer), Verdict::Right) << index;
                // Appending a 1 will not do for exercise 3, because the longer number may decode
                // too: with p = 5, q = 11 and e = 11, lcm is 20 and d is 11, and 11 × 111 = 1221 =
                // 61 × 20 + 1. Exercise 5 is left out, as its wrong forms have a test below.
                if (index == 2) {
                    // e * (d + 1) mod lcm(p - 1, q - 1) is 1 + e, never 1.
                    EXPECT_EQ(Check_Answer(set, index, std::to_string(std::stoull(answer) + 1)),
                              Verdict::Not_Right);
                } else if (index != 4) {
                    EXPECT_EQ(Check_Answer(set, index, answer + "1"), Verdict::Not_Right) << index;
                }
            }
            EXPECT_EQ(Answer(set, 0), std::to_string(Slow_Power(set.Power_Base, set.Power_Exponent,
                                                                set.Power_Modulus)));
            EXPECT_EQ(Answer(set, 3), std::to_string(Slow_Power(set.Coded, set.Decode_Key.Numbers.D,
                                                                set.Decode_Key.Numbers.N)));
            // The decoded message comes back to the coded one with e.
            EXPECT_EQ(Slow_Power(std::stoull(Answer(set, 3)), set.Decode_Key.Numbers.E,
                                 set.Decode_Key.Numbers.N),
                      set.Coded);
            EXPECT_EQ(Answer(set, 5),
                      std::to_string(Slow_Power(set.Fingerprint, set.Sign_Key.Numbers.D,
                                                set.Sign_Key.Numbers.N)));
        }
    }
}

TEST(ExercisesTextTest, SetsDifferBySetNumberAndBySize) {
    const auto lines = [](std::uint64_t Number, Number_Size Size) {
        return Exercise_Lines(Make_Exercises(Number, Size));
    };
    EXPECT_EQ(lines(12345, Number_Size::Small), lines(12345, Number_Size::Small));
    EXPECT_NE(lines(12345, Number_Size::Small), lines(12346, Number_Size::Small));
    EXPECT_NE(lines(12345, Number_Size::Small), lines(12345, Number_Size::Larger));
}

TEST(ExercisesTextTest, EveryPrivateExponentThatDecodesIsRight) {
    // Here phi is 3120, lcm(60, 52) is 780 and the program's own d is 2753. Every 413 + k × 780
    // decodes, since 17 × 413 = 7021 = 9 × 780 + 1; 2753 is k = 3. For 414 the remainder is 18.
    const Exercise_Set set = Set_With_Key(61, 53, 17);
    const struct {
        const char *Answer;
        Verdict Expected;
    } cases[] = {
        {"2753", Verdict::Right},
        {"02753", Verdict::Right},
        {"413", Verdict::Decodes_Too},
        {"1193", Verdict::Decodes_Too},                  // 413 + 780
        {"5873", Verdict::Decodes_Too},                  // 2753 + 3120
        {"780000000000000000413", Verdict::Decodes_Too}, // past 64 bits
        {"414", Verdict::Not_Right},
        {"0", Verdict::Not_Right},
        {"1", Verdict::Not_Right},
        {"", Verdict::No_Answer},
    };
    // Leading zeros do not change the verdict, and a d other than the program's own gets a verdict
    // of its own. One answer has 21 digits, so it must not be cut to 64 bits on the way.
    for (const auto &c : cases) {
        EXPECT_EQ(Check_Answer(set, 2, c.Answer), c.Expected) << c.Answer;
    }
    EXPECT_EQ(Verdict_Line(Verdict::Right), "Right.");
    EXPECT_EQ(Verdict_Line(Verdict::Decodes_Too),
              "Right: it decodes too, since e \u00D7 d mod lcm(p - 1, q - 1) = 1.");
    EXPECT_EQ(Verdict_Line(Verdict::Not_Right), "Not right.");
    EXPECT_EQ(Verdict_Line(Verdict::No_Answer), "No answer yet.");
}

TEST(ExercisesTextTest, TheTwoPrimesAreRightInEitherOrderWithAnythingBetween) {
    const Exercise_Set set = Set_With_Key(61, 53, 17);
    ASSERT_EQ(Exercise_Lines(set)[4], "5. Factor n = 3233 into its two primes.");
    const struct {
        const char *Answer;
        Verdict Expected;
    } cases[] = {
        {"53 61", Verdict::Right},
        {"53, 61", Verdict::Right},
        {"61, 53", Verdict::Right},
        {"61 \u00D7 53", Verdict::Right},
        {"p = 53 and q = 61", Verdict::Right},
        {"53", Verdict::Not_Right},
        {"53 61 1", Verdict::Not_Right},
        {"1 3233", Verdict::Not_Right},
        {"5361", Verdict::Not_Right},
        {"abc", Verdict::No_Answer},
        {"", Verdict::No_Answer},
    };
    // The verdict rests on the runs of digits in the text: there must be exactly two, and they
    // must be the primes. So 5361 is one wrong number, 1 and 3233 fail although their product is
    // n, and abc has no number to judge.
    for (const auto &c : cases) {
        EXPECT_EQ(Check_Answer(set, 4, c.Answer), c.Expected) << c.Answer;
    }
    EXPECT_EQ(Answer_Line(set, 4), "Answer: 53 \u00D7 61.");
}

TEST(ExercisesTextTest, TheScoreCountsEveryRightAnswer) {
    using enum Verdict;
    EXPECT_EQ(Score_Line({Right, Decodes_Too, Right, Not_Right, No_Answer, Right}),
              "4 of 6 right.");
    EXPECT_EQ(Score_Line({No_Answer, No_Answer, No_Answer, No_Answer, No_Answer, No_Answer}),
              "0 of 6 right.");
}

TEST(ExercisesTextTest, InputsKeepTheirDigits) {
    EXPECT_EQ(Filter_Set_Number("12a345"), "12345");
    EXPECT_EQ(Filter_Set_Number("1234567890"), "123456789");
    EXPECT_EQ(Read_Set_Number("00012345"), 12345U);
    // Reading makes the same nine-digit cut as filtering. Text without a digit gives no number at
    // all, rather than set 0.
    EXPECT_EQ(Read_Set_Number("1234567890"), 123456789U);
    EXPECT_EQ(Read_Set_Number("x"), std::nullopt);
    EXPECT_EQ(Filter_Answer("27 53\u00B2"), "2753");
    EXPECT_EQ(Filter_Answer(std::string(30, '7')), std::string(Answer_Digits, '7'));
}

TEST(ExercisesTextTest, TheLinesHaveTheirFormsAndTheWorkingShowsEachTable) {
    const Exercise_Set set = Set_With_Key(61, 53, 17);
    const auto lines = Exercise_Lines(set);
    EXPECT_EQ(lines[2], "3. p = 61, q = 53 and e = 17: find a private exponent d.");
    EXPECT_EQ(Answer_Line(set, 2), "Answer: 2753.");
    const std::vector<std::string> working = Working_Lines(set);
    const auto has = [&](const std::string &Line) {
        return std::find(working.begin(), working.end(), Line) != working.end();
    };
    EXPECT_TRUE(has("Extended Euclidean algorithm on phi(n) and e:"));
    // Euclid's steps on 3120 and 17 end in 1 = 2 × 3120 - 367 × 17, so -367 is an inverse of 17,
    // and adding phi once makes it positive.
    EXPECT_TRUE(has("d = -367 + 3120 = 2753"));
    EXPECT_TRUE(has("Check: e \u00D7 d = k \u00D7 phi(n) + 1"));
    EXPECT_TRUE(has("17 \u00D7 2753 = 15 \u00D7 3120 + 1 = 46801"));
    EXPECT_TRUE(has("n = 3233 = 53 \u00D7 61"));
    // Trial division stops at the prime that divides.
    EXPECT_TRUE(has("   53            0"));
    // This is the row the table would hold had it gone one prime further, as 3233 = 54 × 59 + 47.
    // Lines are compared whole, so its spacing must follow the row for 53, or it would be absent
    // in any case.
    EXPECT_FALSE(has("   59            47"));
    for (const char *heading : {"1. ", "2. ", "3. ", "4. Decoding: ", "5. ", "6. Signing: "}) {
        EXPECT_EQ(std::count_if(working.begin(), working.end(),
                                [&](const std::string &Line) { return Line.starts_with(heading); }),
                  1)
            << heading;
    }
}

TEST(ExercisesTextTest, TheWorksheetHoldsTheExercisesWithRoomAndThenTheAnswers) {
    const Exercise_Set set = Make_Exercises(12345, Number_Size::Small);
    const Worksheet sheet = Make_Worksheet(set);
    ASSERT_GE(sheet.Questions.size(), 3U);
    EXPECT_EQ(sheet.Questions[0], "Set 12345, small numbers");
    EXPECT_EQ(sheet.Questions[2], "Name: ______________________   Date: ______________");
    const auto lines = Exercise_Lines(set);
    // The set line stands at 0, so starting from 0 puts each exercise after it, and moving last
    // along holds them to the order 1 to 6.
    std::size_t last = 0;
    for (const std::string &line : lines) {
        const auto found = std::find(sheet.Questions.begin(), sheet.Questions.end(), line);
        ASSERT_NE(found, sheet.Questions.end()) << line;
        const auto place = static_cast<std::size_t>(found - sheet.Questions.begin());
        EXPECT_GT(place, last);
        // Room to write below it.
        ASSERT_LT(place + 2, sheet.Questions.size());
        EXPECT_EQ(sheet.Questions[place + 1], "");
        EXPECT_EQ(sheet.Questions[place + 2], "");
        last = place;
    }
    for (int index = 0; index < Exercise_Count; ++index) {
        EXPECT_NE(std::find(sheet.Answers.begin(), sheet.Answers.end(),
                            std::to_string(index + 1) + ". " + Answer_Line(set, index)),
                  sheet.Answers.end());
    }
    const std::vector<std::string> working = Working_Lines(set);
    // The working must stand in the answers as one unbroken run in its own order, not as scattered
    // lines.
    EXPECT_TRUE(std::search(sheet.Answers.begin(), sheet.Answers.end(), working.begin(),
                            working.end()) != sheet.Answers.end());
    EXPECT_EQ(Set_Line(Make_Exercises(7, Number_Size::Larger)), "Set 7, larger numbers");
}

} // namespace
