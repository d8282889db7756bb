// The Sign and Verify window's rules on arbitrary texts: the message and the
// two key pairs as their fields keep them, a signature received as any bytes
// with a selection, and a modulus for a twin search. What must hold: the
// message keeps its first 200 characters; the signature's rule, through the
// edit field's caret rule, keeps exactly the digits, the selection inside
// them, and leaves its own result alone; each side shows its line when a
// number passes 2147483647, nothing when an input is empty or incomplete,
// and otherwise the fingerprint is the digest modulo n (reduced here word by
// word in 128 bits) and the powers are the 128-bit reference's; the verdict
// says Valid exactly when they agree, also for a signature checked with the
// pair that made it; and a twin search under a small n ends at the first
// variant, replayed here, whose fingerprint the other side had.
#include "Reference.h"
#include "Require.h"
#include "arithmetic/Text_Coding.h"
#include "arithmetic/Text_Rules.h"
#include "arithmetic/Wide_Integers.h"
#include "sign_verify/Sign_Verify_Text.h"
#include "sign_verify/Twin_Search.h"
#include "vcl/Digest.h"
#include "vcl/Edit_Filter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace {

using Fuzz::Require;
using namespace Sign_Verify_Text;

// The digits of Text as a number, or Bound + 1 for anything above Bound.
std::uint64_t Capped_Number(std::string_view Text, bool &Has_Digits) {
    std::uint64_t value = 0;
    Has_Digits = false;
    for (const char c : Text) {
        if (c >= '0' && c <= '9') {
            Has_Digits = true;
            value = std::min<std::uint64_t>(value * 10 + static_cast<std::uint64_t>(c - '0'),
                                            Reference::Bound + 1);
        }
    }
    return value;
}

struct Pair {
    std::uint64_t e = 0, n = 0;
    bool comma = false;
    bool Above() const { return e > Reference::Bound || n > Reference::Bound; }
    bool Complete() const { return comma && e > 0 && n > 0; }
};

Pair Read(std::string_view Text) {
    Pair pair;
    bool digits = false;
    const std::size_t comma = Text.find(',');
    pair.comma = comma != std::string_view::npos;
    pair.e = Capped_Number(Text.substr(0, comma), digits);
    if (pair.comma) {
        pair.n = Capped_Number(Text.substr(comma + 1), digits);
    }
    return pair;
}

// The digest as four 64-bit words, most significant first, reduced in turn.
std::uint64_t Reference_Fingerprint(std::string_view Message, std::uint64_t Modulus) {
    const Digest digest = Sha256(Message);
    Uint128 remainder = 0;
    for (std::size_t word = 0; word < 4; ++word) {
        std::uint64_t value = 0;
        for (std::size_t byte = 0; byte < 8; ++byte) {
            value = value << 8U | digest[8 * word + byte];
        }
        remainder = ((remainder << 64U) | value) % Modulus;
    }
    return static_cast<std::uint64_t>(remainder);
}

// Characters as the text field counts them: a malformed byte is one.
std::size_t Characters(std::string_view Text) {
    return Text_Coding::Split_Characters(Text).size();
}

void Check_Keep(const std::string &Text) {
    const std::string kept = Keep_Message(Text);
    Require(Text.compare(0, kept.size(), kept) == 0, "the message kept is no prefix");
    Require(Characters(kept) == std::min(Characters(Text), Message_Characters),
            "the message kept is not its first 200 characters");
    Require(Keep_Message(kept) == kept, "the message kept changes again");
}

