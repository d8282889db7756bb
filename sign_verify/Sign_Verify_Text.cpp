#include "sign_verify/Sign_Verify_Text.h"

#include "arithmetic/StandardUnit.h"
#include "arithmetic/Text_Coding.h"
#include "arithmetic/Text_Rules.h"
#include "arithmetic/Wide_Integers.h"
#include "arithmetic/Working_Tables.h"

#include <bit>
#include <cmath>
#include <optional>

namespace Sign_Verify_Text {

namespace {

using Text_Rules::Number_Text;

// Unsigned, so that it compares directly with the value being read.
constexpr auto Bound = static_cast<std::uint64_t>(StandardUnit::Max_Operand);

// The digits of Text as one number; none without a digit. A number above
// the bound stops growing there, so any count of digits reads safely.
struct Number_Reading {
    // Tells "0" from a text without digits, since Value is 0 in both cases.
    bool Has_Digits = false;
    bool Above_Bound = false;
    std::uint64_t Value = 0;
};

// Characters other than digits are skipped, not refused: "12 a3" reads as 123.
Number_Reading Read_Number(std::string_view Text) {
    Number_Reading reading;
    for (const char c : Text) {
        if (!Text_Rules::Is_Digit(c)) {
            continue;
        }
        reading.Has_Digits = true;
        if (!reading.Above_Bound) {
            reading.Value = reading.Value * 10 + static_cast<std::uint64_t>(c - '0');
            // The check follows every digit, so the next multiplication by ten starts from a value
            // within the bound. Later digits are ignored, and Value then no longer stands for the
            // whole text.
            reading.Above_Bound = reading.Value > Bound;
        }
    }
    return reading;
}

// Keeps the value only up to 2^63 - 1. The callers pass numbers already checked against the bound,
// or remainders smaller than such a modulus.
std::int64_t Signed(std::uint64_t Value) {
    return static_cast<std::int64_t>(Value);
}

// The results of one message under one modulus: its digest and fingerprint.
struct Fingerprinted {
    Digest Value;
    std::uint64_t Fingerprint;
};

// Modulus must be above zero because it divides. The callers ensure this by coming here only with
// a complete pair.
Fingerprinted Fingerprint_Of(std::string_view Message, std::int64_t Modulus, Digest_Function Hash) {
    const Digest value = Hash(Message);
    return {value, Fingerprint(value, static_cast<std::uint64_t>(Modulus))};
}

// The three inputs of the verifying side, read, when it shows results.
struct Verify_Inputs {
    Pair_Reading Pair;
    std::uint64_t Signature = 0;
};

// The line instead of the verifying side's results (Line), or its inputs
// when it shows results; neither when an input is empty or incomplete.
std::optional<Verify_Inputs> Read_Verify(std::string_view Message_Received,
                                         std::string_view Signature_Received,
                                         std::string_view Public_Pair, std::string &Line) {
    const Pair_Reading pair = Read_Pair(Public_Pair);
    const Number_Reading signature = Read_Number(Signature_Received);
    // Numbers that are too large are reported before empty fields are looked at, so the line
    // appears even while the message is still missing. An input that is merely incomplete leaves
    // Line untouched.
    if (pair.Above_Bound) {
        Line = Public_Pair_Above;
        return std::nullopt;
    }
    if (signature.Above_Bound) {
        Line = Signature_Above;
        return std::nullopt;
    }
    // The signature needs a digit but may be 0, whereas both numbers of the pair must be positive.
    if (Message_Received.empty() || !pair.Complete || !signature.Has_Digits) {
        return std::nullopt;
    }
    return Verify_Inputs{pair, signature.Value};
}

// The signing side's pair when the side shows results.
std::optional<Pair_Reading> Read_Sign(std::string_view Message, std::string_view Private_Pair,
                                      std::string &Line) {
    // Follows the order of Read_Verify: first the bound, which sets a line, then missing input,
    // which does not.
    const Pair_Reading pair = Read_Pair(Private_Pair);
    if (pair.Above_Bound) {
        Line = Private_Pair_Above;
        return std::nullopt;
    }
    if (Message.empty() || !pair.Complete) {
        return std::nullopt;
    }
    return pair;
}

std::string Bytes_Text(std::size_t Count) {
    return Number_Text(Count) + (Count == 1 ? " byte" : " bytes");
}

// How a digest becomes a fingerprint, for the working.
void Add_Fingerprint_Lines(std::vector<std::string> &Lines, const char *Whose,
                           std::string_view Message, const Fingerprinted &Result,
                           std::int64_t Modulus) {
    // The size counts bytes, not characters: a message of the single letter é is reported as 2
    // bytes.
    Lines.push_back(std::string("SHA-256 of ") + Whose + " (" + Bytes_Text(Message.size()) +
                    " of UTF-8):");
    Lines.push_back("  " + Hex(Result.Value));
    Lines.push_back("Read as one number of 256 bits, modulo n = " + Number_Text(Modulus) +
                    ", the fingerprint is " + Number_Text(Result.Fingerprint) + ".");
    // Describes the byte-wise rule even when Fingerprint takes four bytes at a time, since both
    // ways give the same remainder.
    Lines.emplace_back("  (byte by byte, the first byte first: r = (r * 256 + byte) mod n)");
}

} // namespace

std::string Keep_Message(std::string_view Text) {
    return std::string(Text_Coding::First_Characters(Text, Message_Characters));
}

// An empty text or one without digits gives an empty result. The length is not limited here;
// Read_Number deals with numbers that are too large.
std::string Keep_Digits(std::string_view Text) {
    std::string digits;
    for (const char c : Text) {
        // Bytes of longer UTF-8 characters are never ASCII digits.
        if (Text_Rules::Is_Digit(c)) {
            digits += c;
        }
    }
    return digits;
}

std::string Hex(const Digest &Value) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * Value.size());
    for (const std::uint8_t byte : Value) {
        // The high half of the byte comes first and zeros are kept, so byte 10 becomes "0a" and
        // the text has two digits for each byte.
        text += digits[byte >> 4U];
        text += digits[byte & 0x0FU];
    }
    return text;
}

