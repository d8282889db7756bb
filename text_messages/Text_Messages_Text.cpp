/*
 * Turns a text, a code, two key pairs and the coded blocks to decode into the strings that a
 * window shows, keeping no state between calls. Describe and Describe_Following both run
 * Describe_View, which checks the pair, reads the text's codes, cuts them into blocks and raises
 * each to the exponent, then does the reverse with the second pair. The two halves fill Encoded
 * and Decoded, from which the tables and then the remarks are written. A refusal is a message in
 * the view, and only an empty message lets the work go on. The other public functions prepare
 * single strings.
 */
#include "text_messages/Text_Messages_Text.h"

#include "arithmetic/StandardUnit.h"
#include "arithmetic/Text_Rules.h"

#include <algorithm>
#include <array>
#include <map>

namespace Text_Messages_Text {

namespace {

using Text_Coding::Code;
using Text_Rules::Number_Text;

// U+2264, in UTF-8 as a caption takes it.
constexpr std::string_view Less_Or_Equal = "\xE2\x89\xA4";

// Only a count of 1 takes the singular: "1 letter", but "2 letters" and "0 letters".
std::string Characters_Text(std::size_t Count, Code Chosen) {
    const char *noun = Chosen == Code::Letters ? " letter" : " character";
    return Number_Text(Count) + noun + (Count == 1 ? "" : "s");
}

std::string Pair_Text(const Text_Coding::Key_Pair &Pair) {
    return Number_Text(Pair.Exponent) + ", " + Number_Text(Pair.Modulus);
}

std::string Quoted(std::string_view Text) {
    return "\"" + std::string(Text) + "\"";
}

// Brings its own full stop, so it has to come last in a message.
std::string Largest_Operand_Text() {
    return Number_Text(StandardUnit::Max_Operand) + ", the largest operand.";
}

// What a row can do with its key pair. A key pair still without its modulus
// says nothing; the block size is known once the modulus passes both checks.
struct Key_Check {
    // Empty both when the pair is good and when it still lacks its modulus, so an empty message
    // alone does not mean that the pair can be used.
    std::string Message;
    // 0 while no block size is known; Describe_View shows the block size line only above 0.
    std::size_t Size = 0;
    // The transform computes only with a positive exponent and modulus.
    bool Usable = false;
};

// Row is the word "encode" or "decode" that goes into the message. The checks run from the least
// complete pair to the best, and each return leaves the later fields at their defaults, so Size is
// set only for a modulus that passed the bound, and Usable only when a block size exists as well.
Key_Check Check_Key_Pair(const Text_Coding::Key_Pair &Pair, Code Chosen, const char *Row) {
    Key_Check check;
    if (!Pair.Has_Modulus) {
        return check;
    }
    // Has to come before the block size, because the modulus is cast to an unsigned number there
    // and must already be known to be in range.
    if (Pair.Above_Max_Operand) {
        check.Message =
            std::string("The key pair to ") + Row + " has a number above " + Largest_Operand_Text();
        return check;
    }
    // Both numbers are now from 0 to the largest operand.
    check.Size = Text_Coding::Block_Size(Chosen, static_cast<std::uint64_t>(Pair.Modulus));
    // No block size means that not even one character fits. For Letters, whose largest code is 26,
    // the modulus 26 is refused and 27 is the first that will do.
    if (check.Size == 0) {
        check.Message = "n must be above " + Number_Text(Text_Coding::Largest_Code(Chosen)) +
                        (Chosen == Code::Letters ? " to code a letter." : " to code a character.");
        return check;
    }
    // An exponent of 0 gives no message: the block size still shows, but no block is computed.
    check.Usable = Pair.Exponent > 0;
    return check;
}

// The codes of the text's characters, or the message for the first
// character that the code cannot write.
std::string Read_Codes(std::string_view Text, Code Chosen, std::vector<unsigned> &Codes) {
    // The text is taken character by character, so the position in the message counts characters,
    // not bytes. Codes is filled as the loop goes: after a refusal it holds the codes before the
    // refused character, and the caller must go by the message, not by Codes.
    const std::vector<Text_Coding::Character> characters = Text_Coding::Split_Characters(Text);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::optional<unsigned> code =
            Text_Coding::Character_Code(characters[i].Point, Chosen);
        if (code) {
            Codes.push_back(*code);
            continue;
        }
        // A malformed byte shows as the replacement character, never as itself.
        const std::string shown = characters[i].Point == 0xFFFD && characters[i].Bytes.size() == 1
                                      ? "\xEF\xBF\xBD"
                                      : std::string(characters[i].Bytes);
        // Positions count from 1. For "AB7" in Letters the whole message is: Character 3, "7", has
        // no code in Letters; choose Character codes.
        std::string message = "Character " + Number_Text(i + 1) + ", " + Quoted(shown) +
                              ", has no code in " + Code_Name(Chosen);
        // The advice only where the other code would write it.
        if (Chosen == Code::Letters &&
            Text_Coding::Character_Code(characters[i].Point, Code::Character_Codes)) {
            message += "; choose " + Code_Name(Code::Character_Codes);
        }
        return message + ".";
    }
    // Every character had a code. An empty text ends here too, with no codes added.
    return "";
}

// A row of the blocks table: every table here has five columns.
using Table_Row = std::array<std::string, 5>;

// Rows right-aligned in columns as wide as their widest cell, the first row
// being the headings, added to Lines. A table is written at every keystroke:
// each line is built in place.
void Add_Table(const std::vector<Table_Row> &Rows, std::vector<std::string> &Lines) {
    // The first pass finds each column's width over all rows, headings included, before any line
    // is written, since a late row can still widen a column.
    std::array<std::size_t, 5> widths{};
    for (const Table_Row &row : Rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], Text_Rules::Character_Count(row[i]));
        }
    }
    // Two spaces in each of the four gaps make 8. With columns of 5, 10, 6, 4 and 13 characters
    // the line reserves 8 + 38 = 46.
    std::size_t line_width = 2 * (widths.size() - 1);
    for (const std::size_t width : widths) {
        line_width += width;
    }
    for (const Table_Row &row : Rows) {
        std::string line;
        line.reserve(line_width);
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                line += "  ";
            }
            // The width is the largest count in this column, taken with the same function, so the
            // difference cannot fall below 0; in an unsigned type that would become a huge number
            // of spaces.
            line.append(widths[i] - Text_Rules::Character_Count(row[i]), ' ');
            line += row[i];
        }
        Lines.push_back(std::move(line));
    }
}

