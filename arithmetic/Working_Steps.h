// A working shown step by step: its tables' rows revealed one at a time. A
// table's rows are its lines of numbers (digits, spaces and minus signs, as
// the power table and the extended Euclidean table write them) under its
// column headings; the headings and the lines of prose around the tables
// always show. Plain C++; the windows that show a working keep how many rows
// are revealed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Working_Steps {

// Whether Line is a row of a table: at least one digit, and nothing but
// digits, spaces and minus signs.
bool Is_Table_Row(std::string_view Line);

// Whether Line belongs to a table, as its column headings or one of its
// rows: a row of numbers, or a line whose columns stand apart (it starts
// with a space or holds two in a row). Prose is written with single spaces.
bool Is_Table_Line(std::string_view Line);

// How many table rows Lines hold, in all their tables.
std::size_t Row_Count(const std::vector<std::string> &Lines);

// Lines with only the first Revealed table rows, counted through the tables
// in their order; every other line stays.
std::vector<std::string> Revealed_Lines(const std::vector<std::string> &Lines,
                                        std::size_t Revealed);

// What a working window shows of its working: the whole, or while it goes
// step by step, the rows revealed so far. Any change of the working, and
// every tick or untick, starts again from no rows.
class Stepper {
public:
    // A working that differs from the one held starts again from no rows;
    // true when it did.
    bool Set_Lines(const std::vector<std::string> &Lines);
    void Set_Stepping(bool Value);
    bool Stepping() const { return stepping_; }
    // One more row, or every row.
    void Next();
    void All();
    // Whether a row is still to be revealed.
    bool More() const;
    // What the working shows now.
    std::vector<std::string> Shown() const;
    // The whole working, as handouts hold it.
    const std::vector<std::string> &Whole() const { return whole_; }

private:
    std::vector<std::string> whole_;
    std::size_t rows_ = 0;
    std::size_t revealed_ = 0;
    bool stepping_ = false;
};

} // namespace Working_Steps
