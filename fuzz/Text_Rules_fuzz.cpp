// The window's text rules on arbitrary bytes: a message and a key pair cut
// from the input are read, filtered and transformed. Each filter's result is
// held to the rules stated as properties of its input, every number read to
// a plain reading of the digits with 64-bit wrapping, and the transform of
// the filtered texts to a 128-bit modular power.
#include "Reference.h"
#include "Text_Rules.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using Reference::Require;

bool Is_Digit(char c) {
    return c >= '0' && c <= '9';
}

std::string Digits(const std::string &text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), Is_Digit);
    return digits;
}

std::int64_t Reading(const std::string &text) {
    std::uint64_t value = 0;
    for (const char c : Digits(text)) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return static_cast<std::int64_t>(value);
}

void Check_Message_Filter(const std::string &raw) {
    const std::string kept = Text_Rules::Filter_Message(raw);
    Require(kept == Digits(raw).substr(0, Text_Rules::Message_Digits),
            "the message keeps exactly the first twelve digits");
    Require(Text_Rules::Filter_Message(kept) == kept, "the message filter changes its own result");
}

void Check_Key_Pair_Filter(const std::string &raw) {
    const std::string kept = Text_Rules::Filter_Key_Pair(raw);
    const std::size_t comma = raw.find(',');
    // Before the first comma only digits stay; the comma stays; after it a
    // space stays when one comes before the first digit; then only digits.
    std::string expected = Digits(raw.substr(0, comma));
    if (comma != std::string::npos) {
        const std::string after = raw.substr(comma + 1);
        const std::size_t space = after.find(' ');
        const bool space_kept =
            space != std::string::npos && Digits(after.substr(0, space)).empty();
        expected += space_kept ? ", " : ",";
        expected += Digits(after);
    }
    Require(kept == expected, "the key pair keeps digits, the first comma and a space after it");
    Require(Text_Rules::Filter_Key_Pair(kept) == kept,
            "the key-pair filter changes its own result");

    const Text_Rules::Key_Numbers numbers = Text_Rules::Split_Key_Pair(raw);
    const Text_Rules::Key_Numbers filtered = Text_Rules::Split_Key_Pair(kept);
    Require(numbers.Exponent == Reading(raw.substr(0, comma)), "the exponent is misread");
    Require(numbers.Modulus == (comma == std::string::npos ? 0 : Reading(raw.substr(comma))),
            "the modulus is misread");
    Require(numbers.Exponent == filtered.Exponent && numbers.Modulus == filtered.Modulus,
            "filtering a key pair changes its numbers");
}

void Check_Number_Text(std::int64_t value) {
    char expected[24];
    std::snprintf(expected, sizeof expected, "%" PRId64, value);
    Require(Text_Rules::Number_Text(value) == expected, "a number is written wrongly");
}

// The coded message that the window must show for a message and key pair.
std::string Expected_Transform(const std::string &message, const std::string &key_pair) {
    const std::size_t comma = key_pair.find(',');
    const std::int64_t base = Reading(message);
    const std::int64_t exponent = Reading(key_pair.substr(0, comma));
    const std::int64_t modulus = comma == std::string::npos ? 0 : Reading(key_pair.substr(comma));
    if (exponent <= 0 || modulus <= 0) {
        return "";
    }
    constexpr std::int64_t bound = 2147483647;
    if (base > bound || exponent > bound || modulus > bound) {
        return "-1";
    }
    return std::to_string(Reference::Power(Reference::Magnitude(base),
                                           static_cast<std::uint64_t>(exponent),
                                           static_cast<std::uint64_t>(modulus)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string message = input.ConsumeRandomLengthString();
    const std::string key_pair = input.ConsumeRemainingBytesAsString();

    Require(Text_Rules::Read_Number(message) == Reading(message), "a message is misread");
    Check_Number_Text(Text_Rules::Read_Number(message));
    Check_Number_Text(Text_Rules::Read_Number(key_pair));
    Check_Message_Filter(message);
    Check_Message_Filter(key_pair);
    Check_Key_Pair_Filter(key_pair);
    Check_Key_Pair_Filter(message);

    // The window transforms only filtered texts; the second row reads the
    // first coded message, "-1" included, as its message.
    const std::string kept_message = Text_Rules::Filter_Message(message);
    const std::string kept_key = Text_Rules::Filter_Key_Pair(key_pair);
    const std::string coded = Text_Rules::Transform(kept_message, kept_key);
    Require(coded == Expected_Transform(kept_message, kept_key), "the first transform is wrong");
    Require(Text_Rules::Transform(coded, kept_key) == Expected_Transform(coded, kept_key),
            "the second transform is wrong");

    // Raw texts must be safe too; their value is checked where the message
    // reads within the working domain.
    const std::string raw_coded = Text_Rules::Transform(message, key_pair);
    if (Reading(message) >= -2147483647) {
        Require(raw_coded == Expected_Transform(message, key_pair), "a raw transform is wrong");
    }
    return 0;
}
