// The search for twin messages: variants of the message to sign and of the
// message to slip in, taken in turn, until one has a fingerprint already seen
// on the other side; as a step loop that a stop token ends and that reports
// how far it has come, run on the window's background run, on a thread named
// Twin_Thread_Name. Reports are called ON THE SEARCH'S THREAD, as plain
// values: the window hands them to its own thread and shares nothing else
// with the search. No toolkit here.
#pragma once

#include "sign_verify/Sign_Verify_Text.h"

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace Sign_Verify_Text {

struct Twin_Report {
    // Variants of both texts tried, the last one included.
    std::uint64_t Variants = 0;
    bool Found = false;
    // The twins and their common fingerprint, when found.
    std::string Sign_Variant;
    std::string Slip_Variant;
    std::uint64_t Fingerprint = 0;
    // The lines the window shows: found and expected, or cancelled.
    std::vector<std::string> Lines;
};

// The chance, from 0 to 1, that twins turn up within Sign and Slip variants
// of each text under Modulus: 1 - e^(-Sign * Slip / Modulus).
double Chance_Found(std::uint64_t Sign, std::uint64_t Slip, std::uint64_t Modulus);

// Reports how far the search has come, as Chance_Found of the variants tried
// so far, at most about thirty times a second.
using Twin_Progress = std::function<void(double Fraction)>;

// The whole search on the calling thread, for a modulus above 0: variant 1 of
// Sign, variant 1 of Slip, variant 2 of each, ..., each fingerprint kept
// once per side. It ends at the first variant whose fingerprint the other
// side has seen, or within a few hundred variants of a stop. Memory grows
// with the variants tried, one entry per new fingerprint.
Twin_Report Find_Twins(std::string_view Sign, std::string_view Slip, std::uint64_t Modulus,
                       Digest_Function Hash, std::stop_token Stop, const Twin_Progress &Progress);

// The name the search's thread bears (at most 15 characters, as Linux keeps).
inline constexpr const char *Twin_Thread_Name = "rsa-twins";

} // namespace Sign_Verify_Text