std::uint64_t Fingerprint(const Digest &Value, std::uint64_t Modulus) {
    // Horner's rule from the most significant end. Below 2^32, where every
    // modulus of the window lies and the search computes a hundred thousand
    // of these, four bytes at a time fit in 64 bits: 8 divisions, not 32.
    if (Modulus <= (std::uint64_t{1} << 32U)) {
        std::uint64_t remainder = 0;
        for (std::size_t i = 0; i < Value.size(); i += 4) {
            const std::uint64_t word = std::uint64_t{Value[i]} << 24U |
                                       std::uint64_t{Value[i + 1]} << 16U |
                                       std::uint64_t{Value[i + 2]} << 8U | Value[i + 3];
            remainder = (remainder << 32U | word) % Modulus;
        }
        return remainder;
    }
    // Above, the remainder times 256 needs up to 72 bits.
    Uint128 remainder = 0;
    for (const std::uint8_t byte : Value) {
        remainder = (remainder * 256 + byte) % Modulus;
    }
    return static_cast<std::uint64_t>(remainder);
}

// Splits at the first comma: "7, 33" gives exponent 7 and modulus 33. A later comma is skipped
// like any other non-digit, so "7,3,3" reads the same.
Pair_Reading Read_Pair(std::string_view Text) {
    const std::size_t comma = Text.find(',');
    // Without a comma the whole text is read as the exponent, so a number that is too large is
    // noticed before the comma is typed.
    const Number_Reading exponent = Read_Number(Text.substr(0, comma));
    const Number_Reading modulus =
        comma == std::string_view::npos ? Number_Reading{} : Read_Number(Text.substr(comma + 1));
    Pair_Reading pair;
    pair.Above_Bound = exponent.Above_Bound || modulus.Above_Bound;
    // Can be true together with Above_Bound, because a number that is too large is still positive.
    // Callers therefore have to look at both.
    pair.Complete = comma != std::string_view::npos && exponent.Value > 0 && modulus.Value > 0;
    // Above the bound the numbers are cut short and mean nothing, so the pair keeps its initial
    // ones.
    if (!pair.Above_Bound) {
        pair.Exponent = Signed(exponent.Value);
        pair.Modulus = Signed(modulus.Value);
    }
    return pair;
}

