// The text of the Working window: for each coded message that the main
// window shows, how the modular power computed it from the numbers that the
// transform read, step by step. No toolkit here; the window shows the lines.
#pragma once

#include "arithmetic/Text_Rules.h"
#include "arithmetic/Working_Tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Working_Text {

inline constexpr const char *No_Coded_Message = "Press Encode / Decode to see its working here.";

// The working of one coded message, headed "First coded message: ..." for
// the first row and "Second coded message: ..." for the second.
std::vector<std::string> Row_Lines(bool Second, const Text_Rules::Coded_Row &Row);

// Other windows show their modular powers in the same table.
using Working_Tables::Add_Power_Table;

// The whole text: the first row, then the second; a row that is absent does
// not show. Without either, one line that says how to get one.
std::vector<std::string> Lines(const Text_Rules::Coded_Rows &Rows);

// The lines that the window must show whole to be readable: the headings and
// the tables of both sample key sets' rows, coding the largest message that
// comes back with the public pair and decoding it with the private one.
std::vector<std::string> Reading_Lines();

} // namespace Working_Text
