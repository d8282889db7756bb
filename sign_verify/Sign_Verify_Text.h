// The Sign and Verify window's rules that turn text into text: what its
// message and signature fields keep (the edit field's filter places the
// caret), how a key pair and a signature are read, the fingerprint (a
// message's SHA-256 digest read as one big-endian number, modulo n), the
// signature and its check by the program's modular power, the lines shown
// instead of results, the verdict, the working and the texts of the
// twin-message search. Texts are UTF-8. No toolkit here: the digest comes
// from a function the caller hands in.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Sign_Verify_Text {

// Typing and pasting keep this many characters of a message, the first ones.
inline constexpr std::size_t Message_Characters = 200;

// A SHA-256 digest, most significant byte first.
using Digest = std::array<std::uint8_t, 32>;
// Gives the digest of a message's bytes.
using Digest_Function = Digest (*)(std::string_view Bytes);

// The first Message_Characters characters of a UTF-8 text.
std::string Keep_Message(std::string_view Text);

// Only the ASCII digits of Text: what "Signature received" keeps.
std::string Keep_Digits(std::string_view Text);

// 64 lower-case hexadecimal digits.
std::string Hex(const Digest &Value);

// The digest read as one big-endian number, modulo Modulus (above 0).
std::uint64_t Fingerprint(const Digest &Value, std::uint64_t Modulus);

// What a key-pair text holds for signing or verifying: the numbers before
// and after its first comma, read from their digits.
struct Pair_Reading {
    // A comma, and a positive exponent and modulus.
    bool Complete = false;
    // An exponent or modulus above 2147483647.
    bool Above_Bound = false;
    std::int64_t Exponent = 0;
    std::int64_t Modulus = 0;

    bool Usable() const { return Complete && !Above_Bound; }
};

Pair_Reading Read_Pair(std::string_view Text);

// One side of the window as it shows; a part with nothing to show is empty.
struct Sign_Side {
    std::string Digest;      // 64 hex digits
    std::string Fingerprint; // decimal
    std::string Signature;   // decimal
    std::string Line;        // instead of the results
};

struct Verify_Side {
    std::string Digest;
    std::string Fingerprint;     // of the message received
    std::string Signature_Power; // signature received ^ e mod n
    // The verdict, or the line instead of the results.
    std::string Line;
    bool Valid = false;
};

inline constexpr const char *Private_Pair_Above =
    "The private pair's numbers must not be above 2147483647.";
inline constexpr const char *Public_Pair_Above =
    "The public pair's numbers must not be above 2147483647.";
inline constexpr const char *Signature_Above =
    "The signature received must not be above 2147483647.";
inline constexpr const char *Valid_Line =
    "Valid: the signature to the power e is the fingerprint of the message received.";

Sign_Side Describe_Sign(std::string_view Message, std::string_view Private_Pair,
                        Digest_Function Hash);
Verify_Side Describe_Verify(std::string_view Message_Received, std::string_view Signature_Received,
                            std::string_view Public_Pair, Digest_Function Hash);

// "Not valid: the signature to the power e is X, but the fingerprint of the
// message received is Y."
std::string Not_Valid_Line(std::uint64_t Power, std::uint64_t Fingerprint);

// The working of both sides, as the memo shows it: for each side that shows
// results, the digest, the fingerprint as the digest modulo n and the modular
// power step by step; then the comparison.
std::vector<std::string> Working(std::string_view Message, std::string_view Private_Pair,
                                 std::string_view Message_Received,
                                 std::string_view Signature_Received, std::string_view Public_Pair,
                                 Digest_Function Hash);

// The twin-message search's texts.

// Variant K of Text: the text, a space and K in decimal.
std::string Variant(std::string_view Text, std::uint64_t K);

// Why the search cannot start, the first that applies, or "".
std::string Twin_Error(std::string_view Message, std::string_view Private_Pair,
                       std::string_view Slip_In);

// "Found twin messages after T variants: both have the fingerprint F."
std::string Found_Line(std::uint64_t Variants, std::uint64_t Fingerprint);
// "n has B bits, so about √n = R variants of each were to be expected. ..."
std::string Expected_Line(std::uint64_t Modulus);
// "Cancelled after T variants."
std::string Cancelled_Line(std::uint64_t Variants);

} // namespace Sign_Verify_Text