Sign_Side Describe_Sign(std::string_view Message, std::string_view Private_Pair,
                        Digest_Function Hash) {
    Sign_Side side;
    const std::optional<Pair_Reading> pair = Read_Sign(Message, Private_Pair, side.Line);
    if (!pair) {
        // The results stay empty here; Line says something only if the pair was above the bound.
        return side;
    }
    const Fingerprinted result = Fingerprint_Of(Message, pair->Modulus, Hash);
    side.Digest = Hex(result.Value);
    side.Fingerprint = Number_Text(result.Fingerprint);
    // With the private pair 3, 33 and fingerprint 5 the signature is 5^3 mod 33 = 125 mod 33 = 26.
    side.Signature = Number_Text(
        StandardUnit::PowerMod(Signed(result.Fingerprint), pair->Exponent, pair->Modulus));
    return side;
}

std::string Not_Valid_Line(std::uint64_t Power, std::uint64_t Fingerprint) {
    return "Not valid: the signature to the power e is " + Number_Text(Power) +
           ", but the fingerprint of the message received is " + Number_Text(Fingerprint) + ".";
}

Verify_Side Describe_Verify(std::string_view Message_Received, std::string_view Signature_Received,
                            std::string_view Public_Pair, Digest_Function Hash) {
    Verify_Side side;
    const std::optional<Verify_Inputs> inputs =
        Read_Verify(Message_Received, Signature_Received, Public_Pair, side.Line);
    if (!inputs) {
        return side;
    }
    const Fingerprinted result = Fingerprint_Of(Message_Received, inputs->Pair.Modulus, Hash);
    // Undoes the signing when the pairs belong together: for public pair 7, 33 and signature 26
    // this is 26^7 mod 33 = 5, the fingerprint that was signed.
    const auto power = static_cast<std::uint64_t>(StandardUnit::PowerMod(
        Signed(inputs->Signature), inputs->Pair.Exponent, inputs->Pair.Modulus));
    side.Digest = Hex(result.Value);
    side.Fingerprint = Number_Text(result.Fingerprint);
    side.Signature_Power = Number_Text(power);
    // Both numbers are remainders modulo n, so plain equality decides. The digests themselves are
    // not compared: another message with the same fingerprint is valid under the same signature,
    // which is what the twin search relies on.
    side.Valid = power == result.Fingerprint;
    side.Line = side.Valid ? Valid_Line : Not_Valid_Line(power, result.Fingerprint);
    return side;
}

