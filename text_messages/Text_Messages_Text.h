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
    std::vector<std::string> Blocks; // the table, then a line for each remark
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
