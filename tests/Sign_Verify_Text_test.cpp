// The Sign and Verify window's rules without the window: the digest from
// Qt's hash against published SHA-256 values, the fingerprint, the signature
// and the verdict of the worked examples (their numbers checked beforehand
// with an independent SHA-256 and big-number arithmetic), the lines shown
// instead of results and their order, the filters, the working, and the
// twin-message search: its finds, its progress, a stop, and its thread.
#include "sign_verify/Sign_Verify_Text.h"
#include "sign_verify/Twin_Search.h"
#include "vcl/Digest.h"
#include "vcl/Edit_Filter.h"
#include "window_kit/Worker_Thread.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>

namespace {

using namespace Sign_Verify_Text;

// Lower-case hex, two characters a byte, as Hex writes it. The tests compare it as a whole string
// and also look for it inside a line of the working, so its letter case matters.
const char *const Hello_Digest = "3733cd977ff8eb18b987357e22ced99f46097f31ecb239e878ae63760e83e4d5";

// Takes the same table twice, on the test's own thread and on a second one, so that a digest that
// depends on the calling thread would differ in one of the two passes.
TEST(SignVerifyText, DigestIsSha256OfTheUtf8Bytes) {
    const struct {
        const char *message;
        const char *hex;
    } cases[] = {
        // FIPS 180-2's examples, then the worked example and a two-byte letter.
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"HELLO", Hello_Digest},
        {"\xC3\xA9", "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Hex(Sha256(c.message)), c.hex) << c.message;
    }
    // FIPS 180-2's million a's, many blocks long; and the same digests on a
    // thread of its own, as the twin search takes them.
    const std::string million(1000000, 'a');
    EXPECT_EQ(Hex(Sha256(million)),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    std::vector<std::string> on_thread;
    // The join comes before on_thread is read, so the vector needs no lock and the references
    // captured by the lambda stay valid for as long as the thread runs.
    std::thread([&] {
        for (const auto &c : cases) {
            on_thread.push_back(Hex(Sha256(c.message)));
        }
    }).join();
    // Asserted, not merely expected: the loop below indexes on_thread by the table's positions and
    // would read past its end if a digest were missing.
    ASSERT_EQ(on_thread.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(on_thread[i], cases[i].hex) << cases[i].message;
    }
}

// The digest counts as one big-endian number, its last byte the lowest. That shows at modulus
// 2^32, which keeps the last four bytes: HELLO's digest ends in 0e83e4d5, which is 243524821.
// Modulus 2 gives 1 because the last byte, d5, is odd.
TEST(SignVerifyText, FingerprintIsTheDigestAsOneNumberModuloN) {
    const Digest hello = Sha256("HELLO");
    const struct {
        std::uint64_t modulus, fingerprint;
    } cases[] = {{3233, 820},
                 {1, 0},
                 {2, 1},
                 {2147483647, 1491822800},
                 // Either side of 2^32, where the reduction changes its width.
                 {4294967295, 1299237171},
                 {4294967296, 243524821},
                 {4294967297, 4002086329}};
    for (const auto &c : cases) {
        EXPECT_EQ(Fingerprint(hello, c.modulus), c.fingerprint) << c.modulus;
    }
    // A digest of 255s is 2^256 - 1; modulo 2^64 (past any int) that is
    // 2^64 - 1, and modulo 255 it is 0 (256 = 1 mod 255).
    Digest all_ones;
    all_ones.fill(0xFF);
    EXPECT_EQ(Fingerprint(all_ones, 255), 0U);
    // 65536 is 2^16, so only the last two bytes count: ff ff is 65535.
    EXPECT_EQ(Fingerprint(all_ones, 65536), 65535U);
    // Past 2^32 the remainder is worked out a byte at a time in 128 bits.
    EXPECT_EQ(Fingerprint(all_ones, std::uint64_t{1} << 57U), (std::uint64_t{1} << 57U) - 1);
    // Modulo 2^32 + 1, 2^32 counts as -1, so 2^256, its eighth power, is 1 and the digest 2^256 -
    // 1 leaves 0.
    EXPECT_EQ(Fingerprint(all_ones, (std::uint64_t{1} << 32U) + 1), 0U);
    // The two largest 64-bit moduli. Modulo 2^64 - 1, 2^64 is 1, so 2^256 - 1 leaves 0. Modulo
    // 2^64 - 2, 2^64 is 2, so 2^256 is 2^4 = 16 and 15 is left. A remainder kept in 64 bits would
    // overflow here when shifted by a byte.
    EXPECT_EQ(Fingerprint(all_ones, ~std::uint64_t{0}), 0U);
    EXPECT_EQ(Fingerprint(all_ones, ~std::uint64_t{0} - 1), 15U);
}

// Signs a message and verifies what was received with the signature just made. For HELLO, 820^2753
// mod 3233 = 1627 and 1627^17 mod 3233 = 820, which equals the fingerprint. With HELLP received
// the power is still 820, but the fingerprint is 558, so the verdict is not valid.
TEST(SignVerifyText, WorkedExamplesSignAndVerify) {
    const struct {
        const char *message, *private_pair, *received, *public_pair;
        const char *fingerprint, *signature, *received_fingerprint, *power, *line;
    } cases[] = {
        {"HELLO", "2753, 3233", "HELLO", "17, 3233", "820", "1627", "820", "820", Valid_Line},
        {"HELLO", "2753, 3233", "HELLP", "17, 3233", "820", "1627", "558", "820",
         "Not valid: the signature to the power e is 820, but the fingerprint of the message "
         "received is 558."},
        {"Meet me at noon.", "278248999, 486982313", "Meet me at noon.", "7, 486982313",
         "334022108", "121275277", "334022108", "334022108", Valid_Line},
        // The twins found with the textbook key set share one signature.
        {"I owe Bob 10 euros. 13", "2753, 3233", "I owe Bob 10000 euros. 8", "17, 3233", "453",
         "1543", "453", "453", Valid_Line},
    };
    for (const auto &c : cases) {
        const Sign_Side sign = Describe_Sign(c.message, c.private_pair, Sha256);
        EXPECT_EQ(sign.Fingerprint, c.fingerprint) << c.message;
        EXPECT_EQ(sign.Signature, c.signature) << c.message;
        EXPECT_EQ(sign.Line, "") << c.message;
        // The signature comes from the signing side's result, not from the table, so the two
        // functions must agree on its text form as well as on its value.
        const Verify_Side verify =
            Describe_Verify(c.received, sign.Signature, c.public_pair, Sha256);
        EXPECT_EQ(verify.Fingerprint, c.received_fingerprint) << c.received;
        EXPECT_EQ(verify.Signature_Power, c.power) << c.received;
        EXPECT_EQ(verify.Line, c.line) << c.received;
        // Making a std::string of one side compares the characters. Two plain character pointers
        // would compare their addresses.
        EXPECT_EQ(verify.Valid, c.line == std::string(Valid_Line)) << c.received;
        EXPECT_EQ(verify.Digest, Hex(Sha256(c.received)));
    }
    EXPECT_EQ(Describe_Sign("HELLO", "2753, 3233", Sha256).Digest, Hello_Digest);
}

// Each side's line, the first that applies, or nothing and no results.
TEST(SignVerifyText, LinesInsteadOfResultsInTheirOrder) {
    const std::string private_above = Private_Pair_Above;
    const struct {
        const char *message, *pair, *line;
        bool results;
    } signing[] = {
        {"HELLO", "2753, 3233", "", true},
        {"HELLO", "2147483648, 3233", Private_Pair_Above, false},
        {"HELLO", "2753, 2147483648", Private_Pair_Above, false},
        {"HELLO", "2147483647, 2147483647", "", true},
        // Digits past any 64-bit number are still above the bound.
        {"HELLO", "2753, 123456789012345678901234567890", Private_Pair_Above, false},
        // Above the bound counts before an empty message or a missing part.
        {"", "2753, 99999999999", Private_Pair_Above, false},
        {"HELLO", "99999999999", Private_Pair_Above, false},
        {"", "2753, 3233", "", false},
        {"HELLO", "2753", "", false},
        {"HELLO", "2753,", "", false},
        {"HELLO", ", 3233", "", false},
        {"HELLO", "0, 3233", "", false},
        {"HELLO", "2753, 0", "", false},
        {"HELLO", "", "", false},
    };
    // The digest, fingerprint and signature are filled together or not at all. The bound includes
    // 2147483647, which still gives results in both places of the pair, while 2147483648 in either
    // place gives the line. A part that is missing or 0 leaves both the line and the results
    // empty.
    for (const auto &c : signing) {
        const Sign_Side side = Describe_Sign(c.message, c.pair, Sha256);
        EXPECT_EQ(side.Line, c.line) << c.message << " / " << c.pair;
        EXPECT_EQ(!side.Signature.empty(), c.results) << c.message << " / " << c.pair;
        EXPECT_EQ(!side.Fingerprint.empty(), c.results) << c.message << " / " << c.pair;
        EXPECT_EQ(!side.Digest.empty(), c.results) << c.message << " / " << c.pair;
    }

    const struct {
        const char *message, *signature, *pair, *line;
        bool results;
    } verifying[] = {
        {"HELLO", "1627", "17, 3233", Valid_Line, true},
        {"HELLO", "1627", "17, 2147483648", Public_Pair_Above, false},
        {"HELLO", "2147483648", "17, 3233", Signature_Above, false},
        {"HELLO", "2147483647", "17, 3233", "", true},
        // The pair's line comes before the signature's.
        {"HELLO", "2147483648", "2147483648, 3233", Public_Pair_Above, false},
        {"", "99999999999999999999999", "17, 3233", Signature_Above, false},
        {"", "1627", "17, 3233", "", false},
        {"HELLO", "", "17, 3233", "", false},
        {"HELLO", "1627", "17", "", false},
        {"HELLO", "1627", "0, 3233", "", false},
        {"HELLO", "1627", "17, ", "", false},
    };
    // The signature has the same bound as the pair's numbers, not the modulus: 2147483647 is far
    // above n = 3233 and still gives a power and a verdict, while 2147483648 gives only its line.
    for (const auto &c : verifying) {
        const Verify_Side side = Describe_Verify(c.message, c.signature, c.pair, Sha256);
        // A row with results but an empty line stands for a failed verdict, whose numbers the
        // table leaves out. Searching backwards from position 0 can match only at the start, so
        // this is a test of the prefix.
        if (c.results && *c.line == '\0') {
            // A signature that does not fit: the verdict names both numbers.
            EXPECT_EQ(side.Line.rfind("Not valid: the signature to the power e is ", 0), 0U)
                << side.Line;
        } else {
            EXPECT_EQ(side.Line, c.line) << c.message << " / " << c.signature << " / " << c.pair;
        }
        EXPECT_EQ(!side.Signature_Power.empty(), c.results) << c.signature << " / " << c.pair;
        EXPECT_EQ(!side.Fingerprint.empty(), c.results) << c.signature << " / " << c.pair;
    }
}

// A pair above the bound counts as complete, yet both its numbers read 0, even the 5 in
// "2147483648, 5", so Above_Bound has to be looked at before the numbers are used. An incomplete
// pair keeps the part it has: "17" reads as 17 and 0.
TEST(SignVerifyText, PairsReadTheirDigitsAroundTheFirstComma) {
    const struct {
        const char *text;
        bool complete, above;
        std::int64_t exponent, modulus;
    } cases[] = {
        {"17, 3233", true, false, 17, 3233},
        {"17,3233", true, false, 17, 3233},
        {"0017, 03233", true, false, 17, 3233},
        {"17", false, false, 17, 0},
        {"17, ", false, false, 17, 0},
        {"2147483648, 5", true, true, 0, 0},
        {"", false, false, 0, 0},
    };
    for (const auto &c : cases) {
        const Pair_Reading pair = Read_Pair(c.text);
        EXPECT_EQ(pair.Complete, c.complete) << c.text;
        EXPECT_EQ(pair.Above_Bound, c.above) << c.text;
        EXPECT_EQ(pair.Exponent, c.exponent) << c.text;
        EXPECT_EQ(pair.Modulus, c.modulus) << c.text;
    }
}

// The limit counts characters, not bytes: 201 two-byte letters take 402 bytes, and the 200 that
// are kept take 400. A cut at 200 bytes would keep only 100 of them.
TEST(SignVerifyText, MessagesKeepTheirFirst200Characters) {
    const std::string letters(250, 'a');
    EXPECT_EQ(Keep_Message(letters), std::string(200, 'a'));
    EXPECT_EQ(Keep_Message("HELLO"), "HELLO");
    // Two-byte letters are cut at a letter's end.
    std::string accented;
    for (int i = 0; i < 201; ++i) {
        accented += "\xC3\xA9";
    }
    EXPECT_EQ(Keep_Message(accented), accented.substr(0, 400));
}

// The signature's rule through the edit field's caret rule.
TEST(SignVerifyText, SignatureFilterKeepsDigitsAndTheCaretAfterThem) {
    // Start and length are the selection before the filter, the kept values the one after it. The
    // literals with byte escapes are split before their digits because a hex escape takes in every
    // hex digit that follows it, so \xA9 joined to 12 would be read as one escape.
    const struct {
        const char *text;
        int start, length;
        const char *kept;
        int kept_start, kept_length;
    } cases[] = {
        {"1627", 4, 0, "1627", 4, 0},
        {"16a27", 3, 0, "1627", 2, 0},
        {"1,6 2-7\n", 8, 0, "1627", 4, 0},
        {"x1627", 0, 5, "1627", 0, 4},
        {"\xC3\xA9"
         "12",
         1, 1, "12", 0, 1},
        // Beyond the Basic Multilingual Plane: two units, one character.
        {"\xF0\x9F\x98\x80"
         "5",
         2, 1, "5", 0, 1},
        {"", 0, 0, "", 0, 0},
    };
    for (const auto &c : cases) {
        // The selection moves back by what is dropped before it. In "16a27" the caret at 3 has 1,
        // 6 and a before it and lands at 2. In "x1627" the selection of five starts at 0 and
        // shrinks to four, since the x was inside it.
        const Filtered_Input filtered =
            Keep_With_Caret(Keep_Digits, Filtered_Input{c.text, c.start, c.length});
        EXPECT_EQ(filtered.Text, c.kept) << c.text;
        EXPECT_EQ(filtered.Sel_Start, c.kept_start) << c.text;
        EXPECT_EQ(filtered.Sel_Length, c.kept_length) << c.text;
    }
}

TEST(SignVerifyText, WorkingShowsDigestFingerprintPowersAndComparison) {
    const std::vector<std::string> lines =
        Working("HELLO", "2753, 3233", "HELLP", "1627", "17, 3233", Sha256);
    // Looks for the wanted text anywhere within a line, so the test holds the numbers and phrases
    // but not the wording around them or the order of the lines.
    const auto has = [&lines](const std::string &wanted) {
        for (const std::string &line : lines) {
            if (line.find(wanted) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    // The expected texts are made std::string one by one because a braced list in a range-for
    // needs a single element type. 2753 is 2048 + 512 + 128 + 64 + 1, hence 101011000001.
    for (const std::string &wanted :
         {std::string(Hello_Digest), std::string("the fingerprint is 820."),
          std::string("820^2753 mod 3233 = 1627"), std::string("1627^17 mod 3233 = 820"),
          std::string("the fingerprint is 558."),
          std::string("Compared: 820 differs from 558, so the signature is not valid."),
          std::string("The exponent 2753 is 101011000001 in binary")}) {
        EXPECT_TRUE(has(wanted)) << wanted;
    }
    const std::vector<std::string> valid =
        Working("HELLO", "2753, 3233", "HELLO", "1627", "17, 3233", Sha256);
    // The comparison has to be the last line of the working, as back() reads it. With nothing
    // typed the working still has one line instead of being empty.
    EXPECT_EQ(valid.back(), "Compared: 820 = 820, so the signature is valid.");
    EXPECT_EQ(Working("", "", "", "", "", Sha256).size(), 1U);
}

// An empty error means that a search may start. Here an incomplete pair comes before one above the
// bound: "99999999999" without a modulus asks for the pair, although Describe_Sign answers the
// same text with Private_Pair_Above.
TEST(SignVerifyText, TwinErrorsInTheirOrder) {
    const struct {
        const char *message, *pair, *slip, *error;
    } cases[] = {
        {"", "", "", "Type a message to sign first."},
        {"A", "", "", "Type the private pair to sign first."},
        {"A", "99999999999", "", "Type the private pair to sign first."},
        {"A", "2753, 99999999999", "", Private_Pair_Above},
        {"A", "2753, 3233", "", "Type a message to slip in first."},
        {"A", "2753, 3233", "A", "The message to slip in must differ from the message to sign."},
        {"A", "2753, 3233", "B", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Twin_Error(c.message, c.pair, c.slip), c.error)
            << c.message << " / " << c.pair << " / " << c.slip;
    }
}

// Variants counts both sides together. The numbers fit sides taken in turn from 1, the message to
// sign first: its variant 13 is the 25th text tried (13 + 12), and variant 56342 of the message to
// slip in is the 112684th (2 x 56342).
TEST(SignVerifyText, TwinSearchFindsTheWorkedExamples) {
    const struct {
        std::uint64_t modulus, variants, fingerprint;
        const char *sign, *slip, *expected;
    } cases[] = {
        {3233, 25, 453, "I owe Bob 10 euros. 13", "I owe Bob 10000 euros. 8",
         "n has 12 bits, so about \u221An = 57 variants of each were to be expected. A 2048-bit "
         "key with the whole 256-bit SHA-256 as its fingerprint would need about 2^128."},
        {2147483647, 112684, 973791109, "I owe Bob 10 euros. 52385", "I owe Bob 10000 euros. 56342",
         "n has 31 bits, so about \u221An = 46341 variants of each were to be expected. A "
         "2048-bit key with the whole 256-bit SHA-256 as its fingerprint would need about "
         "2^128."},
    };
    // A default stop token can never be asked to stop, and a null progress function means nobody
    // is told, so this search runs until it finds twins.
    for (const auto &c : cases) {
        const Twin_Report report = Find_Twins("I owe Bob 10 euros.", "I owe Bob 10000 euros.",
                                              c.modulus, Sha256, std::stop_token(), nullptr);
        EXPECT_TRUE(report.Found) << c.modulus;
        EXPECT_EQ(report.Variants, c.variants) << c.modulus;
        EXPECT_EQ(report.Sign_Variant, c.sign) << c.modulus;
        EXPECT_EQ(report.Slip_Variant, c.slip) << c.modulus;
        EXPECT_EQ(report.Fingerprint, c.fingerprint) << c.modulus;
        // The fingerprints are worked out afresh from the two texts reported, so a report with the
        // right number but the wrong variants would fail.
        EXPECT_EQ(Fingerprint(Sha256(report.Sign_Variant), c.modulus), c.fingerprint);
        EXPECT_EQ(Fingerprint(Sha256(report.Slip_Variant), c.modulus), c.fingerprint);
        ASSERT_EQ(report.Lines.size(), 2U);
        EXPECT_EQ(report.Lines[0], Found_Line(c.variants, c.fingerprint));
        EXPECT_EQ(report.Lines[1], c.expected);
    }
    EXPECT_EQ(Found_Line(25, 453),
              "Found twin messages after 25 variants: both have the fingerprint 453.");
    EXPECT_EQ(Variant("I owe Bob 10 euros.", 13), "I owe Bob 10 euros. 13");
}

// A made-up digest whose fingerprint under n = 10007 is chosen by the
// variant: "A k" gives 2 (k mod 1500), so variants 1500 apart share one;
// "B k" gives 2k + 1, apart from "B 2500", which gives 14, the fingerprint
// of "A 7" (and of "A 1507").
Digest Chosen_Digest(std::string_view Bytes) {
    // Needs a text that ends in a space and a number, as Variant writes it; std::stoull throws if
    // no digits follow the last space.
    const std::uint64_t k = std::stoull(std::string(Bytes.substr(Bytes.rfind(' ') + 1)));
    // Side A gives even values and side B odd ones, so the sides cannot meet before k = 2500. The
    // values up to there stay below 10007 (at most 2 x 2499 + 1 = 4999), so the modulus leaves
    // them unchanged.
    const std::uint64_t value = Bytes.starts_with("A ") ? 2 * (k % 1500)
                                : k == 2500             ? 14
                                                        : 2 * k + 1;
    // Starts from zeros, so that the digest read as one number is exactly the value written into
    // its last eight bytes, lowest byte last.
    Digest digest{};
    for (std::size_t i = 0; i < 8; ++i) {
        digest[digest.size() - 1 - i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return digest;
}

// Thousands of fingerprints a side, far more than the about 100 that the
// tables are made for under n = 10007, are all kept and found again, each
// with the first variant that gave it.
TEST(SignVerifyText, TwinSearchKeepsTheFirstVariantOfEveryFingerprintPastTheExpectedCount) {
    // "B 2500" meets 14, which both "A 7" and "A 1507" gave. Reporting "A 7" shows that the later
    // variant did not replace the earlier one. The count is 2 x 2500 = 5000.
    const Twin_Report report =
        Find_Twins("A", "B", 10007, Chosen_Digest, std::stop_token(), nullptr);
    EXPECT_TRUE(report.Found);
    EXPECT_EQ(report.Variants, 5000U);
    EXPECT_EQ(report.Sign_Variant, "A 7");
    EXPECT_EQ(report.Slip_Variant, "B 2500");
    EXPECT_EQ(report.Fingerprint, 14U);
}

// A digest that takes its time, so that a search lasts long enough to be
// watched and stopped.
Digest Slow_Sha256(std::string_view Bytes) {
    // The sleep is a lower bound: the 112684 variants needed under n = 2147483647 take at least
    // 112684 x 50 microseconds, about 5.6 seconds.
    std::this_thread::sleep_for(std::chrono::microseconds(50));
    return Sha256(Bytes);
}

// The stop is asked for before the search begins, yet some variants are still tried, because the
// search looks at the stop only now and then. The large modulus matters: under 3233 the twins come
// after 25 variants, which could be before the first look.
TEST(SignVerifyText, AStoppedSearchFindsNothingAndCountsItsVariants) {
    std::stop_source stop;
    stop.request_stop();
    const Twin_Report report = Find_Twins("I owe Bob 10 euros.", "I owe Bob 10000 euros.",
                                          2147483647, Sha256, stop.get_token(), nullptr);
    EXPECT_FALSE(report.Found);
    EXPECT_GT(report.Variants, 0U);
    EXPECT_LT(report.Variants, 112684U);
    EXPECT_EQ(report.Sign_Variant, "");
    ASSERT_EQ(report.Lines.size(), 1U);
    EXPECT_EQ(report.Lines[0], Cancelled_Line(report.Variants));
    EXPECT_EQ(Cancelled_Line(510), "Cancelled after 510 variants.");
}

// The expected chances are those of 1 - exp(-sign x slip / modulus). 57 x 57 / 3249 is 1, giving 1
// - 1/e = 0.632120558, and 10 x 10 / 1 is 100, which lies within the tolerance of 1.
TEST(SignVerifyText, ProgressIsTheChanceOfTwinsSoFar) {
    const struct {
        std::uint64_t sign, slip, modulus;
        double chance;
    } cases[] = {{0, 0, 3233, 0.0}, {57, 57, 3249, 0.632120558}, {10, 10, 1, 1.0}};
    for (const auto &c : cases) {
        EXPECT_NEAR(Chance_Found(c.sign, c.slip, c.modulus), c.chance, 1e-6) << c.modulus;
    }
    // A slow search reports now and then, each time more, never 1.
    std::vector<double> reports;
    std::stop_source stop;
    const Twin_Report report =
        Find_Twins("I owe Bob 10 euros.", "I owe Bob 10000 euros.", 2147483647, Slow_Sha256,
                   stop.get_token(), [&reports, &stop](double Fraction) {
                       reports.push_back(Fraction);
                       // Stopping from inside the third report makes the count exact: a search
                       // that went on to report again before looking at the stop would leave more
                       // than three entries.
                       if (reports.size() == 3) {
                           stop.request_stop();
                       }
                   });
    EXPECT_FALSE(report.Found);
    ASSERT_EQ(reports.size(), 3U);
    EXPECT_GT(reports[0], 0.0);
    EXPECT_LT(reports[0], reports[1]);
    EXPECT_LT(reports[1], reports[2]);
    EXPECT_LT(reports[2], 1.0);
}

// What the search tells, from its own thread.
struct Twin_Callbacks {
    Twin_Progress Progress;
    // The report is a temporary that lives only until this call returns, so a receiver that needs
    // it later has to copy it. The function must be set, since calling an empty std::function
    // throws.
    std::function<void(const Twin_Report &Report)> Finished;
};

// The search on a thread of its own, named as the window names it, telling
// Callbacks.
class Twin_Run {
public:
    // The texts and callbacks are moved into the thread's function, so the caller's arguments may
    // go away at once. Whatever the callbacks capture by reference must outlive the run. Finished
    // is called when the search returns, whether it found twins or was stopped.
    Twin_Run(std::string Sign, std::string Slip, std::uint64_t Modulus, Digest_Function Hash,
             Twin_Callbacks Callbacks)
        : thread_(Twin_Thread_Name, [sign = std::move(Sign), slip = std::move(Slip), Modulus, Hash,
                                     callbacks = std::move(Callbacks)](std::stop_token Stop) {
              callbacks.Finished(
                  Find_Twins(sign, slip, Modulus, Hash, std::move(Stop), callbacks.Progress));
          }) {}
    // Passes the request on to the worker. The outcome still arrives through Finished, so a caller
    // that needs the report waits for that.
    void Cancel() { thread_.Cancel(); }

private:
    Worker_Thread thread_;
};

// Runs a quick search to its end and then cancels a slow one, both with copies of the same
// callbacks. The mutex guards the finished reports and the thread id; the progress count is atomic
// because the test polls it while the search adds to it.
TEST(SignVerifyText, TwinRunReportsOnItsOwnThreadAndStopsWhenCancelled) {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Twin_Report> finished;
    std::atomic<int> progress{0};
    std::thread::id reported_on;
    std::string progress_thread;
    Twin_Callbacks callbacks;
    callbacks.Progress = [&](double) {
        // Only the first report takes the thread's name. The count goes up after the name is
        // stored, so once the test sees a count above 0 the name is complete.
        if (progress == 0) {
            // 16 bytes is the longest thread name on Linux with its closing zero, and
            // pthread_getname_np fails with a smaller buffer.
            std::array<char, 16> name{};
            pthread_getname_np(pthread_self(), name.data(), name.size());
            progress_thread = name.data();
        }
        ++progress;
    };
    callbacks.Finished = [&](const Twin_Report &Report) {
        const std::lock_guard lock(mutex);
        finished.push_back(Report);
        reported_on = std::this_thread::get_id();
        changed.notify_all();
    };
    const auto wait_finished = [&] {
        std::unique_lock lock(mutex);
        // The condition is checked before waiting as well, so a report that came earlier is not
        // missed. After 30 seconds the wait gives false, and the test fails instead of hanging.
        return changed.wait_for(lock, std::chrono::seconds(30), [&] { return !finished.empty(); });
    };

    {
        const Twin_Run found("I owe Bob 10 euros.", "I owe Bob 10000 euros.", 3233, Sha256,
                             callbacks);
        ASSERT_TRUE(wait_finished());
    }
    EXPECT_TRUE(finished[0].Found);
    EXPECT_EQ(finished[0].Variants, 25U);
    EXPECT_NE(reported_on, std::this_thread::get_id());

    // Without this the second wait would be satisfied at once by the first run's report.
    finished.clear();
    const auto start = std::chrono::steady_clock::now();
    {
        Twin_Run slow("I owe Bob 10 euros.", "I owe Bob 10000 euros.", 2147483647, Slow_Sha256,
                      callbacks);
        // Waits for a first progress report so that the cancel meets a search already at work. The
        // time limit keeps a search that never reports from holding the test forever.
        while (progress == 0 &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        slow.Cancel();
        ASSERT_TRUE(wait_finished());
    }
    EXPECT_GT(progress.load(), 0);
    EXPECT_EQ(progress_thread, "rsa-twins");
    EXPECT_FALSE(finished[0].Found);
    EXPECT_EQ(finished[0].Lines, std::vector<std::string>{Cancelled_Line(finished[0].Variants)});
    // Far sooner than the whole search (over five seconds with this digest).
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

} // namespace
