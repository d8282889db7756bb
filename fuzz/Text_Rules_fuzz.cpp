// The window's text rules on arbitrary bytes: a message and a key pair cut
// from the input are read, filtered and transformed. Each filter's result is
// held to the rules stated as properties of its input, every number read to
// a plain reading of the digits with 64-bit wrapping, and the transform of
// the filtered texts to a 128-bit modular power.
#include "Reference.h"
#include "Require.h"
#include "arithmetic/Text_Rules.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using Fuzz::Require;

bool Is_Digit(char c) {
    return c >= '0' && c <= '9';
}

std::string Digits(const std::string &text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), Is_Digit);
    return digits;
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
    const Reference::Key_Pair read = Reference::Split(raw);
    Require(numbers.Exponent == read.Exponent, "the exponent is misread");
    Require(numbers.Modulus == read.Modulus, "the modulus is misread");
    Require(numbers.Exponent == filtered.Exponent && numbers.Modulus == filtered.Modulus,
            "filtering a key pair changes its numbers");
}

void Check_Number_Text(std::int64_t value) {
    char expected[24];
    std::snprintf(expected, sizeof expected, "%" PRId64, value);
    Require(Text_Rules::Number_Text(value) == expected, "a number is written wrongly");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string message = input.ConsumeRandomLengthString();
    const std::string key_pair = input.ConsumeRemainingBytesAsString();

    Require(Text_Rules::Read_Number(message) == Reference::Number(message), "a message is misread");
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
    Require(coded == Reference::Transform(kept_message, kept_key), "the first transform is wrong");
    Require(Text_Rules::Transform(coded, kept_key) == Reference::Transform(coded, kept_key),
            "the second transform is wrong");

    // Raw texts must be safe too; their value is checked where the message
    // reads within the working domain.
    const std::string raw_coded = Text_Rules::Transform(message, key_pair);
    if (Reference::Number(message) >= -Reference::Bound) {
        Require(raw_coded == Reference::Transform(message, key_pair), "a raw transform is wrong");
    }
    return 0;
}
