// The Text Messages window's texts on arbitrary input: a text, a code, two
// key pairs and the coded blocks to decode never crash the rules, a row with
// a message shows no results, a row without its own input says nothing, the
// window's one pass agrees with two, and the coded-blocks filter keeps what
// its rule keeps. Then a text of characters that the code can write is coded
// with the public pair of a key set made from primes of the input: the coded
// blocks must be the 128-bit modular powers of the blocks, worked out here
// from the codes by plain arithmetic, and the private pair must give the text
// back.
#include "Reference.h"
#include "Require.h"
#include "arithmetic/Key_Set.h"
#include "arithmetic/Text_Coding.h"
#include "arithmetic/Text_Rules.h"
#include "text_messages/Text_Messages_Text.h"
#include "vcl/Edit_Filter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Fuzz::Require;
using Text_Coding::Code;
using Text_Messages_Text::Text_Messages_View;

bool Is_Digit(char c) {
    return c >= '0' && c <= '9';
}

bool Is_Plain_Ascii(const std::string &text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) {
            return false;
        }
    }
    return true;
}

// The filter's rule on bytes: no byte of a longer character is a digit, so
// every run of other bytes becomes one space, and none at the start.
std::string Expected_Filter(const std::string &raw) {
    std::string kept;
    bool in_run = false;
    for (const char c : raw) {
        if (Is_Digit(c)) {
            if (in_run && !kept.empty()) {
                kept += ' ';
            }
            kept += c;
            in_run = false;
        } else {
            in_run = true;
        }
    }
    if (in_run && !kept.empty()) {
        kept += ' ';
    }
    return kept;
}

void Check_Filter(const std::string &raw, int start, int length) {
    const Filtered_Input kept =
        Keep_With_Caret(Text_Messages_Text::Filter_Coded_Blocks, {raw, start, length});
    Require(kept.Text == Expected_Filter(raw), "the coded-blocks filter keeps the wrong text");
    Require(kept.Sel_Start >= 0 && kept.Sel_Length >= 0 &&
                kept.Sel_Start + kept.Sel_Length <= static_cast<int>(kept.Text.size()),
            "the filter leaves the selection outside the text");
    const Filtered_Input again = Keep_With_Caret(Text_Messages_Text::Filter_Coded_Blocks, kept);
    Require(again.Text == kept.Text && again.Sel_Start == kept.Sel_Start &&
                again.Sel_Length == kept.Sel_Length,
            "the filter changes its own result");
}

void Check_Kept_Text(const std::string &raw) {
    const std::string kept = Text_Messages_Text::Keep_Text(raw);
    const std::size_t characters = Text_Coding::Split_Characters(raw).size();
    Require(raw.starts_with(kept), "the text field keeps other than the text's start");
    Require(Text_Coding::Split_Characters(kept).size() ==
                std::min(characters, Text_Messages_Text::Text_Characters),
            "the text field keeps other than its first 200 characters");
}

// Numbers separated by single spaces, each below the modulus.
void Check_Coded_Blocks(const std::string &coded, std::int64_t modulus) {
    Require(coded.empty() || (coded.front() != ' ' && coded.back() != ' ' &&
                              coded.find("  ") == std::string::npos),
            "coded blocks are not separated by single spaces");
    for (const std::string_view run : Text_Coding::Digit_Runs(coded)) {
        Require(!Text_Coding::Above_Max_Operand(run) && Text_Rules::Read_Number(run) < modulus,
                "a coded block is not below the modulus");
    }
}

