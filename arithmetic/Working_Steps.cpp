#include "arithmetic/Working_Steps.h"

#include <algorithm>

namespace Working_Steps {

bool Is_Table_Row(std::string_view Line) {
    const bool only_numbers = std::all_of(Line.begin(), Line.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == ' ' || c == '-';
    });
    return only_numbers && Line.find_first_of("0123456789") != std::string_view::npos;
}

bool Is_Table_Line(std::string_view Line) {
    return Is_Table_Row(Line) || Line.starts_with(' ') || Line.find("  ") != std::string_view::npos;
}

std::size_t Row_Count(const std::vector<std::string> &Lines) {
    return static_cast<std::size_t>(std::count_if(
        Lines.begin(), Lines.end(), [](const std::string &Line) { return Is_Table_Row(Line); }));
}

std::vector<std::string> Revealed_Lines(const std::vector<std::string> &Lines,
                                        std::size_t Revealed) {
    std::vector<std::string> shown;
    shown.reserve(Lines.size());
    std::size_t rows = 0;
    for (const std::string &line : Lines) {
        if (Is_Table_Row(line)) {
            if (rows == Revealed) {
                continue;
            }
            ++rows;
        }
        shown.push_back(line);
    }
    return shown;
}

bool Stepper::Set_Lines(const std::vector<std::string> &Lines) {
    if (Lines == whole_) {
        return false;
    }
    whole_ = Lines;
    rows_ = Row_Count(whole_);
    revealed_ = 0;
    return true;
}

void Stepper::Set_Stepping(bool Value) {
    stepping_ = Value;
    revealed_ = 0;
}

void Stepper::Next() {
    revealed_ = std::min(revealed_ + 1, rows_);
}

void Stepper::All() {
    revealed_ = rows_;
}

bool Stepper::More() const {
    return stepping_ && revealed_ < rows_;
}

std::vector<std::string> Stepper::Shown() const {
    return stepping_ ? Revealed_Lines(whole_, revealed_) : whole_;
}

} // namespace Working_Steps
