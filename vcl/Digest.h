// SHA-256 from the toolkit's own hash (QCryptographicHash), behind a plain
// function, so that rules which take a digest function need no toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The SHA-256 digest of Bytes, 32 bytes, most significant first.
std::array<std::uint8_t, 32> Sha256(std::string_view Bytes);