// Coded[i] is the power of Blocks[i], so both lists have the same length. Both stay empty when the
// encoding side has nothing to compute.
struct Encoded {
    std::vector<Text_Coding::Block> Blocks;
    std::vector<std::int64_t> Coded;
};

// Four lists in step, one entry in each for every number to decode, so that one index serves them
// all.
struct Decoded {
    std::vector<std::int64_t> Numbers;
    // Whether each number is below the decoding modulus: no block was coded
    // as one that is not, so it is not decoded and gives no text back.
    std::vector<bool> Below_Modulus;
    // Holds 0, beside an empty entry in Blocks, where the number is not below the modulus. Those
    // entries only keep the lists in step: look at Below_Modulus before reading them.
    std::vector<std::int64_t> Values;
    std::vector<Text_Coding::Read_Back> Blocks;
};

// Writes the heading line and then the table, for example "Encoding with the key pair 17, 3233, 2
// letters a block:". The column titles carry the pair's real numbers, as in "m^17 mod 3233".
void Add_Encoding_Lines(const Encoded &Coding, const Text_Coding::Key_Pair &Pair, Code Chosen,
                        std::size_t Size, std::vector<std::string> &Lines) {
    Lines.push_back("Encoding with the key pair " + Pair_Text(Pair) + ", " +
                    Characters_Text(Size, Chosen) + " a block:");
    std::vector<Table_Row> rows = {
        {"Block", "Characters", "Digits", "m",
         "m^" + Number_Text(Pair.Exponent) + " mod " + Number_Text(Pair.Modulus)}};
    rows.reserve(Coding.Blocks.size() + 1);
    for (std::size_t i = 0; i < Coding.Blocks.size(); ++i) {
        const Text_Coding::Block &block = Coding.Blocks[i];
        // Rebuilt from the codes, not copied from the text, so the table shows what was really
        // coded: in Letters a small "a" appears as "A". The codes were made under the same Chosen,
        // which the dereference below relies on.
        std::string characters;
        for (const unsigned code : block.Codes) {
            characters += *Text_Coding::Code_Character(code, Chosen);
        }
        rows.push_back({Number_Text(i + 1), Quoted(characters), block.Digits,
                        Number_Text(block.Number), Number_Text(Coding.Coded[i])});
    }
    Add_Table(rows, Lines);
}

