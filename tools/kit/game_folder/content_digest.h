#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vostrel::kit {

// The SHA-256 digest of the bytes (FIPS 180-4), as 64 lower-case hexadecimal
// digits. The kit tells its own files from files someone changed by it, so it
// must not let two different contents pass for one another.
std::string contentDigest(std::span<const uint8_t> bytes);

}  // namespace vostrel::kit
