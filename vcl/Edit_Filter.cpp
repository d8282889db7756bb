#include "vcl/Edit_Filter.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

bool Is_Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// Positions a character takes in the field: two beyond the Basic
// Multilingual Plane (a four-byte character), else one.
std::size_t Units_Of_Lead(char c) {
    return static_cast<unsigned char>(c) >= 0xF0U ? 2 : 1;
}

// The bytes of Text before position Units, or the whole text when it is
// shorter; a position inside a character counts the whole character.
std::size_t Bytes_Before(std::string_view Text, std::size_t Units) {
    std::size_t units = 0;
    std::size_t byte = 0;
    while (byte < Text.size() && units < Units) {
        units += Units_Of_Lead(Text[byte]);
        ++byte;
        while (byte < Text.size() && Is_Continuation(Text[byte])) {
            ++byte;
        }
    }
    return byte;
}

std::size_t Units_In(std::string_view Text) {
    std::size_t units = 0;
    for (const char c : Text) {
        if (!Is_Continuation(c)) {
            units += Units_Of_Lead(c);
        }
    }
    return units;
}

} // namespace

Filtered_Input Keep_With_Caret(const Text_Rule &Rule, const Filtered_Input &Input) {
    const std::string_view text = Input.Text;
    const std::size_t start = static_cast<std::size_t>(std::max(Input.Sel_Start, 0));
    // Wide enough that no sum of two ints can wrap.
    const std::size_t end = start + static_cast<std::size_t>(std::max(Input.Sel_Length, 0));
    const std::size_t start_byte = Bytes_Before(text, start);
    const std::size_t end_byte = Bytes_Before(text, end);

    Filtered_Input kept{Rule(text), 0, 0};
    // The rule keeps of a text's start what it keeps of the whole text's
    // start: what it keeps before the selection's ends says where they go.
    // Clamped, so that a rule that breaks that promise still leaves the
    // selection inside the text.
    const std::size_t all = Units_In(kept.Text);
    const std::size_t new_start = std::min(Units_In(Rule(text.substr(0, start_byte))), all);
    std::size_t new_end = new_start;
    if (end_byte == text.size()) {
        new_end = all;
    } else if (end_byte != start_byte) {
        new_end = std::clamp(Units_In(Rule(text.substr(0, end_byte))), new_start, all);
    }
    kept.Sel_Start = static_cast<int>(new_start);
    kept.Sel_Length = static_cast<int>(new_end - new_start);
    return kept;
}

Input_Filter Text_Filter(Text_Rule Rule) {
    return [Rule = std::move(Rule)](const Filtered_Input &Input) {
        return Keep_With_Caret(Rule, Input);
    };
}
