// SHA-256 from OpenSSL's libcrypto, which uses the processor's SHA
// instructions where it has them, behind a plain function, so that rules
// which take a digest function need neither OpenSSL nor the toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The SHA-256 digest of Bytes, 32 bytes, most significant first. Throws
// std::runtime_error where libcrypto offers no SHA-256, which a system
// configured as Debian's is never without.
std::array<std::uint8_t, 32> Sha256(std::string_view Bytes);
