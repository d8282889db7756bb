// The 128-bit integers that a product of two 64-bit numbers needs. GCC and
// Clang offer them as an extension of the language; __extension__ says that
// the program uses it knowingly, so that a pedantic build stays quiet.
#pragma once

__extension__ typedef unsigned __int128 Uint128;
__extension__ typedef __int128 Int128;