// The mirror of the encoding table, with the columns in the order of the work: number, power,
// digits, characters. The digits of a block are its characters times the digits of one code, so 2
// letters of 2 digits each make 4.
void Add_Decoding_Lines(const Decoded &Decoding, const Text_Coding::Key_Pair &Pair, Code Chosen,
                        std::size_t Size, std::vector<std::string> &Lines) {
    Lines.push_back("Decoding with the key pair " + Pair_Text(Pair) + ", " +
                    Characters_Text(Size, Chosen) + " a block of " +
                    Number_Text(Size * Text_Coding::Code_Digits(Chosen)) + " digits:");
    std::vector<Table_Row> rows = {
        {"Block", "c", "c^" + Number_Text(Pair.Exponent) + " mod " + Number_Text(Pair.Modulus),
         "Digits", "Characters"}};
    rows.reserve(Decoding.Blocks.size() + 1);
    for (std::size_t i = 0; i < Decoding.Blocks.size(); ++i) {
        // Such a number was not decoded, so only its position and the number itself are shown. The
        // three empty cells keep the row at five columns.
        if (!Decoding.Below_Modulus[i]) {
            rows.push_back({Number_Text(i + 1), Number_Text(Decoding.Numbers[i]), "", "", ""});
            continue;
        }
        rows.push_back({Number_Text(i + 1), Number_Text(Decoding.Numbers[i]),
                        Number_Text(Decoding.Values[i]), Decoding.Blocks[i].Digits,
                        Quoted(Decoding.Blocks[i].Characters)});
    }
    Add_Table(rows, Lines);
}

// "Blocks 1, 3 and 5 are the same, ..." for the blocks numbered Numbers.
std::string Equal_Blocks_Line(const std::vector<std::size_t> &Numbers) {
    std::string line = "Blocks ";
    for (std::size_t i = 0; i < Numbers.size(); ++i) {
        if (i > 0) {
            // The last number is joined by "and", the ones before it by commas; with just two
            // numbers there is only the "and".
            line += i + 1 == Numbers.size() ? " and " : ", ";
        }
        line += Number_Text(Numbers[i]);
    }
    return line + " are the same, so their coded blocks are the same.";
}

