// Breaking a public pair off the window's thread: the pair is checked, then
// Pollard's rho, Fermat and trial division run one after another, each on its
// own numbers, on the thread that calls Run_Methods (the window's background
// run, named Break_Thread_Name). Everything is told through callbacks called
// ON THAT THREAD, as plain values: the window hands them to its own thread
// and never shares anything else with the run. No toolkit here.
#pragma once

#include "break_key/Break_Key_Text.h"

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

// What a method found, as soon as it ends.
struct Method_Report {
    Break_Key_Text::Method_Text Method;
    // The results, where this method found the primes.
    std::optional<Break_Key_Text::Key_Set_Found> Key_Set;
};

// Everything, once the run has ended, also after a stop.
struct Run_Report {
    // The line shown instead of results for a pair that cannot be broken
    // (then nothing else is filled but, for an e that shares a factor with
    // phi(n), the primes and phi(n) in Key_Set), or "".
    std::string Error;
    // Each method's line, in the order they ran.
    std::vector<std::string> Lines;
    // The results, from the first method that found the primes.
    std::optional<Break_Key_Text::Key_Set_Found> Key_Set;
    std::vector<std::string> Working;
    // What the lines, the key set and the working were made from.
    std::uint64_t E = 0, N = 0;
    std::vector<Break_Key_Text::Method_Text> Methods;
};

struct Break_Callbacks {
    // How far the method in hand has come, from 0 to 1, at most about thirty
    // times a second.
    std::function<void(Break_Key_Text::Method Which, double Fraction)> Progress;
    std::function<void(const Method_Report &Report)> Method_Done;
    std::function<void(const Run_Report &Report)> Finished;
};

// The whole run on the calling thread, calling back there: checks E, N, runs
// the methods that Stop leaves time for (the others are "Not run.") and
// returns what Finished is given. Empty callbacks are skipped.
Run_Report Run_Methods(std::uint64_t E, std::uint64_t N, std::stop_token Stop,
                       const Break_Callbacks &Callbacks);

// Report as it reads when Cancel was asked for once the reports of its
// first Shown methods had been shown: those keep what they found, each later
// one reads as cancelled with nothing found (Break_Key_Text::Cancelled,
// whatever it came to after the stop), and the key set and the working
// follow. A pair that could not be broken keeps its line.
Run_Report Cancelled_After(Run_Report Report, std::size_t Shown);

// The name the run's thread bears (at most 15 characters, as Linux keeps).
inline constexpr const char *Break_Thread_Name = "rsa-break";
