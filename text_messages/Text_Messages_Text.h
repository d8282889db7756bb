// The Text Messages window's rules that turn text into text: the length of
// its text field, the filter of the coded blocks to decode, and everything
// the window shows for its five inputs: the block size, the coded blocks, the
// text back, the blocks as a table a learner can follow, and the message for
// bad input under the row it belongs to. Texts are UTF-8; the table's lines
// are plain ASCII. No toolkit here; the coding itself is in Text_Coding.
#pragma once

#include "arithmetic/Text_Coding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Text_Messages_Text {

// The text field keeps this many characters, the first ones.
inline constexpr std::size_t Text_Characters = 200;

// The first Text_Characters characters of a UTF-8 text.
std::string Keep_Text(std::string_view Text);

// Whether Keep_Text keeps less than the whole of Text.
bool Cuts_Text(std::string_view Text);

// The line under the encoding row after a text was cut to its first
// characters; it shows until the text changes again.
inline constexpr const char *Text_Cut_Line = "Only the first 200 characters are kept.";

// What the line under the encoding row shows: the row's message, after
// Text_Cut_Line where the text was cut.
std::string Encode_Line(std::string_view Encode_Message, bool Text_Cut);

// The remarks name at most this many groups of equal blocks.
inline constexpr std::size_t Equal_Block_Lines = 5;

// The coded blocks to decode as numbers separated by single spaces: every
// run of characters other than ASCII digits becomes one space, and a space
// at the start goes.
std::string Filter_Coded_Blocks(std::string_view Text);

// "Letters" or "Character codes".
std::string Code_Name(Text_Coding::Code Chosen);

// "2 letters a block: 2626 < 3233 ≤ 262626." for a block of Size characters
// under Modulus.
std::string Block_Size_Line(Text_Coding::Code Chosen, std::size_t Size, std::uint64_t Modulus);

// Everything the window shows; a part with nothing to show is empty.
struct Text_Messages_View {
    std::string Block_Size;     // the block size under the key pair to encode
    std::string Encode_Message; // under the encoding row
    std::string Coded_Blocks;
    std::string Decode_Message; // under the decoding row
    std::string Text_Back;
    // The table, then the remarks: each group of equal blocks (at most
    // Equal_Block_Lines of them, then a line that counts the rest), blocks
    // coded as themselves, numbers to decode that are not below n and
    // numbers that decode to no text.
    std::vector<std::string> Blocks;
};

// The view for the window's five inputs, as their fields hold them. A row
// with a message shows no results. A row whose own input is empty or
// incomplete (no text, no coded blocks, a key pair without its modulus yet)
// shows neither results nor a message; the block size shows whenever the key
// pair to encode gives one.
Text_Messages_View Describe(std::string_view Text, Text_Coding::Code Chosen,
                            std::string_view Encode_Pair, std::string_view Coded_Blocks,
                            std::string_view Decode_Pair);

// The view after an input changed, in a window whose coded blocks to decode
// follow its coded blocks: where the coded blocks come out other than
// Shown_Coded_Blocks, the window writes them over Coded_Blocks, and they are
// decoded in its place; else Coded_Blocks is. The same view as Describe
// gives for the inputs as the window then holds them, in one pass.
Text_Messages_View Describe_Following(std::string_view Text, Text_Coding::Code Chosen,
                                      std::string_view Encode_Pair,
                                      std::string_view Shown_Coded_Blocks,
                                      std::string_view Coded_Blocks, std::string_view Decode_Pair);

} // namespace Text_Messages_Text