void Check_Filter(const std::string &Text, int Start, int Length) {
    const Filtered_Input filtered = Keep_With_Caret(Keep_Digits, {Text, Start, Length});
    std::string digits;
    for (const char c : Text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    Require(filtered.Text == digits, "the filter keeps other than the digits");
    const auto size = static_cast<int>(digits.size());
    Require(filtered.Sel_Start >= 0 && filtered.Sel_Length >= 0 &&
                filtered.Sel_Start + filtered.Sel_Length <= size,
            "the selection leaves the digits");
    const Filtered_Input again = Keep_With_Caret(Keep_Digits, filtered);
    Require(again.Text == filtered.Text && again.Sel_Start == filtered.Sel_Start &&
                again.Sel_Length == filtered.Sel_Length,
            "the filter changes its own result");
}

void Check_Sides(const std::string &Message, const std::string &Private_Pair,
                 const std::string &Received, const std::string &Signature,
                 const std::string &Public_Pair) {
    const Pair signing = Read(Private_Pair);
    const Sign_Side sign = Describe_Sign(Message, Private_Pair, Sha256);
    if (signing.Above()) {
        Require(sign.Line == Private_Pair_Above && sign.Signature.empty(),
                "a private pair above the bound signs");
    } else if (Message.empty() || !signing.Complete()) {
        Require(sign.Line.empty() && sign.Signature.empty() && sign.Digest.empty(),
                "an incomplete side shows something");
    } else {
        const std::uint64_t fingerprint = Reference_Fingerprint(Message, signing.n);
        Require(sign.Line.empty(), "a complete side shows a line");
        Require(sign.Digest == Hex(Sha256(Message)), "the digest differs");
        Require(sign.Fingerprint == std::to_string(fingerprint), "the fingerprint differs");
        Require(sign.Signature ==
                    std::to_string(Reference::Power(fingerprint, signing.e, signing.n)),
                "the signature differs from the reference power");
        // Verified with the private pair itself: valid exactly when
        // f^(d*d) = f modulo n.
        const Verify_Side self = Describe_Verify(Message, sign.Signature, Private_Pair, Sha256);
        const std::uint64_t back = Reference::Power(
            Reference::Power(fingerprint, signing.e, signing.n), signing.e, signing.n);
        Require(self.Valid == (back == fingerprint), "the verdict on a signature differs");
    }

    const Pair verifying = Read(Public_Pair);
    bool has_signature = false;
    const std::uint64_t signature = Capped_Number(Signature, has_signature);
    const Verify_Side verify = Describe_Verify(Received, Signature, Public_Pair, Sha256);
    if (verifying.Above()) {
        Require(verify.Line == Public_Pair_Above, "a public pair above the bound verifies");
    } else if (signature > Reference::Bound) {
        Require(verify.Line == Signature_Above, "a signature above the bound verifies");
    } else if (Received.empty() || !verifying.Complete() || !has_signature) {
        Require(verify.Line.empty() && verify.Signature_Power.empty(),
                "an incomplete side shows something");
    } else {
        const std::uint64_t fingerprint = Reference_Fingerprint(Received, verifying.n);
        const std::uint64_t power = Reference::Power(signature, verifying.e, verifying.n);
        Require(verify.Fingerprint == std::to_string(fingerprint), "the fingerprint differs");
        Require(verify.Signature_Power == std::to_string(power), "the power differs");
        Require(verify.Valid == (power == fingerprint), "the verdict differs");
        Require(verify.Line ==
                    (verify.Valid ? std::string(Valid_Line) : Not_Valid_Line(power, fingerprint)),
                "the verdict's words differ");
    }
    Require(!Working(Message, Private_Pair, Received, Signature, Public_Pair, Sha256).empty(),
            "no working");
}

void Check_Twins(const std::string &Sign, const std::string &Slip, std::uint64_t Modulus) {
    if (!Twin_Error(Sign, "1, " + std::to_string(Modulus), Slip).empty()) {
        return;
    }
    const Twin_Report report = Find_Twins(Sign, Slip, Modulus, Sha256, std::stop_token(), nullptr);
    Require(report.Found, "no twins found");
    Require(Reference_Fingerprint(report.Sign_Variant, Modulus) == report.Fingerprint &&
                Reference_Fingerprint(report.Slip_Variant, Modulus) == report.Fingerprint,
            "the twins' fingerprints differ");
    // Replayed here: the first variant of either side whose fingerprint the
    // other side had.
    std::map<std::uint64_t, std::uint64_t> seen[2];
    const std::string *texts[2] = {&Sign, &Slip};
    for (std::uint64_t tried = 1;; ++tried) {
        const std::size_t side = (tried - 1) % 2;
        const std::uint64_t k = (tried + 1) / 2;
        const std::uint64_t fingerprint = Reference_Fingerprint(Variant(*texts[side], k), Modulus);
        seen[side].try_emplace(fingerprint, k);
        const auto other = seen[1 - side].find(fingerprint);
        if (other == seen[1 - side].end()) {
            continue;
        }
        Require(report.Variants == tried, "the variants tried differ");
        Require(report.Fingerprint == fingerprint, "the common fingerprint differs");
        const std::uint64_t sign_k = side == 0 ? k : other->second;
        const std::uint64_t slip_k = side == 0 ? other->second : k;
        Require(report.Sign_Variant == Variant(Sign, sign_k), "another variant to sign");
        Require(report.Slip_Variant == Variant(Slip, slip_k), "another variant to slip in");
        Require(report.Lines.size() == 2 && report.Lines[0] == Found_Line(tried, fingerprint) &&
                    report.Lines[1] == Expected_Line(Modulus),
                "the search's lines differ");
        return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string message = input.ConsumeRandomLengthString(400);
    const std::string private_pair =
        Text_Rules::Filter_Key_Pair(input.ConsumeRandomLengthString(40));
    const std::string received = input.ConsumeRandomLengthString(400);
    const std::string signature = input.ConsumeRandomLengthString(40);
    const std::string public_pair =
        Text_Rules::Filter_Key_Pair(input.ConsumeRandomLengthString(40));
    const int start = input.ConsumeIntegralInRange<int>(-2, 60);
    const int length = input.ConsumeIntegralInRange<int>(-2, 60);
    const auto modulus = input.ConsumeIntegralInRange<std::uint64_t>(1, 4096);

    Check_Keep(message);
    Check_Filter(signature, start, length);
    const std::string kept = Keep_Message(message);
    const std::string kept_received = Keep_Message(received);
    const std::string digits = Keep_Digits(signature);
    Check_Sides(kept, private_pair, kept_received, digits, public_pair);
    Check_Twins(kept, kept_received, modulus);
    return 0;
}