std::vector<std::string> Working(std::string_view Message, std::string_view Private_Pair,
                                 std::string_view Message_Received,
                                 std::string_view Signature_Received, std::string_view Public_Pair,
                                 Digest_Function Hash) {
    std::vector<std::string> lines;
    std::string line;
    if (const std::optional<Pair_Reading> pair = Read_Sign(Message, Private_Pair, line)) {
        const Fingerprinted result = Fingerprint_Of(Message, pair->Modulus, Hash);
        lines.emplace_back("Signing");
        Add_Fingerprint_Lines(lines, "the message to sign", Message, result, pair->Modulus);
        const std::int64_t signature =
            StandardUnit::PowerMod(Signed(result.Fingerprint), pair->Exponent, pair->Modulus);
        lines.push_back("Signature = fingerprint^d mod n = " + Number_Text(result.Fingerprint) +
                        "^" + Number_Text(pair->Exponent) + " mod " + Number_Text(pair->Modulus) +
                        " = " + Number_Text(signature));
        Working_Tables::Add_Power_Table(lines, Signed(result.Fingerprint), pair->Exponent,
                                        pair->Modulus);
    }
    if (const std::optional<Verify_Inputs> inputs =
            Read_Verify(Message_Received, Signature_Received, Public_Pair, line)) {
        if (!lines.empty()) {
            lines.emplace_back();
        }
        const Pair_Reading &pair = inputs->Pair;
        const Fingerprinted result = Fingerprint_Of(Message_Received, pair.Modulus, Hash);
        lines.emplace_back("Verifying");
        Add_Fingerprint_Lines(lines, "the message received", Message_Received, result,
                              pair.Modulus);
        const auto power = static_cast<std::uint64_t>(
            StandardUnit::PowerMod(Signed(inputs->Signature), pair.Exponent, pair.Modulus));
        lines.push_back("Signature to the power e = " + Number_Text(inputs->Signature) + "^" +
                        Number_Text(pair.Exponent) + " mod " + Number_Text(pair.Modulus) + " = " +
                        Number_Text(power));
        Working_Tables::Add_Power_Table(lines, Signed(inputs->Signature), pair.Exponent,
                                        pair.Modulus);
        lines.push_back(power == result.Fingerprint
                            ? "Compared: " + Number_Text(power) + " = " +
                                  Number_Text(result.Fingerprint) + ", so the signature is valid."
                            : "Compared: " + Number_Text(power) + " differs from " +
                                  Number_Text(result.Fingerprint) +
                                  ", so the signature is not valid.");
    }
    if (lines.empty()) {
        lines.emplace_back(Nothing_Worked_Out);
    }
    return lines;
}

// "Pay 5" with K = 12 becomes "Pay 5 12". For one text, different values of K give different
// messages, so each is a fresh try at a matching fingerprint.
std::string Variant(std::string_view Text, std::uint64_t K) {
    std::string variant(Text);
    variant += ' ';
    variant += Number_Text(K);
    return variant;
}

// Returns the first obstacle in the order of the checks, or an empty text when there is none.
std::string Twin_Error(std::string_view Message, std::string_view Private_Pair,
                       std::string_view Slip_In) {
    const Pair_Reading pair = Read_Pair(Private_Pair);
    if (Message.empty()) {
        return "Type a message to sign first.";
    }
    // A pair without a comma or with a zero gets this request, even if one of its numbers is also
    // too large.
    if (!pair.Complete) {
        return "Type the private pair to sign first.";
    }
    if (pair.Above_Bound) {
        return Private_Pair_Above;
    }
    if (Slip_In.empty()) {
        return "Type a message to slip in first.";
    }
    // Equal texts would give equal variants for the same K, and so a match that shows nothing. The
    // comparison is exact: one extra space makes them differ.
    if (Slip_In == Message) {
        return "The message to slip in must differ from the message to sign.";
    }
    return "";
}

std::string Found_Line(std::uint64_t Variants, std::uint64_t Fingerprint) {
    return "Found twin messages after " + Number_Text(Variants) +
           " variants: both have the fingerprint " + Number_Text(Fingerprint) + ".";
}

std::string Expected_Line(std::uint64_t Modulus) {
    // Moduli below 2^32 convert to double exactly. For n = 3233 the root is 56.86, shown as 57,
    // and the line says that n has 12 bits.
    const auto root = std::llround(std::sqrt(static_cast<double>(Modulus)));
    // U+221A, the square root sign, in UTF-8.
    return "n has " + Number_Text(std::bit_width(Modulus)) +
           " bits, so about \xE2\x88\x9An = " + Number_Text(root) +
           " variants of each were to be expected. A 2048-bit key with the whole 256-bit SHA-256 "
           "as its fingerprint would need about 2^128.";
}

std::string Cancelled_Line(std::uint64_t Variants) {
    return "Cancelled after " + Number_Text(Variants) + " variants.";
}

} // namespace Sign_Verify_Text