void Check_Any_Input(const std::string &text, Code chosen, const std::string &encode_pair,
                     const std::string &coded, const std::string &decode_pair) {
    const Text_Messages_View view =
        Text_Messages_Text::Describe(text, chosen, encode_pair, coded, decode_pair);
    Require(view.Encode_Message.empty() || view.Coded_Blocks.empty(),
            "coded blocks shown with a message");
    Require(view.Decode_Message.empty() || view.Text_Back.empty(),
            "a text back shown with a message");
    // A row whose own input is empty or still without its modulus says nothing.
    if (text.empty() || !Text_Coding::Read_Key_Pair(encode_pair).Has_Modulus) {
        Require(view.Encode_Message.empty() && view.Coded_Blocks.empty(),
                "an incomplete encoding row shows a message or coded blocks");
    }
    if (Text_Coding::Digit_Runs(coded).empty() ||
        !Text_Coding::Read_Key_Pair(decode_pair).Has_Modulus) {
        Require(view.Decode_Message.empty() && view.Text_Back.empty(),
                "an incomplete decoding row shows a message or a text back");
    }
    Check_Coded_Blocks(view.Coded_Blocks, Text_Rules::Split_Key_Pair(encode_pair).Modulus);
    // Each number to decode that is not below n gets its one line, where the
    // row decodes at all; the others none.
    if (view.Decode_Message.empty() && !view.Blocks.empty()) {
        const std::int64_t n = Text_Rules::Split_Key_Pair(decode_pair).Modulus;
        std::size_t not_below = 0, lines = 0;
        bool decoded = false;
        for (const std::string &line : view.Blocks) {
            decoded = decoded || line.starts_with("Decoding with");
            lines += line.find(", so no block was coded as it.") != std::string::npos ? 1 : 0;
        }
        for (const std::string_view run : Text_Coding::Digit_Runs(coded)) {
            not_below += decoded && Text_Rules::Read_Number(run) >= n ? 1 : 0;
        }
        Require(lines == not_below, "a number to decode not below n without its one line");
    }
    Require(Is_Plain_Ascii(view.Text_Back) &&
                (view.Text_Back.empty() || view.Text_Back.back() != ' '),
            "the text back is not plain ASCII without spaces at its end");
    for (const std::string &line : view.Blocks) {
        Require(Is_Plain_Ascii(line), "a line of the blocks is not plain ASCII");
    }
    // The window's one pass, with the typed numbers as the coded blocks shown
    // before, gives what two passes give on the fields as the window then
    // holds them.
    const Text_Messages_View following = Text_Messages_Text::Describe_Following(
        text, chosen, encode_pair, coded, coded, decode_pair);
    const std::string held = following.Coded_Blocks != coded ? following.Coded_Blocks : coded;
    const Text_Messages_View two_passes =
        Text_Messages_Text::Describe(text, chosen, encode_pair, held, decode_pair);
    Require(following.Coded_Blocks == two_passes.Coded_Blocks &&
                following.Text_Back == two_passes.Text_Back &&
                following.Decode_Message == two_passes.Decode_Message &&
                following.Blocks == two_passes.Blocks,
            "the view in one pass differs from the view of the fields it leaves");
    const Text_Messages_View filtered = Text_Messages_Text::Describe(
        text, chosen, Text_Rules::Filter_Key_Pair(encode_pair),
        Text_Messages_Text::Filter_Coded_Blocks(coded), Text_Rules::Filter_Key_Pair(decode_pair));
    Require(filtered.Coded_Blocks == view.Coded_Blocks &&
                filtered.Encode_Message == view.Encode_Message &&
                filtered.Text_Back == view.Text_Back &&
                filtered.Decode_Message == view.Decode_Message && filtered.Blocks == view.Blocks,
            "filtering the fields changes what the window shows");
}

// The largest block of size characters: size times "26" or "126", that is
// the largest code times 1 + 100 + 100^2 + ... (or powers of 1000).
unsigned __int128 Largest_Block_By_Sum(Code chosen, std::size_t size) {
    const unsigned __int128 base = chosen == Code::Letters ? 100 : 1000;
    unsigned __int128 ones = 0;
    for (std::size_t i = 0; i < size; ++i) {
        ones = ones * base + 1;
    }
    return ones * (chosen == Code::Letters ? 26 : 126);
}

std::string Codable_Text(const std::string &bytes, Code chosen) {
    const std::string letters = " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string text;
    for (const char c : bytes.substr(0, Text_Messages_Text::Text_Characters)) {
        const unsigned byte = static_cast<unsigned char>(c);
        text += chosen == Code::Letters ? letters[byte % letters.size()]
                                        : static_cast<char>(32 + byte % 95);
    }
    return text;
}

