// The Attacks on Textbook RSA window's rules that turn text into text: what
// its fields keep, how a key pair and a number are read, and for each of the
// seven pages its results, the one line that says what was found or what is
// wrong, and the working, step by step; for the two searches, what they start
// from and how their outcome reads. Texts are UTF-8. No toolkit here: the
// number theory is in Attack_Numbers, the searches off the window's thread in
// Attack_Run.
#pragma once

#include "arithmetic/Attack_Numbers.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Attacks_Text {

// Key pairs keep digits, the first comma and one space after it, as the
// key-pair fields do everywhere; other number fields keep digits only.
std::string Filter_Pair(std::string_view Text);
std::string Keep_Digits(std::string_view Text);

// Numbers are read with up to this many digits, leading zeros not counted,
// and up to Largest_Number.
inline constexpr std::size_t Most_Digits = 19;
inline constexpr std::uint64_t Largest_Number = 9223372036854775807ULL;
inline constexpr const char *Too_Large_Line = "Numbers must not be above 9223372036854775807.";

enum class Page_Kind {
    Chosen_Ciphertext,
    Small_E,
    Broadcast,
    Common_Modulus,
    Small_D,
    Shared_Prime,
    Guessing
};

// The pages in the order of their tabs.
inline constexpr std::array<Page_Kind, 7> Pages = {
    Page_Kind::Chosen_Ciphertext, Page_Kind::Small_E, Page_Kind::Broadcast,
    Page_Kind::Common_Modulus,    Page_Kind::Small_D, Page_Kind::Shared_Prime,
    Page_Kind::Guessing};

// The tab's name, the line that sets the scene, the last line on what real
// RSA does against the attack, and the file name a saved working takes.
std::string Page_Name(Page_Kind Kind);
std::string Scene_Line(Page_Kind Kind);
std::string Defence_Line(Page_Kind Kind);
std::string File_Name(Page_Kind Kind);

// What a page shows: its results in the order of its result fields ("" where
// there is none), the line, whether it found what it looked for, and the
// working. A line that tells what to type, or what is wrong, leaves Found
// false.
struct Page {
    std::vector<std::string> Results;
    std::string Line;
    bool Found = false;
    std::vector<std::string> Working;
};

// The live pages, worked out at every keystroke, from their fields' texts in
// the order of the fields.
Page Chosen_Ciphertext(std::string_view Public_Pair, std::string_view Private_Pair,
                       std::string_view Coded, std::string_view Blinding);
Page Broadcast(const std::array<std::string_view, 3> &Pairs,
               const std::array<std::string_view, 3> &Coded);
Page Common_Modulus(std::string_view First_Pair, std::string_view Second_Pair,
                    std::string_view First_Coded, std::string_view Second_Coded);
Page Small_D(std::string_view Public_Pair);
Page Shared_Prime(std::string_view First_Pair, std::string_view Second_Pair);

// What a search starts from: the line that keeps it from starting ("" where
// it can start), and the numbers read.
struct Search_Start {
    std::string Error;
    std::uint64_t E = 0, N = 0, C = 0;
    std::uint64_t From = 0, To = 0; // guesses only
};

// Small e: "Wraps k", "Message found".
Search_Start Check_Small_E(std::string_view Public_Pair, std::string_view Coded);
Page Describe_Small_E(const Search_Start &Start, const Attack_Numbers::Wraps_Search &Search,
                      std::uint64_t Most = Attack_Numbers::Most_Wraps);

// Guessing: "Message found".
Search_Start Check_Guessing(std::string_view Public_Pair, std::string_view Coded,
                            std::string_view From, std::string_view To);
Page Describe_Guessing(const Search_Start &Start, const Attack_Numbers::Guess_Search &Search);

// What a search page shows before its search has run: its line says how to
// start it, or what keeps it from starting.
Page Waiting(const Search_Start &Start, Page_Kind Kind);

} // namespace Attacks_Text
