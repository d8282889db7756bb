#include "arithmetic/Text_Rules.h"

#include "arithmetic/StandardUnit.h"

namespace Text_Rules {

namespace {

// One decimal step in 64-bit two's complement: signed overflow would be
// undefined, so the step is taken unsigned and read back as signed.
std::int64_t Append_Digit(std::int64_t value, char digit) {
    const std::uint64_t step =
        static_cast<std::uint64_t>(value) * 10U + static_cast<std::uint64_t>(digit - '0');
    return static_cast<std::int64_t>(step);
}

} // namespace

std::int64_t Read_Number(std::string_view Text) {
    std::int64_t value = 0;
    for (const char c : Text) {
        if (Is_Digit(c)) {
            value = Append_Digit(value, c);
        }
    }
    return value;
}

Key_Numbers Split_Key_Pair(std::string_view Text) {
    Key_Numbers numbers{0, 0};
    bool comma_seen = false;
    for (const char c : Text) {
        if (c == ',') {
            comma_seen = true;
        } else if (Is_Digit(c)) {
            // Later commas change nothing, so "5,3,3" reads as exponent 5 and modulus 33.
            std::int64_t &target = comma_seen ? numbers.Modulus : numbers.Exponent;
            target = Append_Digit(target, c);
        }
    }
    return numbers;
}

std::string Filter_Message(std::string_view Text) {
    std::string result;
    for (const char c : Text) {
        if (Is_Digit(c) && result.size() < Message_Digits) {
            result += c;
        }
    }
    return result;
}

std::string Filter_Key_Pair(std::string_view Text) {
    std::string result;
    result.reserve(Text.size());
    bool has_comma = false;
    for (const char c : Text) {
        if (c == ',' && !has_comma) {
            has_comma = true;
        } else if (!Is_Digit(c) && !(c == ' ' && !result.empty() && result.back() == ',')) {
            continue;
        }
        result += c;
    }
    return result;
}

std::size_t Character_Count(std::string_view Text) {
    std::size_t count = 0;
    for (const char c : Text) {
        // Every character has exactly one byte that is not a continuation byte.
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++count;
        }
    }
    return count;
}

std::string Right_Aligned(std::string_view Text, std::size_t Width) {
    const std::size_t shown = Character_Count(Text);
    // The comparison comes first because the unsigned difference would wrap for a text longer than
    // Width.
    std::string result(Width > shown ? Width - shown : 0, ' ');
    result += Text;
    return result;
}

std::string Product_Text(const std::vector<std::uint64_t> &Factors) {
    std::string product;
    for (const std::uint64_t factor : Factors) {
        if (!product.empty()) {
            product += " \xC3\x97 ";
        }
        product += Number_Text(factor);
    }
    return product;
}

std::optional<Coded_Row> Transform_Row(std::string_view Message, std::string_view Key_Pair) {
    const Key_Numbers key = Split_Key_Pair(Key_Pair);
    // A missing number reads as 0 and is turned away here, as is one that wrapped to a negative
    // value.
    if (key.Modulus <= 0 || key.Exponent <= 0) {
        return std::nullopt;
    }
    Coded_Row row{std::string(Message), std::string(Key_Pair), Read_Number(Message),
                  key.Exponent,         key.Modulus,           ""};
    // PowerMod's refusal is not singled out: an operand above its limit makes Coded the text "-1".
    row.Coded = Number_Text(StandardUnit::PowerMod(row.Message, row.Exponent, row.Modulus));
    return row;
}

std::string Transform(std::string_view Message, std::string_view Key_Pair) {
    const std::optional<Coded_Row> row = Transform_Row(Message, Key_Pair);
    return row ? row->Coded : "";
}

} // namespace Text_Rules