unsigned Code_Of(char c, Code chosen) {
    if (chosen == Code::Character_Codes) {
        return static_cast<unsigned char>(c);
    }
    if (c == ' ') {
        return 0;
    }
    return static_cast<unsigned>(c >= 'a' ? c - 'a' + 1 : c - 'A' + 1);
}

std::string Expected_Coded(const std::string &text, Code chosen, std::uint64_t e, std::uint64_t n) {
    std::size_t size = 0;
    while (Largest_Block_By_Sum(chosen, size + 1) < n) {
        ++size;
    }
    const std::uint64_t shift = chosen == Code::Letters ? 100 : 1000;
    std::string coded;
    for (std::size_t first = 0; first < text.size(); first += size) {
        std::uint64_t m = 0;
        for (std::size_t i = first; i < first + size; ++i) {
            m = m * shift + (i < text.size() ? Code_Of(text[i], chosen) : Code_Of(' ', chosen));
        }
        Require(m < n, "a block is not below the modulus");
        coded += (coded.empty() ? "" : " ") + std::to_string(Reference::Power(m, e, n));
    }
    return coded;
}

std::string Expected_Back(std::string text, Code chosen) {
    if (chosen == Code::Letters) {
        for (char &c : text) {
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::uint64_t Prime_From(std::uint64_t value) {
    while (!Key_Set::Is_Prime(value)) {
        ++value;
    }
    return value;
}

void Check_Round_Trip(FuzzedDataProvider &input, Code chosen) {
    const std::uint64_t p = Prime_From(input.ConsumeIntegralInRange<std::uint64_t>(2, 46340));
    const std::uint64_t q = Prime_From(input.ConsumeIntegralInRange<std::uint64_t>(2, 46340));
    const std::uint64_t e = input.ConsumeIntegralInRange<std::uint64_t>(0, 1000000);
    // 0 stands for an empty e, and so does an e that the primes do not allow:
    // the smallest valid exponent is used.
    Key_Set::Key_Set_Result set =
        Key_Set::Make_Key_Set(p, q, e == 0 ? std::nullopt : std::optional<std::uint64_t>(e));
    if (set.Error != Key_Set::Key_Set_Error::None) {
        set = Key_Set::Make_Key_Set(p, q, std::nullopt);
    }
    if (set.Error != Key_Set::Key_Set_Error::None ||
        set.Numbers.N <= Text_Coding::Largest_Code(chosen)) {
        return;
    }
    const Key_Set::Key_Set_Numbers &keys = set.Numbers;
    const std::string text = Codable_Text(input.ConsumeRemainingBytesAsString(), chosen);
    const std::string public_pair = std::to_string(keys.E) + ", " + std::to_string(keys.N);
    const std::string private_pair = std::to_string(keys.D) + ", " + std::to_string(keys.N);

    const Text_Messages_View coded =
        Text_Messages_Text::Describe(text, chosen, public_pair, "", "");
    Require(coded.Encode_Message.empty(), "a codable text under a valid key set has a message");
    Require(coded.Coded_Blocks ==
                (text.empty() ? "" : Expected_Coded(text, chosen, keys.E, keys.N)),
            "the coded blocks are not the modular powers of the blocks");
    const Text_Messages_View back =
        Text_Messages_Text::Describe("", chosen, "", coded.Coded_Blocks, private_pair);
    Require(back.Decode_Message.empty(), "coded blocks of a valid key set have a message");
    Require(back.Text_Back == Expected_Back(text, chosen),
            "the private pair does not give the text back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string text = input.ConsumeRandomLengthString();
    const std::string encode_pair = input.ConsumeRandomLengthString();
    const std::string coded = input.ConsumeRandomLengthString();
    const std::string decode_pair = input.ConsumeRandomLengthString();
    const Code chosen = input.ConsumeBool() ? Code::Letters : Code::Character_Codes;
    const int start = input.ConsumeIntegral<int>();
    const int length = input.ConsumeIntegral<int>();

    Check_Filter(coded, start, length);
    Check_Kept_Text(text);
    Check_Any_Input(text, chosen, encode_pair, coded, decode_pair);
    Check_Round_Trip(input, chosen);
    return 0;
}
