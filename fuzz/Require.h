// How a fuzz target reports a wrong result: it stops the run, and libFuzzer
// saves the failing input, as it does for a crash. What the results are held
// to is tests/reference/Reference.h, shared with the tests.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace Fuzz {

inline void Require(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "wrong result: %s\n", what);
        std::abort();
    }
}

} // namespace Fuzz
