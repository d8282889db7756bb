// What an edit field's filter works on, and the caret rule that every filter
// follows. A filter maps what the field holds (its text and selection) to
// what it keeps; a window supplies only the rule that says which characters
// stay, and Text_Filter turns that rule into a filter that also places the
// caret. Texts are UTF-8; positions count UTF-16 code units, as the edit
// field counts them. No toolkit here, so that tests and fuzz targets reach
// the caret rule directly; TEdit applies a filter on every change.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// A field's text with its selection: Sel_Start is the caret where nothing is
// selected, Sel_Length the number of positions selected from it.
struct Filtered_Input {
    std::string Text;
    int Sel_Start = 0;
    int Sel_Length = 0;

    bool operator==(const Filtered_Input &) const = default;
};

using Input_Filter = std::function<Filtered_Input(const Filtered_Input &)>;

// What a field keeps of a text. It decides on each character by that
// character and those before it alone, so that of a text's start it keeps
// the start of what it keeps of the whole text.
using Text_Rule = std::function<std::string(std::string_view)>;

// Rule applied to Input, with the caret rule: the selection starts after the
// characters before it that the rule kept, and holds the kept characters
// that were inside it. A character that the rule drops therefore leaves the
// caret where it stood.
Filtered_Input Keep_With_Caret(const Text_Rule &Rule, const Filtered_Input &Input);

// The filter that applies Rule by Keep_With_Caret.
Input_Filter Text_Filter(Text_Rule Rule);
