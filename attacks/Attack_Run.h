// The two searches of the attacks window off the window's thread: the
// wrap-arounds of a small e and the guessing of a message, each as a whole
// search on the calling thread (the window's background run, on a thread
// named Attack_Thread_Name). Reports are called ON THE RUN'S THREAD, as plain
// values: the window hands them to its own thread and shares nothing else
// with the run. No toolkit here.
#pragma once

#include "attacks/Attacks_Text.h"

#include <functional>
#include <stop_token>

namespace Attacks_Text {

// How far a search has come, from 0 to 1, at most about thirty times a second.
using Search_Progress = std::function<void(double Fraction)>;

// The whole search on the calling thread, for a start without an error; it
// ends within a few thousand steps of a stop, "Cancelled after ...".
Page Run_Small_E(const Search_Start &Start, std::stop_token Stop, const Search_Progress &Progress,
                 std::uint64_t Most = Attack_Numbers::Most_Wraps);
Page Run_Guessing(const Search_Start &Start, std::stop_token Stop, const Search_Progress &Progress);

// What the search's thread is called, as tools such as top show it.
inline constexpr const char *Attack_Thread_Name = "rsa-attack";

} // namespace Attacks_Text