// Equal blocks, one line for each group of them, and blocks coded as
// themselves, in the order of each group's first block. A long text can
// repeat many blocks: the lines name at most Equal_Block_Lines groups, and
// one more line counts the rest.
std::vector<std::string> Encoding_Remarks(const Encoded &Coding,
                                          const Text_Coding::Key_Pair &Pair) {
    std::vector<std::string> remarks;
    // From a block's number to the positions, counted from 1, of the blocks that have it. They are
    // added in text order, so the front one is the group's first block.
    std::map<std::uint64_t, std::vector<std::size_t>> blocks_of;
    for (std::size_t i = 0; i < Coding.Blocks.size(); ++i) {
        blocks_of[Coding.Blocks[i].Number].push_back(i + 1);
    }
    // Counted before any remark is written, because the closing line has to say how many groups
    // were left out.
    std::size_t groups = 0;
    for (const auto &[m, numbers] : blocks_of) {
        groups += numbers.size() > 1 ? 1 : 0;
    }
    std::size_t groups_named = 0;
    for (std::size_t i = 0; i < Coding.Blocks.size(); ++i) {
        const std::uint64_t m = Coding.Blocks[i].Number;
        const std::vector<std::size_t> &numbers = blocks_of[m];
        // Only the first block of a group speaks for it. With the numbers 5, 7, 5 the group of 5
        // is blocks 1 and 3: block 1 writes the remarks and block 3 is passed over.
        if (numbers.front() != i + 1) {
            continue;
        }
        // Stands before the limit below, so these remarks are not held back by it. The number 1,
        // for instance, is coded as itself under any exponent.
        if (static_cast<std::uint64_t>(Coding.Coded[i]) == m) {
            remarks.push_back("Block " + Number_Text(i + 1) + " is coded as itself: " +
                              Number_Text(m) + "^" + Number_Text(Pair.Exponent) + " mod " +
                              Number_Text(Pair.Modulus) + " = " + Number_Text(m) + ".");
        }
        if (numbers.size() < 2 || groups_named == Equal_Block_Lines) {
            continue;
        }
        remarks.push_back(Equal_Blocks_Line(numbers));
        // True at most once, at the group that reaches the limit, since later groups are turned
        // away by the test above. With 3 groups beyond the limit the line reads "... and 3 more
        // groups of equal blocks."
        if (++groups_named == Equal_Block_Lines && groups > groups_named) {
            const std::size_t more = groups - groups_named;
            remarks.push_back("... and " + Number_Text(more) + " more " +
                              (more == 1 ? "group" : "groups") + " of equal blocks.");
        }
    }
    return remarks;
}

// Numbers that no block was coded as, and numbers that decode to no text, in
// the order of the blocks.
std::vector<std::string> Decoding_Remarks(const Decoded &Decoding,
                                          const Text_Coding::Key_Pair &Pair, Code Chosen) {
    std::vector<std::string> remarks;
    for (std::size_t i = 0; i < Decoding.Blocks.size(); ++i) {
        // A number equal to the modulus counts as too large as well, since a remainder modulo 3233
        // is at most 3232. This test comes first because the other branch reads entries that are
        // filled only for numbers below the modulus.
        if (!Decoding.Below_Modulus[i]) {
            remarks.push_back("Coded block " + Number_Text(i + 1) + ", " +
                              Number_Text(Decoding.Numbers[i]) + ", is not below n = " +
                              Number_Text(Pair.Modulus) + ", so no block was coded as it.");
        } else if (!Decoding.Blocks[i].Readable) {
            remarks.push_back("Block " + Number_Text(i + 1) + " decodes to " +
                              Number_Text(Decoding.Values[i]) + ", which is no text in " +
                              Code_Name(Chosen) +
                              ": was it coded with the other pair of this key set?");
        }
    }
    return remarks;
}

// One space between numbers, none at either end, and an empty text for an empty list.
// Describe_View compares this text with the one shown, so a change of separator would make
// unchanged blocks look new.
std::string Joined(const std::vector<std::int64_t> &Numbers) {
    std::string text;
    for (const std::int64_t number : Numbers) {
        text += (text.empty() ? "" : " ") + Number_Text(number);
    }
    return text;
}

} // namespace

std::string Keep_Text(std::string_view Text) {
    return std::string(Text_Coding::First_Characters(Text, Text_Characters));
}

// Keeps the same first characters as Keep_Text and compares sizes in bytes: the kept part is
// shorter exactly when something was cut off.
bool Cuts_Text(std::string_view Text) {
    return Text_Coding::First_Characters(Text, Text_Characters).size() < Text.size();
}

// The notice of a cut text comes first and any message about the encoding follows after a space,
// so neither hides the other.
std::string Encode_Line(std::string_view Encode_Message, bool Text_Cut) {
    if (!Text_Cut) {
        return std::string(Encode_Message);
    }
    return Encode_Message.empty() ? Text_Cut_Line
                                  : std::string(Text_Cut_Line) + " " + std::string(Encode_Message);
}

