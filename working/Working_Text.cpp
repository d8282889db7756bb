/*
 * Turns coded rows into lines of plain text. Lines calls Row_Lines for each row present; that
 * writes a heading, then notes on how the typed text became numbers, then either the table of the
 * power or the reasons for its refusal. Reading_Lines sends sample rows down the same path and
 * picks out headings and table rows by their lack of a final full stop, so the punctuation of each
 * line written here matters.
 */
#include "working/Working_Text.h"

#include "arithmetic/Power_Steps.h"
#include "arithmetic/StandardUnit.h"
#include "arithmetic/Text_Rules.h"
#include "arithmetic/Working_Tables.h"

#include <cstdint>

namespace Working_Text {

namespace {

using StandardUnit::Power_Operand;
using Text_Rules::Number_Text;

// The digits of Text as written, without leading zeros ("0" for none), which
// is the number the user reads there.
std::string Digits_Seen(std::string_view Text) {
    // Zeros are dropped only while nothing has been kept: "007" gives "7", "1a02" gives "102" and
    // "000" gives "0".
    std::string digits;
    for (const char c : Text) {
        if (Text_Rules::Is_Digit(c) && !(digits.empty() && c == '0')) {
            digits += c;
        }
    }
    return digits.empty() ? "0" : digits;
}

// The key pair's text before and after its first comma.
std::pair<std::string_view, std::string_view> Key_Texts(std::string_view Key_Pair) {
    // Both views point into the caller's text, which must outlive them. Without a comma the second
    // is empty; a further comma stays in the second part.
    const std::size_t comma = Key_Pair.find(',');
    if (comma == std::string_view::npos) {
        return {Key_Pair, {}};
    }
    return {Key_Pair.substr(0, comma), Key_Pair.substr(comma + 1)};
}

// A line naming the value used when Text's digits passed the 64-bit range.
void Add_Wrap_Line(std::vector<std::string> &Lines, const char *Name, std::string_view Text,
                   std::int64_t Value) {
    // The comparison is between texts because the digits may be too many for a 64-bit number to
    // hold.
    const std::string seen = Digits_Seen(Text);
    if (seen != Number_Text(Value)) {
        Lines.push_back(std::string("The ") + Name + "'s digits " + seen +
                        " pass 64 bits and wrap: the value used is " + Number_Text(Value) + ".");
    }
}

const char *Operand_Name(Power_Operand Operand) {
    switch (Operand) {
    case Power_Operand::Base:
        return "message";
    case Power_Operand::Exponent:
        return "exponent";
    default:
        return "modulus";
    }
}

} // namespace

std::vector<std::string> Row_Lines(bool Second, const Text_Rules::Coded_Row &Row) {
    const std::string title = Second ? "Second coded message: " : "First coded message: ";
    const StandardUnit::Power_Working working =
        StandardUnit::Power_Steps(Row.Message, Row.Exponent, Row.Modulus);

    // A refused power has no value: the heading says so rather than equating
    // it with the -1 that the transform writes.
    std::vector<std::string> lines = {
        title + Number_Text(Row.Message) + "^" + Number_Text(Row.Exponent) + " mod " +
        Number_Text(Row.Modulus) + (working.Refused() ? " is refused: " : " = ") + Row.Coded};
    // A minus sign counts as a non-digit too, so a second row that starts from a refused first
    // one, written as -1, gets this line. An empty text does not.
    if (Row.Message_Text.find_first_not_of("0123456789") != std::string::npos) {
        lines.push_back(std::string(Second ? "The first coded message " : "The message ") +
                        Row.Message_Text + " is read as " + Number_Text(Row.Message) +
                        ": only its digits count.");
    }
    Add_Wrap_Line(lines, "message", Row.Message_Text, Row.Message);
    const auto [exponent_text, modulus_text] = Key_Texts(Row.Key_Pair_Text);
    Add_Wrap_Line(lines, "exponent", exponent_text, Row.Exponent);
    Add_Wrap_Line(lines, "modulus", modulus_text, Row.Modulus);
    // A remainder is below its modulus: with modulus 10, a message of 12 can come back as 2 at
    // best.
    if (Row.Message >= Row.Modulus) {
        lines.push_back("The message is not below the modulus " + Number_Text(Row.Modulus) +
                        ", so it cannot come back unchanged.");
    }

    if (!working.Refused()) {
        Working_Tables::Add_Power_Table(lines, Row.Message, Row.Exponent, Row.Modulus);
        return lines;
    }
    // The order must match the numeric values of Power_Operand, which index this array below: base
    // 0, exponent 1, modulus 2.
    const std::int64_t values[] = {Row.Message, Row.Exponent, Row.Modulus};
    for (const Power_Operand operand : working.Above_Bound) {
        lines.push_back(std::string("Refused: the ") + Operand_Name(operand) + " " +
                        Number_Text(values[static_cast<int>(operand)]) + " is above " +
                        Number_Text(StandardUnit::Max_Operand) + ", the largest operand.");
    }
    return lines;
}

std::vector<std::string> Lines(const Text_Rules::Coded_Rows &Rows) {
    if (!Rows.First && !Rows.Second) {
        return {No_Coded_Message};
    }
    std::vector<std::string> lines;
    if (Rows.First) {
        lines = Row_Lines(false, *Rows.First);
    }
    if (Rows.Second) {
        // The blank line only separates two rows; a second row on its own starts at the top.
        if (!lines.empty()) {
            lines.emplace_back();
        }
        const std::vector<std::string> second = Row_Lines(true, *Rows.Second);
        lines.insert(lines.end(), second.begin(), second.end());
    }
    return lines;
}

std::vector<std::string> Reading_Lines() {
    struct Sample_Set {
        const char *Public_Pair, *Private_Pair, *Largest_Message;
    };
    // The key sets that the About window offers.
    const Sample_Set samples[] = {{"7, 486982313", "278248999, 486982313", "486982312"},
                                  {"5, 377608291", "151027149, 377608291", "377608290"}};
    std::vector<std::string> reading;
    // A sample must be one that Transform_Row accepts, since first is read straight away to make
    // the second row. Each largest message is one below its modulus, and with an odd exponent it
    // codes to itself: 486982312^7 mod 486982313 is 486982312. Both rows of a set thus work on
    // numbers of full length.
    for (const Sample_Set &sample : samples) {
        const std::optional<Text_Rules::Coded_Row> first =
            Text_Rules::Transform_Row(sample.Largest_Message, sample.Public_Pair);
        const std::optional<Text_Rules::Coded_Row> second =
            Text_Rules::Transform_Row(first->Coded, sample.Private_Pair);
        // Sentences end with a full stop and may scroll; headings and table
        // rows do not.
        for (const std::string &line : Lines({first, second})) {
            // The test for an empty line comes first because back() needs at least one character;
            // it also drops the blank line between the rows.
            if (!line.empty() && line.back() != '.') {
                reading.push_back(line);
            }
        }
    }
    return reading;
}

} // namespace Working_Text
