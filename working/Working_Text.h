// The text of the Working window: for each coded message that the main
// window shows, how the modular power computed it from the numbers that the
// transform read, step by step. No toolkit here; the window shows the lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Working_Text {

// What one coded message was computed from, as the main window held it when
// the coded message was written.
struct Coded_Row {
    std::string Message;  // the text read as the message
    std::string Key_Pair; // the key pair's text
    std::string Coded;    // the coded message written

    bool operator==(const Coded_Row &) const = default;
};

inline constexpr const char *No_Coded_Message = "Press Encode / Decode to see its working here.";

// The working of one coded message, headed "First coded message: ..." for
// the first row and "Second coded message: ..." for the second. A row whose
// texts do not give its coded message (its key pair changed since) says so.
std::vector<std::string> Row_Lines(bool Second, const Coded_Row &Row);

// The whole text: the first row, then the second; a row that is absent does
// not show. Without either, one line that says how to get one.
std::vector<std::string> Lines(const std::optional<Coded_Row> &First,
                               const std::optional<Coded_Row> &Second);

} // namespace Working_Text