// Keeps the digits and turns each stretch of anything else into one space. Nothing is written
// before the first digit, but one space may stay at the end, so a space typed after a number is
// not taken away: "-12, 34;" becomes "12 34 ".
std::string Filter_Coded_Blocks(std::string_view Text) {
    std::string kept;
    for (const Text_Coding::Character &one : Text_Coding::Split_Characters(Text)) {
        if (one.Point >= '0' && one.Point <= '9') {
            kept += static_cast<char>(one.Point);
        } else if (!kept.empty() && kept.back() != ' ') {
            kept += ' ';
        }
    }
    return kept;
}

// Messages tell the user to choose a code by this name, so it has to agree with the captions of
// the radio buttons.
std::string Code_Name(Code Chosen) {
    return Chosen == Code::Letters ? "Letters" : "Character codes";
}

// Shows why the size is what it is: the largest block of Size characters is below the modulus and
// one character more is not. For Letters and 3233 it reads "2 letters a block: 2626 < 3233 ≤
// 262626."
std::string Block_Size_Line(Code Chosen, std::size_t Size, std::uint64_t Modulus) {
    return Characters_Text(Size, Chosen) +
           " a block: " + Number_Text(Text_Coding::Largest_Block(Chosen, Size)) + " < " +
           Number_Text(Modulus) + " " + std::string(Less_Or_Equal) + " " +
           Number_Text(Text_Coding::Largest_Block(Chosen, Size + 1)) + ".";
}

namespace {

// The view, with the coded blocks decoded in place of Coded_Blocks where
// they differ from *Shown_Coded_Blocks.
Text_Messages_View Describe_View(std::string_view Text, Code Chosen, std::string_view Encode_Pair,
                                 const std::string_view *Shown_Coded_Blocks,
                                 std::string_view Coded_Blocks, std::string_view Decode_Pair) {
    Text_Messages_View view;

    const Text_Coding::Key_Pair encode_pair = Text_Coding::Read_Key_Pair(Encode_Pair);
    const Key_Check encode = Check_Key_Pair(encode_pair, Chosen, "encode");
    // Depends on the key pair alone, so the line shows before any text is typed.
    if (encode.Size > 0) {
        view.Block_Size =
            Block_Size_Line(Chosen, encode.Size, static_cast<std::uint64_t>(encode_pair.Modulus));
    }
    // A row says nothing until its own inputs are there: a text and a key
    // pair with its modulus, as while they are still being typed.
    const bool encode_typed = !Text.empty() && encode_pair.Has_Modulus;
    std::vector<unsigned> codes;
    if (encode_typed) {
        view.Encode_Message = encode.Message;
    }
    // The text is read only when the key pair gave no message, so a fault in the pair is reported
    // ahead of one in the text.
    if (encode_typed && view.Encode_Message.empty()) {
        view.Encode_Message = Read_Codes(Text, Chosen, codes);
    }
    // Stays empty unless every condition below holds; the table and the remarks further down go by
    // that and need no test of their own for the messages.
    Encoded coding;
    if (encode_typed && view.Encode_Message.empty() && encode.Usable && !codes.empty()) {
        coding.Blocks = Text_Coding::Cut_Blocks(codes, Chosen, encode.Size);
        for (const Text_Coding::Block &block : coding.Blocks) {
            // Each block's number is below the modulus, so the power is never refused.
            coding.Coded.push_back(StandardUnit::PowerMod(static_cast<std::int64_t>(block.Number),
                                                          encode_pair.Exponent,
                                                          encode_pair.Modulus));
        }
        view.Coded_Blocks = Joined(coding.Coded);
    }

    // A null pointer means that the given blocks are decoded as they are. Otherwise they are
    // replaced only when the new result differs from the one shown, so blocks that the user edited
    // by hand survive as long as the encoding side gives the same result.
    if (Shown_Coded_Blocks != nullptr && view.Coded_Blocks != *Shown_Coded_Blocks) {
        // From here on this is a view into view.Coded_Blocks, and the digit runs below point into
        // it too, so that string must not change before the decoding is done.
        Coded_Blocks = view.Coded_Blocks;
    }
    const Text_Coding::Key_Pair decode_pair = Text_Coding::Read_Key_Pair(Decode_Pair);
    const Key_Check decode = Check_Key_Pair(decode_pair, Chosen, "decode");
    const std::vector<std::string_view> runs = Text_Coding::Digit_Runs(Coded_Blocks);
    const bool decode_typed = !runs.empty() && decode_pair.Has_Modulus;
    if (decode_typed) {
        view.Decode_Message = decode.Message;
    }
    // Stops at the first number above the bound, and does not start when the key pair already gave
    // a message, so one message never overwrites another.
    for (std::size_t i = 0; decode_typed && i < runs.size() && view.Decode_Message.empty(); ++i) {
        if (Text_Coding::Above_Max_Operand(runs[i])) {
            view.Decode_Message = "Coded block " + Number_Text(i + 1) + ", " +
                                  std::string(runs[i]) + ", is above " + Largest_Operand_Text();
        }
    }
    Decoded decoding;
    if (decode_typed && view.Decode_Message.empty() && decode.Usable) {
        for (const std::string_view run : runs) {
            // All runs have passed the bound check by now, so the number is at most the largest
            // operand and PowerMod can take it.
            const std::int64_t number = Text_Rules::Read_Number(run);
            const bool below = number < decode_pair.Modulus;
            decoding.Numbers.push_back(number);
            decoding.Below_Modulus.push_back(below);
            if (!below) {
                decoding.Values.push_back(0);
                decoding.Blocks.emplace_back();
                continue;
            }
            const std::int64_t value =
                StandardUnit::PowerMod(number, decode_pair.Exponent, decode_pair.Modulus);
            decoding.Values.push_back(value);
            decoding.Blocks.push_back(
                Text_Coding::Read_Block(static_cast<std::uint64_t>(value), Chosen, decode.Size));
            view.Text_Back += decoding.Blocks.back().Characters;
        }
        // Drops the spaces at the end. "HI  " has its last other character at index 1, so it is
        // cut at 2. When there is none, the search gives npos, and adding 1 wraps to 0, which
        // empties the text.
        view.Text_Back.erase(view.Text_Back.find_last_not_of(' ') + 1);
    }

    if (!coding.Blocks.empty()) {
        Add_Encoding_Lines(coding, encode_pair, Chosen, encode.Size, view.Blocks);
    }
    if (!decoding.Blocks.empty()) {
        // The empty line goes only between two tables, so a decoding table on its own starts at
        // the top.
        if (!view.Blocks.empty()) {
            view.Blocks.push_back("");
        }
        Add_Decoding_Lines(decoding, decode_pair, Chosen, decode.Size, view.Blocks);
    }
    std::vector<std::string> remarks = Encoding_Remarks(coding, encode_pair);
    const std::vector<std::string> decoding_remarks =
        Decoding_Remarks(decoding, decode_pair, Chosen);
    remarks.insert(remarks.end(), decoding_remarks.begin(), decoding_remarks.end());
    // A remark always comes from a block, and a block always gives a table, so this empty line
    // never stands first.
    if (!remarks.empty()) {
        view.Blocks.push_back("");
        view.Blocks.insert(view.Blocks.end(), remarks.begin(), remarks.end());
    }
    return view;
}

} // namespace

// Decodes exactly the blocks it is given, whatever the encoding side gives.
Text_Messages_View Describe(std::string_view Text, Code Chosen, std::string_view Encode_Pair,
                            std::string_view Coded_Blocks, std::string_view Decode_Pair) {
    return Describe_View(Text, Chosen, Encode_Pair, nullptr, Coded_Blocks, Decode_Pair);
}

// Lets the decoding follow the encoding: when the text, the code or the first key pair changes the
// result, the new coded blocks are decoded instead of Coded_Blocks. Shown_Coded_Blocks must be the
// result currently displayed, as it is what the new one is compared with.
Text_Messages_View Describe_Following(std::string_view Text, Code Chosen,
                                      std::string_view Encode_Pair,
                                      std::string_view Shown_Coded_Blocks,
                                      std::string_view Coded_Blocks, std::string_view Decode_Pair) {
    return Describe_View(Text, Chosen, Encode_Pair, &Shown_Coded_Blocks, Coded_Blocks, Decode_Pair);
}

} // namespace Text_Messages_Text
